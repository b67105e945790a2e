/*
 * Measures and marks the corner angles of a quadrilateral. BerechneViereckwinkel must run before
 * ZeichneViereckmarken, since the two share the angles only through TFlagge. For each corner to be
 * drawn, BestimmeEckmarke then decides which side is interior, and that one decision sets both the
 * pie's direction and the text.
 */
#include "geometry2d/corner_marks.h"

#include "document/record_types.h"
#include "geometry2d/preview_elements.h"
#include "geometry2d/preview_sectors.h"
#include "platform/canvas.h"
#include "platform/core/number_text.h"

#include <cmath>

TEckmarke BestimmeEckmarke(TVector V, TVector P, TVector Q, double w, const TVPolygon &polygon)
{
    // With V (0,0), P (1,0), Q (0,1) and w = 90, T is (0.00005, 0.00005), inside the unit square,
    // so 90 stays. With P and Q swapped, w = 270 and the negative s puts T outside, giving |270 -
    // 360| = 90.
    const double s = w < 180 ? 1.0 / 20000 : -1.0 / 20000;
    const TVector T{V.X + s * (P.X - V.X) + s * (Q.X - V.X), V.Y + s * (P.Y - V.Y) + s * (Q.Y - V.Y)};
    if (PruefePunktImPolygon(T, polygon))
        return {true, w};
    return {false, std::abs(w - 360)};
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

void ZeichneViereckmarken(TCanvas &c, TFlagge &f, const TViereckbild &v, int r, const std::array<TEckstil, 4> &stile)
{
    double *winkel[] = {&f.winkel1, &f.winkel2, &f.winkel3, &f.winkel4};
    QString *texte[] = {&f.winkel1s, &f.winkel2s, &f.winkel3s, &f.winkel4s};
    const TVPolygon viereck(v.ecke.begin(), v.ecke.end());
    for (const std::size_t e : {std::size_t(3), std::size_t(0), std::size_t(1), std::size_t(2)}) {
        const TEckstil &stil = stile[e];
        if (!stil.zeichnen)
            continue;
        // Must match the neighbour order used for the angles; adding 3 steps back one corner
        // without an unsigned underflow.
        const std::size_t p = (e + 1) % 4, q = (e + 3) % 4;
        const double w = *winkel[e];
        const TEckmarke marke = BestimmeEckmarke(v.ecke[e], v.ecke[p], v.ecke[q], w, viereck);
        c.Pen.Color = stil.stift;
        c.Pen.Width = 1;
        c.Brush.Color = stil.fuellung;
        c.Brush.Style = bsSolid;
        if (WinkelmarkeSichtbar(w)) {
            const TSektorstrahlen s = Sektorstrahlen(marke.vonP, v.pixel[p], v.pixel[q]);
            ZeichneTorte(c, v.pixel[e], r, s.von, s.bis);
        }
        *texte[e] = Vorschauwinkeltext(marke.innen);
    }
}
