/*
 * Draws the 3D tools' construction preview into the shared bitmap, one section for each mouse
 * step. Schritt opens a frame, bundles canvas, scale, Flagge and settings into a TRaumvorschau,
 * runs the step with mouse and snap factor, then shows the frame. The steps are linked through
 * Flagge: A stores x1Null, B reads it and adds x2 and x3, C adds x1NullB, and D completes B and
 * builds the whole figure. So each step relies on the values its predecessors left there. D
 * computes before it opens its frame, because it may decide to draw nothing.
 */
#include "geometry3d/preview3d.h"

#include "axes/scale.h"
#include "document/document_globals.h"
#include "document/record_types.h"
#include "geometry2d/paint_box_input.h"
#include "geometry2d/preview_elements.h"
#include "geometry2d/preview_readout.h"
#include "geometry2d/preview_tick.h"
#include "geometry2d/tool_modes.h"
#include "geometry3d/piercing_points.h"
#include "geometry3d/view_mapping.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/core/number_text.h"
#include "platform/core/numbers.h"
#include "windows/graph_window.h"
#include "windows/paint_box.h"
#include "windows/tool_numbers.h"

#include <QSlider>

#include <cmath>

namespace {

QPoint Pixel(const TRaumvorschau &v, QPointF welt)
{
    int px = 0, py = 0;
    GibPixelpunkt(v.m, px, py, welt.x(), welt.y());
    return {px, py};
}

QPoint Pixel3D(const TRaumvorschau &v, double x1, double x2, double x3)
{
    return Pixel(v, Vorschauwelt3D(x1, x2, x3, v.m.faktor, v.m.faktory));
}

int Dick(const TRaumvorschau &v)
{
    return Vorschaustift(2.8, v.G, v.m.zollfaktor);
}

int Duenn(const TRaumvorschau &v)
{
    return Vorschaustift(1.35, v.G, 1);
}

// Rounds the product first and then divides as integers, so the result is cut toward zero: k =
// 2.8, G = 12, teiler = 9 gives 33.6, then 34, then 3.
int Teil(double k, int G, int teiler)
{
    return int(Round(k * G)) / teiler;
}

void Stift(TRaumvorschau &v, TColor farbe, int breite)
{
    v.Canvas.Pen.Color = farbe;
    v.Canvas.Pen.Width = breite;
    v.Canvas.Pen.Style = psSolid;
}

void Linie(TRaumvorschau &v, QPoint a, QPoint b)
{
    v.Canvas.MoveTo(a.x(), a.y());
    v.Canvas.LineTo(b.x(), b.y());
}

QString Zahl(double w)
{
    return FloatToText(w);
}

QString Koordinaten(const char *buchstabe, double x1, double x2, double x3)
{
    return QString::fromLatin1(buchstabe) + Zahl(x1) + QLatin1Char('|') + Zahl(x2) + QLatin1Char('|') + Zahl(x3)
           + QLatin1Char(')');
}

// A one-line label beside pixel p: left edge p.x + d, top p.y - (H + 6) div 2.
void Beschrifte(TRaumvorschau &v, QPoint p, int d, const QString &text, TColor farbe)
{
    // The font size must be set before TextHeight, because the vertical offset comes from the
    // measured height. The brush is left alone, so callers choose the label's background
    // beforehand.
    TCanvas &c = v.Canvas;
    c.Font.Size = v.G;
    c.Font.Style = 0;
    c.Font.Color = farbe;
    const int H = c.TextHeight(QStringLiteral("A"));
    c.TextOut(p.x() + d, p.y() - (H + 6) / 2, text);
}

int Achsenabstand(const TRaumvorschau &v)
{
    return v.G + 4;
}

int Punktabstand(const TRaumvorschau &v)
{
    return (2 * v.G) / 3 + 4;
}

void Marke(TRaumvorschau &v, QPoint e)
{
    const int a = Teil(2.8, v.G, 9), b = Teil(3.6, v.G, 10);
    v.Canvas.Ellipse(e.x() + b, e.y() + b, e.x() - a, e.y() - a);
}

void Fahne(TRaumvorschau &v, QPoint p, bool grau)
{
    ZeichneFahne(v.Canvas, p.x(), p.y(), grau);
}

void Bleistift(TRaumvorschau &v, QPoint p, bool grau)
{
    ZeichneStift(v.Canvas, p.x(), p.y(), grau);
}

bool Vorn03(const TRaumvorschau &v)
{
    return v.ks3D == 0 || v.ks3D == 3;
}

// The coordinate path of (x1, x2, x3) from the origin over its axis point and the end of its
// x2 segment; `nachX1` runs after the x1 segment (Section C draws B's flag there). Returns the
// end point's pixel.
QPoint Koordinatenpfad(TRaumvorschau &v, double x1, double x2, double x3, const std::function<void()> &nachX1 = {})
{
    const TSicht3D s = Sicht3D(v.ks3D, x1, x2, x3);
    const QPoint O = Pixel3D(v, 0, 0, 0);
    const QPoint A1 = Pixel3D(v, x1, 0, 0);
    const QPoint C2 = Pixel3D(v, x1, x2, 0);
    const QPoint E = Pixel3D(v, x1, x2, x3);
    const int dick = Dick(v);
    Stift(v, s.x1 ? kPfadVorn : kPfadHinten, dick);
    // The three segments are drawn in path order, so a later one covers an earlier one where they
    // cross.
    Linie(v, O, QPoint(A1.x(), A1.y() - 1));
    // The callback may change pen and brush colour freely as far as the lines are concerned, since
    // Stift sets the pen again before the x2 segment. The test is needed because calling an empty
    // std::function throws.
    if (nachX1)
        nachX1();
    Stift(v, s.x2 ? kPfadVorn : kPfadHinten, dick);
    Linie(v, A1, C2);
    Stift(v, s.x3 ? kPfadVorn : kPfadHinten, dick);
    Linie(v, C2, E);
    return E;
}

// The snapped x1 step: the axis parameter h of the mouse row.
double Achsenparameter(const TRaumvorschau &v, int movey, int k)
{
    // On the x1 axis a point with x1 = -2h lies at world x = h, and at h / faktor centimetres in
    // height; hence faktor here and not faktory. Snapping h to 1 / (2k) makes x1 a multiple of 1 /
    // k: for k = 2, a raw 0.6 becomes Round(2.4) / 4 = 0.5, so x1 = -1.
    const double h = v.m.GibCmYVonPixel(movey) * v.m.faktor;
    return double(Round(2.0 * k * h)) / (2.0 * k);
}

// The snapped x2 and x3 of the mouse in the plane through the axis point of h.
void Ebenenkoordinaten(const TRaumvorschau &v, QPoint maus, double h, int k, double &x2, double &x3)
{
    // Inverts the projection for a fixed x1 = -2h by taking the axis point's world offset off the
    // mouse position before snapping. With world x = 3.2, h = 0.5 and k = 2, the rest 2.7 becomes
    // 5 / 2 = 2.5.
    x2 = Raste3D(v.m.GibCmXVonPixel(maus.x()) * v.m.faktor - h, k);
    x3 = Raste3D(v.m.GibCmYVonPixel(maus.y()) * v.m.faktory - h / v.m.faktor * v.m.faktory, k);
}

// The axis point of B with its flag and label ("B(" x1 "|0|0)") on white.
void AchsenpunktB(TRaumvorschau &v)
{
    const double h = v.f.x1NullB;
    // A positive h means a negative x1, which counts as behind only for coordinate-system types 0
    // and 3.
    const bool grau = Vorn03(v) && h > 0;
    const QPoint p = Pixel3D(v, -2 * h, 0, 0);
    Fahne(v, p, grau);
    v.Canvas.Brush.Color = clWhite;
    v.Canvas.Brush.Style = bsSolid;
    Beschrifte(v, p, Achsenabstand(v), QStringLiteral("B(") + Zahl(-2 * h) + QStringLiteral("|0|0)"),
               grau ? kMarkeHinten : kAchsentext);
}

// One figure kept between ticks: BerechneRaumschrittD fills its points and Art, and
// ZeichneRaumschrittD then cuts and draws it, so the two must run in that order.
TFigur3D &Figur3DVorschau()
{
    static TFigur3D f;
    return f;
}

// --- the sections of the tick ---------------------------------------------------------------

TRaumvorschau Kontext(TGraphik &g, const TVorschaukontext &k)
{
    // Dereferences Bildschirmbitmap, so callers test it first. The context holds references to
    // canvas, graph and Flagge but copies the font size, so a later change to k does not reach it.
    // Without a paint box the size comes from the last pixel indices plus one.
    return {Bildschirmbitmap->Canvas, g, Flagge, g.ks3D, k.Schriftgroesse, Modusnummer,
            g.PaintBox1 ? g.PaintBox1->width() : g.rechts + 1, g.PaintBox1 ? g.PaintBox1->height() : g.unten + 1};
}

int Rastfaktor(const TGraphik &g)
{
    // Without the slider, position 2 applies, which is factor 10 and so steps of one tenth.
    return Rastfaktor3D(g.TrackBar3 ? g.TrackBar3->value() : 2);
}

QPoint Maus()
{
    return {Mauszustand.movex, Mauszustand.movey};
}

void Schritt(TVorschaukontext &k, void (*zeichne)(TRaumvorschau &, QPoint, int))
{
    TGraphik *g = Graphik;
    if (!g || !Bildschirmbitmap)
        return;
    BeginneVorschaubild(*g, k);
    TRaumvorschau v = Kontext(*g, k);
    zeichne(v, Maus(), Rastfaktor(*g));
    ZeigeVorschaubild(*g);
}

void SchrittD(TVorschaukontext &k)
{
    TGraphik *g = Graphik;
    if (!g || !Bildschirmbitmap)
        return;
    // The readout and font size are handled before the early return, so the mouse coordinates
    // still follow the mouse when B equals A. No frame is opened or shown in that case.
    SchreibeMauskoordinaten(*g, k);
    k.Schriftgroesse = Vorschauschriftgroesse(*g, g->DPIKorrektur);
    TRaumvorschau v = Kontext(*g, k);
    if (!BerechneRaumschrittD(v, Maus(), Rastfaktor(*g)))
        return;
    BeginneVorschaubild(*g, k, true);
    // The context was built before the frame was opened with k, so the font size is taken over
    // again for drawing.
    v.G = k.Schriftgroesse;
    ZeichneRaumschrittD(v);
    ZeigeVorschaubild(*g);
}

} // namespace

