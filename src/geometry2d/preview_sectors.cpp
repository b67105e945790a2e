/*
 * Turns a mouse angle into what an angle mark needs: turning sense, shown angle, text, visibility,
 * radius and ray order. SchreibeDrehwinkel is one frame of this: it stores the angle, lets
 * FolgeDrehsinn advance the sense by the table of quarter tests, then writes the text. The sense
 * stays in TFlagge between frames, so each frame builds on the one before.
 */
#include "geometry2d/preview_sectors.h"

#include "document/record_types.h"
#include "platform/core/number_text.h"
#include "platform/core/numbers.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// One test of the turning rule: in quarter `viertel`, a state among `vorher` becomes `nachher`.
struct TDrehtest
{
    int viertel;
    std::initializer_list<int> vorher;
    int nachher;
};

// The tests run in this order, each on the state the previous one left.
const TDrehtest kDrehtests[] = {
    {1, {0, 1, 2, -1, 4}, 1},
    {2, {1, 2, 3}, 2},
    {3, {2, 3, 4}, 3},
    {4, {3, 4}, 4},
    {1, {-3, -4}, -4},
    {2, {-2, -3, -4}, -3},
    {3, {-1, -2, -3}, -2},
    {4, {1, 0, -1, -2, -4}, -1},
};

} // namespace

int Viertel(double w)
{
    return w < 90 ? 1 : w < 180 ? 2 : w < 270 ? 3 : 4;
}

int NaechsteRichtung(int richtung, double w)
{
    const int q = Viertel(w);
    // From state 1, an angle of 350 lies in quarter 4: the row holding 3 and 4 misses, and the
    // last row gives -1.
    for (const TDrehtest &t : kDrehtests)
        if (t.viertel == q && std::find(t.vorher.begin(), t.vorher.end(), richtung) != t.vorher.end())
            richtung = t.nachher;
    return richtung;
}

void FolgeDrehsinn(TFlagge &f, double w)
{
    f.richtung = NaechsteRichtung(f.richtung, w);
    f.linksrum = f.richtung >= 0;
}

void SchreibeDrehwinkel(TFlagge &f, double w)
{
    f.winkel1 = w;
    FolgeDrehsinn(f, w);
    // Reads f.linksrum, so it has to follow FolgeDrehsinn.
    f.winkel1s = Vorschauwinkeltext(GezeigterWinkel(w, f.linksrum));
}

double GezeigterWinkel(double w, bool linksrum)
{
    return linksrum ? w : 360 - w;
}

QString Vorschauwinkeltext(double grad)
{
    return FloatToTextFixed(grad, 4, 1);
}

bool WinkelmarkeSichtbar(double w)
{
    // 359.7 gives 0.3 and is left out; 180 gives 180.
    return std::abs(std::abs(w - 180) - 180) > 0.6;
}

int Sektorradius(int schriftgroesse)
{
    return (19 * schriftgroesse) / 10;
}

int Winkelbogenradius(int schriftgroesse)
{
    return int(Round(5.5 * schriftgroesse));
}

TSektorstrahlen Sektorstrahlen(bool vorwaerts, QPoint erster, QPoint zweiter)
{
    return vorwaerts ? TSektorstrahlen{erster, zweiter} : TSektorstrahlen{zweiter, erster};
}
