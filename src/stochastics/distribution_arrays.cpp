/*
 * Turns a record's n, p, bounds and flags into bar heights, running sums, colour classes and a
 * curve term, and writes them back into the record. BerechneVerteilung drives the rest: binomial
 * arrays first, then the curve row, then the normal fields. The order matters, because later
 * blocks read the mue, Sigma and FunkNormal that earlier ones left. Where two blocks fill the
 * returned curve row, the later one wins.
 */
#include "stochastics/distribution_arrays.h"

#include "document/document_bounds.h"
#include "document/module_numbers.h"
#include "formula/gamma_and_erf.h"
#include "formula/pi_fraction_text.h"
#include "platform/core/number_text.h"
#include "platform/core/numbers.h"
#include "stochastics/normal_distribution.h"

#include <algorithm>
#include <cmath>

namespace {

QString Ganzzahl(long long n) { return QString::number(n); }

QString Allgemein6(double x) { return FloatToTextGeneral(x, 6); }

bool IstAktivesModul(const TVerteilungsLage &lage) { return lage.Modul == mStochastik; }

bool IstVerteilungsseite(int seite) { return seite == sNorm || seite == sBin || seite == sTest; }

} // namespace

// Starts at the mode, the tallest bar, and multiplies outward both ways. Starting at b(0) would
// fail for large n: with n = 100000 and p = 0.5 it underflows to 0, and each later product would
// stay 0.
QList<double> BinomialWahrscheinlichkeiten(int n, double p)
{
    if (n < 1)
        return n == 0 ? QList<double>{1.0} : QList<double>{};
    QList<double> b(n + 1, 0.0);
    const long double q = 1 - (long double)p;
    const long double aufwaerts = (long double)p / q, abwaerts = q / p;
    // For n = 10 and p = 0.6, (n + 1) * p is 6.6 and the mode 6. The clamp keeps the index inside
    // b should the product reach n + 1.
    const int modus = int(std::clamp<long double>(std::floor((n + 1) * (long double)p), 0, n));
    const long double anker = BerechneBinomialWkt(n, modus, p);
    b[modus] = double(anker);
    long double wert = anker;
    for (int k = modus; k < n; ++k) {
        // In the step from 6 to 7 of that example the factor is 4/7 * 1.5, about 0.857. The
        // running value stays in long double, so rounding of the stored doubles does not build up.
        wert *= (long double)(n - k) / (k + 1) * aufwaerts;
        b[k + 1] = double(wert);
    }
    wert = anker;
    for (int k = modus; k > 0; --k) {
        wert *= (long double)k / (n - k + 1) * abwaerts;
        b[k - 1] = double(wert);
    }
    // The closed formula carries rounding noise of its logarithms (about 1e-9 relative for n
    // near a million); anchoring on the mean ratio over the bars around the mode instead of on
    // the mode alone keeps the running sums on the formula's values.
    const int breite = std::min(32, n / 2);
    long double verhaeltnis = 0;
    int anzahl = 0;
    // The window is cut at 0 and n; bars that underflowed to 0 are left out because the ratio
    // divides by them.
    for (int k = std::max(0, modus - breite); k <= std::min(n, modus + breite); ++k)
        if (b[k] > 0) {
            verhaeltnis += BerechneBinomialWkt(n, k, p) / (long double)b[k];
            ++anzahl;
        }
    if (anzahl > 0) {
        const long double faktor = verhaeltnis / anzahl;
        for (double &h : b)
            h = double(h * faktor);
    }
    return b;
}

QList<double> BinomialWahrscheinlichkeitenEinzeln(int n, double p)
{
    QList<double> b;
    b.reserve(std::max(n + 1, 0));
    for (int k = 0; k <= n; ++k)
        b.append(BerechneBinomialWkt(n, k, p));
    return b;
}

QList<double> KumulierteSummen(const QList<double> &b)
{
    QList<double> s(b.size(), 0.0);
    long double summe = 0;
    for (qsizetype k = 0; k + 1 < b.size(); ++k) {
        summe += b[k];
        s[k] = double(summe);
    }
    // The loop stops before the last entry, so rounding cannot leave the total just beside 1; an
    // empty list stays empty.
    if (!s.isEmpty())
        s.last() = 1;
    return s;
}

