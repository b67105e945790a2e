/*
 * Turns what the user types or picks in the axis panels into plain values: unit slider positions,
 * grid codes, scale limits, label defaults and list texts. The routines keep no state between
 * calls; fixed tables hold the choices, and the two log start routines change the scale passed to
 * them. Both unit dialogs share one classifier, which tries the pi forms before it reads a number.
 * The grid table serves both directions, from button and style to code and from code back to
 * button.
 */
#include "axes/axis_panels.h"

#include "platform/core/number_text.h"

#include <array>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

struct TIntervall
{
    double obergrenze; // upper end, closed
    int position;
};

// `positionen` runs in the order of `formen`: Pi, Pi/2, Pi/3, Pi/4. Outer blanks and letter case
// are ignored, but the rest must match exactly, so "Pi / 2" is no pi form and goes on to the
// number reader.
std::optional<TEinheitWahl> PiForm(const QString &text, const std::array<int, 4> &positionen)
{
    const QString gross = text.trimmed().toUpper();
    const struct
    {
        const char *text;
        double wert;
    } formen[] = {{"PI", kPi}, {"PI/2", kPi / 2}, {"PI/3", kPi / 3}, {"PI/4", kPi / 4}};
    for (int i = 0; i < 4; ++i)
        if (gross == QLatin1String(formen[i].text))
            return TEinheitWahl{positionen[i], formen[i].wert, true};
    return std::nullopt;
}

// The first row whose closed upper end reaches the value wins, so `tabelle` must ascend; values
// beyond the last row get `darueber`. On the x axis 1.5 passes the rows up to pi/3 and stops at
// pi/2, giving position 4.
template <std::size_t N>
std::optional<TEinheitWahl> Klassifiziere(const QString &text, QChar separator,
                                          const std::array<int, 4> &piPositionen,
                                          double untergrenze,
                                          const std::array<TIntervall, N> &tabelle,
                                          int darueber)
{
    if (auto pi = PiForm(text, piPositionen))
        return pi;
    const std::optional<long double> gelesen = TextToFloat(text, separator);
    if (!gelesen)
        return std::nullopt;
    // Typed units are compared as the doubles they become.
    const double v = double(*gelesen);
    // Written as a negated comparison so that a NaN is refused too.
    if (!(v >= untergrenze))
        return std::nullopt;
    for (const TIntervall &zeile : tabelle)
        if (v <= zeile.obergrenze)
            return TEinheitWahl{zeile.position, v, false};
    return TEinheitWahl{darueber, v, false};
}

} // namespace

std::optional<TEinheitWahl> KlassifiziereXEinheit(const QString &text, QChar separator)
{
    // Positions 2, 3 and 5 are missing here because on the x axis they are reached by pi forms
    // alone: typing "Pi/2" gives 3, typing 1.57 gives 4.
    static constexpr std::array<TIntervall, 14> tabelle{{
        {0.01, -4}, {0.1, -3}, {0.2, -2}, {0.25, -1}, {0.5, 0}, {1, 1}, {kPi / 3, 1},
        {kPi / 2, 4}, {2, 4}, {kPi, 6}, {4, 6}, {5, 7}, {10, 8}, {50, 9},
    }};
    return Klassifiziere(text, separator, {5, 3, 2, 1}, 1e-10, tabelle, 10);
}

std::optional<TEinheitWahl> KlassifiziereYEinheit(const QString &text, QChar separator)
{
    static constexpr std::array<TIntervall, 14> tabelle{{
        {0.001, -4}, {0.01, -3}, {0.1, -2}, {0.25, -1}, {0.5, 0}, {1, 1}, {2, 2}, {2.5, 3},
        {5, 4}, {10, 5}, {50, 6}, {100, 7}, {500, 8}, {1000, 9},
    }};
    return Klassifiziere(text, separator, {4, 2, 2, 1}, 1e-11, tabelle, 10);
}

namespace {

struct TGitterSpalte
{
    TGitterKnopf knopf;
    char zeichen[3];  // by line style 0, 1, 2
    bool strichwahl;  // the line-style combo applies
    int festerIndex;  // its item otherwise (-1: none)
};

// No character may appear in two rows, since GitterKnopfDesCodes takes the first row containing
// it. Kinds without a style choice repeat their character.
constexpr TGitterSpalte kGitter[] = {
    {TGitterKnopf::Keine, {'0', '0', '0'}, false, -1},
    {TGitterKnopf::Halb, {'1', '7', '3'}, true, 0},
    {TGitterKnopf::Ganz, {'2', '6', '4'}, true, 0},
    {TGitterKnopf::Millimeter, {'5', '5', '5'}, false, 0},
    {TGitterKnopf::Spezial8, {'8', '8', '8'}, false, 0},
    {TGitterKnopf::Spezial9, {'9', '9', '9'}, false, 0},
    {TGitterKnopf::Halb155, {'a', 'c', 'b'}, true, 0},
    {TGitterKnopf::Halb156, {'d', 'f', 'e'}, true, 0},
};

} // namespace

// Example: Ganz with style 1 and the code "1a" gives "6a", with the combo active on item 1. A
// remembered style outside 0..2 counts as 0.
TGitterWahl WaehleGitter(TGitterKnopf knopf, int merkindex, const QString &linemode)
{
    const int stil = merkindex >= 0 && merkindex <= 2 ? merkindex : 0;
    // A code too short to hold a colour letter gets a blank, which GitterStrichfarbe maps to
    // farbe1.
    const QChar farbe = linemode.size() >= 2 ? linemode.at(1) : QChar(' ');
    for (const TGitterSpalte &s : kGitter) {
        if (s.knopf != knopf)
            continue;
        TGitterWahl w;
        w.linemode = QString(QChar::fromLatin1(s.zeichen[s.strichwahl ? stil : 0])) + farbe;
        w.strichAktiv = s.strichwahl;
        w.strichIndex = s.strichwahl ? stil : s.festerIndex;
        return w;
    }
    return {linemode, stil, true};
}

