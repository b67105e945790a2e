// Documents of format version 11 (.k11): the checked decode and its conversions.
#include "document/old_document_formats.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    // One document for the whole run, as the program has one: a read that succeeds changes it,
    // a read that fails must leave it as it was.
    static TDokument *const dokument = new TDokument;
    TFensterwerte fenster;
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(daten), qsizetype(groesse));
    LiesFormat11(bytes, *dokument, fenster);
    return 0;
}
