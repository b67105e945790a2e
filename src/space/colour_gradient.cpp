/*
 * Builds colour tables by linear interpolation between a few key colours, and chooses those key
 * colours from an object's two records. A caller gets the list from `RaumkurvenFarben` or
 * `RaumflaechenFarben` and hands it to `ErzeugeFarbverlauf` together with the table to fill.
 * `SetzeFarboption` works one step earlier, by overwriting the record fields from which the lists
 * are taken.
 */
#include "space/colour_gradient.h"

#include "platform/core/math_error.h"
#include "platform/core/numbers.h"
#include "platform/core/system_colors.h"

#include <algorithm>

std::array<TColor, RaumfarbverlaufGroesse> Raumfarbverlauf{};

const std::array<TFarboption, 12> Farboptionen = {{
    {0x00FFFF, 0xFFFF00, 0xFF00FF, 0xFF0000},
    {0xFFFF00, 0x00FF00, 0x0080FF, 0x00FFFF},
    {0x00FFFF, 0x8000FF, 0xFF8000, 0xFFFF00},
    {0x0000FF, 0xFF00FF, 0xD7D700, 0xFF8080},
    {0x8000FF, 0xFF00FF, 0xFF8000, 0xFF8080},
    {0x00FFFF, 0x80FF00, 0xFF8000, 0xFF8080},
    {0x3E3E3E, 0x808080, 0xA8A8A8, 0xD2D2D2},
    {0x00FFFF, 0x0080FF, 0x0000FF, 0x4040FF},
    {0x00FFFF, 0x00FF80, 0x00FF00, 0x40FF40},
    {0xFF00FF, 0xFF0080, 0xFF0000, 0xFF4040},
    {0xFFFF00, 0xFF8000, 0xFF0000, 0xFF4040},
    {0xFF00FF, 0x8000FF, 0x0000FF, 0x4040FF},
}};

namespace {

// One channel between a and b at t: the product (b - a)*t is exact in the 64-bit mantissa of
// long double, and the sum is cut toward zero. Both ends are whole numbers in 0..255 and t lies
// in 0..1, so the value lies in 0..255 and truncation cannot fail.
int Kanal(int a, int b, double t)
{
    const long double wert = static_cast<long double>(a)
                             + static_cast<long double>(b - a) * static_cast<long double>(t);
    // Cutting drops the fraction: halfway from 0 to 255 the value 127.5 becomes 127.
    return static_cast<int>(Trunc(wert));
}

std::vector<TColor> Auswahl(const TFunktionSpeicher &r1, const TFunktionSpeicher &r2)
{
    // `r2.Farbe` is the third of four colours, so `r1.Farbe3` remains the end colour in each case.
    switch (r2.id) {
    case 3: return {r1.Farbe, r1.Farbe2, r1.Farbe3};
    case 4: return {r1.Farbe, r1.Farbe2, r2.Farbe, r1.Farbe3};
    default: return {r1.Farbe, r1.Farbe3};
    }
}

} // namespace

void ErzeugeFarbverlauf(std::span<const TColor> Farben, std::span<TColor> Ziel)
{
    const int n = static_cast<int>(Farben.size());
    // Checked before anything is written; with one colour the division by n - 1 below would also
    // fail.
    if (n < 2)
        throw EMathError(QStringLiteral("Es müssen mindestens zwei Farben angegeben werden."));
    const int m = static_cast<int>(Ziel.size());
    std::vector<int> rot(n), gruen(n), blau(n);
    for (int k = 0; k < n; ++k) {
        const TColor c = ColorToRGB(Farben[k]);
        rot[k] = GetRValue(c);
        gruen[k] = GetGValue(c);
        blau[k] = GetBValue(c);
    }
    // The distance between neighbouring key colours: for m = 18 it is 18, 9 or 6 entries with two,
    // three or four colours.
    const int s = static_cast<int>(Round(static_cast<long double>(m) / (n - 1)));
    for (int k = 0; k <= n - 2; ++k) {
        // The last segment is shortened to end on entry m - 1. With three colours and m = 18, s is
        // 9 and the last L is 18 - 9 - 1 = 8, covering entries 9..17. An inner segment runs up to
        // the next key colour's entry, which the following segment writes again with the same
        // colour.
        const int L = (k == n - 2) ? m - k * s - 1 : s;
        for (int r = 0; r <= L; ++r) {
            const int index = k * s + r;
            if (index < 0 || index >= m)
                continue;
            const double t = L > 0 ? static_cast<double>(r) / static_cast<double>(L) : 0.0;
            Ziel[index] = RGBColor(Kanal(rot[k], rot[k + 1], t), Kanal(gruen[k], gruen[k + 1], t),
                                   Kanal(blau[k], blau[k + 1], t));
        }
    }
}

std::vector<TColor> RaumkurvenFarben(const TFunktionSpeicher &r1, const TFunktionSpeicher &r2)
{
    std::vector<TColor> farben = Auswahl(r1, r2);
    // The inequality acts as an exclusive or: when both conditions hold, the two reversals cancel
    // out.
    if ((r1.TrackbarFposition > 3) != (r2.Staerke == 2))
        std::reverse(farben.begin(), farben.end());
    return farben;
}

std::vector<TColor> RaumflaechenFarben(const TFunktionSpeicher &r1, const TFunktionSpeicher &r2)
{
    return Auswahl(r1, r2);
}

void SetzeFarboption(int n, TFunktionSpeicher &r1, TFunktionSpeicher &r2)
{
    if (n < 1 || n > static_cast<int>(Farboptionen.size()))
        return;
    const TFarboption &o = Farboptionen[std::size_t(n - 1)];
    r1.Farbe = o.Farbe;
    r1.Farbe2 = o.Farbe2;
    r1.Farbe3 = o.Farbe3;
    r2.Farbe = o.Farbe4;
}
