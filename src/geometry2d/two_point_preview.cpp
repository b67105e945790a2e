/*
 * Draws the unfinished line, segment, ray or vector between the clicked point A and the mouse.
 * InstalliereZweipunktvorschau registers one callback per tool mode, and they all lead to
 * ZeichneZweipunktvorschau, which draws into the shared Bildschirmbitmap and then shows it. Flagge
 * carries the state: A is read from x and y, and the mouse goes into x2 and y2, where the ruler,
 * the arrow head and the closing click find it. Strahlfaktor and Vektorspitze are pure geometry
 * and touch no canvas.
 */
#include "geometry2d/two_point_preview.h"

#include "document/document_globals.h"
#include "formula/canvas/marker_line.h"
#include "functions/function_rows.h"
#include "functions/object_dialog_rows.h"
#include "geometry2d/drawing_instruments.h"
#include "geometry2d/figure_previews.h"
#include "geometry2d/info_box.h"
#include "geometry2d/preview_elements.h"
#include "geometry2d/preview_readout.h"
#include "geometry2d/preview_tick.h"
#include "geometry2d/tool_modes.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/core/numbers.h"
#include "windows/graph_window.h"
#include "windows/paint_box.h"
#include "windows/tool_numbers.h"

#include <cmath>

namespace {

constexpr TColor kGruen = 0x008000, kRot = 0x0000FF, kGrau = 0x808080, kBlau = 0xFF0000, kWeiss = 0xFFFFFF;

int Breite(const TGraphik &g)
{
    // Without a paint box the size comes from the last pixel index, so rechts = 799 gives a width
    // of 800.
    return g.PaintBox1 ? g.PaintBox1->width() : g.rechts + 1;
}

int Hoehe(const TGraphik &g)
{
    return g.PaintBox1 ? g.PaintBox1->height() : g.unten + 1;
}

QPoint Pixel(const TGraphik &g, double x, double y)
{
    int px = 0, py = 0;
    GibPixelpunkt(g, px, py, x, y);
    return {px, py};
}

void Mausbeschriftung(TGraphik &g, TVorschaukontext &k, TCanvas &c)
{
    c.Font.Color = kRot;
    c.Font.Size = k.Schriftgroesse;
    SchreibeBeiPunkt(c, k.pxMaus, k.pyMaus, g.Anzeige);
}

void Linie(TCanvas &c, QPoint a, QPoint b)
{
    c.MoveTo(a.x(), a.y());
    c.LineTo(b.x(), b.y());
}

// The ruler from A towards the mouse with the live length (set-square mode only).
void Lineal(TGraphik &g, TVorschaukontext &k, TCanvas &c, int modus)
{
    // The length is stored in Flagge as number and text before the ruler is drawn, because
    // ZeichneLineal is handed the text.
    Flagge.radius = std::hypot(k.xMaus - Flagge.x, k.yMaus - Flagge.y);
    Flagge.radiuss = Laengentext(Flagge.radius, GibInfolage(g));
    TInstrumentlage lage = GibInstrumentlage(g, k);
    // True when the mouse is right of A; on a vertical figure, where x cannot decide, a mouse with
    // the larger y counts as right.
    const bool seite = Flagge.x2 > Flagge.x || (Flagge.x2 == Flagge.x && Flagge.y2 > Flagge.y);
    const bool gruen = modus == mdStreckeK1 || modus == mdVektorK1;
    ZeichneLineal(c, lage, {Flagge.radiuss, QString(), Flagge.x2, Flagge.y2, Flagge.x, Flagge.y, gruen ? kGruen : kGrau,
                            kBlau, 1, true, seite, true, 10});
}

} // namespace

double Strahlfaktor(double dx, double dy, int breite, int hoehe)
{
    // The distances are whole pixels here, so the limit 0.1 just rules out division by zero.
    // Example: dx = 100, dy = 50 in an 800 x 600 box gives max(9, 13) = 13, a stroke of 1300 by
    // 650 pixels.
    if (dx > 0.1 && dy > 0.1)
        return TGraphik::max(breite / dx + 1, hoehe / dy + 1);
    if (dx > 0.1)
        return breite / dx + 1;
    if (dy > 0.1)
        return hoehe / dy + 1;
    return 0;
}

std::array<QPointF, 3> Vektorspitze(double xA, double yA, double x2, double y2, double faktor, double faktory)
{
    const double dX = x2 - xA, dY = y2 - yA;
    // L is the shaft length in centimetres; the added 0.1 keeps it above zero when the mouse is on
    // A, and the three corners then coincide. Example with both factors 1, A (0, 0) and tip (3,
    // 4): L is about 5.01, the base lies at (2.85, 3.80) and the corners at about (2.93, 3.74) and
    // (2.77, 3.86).
    const double L = std::sqrt((dY / faktory) * (dY / faktory) + (dX / faktor) * (dX / faktor) + 0.1);
    const double bx = x2 - 0.25 * dX / L, by = y2 - 0.25 * dY / L;
    const double qx = 0.1 * dY * (faktor / faktory) / L, qy = 0.1 * dX * (faktory / faktor) / L;
    return {QPointF(x2, y2), QPointF(bx + qx, by - qy), QPointF(bx - qx, by + qy)};
}

