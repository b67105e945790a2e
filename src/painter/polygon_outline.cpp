// Diagonals of quadrilaterals, the outline or polyline of a Vielecke record, and the legs of
// angles and arcs.
#include "painter/line_primitives.h"
#include "painter/polygon_drawing.h"
#include "platform/canvas.h"

#include <cmath>

namespace {

// Leaves its own pen colour and line code on the canvas, so it has to run before the caller sets
// the pen of the outline.
void ZeichneDiagonalen(TVieleckZeichnung &z)
{
    TCanvas &c = z.k.Canvas;
    const TVieleck &v = z.v;
    if (!IstViereck(z.index) || z.n < 4)
        return;
    c.Pen.Color = Stiftfarbe(z.k, v.Farbe9);
    SetzeStrichcode(z.k, v.ArtDiag);
    auto linie = [&](int a, int b) {
        c.MoveTo(z.K[std::size_t(a)].x(), z.K[std::size_t(a)].y());
        c.LineTo(z.K[std::size_t(b)].x(), z.K[std::size_t(b)].y());
        z.etwasGezeichnet = true;
    };
    if (v.diag1)
        linie(1, 3);
    if (v.diag2)
        linie(2, 4);
}

// Corner 1 is the vertex; the first leg goes to corner 3, the second to corner 2.
void ZeichneSchenkel(TVieleckZeichnung &z)
{
    TCanvas &c = z.k.Canvas;
    const TVieleck &v = z.v;
    auto schenkel = [&](int ecke, double laenge) {
        QPoint ziel = z.K[std::size_t(ecke)];
        // A fixed leg ignores how far away the corner is: from (1, 1) toward (4, 5) with length
        // 10, u is (0.6, 0.8) and the leg ends at (7, 9).
        if (v.autoschenkel == 0) {
            const TVector u = NormiereVektor(GibVerbindungsvektor(z.W[1], z.W[std::size_t(ecke)]));
            ziel = Bildpunkt(z.k, AddiereVektoren(z.W[1], MultipliziereVektor(u, laenge)));
        }
        c.MoveTo(z.K[1].x(), z.K[1].y());
        c.LineTo(ziel.x(), ziel.y());
        z.etwasGezeichnet = true;
    };
    if (v.zeigschenkel1 == 1)
        schenkel(3, v.Punkt[11].laengeP);
    if (v.zeigschenkel2 == 1)
        schenkel(2, v.Punkt[12].laengeP);
}

} // namespace

void ZeichneVieleckUmriss(TVieleckZeichnung &z)
{
    TCanvas &c = z.k.Canvas;
    const TVieleck &v = z.v;
    ZeichneDiagonalen(z);
    c.Pen.Color = Stiftfarbe(z.k, v.Farbe);
    SetzeStrichcode(z.k, v.Art);
    // With a clear brush the closed polygon below adds just its edges and does not cover the fill
    // and the angle marks drawn before.
    c.Brush.Style = bsClear;
    // The corner arrays have nine places and index 0 is unused, so 8 is the highest corner.
    const bool eckenzahl = z.n >= 3 && z.n <= 8;
    if (std::lround(v.tt) == 1) {
        if (eckenzahl) {
            c.MoveTo(z.K[1].x(), z.K[1].y());
            for (int i = 2; i <= z.n; ++i)
                c.LineTo(z.K[std::size_t(i)].x(), z.K[std::size_t(i)].y());
            z.etwasGezeichnet = true;
        }
    } else if (IstWinkelOderBogen(z.index, v)) {
        ZeichneSchenkel(z);
    } else if (eckenzahl) {
        QList<QPoint> ecken;
        for (int i = 1; i <= z.n; ++i)
            ecken.append(z.K[std::size_t(i)]);
        c.Polygon(ecken);
        z.etwasGezeichnet = true;
    }
    // Line code 3 leaves a dashed pen behind; later steps start from a solid one.
    c.Pen.Style = psSolid;
    // Triangles have point items beyond their three corners, hence the fixed 8.
    z.Punktzahl = IstDreieck(z.index) ? 8 : v.ecken;
}
