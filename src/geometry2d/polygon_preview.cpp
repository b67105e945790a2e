/*
 * Draws the live preview of a polygon, polyline or quadrilateral whose next corner still follows
 * the mouse. Corners and angles live in the shared Flagge record and are reached by number through
 * GibEcke, SetzeEcke and Eckwinkel. For polygons, ZeichneVieleck gathers the inputs in a
 * TVielecklage, BerechneVielecktakt updates the record and decides on rings, sectors and closing,
 * and the painting follows because it reads the updated corners back. The quadrilateral path sets
 * corner D itself and takes its pixels from Viereckbild. Both finish with the info box.
 */
#include "geometry2d/polygon_preview.h"

#include "document/document_globals.h"
#include "document/record_types.h"
#include "formula/trigonometry.h"
#include "geometry2d/corner_marks.h"
#include "geometry2d/preview_sectors.h"
#include "geometry2d/figure_previews.h"
#include "geometry2d/preview_context.h"
#include "geometry2d/preview_elements.h"
#include "geometry2d/preview_section_kit.h"
#include "geometry2d/preview_tick.h"
#include "geometry2d/tool_modes.h"
#include "platform/canvas.h"
#include "platform/core/color.h"
#include "platform/core/numbers.h"
#include "windows/graph_window.h"

#include <algorithm>
#include <array>

namespace {

struct TEckfarben
{
    TColor linie, fuellung;
};

// Corner A .. H: green, orange, red, magenta, blue, navy, lavender, lime.
constexpr std::array<TEckfarben, 8> kEckfarben = {{
    {RGBColor(0, 128, 0), RGBColor(213, 245, 213)},
    {RGBColor(255, 128, 0), RGBColor(255, 223, 190)},
    {RGBColor(255, 0, 0), RGBColor(255, 213, 213)},
    {RGBColor(255, 0, 255), RGBColor(255, 213, 255)},
    {RGBColor(0, 0, 255), RGBColor(213, 213, 255)},
    {RGBColor(0, 0, 128), RGBColor(169, 169, 215)},
    {RGBColor(128, 128, 192), RGBColor(217, 217, 236)},
    {RGBColor(0, 255, 0), RGBColor(229, 255, 229)},
}};

// The angle at corner i from the ray towards corner `nach` counter-clockwise to the ray
// towards corner `vor`.
double Winkel(const TFlagge &f, int nach, int i, int vor)
{
    const QPointF P = GibEcke(f, nach), V = GibEcke(f, i), Q = GibEcke(f, vor);
    return BerechneWinkelGrad(P.x(), P.y(), V.x(), V.y(), Q.x(), Q.y());
}

} // namespace

// A number outside 1 to 8 falls to the default, so 0 reads H here, while SetzeEcke, Eckwinkel and
// the colour lookups hold 0 to corner A.
QPointF GibEcke(const TFlagge &f, int i)
{
    switch (i) {
    case 1: return {f.x, f.y};
    case 2: return {f.x2, f.y2};
    case 3: return {f.x3, f.y3};
    case 4: return {f.x4, f.y4};
    case 5: return {f.x5, f.y5};
    case 6: return {f.x6, f.y6};
    case 7: return {f.x7, f.y7};
    default: return {f.x8, f.y8};
    }
}

// The pointer tables map the corner number to the separately named fields, and the clamp keeps the
// index inside them: 0 writes A, 9 writes H. Both tables must keep the same order.
void SetzeEcke(TFlagge &f, int i, QPointF p)
{
    double *x[] = {&f.x, &f.x2, &f.x3, &f.x4, &f.x5, &f.x6, &f.x7, &f.x8};
    double *y[] = {&f.y, &f.y2, &f.y3, &f.y4, &f.y5, &f.y6, &f.y7, &f.y8};
    const int k = std::clamp(i, 1, 8) - 1;
    *x[k] = p.x();
    *y[k] = p.y();
}

double &Eckwinkel(TFlagge &f, int i)
{
    double *w[] = {&f.winkel1, &f.winkel2, &f.winkel3, &f.winkel4, &f.winkel5, &f.winkel6, &f.winkel7, &f.winkel8};
    return *w[std::clamp(i, 1, 8) - 1];
}

