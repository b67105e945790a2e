/*
 * Simulates drawing from the urn by choosing whole paths of the probability table.
 * BildePfadschranken turns the probabilities into running sums, and each trial looks up one random
 * number among them and counts a hit. BeginneLauf clears the counters before, BeendeLauf gathers
 * totals and the result line afterwards. Entry 0 of the table is never used, so 0 can mean "no
 * path".
 */
#include "stochastics/urn_simulation.h"

#include <algorithm>
#include <cmath>

std::mt19937_64 &Zufallsgenerator()
{
    static std::mt19937_64 zufall(std::random_device{}());
    return zufall;
}

// The same seed repeats the same run, given the same table.
void SetzeZufallssaat(std::uint64_t saat)
{
    Zufallsgenerator().seed(saat);
}

namespace {

// u = 1 - r with r uniform in [0, 1): u lies in (0, 1]; 53 random bits, the same on every
// platform for the same seed.
double Ziehe(std::mt19937_64 &zufall)
{
    const double r = static_cast<double>(zufall() >> 11) * 0x1.0p-53;
    return 1.0 - r;
}

} // namespace

TPfadschranken BildePfadschranken(const TBaumDiagramm &b)
{
    TPfadschranken s;
    // At least one entry, so that begin() + 1 in Suche is valid even for an empty table.
    s.obere.assign(std::max<qsizetype>(b.WKArray.size(), 1), 0.0);
    double summe = 0;
    for (qsizetype i = 1; i < b.WKArray.size(); ++i) {
        if (b.WKArray[i].ok) {
            summe += b.WKArray[i].wk;
            if (b.WKArray[i].wk > 0)
                s.letzterMoeglicher = static_cast<int>(i);
        }
        // Skipped and impossible paths repeat the previous bound and are never hit. Probabilities
        // 0.5, 0, 0.5 give 0.5, 0.5, 1: u = 0.5 finds path 1, u = 0.6 path 3.
        s.obere[i] = summe;
    }
    s.vollstaendig = s.letzterMoeglicher > 0 && std::abs(summe - 1.0) <= 1e-9;
    return s;
}

int TPfadschranken::Suche(double u) const
{
    // The first path whose upper bound reaches u: its lower bound lies below u.
    const auto it = std::lower_bound(obere.begin() + 1, obere.end(), u);
    if (it != obere.end())
        return static_cast<int>(it - obere.begin());
    // Rounding can leave the last bound just below 1; a complete table then gives its last
    // possible path. With a sum of 0.7, u = 0.8 hits nothing.
    return vollstaendig ? letzterMoeglicher : 0;
}

int TPfadschranken::SucheLinear(double u) const
{
    double unten = 0;
    for (size_t i = 1; i < obere.size(); ++i) {
        if (unten < u && u <= obere[i])
            return static_cast<int>(i);
        unten = obere[i];
    }
    return vollstaendig ? letzterMoeglicher : 0;
}

namespace {

void BeginneLauf(TBaumDiagramm &b)
{
    b.AnzahlKisten = 0;
    for (qsizetype i = 1; i < b.WKArray.size(); ++i) {
        if (b.WKArray[i].ok)
            ++b.AnzahlKisten;
        b.WKArray[i].Treffer = 0;
    }
}

TSimulationsergebnis BeendeLauf(TBaumDiagramm &b)
{
    TSimulationsergebnis e;
    b.summe = 0;
    b.MaxwertArr = 0;
    for (qsizetype i = 1; i < b.WKArray.size(); ++i) {
        const TSimulation &s = b.WKArray[i];
        if (!s.ok)
            continue;
        b.MaxwertArr = std::max(b.MaxwertArr, s.Treffer);
        b.summe += s.Treffer;
        e.Zeile += QString::number(s.Treffer) + QLatin1Char(' ');
    }
    return e;
}

} // namespace

namespace {

template <class Suche>
TSimulationsergebnis Simuliere(TBaumDiagramm &b, std::mt19937_64 &zufall, Suche suche)
{
    BeginneLauf(b);
    const TPfadschranken s = BildePfadschranken(b);
    // A trial without a path still counts as a trial, so summe can be smaller than
    // Simulationsversuche.
    for (qint32 versuch = 0; versuch < b.Simulationsversuche && s.obere.size() > 1; ++versuch)
        if (const int pfad = suche(s, Ziehe(zufall)))
            ++b.WKArray[pfad].Treffer;
    return BeendeLauf(b);
}

} // namespace

TSimulationsergebnis SimuliereUrne(TBaumDiagramm &b, std::mt19937_64 &zufall)
{
    return Simuliere(b, zufall, [](const TPfadschranken &s, double u) { return s.Suche(u); });
}

TSimulationsergebnis SimuliereUrneLinear(TBaumDiagramm &b, std::mt19937_64 &zufall)
{
    return Simuliere(b, zufall, [](const TPfadschranken &s, double u) { return s.SucheLinear(u); });
}

