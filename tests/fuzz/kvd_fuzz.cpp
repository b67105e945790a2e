// Documents of the oldest format (.kvd, the first-run document): the checked decode and its conversions.
#include "document/old_document_formats.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    // One document for the whole run, as the program has one: a read that succeeds changes it,
    // a read that fails must leave it as it was.
    static TDokument *const dokument = new TDokument;
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(daten), qsizetype(groesse));
    LiesKvdFormat(bytes, *dokument);
    return 0;
}
