// Documents of the current format: the checked decode and its conversions.
#include "document/document_conversions.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    // One document for the whole run, as the program has one: a read that succeeds changes it,
    // a read that fails must leave it as it was.
    static TDokument *const dokument = new TDokument;
    TFensterwerte fenster;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(daten), qsizetype(groesse));
    LiesAktuellesFormat(bytes, *dokument, fenster);
    return 0;
}
