/*
 * Draws what follows the mouse while a perpendicular, parallel, perpendicular bisector or midpoint
 * is being constructed. Each public function passes its context to Vorschaubild together with one
 * section function, which gets the window, canvas and context bundled in a TVorschaubild. The
 * sections put the geometry into the global Flagge first, mostly through the Berechne functions,
 * and then paint from those fields, so calculation has to precede drawing. They also share the one
 * Linienmarker, which is set for one line at a time and must be drawn before it is set for the
 * next.
 */
#include "geometry2d/construction_lines_preview.h"

#include "document/document_globals.h"
#include "document/record_types.h"
#include "formula/canvas/marker_line.h"
#include "geometry2d/construction_lines.h"
#include "geometry2d/drawing_instruments.h"
#include "geometry2d/figure_previews.h"
#include "geometry2d/info_box.h"
#include "geometry2d/preview_context.h"
#include "geometry2d/preview_elements.h"
#include "geometry2d/preview_section_kit.h"
#include "geometry2d/preview_tick.h"
#include "platform/canvas.h"
#include "platform/core/number_text.h"
#include "platform/core/numbers.h"
#include "windows/graph_window.h"
#include "windows/paint_box.h"

#include <QCheckBox>

namespace {

constexpr TColor kGruen = RGBColor(0, 128, 0), kRot = RGBColor(255, 0, 0), kBlau = RGBColor(0, 0, 255),
                 kHellgelb = RGBColor(255, 255, 210);

// The marker line of the graph window, three paint-box widths long, through pixel p along
// the world slope m, in `farbe`.
void Markerlinie(TGraphik &g, QPoint p, double m, TColor farbe, bool zeichnen = true)
{
    // Dividing by the window's factors turns the world direction (1, m) into pixels, so the line
    // keeps its slope when the axes are scaled differently. With `zeichnen` false the marker is
    // only placed and coloured; the caller draws it later, after the letters.
    if (!Linienmarker)
        return;
    Linienmarker->SetzeLaenge(3 * (g.PaintBox1 ? g.PaintBox1->width() : g.rechts + 1));
    Linienmarker->NeuWerte(p.x(), p.y(), 1 / g.faktor, m / g.faktory);
    Linienmarker->SetzeZeichnenFarbe(farbe);
    if (zeichnen)
        Linienmarker->Zeichnen();
}

// A point's letter right of its mark: (px + 4 + (2 S) div 3, py - (H + 6) div 2).
void SchreibeNebenMarke(TCanvas &c, QPoint p, int S, const QString &text)
{
    // Integer division throughout: size 10 gives 4 + 20 / 3 = 10 pixels to the right, and a text
    // height of 14 gives (14 + 6) / 2 = 10 pixels up.
    c.TextOut(p.x() + 4 + (2 * S) / 3, p.y() - (Zeichenhoehe(c) + 6) / 2, text);
}

void Fahnen(TCanvas &c, QPoint a, QPoint b)
{
    ZeichneFahne(c, a.x(), a.y());
    ZeichneFahne(c, b.x(), b.y());
}

// The label of C right of its mark on white, and the pen on C.
void BeschrifteC(const TGraphik &g, TCanvas &c, const TVorschaukontext &k, QPoint maus)
{
    // The font colour is not set here: the label takes the one the caller left, red for the
    // perpendicular and blue for the parallel.
    c.Brush.Color = clWhite;
    c.Brush.Style = bsSolid;
    SchreibeNebenMarke(c, maus, k.Schriftgroesse, BeschriftungVonC(g.CB3 && g.CB3->isChecked(), k.xMaus, k.yMaus));
    ZeichneStift(c, maus.x(), maus.y());
}

// The red dot of the midpoint; afterwards red letters on white.
void Mittelpunktmarke(TVorschaubild &b, QPoint mitte)
{
    b.Schrift(kRot, b.S);
    Mauspunkt(b.c, mitte.x(), mitte.y(), b.S);
    b.c.Brush.Color = clWhite;
    b.c.Brush.Style = bsSolid;
}

// The set square laid along a construction line while the instruments are on.
void Geodreieck(TVorschaubild &b, const TInstrumentangaben &a)
{
    if (b.Instrumente())
        ZeichneGeodreieck(b.c, GibInstrumentlage(b.g, b.k), a);
}

void Basisgerade(TVorschaubild &b)
{
    TGraphik &g = b.g;
    TCanvas &c = b.c;
    TVorschaukontext &k = b.k;
    // B is not fixed yet, so the mouse stands in for it in Flagge; the sections of the following
    // step read the base line's second point from x2, y2.
    Flagge.x2 = k.xMaus;
    Flagge.y2 = k.yMaus;
    g.mOK = true;
    k.mVorschau = SteigungVonA(g, k.xMaus, k.yMaus);
    ZeichneVorschauInfokasten(g, k);
    const QPoint A = b.P(Flagge.x, Flagge.y), maus(k.pxMaus, k.pyMaus);
    // Placed now but drawn only after both letters, so that the line lies over their background.
    Markerlinie(g, maus, k.mVorschau, kGruen, false);
    b.Schrift(kGruen, k.Schriftgroesse);
    c.Pen.Width = 1;
    SchreibeBeiPunkt(c, A.x(), A.y(), QStringLiteral("A"));
    SchreibeBeiPunkt(c, maus.x(), maus.y(), g.Anzeige);
    if (Linienmarker)
        Linienmarker->Zeichnen();
    Fahnen(c, A, maus);
}

void Senkrechte(TVorschaubild &b)
{
    TGraphik &g = b.g;
    TCanvas &c = b.c;
    TVorschaukontext &k = b.k;
    TFlagge &f = Flagge;
    g.mOK = true;
    // The base line is fixed by now, so B from Flagge is passed here and not the mouse. The
    // returned slope is not used; the calculation below works it out again.
    SteigungVonA(g, f.x2, f.y2);
    // C comes from the readout texts, not from the mouse coordinates. If one of them is no number,
    // the section ends before anything is painted.
    const std::optional<double> m2 = BerechneSenkrechte(f, g.AnzeigeL, g.AnzeigeR);
    if (!m2)
        return;
    k.mVorschau = *m2;
    const int S = k.Schriftgroesse;
    const QPoint A = b.P(f.x, f.y), B = b.P(f.x2, f.y2), F = b.P(f.x3, f.y3),
                 maus(k.pxMaus, k.pyMaus);
    Markerlinie(g, B, f.m, kGruen, false);
    ZeichneVorschauInfokasten(g, k);
    b.Schrift(kGruen, S);
    c.Pen.Width = 1;
    SchreibeBeiPunkt(c, A.x(), A.y(), QStringLiteral("A"));
    SchreibeBeiPunkt(c, B.x(), B.y(), QStringLiteral("B"));
    if (Linienmarker)
        Linienmarker->Zeichnen();
    Fahnen(c, A, B);
    // A 6 cm set square along the perpendicular, its middle on the foot.
    const bool steigt = (f.x < f.x2 && f.y < f.y2) || (f.x > f.x2 && f.y > f.y2);
    // The second point gives only the direction: with slope -0.5 it lies 100 right of and 50 below
    // the foot. Over a horizontal base line the slope is 1e9, which makes the direction
    // practically vertical.
    Geodreieck(b, {k.Messtext, QString(), f.x3 + 100, f.y3 + 100 * *m2, f.x3, f.y3, kGruen, kBlau, 0, false, steigt, true, 6});
    c.Pen.Width = 1;
    Markerlinie(g, maus, *m2, kRot);
    // The distance of C from its foot S.
    c.Pen.Width = Stiftbreite(S, g.zollfaktor);
    c.Pen.Color = kRot;
    b.Linie(F, maus);
    c.Brush.Color = kHellgelb;
    c.Brush.Style = bsSolid;
    c.Pen.Width = 1;
    c.Font.Name = QStringLiteral("Tahoma");
    b.Schrift(kRot, S);
    Mauspunkt(c, F.x(), F.y(), S);
    // White again before the letter S, as the light yellow brush was meant for the drawing before
    // it.
    c.Brush.Color = clWhite;
    SchreibeNebenMarke(c, F, S, QStringLiteral("S"));
    Mauspunkt(c, maus.x(), maus.y(), S);
    BeschrifteC(g, c, k, maus);
}

void Parallele(TVorschaubild &b)
{
    TGraphik &g = b.g;
    TCanvas &c = b.c;
    TVorschaukontext &k = b.k;
    TFlagge &f = Flagge;
    const QPoint B = b.P(f.x2, f.y2);
    // B is kept in Flagge as a pixel position here, unlike x2, y2, which hold its world
    // coordinates.
    f.x5 = B.x();
    f.y5 = B.y();
    g.mOK = true;
    SteigungVonA(g, f.x2, f.y2);
    const std::optional<double> m = BerechneParallele(f, g.AnzeigeL, g.AnzeigeR);
    if (!m)
        return;
    const int S = k.Schriftgroesse;
    const QPoint A = b.P(f.x, f.y), F = b.P(f.x3, f.y3), maus(k.pxMaus, k.pyMaus);
    c.Brush.Color = kHellgelb;
    c.Brush.Style = bsSolid;
    c.Pen.Width = 1;
    c.Font.Name = QStringLiteral("Tahoma");
    c.Font.Size = 10;
    ZeichneVorschauInfokasten(g, k);
    // The foot on the base line and the distance to C, in blue.
    c.Brush.Color = kBlau;
    c.Pen.Color = kBlau;
    b.Schrift(kRot, S);
    // Tenths are cut off by the integer division: size 12 gives 21.6, rounded 22, and so a width
    // of 2.
    c.Pen.Width = int(Round(S * 1.8)) / 10;
    b.Ring({F.x(), F.y()});
    c.Brush.Color = clWhite;
    b.Linie(F, maus);
    Markerlinie(g, B, *m, kGruen, false);
    b.Schrift(kGruen, S);
    c.Pen.Width = 1;
    c.Brush.Style = bsSolid;
    SchreibeBeiPunkt(c, A.x(), A.y(), QStringLiteral("A"));
    SchreibeBeiPunkt(c, B.x(), B.y(), QStringLiteral("B"));
    if (Linienmarker)
        Linienmarker->Zeichnen();
    Fahnen(c, A, B);
    // The text must be ready before the set square takes it. Its direction point is C + (B - A):
    // with A(0, 0), B(4, 2) and C(1, 5) that is (5, 7), which works for vertical base lines too.
    // The comparison of y3 with the mouse tells whether C lies above its foot.
    k.Messtext = QStringLiteral("d=") + f.radiuss;
    // A 10 cm set square along the parallel, its middle on C, the distance on its disc.
    Geodreieck(b, {k.Messtext, QString(), k.xMaus + f.x2 - f.x, k.yMaus + f.y2 - f.y, k.xMaus, k.yMaus, kBlau, kBlau,
                         1, true, f.y3 < k.yMaus, true, 10});
    c.Pen.Width = Stiftbreite(S, g.zollfaktor);
    Markerlinie(g, maus, *m, kRot);
    c.Pen.Color = kBlau;
    c.Brush.Color = kBlau;
    c.Brush.Style = bsSolid;
    b.Ring({maus.x(), maus.y()});
    // Blue is set for the label of C, which BeschrifteC writes in the current font.
    c.Font.Color = kBlau;
    c.Font.Size = S;
    BeschrifteC(g, c, k, maus);
}

void Mittelsenkrechte(TVorschaubild &b)
{
    TGraphik &g = b.g;
    TCanvas &c = b.c;
    TVorschaukontext &k = b.k;
    TFlagge &f = Flagge;
    g.mOK = true;
    SteigungVonA(g, k.xMaus, k.yMaus);
    // For A(0, 0) and the mouse at (4, 2) this gives slope -2 and leaves (12, -19) in x3, y3, ten
    // units right of the midpoint (2, 1). The set square below uses that point as its direction.
    k.mVorschau = BerechneMittelsenkrechte(f, k.xMaus, k.yMaus);
    ZeichneVorschauInfokasten(g, k);
    const int S = k.Schriftgroesse;
    const QPoint A = b.P(f.x, f.y), maus(k.pxMaus, k.pyMaus);
    b.Schrift(kGruen, S);
    c.Pen.Width = 1;
    c.Brush.Style = bsSolid;
    SchreibeBeiPunkt(c, A.x(), A.y(), QStringLiteral("A"));
    SchreibeBeiPunkt(c, maus.x(), maus.y(), g.Anzeige);
    c.Pen.Color = kGruen;
    b.Linie(maus, A);
    Fahnen(c, A, maus);
    const QPoint mitte = b.P((k.xMaus + f.x) / 2, (k.yMaus + f.y) / 2);
    // From here on the context's pixel position is the midpoint, while xMaus and yMaus stay with
    // the mouse. What still needs the mouse pixel has to use the copy `maus` taken above.
    k.pxMaus = mitte.x();
    k.pyMaus = mitte.y();
    Mittelpunktmarke(b, mitte);
    SchreibeNebenMarke(c, mitte, S, QStringLiteral("M"));
    // A 6 cm set square along the bisector, its middle on the midpoint.
    const bool seite = k.yMaus > f.y || (k.yMaus == f.y && k.xMaus <= f.x);
    Geodreieck(b, {k.Messtext, QString(), f.x3, f.y3, (k.xMaus + f.x) / 2, (k.yMaus + f.y) / 2, kGruen, kBlau, 0,
                         false, seite, true, 6});
    c.Pen.Width = Stiftbreite(S, g.zollfaktor);
    Markerlinie(g, mitte, f.m, kRot);
    ZeichneStift(c, mitte.x(), mitte.y());
    c.Pen.Width = 1;
    c.Font.Size = 10;
}

void Mittelpunkt(TVorschaubild &b)
{
    TGraphik &g = b.g;
    TCanvas &c = b.c;
    TVorschaukontext &k = b.k;
    TFlagge &f = Flagge;
    g.mOK = true;
    SteigungVonA(g, k.xMaus, k.yMaus);
    // Must run before the measuring text is put together below, since it writes the length text
    // radiuss.
    BerechneMittelpunkt(f, k.xMaus, k.yMaus, GibInfolage(g));
    ZeichneVorschauInfokasten(g, k);
    const int S = k.Schriftgroesse;
    const QPoint A = b.P(f.x, f.y), maus(k.pxMaus, k.pyMaus);
    const QPoint mitte = b.P((k.xMaus + f.x) / 2, (k.yMaus + f.y) / 2);
    b.Schrift(kGruen, S);
    c.Pen.Width = g.Geodreieckein ? Stiftbreite(S, g.zollfaktor) : 1;
    c.Brush.Style = bsSolid;
    SchreibeBeiPunkt(c, A.x(), A.y(), QStringLiteral("A"));
    c.Font.Color = kRot;
    SchreibeNebenMarke(c, mitte, S, QStringLiteral("M"));
    k.Messtext = QStringLiteral("d=") + f.radiuss;
    // A 10 cm set square along AB, its middle on the midpoint, the length on its disc.
    Geodreieck(b, {k.Messtext, QString(), f.x, f.y, (k.xMaus + f.x) / 2, (k.yMaus + f.y) / 2, kGruen, kBlau, 1, true,
                         true, true, 10});
    // Green again, because the letter M was written in red in between.
    b.Schrift(kGruen, S);
    c.Brush.Style = bsSolid;
    SchreibeBeiPunkt(c, maus.x(), maus.y(), g.Anzeige);
    c.Pen.Width = g.Geodreieckein ? int(Round(S * 1.8)) / 10 : 1;
    c.Pen.Color = kGruen;
    b.Linie(maus, A);
    Fahnen(c, A, maus);
    // Done after the label and the line to the mouse; the context leaves this section pointing at
    // the midpoint's pixel, as with the bisector.
    k.pxMaus = mitte.x();
    k.pyMaus = mitte.y();
    Mittelpunktmarke(b, mitte);
    ZeichneStift(c, mitte.x(), mitte.y());
    c.Pen.Width = 1;
    c.Font.Size = 10;
}

} // namespace

void ZeichneBasisgeradenvorschau(TVorschaukontext &k)
{
    Vorschaubild(k, Basisgerade);
}

void ZeichneSenkrechtenvorschau(TVorschaukontext &k)
{
    Vorschaubild(k, Senkrechte);
}

void ZeichneParallelenvorschau(TVorschaukontext &k)
{
    Vorschaubild(k, Parallele);
}

void ZeichneMittelsenkrechtenvorschau(TVorschaukontext &k)
{
    Vorschaubild(k, Mittelsenkrechte);
}

void ZeichneMittelpunktvorschau(TVorschaukontext &k)
{
    Vorschaubild(k, Mittelpunkt);
}