QString &Eckwinkeltext(TFlagge &f, int i)
{
    QString *t[] = {&f.winkel1s, &f.winkel2s, &f.winkel3s, &f.winkel4s, &f.winkel5s, &f.winkel6s, &f.winkel7s, &f.winkel8s};
    return *t[std::clamp(i, 1, 8) - 1];
}

TColor Eckfarbe(int i)
{
    return kEckfarben[std::size_t(std::clamp(i, 1, 8) - 1)].linie;
}

TColor Sektorfuellung(int i)
{
    return kEckfarben[std::size_t(std::clamp(i, 1, 8) - 1)].fuellung;
}

// With d = 5 and the corner at 100, the mouse hits from 96 to 104 on that axis; 95 and 105 are
// outside.
bool ImFangquadrat(QPoint maus, QPoint ecke, int d)
{
    return ecke.x() - d < maus.x() && maus.x() < ecke.x() + d && ecke.y() - d < maus.y() && maus.y() < ecke.y() + d;
}

// The order matters: the moving corner is stored first, the angles are read from the stored
// corners, and a capture then moves that corner onto A and recomputes the angle at corner n. With
// n = 5, corners A to E are placed, F moves, and the capture changes the angle at E.
TVielecktakt BerechneVielecktakt(TFlagge &f, const TVielecklage &l)
{
    TVielecktakt t;
    const int n = l.n;
    const bool letzte = n == 7; // 2507: the eighth corner closes the polygon
    const bool nahe = ImFangquadrat(l.pixelMaus, l.pixelA, l.S);
    // Cleared on each tick, because a capture from the previous one would otherwise survive after
    // the mouse has moved away.
    f.drin = 0;
    SetzeEcke(f, n + 1, l.maus);
    if (l.geometrieII) {
        // The last placed corner already uses the moving one: for n = 3 the angle at C lies
        // between the rays to D and B.
        for (int i = 2; i <= n; ++i)
            Eckwinkel(f, i) = Winkel(f, i + 1, i, i - 1);
        if (letzte) {
            f.winkel8 = Winkel(f, 1, 8, 7);
            f.winkel1 = Winkel(f, 2, 1, 8);
        }
        // The capture replaces the moving corner by A whatever the polyline option says.
        if (nahe) {
            f.drin = n;
            SetzeEcke(f, n + 1, GibEcke(f, 1));
            Eckwinkel(f, n) = Winkel(f, n + 1, n, n - 1);
        }
        // A and H get sectors only while H is free: after a capture H coincides with A, and a
        // polyline has no side from H to A.
        const bool ringsum = letzte && !l.streckenzug && f.drin == 0;
        if (ringsum)
            t.sektoren.push_back(1);
        for (int i = 2; i <= n; ++i)
            t.sektoren.push_back(i);
        if (ringsum)
            t.sektoren.push_back(8);
        Eckwinkeltext(f, n) = Vorschauwinkeltext(Eckwinkel(f, n));
        if (letzte)
            f.winkel8s = Vorschauwinkeltext(f.winkel8);
    }
    // With S = 10 and the mouse 15 pixels to the right of A only the large ring shows; at 9 pixels
    // both do.
    if (!l.streckenzug) {
        t.ringGross = ImFangquadrat(l.pixelMaus, l.pixelA, 2 * l.S);
        t.ringKlein = nahe;
    }
    // A polyline does not close on A, so this withdraws the capture the Geometrie II branch may
    // have set. Corner n + 1 is not moved back here.
    if (nahe)
        f.drin = l.streckenzug ? 0 : n;
    // Outside Geometrie II this is where the corner moves onto A and the angle at corner n is
    // computed; in Geometrie II it repeats the same values.
    if (f.drin != 0) {
        SetzeEcke(f, n + 1, GibEcke(f, 1));
        Eckwinkel(f, n) = Winkel(f, n + 1, n, n - 1);
        Eckwinkeltext(f, n) = Vorschauwinkeltext(Eckwinkel(f, n));
    }
    t.drin = f.drin;
    return t;
}

