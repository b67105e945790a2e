// The first corners of the figure tools: after the first click of angle, arc, triangle,
// quadrilateral and polygon a segment from the first point to the mouse; after the second
// click of triangle, quadrilateral and polygon the corners A and B with the mouse as C (the
// whole triangle with its three interior angles; the chain A-B-C with the angle at B).
#include "document/document_globals.h"
#include "document/record_types.h"
#include "formula/trigonometry.h"
#include "geometry2d/drawing_instruments.h"
#include "geometry2d/preview_context.h"
#include "geometry2d/preview_elements.h"
#include "geometry2d/preview_marks.h"
#include "geometry2d/preview_section_kit.h"
#include "geometry2d/preview_sectors.h"
#include "windows/graph_window.h"
#include "windows/tool_numbers.h"

#include <cmath>

namespace {

// A corner's pen and the fill of its angle sector.
struct TEckfarbe
{
    TColor linie, fuellung;
};
constexpr TEckfarbe kDreieckA{RGBColor(255, 0, 0), RGBColor(255, 213, 213)};
constexpr TEckfarbe kDreieckB{RGBColor(0, 0, 255), RGBColor(213, 213, 255)};
constexpr TEckfarbe kDreieckC{RGBColor(0, 128, 0), RGBColor(213, 255, 213)};
constexpr TEckfarbe kKetteB{RGBColor(255, 128, 0), RGBColor(255, 223, 190)};

// The sector of radius r at `ecke` from the ray towards `von` counter-clockwise to the ray
// towards `bis`, when the angle w it covers is wide enough to see.
void Sektor(TVorschaubild &b, TEckfarbe farbe, double w, QPoint ecke, TSektorstrahlen s)
{
    if (!WinkelmarkeSichtbar(w))
        return;
    b.c.Pen.Color = farbe.linie;
    b.c.Brush.Color = farbe.fuellung;
    b.c.Brush.Style = bsSolid;
    ZeichneTorte(b.c, ecke, Sektorradius(b.S), s.von, s.bis);
}

// An interior angle of the triangle from the angle measured counter-clockwise.
double Innenwinkel(double w)
{
    return w > 180 ? 360 - w : w;
}

} // namespace

void ZeichneErsteEcke(TVorschaubild &b)
{
    TCanvas &c = b.c;
    TFlagge &f = b.f;
    const int modus = Modusnummer;
    f.x2 = b.k.xMaus;
    f.y2 = b.k.yMaus;
    f.radius = std::hypot(f.x - f.x2, f.y - f.y2);
    b.g.mOK = true;
    const QPoint A = b.P(f.x, f.y), M(b.k.pxMaus, b.k.pyMaus);
    b.Schrift(modus == mdDreieckK1 ? kVorschauRot : kVorschauGruen, b.S);
    c.Pen.Width = b.W;
    b.Text(A, QString::fromLatin1(modus == mdWinkelK1 ? "S" : modus == mdKreisbogenK1 ? "M" : "A"));
    c.Font.Color = modus == mdWinkelK1 || modus == mdKreisbogenK1 ? kVorschauGruen
        : modus == mdDreieckK1                                    ? kVorschauBlau
                                                                  : kVorschauOrange;
    b.Text(M, b.g.Anzeige);
    b.Stift(kVorschauGruen, b.W);
    b.Linie(A, M);
    if (modus != mdKreisbogenK1) {
        ZeichneFahne(c, A.x(), A.y());
        ZeichneFahne(c, M.x(), M.y());
    } else if (!b.Instrumente()) {
        ZeichneNagel(c, A.x(), A.y());
        ZeichneFahne(c, M.x(), M.y());
    } else {
        ZeichneZirkel(c, GibInstrumentlage(b.g, b.k), f.x, f.y, f.x2, f.y2);
    }
    Infokasten(b);
}

void ZeichneZweiEcken(TVorschaubild &b)
{
    TCanvas &c = b.c;
    TFlagge &f = b.f;
    const int modus = Modusnummer;
    const bool dreieck = modus == mdDreieckK2;
    f.x3 = b.k.xMaus;
    f.y3 = b.k.yMaus;
    b.g.mOK = true;
    const QPoint A = b.P(f.x, f.y), B = b.P(f.x2, f.y2), C(b.k.pxMaus, b.k.pyMaus);
    if (b.GeometrieII()) {
        if (dreieck) {
            f.winkel2 = BerechneWinkelGrad(f.x, f.y, f.x3, f.y3, f.x2, f.y2);
            f.winkel3 = BerechneWinkelGrad(f.x3, f.y3, f.x2, f.y2, f.x, f.y);
            f.winkel1 = BerechneWinkelGrad(f.x2, f.y2, f.x, f.y, f.x3, f.y3);
            // Each sector on the inner side, whichever way the corners were clicked.
            Sektor(b, kDreieckA, f.winkel1, A, Sektorstrahlen(f.winkel1 <= 180, B, C));
            Sektor(b, kDreieckC, f.winkel2, C, Sektorstrahlen(f.winkel2 <= 180, A, B));
            Sektor(b, kDreieckB, f.winkel3, B, Sektorstrahlen(f.winkel3 <= 180, C, A));
            c.Brush.Color = clWhite;
            c.Brush.Style = bsClear;
            f.winkel1 = Innenwinkel(f.winkel1);
            f.winkel1s = Vorschauwinkeltext(f.winkel1);
            f.winkel2 = Innenwinkel(f.winkel2);
            f.winkel2s = Vorschauwinkeltext(f.winkel2);
            f.winkel3 = Innenwinkel(f.winkel3);
            f.winkel3s = Vorschauwinkeltext(f.winkel3);
        } else {
            // No orientation correction: a chain clicked clockwise shows the reflex angle.
            f.winkel3 = BerechneWinkelGrad(f.x3, f.y3, f.x2, f.y2, f.x, f.y);
            Sektor(b, kKetteB, f.winkel3, B, {C, A});
            c.Brush.Color = clWhite;
            c.Brush.Style = bsClear;
            f.winkel3s = Vorschauwinkeltext(f.winkel3);
        }
    }
    b.Schrift(dreieck ? kDreieckA.linie : kVorschauGruen, b.S);
    c.Pen.Width = b.W;
    b.Text(A, QStringLiteral("A"));
    c.Font.Color = dreieck ? kDreieckB.linie : kKetteB.linie;
    b.Text(B, QStringLiteral("B"));
    c.Font.Color = dreieck ? kVorschauGruen : modus == mdViereckK2 ? kVorschauBlau : kVorschauRot;
    b.Text(C, b.g.Anzeige);
    b.Stift(kVorschauGruen, b.W);
    b.Linie(A, B);
    c.Pen.Color = dreieck ? kDreieckA.linie : kKetteB.linie;
    b.Linie(B, C);
    if (dreieck) {
        c.Pen.Color = kDreieckB.linie;
        b.Linie(C, A);
    }
    ZeichneFahne(c, A.x(), A.y());
    ZeichneFahne(c, B.x(), B.y());
    if (dreieck)
        ZeichneStift(c, C.x(), C.y());
    else
        ZeichneFahne(c, C.x(), C.y());
    Infokasten(b);
}