QPointF Vorschauwelt3D(double x1, double x2, double x3, double faktor, double faktory)
{
    const QPointF cm = Projiziere3D(x1, x2, x3, faktor, faktory);
    return {cm.x() * faktor, cm.y() * faktory};
}

int Rastfaktor3D(int raste)
{
    static const int k[] = {1, 2, 10, 100, 1000};
    return k[std::clamp(raste, 0, 4)];
}

double Raste3D(double d, int k)
{
    // When TryRound gives no result, d comes back unsnapped instead of failing. Normal case: d =
    // 2.37 with k = 10 gives 24 / 10 = 2.4.
    const std::optional<std::int64_t> r = TryRound((long double)k * d);
    return r ? double(*r) / k : d;
}

TSicht3D Sicht3D(int ks3D, double x1, double x2, double x3)
{
    // A negative coordinate also hides the parts after it: (1, -2, 3) gives front, behind, behind,
    // although x3 is positive. The other types would show all three in front.
    if (ks3D == 0 || ks3D == 3)
        return {x1 >= 0, x1 >= 0 && x2 >= 0, x1 >= 0 && x2 >= 0 && x3 >= 0};
    return {true, true, x3 >= 0};
}

void ZeichnePunkt3DVorschau(TRaumvorschau &v, const TPunkte3D &Punkt, int Nummer)
{
    if (Nummer <= 0)
        return;
    TCanvas &c = v.Canvas;
    const double x1 = double(Punkt.x), x2 = double(Punkt.y), x3 = double(Punkt.z);
    const QPoint E = Pixel3D(v, x1, x2, x3);
    c.Brush.Style = bsClear;
    // Keeps the current pen colour and sets only width and style; the branches below choose their
    // own colours.
    Stift(v, c.Pen.Color, Dick(v));
    if (Nummer == 1 || Nummer == 2) {
        const TSicht3D s = Sicht3D(v.ks3D, x1, x2, x3);
        Koordinatenpfad(v, x1, x2, x3);
        const QPoint A1 = Pixel3D(v, x1, 0, 0);
        if (Nummer == 1) {
            // Repaints B's flag at the pixel that B's own drawing stored in x1merk and y1merk,
            // since A's path may just have run over it. The pixel is therefore current only if B
            // was drawn earlier in the same pass.
            if (v.f.zeichne_Fahne_nochmal)
                ZeichneFahne(c, v.f.x1merk, v.f.y1merk);
        } else {
            v.f.x1merk = A1.x();
            v.f.y1merk = A1.y();
            Fahne(v, A1, !s.x3);
        }
        const TColor farbe = s.x3 ? kMarkeVorn : kMarkeHinten;
        c.Brush.Style = bsClear;
        // The label text comes from Flagge while the position comes from Punkt, so both must
        // describe the same point. BerechneRaumschrittD ensures this by filling the figure from
        // those very Flagge values.
        const QString text = Nummer == 1 ? Koordinaten("A(", -2 * v.f.x1Null, v.f.x2, v.f.x3)
                                         : Koordinaten("B(", -2 * v.f.x1NullB, v.f.x2B, v.f.x3B);
        Beschrifte(v, E, Punktabstand(v), text, farbe);
        if (Nummer == 1 || v.modus != mdVektor3DK3) {
            Stift(v, farbe, Duenn(v));
            c.Brush.Style = bsSolid;
            c.Brush.Color = farbe;
            Marke(v, E);
        } else {
            const TColor pfeil = s.x3 ? kPfeilVorn : kPfeilHinten;
            Stift(v, pfeil, Dick(v));
            c.Brush.Style = bsSolid;
            c.Brush.Color = pfeil;
            const double fa = v.m.faktor, fy = v.m.faktory;
            const double dX = v.f.x22D - v.f.x2D, dY = v.f.y22D - v.f.y2D;
            // Dividing by the scale factors measures the projected length in centimetres, so the
            // head keeps its shape when the axes are scaled differently. The 0.1 under the root
            // keeps L above zero when A and B project to the same place; the three corners then
            // coincide.
            const double L = std::sqrt((dY / fy) * (dY / fy) + (dX / fa) * (dX / fa) + 0.1);
            // The base of the head lies about 0.25 cm behind the tip, and the wings about 0.1 cm
            // to either side. With both factors 1, dX = 3 and dY = 0, L is about 3.017 and the
            // base sits 0.249 behind B.
            const QPointF F(v.f.x22D - dX * 0.25 / L, v.f.y22D - dY * 0.25 / L);
            const QPointF flugel1(F.x() + dY * 0.1 * fa / fy / L, F.y() - dX * 0.1 * fy / fa / L);
            const QPointF flugel2(F.x() - dY * 0.1 * fa / fy / L, F.y() + dX * 0.1 * fy / fa / L);
            c.Polygon({Pixel(v, {v.f.x22D, v.f.y22D}), Pixel(v, flugel1), Pixel(v, flugel2)});
        }
        if (Nummer == 2)
            Bleistift(v, E, !s.x3);
        return;
    }
    Stift(v, kPfadHinten, Duenn(v));
    c.Brush.Style = bsClear;
    const int G = v.G;
    // The ellipse follows the pierced plane. With G = 12, number 3 spans 8 by 5 pixels (flat),
    // number 4 spans 7 by 7 and number 5 spans 5 by 8 (upright). Other numbers draw nothing here.
    if (Nummer == 3)
        c.Ellipse(E.x() + Teil(3.8, G, 10), E.y() + Teil(2.7, G, 10), E.x() - Teil(3, G, 9), E.y() - Teil(1.9, G, 9));
    else if (Vorn03(v) && Nummer == 4)
        c.Ellipse(E.x() + Teil(3.6, G, 10), E.y() + Teil(3.6, G, 10), E.x() - Teil(2.8, G, 9), E.y() - Teil(2.8, G, 9));
    else if (Vorn03(v) && Nummer == 5)
        c.Ellipse(E.x() + Teil(2.7, G, 10), E.y() + Teil(3.8, G, 10), E.x() - Teil(1.9, G, 9), E.y() - Teil(3, G, 9));
}

