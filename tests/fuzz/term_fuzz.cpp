// Term texts: parsing never fails badly, and wherever a term parses, its flat form gives the
// bits of the reference tree walk at a few points.
#include "formula/term_evaluator.h"
#include "formula/term_parser.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(daten), qsizetype(groesse));
    FUNKTIONRec f;
    int fehlerOrt = 0;
    bool unstetig = false, ok = false;
    ANALYSE(f, text, fehlerOrt, unstetig, ok);
    if (!ok) {
        if (fehlerOrt < 1 || fehlerOrt > f.GLEICH.size() + 1)
            std::abort();
        return 0;
    }
    const long double punkte[] = {0, 1, -2.5L, 1e30L, -1e-30L};
    for (long double x : punkte) {
        FELD feld{};
        feld.fill(x / 3);
        feld[0] = x;
        bool flachOk = false, signum = false;
        const long double flach = FUNKTIONSWERT(f, feld, flachOk, signum);
        bool baumOk = true, baumSignum = false;
        long double baum = KNOTENWERT(f, f.BAUM, feld, baumOk, baumSignum);
        if (!baumOk)
            baum = 0;
        if (std::memcmp(&flach, &baum, 10) != 0 || flachOk != baumOk || signum != baumSignum)
            std::abort();
    }
    return 0;
}
