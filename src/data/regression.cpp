/*
 * Parses a data set into a curve fit object, runs the fit of the chosen kind and writes the result
 * as formula text. LadeRegressionsdaten comes first, since BerechneRegression reads the pairs only
 * from the fit object; both need the same kind, and for logistic growth the same S. Failures do
 * not leave as fit exceptions: the result is marked as halted and carries the number of a message
 * text. The coefficient formatters below decide signs and brackets so that the assembled terms
 * read as one formula.
 */
#include "data/regression.h"

#include "data/data_sets.h"
#include "platform/core/number_text.h"
#include "shell/text_table.h"

#include <algorithm>
#include <cmath>

namespace {

// The index is the exponent. The entries reach to 8, which bounds the degree that the polynomial
// loop may use.
const char *const kPotenztexte[] = {"", "*x ", "*x^2 ", "*x^3 ", "*x^4 ", "*x^5 ", "*x^6 ", "*x^7 ", "*x^8 "};

// Minimum pairs of a kind.
int Mindestpaare(TFitArt art)
{
    switch (art) {
    case TFitArt::Gerade:
    case TFitArt::Polynom:
    case TFitArt::Spline:
        return 2;
    case TFitArt::Keine:
        return 0;
    default:
        return 3;
    }
}

// Text entry of the kind's name (`naehstr`) and of its caption name in messages.
int Namenstext(TFitArt art)
{
    switch (art) {
    case TFitArt::Gerade: return 530;
    case TFitArt::Parabel: return 531;
    case TFitArt::Polynom: return 1402;
    case TFitArt::Gauss: return 1410;
    case TFitArt::Hoerl: return 1409;
    case TFitArt::Exponential: return 1928;
    case TFitArt::Potenz: return 1408;
    case TFitArt::ReziLog: return 1431;
    case TFitArt::Logarithmus: return 1432;
    case TFitArt::ReziHyperbel: return 1430;
    case TFitArt::Hyperbel: return 1406;
    case TFitArt::ReziGerade: return 1429;
    case TFitArt::Logistisch: return 1926;
    case TFitArt::Spline: return 1398;
    case TFitArt::Keine: return 0;
    }
    return 0;
}

// Differs from the kind's name only for the polynomial and the exponential fit; a kind that is not
// listed uses its name.
int Titeltext(TFitArt art)
{
    switch (art) {
    case TFitArt::Polynom: return 1423;
    case TFitArt::Exponential: return 1433;
    case TFitArt::Spline: return 1398;
    default: return Namenstext(art);
    }
}

// The message a kind shows when its fit raises an error (line, parabola and polynomial use the
// general error text).
int Fehlertext(TFitArt art)
{
    switch (art) {
    case TFitArt::Gauss: return 1425;
    case TFitArt::Hoerl:
    case TFitArt::Exponential:
    case TFitArt::Potenz:
    case TFitArt::ReziLog: return 1424;
    case TFitArt::Logarithmus: return 1426;
    case TFitArt::ReziHyperbel:
    case TFitArt::Hyperbel:
    case TFitArt::ReziGerade: return 1427;
    case TFitArt::Spline: return 1428;
    default: return 327;
    }
}

// Only marks the result; the caller must still return, or the code after it would go on filling
// the result.
void Halte(TRegressionsergebnis &e, int text)
{
    e.angehalten = true;
    e.meldungstext = text;
}

} // namespace

// With `stellen` set the number gets `stell` significant digits, otherwise `dezimal` decimals.
// Both are clamped, so settings outside the range cannot reach the conversion.
QString FormatiereKoeffizient(double v, const TZahlformat &format)
{
    if (format.stellen)
        return FloatToTextGeneral(v, std::clamp(format.stell, 1, 18));
    return FloatToTextFixed(v, 15, std::clamp(format.dezimal, 0, 18));
}

// A leading coefficient keeps its own minus sign; a later one gets a separated sign and its
// absolute value, so -3 becomes "- 3" and 3 becomes "+ 3".
QString KoeffizientMitVorzeichen(double v, bool fuehrend, const TZahlformat &format)
{
    if (fuehrend)
        return FormatiereKoeffizient(v, format);
    if (v >= 0)
        return QStringLiteral("+ ") + FormatiereKoeffizient(v, format);
    return QStringLiteral("- ") + FormatiereKoeffizient(-v, format);
}