void ZeichneAbschnitt3DVorschau(TRaumvorschau &v, const TAbschnitt &a, int)
{
    const TPunkte3D &p = a.PunktAbschnitt[0], &q = a.PunktAbschnitt[1];
    const QPoint P = Pixel3D(v, double(p.x), double(p.y), double(p.z));
    const QPoint Q = Pixel3D(v, double(q.x), double(q.y), double(q.z));
    // The section carries two visibility flags, one for types 0 and 3 and one for the remaining
    // types.
    const bool sichtbar = Vorn03(v) ? a.sichtbar : a.sichtbar2;
    Stift(v, sichtbar ? kPfeilVorn : kPfadHinten, Dick(v));
    if (a.Art == 0) {
        Linie(v, P, Q);
    } else if (a.Art == 2) {
        const double dx = std::abs(P.x() - Q.x()), dy = std::abs(P.y() - Q.y());
        double t = 0;
        // t says how many times the distance PQ is laid off beyond P. With dx = 200, dy = 100 and
        // a box of 800 by 600, t = max(5, 7) = 7, so the end lies 1400 by 700 pixels away, outside
        // for a start within the box. The tests avoid division by zero; if P and Q share a pixel,
        // t stays 0 and the line has no length.
        if (dx > 0.1 && dy > 0.1)
            t = std::max(v.breite / dx + 1, v.hoehe / dy + 1);
        else if (dx > 0.1)
            t = v.breite / dx + 1;
        else if (dy > 0.1)
            t = v.hoehe / dy + 1;
        Linie(v, P, QPoint(P.x() - int(Round((Q.x() - P.x()) * t)), P.y() - int(Round((Q.y() - P.y()) * t))));
    }
}

