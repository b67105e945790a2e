// CSV files of data sets: reading any bytes gives lines or a refusal, never more lines than a
// grid takes, and splitting every line gives fields without a crash.
#include "data/csv_files.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    const QByteArray bytes(reinterpret_cast<const char *>(daten), qsizetype(groesse));
    QString grund;
    const std::optional<QStringList> zeilen = LiesCsvZeilen(bytes, &grund);
    if (!zeilen) {
        if (grund.isEmpty())
            std::abort();
        return 0;
    }
    if (zeilen->size() > kMaxCsvDatenzeilen + 1)
        std::abort();
    for (qsizetype i = 0; i < zeilen->size(); ++i) {
        const QStringList felder = i == 0 ? TeileCsvKopfzeile(zeilen->at(i)) : TeileCsvDatenzeile(zeilen->at(i));
        if (felder.size() > zeilen->at(i).size() + 2)
            std::abort();
    }
    return 0;
}
