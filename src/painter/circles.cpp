// Circles and axis-parallel ellipses of plane geometry (Ellipsen 1..10, centres Punkte 11..20):
// in pass 1 the "transparent" fill discs, in pass 0 outline, fill and centre mark; circles
// not "vorne" (unten) first, the others after the polygons.
#include "document/document_globals.h"
#include "formula/pi_fraction_text.h"
#include "painter/line_primitives.h"
#include "painter/painter_sections.h"
#include "platform/canvas.h"

#include <cmath>

namespace {

// Turns a missing or non-finite number into TZeichenfehler, so the code below needs no check of
// its own. Each use here runs inside a try that gives up just the one disc, outline or mark.
double Lies(const QString &text)
{
    const std::optional<double> wert = LiesZahl(text);
    if (!wert || !std::isfinite(*wert))
        throw TZeichenfehler();
    return *wert;
}

// Draws the ellipse of circle nr with the current pen and brush.
void Ellipse(TZeichenkontext &k, int nr)
{
    // The centre is stored apart from the radii: circle 3 takes its radii from Ellipsen[3] and its
    // centre from Punkte[13]. All four texts are read before drawing, so an unreadable one leaves
    // nothing half drawn.
    const TReserve &e = Ellipsen[nr];
    const TPunkte &mitte = Punkte[10 + nr];
    const double cx = Lies(mitte.xStr), cy = Lies(mitte.yStr);
    const double rx = Lies(e.rechts), ry = Lies(e.oben);
    const TMassstab &f = k.Fenster;
    // The radius is added in axis units and only then scaled, which gives an ellipse where the two
    // axes differ in scale. With cx = 3, rx = 2 and faktor = 2 it reaches from 0.5 to 2.5.
    k.Canvas.Ellipse(GibBildX(k, (cx - rx) / f.faktor), GibBildY(k, (cy + ry) / f.faktory),
                     GibBildX(k, (cx + rx) / f.faktor), GibBildY(k, (cy - ry) / f.faktory));
}

TColor Schwarzweiss(const TZeichenkontext &k, TColor farbe)
{
    // The condition is the whole "or": without colour, white stays white and any other colour
    // turns black.
    return k.Einstellungen.farbig || farbe == clWhite ? farbe : clBlack;
}

// The offset 0.07 is added after the division by the scale, so the mark keeps its size when the
// axes are rescaled. A fuell outside 1..3 draws nothing, though pen and brush have been changed by
// then.
void Mittelpunktmarke(TZeichenkontext &k, const TPunkte &mitte)
{
    TCanvas &c = k.Canvas;
    const TMassstab &f = k.Fenster;
    const double x = Lies(mitte.xStr) / f.faktor, y = Lies(mitte.yStr) / f.faktory;
    c.Pen.Color = k.Einstellungen.farbig ? mitte.Farbe : clBlack;
    c.Pen.Width = GibStiftbreite(k, 40);
    c.Pen.Style = psSolid;
    c.Brush.Style = bsSolid;
    switch (mitte.fuell) {
    case 1:
        c.MoveTo(GibBildX(k, x + 0.07), GibBildY(k, y - 0.07));
        c.LineTo(GibBildX(k, x - 0.07), GibBildY(k, y + 0.07));
        c.MoveTo(GibBildX(k, x + 0.07), GibBildY(k, y + 0.07));
        c.LineTo(GibBildX(k, x - 0.07), GibBildY(k, y - 0.07));
        break;
    case 2:
    case 3:
        c.Brush.Color = mitte.fuell == 2 ? clWhite : c.Pen.Color;
        c.Ellipse(GibBildX(k, x - 0.07), GibBildY(k, y + 0.07), GibBildX(k, x + 0.07),
                  GibBildY(k, y - 0.07));
        break;
    }
}

void ZeichneKreisUmriss(TZeichenkontext &k, int nr)
{
    TCanvas &c = k.Canvas;
    TReserve &e = Ellipsen[nr];
    const TPunkte &mitte = Punkte[10 + nr];
    try {
        // Cleared first and set only once Ellipse has returned, so a centre or radius that throws
        // leaves the circle marked as not drawn.
        e.kreisgezeichnet = false;
        if (e.Farbe == clWhite)
            e.Farbe = 0xFBFBFB;
        c.Brush.Color = Schwarzweiss(k, e.Farbe);
        // Radius holds a fill code here, not a length. Code "2" stays clear like "0" because
        // ZeichneKreisScheibe has filled it in pass 1; a solid brush would cover what was drawn
        // since. An unlisted code keeps the brush style of the previous figure.
        if (e.Radius == QLatin1String("0") || e.Radius == QLatin1String("2"))
            c.Brush.Style = bsClear;
        else if (e.Radius == QLatin1String("1"))
            c.Brush.Style = bsSolid;
        else if (e.Radius == QLatin1String("3"))
            c.Brush.Style = bsBDiagonal;
        else if (e.Radius == QLatin1String("4"))
            c.Brush.Style = bsFDiagonal;
        else if (e.Radius == QLatin1String("5"))
            c.Brush.Style = bsHorizontal;
        c.Pen.Color = k.Einstellungen.farbig ? mitte.Farbe : clBlack;
        c.Pen.Style = psSolid;
        switch (e.Art) {
        case 0:
        case 1:
        case 2:
            c.Pen.Width = GibStiftbreite(k, GibLinienbreite(e.Art));
            break;
        case 3:
            c.Pen.Style = psDash;
            c.Pen.Width = 1;
            break;
        }
        // An empty centre is skipped without an exception, and kreisgezeichnet stays false.
        if (!mitte.xStr.isEmpty() && !mitte.yStr.isEmpty()) {
            Ellipse(k, nr);
            e.kreisgezeichnet = true;
        }
        c.Pen.Style = psSolid;
    } catch (const TZeichenfehler &) {
        // The dashed style of Art 3 must not carry over to later figures, so it is reset on the
        // failing path too.
        c.Pen.Style = psSolid;
        return;
    }
    // The mark comes after the outline so that the fill cannot cover it. Its own try keeps a
    // failing mark from undoing kreisgezeichnet, since the circle itself is on the canvas.
    if (e.mitte == QLatin1String("1") && !mitte.xStr.isEmpty() && !mitte.yStr.isEmpty()) {
        try {
            Mittelpunktmarke(k, mitte);
        } catch (const TZeichenfehler &) {
        }
        c.Brush.Color = clWhite;
    }
}

void ZeichneKreisScheibe(TZeichenkontext &k, int nr)
{
    TCanvas &c = k.Canvas;
    const TReserve &e = Ellipsen[nr];
    try {
        c.Brush.Color = Schwarzweiss(k, e.Farbe);
        c.Brush.Style = bsSolid;
        c.Pen.Color = clWhite;
        c.Pen.Width = 0;
        c.Pen.Style = psSolid;
        Ellipse(k, nr);
    } catch (const TZeichenfehler &) {
    }
}

} // namespace

// Runs twice in a pass, with zuerst true and then false; e.unten decides which of the two calls
// draws the circle, so none is drawn twice.
void ZeichneKreise(TZeichenkontext &k, bool zuerst)
{
    for (int nr = 1; nr <= 10; ++nr) {
        TReserve &e = Ellipsen[nr];
        if (e.id == 1) {
            // A circle with id 1 is not drawn. Its flag is cleared in pass 0 only, the pass in
            // which ZeichneKreisUmriss sets the flag for the others.
            if (!k.Durchgang)
                e.kreisgezeichnet = false;
            continue;
        }
        if (e.unten != zuerst)
            continue;
        if (k.Durchgang) {
            if (e.Radius == QLatin1String("2"))
                ZeichneKreisScheibe(k, nr);
        } else {
            ZeichneKreisUmriss(k, nr);
        }
    }
    k.Canvas.Brush.Color = clWhite;
    k.Canvas.Brush.Style = bsSolid;
    k.Canvas.Pen.Color = clBlack;
}