namespace {

constexpr TColor kGelb = RGBColor(255, 255, 0);
constexpr TColor kRingGross = RGBColor(255, 255, 147);
constexpr TColor kRingKlein = RGBColor(0, 237, 84);

const char *const kBuchstaben[] = {"A", "B", "C", "D", "E", "F", "G", "H"};

void ZeichneVieleck(TVorschaubild &b)
{
    TGraphik &g = b.g;
    TCanvas &c = b.c;
    TVorschaukontext &k = b.k;
    TFlagge &f = Flagge;
    // Mode 2505 gives n = 5; the clamp keeps n + 1 within the eight corners.
    const int n = std::clamp(Modusnummer - 2500, 3, 7);
    const int S = k.Schriftgroesse;
    const QPoint maus(k.pxMaus, k.pyMaus);
    const auto pixel = [&](int i) {
        const QPointF p = GibEcke(f, i);
        return b.P(p.x(), p.y());
    };
    TVielecklage l;
    l.n = n;
    l.maus = {k.xMaus, k.yMaus};
    l.pixelMaus = maus;
    // A's pixel stays valid after the calculation below, which writes corner n + 1 and so never
    // corner 1.
    l.pixelA = pixel(1);
    l.S = S;
    l.geometrieII = b.GeometrieII();
    l.streckenzug = g.streckenzugmode;
    g.mOK = true;
    const TVielecktakt t = BerechneVielecktakt(f, l);
    const QPoint A = l.pixelA;

    // The sectors, from the ray towards the following corner to the one towards the preceding.
    const int r = Sektorradius(S);
    c.Pen.Width = 1;
    for (const int i : t.sektoren) {
        c.Pen.Color = Eckfarbe(i);
        c.Brush.Color = Sektorfuellung(i);
        c.Brush.Style = bsSolid;
        if (WinkelmarkeSichtbar(Eckwinkel(f, i)))
            ZeichneTorte(c, pixel(i), r, pixel(i == 8 ? 1 : i + 1), pixel(i == 1 ? 8 : i - 1));
    }
    c.Brush.Color = clWhite;
    c.Brush.Style = bsClear;

    // The rings that show the capture.
    c.Pen.Color = kGelb;
    c.Pen.Width = 1;
    // The larger ring is filled first so that the smaller one stays visible on top of it.
    c.Brush.Color = kRingGross;
    c.Brush.Style = bsSolid;
    if (t.ringGross)
        c.Ellipse(A.x() - 2 * S, A.y() - 2 * S, A.x() + 2 * S, A.y() + 2 * S);
    c.Brush.Color = kRingKlein;
    if (t.ringKlein)
        c.Ellipse(A.x() - S, A.y() - S, A.x() + S, A.y() + S);

    // The letters of the placed corners, the moving corner's coordinates.
    c.Font.Style = 0;
    c.Font.Size = S;
    c.Pen.Width = Stiftbreite(S, g.zollfaktor);
    c.Brush.Style = bsClear;
    for (int i = 1; i <= n; ++i) {
        c.Font.Color = Eckfarbe(i);
        const QPoint p = pixel(i);
        SchreibeBeiPunkt(c, p.x(), p.y(), QLatin1String(kBuchstaben[i - 1]));
    }
    c.Font.Color = Eckfarbe(n + 1);
    c.Brush.Color = clWhite;
    c.Brush.Style = bsSolid;
    // On a capture the moving corner is A, whose letter is already there, so the coordinates are
    // left out.
    if (t.drin == 0)
        SchreibeBeiPunkt(c, maus.x(), maus.y(), g.Anzeige);

    // The sides, each in the colour of the corner it starts at.
    c.Pen.Width = Stiftbreite(S, g.zollfaktor);
    c.Pen.Color = Eckfarbe(1);
    // LineTo continues from the previous end point, so the sides must follow in corner order with
    // no other pen move between them.
    c.MoveTo(A.x(), A.y());
    for (int i = 2; i <= n; ++i) {
        c.Pen.Color = Eckfarbe(i - 1);
        const QPoint p = pixel(i);
        c.LineTo(p.x(), p.y());
    }
    c.Pen.Color = Eckfarbe(n);
    // Uses the mouse pixel and not corner n + 1, since for a polyline near A the stored corner may
    // already be A while the line still follows the mouse.
    const QPoint ende = t.drin == 0 ? maus : A;
    c.LineTo(ende.x(), ende.y());
    // The eighth side runs from H back to A; after a capture the side from G has already ended
    // there.
    if (n == 7 && !g.streckenzugmode) {
        c.Pen.Color = Eckfarbe(8);
        if (t.drin == 0)
            c.LineTo(A.x(), A.y());
    }

    // The yellow dot at the moving corner (or the pen at the last), the flags on the others.
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    c.Brush.Color = kGelb;
    c.Brush.Style = bsSolid;
    if (n < 7)
        b.Ring({ende.x(), ende.y()});
    for (int i = 1; i <= n; ++i) {
        const QPoint p = pixel(i);
        ZeichneFahne(c, p.x(), p.y());
    }
    if (n == 7)
        ZeichneStift(c, ende.x(), ende.y());

    c.Pen.Width = 1;
    c.Font.Size = 10;
    ZeichneVorschauInfokasten(g, k);
}

// The quadrilateral has its own colour order: C is blue and D red, where Eckfarbe gives red and
// magenta.
constexpr TColor kGruen = RGBColor(0, 128, 0), kOrange = RGBColor(255, 128, 0), kBlau = RGBColor(0, 0, 255),
                 kRot = RGBColor(255, 0, 0);

void ZeichneViereck(TVorschaubild &b)
{
    TGraphik &g = b.g;
    TCanvas &c = b.c;
    TVorschaukontext &k = b.k;
    TFlagge &f = Flagge;
    const int S = k.Schriftgroesse;
    // D must hold the mouse point before Viereckbild and the angle calculation read the corners.
    f.x4 = k.xMaus;
    f.y4 = k.yMaus;
    g.mOK = true;
    TViereckbild v = Viereckbild(b);
    v.pixel[3] = {k.pxMaus, k.pyMaus};
    const bool II = b.GeometrieII();
    if (II) {
        BerechneViereckwinkel(f, v);
        ZeichneViereckmarken(c, f, v, Sektorradius(S),
                             {{{kGruen, RGBColor(213, 255, 213)},
                               {kOrange, RGBColor(255, 223, 190)},
                               {kBlau, RGBColor(213, 213, 255)},
                               {kRot, RGBColor(255, 213, 213)}}});
        c.Brush.Color = clWhite;
        c.Brush.Style = bsClear;
    }
    c.Font.Color = kGruen;
    c.Font.Style = 0;
    c.Font.Size = S;
    c.Pen.Width = Stiftbreite(S, g.zollfaktor);
    // In Geometrie II the corner letters stand on the marks without a background.
    if (!II) {
        c.Brush.Color = clWhite;
        c.Brush.Style = bsSolid;
    }
    const TColor farben[] = {kGruen, kOrange, kBlau, kRot};
    for (int i = 0; i < 3; ++i) {
        c.Font.Color = farben[i];
        SchreibeBeiPunkt(c, v.pixel[std::size_t(i)].x(), v.pixel[std::size_t(i)].y(), QLatin1String(kBuchstaben[i]));
    }
    c.Font.Color = kRot;
    c.Brush.Color = clWhite;
    c.Brush.Style = bsSolid;
    SchreibeBeiPunkt(c, k.pxMaus, k.pyMaus, g.Anzeige);

    c.MoveTo(v.pixel[0].x(), v.pixel[0].y());
    // Each side takes the colour of the corner it starts at; 4 % 4 = 0 brings the last one, in
    // red, back to A.
    for (int i = 1; i <= 4; ++i) {
        c.Pen.Color = farben[i - 1];
        const QPoint p = v.pixel[std::size_t(i % 4)];
        c.LineTo(p.x(), p.y());
    }
    for (int i = 0; i < 3; ++i)
        ZeichneFahne(c, v.pixel[std::size_t(i)].x(), v.pixel[std::size_t(i)].y());
    ZeichneStift(c, k.pxMaus, k.pyMaus);
    c.Pen.Width = 1;
    c.Font.Size = 10;
    ZeichneVorschauInfokasten(g, k);
}

} // namespace

// The arrays count from 0 and the corners from 1, so index 3 is D, the pixel ZeichneViereck
// replaces with the mouse's.
TViereckbild Viereckbild(const TVorschaubild &b)
{
    TViereckbild v;
    const TFlagge &f = b.f;
    for (int i = 0; i < 4; ++i) {
        const QPointF p = GibEcke(f, i + 1);
        v.ecke[std::size_t(i)] = BildeVektor(p.x(), p.y());
        v.pixel[std::size_t(i)] = b.P(p.x(), p.y());
    }
    return v;
}

void ZeichneVieleckvorschau(TVorschaukontext &k)
{
    Vorschaubild(k, ZeichneVieleck);
}

void ZeichneViereckvorschau(TVorschaukontext &k)
{
    Vorschaubild(k, ZeichneViereck);
}
