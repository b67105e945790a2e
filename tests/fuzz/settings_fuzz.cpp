// The settings record: any bytes give a record, and writing it gives 152 bytes.
#include "shell/settings_record.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(daten), qsizetype(groesse));
    const TEinstellungen e = LiesEinstellungen(bytes);
    if (SchreibeEinstellungen(e).size() != 152)
        std::abort();
    return 0;
}
