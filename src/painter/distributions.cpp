// The distributions of the stochastics pages (BerDaten): sticks, narrow columns, columns (flat
// or as boxes in oblique view) and step outlines over the x axis, and the markers on top of
// their bars.
#include "document/document_globals.h"
#include "painter/data_set_rules.h"
#include "painter/line_primitives.h"
#include "painter/painter_sections.h"
#include "platform/canvas.h"
#include "platform/core/numbers.h"

#include <cmath>

namespace {

// Whether record i (1..6) is drawn on the current stochastics page; the page decides in every
// module. A standardised distribution without a spread has no positions and is left out.
bool VerteilungGewaehlt(const TZeichenkontext &k, int i)
{
    const TBerDatenRecord &r = BerDaten[i];
    // Page 4 takes all six records, the other pages just the first three.
    if (k.Einstellungen.StochastikSeite != 4 && i > 3)
        return false;
    if (r.BerPunkte.isEmpty() || !r.PunktZeigeDat)
        return false;
    return !(r.normiert && (r.Sigma == 0 || !std::isfinite(r.Sigma)));
}

// Colour of bar k: the palette entry its colour index names; the first entry when a damaged
// or stale index array gives none in 1..6.
TColor Balkenfarbe(const TBerDatenRecord &r, qsizetype k)
{
    const int index = k < r.HistoFarbArray.size() ? r.HistoFarbArray[k] : 0;
    return r.HistoFarbe[index >= 1 && index <= 6 ? index : 1];
}

// The visibility test of a bar from canvas column links to rechts, with the left limit L.
bool BalkenSichtbar(const TZeichenkontext &k, int links, int rechts, int L)
{
    const TMassstab &f = k.Fenster;
    if (f.faktor <= 0 || f.faktory <= 0)
        return false;
    const bool achsen = k.Einstellungen.AchsenSichtbar;
    // With the whole view right of 0 the axis strip stands at the left edge, and a bar must lie
    // completely beyond L; one that straddles L is left to linksSchnitt. Without visible axes it
    // is enough that the bar reaches into the view, with 0.05 cm to spare.
    if (f.u1 >= 0 && f.u2 > 0)
        return achsen ? links > L : rechts > GibBildX(k, f.u1 - 0.05);
    // The mirror image for a view left of 0: the strip of 1.2 cm is at the right edge, and
    // straddling bars belong to rechtsSchnitt.
    if (f.u2 <= 0 && f.u1 < 0)
        return achsen ? rechts < GibBildX(k, f.u2 - 1.2) : links < GibBildX(k, f.u2 + 0.05);
    // With 0 inside the view no strip is kept clear, so a partly visible bar counts.
    if (f.u1 < 0 && f.u2 > 0)
        return rechts >= GibBildX(k, f.u1 - 0.05) && links <= GibBildX(k, f.u2 + 0.05);
    return false;
}

// Needs at least one point, since the first is read unchecked. As LineTo leaves out its end pixel,
// an open line ends one pixel early.
void Linienzug(TCanvas &c, std::initializer_list<QPoint> punkte)
{
    auto it = punkte.begin();
    c.MoveTo(it->x(), it->y());
    for (++it; it != punkte.end(); ++it)
        c.LineTo(it->x(), it->y());
}

// What the drawing functions need for one bar, with canvas limits worked out once. It holds a
// reference to the record and is meant to live for one turn of the loop.
struct TBalken
{
    const TBerDatenRecord &r;
    qsizetype k;
    double x;      // position in world units
    double w;      // half width in world units
    TColor farbe;  // c_k
    bool transparent;
    // Canvas row of the x axis, the foot of the bar.
    int Y0;
    // Canvas row of the bar's value; for a negative value it lies below Y0.
    int top;
    int L;         // left limit of columns
    int L12;       // left limit of sticks and steps
    // Right limit, 1.2 cm inside the right edge.
    int R;
    // The bar straddles the left limit. This complements BalkenSichtbar, which asks for links > L:
    // with links = 90, rechts = 130 and a limit of 100 the bar is cut, with links = 101 it is
    // drawn whole, so no bar is drawn both ways.
    bool linksSchnitt(const TZeichenkontext &kk, int links, int rechts, int grenze) const
    {
        const TMassstab &f = kk.Fenster;
        return f.u1 >= 0 && f.u2 > 0 && kk.Einstellungen.AchsenSichtbar && links <= grenze
               && grenze < rechts;
    }
    // Straddles R in the same way; a bar with rechts < R is whole.
    bool rechtsSchnitt(const TZeichenkontext &kk, int links, int rechts) const
    {
        const TMassstab &f = kk.Fenster;
        return f.u2 <= 0 && f.u1 < 0 && kk.Einstellungen.AchsenSichtbar && links < R
               && R <= rechts;
    }
};

// World units to canvas column; the division by the scale gives cm. Callers must have made sure
// that faktor is not zero.
int X(const TZeichenkontext &k, double x)
{
    return GibBildX(k, x / k.Fenster.faktor);
}

int Y(const TZeichenkontext &k, double y)
{
    return GibBildY(k, y / k.Fenster.faktory);
}

void Schwarz(TZeichenkontext &k, int t)
{
    k.Canvas.Pen.Color = clBlack;
    k.Canvas.Pen.Width = GibStiftbreite(k, t);
    k.Canvas.Pen.Style = psSolid;
}

// For filling a cut column without a border: the outline follows as a separate line, so that the
// cut edge stays open. Set the brush colour first, as the pen takes it over.
void Fuellstift(TCanvas &c)
{
    c.Pen.Width = 1;
    c.Pen.Style = psClear;
    c.Pen.Color = c.Brush.Color;
}

// Pen and brush of a column; in pass 0 a transparent distribution draws outlines only.
void Saeulenpinsel(TZeichenkontext &k, const TBalken &b)
{
    TCanvas &c = k.Canvas;
    Schwarz(k, 15);
    c.Brush.Color = b.farbe;
    if (!k.Durchgang && b.transparent)
        c.Brush.Style = bsClear;
    else if (b.r.HistoMuster == 0)
        c.Brush.Style = bsSolid;
    else if (b.r.HistoMuster == 1 || b.r.HistoMuster == 2)
        c.Brush.Style = bsDiagCross;
    // In black and white the filling is white; the outline-only case is left out so that its clear
    // brush is not touched.
    if (!k.Einstellungen.farbig && (k.Durchgang || !b.transparent))
        c.Brush.Color = clWhite;
}

void Stab(TZeichenkontext &k, const TBalken &b)
{
    // A transparent distribution comes round again in the second pass and its stick is drawn
    // there; without this return it would be drawn twice.
    if (!k.Durchgang && b.transparent)
        return;
    TCanvas &c = k.Canvas;
    c.Pen.Color = k.Einstellungen.farbig ? b.farbe : clBlack;
    c.Pen.Width = GibStiftbreite(k, 60);
    c.Pen.Style = psSolid;
    c.Brush.Color = clWhite;
    const int x = X(k, b.x);
    if (BalkenSichtbar(k, x, x, b.L12)) {
        c.MoveTo(x, b.top);
        // Stops 0.03 cm from the axis, on the side of the value, so that the thick stick does not
        // cover the axis line.
        c.LineTo(x, GibBildY(k, b.r.BerPunkte[b.k] > 0 ? 0.03 : -0.03));
    }
}

// Draws a column whole or, at the axis strip, cut at L or R. The three tests exclude one another.
void FlacheSaeule(TZeichenkontext &k, const TBalken &b)
{
    TCanvas &c = k.Canvas;
    Saeulenpinsel(k, b);
    const int links = X(k, b.x - b.w);
    int rechts = X(k, b.x + b.w);
    if (!k.Durchgang && b.r.HistoForm == 2)
        rechts += 1;
    // Rectangle leaves out its right and bottom edges, hence rechts + 1; the lower border then
    // lies on row Y0 - 1, which the line of a cut column below has to match.
    if (BalkenSichtbar(k, links, rechts, b.L))
        c.Rectangle(links, b.top, rechts + 1, b.Y0);
    if (b.linksSchnitt(k, links, rechts, b.L)) {
        Fuellstift(c);
        c.Rectangle(b.L, b.top, rechts + 1, b.Y0);
        Schwarz(k, 15);
        // Starts and ends at the limit and leaves the side there open, showing that the column
        // goes on. The last point is L - 1 because the end pixel is not drawn.
        Linienzug(c, {{b.L, b.top}, {rechts, b.top}, {rechts, b.Y0 - 1}, {b.L - 1, b.Y0 - 1}});
    }
    if (b.rechtsSchnitt(k, links, rechts)) {
        Fuellstift(c);
        c.Rectangle(links, b.top, b.R + 1, b.Y0);
        Schwarz(k, 15);
        Linienzug(c, {{b.R, b.top}, {links, b.top}, {links, b.Y0 - 1}, {b.R, b.Y0 - 1}});
    }
}

// A column with its top and right side in oblique view. The back is shifted by half the column's
// width to the right and, with a yRichtung of 1, as far up: links 100, rechts 140 and top 200 give
// d = 20, back columns 120 and 160 and oben 180.
void Kasten(TZeichenkontext &k, const TBalken &b)
{
    TCanvas &c = k.Canvas;
    Saeulenpinsel(k, b);
    const bool pass0Transparent = !k.Durchgang && b.transparent;
    // Lightens or darkens the column colour for a face, white when colours are off. In
    // outline-only drawing the brush is left alone so that it stays clear.
    auto flaechenpinsel = [&](int n) {
        if (pass0Transparent)
            return;
        c.Brush.Color = k.Einstellungen.farbig ? ColorAdjustLuma(b.farbe, n) : TColor(clWhite);
    };
    const int links = X(k, b.x - b.w);
    const int rechts = X(k, b.x + b.w);
    const int hintenLinks = X(k, b.x);
    const int hintenRechts = X(k, b.x + 2 * b.w);
    const int d = int(std::abs(rechts - links) * k.yRichtung / 2);
    const int oben = b.top - d;
    const int unten = b.Y0 - d;
    // Kept because flaechenpinsel changes the brush; the cut cases return to it for the front.
    const TColor vorne = c.Brush.Color;
    // Row of the slanted left edge of the top at column grenze. With links 100, hintenLinks 120,
    // top 200 and oben 180, column 110 gives 10 * (-20) / 20 + 200 = 190. A column too narrow for
    // a slant would divide by zero, so it returns top.
    auto schraege = [&](int grenze) {
        if (hintenLinks == links)
            return b.top;
        return int(Round((long double)(grenze - links) * (oben - b.top) / (hintenLinks - links)
                         + b.top));
    };
    const TMassstab &f = k.Fenster;
    if (BalkenSichtbar(k, links, rechts, b.L)) {
        // The rear edges show through a hatched or clear front, so they are drawn first, with the
        // faces over them.
        if (!k.Durchgang && b.r.DreiD == 1 && (b.r.HistoMuster == 1 || b.transparent)) {
            Linienzug(c, {{hintenRechts, unten}, {hintenLinks, unten}});
            Linienzug(c, {{hintenLinks, unten}, {hintenLinks, oben}});
        }
        c.Rectangle(links, b.top, rechts + 1, b.Y0);
        // The front still fits but the back would run into the strip at the right edge, so the
        // back is pulled in: with R = 500, rechts = 490 and hintenRechts = 510 it ends at 499.
        const bool gekappt = rechts <= b.R && b.R < hintenRechts && f.u2 <= 0;
        const int hr = gekappt ? b.R - 1 : hintenRechts;
        flaechenpinsel(25);
        c.Polygon({{links, b.top}, {rechts, b.top}, {hr, oben}, {hintenLinks, oben}});
        flaechenpinsel(-15);
        c.Polygon({{rechts, b.Y0}, {rechts, b.top}, {hr, oben}, {hr, unten}});
    }
    if (b.linksSchnitt(k, links, rechts, b.L)) {
        const int L = b.L;
        c.Brush.Color = vorne;
        Fuellstift(c);
        c.Rectangle(L, b.top, rechts + 1, b.Y0);
        Schwarz(k, 15);
        Linienzug(c, {{L, b.top}, {rechts, b.top}, {rechts, b.Y0 - 1}, {L - 1, b.Y0 - 1}});
        flaechenpinsel(25);
        Fuellstift(c);
        // If the limit lies at or beyond the rear left corner, the rest of the top has four
        // corners. Otherwise the limit crosses the slanted edge, and yL supplies the fifth.
        if (L >= hintenLinks) {
            c.Polygon({{L, b.top}, {rechts, b.top}, {hintenRechts, oben}, {L, oben}});
            Schwarz(k, 15);
            Linienzug(c, {{L, b.top}, {rechts, b.top}, {hintenRechts, oben}, {L, oben}});
        } else {
            const int yL = schraege(L);
            c.Polygon({{L, b.top}, {rechts, b.top}, {hintenRechts, oben}, {hintenLinks, oben}, {L, yL}});
            Schwarz(k, 15);
            Linienzug(c, {{L, b.top}, {rechts, b.top}, {hintenRechts, oben}, {hintenLinks, oben}, {L, yL}});
        }
        flaechenpinsel(-15);
        // The right side lies beyond the left limit and is drawn in full, with the black pen set
        // just before.
        c.Polygon({{rechts, b.Y0}, {rechts, b.top}, {hintenRechts, oben}, {hintenRechts, unten}});
    }
    if (b.rechtsSchnitt(k, links, rechts)) {
        const int R = b.R;
        c.Brush.Color = vorne;
        Fuellstift(c);
        c.Rectangle(links, b.top, R + 1, b.Y0);
        Schwarz(k, 15);
        Linienzug(c, {{R, b.top}, {links, b.top}, {links, b.Y0 - 1}, {R, b.Y0 - 1}});
        flaechenpinsel(25);
        Fuellstift(c);
        // Up to R the top is a quadrilateral if the rear left corner is still in view, else just
        // the triangle below the slanted edge. The right side would begin at or beyond R and is
        // left out.
        if (hintenLinks <= R) {
            c.Polygon({{links, b.top}, {R, b.top}, {R, oben}, {hintenLinks, oben}});
            Schwarz(k, 15);
            Linienzug(c, {{R, b.top}, {links, b.top}, {hintenLinks, oben}, {R, oben}});
        } else {
            const int yR = schraege(R);
            c.Polygon({{links, b.top}, {R, b.top}, {R, yR}});
            Schwarz(k, 15);
            Linienzug(c, {{R, b.top}, {links, b.top}, {R, yR}});
        }
    }
}

// One step of the outline: a riser from the previous value, the tread across the bar and, after
// the last bar, a drop to the axis. Neighbouring bars join up because the riser starts at the
// height where the previous tread ended.
void Stufe(TZeichenkontext &k, const TBalken &b)
{
    if (!k.Durchgang && b.transparent)
        return;
    TCanvas &c = k.Canvas;
    c.Pen.Width = GibStiftbreite(k, 40);
    c.Pen.Style = psSolid;
    const bool farbig = k.Einstellungen.farbig;
    const int links = X(k, b.x - b.w);
    const int rechts = X(k, b.x + b.w);
    if (!BalkenSichtbar(k, links, rechts, b.L12) && !b.linksSchnitt(k, links, rechts, b.L12)
        && !b.rechtsSchnitt(k, links, rechts))
        return;
    // Before the first bar the value is 0, so the outline rises from the axis.
    const double vorher = b.k > 0 ? b.r.BerPunkte[b.k - 1] : 0.0;
    // The riser takes the colour of the higher bar: from 0.2 to 0.5 its own, from 0.5 to 0.2 the
    // previous one's. Equal values count as the previous one's, though the riser then has no
    // height.
    const TColor vorherFarbe =
        b.k > 0 && !(b.r.BerPunkte[b.k] > vorher) ? Balkenfarbe(b.r, b.k - 1) : b.farbe;
    // A summed distribution stays open at the end, without the drop to the axis.
    const bool letzter = b.k == b.r.BerPunkte.size() - 1 && !b.r.summiert;
    // Leaves the pen position at the upper left corner; the tread continues from there with LineTo
    // alone.
    auto steigung = [&] {
        c.Pen.Color = farbig ? vorherFarbe : clBlack;
        c.MoveTo(links, Y(k, vorher));
        c.LineTo(links, b.top);
    };
    c.Pen.Color = farbig ? b.farbe : clBlack;
    // The riser at links lies at or before the limit, so it is left out and the tread begins at
    // the limit itself.
    if (b.linksSchnitt(k, links, rechts, b.L12)) {
        c.MoveTo(b.L12, b.top);
        c.LineTo(rechts, b.top);
        if (letzter)
            c.LineTo(rechts, b.Y0);
    } else if (b.rechtsSchnitt(k, links, rechts)) {
        steigung();
        c.Pen.Color = farbig ? b.farbe : clBlack;
        c.LineTo(b.R, b.top);
        if (letzter)
            c.LineTo(b.R, b.Y0);
    } else {
        steigung();
        c.Pen.Color = farbig ? b.farbe : clBlack;
        c.LineTo(rechts, b.top);
        if (letzter)
            c.LineTo(rechts, b.Y0);
    }
}

} // namespace

