/*
 * Turns the raw input of a function row into checked texts and numbers without touching a widget.
 * The range functions correct a separator, compare a shown text with a stored value and turn a
 * range and its step into a slider maximum. The keyboard functions look a button name up in
 * constant tables, and FuegeEin splices a token into the text. They share nothing but those
 * tables, so they can be called in any order.
 */
#include "functions/range_input.h"

#include "formula/pi_fraction_text.h"

#include <algorithm>
#include <cmath>

std::optional<QString> KorrigiereTrenner(const QString &text, QChar trenner)
{
    // Only "," as `trenner` makes the point the wrong character; with any other `trenner` the
    // comma is the wrong one.
    const QChar falsch = trenner == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    const qsizetype p = text.indexOf(falsch);
    if (p < 0)
        return std::nullopt;
    QString neu = text;
    // One character replaces one character, so the length and a caret position stay valid. Later
    // separators are kept: "1.234.5" under "," becomes "1,234.5".
    neu[p] = trenner;
    return neu;
}

bool ZeigtBereichswert(const QString &text, double wert)
{
    const std::optional<double> gezeigt = LiesZahl(text);
    // The tolerance is relative: "3,14159265358979" differs from pi by about 3e-15 and may differ
    // by about 3e-13, so it passes, while 127.614 against 127.6143 fails. The exact comparison
    // comes first because two equal infinities have a NaN difference, which the second test would
    // refuse.
    return gezeigt
           && (*gezeigt == wert
               || std::fabs(*gezeigt - wert) <= 1e-13 * std::max(std::fabs(*gezeigt), std::fabs(wert)));
}

std::optional<int> GibSchiebermaximum(double von, double bis, double schritt)
{
    // Written as a negated comparison so that a NaN step is refused too.
    if (!(schritt > 0) || !std::isfinite(schritt) || !std::isfinite(von) || !std::isfinite(bis))
        return std::nullopt;
    // In the default rounding mode halves go to the even number: 0 to 5 with step 2 is 2.5 and
    // gives 2.
    const double positionen = std::nearbyint((bis - von) / schritt);
    // Finite input can still overflow in the difference or the quotient. These tests must precede
    // the conversion to int, which is undefined for a value out of its range.
    if (!std::isfinite(positionen) || positionen < 0 || positionen > MaxSchieberpositionen)
        return std::nullopt;
    return int(positionen);
}

bool ScharschrittZeichenbar(double von, double bis, double schritt)
{
    // Sorting the bounds first lets 5 to 1 with step 0.5 count as 1 to 5, which is 8 and can be
    // drawn if the slider offers that many.
    return GibSchiebermaximum(std::min(von, bis), std::max(von, bis), schritt).has_value();
}

TEinfuegung FuegeEin(const QString &text, int s, int n, const QString &token)
{
    // The start is clamped before the length, whose limit depends on it. For a text of 5
    // characters, s = 7 and n = 3 become 5 and 0, so the token is appended.
    s = std::clamp(s, 0, int(text.size()));
    n = std::clamp(n, 0, int(text.size()) - s);
    QString neu = text;
    neu.replace(s, n, token);
    return {neu, s + int(token.size())};
}

