/*
 * Computes the rejection and acceptance regions of a significance test on a binomial distribution
 * and the beta error against an alternative, without touching widgets. BerechneTest branches on
 * testart: left-sided, right-sided, else two-sided. Each branch gets critical values from the
 * normal quantile, finds integer bounds from them or by searching the cumulative sums, and
 * collects the result texts in writing order. The bounds k1 and k2 enclose the acceptance region
 * without belonging to it. BerechneBeta reads them from the test record, so they must be stored
 * there before it is called.
 */
#include "stochastics/hypothesis_test.h"

#include "formula/pi_fraction_text.h"
#include "platform/core/number_text.h"
#include "stochastics/normal_distribution.h"

#include <cmath>

namespace {

double R(double x, int d) { return RundeAufStellen(d, x); }

QString Fest(double x, int d) { return FloatToTextFixed(x, 10, d); }

// The factor |z| of a critical value: plain when z <= 0, else in the bracket form "(-...)".
QString Faktor(double z)
{
    const QString t = Fest(std::fabs(z), 2);
    return z <= 0 ? t : QStringLiteral("(-") + t + QStringLiteral(")");
}

QString Zahl(int k) { return QStringLiteral(" ") + QString::number(k); }

// The running sum at k; the caller has checked 0 <= k <= n.
double Summe(const TBerDatenRecord &r, int k) { return r.Bersumme[k]; }

// Guards each index into Bersumme, which has n + 1 entries; the bounds may lie just outside, for
// example k = -1 for an empty left region.
bool Innerhalb(int k, int n) { return k >= 0 && k <= n; }

// The critical value's integer part as a bound: floor, so that a negative c counts no k >= 0.
int Boden(double c)
{
    // Casting an infinite or too large double to int is undefined, so the value is limited to 2e9
    // first. That leaves room for the callers to add or subtract 1 without overflow. NaN takes the
    // negative limit.
    if (!std::isfinite(c))
        return c > 0 ? 2000000000 : -2000000000;
    return static_cast<int>(std::max(-2e9, std::min(2e9, std::floor(c))));
}

} // namespace

// r is the number of values in the region, not its last value: r = 4 gives {0,...,3}.
QString LinkerBereich(int r)
{
    switch (r) {
    case 0:
        return QStringLiteral(" {}");
    case 1:
        return QStringLiteral(" {0}");
    case 2:
        return QStringLiteral(" {0,1}");
    case 3:
        return QStringLiteral(" {0,1,2}");
    default:
        return r < 0 ? QStringLiteral(" {}") : QStringLiteral(" {0,...,%1}").arg(r - 1);
    }
}

// Also writes the acceptance region of the two-sided test, where n is that region's upper end. Up
// to three values are listed singly: 8 to 10 gives {8,9,10}, 8 to 11 gives {8,...,11}.
QString RechterBereich(int q, int n, bool mitBlank)
{
    QString t;
    if (n < q)
        t = QStringLiteral("{}");
    else if (n == q)
        t = QStringLiteral("{%1}").arg(n);
    else if (n == q + 1)
        t = QStringLiteral("{%1,%2}").arg(q).arg(n);
    else if (n == q + 2)
        t = QStringLiteral("{%1,%2,%3}").arg(q).arg(q + 1).arg(n);
    else
        t = QStringLiteral("{%1,...,%2}").arg(q).arg(n);
    return mitBlank ? QStringLiteral(" ") + t : t;
}

QString Prozenttext(double anteil, int stellen)
{
    return QStringLiteral(" ") + Fest(100 * anteil, stellen) + QStringLiteral(" %");
}

