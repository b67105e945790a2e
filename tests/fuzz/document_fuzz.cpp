// Documents of the current format: the checked decode and its conversions.
#include "document/document_conversions.h"

#include "document_reading.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    return LiesUndPruefe(daten, groesse, [](const QByteArray &bytes, TDokument &d) {
        TFensterwerte fenster;
        return LiesAktuellesFormat(bytes, d, fenster).has_value();
    });
}