QString BinomialKurventerm(const TBerDatenRecord &r)
{
    const QString n = Ganzzahl(r.nBer), p = FormatierePiBruch(r.pBer),
                  q = FormatierePiBruch(1 - r.pBer);
    if (r.normiert)
        return r.summiert ? QStringLiteral("Φ(x) = 1/2*[1+erf(x/Sqrt(2))]")
                          : QStringLiteral("φ(x) = 1/Sqrt(2*Pi)*exp(-1/2*x^2)");
    if (r.summiert)
        return QStringLiteral("F(x) = 1/2*[1+erf((x-") + n + "*" + p + ")/sqrt(2*" + n + "*" + p
               + "*" + q + "))]";
    return QStringLiteral("f(x) = 1/Sqrt(2*Pi*") + n + "*" + p + "*" + q + ")*" + "exp(-(x-" + n
           + "*" + p + ")^2/(2*" + n + "*" + p + "*" + q + "))";
}

QString NormalKurventerm(const TBerDatenRecord &r)
{
    if (r.normiertnorm || r.Normalmodus == 2)
        return r.summiertnorm ? QStringLiteral("Φ(x) = 1/2*[1+erf(x/Sqrt(2))]")
                              : QStringLiteral("φ(x) = 1/Sqrt(2*Pi)*exp(-1/2*x^2)");
    const QString s = Allgemein6(r.sigmanorm);
    // A negative mean goes in brackets: -3 gives x-(-3) instead of x--3.
    const QString mu = r.mueNorm >= 0 ? Allgemein6(r.mueNorm)
                                      : QStringLiteral("(") + Allgemein6(r.mueNorm) + ")";
    if (r.summiertnorm)
        return QStringLiteral("F(x) = 1/2*[1+erf((x-") + mu + ")/sqrt(2*" + s + "^2))]";
    return QStringLiteral("f(x) = 1/Sqrt(2*Pi*") + s + "^2)*" + "exp(-(x-" + mu + ")^2/(2*" + s
           + "^2))";
}