void ZeichneRaumschrittA(TRaumvorschau &v, QPoint maus, int k)
{
    TCanvas &c = v.Canvas;
    const double h = Achsenparameter(v, maus.y(), k);
    // Stored on every tick, so the value last previewed is the axis point whose plane step B works
    // in.
    v.f.x1Null = h;
    const QPoint P = Pixel3D(v, -2 * h, 0, 0);
    const bool grau = Vorn03(v) && h > 0;
    c.Brush.Style = bsClear;
    Stift(v, grau ? kPfadHinten : kPfadVorn, Dick(v));
    Linie(v, Pixel3D(v, 0, 0, 0), P);
    Fahne(v, P, grau);
    c.Brush.Style = bsSolid;
    c.Brush.Color = clWhite;
    Beschrifte(v, P, Achsenabstand(v),
               QString::fromLatin1(v.modus == mdPunkt3D ? "P(" : "A(") + Zahl(-2 * h)
                   + QStringLiteral("|0|0)"),
               grau ? kMarkeHinten : kAchsentext);
}

void ZeichneRaumschrittB(TRaumvorschau &v, QPoint maus, int k)
{
    TCanvas &c = v.Canvas;
    const double h = v.f.x1Null;
    // Writes x2 and x3 straight into Flagge; steps C and D read them from there as point A.
    Ebenenkoordinaten(v, maus, h, k, v.f.x2, v.f.x3);
    const double x1 = -2 * h;
    const TSicht3D s = Sicht3D(v.ks3D, x1, v.f.x2, v.f.x3);
    c.Brush.Style = bsClear;
    const QPoint E = Koordinatenpfad(v, x1, v.f.x2, v.f.x3);
    Fahne(v, Pixel3D(v, x1, 0, 0), Vorn03(v) && x1 < 0);
    const TColor farbe = s.x3 ? kMarkeVorn : kMarkeHinten;
    c.Brush.Style = bsClear;
    Beschrifte(v, E, Punktabstand(v), Koordinaten(v.modus == mdPunkt3DK1 ? "P(" : "A(", x1, v.f.x2, v.f.x3),
               farbe);
    Stift(v, farbe, Duenn(v));
    // The marker stays hollow while the point still follows the mouse; step C draws the same
    // marker filled.
    c.Brush.Style = bsClear;
    Marke(v, E);
    Bleistift(v, E, !s.x3);
}