std::optional<TTestergebnis> BerechneTest(const TBerDatenRecord &r, double a, bool naeherung)
{
    const int n = r.nBer;
    // The negated comparison also rejects a NaN level. The size check makes the indices 0 to n
    // valid below.
    if (n <= 0 || r.Bersumme.size() != n + 1 || !(a > 0 && a < 1))
        return std::nullopt;
    // Decimals of a probability (d4) and of a z value (d2). Searches and texts use the same
    // rounding, so the displayed sums agree with the chosen bounds.
    const int d4 = r.pluseineStellebino ? 5 : 4;
    const int d2 = r.pluseineStelle ? 3 : 2;
    // Independent of naeherung: this decides how the bounds are found, naeherung only how the
    // reached level is calculated.
    const bool genähert = r.Testgenau == 1;
    TTestergebnis e;
    auto schreibe = [&e](const char *name, const QString &text) { e.Felder.append({name, text}); };
    // The reached level of a left tail {0..k}: P(X <= k).
    auto linkerAnteil = [&](int k) -> double {
        if (!Innerhalb(k, n))
            return 0;
        // The 0.5 is the continuity correction. With mue = 50, Sigma = 5 and k = 41, z is (41.5 -
        // 50) / 5 = -1.70, which gives 0.0446.
        if (naeherung)
            return R(NormalCdf(R((k + 0.5 - r.mue) / r.Sigma, d2)), d2 + 2);
        return R(Summe(r, k), d4);
    };
    // P(X >= k + 1).
    auto rechterAnteil = [&](int k) -> double {
        if (!Innerhalb(k, n))
            return 0;
        if (naeherung)
            return 1 - R(NormalCdf(R((k + 0.5 - r.mue) / r.Sigma, d2)), d2 + 2);
        return 1 - R(Summe(r, k), d4);
    };
    // A percentage shows two decimals fewer than its probability; the approximated probability has
    // d2 + 2 decimals.
    const int stellen = naeherung ? d2 : d4 - 2;
    auto niveau = [&](double anteil, bool leer) {
        return leer ? QStringLiteral(" 0 %") : Prozenttext(anteil, stellen);
    };
    // Left search: the first r with P(X <= r) > level.
    auto linkeSuche = [&](double stufe) {
        int k = 0;
        while (k < n && R(Summe(r, k), d4) <= stufe)
            ++k;
        // The loop stops at n without testing it. If even the sum at n does not exceed the level,
        // n + 1 is returned and the region covers all values.
        if (k == n && R(Summe(r, k), d4) <= stufe)
            ++k;
        return k;
    };
    // Goes down from n to the last k with P(X <= k) < 1 - level, or -1. The right region starts at
    // k + 2, because P(X >= k + 2) = 1 - P(X <= k + 1). For n = 10, p = 0.5 and level 0.05, the
    // sums 0.9453 at 7 and 0.9893 at 8 give k = 7 and the region {9,10}.
    auto rechteSuche = [&](double stufe) {
        int k = n;
        while (k >= 0 && R(Summe(r, k), d4) >= 1 - stufe)
            --k;
        return k;
    };

    if (r.testart == 1) {
        const double z = InverseNormalCdf(a);
        if (z == kKeineKonvergenz)
            return std::nullopt;
        const double c = z * r.sigmanorm + r.mueNorm;
        schreibe("Edit65", Faktor(z));
        schreibe("Edit66", QStringLiteral(" ") + Fest(c, 2));
        e.k1Norm = c;
        // There is no right region here, so its bound is put beyond the sample range.
        e.k2Norm = 2.0 * n;
        // g counts the values of the left region: c = 41.78 gives g = 42 and the region
        // {0,...,41}.
        int g = genähert ? Boden(c) + 1 : linkeSuche(a);
        // 0 means an empty region, n + 1 the whole range.
        g = std::max(0, std::min(g, n + 1));
        schreibe("Edit113", Zahl(g - 1));
        schreibe("Edit112", Innerhalb(g - 1, n) ? Fest(R(Summe(r, g - 1), d4), d4) : QStringLiteral("0"));
        schreibe("Edit91", niveau(linkerAnteil(g - 1), !Innerhalb(g - 1, n)));
        schreibe("Edit93", LinkerBereich(g));
        schreibe("Edit92", RechterBereich(g, n));
        e.k1 = g - 1;
        e.k2 = n + 1;
        return e;
    }
    if (r.testart == 2) {
        const double z = InverseNormalCdf(a);
        if (z == kKeineKonvergenz)
            return std::nullopt;
        const double c = r.mueNorm - z * r.sigmanorm;
        schreibe("Edit67", Faktor(z));
        schreibe("Edit76", QStringLiteral(" ") + Fest(c, 2));
        e.k1Norm = -n;
        e.k2Norm = c;
        // The region starts at h + 2, the first integer above c: c = 58.22 gives h = 57 and the
        // start 59.
        int h = genähert ? Boden(c) - 1 : rechteSuche(a);
        h = std::max(-2, std::min(h, n));
        schreibe("Edit109", Zahl(h + 2));
        schreibe("Edit108", Innerhalb(h + 1, n) ? Fest(1 - R(Summe(r, h + 1), d4), d4) : QStringLiteral("0"));
        schreibe("Edit91", niveau(rechterAnteil(h + 1), !Innerhalb(h + 1, n)));
        // Edit92 receives the acceptance region and Edit93 the rejection region, as in the
        // left-sided test, so the two range functions change places.
        schreibe("Edit92", LinkerBereich(h + 2));
        schreibe("Edit93", RechterBereich(h + 2, n));
        e.k1 = -1;
        e.k2 = h + 2;
        return e;
    }
    // Each side gets half the level. By symmetry one quantile serves both critical values.
    const double z = InverseNormalCdf(a / 2);
    if (z == kKeineKonvergenz)
        return std::nullopt;
    const double c1 = z * r.sigmanorm + r.mueNorm, c2 = r.mueNorm - z * r.sigmanorm;
    schreibe("Edit65", Faktor(z));
    schreibe("Edit66", QStringLiteral(" ") + Fest(c1, 2));
    schreibe("Edit67", Faktor(z));
    schreibe("Edit76", QStringLiteral(" ") + Fest(c2, 2));
    e.k1Norm = c1;
    e.k2Norm = c2;
    int g = genähert ? Boden(c1) + 1 : linkeSuche(a / 2);
    g = std::max(0, std::min(g, n + 1));
    int h = genähert ? Boden(c2) - 1 : rechteSuche(a / 2);
    h = std::max(-2, std::min(h, n));
    schreibe("Edit113", Zahl(g - 1));
    schreibe("Edit112", Innerhalb(g - 1, n) ? Fest(R(Summe(r, g - 1), d4), d4) : QStringLiteral("0"));
    schreibe("Edit109", Zahl(h + 2));
    schreibe("Edit108", Innerhalb(h + 1, n) ? Fest(1 - R(Summe(r, h + 1), d4), d4) : QStringLiteral("0"));
    // An empty side contributes 0 to the reached level. For n = 10, p = 0.5 and a = 0.05 the
    // regions are {0,1} and {9,10}, together 0.0107 + 0.0107 = 2.14 %.
    schreibe("Edit91", Prozenttext(linkerAnteil(g - 1) + rechterAnteil(h + 1), stellen));
    schreibe("Edit93", LinkerBereich(g) + QStringLiteral(" ∪ ") + RechterBereich(h + 2, n, false));
    schreibe("Edit92", RechterBereich(g, h + 1));
    e.k1 = g - 1;
    e.k2 = h + 2;
    return e;
}

