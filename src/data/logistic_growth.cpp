/*
 * Turns the pairs of a data set into points of a straight line for a trial S and rates S by how
 * well the line fits. The texts are parsed once into a vector, then the search calls the rating
 * again and again with a growing S and one reused fit object. It stops where the quality falls for
 * the first time, so it finds the first peak.
 */
#include "data/logistic_growth.h"

#include "data/curve_fit.h"
#include "data/data_sets.h"

#include <cmath>
#include <vector>

// Entry 0 is not read; pairs start at index 1. A set without positive y yields 0, which
// SucheOptimalesS takes as "no solution".
double GibDatenMaxY(const TDatenRecord &satz)
{
    double m = 0;
    for (qsizetype i = 1; i < satz.Punkt.size(); ++i) {
        QString t = satz.Punkt[i].yStr;
        NormiereZahltext(t);
        if (const std::optional<double> y = LiesDatenzahl(t); y && *y > m)
            m = *y;
    }
    return m;
}

namespace {

// The pairs as numbers once, so the search does not read the texts at every trial.
struct TPaar {
    // False if either text is unreadable; such a pair makes every trial invalid instead of being
    // skipped.
    bool lesbar;
    double t, y;
};

std::vector<TPaar> LiesPaare(const TDatenRecord &satz)
{
    std::vector<TPaar> paare;
    for (qsizetype i = 1; i < satz.Punkt.size(); ++i) {
        QString xt = satz.Punkt[i].xStr, yt = satz.Punkt[i].yStr;
        NormiereZahltext(xt);
        NormiereZahltext(yt);
        const std::optional<double> t = LiesDatenzahl(xt), y = LiesDatenzahl(yt);
        paare.push_back({t && y, t.value_or(0), y.value_or(0)});
    }
    return paare;
}

std::optional<double> Guete(const std::vector<TPaar> &paare, double S, TCurveFit &fit)
{
    fit.Init();
    bool gueltig = std::isfinite(S) && S != 0;
    for (const TPaar &p : paare) {
        if (!p.lesbar) {
            gueltig = false;
            continue;
        }
        if (p.y == 0) {
            gueltig = false;
            fit.EnterStatValue(p.t, 0);
            continue;
        }
        // With y = 5 and S = 10 this is 0.2 - 0.1 = 0.1, entered as ln 0.1, about -2.303.
        const double innen = 1 / p.y - 1 / S;
        if (!(innen > 0)) {
            gueltig = false;
            fit.EnterStatValue(p.t, p.y);
            continue;
        }
        fit.EnterStatValue(p.t, std::log(innen));
    }
    if (!gueltig || fit.NumData() < 3)
        return std::nullopt;
    double m = 0, d = 0, q = 0;
    fit.CalcLinFit(m, d, q);
    if (m > 0 || !std::isfinite(q))
        return std::nullopt;
    return q;
}

} // namespace

std::optional<double> BerechneLogistischeGuete(const TDatenRecord &satz, double S)
{
    TCurveFit fit;
    return Guete(LiesPaare(satz), S, fit);
}

std::optional<double> SucheOptimalesS(const TDatenRecord &satz)
{
    const double M = GibDatenMaxY(satz);
    if (!(M > 0))
        return std::nullopt;
    const std::vector<TPaar> paare = LiesPaare(satz);
    TCurveFit fit;
    double vorher = 0;
    double Sc = 0;
    bool gefunden = false;
    for (int i = 1; i <= 150000; ++i) {
        // With M = 200 the trials are 200.2, 200.4 and so on.
        const double S = M + i * M / 1000;
        const std::optional<double> q = Guete(paare, S, fit);
        if (!q)
            return std::nullopt;
        if (*q < vorher) {
            Sc = S;
            gefunden = true;
            break;
        }
        vorher = *q;
    }
    if (!gefunden)
        return std::nullopt;
    // The peak can lie on either side of the previous step, hence two steps back. For M = 200 and
    // a fall at S = 210, the fine stage starts at 209.6 and advances by 0.0004.
    const double low = Sc - 2 * M / 1000;
    const double breite = Sc - low;
    vorher = 0;
    for (int j = 0; j <= 1005; ++j) {
        const double S = low + j * breite / 1000;
        const std::optional<double> q = Guete(paare, S, fit);
        if (!q)
            return std::nullopt;
        // Returns the first S past the peak, one fine step behind the best trial.
        if (*q < vorher)
            return S;
        vorher = *q;
    }
    return std::nullopt;
}