void ZeichneZweipunktvorschau(TGraphik &g, TVorschaukontext &k, int modus)
{
    if (!Bildschirmbitmap)
        return;
    SchreibeMauskoordinaten(g, k);
    // On a logarithmic y axis the figure lives in axis units.
    if (LogPruefungAktiv() && GibLogY())
        k.yMaus = k.yMausAchse;
    const QPoint A = Pixel(g, Flagge.x, Flagge.y);
    BeginneVorschaubild(g, k, true);
    Flagge.x2 = k.xMaus;
    Flagge.y2 = k.yMaus;
    g.mOK = true;
    k.mVorschau = SteigungVonA(g, k.xMaus, k.yMaus);
    ZeichneVorschauInfokasten(g, k);

    TCanvas &c = Bildschirmbitmap->Canvas;
    const int S = k.Schriftgroesse;
    const int W = Stiftbreite(S, g.zollfaktor);
    c.Font.Color = kGruen;
    c.Font.Style = 0;
    c.Font.Size = S;
    c.Pen.Width = W;
    c.Pen.Style = psSolid;
    SchreibeBeiPunkt(c, A.x(), A.y(), QStringLiteral("A"));
    if (g.Geodreieckein)
        Lineal(g, k, c, modus);

    const QPoint M(k.pxMaus, k.pyMaus);
    c.Pen.Width = W;
    c.Pen.Color = kGruen;
    switch (modus) {
    case 1011:
        if (Linienmarker) {
            Linienmarker->SetzeZeichnenFlaeche(&c);
            Linienmarker->SetzeLaenge(3 * Breite(g));
            // The direction is one unit along x and the slope along y, each divided by its axis
            // factor, so the line has the right angle when the axes are scaled differently.
            Linienmarker->NeuWerte(M.x(), M.y(), 1 / g.faktor, k.mVorschau / g.faktory);
            Linienmarker->SetzeZeichnenFarbe(kGruen);
            Linienmarker->Zeichnen();
        }
        Mausbeschriftung(g, k, c);
        break;
    case 1021:
        Mausbeschriftung(g, k, c);
        c.Pen.Color = kGruen;
        c.Pen.Width = W;
        Linie(c, M, A);
        break;
    case 1031: {
        // Rounding takes at most 0.5 off the factor and the formula adds 1, so the stroke still
        // passes the edge of the box. Factor 0 gives a stroke of no length.
        const double f = double(Round(Strahlfaktor(std::abs(A.x() - M.x()), std::abs(A.y() - M.y()), Breite(g), Hoehe(g))));
        Linie(c, A, QPoint(int(Round(A.x() - f * (A.x() - M.x()))), int(Round(A.y() - f * (A.y() - M.y())))));
        Mausbeschriftung(g, k, c);
        break;
    }
    case 1041: {
        Mausbeschriftung(g, k, c);
        c.Pen.Color = kGruen;
        c.Pen.Width = W;
        Linie(c, M, A);
        const auto spitze = Vektorspitze(Flagge.x, Flagge.y, Flagge.x2, Flagge.y2, g.faktor, g.faktory);
        c.Brush.Color = kGruen;
        c.Brush.Style = bsSolid;
        QList<QPoint> ecken;
        for (const QPointF &p : spitze)
            ecken.push_back(Pixel(g, p.x(), p.y()));
        c.Polygon(ecken);
        break;
    }
    // An unknown mode leaves before ZeigeVorschaubild, so its half-drawn frame is not shown.
    default: return;
    }
    Mauspunkt(c, M.x(), M.y(), S, modus == mdVektorK1 ? TMausmarke::Ring : TMausmarke::Punkt);
    ZeichneFahne(c, A.x(), A.y());
    ZeichneStift(c, M.x(), M.y());
    c.Brush.Color = kWeiss;
    c.Brush.Style = bsSolid;
    ZeigeVorschaubild(g);
}

void InstalliereZweipunktvorschau()
{
    const struct
    {
        int rang, modus;
    } abschnitte[] = {{23, 1041}, {24, 1031}, {25, 1021}, {26, 1011}};
    // The lambda copies modus because the table is local to this function; Graphik is looked up at
    // each call, since it may be null.
    for (const auto &a : abschnitte)
        SetzeVorschau(a.rang, [modus = a.modus](TVorschaukontext &k) {
            if (Graphik)
                ZeichneZweipunktvorschau(*Graphik, k, modus);
        });
}
