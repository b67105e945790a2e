// The set-square tool's three steps: placing (the ruler lies at the mouse, pointing at the
// origin), the first leg from the vertex S, and measuring the angle swept from the leg ST.
#include "document/document_globals.h"
#include "document/record_types.h"
#include "formula/trigonometry.h"
#include "geometry2d/drawing_instruments.h"
#include "geometry2d/preview_context.h"
#include "geometry2d/preview_elements.h"
#include "geometry2d/preview_section_kit.h"
#include "geometry2d/preview_sectors.h"
#include "geometry2d/preview_tick.h"
#include "windows/graph_window.h"

#include <cmath>

// Stores the mouse in f.x and f.y on each frame; the two later steps read that point as the vertex
// S and leave it unchanged.
void ZeichneGeodreieckAnlegen(TVorschaubild &b)
{
    TCanvas &c = b.c;
    TFlagge &f = b.f;
    f.x = b.k.xMaus;
    f.y = b.k.yMaus;
    const QPoint M(b.k.pxMaus, b.k.pyMaus);
    c.Brush.Style = bsClear;
    b.Schrift(kVorschauGruen, b.S);
    b.Stift(kVorschauGruen, Vorschaustift(1.35, b.S, b.g.zollfaktor));
    TInstrumentangaben a;
    a.Text = QStringLiteral("20,2");
    a.xZiel = a.yZiel = 0;
    a.xNull = f.x;
    a.yNull = f.y;
    a.Farbe1 = clRed;
    a.Farbe2 = clBlue;
    a.Blau = 1;
    a.MitSchild = a.Seite = a.MitSkala = true;
    a.Laenge = 10;
    ZeichneLineal(c, GibInstrumentlage(b.g, b.k), a);
    // The ruler leaves a sky-blue pen of width 1 and a solid white brush: a white disc.
    b.Ring(M);
    ZeichneFahne(c, M.x(), M.y());
    c.Brush.Style = bsSolid;
    c.TextOut(M.x() + (2 * b.S) / 3 + 4, Textversatz(c, M.x(), M.y()).y(), b.g.Anzeige);
}

// Follows the mouse with the end T of the first leg, kept in f.x2 and f.y2 for the measuring step.
void ZeichneGeodreieckSchenkel(TVorschaubild &b)
{
    TCanvas &c = b.c;
    TFlagge &f = b.f;
    f.x2 = b.k.xMaus;
    f.y2 = b.k.yMaus;
    // Taken from the coordinates, not from pixels, so it is the leg's length in the units of the
    // axes.
    f.radius = std::hypot(f.x - f.x2, f.y - f.y2);
    b.g.mOK = true;
    const QPoint S = b.P(f.x, f.y), M(b.k.pxMaus, b.k.pyMaus);
    b.Schrift(kVorschauGruen, b.S);
    c.Pen.Width = b.W;
    b.Text(S, QStringLiteral("S"));
    b.Text(M, b.g.Anzeige);
    b.Stift(kVorschauGruen, b.W);
    b.Linie(S, M);
    ZeichneFahne(c, S.x(), S.y());
    ZeichneFahne(c, M.x(), M.y());
    Infokasten(b);
}

// Reads S and T as the earlier steps left them; only the third point follows the mouse.
void ZeichneGeodreieckMessen(TVorschaubild &b)
{
    TCanvas &c = b.c;
    TFlagge &f = b.f;
    f.x3 = b.k.xMaus;
    f.y3 = b.k.yMaus;
    b.g.mOK = true;
    const QPoint S = b.P(f.x, f.y), T = b.P(f.x2, f.y2), M(b.k.pxMaus, b.k.pyMaus);
    b.Schrift(kVorschauGruen, b.S);
    c.Pen.Width = b.W;
    b.Text(S, QStringLiteral("S"));
    b.Text(T, QStringLiteral("T"));
    c.Font.Color = kVorschauOrange;
    b.Text(M, b.g.Anzeige);
    c.Pen.Color = kVorschauOrange;
    // The vertex S is the middle pair of arguments.
    const double w = BerechneWinkelGrad(f.x2, f.y2, f.x, f.y, f.x3, f.y3);
    // Must come before the arc, which reads f.linksrum. With w = 300 after a clockwise turn, the
    // text shows 60 and the arc runs from M to T.
    SchreibeDrehwinkel(f, w);
    f.radius = std::hypot(f.x - f.x2, f.y - f.y2);
    // w can be tested in place of the swept angle, because w and 360 - w give the same result.
    if (WinkelmarkeSichtbar(w)) {
        const TSektorstrahlen s = Sektorstrahlen(f.linksrum, T, M);
        ZeichneBogen(c, S, Winkelbogenradius(b.S), s.von, s.bis);
    }
    b.Stift(kVorschauGruen, b.W);
    b.Linie(S, T);
    // Stift turned the pen green for ST, so the measured leg needs its orange again.
    c.Pen.Color = kVorschauOrange;
    b.Linie(S, M);
    c.Pen.Color = clBlue;
    ZeichneFahne(c, S.x(), S.y());
    ZeichneFahne(c, T.x(), T.y());
    ZeichneStift(c, M.x(), M.y());
    Infokasten(b);
}
