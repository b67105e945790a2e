/*
 * Turns the slope, intercept and parabola coefficients of the current tick into text, once for
 * display and once as a term with "*" and "^2". The display routines store their result in the
 * context, while the term routines return it. Coefficients near 0, 1 or -1 are caught by
 * tolerances before a number is formatted, so factors of 1 and vanishing parts drop out. The line
 * routines also write a cleared intercept back into the context, so later readers in the same tick
 * see 0.
 */
#include "geometry2d/preview_equations.h"

#include "geometry2d/preview_context.h"
#include "geometry2d/preview_tick.h"
#include "platform/core/number_text.h"
#include "shell/text_table.h"
#include "windows/tool_numbers.h"

#include <cmath>

namespace {

QString Z(double w)
{
    return Gleichungszahl(w);
}

// The line's display text, b already cleared below 1e-5.
QString Geradentext(double m, double b)
{
    // A negative number brings its own minus sign, so only a positive b needs a plus. The exact
    // comparison with 0 relies on the caller having cleared tiny values.
    const auto rest = [b](const QString &kopf) {
        if (b < 0)
            return kopf + Z(b) + QLatin1Char(' ');
        if (b > 0)
            return kopf + QLatin1Char('+') + Z(b) + QLatin1Char(' ');
        return kopf;
    };
    if (std::abs(m) < 1e-5)
        return QStringLiteral("y = ") + Z(b) + QLatin1Char(' ');
    if (std::abs(m - 1) <= 1e-5)
        return rest(QStringLiteral("y = x "));
    if (std::abs(m + 1) < 1e-5)
        return rest(QStringLiteral("y = -x "));
    return rest(QStringLiteral("y = ") + Z(m) + QStringLiteral(" x "));
}

// The line y = m x + b through three collinear points (threshold 1e-7): the display
// (`mal` " ", `plus` "+") and the term (`mal` "*").
QString Geradenform(const char *kopf, double m, double b, const char *mal)
{
    const QString k = QString::fromUtf8(kopf);
    // The factor is settled before the sign of b matters: m = 2, b = -3 with "*" gives "2*x-3",
    // and m = -1 gives "-x-3".
    const QString x = std::abs(m - 1) < 1e-7 ? QStringLiteral("x")
                      : std::abs(m + 1) < 1e-7 ? QStringLiteral("-x")
                                               : Z(m) + QString::fromLatin1(mal) + QLatin1Char('x');
    if (std::abs(m) <= 1e-7)
        return k + Z(b);
    if (std::abs(b) <= 1e-7)
        return k + x;
    if (b <= 0)
        return k + x + Z(b);
    return k + x + QLatin1Char('+') + Z(b);
}

// The factor in front of the bracket: nothing for 1, "-" for -1, else a + `mal`.
QString Faktor(double a, const char *mal)
{
    if (std::abs(a - 1) < 1e-5)
        return {};
    if (std::abs(a + 1) < 1e-5)
        return QStringLiteral("-");
    return Z(a) + QString::fromLatin1(mal);
}

QString Klammer(double d)
{
    // Writes x minus d and leaves the bracket open for the caller to close: d = 3 gives "(x -3", d
    // = -2 gives "(x +2".
    return d < 0 ? QStringLiteral("(x +") + Z(-d) : QStringLiteral("(x ") + Z(-d);
}

bool LinieExistiert(const TVorschaukontext &k, int modus, bool mOK)
{
    if (!mOK)
        return false;
    // These four modes take their line from the graph, so the function must be defined at the
    // point and on both sides. For other modes mOK alone decides.
    const bool graph = modus == mdTrace || modus == mdTangente || modus == mdSekante || modus == mdSekanteK1;
    return !graph || (k.Definiert && k.DefiniertPlus && k.DefiniertMinus);
}

} // namespace

QString Gleichungszahl(double wert)
{
    return FloatToTextGeneral(wert, 3, 0);
}

