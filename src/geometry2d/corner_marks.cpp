#include "geometry2d/corner_marks.h"

#include "document/record_types.h"
#include "platform/canvas.h"
#include "platform/core/number_text.h"

#include <cmath>

TEckmarke BestimmeEckmarke(TVector V, TVector P, TVector Q, double w, const TVPolygon &polygon)
{
    const double s = w < 180 ? 1.0 / 20000 : -1.0 / 20000;
    const TVector T{V.X + s * (P.X - V.X) + s * (Q.X - V.X), V.Y + s * (P.Y - V.Y) + s * (Q.Y - V.Y)};
    if (PruefePunktImPolygon(T, polygon))
        return {true, w};
    return {false, std::abs(w - 360)};
}

QString Winkeltext(double grad)
{
    return FloatToTextFixed(grad, 4, 1);
}

void BerechneViereckwinkel(TFlagge &f, const TViereckbild &v)
{
    const auto winkel = [&](int p, int ecke, int q) {
        const TVector &P = v.ecke[std::size_t(p)], &V = v.ecke[std::size_t(ecke)], &Q = v.ecke[std::size_t(q)];
        return BerechneWinkelGrad(P.X, P.Y, V.X, V.Y, Q.X, Q.Y);
    };
    f.winkel2 = winkel(2, 1, 0);
    f.winkel3 = winkel(3, 2, 1);
    f.winkel4 = winkel(0, 3, 2);
    f.winkel1 = winkel(1, 0, 3);
}