// Runs in passes told apart by Durchgang: the first takes all chosen records, drawing columns of
// transparent ones as outlines and skipping their sticks and steps; the second draws the
// transparent ones alone, this time in full.
void ZeichneVerteilungen(TZeichenkontext &k)
{
    if (DatenGesperrt(k))
        return;
    const TMassstab &f = k.Fenster;
    if (f.faktor <= 0 || f.faktory <= 0)
        return;
    for (int i = 1; i <= 6; ++i) {
        if (!VerteilungGewaehlt(k, i))
            continue;
        const TBerDatenRecord &r = BerDaten[i];
        if (k.Durchgang && !r.HistoTransparent)
            continue;
        // Half widths in world units. Form 2 is multiplied by the scale, so it stays 0.06 cm at
        // any zoom. Forms 3 and 4 fill the gap between neighbours: standardised values lie 1 /
        // Sigma apart, so with Sigma = 2 the distance is 0.5 and w is 0.25.
        double w = 0;
        if (r.HistoForm == 2)
            w = 0.06 * f.faktor;
        else if (r.HistoForm == 3 || r.HistoForm == 4)
            w = r.normiert ? 0.5 / r.Sigma : 0.5;
        const bool rand = (IstLogX() || IstLogY()) && IstRand2cm();
        for (qsizetype n = 0; n < r.BerPunkte.size(); ++n) {
            // Inside the loop, so a bar that cannot be drawn costs just itself and the next one
            // follows.
            try {
                // Summed values are moved half a unit to the right. Standardising comes after
                // that: n = 7 with mue = 5 and Sigma = 2 gives 1, or 1.25 when summed.
                double x = double(n) + (r.summiert ? 0.5 : 0.0);
                if (r.normiert)
                    x = (x - r.mue) / r.Sigma;
                const TBalken b{r,
                                n,
                                x,
                                w,
                                Balkenfarbe(r, n),
                                r.HistoTransparent,
                                GibBildY(k, 0),
                                Y(k, r.BerPunkte[n]),
                                GibBildX(k, f.u1 + (rand ? 2.2 : 1.2)),
                                GibBildX(k, f.u1 + 1.2),
                                GibBildX(k, f.u2 - 1.2)};
                switch (r.HistoForm) {
                case 1:
                    Stab(k, b);
                    break;
                case 2:
                case 3:
                    if (r.DreiD == 0)
                        FlacheSaeule(k, b);
                    else
                        Kasten(k, b);
                    break;
                case 4:
                    Stufe(k, b);
                    break;
                }
            } catch (const TZeichenfehler &) {
            }
            // Stands after the catch, so the brush is white again even if the drawing broke off.
            k.Canvas.Brush.Color = clWhite;
        }
    }
}

