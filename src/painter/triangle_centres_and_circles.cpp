// Euler line and special circles of triangle records, their special points (stored back as
// coordinate texts), and the point markers of every Vielecke record.
#include "formula/pi_fraction_text.h"
#include "painter/line_primitives.h"
#include "painter/polygon_drawing.h"
#include "platform/canvas.h"
#include "platform/core/number_text.h"

#include <cmath>

namespace {

// Maps a circle given in world units to a canvas ellipse. X and Y are divided by their own scale,
// so unequal axis scales flatten it: r = 2 with faktor 1 and faktory 2 gives a half width of 2 cm
// and a half height of 1 cm.
void Kreis(TVieleckZeichnung &z, const TPunkte &element, TVector M, double r)
{
    TZeichenkontext &k = z.k;
    const TMassstab &f = k.Fenster;
    k.Canvas.Pen.Color = Stiftfarbe(k, element.Farbe);
    k.Canvas.Brush.Style = bsClear;
    SetzeStrichcode(k, element.art2);
    k.Canvas.Ellipse(GibBildX(k, (M.X - r) / f.faktor), GibBildY(k, (M.Y + r) / f.faktory),
                     GibBildX(k, (M.X + r) / f.faktor), GibBildY(k, (M.Y - r) / f.faktory));
    z.etwasGezeichnet = true;
}

// Overwrites the record's coordinate texts with undivided world values. ZeichneVieleckPunkte reads
// them back through LiesKoordinate, so computed points and typed points share one marker path.
void SchreibePunkt(TPunkte &p, TVector wert)
{
    p.xStr = FloatToText(wert.X);
    p.yStr = FloatToText(wert.Y);
}

// Text that is no number, and NaN or infinity, end in TZeichenfehler, so only finite values reach
// the pixel mapping.
double LiesKoordinate(const QString &text)
{
    const std::optional<double> wert = LiesZahl(text);
    if (!wert || !std::isfinite(*wert))
        throw TZeichenfehler();
    return *wert;
}

} // namespace

// Works through slots 5 to 8 of a triangle, each shown only when its fuell is 5. Other polygons
// return early, with the pen already set to solid.
void ZeichneBesondereKreise(TVieleckZeichnung &z)
{
    TZeichenkontext &k = z.k;
    TVieleck &v = z.v;
    k.Canvas.Pen.Style = psSolid;
    if (!IstDreieck(z.index))
        return;
    // Punktzahl caps the slots: with 6 only the Euler line and the incircle can appear, and below
    // 5 the loop does not run.
    for (int nr = 5; nr <= std::min(8, z.Punktzahl); ++nr) {
        TVector A, B, C;
        switch (nr) {
        case 5:
            if (v.Winkel[5].fuell != 5)
                break;
            {
                // The corners are parsed inside each case, after the visibility test, so a
                // triangle with nothing to show here never fails on unreadable coordinates.
                LiesDreieck(v, A, B, C);
                const TVector H = Pruefe(BerechneHoehenschnittpunkt(A, B, C));
                const TVector U = Pruefe(BerechneUmkreismittelpunkt(A, B, C));
                const TVector UH = GibVerbindungsvektor(U, H);
                const double abstand = GibVektorlaenge(UH);
                // In an equilateral triangle both centres coincide. The line then has no direction
                // and the division below would be by almost zero, so nothing is drawn.
                if (abstand > 0.001) {
                    k.Canvas.Pen.Color = Stiftfarbe(k, v.Winkel[5].Farbe);
                    k.Canvas.Brush.Style = bsClear;
                    SetzeStrichcode(k, v.Winkel[5].art2);
                    // The unit vector lets the line stick out one world unit past both centres: U
                    // = (0, 0) and H = (3, 0) give a line from (-1, 0) to (4, 0).
                    const TVector e = DividiereVektor(UH, abstand);
                    Strecke(k, SubtrahiereVektoren(U, e), AddiereVektoren(H, e));
                    z.etwasGezeichnet = true;
                }
            }
            break;
        case 6:
            if (v.Winkel[6].fuell != 5)
                break;
            LiesDreieck(v, A, B, C);
            Kreis(z, v.Winkel[6], Pruefe(BerechneInkreismittelpunkt(A, B, C)),
                  Pruefe(BerechneInkreisradius(A, B, C)));
            break;
        case 7:
            if (v.Winkel[7].fuell != 5)
                break;
            LiesDreieck(v, A, B, C);
            Kreis(z, v.Winkel[7], Pruefe(BerechneUmkreismittelpunkt(A, B, C)),
                  Pruefe(BerechneUmkreisradius(A, B, C)));
            break;
        case 8:
            // This circle needs its centre point and its own slot shown; hiding either one
            // suppresses both the drawing and the write-back.
            if (v.Punkt[8].fuell != 5 || v.Winkel[8].fuell != 5)
                break;
            {
                LiesDreieck(v, A, B, C);
                const TVector N = Pruefe(BerechneFeuerbachmittelpunkt(A, B, C));
                const double r = Pruefe(BerechneFeuerbachradius(A, B, C));
                SchreibePunkt(v.Punkt[8], N);
                Kreis(z, v.Winkel[8], N, r);
            }
            break;
        }
        // Undoes the stroke code of the slot just drawn, so that a dashed pen does not carry over
        // to the next one or to the caller.
        k.Canvas.Pen.Style = psSolid;
    }
}

