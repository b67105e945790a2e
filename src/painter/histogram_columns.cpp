/*
 * Paints one histogram column, flat or as a slanted box. Both painters set pen and brush, map the
 * corners to canvas units and draw the whole column if PruefeSaeuleSichtbar allows it. Where the
 * strip beside a y axis at the window's edge cuts the column, they draw the part outside the strip
 * instead or in addition. Such a part is filled without an outline and then traced with an open
 * line, so pen and brush changes must keep their order.
 */
#include "painter/histogram_columns.h"

#include "painter/data_set_rules.h"
#include "painter/line_primitives.h"
#include "platform/canvas.h"
#include "platform/core/numbers.h"

namespace {

constexpr int w = 1; // added to the right edge of every filled rectangle

// Pen and brush at the start of a column; gives whether the face is painted (F).
bool SaeulenAnfang(TZeichenkontext &k, TColor farbe, const TDatenRecord &satz, bool dreiD)
{
    TCanvas &c = k.Canvas;
    // The face is left unpainted only for a transparent set in the pass over the axes.
    const bool flaeche = k.Durchgang || !satz.Histotransparent;
    c.Pen.Width = GibStiftbreite(k, 15);
    c.Pen.Color = clBlack;
    c.Pen.Style = psSolid;
    c.Brush.Color = farbe;
    if (!k.Durchgang && satz.Histotransparent)
        c.Brush.Style = bsClear;
    else if (satz.HistoMuster == 0)
        c.Brush.Style = bsSolid;
    else if (satz.HistoMuster == 1 || satz.HistoMuster == 2)
        c.Brush.Style = bsDiagCross;
    if (!k.Einstellungen.farbig && (!dreiD || flaeche))
        c.Brush.Color = clWhite;
    return flaeche;
}

void Duenn(TCanvas &c, const TZeichenkontext &k)
{
    c.Pen.Width = GibStiftbreite(k, 15);
    c.Pen.Color = clBlack;
    c.Pen.Style = psSolid;
}

// Lets a shape be filled without an outline. The brush colour must be set beforehand, because the
// pen copies it; Duenn brings the outline pen back.
void Fuellstift(TCanvas &c)
{
    c.Pen.Width = 1;
    c.Pen.Style = psClear;
    c.Pen.Color = c.Brush.Color;
}

// Leaves the line open, as the cut side of a column needs. The list must hold at least one point.
void Linienzug(TCanvas &c, std::initializer_list<QPoint> punkte)
{
    auto it = punkte.begin();
    c.MoveTo(it->x(), it->y());
    for (++it; it != punkte.end(); ++it)
        c.LineTo(it->x(), it->y());
}

struct TSchnitte
{
    bool links;
    bool rechts;
    int LL;
    int RL;
};

TSchnitte GibSchnitte(const TZeichenkontext &k, int XL, int XR)
{
    const TMassstab &f = k.Fenster;
    const bool achsen = k.Einstellungen.AchsenSichtbar;
    const bool skalen = f.faktor > 0 && f.faktory > 0;
    TSchnitte s;
    s.LL = GibBildX(k, f.u1 + LinkerStreifen());
    s.RL = GibBildX(k, f.u2 - 1.2);
    // A column is cut when the strip's border falls inside it. With u1 = -10 and u2 = 0 the right
    // border lies at -1.2 cm, so a column from -2 to -1 cm is drawn only up to -1.2 cm.
    s.links = f.u1 >= 0 && f.u2 > 0 && achsen && XL <= s.LL && s.LL < XR && skalen;
    s.rechts = f.u2 <= 0 && f.u1 < 0 && achsen && XL < s.RL && s.RL <= XR && skalen;
    return s;
}

} // namespace

void ZeichneSaeule(TZeichenkontext &k, double xL, double xR, double y, TColor farbe,
                   const TDatenRecord &satz)
{
    TCanvas &c = k.Canvas;
    SaeulenAnfang(k, farbe, satz, false);
    const TMassstab &f = k.Fenster;
    const int XL = GibBildX(k, xL / f.faktor);
    const int XR = GibBildX(k, xR / f.faktor);
    const int T = GibBildY(k, y / f.faktory);
    const int Y0 = GibBildY(k, 0);
    if (PruefeSaeuleSichtbar(k, XL, XR))
        c.Rectangle(XL, T, XR + w, Y0);
    const TSchnitte s = GibSchnitte(k, XL, XR);
    if (s.links) {
        Fuellstift(c);
        c.Rectangle(s.LL, T, XR + w, Y0);
        Duenn(c, k);
        Linienzug(c, {{s.LL, T}, {XR, T}, {XR, Y0 - w}, {s.LL - w, Y0 - w}});
    }
    if (s.rechts) {
        Fuellstift(c);
        c.Rectangle(XL, T, s.RL + w, Y0);
        Duenn(c, k);
        Linienzug(c, {{s.RL, T}, {XL, T}, {XL, Y0 - w}, {s.RL, Y0 - w}});
    }
}