void ZeichneVerteilungspunkte(TZeichenkontext &k)
{
    if (DatenGesperrt(k))
        return;
    const TMassstab &f = k.Fenster;
    for (int i = 1; i <= 6; ++i) {
        if (!VerteilungGewaehlt(k, i))
            continue;
        const TBerDatenRecord &r = BerDaten[i];
        for (qsizetype n = 0; n < r.BerPunkte.size(); ++n) {
            try {
                // Unlike the bars, the markers take the half-unit shift of a summed distribution
                // only if korrektur is set as well.
                double x = double(n) + (r.korrektur && r.summiert ? 0.5 : 0.0);
                if (r.normiert)
                    x = (x - r.mue) / r.Sigma;
                const int X = GibBildX(k, x / f.faktor);
                // A marker is tested as a bar without width, with the 1.2 cm limit whatever "Rand
                // 2cm" says.
                if (!BalkenSichtbar(k, X, X, GibBildX(k, f.u1 + 1.2)))
                    continue;
                // The marker routine expects cm, so both coordinates are divided by their scales
                // here.
                ZeichneMarkenform(k, r.PunktForm, x / f.faktor, r.BerPunkte[n] / f.faktory,
                                  k.Einstellungen.farbig ? r.PunktFarbe[1] : clBlack, true);
            } catch (const TZeichenfehler &) {
            }
            k.Canvas.Brush.Color = clWhite;
        }
    }
}
