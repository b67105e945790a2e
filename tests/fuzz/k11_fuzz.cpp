// Documents of format version 11 (.k11): the checked decode and its conversions.
#include "document/old_document_formats.h"

#include "document_reading.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    return LiesUndPruefe(daten, groesse, [](const QByteArray &bytes, TDokument &d) {
        TFensterwerte fenster;
        return LiesFormat11(bytes, d, fenster).has_value();
    });
}