void ZeichneRaumschrittC(TRaumvorschau &v, QPoint maus, int k)
{
    TCanvas &c = v.Canvas;
    const double hB = Achsenparameter(v, maus.y(), k);
    v.f.x1NullB = hB;
    const double hA = v.f.x1Null;
    const QPoint O = Pixel3D(v, 0, 0, 0);
    const QPoint B1 = Pixel3D(v, -2 * hB, 0, 0);
    const bool grauB = Vorn03(v) && hB > 0;
    c.Brush.Style = bsClear;
    // Drawing order stands in for depth. With hB > 0, B's axis segment runs to negative x1 and
    // goes under A's path; otherwise it is drawn after the path, further down.
    if (hB > 0) {
        Stift(v, grauB ? kPfadHinten : kPfadVorn, Dick(v));
        Linie(v, O, B1);
    }
    // A larger h means a smaller x1, so B's labelled axis point is painted before A when it lies
    // further back. For hA = 0.5 and hB = 1, x1 is -1 for A and -2 for B, so B comes first.
    if (hB > hA)
        AchsenpunktB(v);
    const double x1 = -2 * hA;
    const TSicht3D s = Sicht3D(v.ks3D, x1, v.f.x2, v.f.x3);
    c.Brush.Style = bsClear;
    // The flag is set between A's x1 and x2 segments, so it lies on top of the first while the
    // later segments may cover it.
    const QPoint E = Koordinatenpfad(v, x1, v.f.x2, v.f.x3, [&] { Fahne(v, B1, grauB); });
    const TColor farbe = s.x3 ? kMarkeVorn : kMarkeHinten;
    c.Brush.Style = bsClear;
    Beschrifte(v, E, Punktabstand(v), Koordinaten("A(", x1, v.f.x2, v.f.x3), farbe);
    Stift(v, farbe, Duenn(v));
    c.Brush.Style = bsSolid;
    c.Brush.Color = farbe;
    Marke(v, E);
    if (hB <= 0) {
        Stift(v, kPfadVorn, Dick(v));
        Linie(v, O, B1);
        // The axis segment just drawn may have run over the flag, so it is painted again. This is
        // left out when A's x3 segment, which is vertical on screen, stands in the same pixel
        // column.
        if (B1.x() != Pixel3D(v, x1, v.f.x2, 0).x())
            Fahne(v, B1, false);
    }
    if (hB <= hA)
        AchsenpunktB(v);
}