void SchreibeGeradengleichung(TVorschaukontext &k, bool mOK)
{
    if (!mOK) {
        k.Gleichung = QStringLiteral(" ");
        return;
    }
    // Without this, a rounding residue such as 0.000001 would appear as an intercept of its own.
    if (std::abs(k.bVorschau) < 1e-5)
        k.bVorschau = 0;
    k.Gleichung = Geradentext(k.mVorschau, k.bVorschau);
}

void SchreibeTangentengleichung(TVorschaukontext &k, int modus, bool mOK, bool tangentenModus)
{
    if (LinieExistiert(k, modus, mOK)) {
        SchreibeGeradengleichung(k, true);
        return;
    }
    const int name = modus == mdSekanteK1 ? 920 : tangentenModus ? 215 : 216;
    k.Gleichung = QLatin1Char(' ') + Sprachtext(name) + QLatin1Char(' ') + Sprachtext(513);
}

void SchreibeScheitelform(TVorschaukontext &k, int modus, const TParabel &p)
{
    if (modus == mdParabelgleichung) {
        const double X = k.xMaus;
        k.Gleichung = std::abs(X) < 1e-5 ? QStringLiteral("y = x²") : QStringLiteral("y = ") + Klammer(X) + QStringLiteral(" )²");
    } else if (modus == mdParabelgleichungK1 || modus == mdNormalparabel) {
        // Here the vertex height comes from the mouse, while its x position comes from p.
        // SchreibeNormalform uses p.e for the same modes, so p.e must match yMaus for both texts
        // to agree.
        const double E = k.yMaus;
        const QString e = E < 0 ? QLatin1Char(' ') + Z(E) : QStringLiteral(" +") + Z(E);
        k.Gleichung = std::abs(p.d) < 1e-5 ? QStringLiteral("y = x²") + e
                                           : QStringLiteral("y = ") + Klammer(p.d) + QStringLiteral(" )²") + e;
    } else if (modus == mdParabelgleichungK2 || modus == mdParabelDreiPunkteK2) {
        // Three collinear points have no parabola, so the line is written and p is not used.
        if (k.IstGerade) {
            k.Gleichung = Geradenform("y = ", k.mGerade, k.bGerade, " ");
        } else {
            const QString A = Faktor(p.a, "");
            const QString e = p.e < 0 ? QLatin1Char(' ') + Z(p.e) : QStringLiteral(" +") + Z(p.e);
            if (std::abs(p.a) < 1e-5)
                k.Gleichung = QStringLiteral("y = ") + Z(p.e);
            else if (std::abs(p.d) < 1e-5)
                k.Gleichung = QStringLiteral("y = ") + A + QStringLiteral("x²") + e;
            else
                k.Gleichung = QStringLiteral("y = ") + A + Klammer(p.d) + QStringLiteral(" )²") + e;
        }
        // Checked last so that it replaces whatever was written above, including the line.
        if (k.KeineKurve)
            k.Gleichung = QStringLiteral("---");
    }
}