// Meant for places behind an operator such as ^ or /, where a bare minus would follow it directly:
// -2 as an exponent gives "x^(-2)".
QString KoeffizientInKlammern(double v, const TZahlformat &format)
{
    if (v >= 0)
        return FormatiereKoeffizient(v, format);
    return QStringLiteral("(-") + FormatiereKoeffizient(-v, format) + QLatin1Char(')');
}

// Pairs with an unreadable number are left out without a message, so the fit may hold fewer pairs
// than the set. `meldungen` may be null; otherwise a text number is added for each logistic pair
// that cannot be transformed.
void LadeRegressionsdaten(const TDatenRecord &satz, TFitArt art, std::optional<double> S, TCurveFit &fit,
                          std::vector<int> *meldungen)
{
    fit.Init();
    for (qsizetype i = 1; i < satz.Punkt.size(); ++i) {
        QString xt = satz.Punkt[i].xStr, yt = satz.Punkt[i].yStr;
        NormiereZahltext(xt);
        NormiereZahltext(yt);
        const std::optional<double> xw = LiesDatenzahl(xt), yw = LiesDatenzahl(yt);
        if (!xw || !yw)
            continue;
        double x = *xw, y = *yw;
        // Lifts x = 0 to exactly the bound that BerechneRegression tests with "less than", so data
        // starting at 0 passes. Negative x stays as it is and is halted there; y is not lifted.
        if (art == TFitArt::Exponential && x >= 0 && x < 1e-10)
            x = 1e-10;
        if (art == TFitArt::Gauss && y >= 0 && y < 1e-14)
            y = 1e-14;
        // For logistic growth ln(1/y - 1/S) is linear in t, so a straight-line fit is enough. S =
        // 10 and y = 2 give ln(0.5 - 0.1) = ln 0.4.
        if (art == TFitArt::Logistisch) {
            if (y == 0) {
                if (meldungen)
                    meldungen->push_back(1946);
            } else {
                // A missing S gives 0 here and ends in the same message as an S that is too small.
                const double innen = S ? 1 / y - 1 / *S : 0;
                if (!S || !(innen > 0) || !std::isfinite(std::log(innen))) {
                    if (meldungen)
                        meldungen->push_back(1947);
                } else {
                    y = std::log(innen);
                }
            }
        }
        // Reached also by logistic pairs that caused a message; they go in with their y
        // untransformed, and the message list is the sign of it.
        fit.EnterStatValue(x, y);
    }
}