std::optional<TKurvenzeile> BerechneVerteilung(TBerDatenRecord &r, const TVerteilungsLage &lage)
{
    std::optional<TKurvenzeile> zeile;
    // Outside the stochastics module the arrays are still recomputed, but no curve row comes back
    // and the Phi values stay as they were.
    const bool stochastik = IstAktivesModul(lage);
    const int n = r.nBer;
    const auto kurve = [&r](const QString &term) {
        TKurvenzeile z;
        z.Nummer = r.FunkNummer;
        z.Zeigen = r.ZeigeFunk;
        z.Eingeschaltet = r.ZeigeFunkchecked;
        z.Term = term;
        return z;
    };

    // No more bars than the n edits allow (the readers bound a document's n the same way).
    if (IstVerteilungsseite(lage.Seite) && n >= 1 && n <= kHoechstesN) {
        // Arrays, moments, colour classes and the binomial term.
        const double p = r.pBer;
        r.mue = n * p;
        r.Sigma = std::sqrt(n * p * (1 - p));
        const QList<double> b = BinomialWahrscheinlichkeiten(n, p);
        r.Bersumme = KumulierteSummen(b);
        if (r.summiert)
            r.BerPunkte = r.Bersumme;
        else {
            r.BerPunkte = b;
            // On the scale (x - mue) / Sigma the bars stand 1/Sigma apart, so heights times Sigma
            // keep the area. Running sums need no scaling.
            if (r.normiert)
                for (double &h : r.BerPunkte)
                    h *= r.Sigma;
        }
        // Later classes overwrite earlier ones. With n = 50, p = 0.6, k1 = 23, k2 = 37 and the
        // three flags set, bars 0 to 23 get 3, bar 30 gets 2, bars 37 to 50 get 4 and the rest
        // stay 1.
        r.HistoFarbArray = THistoFarbArray(n + 1, 1);
        if (r.checkbereich[1]) {
            const std::int64_t mitte = Round(r.mue);
            if (mitte >= 0 && mitte <= n)
                r.HistoFarbArray[mitte] = 2;
        }
        if (r.checkbereich[2] && r.k1 >= 0)
            for (int k = 0; k <= std::min(r.k1, n); ++k)
                r.HistoFarbArray[k] = 3;
        if (r.checkbereich[3] && r.k2 <= n)
            for (int k = std::max(r.k2, 0); k <= n; ++k)
                r.HistoFarbArray[k] = 4;
        r.FunkNormal = BinomialKurventerm(r);
    } else if (IstVerteilungsseite(lage.Seite)) {
        // No distribution (n = 0, n < 0, or n beyond the edits' range).
        r.BerPunkte.clear();
        r.Bersumme.clear();
        r.HistoFarbArray.clear();
        r.mue = 0;
        r.Sigma = 0;
        r.FunkNormal = QStringLiteral("f(x) =");
        // Sigma is 0 here, so the binomial row below is skipped and this one stands; on sNorm the
        // normal row replaces it.
        if (stochastik && r.aktuell) {
            TKurvenzeile z = kurve(r.FunkNormal);
            z.Eingeschaltet = true;
            z.SchreibeEdits = lage.Seite > sNorm;
            zeile = z;
        }
    }

    // The binomial curve row on the pages after "Norm.".
    if (stochastik && lage.Seite > sNorm && r.Sigma > 0 && r.aktuell) {
        // Also reached on sHistogramm, with the term and Sigma left from an earlier computation.
        TKurvenzeile z = kurve(r.FunkNormal);
        if (!r.normiert) {
            // n = 50 gives the domain -50 to 500; a normalised curve keeps -20 to 20.
            z.Von = -n;
            z.Bis = 10.0 * n;
            z.VonText = Ganzzahl(-(long long)n);
            z.BisText = Ganzzahl(10LL * n);
        }
        zeile = z;
    }

    // The normal curve of the page "Norm.".
    if (stochastik && lage.Seite == sNorm) {
        if (r.sigmanorm != 0 || r.Normalmodus == 2)
            r.FunkNormal = NormalKurventerm(r);
        else if (r.aktuell)
            r.FunkNormal = QStringLiteral("f(x)=");
        // Left tail, right tail and the middle between them add up to 1; the middle needs
        // xNormPhi1 <= xNormPhi2 to be non-negative.
        r.yNormPhi1 = NormalCdf(r.xNormPhi1);
        r.yNormPhi3 = NormalCdf(r.xNormPhi2) - NormalCdf(r.xNormPhi1);
        r.yNormPhi2 = 1 - NormalCdf(r.xNormPhi2);
        if (r.aktuell) {
            TKurvenzeile z = kurve(r.FunkNormal);
            if (!r.normiertnorm && r.Normalmodus != 2 && r.sigmanorm > 0) {
                // Mean 30 and sigma 3.4641 give -39.282 to 99.282.
                z.Von = r.mueNorm - 20 * r.sigmanorm;
                z.Bis = r.mueNorm + 20 * r.sigmanorm;
                z.VonText = Allgemein6(z.Von);
                z.BisText = Allgemein6(z.Bis);
            }
            zeile = z;
        }
    }

    // The normal fields follow the binomial distribution. On "Test" with the regions from
    // the approximation the bounds k1Norm, k2Norm are the critical values the test wrote; mu and
    // sigma still follow, so the test's c is found from the distribution shown, not an old one.
    if (lage.Seite > sNorm && r.Sigma > 0) {
        // Skipped on sNorm, so the mean and sigma set for that page survive a recomputation.
        r.mueNorm = r.mue;
        r.sigmanorm = r.Sigma;
        if (!(lage.Seite == sTest && r.Testgenau == 1)) {
            // Continuity correction by half a step: 23 and 37 become 23.5 and 36.5, the outer
            // edges of the bars 24 to 36.
            r.k1Norm = r.k1 + 0.5;
            r.k2Norm = r.k2 - 0.5;
        }
        r.normiertnorm = r.normiert;
        r.summiertnorm = r.summiert;
    }
    return zeile;
}