bool BerechneRaumschrittD(TRaumvorschau &v, QPoint maus, int k)
{
    TFlagge &f = v.f;
    // Needs x1Null, x2, x3 and x1NullB from the earlier steps. Flagge and the figure are updated
    // even when the result is false.
    Ebenenkoordinaten(v, maus, f.x1NullB, k, f.x2B, f.x3B);
    // The projected world positions of A and B, from which the arrow head takes its direction.
    // With equal scale factors, x1Null = 0.5, x2 = 2 and x3 = 1 give (2.5, 1.5).
    f.x2D = f.x2 + f.x1Null;
    f.y2D = f.x1Null / v.m.faktor * v.m.faktory + f.x3;
    f.x22D = f.x2B + f.x1NullB;
    f.y22D = f.x1NullB / v.m.faktor * v.m.faktory + f.x3B;
    TFigur3D &F = Figur3DVorschau();
    F.Punkt[1].x = -2 * f.x1Null;
    F.Punkt[1].y = f.x2;
    F.Punkt[1].z = f.x3;
    F.Punkt[2].x = -2 * f.x1NullB;
    F.Punkt[2].y = f.x2B;
    F.Punkt[2].z = f.x3B;
    F.Art = v.modus == mdGerade3DK3 ? 1 : v.modus == mdHalbgerade3DK3 ? 2 : v.modus == mdVektor3DK3 ? 13 : 0;
    // The comparison is on space coordinates, not pixels: two different points that project to the
    // same place still count as a figure.
    return !(F.Punkt[1].x == F.Punkt[2].x && F.Punkt[1].y == F.Punkt[2].y && F.Punkt[1].z == F.Punkt[2].z);
}

void ZeichneRaumschrittD(TRaumvorschau &v)
{
    TFigur3D &F = Figur3DVorschau();
    // Must precede the loop, which relies on the sections and their order for the points just set.
    BerechneDurchstosspunkte(F);
    // Alternates points and sections: section 0, then the point at place 1, section 1, and so on,
    // with later items covering earlier ones. The clamp and the check on nr keep the array indices
    // within bounds.
    for (int i = 0; i <= std::clamp(int(F.zuzeichnen), 0, 7); ++i) {
        if (i > 0) {
            const int nr = F.Reihenfolge[i].Punkt;
            if (nr >= 1 && nr <= 14)
                ZeichnePunkt3DVorschau(v, F.Punkt[nr], nr);
        }
        if (F.Abschnitt[i].soll_gezeichnet_werden)
            ZeichneAbschnitt3DVorschau(v, F.Abschnitt[i], i);
    }
}

void InstalliereRaumvorschau()
{
    SetzeVorschau(40, [](TVorschaukontext &k) { Schritt(k, ZeichneRaumschrittA); });
    SetzeVorschau(41, [](TVorschaukontext &k) { Schritt(k, ZeichneRaumschrittB); });
    SetzeVorschau(42, [](TVorschaukontext &k) { Schritt(k, ZeichneRaumschrittC); });
    // Registered directly rather than through Schritt, which always opens and shows a frame once
    // graph and bitmap exist.
    SetzeVorschau(43, SchrittD);
}
