/*
 * Evaluates terms for drawing in axis coordinates. The short form gathers x, the family parameter
 * and the row's current values into one array and hands it to the full form, which converts to and
 * from the logarithmic axes around the term's evaluation; the second equation bypasses both.
 */
#include "painter/function_evaluation.h"

#include "axes/axis_settings.h"
#include "formula/function_object.h"
#include "functions/function_rows.h"

#include <cmath>

TLogAchsen GibLogAchsen(int Modul, int Funktionsart)
{
    return {LogAchseWirksam(GibLogX(), Modul, Funktionsart),
            LogAchseWirksam(GibLogY(), Modul, Funktionsart)};
}

long double BerechneFunktionswertMitVariablen(TFunktion &f, const TLogAchsen &log,
                                              const std::array<double, 11> &w)
{
    FELD werte{};
    for (std::size_t i = 0; i < werte.size(); ++i)
        werte[i] = w[i];
    // An axis coordinate of 2 reaches the term as 10^2 = 100.
    if (log.x)
        werte[0] = std::exp(std::log(10.0L) * werte[0]);
    f.SetzeWertDerVariablen(werte);
    long double r = f.GibErgebnis();
    if (log.y) {
        // A result of 0 or -3 is returned unchanged, so callers must read the defined flag before
        // using it.
        if (r > 0)
            r = std::log(r) / std::log(10.0L);
        else
            f.SetzeErgebnisDefiniert(false);
    }
    return r;
}

long double BerechneFunktionswert(TFunktion &f, const TLogAchsen &log, double x, double p)
{
    std::array<double, 11> w{};
    w[0] = x;
    w[1] = p;
    for (int i = 2; i <= 10; ++i)
        w[std::size_t(i)] = f.GibVakut(i);
    return BerechneFunktionswertMitVariablen(f, log, w);
}

long double BerechneZweitfunktionswert(TFunktion &zweit, double x, double p)
{
    FELD werte{};
    werte[0] = x;
    werte[1] = p;
    zweit.SetzeWertDerVariablen(werte);
    return zweit.GibErgebnis();
}
