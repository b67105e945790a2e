// Complex iteration formulas: parsing never fails, evaluation fails cleanly or gives a finite value.
#include "formula/complex_parser.h"

#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    TCQParser parser;
    parser.Zc = {1, 1};
    parser.Cc = {0.5, 0};
    parser.Ac = {3, -1};
    parser.ParseC(QString::fromUtf8(reinterpret_cast<const char *>(daten), qsizetype(groesse)));
    if (const std::optional<TComplex> wert = parser.SolveC()) {
        if (!std::isfinite(wert->x) || !std::isfinite(wert->y))
            std::abort();
    }
    return 0;
}