namespace {

// The tokens are UTF-8 literals, so a lookup has to decode them with fromUtf8; Latin-1 would break
// "π" or "₀".
struct TToken
{
    const char *name;
    const char *token;
};

// The inserting buttons of the formula keyboard.
const TToken kTasten[] = {
    {"B0", "0"}, {"B1", "1"}, {"B2", "2"}, {"B3", "3"}, {"B4", "4"}, {"B5", "5"}, {"B6", "6"},
    {"B7", "7"}, {"B8", "8"}, {"B9", "9"},
    {"Bplus", "+"}, {"Bminus", "-"}, {"Bmal", "*"}, {"Bmal2", "∙"}, {"Bdurch", "/"},
    {"Bhoch", "^"}, {"BKlAuf1", "("}, {"BKlZu1", ")"}, {"BeKlAuf", "["}, {"BeKlZu", "]"},
    {"BPi", "π"}, {"Be", "e"}, {"BEE", "E"}, {"Bx", "x"}, {"Bt", "t"}, {"By", "y"},
    {"tbtn", "t"}, {"abtn", "a"}, {"phibtn", "φ"}, {"BxPi", "φ"}, {"BXPiklein", "φ"},
    {"ByvonxPi", "θ"}, {"Byvonx2Pi", "ω"},
    {"Bsin", "sin("}, {"Bcos", "cos("}, {"Btan", "tan("}, {"Bcot", "cot("},
    {"Barcsin", "arcsin("}, {"Barccos", "arccos("}, {"Barctan", "arctan("}, {"Barccot", "arccot("},
    {"Bsinh", "sinh("}, {"Bcosh", "cosh("}, {"Btanh", "tanh("}, {"Bcoth", "coth("},
    {"Barsinh", "arsinh("}, {"Barcosh", "arcosh("}, {"Bartanh", "artanh("}, {"Barcoth", "arcoth("},
    {"Bexp", "exp("}, {"Bln", "ln("}, {"Blog", "log("}, {"Bsqrt", "sqrt("}, {"Bsqr", "sqr("},
    {"Babs", "abs("}, {"Bceil", "ceil("}, {"Bfloor", "Γ("}, {"Bfak", "erf("}, {"Bfak2", "fak("},
    {"BGauss", "Gauss("}, {"BRunde", "round("}, {"BSignum", "sign("}, {"BHeavyside", "hs("},
};

const TToken kSymbole[] = {
    {"BitBtnPlus", "+"}, {"BitBtnMinus", "-"}, {"BitBtnMal", "∙"}, {"BitBtnGeteilt", "/"},
    {"BitBtn13", "*"}, {"BitBtnPi", "π"}, {"BitBtne", "e"}, {"BitBtnAlpha", "α"},
    {"BitBtnBeta", "β"}, {"BitBtnGamma", "γ"}, {"BitBtnGammagross", "Γ"}, {"BitBtnDelta", "δ"},
    {"BitBtnDeltaGross", "∆"}, {"BitBtnPhi", "φ"}, {"BitBtnPhiGross", "Φ"}, {"BitBtnMue", "µ"},
    {"BitBtnSigma", "σ"}, {"BitBtnOmega", "ω"}, {"BitBtnEpsilon", "ε"}, {"BitBtnXi", "ξ"},
    {"BitBtnPsi", "ψ"}, {"BitBtnNue", "ν"}, {"BitBtnt0", "₀"}, {"BitBtnt1", "₁"},
    {"BitBtnt2", "₂"}, {"BitBtnt3", "₃"}, {"BitBtnt4", "₄"}, {"BitBtnt5", "₅"},
    {"BitBtnt6", "₆"}, {"BitBtnt7", "₇"}, {"BitBtnt8", "₈"}, {"BitBtnt9", "₉"},
};

// `zweit` is null for a head with a single equation and is tested before it is decoded.
struct TKopfzeile
{
    const char *name;
    const char *gleichung;
    const char *zweit;
};

const TKopfzeile kKoepfe[] = {
    {"Byvonx", "y(x) = ", nullptr},      {"Bfvonx", "f(x) = ", nullptr},
    {"BFvonxy", "f(x,y) = ", nullptr},   {"Bzvonxy", "z(x,y) = ", nullptr},
    {"BfvonxPi", "r(φ) = ", nullptr},    {"Bfvonxt", "f(x,t) = ", nullptr},
    {"BfvonxtPi", "r(φ,t) = ", nullptr}, {"xyphi", "x(φ) = ", "y(φ) = "},
    {"xyta", "x(φ) = ", "y(φ) = "},      {"xyt", "x(t) = ", "y(t) = "},
    {"xyphia", "x(φ,a) = ", "y(φ,a) = "},
};

} // namespace

std::optional<QString> GibTastentoken(const QString &name, const QString &beschriftung,
                                      QChar trenner)
{
    // Buttons whose token depends on the separator or on their caption are settled before the
    // table, which holds one fixed token per name.
    if (name == QLatin1String("BKomma"))
        return QString(trenner);
    if (name == QLatin1String("BBetrag"))
        return beschriftung == QLatin1String("Betrag") ? QStringLiteral("Betrag(")
                                                       : QStringLiteral("absolut(");
    if (name == QLatin1String("BWurzel")) {
        if (beschriftung == QLatin1String("Wurzel"))
            return QStringLiteral("Wurzel(");
        if (beschriftung == QLatin1String("Root"))
            return QStringLiteral("squareroot(");
        // Reached by any caption other than the two above, so a new interface language needs its
        // own test before this line.
        return QStringLiteral("корень(");
    }
    if (name == QLatin1String("BQuadrat")) {
        if (beschriftung == QLatin1String("Quadr."))
            return QStringLiteral("Quadrat(");
        if (beschriftung == QLatin1String("Square"))
            return QStringLiteral("square(");
        return QStringLiteral("квадрат(");
    }
    for (const TToken &t : kTasten)
        if (name == QLatin1String(t.name))
            return QString::fromUtf8(t.token);
    return std::nullopt;
}

std::optional<TKopf> GibFunktionskopf(const QString &name)
{
    for (const TKopfzeile &k : kKoepfe)
        if (name == QLatin1String(k.name))
            return TKopf{QString::fromUtf8(k.gleichung),
                         k.zweit ? QString::fromUtf8(k.zweit) : QString()};
    return std::nullopt;
}

QString GibSymboltoken(const QString &name)
{
    for (const TToken &t : kSymbole)
        if (name == QLatin1String(t.name))
            return QString::fromUtf8(t.token);
    return {};
}