TGitterKnopf GitterKnopfDesCodes(const QString &linemode)
{
    if (!linemode.isEmpty())
        for (const TGitterSpalte &s : kGitter)
            for (char z : s.zeichen)
                if (linemode.at(0) == QChar::fromLatin1(z))
                    return s.knopf;
    return TGitterKnopf::Halb;
}

std::optional<int> LiesStartexponent(const QString &text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok || n < -100 || n > 100)
        return std::nullopt;
    return n;
}

void SetzeLogStartY(TMassstab &m, int n, int dekade)
{
    // The height must be taken before v2 is overwritten. With n = 2, dekade = 4, v1 = 17 and v2 =
    // -3 the result is v2 = 7 and v1 = 27, so 10^2 at 8 cm lies 1 cm above the lower edge.
    const int h = m.v1 - m.v2;
    m.v2 = n * dekade - 1;
    m.v1 = m.v2 + h;
}

void SetzeLogStartX(TMassstab &m, int n, int dekade, bool rand2cm)
{
    const int w = m.u2 - m.u1;
    m.u1 = n * dekade - (rand2cm ? 2 : 1);
    m.u2 = m.u1 + w;
}

QString DekadenEinheitText(int index, QChar separator)
{
    static const char *const texte[] = {"1", "05", "025", "02", "0125", "01", "005", "004"};
    if (index <= 0 || index > 7)
        return QStringLiteral("1");
    // The + 1 skips the leading 0 of the table text so that the separator can go between: item 2,
    // "025", becomes "0,25".
    return QStringLiteral("0") + separator + QString::fromLatin1(texte[index] + 1);
}

QStringList LogZahlstile()
{
    // The dashed lines are items too and take up indexes 3 and 7, so the styles sit at 0..2, 4..6
    // and 8..10.
    QStringList stile;
    for (const char *text : {"2000, 2E4", "2E4", "1E3 (Dekade)", "-----------------", "2000, 2E04", "2E04",
                             "1E03 (Dekade)", "-----------------", "2000, 2∙10⁴", "2∙10⁴", "10⁴ (Dekade)"})
        stile << QString::fromUtf8(text);
    return stile;
}

std::optional<long long> LiesStartwert(const QString &text, long long grenze)
{
    bool ok = false;
    const long long a = text.trimmed().toLongLong(&ok);
    // Comparing against both limits avoids negating `a`, which would overflow for the smallest
    // long long.
    if (!ok || a > grenze || a < -grenze)
        return std::nullopt;
    return a;
}

TBeschrift StandardBeschriftung(int i, double obenKante, bool wine, const TBeschrift &alt)
{
    // Label 12 falls on page 1, row 3: fixed place (3.1, 2.4), world place (1.6, obenKante - 2.0).
    // Rows increase `orty` but lower `korty`.
    TBeschrift b = alt;
    const int seite = (i - 1) / 9;
    const int zeile = (i - 1) % 9 + 1;
    b.Text.clear();
    b.ortx = seite + 2.1;
    b.orty = zeile - 0.6;
    b.kortx = seite + 0.6;
    b.korty = obenKante + 0.7 - 0.9 * zeile;
    b.Schrift = TSchrift{wine ? QStringLiteral("Arial") : QStringLiteral("Tahoma"), 0, 12, 0};
    b.vorne = true;
    b.verschiebbar = true;
    b.Art = -1;
    b.id = 0;
    return b;
}

TColor GitterStrichfarbe(QChar buchstabe, TColor farbe1, TColor farbe2, TColor farbe3, TColor farbe4)
{
    switch (buchstabe.toLatin1()) {
    case 'a': return farbe2;
    case 'b': return farbe3;
    case 'c': return farbe4;
    case 'd': return 0xB4B4F0;
    case 'e': return 0xA3E0A3;
    default: return farbe1;
    }
}

TStrichmuster GitterStrichmuster(int i, const QRect &R, int W)
{
    TStrichmuster m;
    m.y = R.top() + R.height() / 2;
    const int links = R.left();
    // The thirds come from W, not from R. With links = 0 and W = 90 the pieces are 5..28, 33..58
    // and 63..85; the pen stays solid because the gaps make the dashes.
    if (i == 1) {
        m.stuecke = {{links + 5, links + W / 3 - 2},
                     {links + W / 3 + 3, links + 2 * W / 3 - 2},
                     {links + 2 * W / 3 + 3, links + W - 5}};
        return m;
    }
    m.stil = i == 2 ? Qt::DotLine : Qt::SolidLine;
    m.stuecke = {{links + 5, links + R.width() - 5}};
    return m;
}

namespace {
// The index is the list item; entry 0 only holds the place of "**p". The loops and bounds below
// use the literal 16, which must follow the table's length.
constexpr int kListengroessen[] = {0, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48};
} // namespace

QStringList GroessenlistenTexte()
{
    QStringList texte{QStringLiteral("**p")};
    for (int k = 1; k < 16; ++k)
        texte << (kListengroessen[k] < 10 ? QStringLiteral("  %1p") : QStringLiteral("%1p")).arg(kListengroessen[k]);
    return texte;
}

// Sizes outside the list do not survive the round trip: 14 gives item 6 and returns as 14, but 13
// gives item 0 and returns as 0.
int GroessenlistenIndex(int groesse)
{
    for (int k = 1; k < 16; ++k)
        if (kListengroessen[k] == groesse)
            return k;
    return 0;
}

int GroesseDesListenIndex(int k)
{
    return k >= 1 && k < 16 ? kListengroessen[k] : 0;
}