void ZeichneSaeule3D(TZeichenkontext &k, double xL, double xR, double y, TColor farbe, double d,
                     const TDatenRecord &satz)
{
    TCanvas &c = k.Canvas;
    const bool F = SaeulenAnfang(k, farbe, satz, true);
    const TColor vorne = c.Brush.Color;
    // The face colours: lighter top, darker side; white in black and white; as the front
    // while the face is not painted (pass 0 of a transparent set).
    auto flaechenfarbe = [&](int n) {
        if (!F)
            return vorne;
        if (!k.Einstellungen.farbig)
            return TColor(clWhite);
        return ColorAdjustLuma(farbe, n);
    };
    const TMassstab &f = k.Fenster;
    int T, B;
    // T is the upper edge for both signs: for y = -3 the box hangs from 0 down to -3.
    if (y >= 0) {
        T = GibBildY(k, y / f.faktory);
        B = GibBildY(k, 0);
    } else {
        T = GibBildY(k, 0);
        B = GibBildY(k, y / f.faktory);
    }
    // The depth in canvas units, measured along x and reused for the height. It changes sign for
    // the printer, whose y axis points up, so that T - D lifts the back edge on both.
    int D = GibBildX(k, d / f.faktor) - GibBildX(k, 0);
    if (k.Drucker)
        D = -D;
    const int XL = GibBildX(k, xL / f.faktor);
    const int XR = GibBildX(k, xR / f.faktor);
    const int XLd = GibBildX(k, (xL + d) / f.faktor);
    const int XRd = GibBildX(k, (xR + d) / f.faktor);
    const int Tb = T - D;
    const int Bb = B - D;
    const TSchnitte s = GibSchnitte(k, XL, XR);
    // Height of the slanted top edge at a given x, by linear interpolation. From (100, 200) to
    // (120, 180) the height at 110 is 190. Without depth the edge has no slope to divide by, and T
    // is returned.
    auto schraege = [&](int grenze) {
        if (XLd == XL)
            return T;
        return int(Round((long double)(grenze - XL) * (Tb - T) / (XLd - XL) + T));
    };
    const int yLL = schraege(s.LL);
    const int yRL = schraege(s.RL);

    if (PruefeSaeuleSichtbar(k, XL, XR)) {
        // The hidden edges come first, so that the faces are painted over them.
        if (satz.HistoMuster == 1 || satz.Histotransparent) {
            Linienzug(c, {{XRd, Bb}, {XLd, Bb}});
            Linienzug(c, {{XLd, Bb}, {XLd, Tb}});
            Linienzug(c, {{XLd, Bb}, {XL, B}});
        }
        c.Rectangle(XL, T, XR + w, B);
        // The front ends before the right strip but the back would reach into it, so the back edge
        // is held at the border: with XR = 95, XRd = 105 and RL = 100 it stops at 100.
        const bool hinten = f.u2 <= 0 && XR <= s.RL && s.RL < XRd;
        const int rechts = hinten ? s.RL : XRd;
        c.Brush.Color = flaechenfarbe(25);
        c.Polygon({{XL, T}, {XR, T}, {rechts, Tb}, {XLd, Tb}});
        c.Brush.Color = flaechenfarbe(-15);
        c.Polygon({{XR, B}, {XR, T}, {rechts, Tb}, {rechts, Bb}});
    }
    if (s.links && !IstLogX()) {
        // The side face left its darker colour in the brush, and Fuellstift copies the brush
        // colour.
        c.Brush.Color = vorne;
        Fuellstift(c);
        c.Rectangle(s.LL, T, XR + w, B);
        Duenn(c, k);
        Linienzug(c, {{s.LL, T}, {XR, T}, {XR, B - w}, {s.LL - w, B - w}});
        c.Brush.Color = flaechenfarbe(25);
        Fuellstift(c);
        // If the border lies right of the back corner, the top has four corners. Otherwise it cuts
        // the slanted edge at yLL, which adds a fifth.
        if (s.LL >= XLd) {
            c.Polygon({{s.LL, T}, {XR, T}, {XRd, Tb}, {s.LL, Tb}});
            Duenn(c, k);
            Linienzug(c, {{s.LL, T}, {XR, T}, {XRd, Tb}, {s.LL, Tb}});
        } else {
            c.Polygon({{s.LL, T}, {XR, T}, {XRd, Tb}, {XLd, Tb}, {s.LL, yLL}});
            Duenn(c, k);
            Linienzug(c, {{s.LL, T}, {XR, T}, {XRd, Tb}, {XLd, Tb}, {s.LL, yLL}});
        }
        c.Brush.Color = flaechenfarbe(-15);
        c.Polygon({{XR, B}, {XR, T}, {XRd, Tb}, {XRd, Bb}});
    }
    if (s.rechts) {
        c.Brush.Color = vorne;
        Fuellstift(c);
        c.Rectangle(XL, T, s.RL + w, B);
        Duenn(c, k);
        Linienzug(c, {{s.RL, T}, {XL, T}, {XL, B - w}, {s.RL, B - w}});
        c.Brush.Color = flaechenfarbe(25);
        Fuellstift(c);
        // Past the border nothing of the back remains, so the top shrinks to a triangle ending at
        // yRL. The side face lies beyond the border and is left out.
        if (XLd <= s.RL) {
            c.Polygon({{XL, T}, {s.RL, T}, {s.RL, Tb}, {XLd, Tb}});
            Duenn(c, k);
            Linienzug(c, {{s.RL, T}, {XL, T}, {XLd, Tb}, {s.RL, Tb}});
        } else {
            c.Polygon({{XL, T}, {s.RL, T}, {s.RL, yRL}});
            Duenn(c, k);
            Linienzug(c, {{s.RL, T}, {XL, T}, {s.RL, yRL}});
        }
    }
}