void SchreibeNormalform(TVorschaukontext &k, int modus, const TParabel &p)
{
    // A mode not handled below leaves all three at 0, which produces the constant 0.
    double q = 0, l = 0, c = 0;
    if (modus == mdParabelgleichung) {
        q = 1, l = -2 * k.xMaus, c = k.xMaus * k.xMaus;
    } else if (modus == mdParabelgleichungK1 || modus == mdNormalparabel) {
        q = 1, l = -2 * p.d, c = p.d * p.d + p.e;
    } else if (modus == mdParabelgleichungK2 || modus == mdParabelDreiPunkteK2) {
        // Expands a(x - d)² + e: a = 2, d = 3, e = 1 gives q = 2, l = -12, c = 19, written as "y =
        // 2x² -12x +19".
        q = p.a, l = -2 * p.d * p.a, c = p.e + p.a * p.d * p.d;
    }
    // L and C carry their own signs so that they can be appended directly. The checks below
    // replace the general form when l is close to 1, -1 or 0.
    QString L = l < 0 ? Z(l) + QStringLiteral("x ") : QLatin1Char('+') + Z(l) + QStringLiteral("x ");
    if (std::abs(l - 1) < 1e-6)
        L = QStringLiteral("+x ");
    if (std::abs(l + 1) < 1e-6)
        L = QStringLiteral("-x ");
    if (std::abs(l) < 1e-6)
        L.clear();
    // The constant gets 5 significant digits here, while the other coefficients get 3.
    QString C = (c >= 0 ? QStringLiteral("+") : QString()) + FloatToTextGeneral(c, 5, 0);
    if (std::abs(c) < 1e-6)
        C.clear();
    // With no quadratic part the constant stands first, so a positive one is written without its
    // plus.
    if (std::abs(q) < 1e-6)
        k.Normalform = QStringLiteral("y = ") + (c < 0 ? C : Z(c));
    else if (std::abs(q - 1) < 1e-6)
        k.Normalform = QStringLiteral("y = x² ") + L + C;
    else if (std::abs(q + 1) < 1e-6)
        k.Normalform = QStringLiteral("y = -x² ") + L + C;
    else
        k.Normalform = QStringLiteral("y = ") + Z(q) + QStringLiteral("x² ") + L + C;
    // These overrides come last, and "---" wins if both flags are set.
    if (k.IstGerade)
        k.Normalform = Sprachtext(530);
    if (k.KeineKurve)
        k.Normalform = QStringLiteral("---");
}

QString SchreibeParabelterm(const TVorschaukontext &k, const TParabel &p)
{
    if (k.IstGerade)
        return Geradenform("y(x) = ", k.mGerade, k.bGerade, "*");
    const QString A = Faktor(p.a, "*");
    // An e of exactly 0 is left out of the term, whereas the vertex form for the same coefficients
    // writes "+0".
    const QString e = p.e < 0 ? QLatin1Char(' ') + Z(p.e) : p.e > 0 ? QStringLiteral(" +") + Z(p.e) : QString();
    if (std::abs(p.a) < 1e-5)
        return QStringLiteral("y(x) = ") + Z(p.e);
    if (std::abs(p.d) < 1e-5)
        return QStringLiteral("y(x) = ") + A + QStringLiteral("x^2") + e;
    // a = 2, d = -1, e = 3 gives "y(x) = 2*(x +1 )^2 +3".
    return QStringLiteral("y(x) = ") + A + Klammer(p.d) + QStringLiteral(" )^2") + e;
}

QString SchreibeTangententerm(TVorschaukontext &k, int modus, bool mOK)
{
    if (!LinieExistiert(k, modus, mOK))
        return QStringLiteral("f(x) =");
    if (std::abs(k.bVorschau) < 1e-5)
        k.bVorschau = 0;
    const double m = k.mVorschau, b = k.bVorschau;
    // The blanks depend on the slope: m = 1, b = 2 gives "x+2" with a trailing blank, while m = 2,
    // b = 3 gives "2*x +3".
    const auto rest = [b](const QString &kopf, const char *plus, const char *nach) {
        if (b < 0)
            return kopf + Z(b) + QString::fromLatin1(nach);
        if (b > 0)
            return kopf + QString::fromLatin1(plus) + Z(b) + QString::fromLatin1(nach);
        return kopf;
    };
    if (std::abs(m) < 1e-5)
        return QStringLiteral("y(x) = ") + Z(b);
    if (std::abs(m - 1) <= 1e-5)
        return rest(QStringLiteral("y(x) = x"), "+", " ");
    if (std::abs(m + 1) < 1e-5)
        return rest(QStringLiteral("y(x) = -x"), " +", "");
    return rest(QStringLiteral("y(x) = ") + Z(m) + QStringLiteral("*x"), " +", "");
}