std::optional<TBetaFehler> BerechneBeta(const TBerDatenRecord &test, const TBerDatenRecord &t,
                                        bool naeherung)
{
    const int n = test.nBer;
    const int k1 = test.k1, k2 = test.k2;
    // These limits keep k1 and k2 - 1 within -1 to n, so both can be looked up in the sums of t.
    if (k2 > n + 1 || k2 < 0 || k1 > n || k1 < -1 || t.Bersumme.size() != n + 1)
        return std::nullopt;
    TBetaFehler b;
    if (naeherung) {
        int d = test.pluseineStelle ? 3 : 2;
        if (t.Sigma <= 0)
            return std::nullopt;
        // Beta is the probability of k1 + 1 to k2 - 1 under the alternative. With the continuity
        // correction, k1 = 1 and k2 = 9 give the interval from 1.5 to 8.5.
        const double z1 = RundeAufStellen(d, (k1 + 0.5 - t.mue) / t.Sigma);
        const double z2 = RundeAufStellen(d, (k2 - 1 + 0.5 - t.mue) / t.Sigma);
        d += 2;
        b.Beta = RundeAufStellen(d, NormalCdf(z2)) - RundeAufStellen(d, NormalCdf(z1));
        b.Stellen = d - 2;
        return b;
    }
    const int d4 = test.pluseineStellebino ? 5 : 4;
    // The sum before 0 is 0, which covers k1 = -1 (no left region) and k2 = 0.
    auto bis = [&](int k) { return k < 0 ? 0.0 : RundeAufStellen(d4, t.Bersumme[k]); };
    b.Beta = bis(k2 - 1) - bis(k1);
    b.Stellen = d4 - 2;
    return b;
}
