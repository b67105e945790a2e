#include "formula/canvas/marker_line.h"

#include "platform/core/numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Pixel coordinate of a computed position; far-off values stay at the integer bounds.
int ToPixel(double v)
{
    return int(std::clamp<std::int64_t>(Round(v), INT32_MIN, INT32_MAX));
}

} // namespace

void TLinie::ZieheLinie(TColor Farbe)
{
    if (!ZeichnenFlaeche)
        return;
    ZeichnenFlaeche->Pen.Color = Farbe;
    ZeichnenFlaeche->MoveTo(X1, Y1);
    ZeichnenFlaeche->LineTo(X2, Y2);
}

void TLinie::Loeschen() { ZieheLinie(Loeschfarbe); }

void TLinie::Zeichnen() { ZieheLinie(ZeichnenFarbe); }

void TLinie::NeuWerte(double X, double Y, double dX, double dY)
{
    const double d = std::sqrt(dX * dX + dY * dY);
    // Without a direction the length has nothing to run along: both ends at the centre.
    const double f = d > 0 ? Laenge / (2 * d) : 0;
    X1 = ToPixel(X - dX * f);
    X2 = ToPixel(X + dX * f);
    Y1 = ToPixel(Y + dY * f);
    Y2 = ToPixel(Y - dY * f);
}

void TLinie::GibWerte(int &pX1, int &pY1, int &pX2, int &pY2) const
{
    pX1 = X1;
    pY1 = Y1;
    pX2 = X2;
    pY2 = Y2;
}

void TLinie::SetzeLaenge(int L) { Laenge = L; }

void TLinie::SetzeLoeschFarbe(TColor Farbe) { Loeschfarbe = Farbe; }

void TLinie::SetzeZeichnenFarbe(TColor Farbe) { ZeichnenFarbe = Farbe; }

void TLinie::SetzeZeichnenFlaeche(TCanvas *WoZeichnen) { ZeichnenFlaeche = WoZeichnen; }
