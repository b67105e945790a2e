// The polar grids of the grid codes "8" (fine polar paper) and "9" (coarse polar grid):
// circles around the origin, rays through it and the two axes, under the axis painter.
#include "painter/line_primitives.h"
#include "painter/painter_sections.h"
#include "platform/canvas.h"
#include "platform/core/numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

struct TPolarfarben
{
    TColor hell;   // the light lines of code "8"
    TColor stark;  // the strong lines of code "8"
    TColor grob;   // the lines of code "9"
};

TPolarfarben GibPolarfarben(const TMalEinstellungen &e)
{
    if (!e.farbig)
        return {0xC0C0C0, clBlack, clBlack};
    const QChar schema = e.linemode.size() > 1 ? e.linemode[1] : QChar();
    switch (schema.unicode()) {
    case 'a':
        return {0xBFBFDF, e.clFarbe[1], e.clFarbe[1]};
    case 'b':
        return {0xE6E6E6, e.clFarbe[2], e.clFarbe[2]};
    case 'c':
        return {0xC0C0C0, e.clFarbe[3], e.clFarbe[3]};
    case 'd':
        return {0xE6E6FF, 0xB4B4F0, 0xB4B4F0};
    case 'e':
        return {0xDBF2DB, 0xA3E0A3, 0xA3E0A3};
    default:
        return {0xC0C0C0, clBlack, e.clFarbe[0]};
    }
}

// The circle of index j with spacing s cm around the origin.
void Ring(TZeichenkontext &k, double s, int j)
{
    const TMassstab &f = k.Fenster;
    const double r = s * j * f.faktor;
    k.Canvas.Ellipse(GibBildX(k, -r / f.faktor), GibBildY(k, r / f.faktory),
                     GibBildX(k, r / f.faktor) + 1, GibBildY(k, -r / f.faktory) + 1);
}

// The full line through the origin at a degrees (it also covers a + 180 degrees).
void Strahl(TZeichenkontext &k, double a)
{
    const double faktor = k.Fenster.faktor;
    ZeichneGeradeImFenster(k, 0, 0, 10 * faktor,
                           std::tan(a * std::numbers::pi / 180) * 10 * faktor);
}

void Achsen(TZeichenkontext &k)
{
    const TMassstab &f = k.Fenster;
    bool gezeichnet = false;
    ZeichneLinie(k, 0, gezeichnet, 0, f.v2 * f.faktory, 0, f.v1 * f.faktory);
    ZeichneLinie(k, 0, gezeichnet, f.u1 * f.faktor, 0, f.u2 * f.faktor, 0);
}

} // namespace

void ZeichnePolarraster(TZeichenkontext &k)
{
    const TMalEinstellungen &e = k.Einstellungen;
    const QChar art = e.linemode.isEmpty() ? QChar() : e.linemode[0];
    if (art != QLatin1Char('8') && art != QLatin1Char('9'))
        return;
    TCanvas &c = k.Canvas;
    const TMassstab &f = k.Fenster;
    c.Brush.Style = bsClear;
    c.Pen.Width = GibStiftbreite(k, 10);
    c.Pen.Style = psSolid;
    auto abstand = [](double a, double b) { return std::sqrt(a * a + b * b); };
    const double rmax = std::max({abstand(f.u1, f.v1), abstand(f.u1, f.v2), abstand(f.u2, f.v1),
                                  abstand(f.u2, f.v2)});
    const TPolarfarben farben = GibPolarfarben(e);
    if (art == QLatin1Char('8')) {
        const int n = int(Round(rmax)) * 11;
        c.Pen.Color = farben.hell;
        for (int j = n; j >= 1; --j)
            if (j % 5 != 0)
                Ring(k, 0.1, j);
        for (int j = 1; j <= 17; ++j)
            if (j % 3 != 0) {
                Strahl(k, 5 * j);
                Strahl(k, -5 * j);
            }
        c.Pen.Color = farben.stark;
        for (int j = n; j >= 1; --j)
            if (j % 5 == 0)
                Ring(k, 0.1, j);
        for (int j = 1; j <= 17; ++j)
            if (j % 3 == 0) {
                Strahl(k, 5 * j);
                Strahl(k, -5 * j);
            }
    } else {
        c.Pen.Color = farben.grob;
        const int n = 2 * int(Round(rmax)) + 1;
        for (int j = n; j >= 1; --j)
            Ring(k, 0.5, j);
        for (int j = 1; j <= 5; ++j) {
            Strahl(k, 15 * j);
            Strahl(k, -15 * j);
        }
    }
    Achsen(k);
}