// Expects `fit` to be loaded already. Kinds that build their own name return from within the
// switch; the others share the lines at the end.
TRegressionsergebnis BerechneRegression(const TRegressionsauftrag &a, TCurveFit &fit)
{
    TRegressionsergebnis e;
    e.format = a.format;
    const TZahlformat &fm = a.format;
    auto P = [&](double v) { return KoeffizientMitVorzeichen(v, true, fm); };
    auto Sg = [&](double v) { return KoeffizientMitVorzeichen(v, false, fm); };
    auto B = [&](double v) { return KoeffizientInKlammern(v, fm); };
    if (a.art == TFitArt::Keine)
        return e;
    e.titel = Sprachtext(Titeltext(a.art));
    const int n = fit.NumData();

    if (a.art == TFitArt::Polynom) {
        // The index counts from 0, the degree from 1, and n pairs allow at most degree n - 1.
        // Index 5 with 4 pairs asks for degree 6 and gets 3, reported back as index 2. This is
        // done before the pair check, so a halted result also carries an index.
        int grad = std::clamp(a.gradIndex + 1, 1, TCurveFit::kMaxGrad);
        if (grad >= n)
            grad = n - 1;
        e.gradIndex = grad < 1 ? 2 : grad - 1;
    }
    if (n < Mindestpaare(a.art)) {
        Halte(e, Mindestpaare(a.art) == 2 ? 1421 : 1422);
        return e;
    }
    try {
        switch (a.art) {
        case TFitArt::Gerade: {
            double k, d;
            fit.CalcLinFit(k, d, e.guete);
            e.fukstr = QStringLiteral("f(x) = ") + P(k) + QStringLiteral("*x ") + Sg(d);
            break;
        }
        case TFitArt::Parabel: {
            double a0, a1, a2;
            fit.CalcParabolFit(a0, a1, a2, e.guete);
            e.fukstr = QStringLiteral("f(x) = ") + P(a2) + QStringLiteral("*x^2 ") + Sg(a1) + QStringLiteral("*x ")
                       + Sg(a0);
            break;
        }
        case TFitArt::Polynom: {
            const int grad = e.gradIndex + 1;
            std::array<double, 9> c{};
            bool fast = false;
            if (!fit.CalcPolyFit(grad, c, fast, e.guete)) {
                Halte(e, 327);
                return e;
            }
            // A higher degree needs more digits, so the format is raised to at least the degree.
            // The change is made in the result's copy; the polynomial must therefore use f2 and
            // not the lambdas, which still hold the format of the order.
            if (e.format.stellen && e.format.stell < grad)
                e.format.stell = grad;
            if (!e.format.stellen && e.format.dezimal < grad)
                e.format.dezimal = grad;
            const TZahlformat &f2 = e.format;
            QString t = QStringLiteral("f(x) = ") + KoeffizientMitVorzeichen(c[size_t(grad)], true, f2);
            // Each pass closes the term of coefficient i with its power and appends coefficient i
            // - 1. Degree 2 gives c2*x^2, then c1*x, then c0 without a power.
            for (int i = grad; i >= 1; --i)
                t += QLatin1String(kPotenztexte[i]) + KoeffizientMitVorzeichen(c[size_t(i - 1)], false, f2);
            e.fukstr = t;
            e.naehstr = Sprachtext(1402) + QLatin1Char(' ') + Sprachtext(1403) + QLatin1Char(' ')
                        + QString::number(grad);
            // Returns here because the shared end would overwrite the name that includes the
            // degree.
            return e;
        }
        case TFitArt::Gauss: {
            double ga, m, s;
            fit.CalcGaussFit(ga, m, s, e.guete);
            // The centre is passed negated: m = 3 yields "x - 3" and m = -2 yields "x + 2".
            e.fukstr = QStringLiteral("f(x) = ") + P(ga) + QStringLiteral("*exp( -(x ") + Sg(-m)
                       + QStringLiteral(")^2 / ") + B(s) + QStringLiteral(" )");
            break;
        }
        case TFitArt::Hoerl: {
            double ha, hb, hc;
            fit.CalcHoerlFit(ha, hb, hc, e.guete);
            e.fukstr = QStringLiteral("f(x) = ") + P(ha) + QStringLiteral(" * ") + B(hb) + QStringLiteral("^x * x^")
                       + B(hc);
            break;
        }
        case TFitArt::Exponential: {
            // Turned away before fitting, since exponential data must be positive in y and the
            // loader has lifted only x.
            if (fit.MinX() < 1e-10 || fit.MinY() < 1e-10) {
                Halte(e, 1424);
                return e;
            }
            double ea, eb;
            fit.CalcExponentialFit(ea, eb, e.guete);
            e.fukstr = QStringLiteral("f(t) = ") + P(ea) + QStringLiteral("*exp(") + P(eb) + QStringLiteral("*t)");
            break;
        }
        case TFitArt::Potenz: {
            double pa, pb;
            fit.CalcPowerFit(pa, pb, e.guete);
            e.fukstr = QStringLiteral("f(x) = ") + P(pa) + QStringLiteral("*x^") + B(pb);
            break;
        }
        case TFitArt::ReziLog: {
            double ra, rb;
            fit.CalcReciLogFit(ra, rb, e.guete);
            e.fukstr = QStringLiteral("f(x) = 1/(") + P(ra) + QStringLiteral("*ln(x) ") + Sg(rb) + QLatin1Char(')');
            break;
        }
        case TFitArt::Logarithmus: {
            double la, lb;
            fit.CalcLogFit(la, lb, e.guete);
            e.fukstr = QStringLiteral("f(x) = ") + P(la) + QStringLiteral("*ln(x) ") + Sg(lb);
            break;
        }
        case TFitArt::ReziHyperbel: {
            double ra, rb;
            fit.CalcReciHyperbolFit(ra, rb, e.guete);
            e.fukstr = QStringLiteral("f(x) = x/(") + P(ra) + QStringLiteral("*x ") + Sg(rb) + QLatin1Char(')');
            break;
        }
        case TFitArt::Hyperbel: {
            double ha, hb;
            fit.CalcHyperbolFit(ha, hb, e.guete);
            e.fukstr = QStringLiteral("f(x) = ") + P(ha) + QStringLiteral("/x ") + Sg(hb);
            break;
        }
        case TFitArt::ReziGerade: {
            double ra, rb;
            fit.CalcReciLinFit(ra, rb, e.guete);
            e.fukstr = QStringLiteral("f(x) = 1/(") + P(ra) + QStringLiteral("*x ") + Sg(rb) + QLatin1Char(')');
            break;
        }
        case TFitArt::Logistisch: {
            double m, d;
            fit.CalcLinFit(m, d, e.guete);
            // The slope equals -k * S, so a rising line would mean negative growth for a positive
            // S.
            if (m > 0 || !std::isfinite(m) || !std::isfinite(d)) {
                Halte(e, 1948);
                return e;
            }
            const double S = a.S;
            // Undoes the transformation: the slope gives k, and the intercept at t = 0 gives y0
            // through exp(d) = 1/y0 - 1/S. With S = 10, m = -0.5 and exp(d) = 0.4, k is 0.05 and
            // y0 is 10 / (4 + 1) = 2. The turning point lies at half of S: tW = ln(4) / 0.5, about
            // 2.77, and yW = 5.
            e.k = -m / S;
            e.y0 = S / (std::exp(d) * S + 1);
            e.tW = std::log(S / e.y0 - 1) / (e.k * S);
            e.yW = S / 2;
            e.logistisch = true;
            // The numbers above give 20 / (2 + 8*exp(-0.5*t)), which is 2 at t = 0 and approaches
            // 10.
            e.fukstr = QStringLiteral("y(t) = ") + P(e.y0 * S) + QStringLiteral(" / (") + P(e.y0) + Sg(S - e.y0)
                       + QStringLiteral("*exp(") + P(-e.k * S) + QStringLiteral("*t))");
            break;
        }
        case TFitArt::Spline: {
            // The slider position maps to a factor from 0 to 1, so 250000 becomes 0.25; position 0
            // gets the name without a smoothing factor.
            const int pos = std::clamp(a.splinePosition, 0, 1000000);
            fit.SetSplineSmoothingFactor(pos / 1000000.0);
            e.splineFaktor = fit.SplineSmoothingFactor();
            bool gueltig = false;
            // Evaluated at one point just for the quality and the validity flag; the curve value
            // itself is dropped.
            fit.SmoothedSpline(fit.MinX(), e.guete, gueltig);
            if (!gueltig)
                e.guete = 0;
            e.fukstr = QStringLiteral("f(x) = Spline_") + Datensatzname(a.satz) + QStringLiteral("(x)");
            e.naehstr = pos == 0 ? Sprachtext(1398)
                                 : Sprachtext(1399) + QLatin1Char(' ') + Sprachtext(1874) + QLatin1Char(' ')
                                       + FloatToTextGeneral(e.splineFaktor, 10);
            return e;
        }
        case TFitArt::Keine:
            break;
        }
    } catch (const TFitFehler &) {
        // An exception leaves a bare "f(x) = " in place of a formula, while the title and the
        // polynomial index set before the try block remain.
        Halte(e, Fehlertext(a.art));
        e.fukstr = QStringLiteral("f(x) = ");
        return e;
    }
    e.naehstr = Sprachtext(Namenstext(a.art));
    return e;
}

QString Guetetext(double guete, int genauigkeit)
{
    return Sprachtext(1435) + QStringLiteral(": ") + FloatToTextFixed(guete, genauigkeit, 7);
}

QString Datensatzname(int satz)
{
    // Values outside 0 to 3 are clamped, so the lookup stays inside the table; the name also
    // becomes part of the spline's formula text.
    const char *const namen[] = {"DatA", "DatB", "DatC", "DatD"};
    return QLatin1String(namen[std::clamp(satz, 0, 3)]);
}
