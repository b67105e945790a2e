/*
 * Builds the panels' strings from numbered entries of the text table and does their integer
 * arithmetic, with no state of its own. The caption puts the picture's name before a formula or
 * sequence supplied by the caller. The preview boxes first reduce the aspect through Kuerze, then
 * fit the picture to the full height and fall back to the width if it would be too wide.
 */
#include "fractals/fractal_texts.h"

#include "platform/core/numbers.h"
#include "shell/text_table.h"

#include <numeric>

QString GibFraktalname(int reiter, bool deutsch)
{
    const QString trenner = deutsch ? QStringLiteral("-") : QStringLiteral(" ");
    switch (reiter) {
    case 0: return Sprachtext(868) + trenner + Sprachtext(870);
    case 1: return Sprachtext(869) + trenner + Sprachtext(870);
    default: return Sprachtext(871) + trenner + Sprachtext(934);
    }
}

QString GibFormeltext(int index, const QString &eintrag, bool reellesPaar, const QString &xFormel,
                      const QString &yFormel, const QString &zFormel)
{
    if (index == 7)
        return reellesPaar ? QStringLiteral("x := ") + xFormel + QStringLiteral("; y := ") + yFormel
                           : QStringLiteral("z(n+1) = ") + zFormel;
    // Drops the three characters of a one-digit number, its dot and the blank; an entry with a
    // two-digit number would keep its blank.
    return eintrag.mid(3);
}

QString GibBildunterschrift(int reiter, bool deutsch, const QString &formeltext,
                            const QString &sequenz)
{
    const QString name = GibFraktalname(reiter, deutsch);
    if (reiter == 2)
        return name + QStringLiteral(", ") + Sprachtext(889) + QStringLiteral(": ") + sequenz;
    return name + QStringLiteral(", ") + Sprachtext(877) + QStringLiteral(": ") + formeltext;
}

QString GibInfoZeilentitel(int zeile, int typ)
{
    switch (zeile) {
    case 0: return Sprachtext(985);
    case 1: return Sprachtext(typ == 43 ? 986 : 987);
    case 2:
        if (typ == 41)
            return Sprachtext(923) + QStringLiteral(" z0 = x+i*y");
        if (typ == 42)
            return Sprachtext(967) + QStringLiteral(" c = cx+i*cy");
        return Sprachtext(889) + QStringLiteral(" (") + Sprachtext(890) + QStringLiteral(" c)");
    case 3: return Sprachtext(912) + QStringLiteral(": ") + Sprachtext(988);
    case 4: return Sprachtext(912) + QStringLiteral(": ") + Sprachtext(989);
    default: return {};
    }
}

// Whole densities are coarser than periods, so the way back is approximate: period 101 gives
// density 60, and GibPeriode(60) gives 100.
int GibDichte(double periode) { return int(Round(103 - periode / 2.33)); }

int GibWechsel(double offset, double periode)
{
    // The shift is the offset in percent of the period: 50 of 200 gives 25. The test avoids a
    // division by zero.
    return periode == 0 ? 0 : int(Round(offset * 100 / periode));
}

int GibPeriode(int dichte) { return int(Round((103 - dichte) * 2.33)); }

namespace {
// The ratio reduced by the greatest common divisor; a ratio with a part below 1 counts as 1:1.
void Kuerze(int &a, int &b)
{
    // Keeps zero or negative sizes out of the divisions by a and b in both callers.
    if (a < 1 || b < 1) {
        a = b = 1;
        return;
    }
    const int t = std::gcd(a, b);
    a /= t;
    b /= t;
}
} // namespace

QRect GibVorschauGBox(QSize panel, int a, int b)
{
    Kuerze(a, b);
    const int Pw = panel.width(), Ph = panel.height();
    const int v = Ph * a / b;
    // In a 200x100 panel 4:3 gives v = 133, which fits and is centred at x = 33. In a 100x100
    // panel 133 is too wide, so the width becomes 100, the height 75 and the top 12.
    if (v > Pw) {
        const int hoehe = Pw * b / a;
        return {0, (Ph - hoehe) / 2, Pw, hoehe};
    }
    return {(Pw - v) / 2, 0, v, Ph};
}

QRect GibVorschauBox(QSize gruppe, int a, int b)
{
    Kuerze(a, b);
    const int Gw = gruppe.width(), Gh = gruppe.height();
    // 24 pixels of the group's height stay free, 16 of them above the image. For a 100x124 group
    // and 4:3, v = 133 exceeds 82, so the image becomes 80x60 at x = 10, y = 36.
    const int v = (Gh - 24) * a / b;
    int breite, hoehe, oben;
    if (v > Gw - 18) {
        hoehe = (Gw - 20) * b / a;
        breite = Gw - 20;
        oben = (Gh - 24 - hoehe) / 2 + 16;
    } else {
        breite = v;
        hoehe = Gh - 24;
        oben = 16;
    }
    return {(Gw - breite) / 2, oben, breite, hoehe};
}
