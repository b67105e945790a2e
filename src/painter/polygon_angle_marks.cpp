// The angle marks at the corners of Vielecke records: a sector, one to three arcs and an
// optional arrowhead showing a sense of rotation.
#include "painter/line_primitives.h"
#include "painter/polygon_drawing.h"
#include "platform/canvas.h"

#include <cmath>

namespace {

// Pixel corners of the rectangle around the full circle of an arc, left and top first. Arc and Pie
// take it together with two points that merely give the directions of the start and end rays.
struct TBogenKasten
{
    int x1, y1, x2, y2;
};

} // namespace

// Needs Punkt[i].merke from BerechneEckmasse, since that flag decides at which neighbour the arc
// starts. While k.Durchgang is set, the sole thing drawn is a sector with fill code 2; the other
// pass draws the sector with fill code 0, the arcs and the arrowhead.
void ZeichneWinkelmarke(TVieleckZeichnung &z, int i, bool zweiter)
{
    TZeichenkontext &k = z.k;
    TCanvas &c = k.Canvas;
    const TVieleck &v = z.v;
    const TMassstab &f = k.Fenster;
    const int n = z.n;
    const bool winkel = IstWinkelOderBogen(z.index, v);
    const TPunkte &satz = zweiter ? v.Winkel2[i] : v.Winkel[i];
    const int fuellart = zweiter ? v.winkelgefuellt2 : v.winkelgefuellt;
    // An angle or arc record takes its line code and its suppression from the point items 11
    // (Winkel) and 12 (Winkel2), not from corner i.
    const int strichcode = winkel ? (zweiter ? v.Punkt[12].art2 : v.Punkt[11].art2) : 0;
    const bool unterdrueckt =
        winkel && (zweiter ? v.Punkt[12].merkgegenwinkel : v.Punkt[11].merkgegenwinkel);

    const TVector V = z.W[std::size_t(i)];
    const int vorher = i == 1 ? n : i - 1;
    const int nachher = i == n ? 1 : i + 1;
    // Winkel covers the interior angle counter-clockwise, Winkel2 the rest of the full turn.
    const bool vonA = v.Punkt[i].merke != zweiter;
    // With merke true, Winkel runs from the previous corner to the next, with merke false the
    // other way round. Winkel2 swaps the two ends, so both marks together fill the full turn.
    const int start = vonA ? vorher : nachher;
    const int ende = vonA ? nachher : vorher;
    const QPoint S = z.K[std::size_t(start)];
    const QPoint E = z.K[std::size_t(ende)];

    const bool fest = winkel && v.autoradius == 0;
    double r;
    if (fest) {
        r = v.radius;
    } else {
        // Font size 8 gives a radius of 1 cm for the first mark of an angle record and 0.5 cm
        // otherwise; size 32 doubles both.
        const double faktorR = winkel && !zweiter ? 1.0 : 0.5;
        const double groesse = zweiter ? v.Schrift4.size : v.Schrift3.size;
        r = faktorR * std::sqrt(std::max(groesse, 0.0) / 8);
    }
    const double s = winkel && (strichcode == 1 || strichcode == 2) ? 0.1 : 0.05;
    // Three arcs lie evenly around the plain radius: from r = 1 and s = 0.05 the loop below draws
    // 1.05, 1 and 0.95.
    if (satz.art2 == 3)
        r += s;
    // A fixed radius is in world units and is divided by the scale of each axis, so the mark
    // becomes an ellipse when faktor and faktory differ. The automatic radius is already in cm and
    // stays a circle.
    auto kasten = [&](double radius) {
        if (fest)
            return TBogenKasten{GibBildX(k, (V.X - radius) / f.faktor),
                                GibBildY(k, (V.Y + radius) / f.faktory),
                                GibBildX(k, (V.X + radius) / f.faktor),
                                GibBildY(k, (V.Y - radius) / f.faktory)};
        return TBogenKasten{GibBildX(k, V.X / f.faktor - radius),
                            GibBildY(k, V.Y / f.faktory + radius),
                            GibBildX(k, V.X / f.faktor + radius),
                            GibBildY(k, V.Y / f.faktory - radius)};
    };
    const TColor fuellfarbe = Stiftfarbe(k, satz.Farbe2);

    if (k.Durchgang) {
        if (fuellart != 2 || unterdrueckt)
            return;
        c.Brush.Color = fuellfarbe;
        c.Brush.Style = bsSolid;
        c.Pen.Style = psSolid;
        c.Pen.Width = 0;
        c.Pen.Color = fuellfarbe;
        const TBogenKasten b = kasten(r);
        c.Pie(b.x1, b.y1, b.x2, b.y2, S.x(), S.y(), E.x(), E.y());
        z.etwasGezeichnet = true;
        return;
    }

    if (!unterdrueckt) {
        if (fuellart == 0) {
            c.Brush.Color = fuellfarbe;
            c.Brush.Style = bsSolid;
            c.Pen.Style = psSolid;
            c.Pen.Width = 0;
            c.Pen.Color = fuellfarbe;
            const TBogenKasten b = kasten(r);
            c.Pie(b.x1, b.y1, b.x2, b.y2, S.x(), S.y(), E.x(), E.y());
        } else {
            c.Brush.Style = bsClear;
        }
    } else if (fuellart != 0) {
        c.Brush.Style = bsClear;
    }
    if (winkel) {
        SetzeStrichcode(k, strichcode);
    } else {
        c.Pen.Style = psSolid;
        c.Pen.Width = GibStiftbreite(k, 15);
    }
    c.Pen.Color = Stiftfarbe(k, satz.Farbe);
    if (!unterdrueckt) {
        double radius = r;
        // The arrow codes 4 and 5 also get a single arc.
        const int boegen = satz.art2 == 2 ? 2 : satz.art2 == 3 ? 3 : 1;
        for (int b = 0; b < boegen; ++b) {
            const TBogenKasten kb = kasten(radius);
            c.Arc(kb.x1, kb.y1, kb.x2, kb.y2, S.x(), S.y(), E.x(), E.y());
            radius -= s;
        }
        z.etwasGezeichnet = true;
    }

    // The arrowhead belongs to an arc; it is left out with its suppressed arc.
    if ((satz.art2 != 4 && satz.art2 != 5) || unterdrueckt)
        return;
    // Code 4 puts the tip on the ray where the arc ends, code 5 on the ray where it starts.
    const TVector strahl = z.W[std::size_t(satz.art2 == 4 ? ende : start)];
    const TVector u = NormiereVektor(GibVerbindungsvektor(V, strahl));
    TVector spitze; // in cm
    if (fest) {
        spitze = {(V.X + r * u.X) / f.faktor, (V.Y + r * u.Y) / f.faktory};
    } else {
        // Dividing by two different scales changes the length of u, so the direction is normalised
        // again before the radius in cm is laid off along it.
        const TVector richtung = NormiereVektor({u.X / f.faktor, u.Y / f.faktory});
        spitze = {V.X / f.faktor + r * richtung.X, V.Y / f.faktory + r * richtung.Y};
    }
    // The ray direction turned by a quarter turn counter-clockwise, then converted to cm.
    const TVector t{-u.Y / f.faktor, u.X / f.faktory};
    const double laenge = GibVektorlaenge(t);
    if (laenge == 0)
        throw TZeichenfehler();
    const TVector th{t.X / laenge, t.Y / laenge};
    // The head grows with the root of the radius: r = 3 gives a length of 0.25 and a full width of
    // 0.2, r = 0.75 half of that.
    const double kk = std::sqrt(std::max(r, 0.0) / 3);
    // The arc runs counter-clockwise. At its end the base lies behind the tip (-1), so the head
    // points onward; at its start the base lies ahead (+1), so the head points clockwise out of
    // the arc.
    const double vorz = satz.art2 == 4 ? -1.0 : 1.0;
    const TVector basis{spitze.X + vorz * 0.25 * kk * th.X, spitze.Y + vorz * 0.25 * kk * th.Y};
    const TVector quer{th.Y * 0.1 * kk, -th.X * 0.1 * kk};
    c.Pen.Color = Stiftfarbe(k, satz.Farbe);
    c.Brush.Color = Stiftfarbe(k, satz.Farbe);
    auto punkt = [&](TVector p) { return QPoint(GibBildX(k, p.X), GibBildY(k, p.Y)); };
    c.Polygon({punkt(spitze), punkt({basis.X + quer.X, basis.Y + quer.Y}),
               punkt({basis.X - quer.X, basis.Y - quer.Y})});
}