// Draws the markers for at most 12 points. For a triangle's shown slots 4 to 8 the position is
// first computed and stored as text; after that all points take the same route from text to
// marker.
void ZeichneVieleckPunkte(TVieleckZeichnung &z)
{
    TZeichenkontext &k = z.k;
    TCanvas &c = k.Canvas;
    TVieleck &v = z.v;
    const TMassstab &f = k.Fenster;
    const int letzte = std::min(z.Punktzahl, 12);
    for (int nr = 1; nr <= letzte; ++nr) {
        TPunkte &p = v.Punkt[nr];
        c.Pen.Width = GibStiftbreite(k, 40);
        c.Pen.Color = Stiftfarbe(k, v.Farbe3);
        // Slot 8 is recomputed only while its circle is shown too. Otherwise its marker uses the
        // texts already in the record and keeps the pen colour Farbe3.
        if (IstDreieck(z.index) && nr >= 4 && nr <= 8 && p.fuell == 5
            && (nr != 8 || v.Winkel[8].fuell == 5)) {
            TVector A, B, C;
            LiesDreieck(v, A, B, C);
            std::optional<TVector> punkt;
            switch (nr) {
            case 4:
                punkt = BerechneSchwerpunkt(A, B, C);
                break;
            case 5:
                punkt = BerechneHoehenschnittpunkt(A, B, C);
                break;
            case 6:
                punkt = BerechneInkreismittelpunkt(A, B, C);
                break;
            case 7:
                punkt = BerechneUmkreismittelpunkt(A, B, C);
                break;
            case 8:
                punkt = BerechneFeuerbachmittelpunkt(A, B, C);
                break;
            }
            SchreibePunkt(p, Pruefe(punkt));
            // The centre in slot 8 takes the colour of its circle, the other special points their
            // own.
            c.Pen.Color = Stiftfarbe(k, nr == 8 ? v.Winkel[8].Farbe : p.Farbe);
        }
        c.Pen.Width = GibStiftbreite(k, 40);
        c.Pen.Style = psSolid;
        // Ort 0 gives a filled disc, 1 a white one and 2 a diagonal cross; other values leave the
        // point without a marker.
        if (p.fuell == 5 && p.Ort >= 0 && p.Ort <= 2) {
            // Dividing first makes the 0.07 offsets centimetres, so the marker size does not
            // depend on the axis scale. The text "3" with faktor 2 gives x = 1.5 and a marker from
            // 1.43 to 1.57.
            const double x = LiesKoordinate(p.xStr) / f.faktor;
            const double y = LiesKoordinate(p.yStr) / f.faktory;
            if (p.Ort == 2) {
                c.MoveTo(GibBildX(k, x + 0.07), GibBildY(k, y - 0.07));
                c.LineTo(GibBildX(k, x - 0.07), GibBildY(k, y + 0.07));
                c.MoveTo(GibBildX(k, x + 0.07), GibBildY(k, y + 0.07));
                c.LineTo(GibBildX(k, x - 0.07), GibBildY(k, y - 0.07));
            } else {
                c.Brush.Style = bsSolid;
                c.Brush.Color = p.Ort == 0 ? c.Pen.Color : clWhite;
                c.Ellipse(GibBildX(k, x - 0.07), GibBildY(k, y + 0.07), GibBildX(k, x + 0.07),
                          GibBildY(k, y - 0.07));
            }
            z.etwasGezeichnet = true;
        }
        c.Brush.Color = clWhite;
    }
}
