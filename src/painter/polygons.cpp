// The section of the Vielecke records: record loop, corners, interior fill and the corner
// measures written back into the records, then the steps of polygon_drawing.h in order.
#include "document/document_bounds.h"
#include "document/document_globals.h"
#include "formula/pi_fraction_text.h"
#include "painter/line_primitives.h"
#include "painter/painter_sections.h"
#include "painter/polygon_drawing.h"
#include "platform/canvas.h"

#include <cmath>
#include <numbers>

// World units divided by the scale of the axis give cm, which GibBildX and GibBildY turn into
// pixels: with faktor 2, x = 6 lies at 3 cm.
QPoint Bildpunkt(const TZeichenkontext &k, TVector p)
{
    return QPoint(GibBildX(k, p.X / k.Fenster.faktor), GibBildY(k, p.Y / k.Fenster.faktory));
}

TColor Stiftfarbe(const TZeichenkontext &k, TColor farbe)
{
    return k.Einstellungen.farbig ? farbe : clBlack;
}

// The widths are passed in thousandths of a cm. An unknown code gives a solid pen and keeps the
// width set before.
void SetzeStrichcode(TZeichenkontext &k, int code)
{
    TPen &stift = k.Canvas.Pen;
    stift.Style = psSolid;
    switch (code) {
    case 0:
        stift.Width = GibStiftbreite(k, 15);
        break;
    case 1:
        stift.Width = GibStiftbreite(k, 40);
        break;
    case 2:
        stift.Width = GibStiftbreite(k, 60);
        break;
    case 3:
        stift.Style = psDash;
        stift.Width = 1;
        break;
    }
}

void Strecke(TZeichenkontext &k, TVector a, TVector b)
{
    const QPoint A = Bildpunkt(k, a);
    const QPoint B = Bildpunkt(k, b);
    k.Canvas.MoveTo(A.x(), A.y());
    k.Canvas.LineTo(B.x(), B.y());
}

TVector Pruefe(const std::optional<TVector> &p)
{
    if (!p)
        throw TZeichenfehler();
    return *p;
}

double Pruefe(const std::optional<double> &r)
{
    if (!r)
        throw TZeichenfehler();
    return *r;
}

namespace {

// Text that is no number, or a number that is not finite, ends the record by exception, so the
// geometry steps never see such a coordinate.
double LiesKoordinate(const QString &text)
{
    const std::optional<double> wert = LiesZahl(text);
    if (!wert || !std::isfinite(*wert))
        throw TZeichenfehler();
    return *wert;
}

// The rounding accepts values from 0.5 up to, but not including, 1.5 as a polyline.
bool IstStreckenzug(const TVieleck &v)
{
    return std::lround(v.tt) == 1;
}

// The interior (or the transparent fill in pass 1) of the record.
void ZeichneVieleckFlaeche(TVieleckZeichnung &z, bool transparent)
{
    TCanvas &c = z.k.Canvas;
    TVieleck &v = z.v;
    c.Pen.Color = clWhite;
    c.Pen.Style = psSolid;
    c.Pen.Width = 0;
    c.Brush.Color = z.k.Einstellungen.farbig ? v.Farbe2 : clBlack;
    if (v.Farbe2 == clWhite)
        v.Farbe2 = 0xFBFBFB;
    const bool streckenzug = IstStreckenzug(v);
    if (transparent) {
        c.Brush.Style = bsSolid;
    } else {
        // Code 2 stays clear here because its fill belongs to the other pass, which calls this
        // method with transparent set.
        switch (v.gefuellt) {
        case 0:
            c.Brush.Style = bsSolid;
            break;
        case 1:
        case 2:
            c.Brush.Style = bsClear;
            break;
        case 3:
            c.Brush.Style = bsBDiagonal;
            break;
        case 4:
            c.Brush.Style = bsFDiagonal;
            break;
        }
    }
    if (streckenzug)
        c.Brush.Style = bsClear;
    // Polylines and angle records have no interior of their own; the brush is set all the same,
    // but no polygon follows.
    if (streckenzug || IstWinkelOderBogen(z.index, v) || z.n < kKleinsteEcken || z.n > kGroessteEcken)
        return;
    QList<QPoint> ecken;
    for (int i = 1; i <= z.n; ++i)
        ecken.append(z.K[std::size_t(i)]);
    c.Polygon(ecken);
    // A clear brush leaves no more than the thin white edge, which does not count as something
    // drawn.
    if (c.Brush.Style != bsClear)
        z.etwasGezeichnet = true;
}

// Both passes: the corners, then what the pass draws of the record.
void ZeichneRecord(TZeichenkontext &k, int index)
{
    // The corners are read completely before the first drawing call, so a bad coordinate leaves no
    // half-drawn figure. The caller has to keep ecken at 8 or below, as W and K are indexed up to
    // it.
    TVieleck &v = Vielecke[index];
    TVieleckZeichnung z{k, v, index};
    z.n = std::max(v.ecken, 0);
    for (int i = 1; i <= z.n; ++i) {
        z.W[std::size_t(i)] = {LiesKoordinate(v.Punkt[i].xStr), LiesKoordinate(v.Punkt[i].yStr)};
        z.K[std::size_t(i)] = Bildpunkt(k, z.W[std::size_t(i)]);
    }
    const bool streckenzug = IstStreckenzug(v);
    // The two ends of a polyline have no angle: with five corners the loops visit 2 to 4.
    const int erste = streckenzug ? 2 : 1;
    const int letzte = streckenzug ? z.n - 1 : z.n;
    // BerechneEckmasse tests points against this polygon, so it must be filled before the first
    // corner is measured.
    auto baueVieleckpolygon = [&] {
        z.Vieleckpolygon.clear();
        for (int i = 1; i <= z.n; ++i)
            z.Vieleckpolygon.push_back(z.W[std::size_t(i)]);
    };

    if (k.Durchgang) {
        if (v.gefuellt == 2)
            ZeichneVieleckFlaeche(z, true);
        baueVieleckpolygon();
        for (int i = erste; i <= letzte; ++i) {
            BerechneEckmasse(z, i);
            // BerechneEckmasse stores the side that starts at its corner, and on a polyline the
            // loop begins at 2, so the first side is measured here.
            if (streckenzug)
                v.Punkt[1].laengeP = GibVektorlaenge(GibVerbindungsvektor(z.W[1], z.W[2]));
            if (v.Winkel[i].fuell == 5 && v.winkelgefuellt == 2)
                ZeichneWinkelmarke(z, i, false);
            if (v.Winkel2[i].fuell == 5 && v.winkelgefuellt2 == 2)
                ZeichneWinkelmarke(z, i, true);
        }
        v.Figurgezeichnet = z.etwasGezeichnet;
        return;
    }

    ZeichneVieleckFlaeche(z, false);
    // With fill code 2 the corner measures are not computed again; the marks below then use what
    // the k.Durchgang pass wrote into the record.
    if (v.gefuellt != 2)
        baueVieleckpolygon();
    for (int i = erste; i <= letzte; ++i) {
        if (v.gefuellt != 2)
            BerechneEckmasse(z, i);
        if (v.Winkel[i].fuell == 5)
            ZeichneWinkelmarke(z, i, false);
        if (v.Winkel2[i].fuell == 5)
            ZeichneWinkelmarke(z, i, true);
    }
    // Drawn after the fill and the angle marks, so that the edges stay visible on top of the
    // sectors.
    ZeichneVieleckUmriss(z);
    if (IstDreieck(index)) {
        ZeichneHoehen(z);
        ZeichneWinkelhalbierende(z);
        ZeichneMittelsenkrechte(z);
        ZeichneSeitenhalbierende(z);
    }
    ZeichneBesondereKreise(z);
    ZeichneVieleckPunkte(z);
    v.Figurgezeichnet = z.etwasGezeichnet;
}

} // namespace

void LiesDreieck(const TVieleck &v, TVector &A, TVector &B, TVector &C)
{
    A = {LiesKoordinate(v.Punkt[1].xStr), LiesKoordinate(v.Punkt[1].yStr)};
    B = {LiesKoordinate(v.Punkt[2].xStr), LiesKoordinate(v.Punkt[2].yStr)};
    C = {LiesKoordinate(v.Punkt[3].xStr), LiesKoordinate(v.Punkt[3].yStr)};
}

// Finds the interior angle in two steps: BerechneWinkel gives a signed angle w, then a test point
// close to the corner shows on which side the interior lies. The flag f holds the result; it
// decides between the angle and its complement to 360 degrees and is kept for ZeichneWinkelmarke.
// Vieleckpolygon must already be built.
void BerechneEckmasse(TVieleckZeichnung &z, int i)
{
    const int n = z.n;
    const TVector V = z.W[std::size_t(i)];
    const TVector A = z.W[std::size_t(i == 1 ? n : i - 1)];
    const TVector B = z.W[std::size_t(i == n ? 1 : i + 1)];
    const float w = BerechneWinkel(float(A.X), float(A.Y), float(V.X), float(V.Y), float(B.X),
                                   float(B.Y));
    TPunkte &ecke = z.v.Punkt[i];
    ecke.laengeP = GibVektorlaenge(GibVerbindungsvektor(V, B));
    const TVector M = MultipliziereVektor(AddiereVektoren(A, B), 0.5);
    const double d = GibVektorlaenge(GibVerbindungsvektor(V, M));
    bool f;
    const double seite = GibVektorlaenge(GibVerbindungsvektor(A, V));
    // Near a straight angle M almost coincides with V and gives no usable direction. The test
    // point is then 0.01 to the left of the side from A to V: for A = (0, 0) and V = (4, 0) it is
    // (4, 0.01).
    if ((w < -3 || w > 3) && seite > 0.0001) {
        const TVector T{V.X - 0.01 * (V.Y - A.Y) / seite, V.Y + 0.01 * (V.X - A.X) / seite};
        f = !PruefePunktImPolygon(T, z.Vieleckpolygon);
    } else {
        TVector T = M;
        // The point lies 0.01 beyond V, on the side away from M. If V and M coincide, M itself is
        // tested, which avoids a division by zero.
        if (d != 0)
            T = SubtrahiereVektoren(V, MultipliziereVektor(GibVerbindungsvektor(V, M), 0.01 / d));
        const bool innen = PruefePunktImPolygon(T, z.Vieleckpolygon);
        f = (innen && w < 0) || (!innen && w > 0);
    }
    // Example: w = -1.57 becomes about 270 degrees and, with f false, 90; with f true it stays
    // 270.
    double grad = double(w) * 180 / std::numbers::pi;
    if (grad < 0)
        grad += 360;
    if (!f)
        grad = 360 - grad;
    // Rounding, or 360 minus an angle of zero, can yield a full turn, which is stored as 0.
    if (grad > 359.999)
        grad = 0;
    ecke.winkelP = grad;
    // Angle records keep f apart and hold merke at false, so their first mark runs from the next
    // corner to the previous one whatever the orientation.
    if (IstWinkelOderBogen(z.index, z.v)) {
        ecke.merkgegenwinkel = f;
        ecke.merke = false;
    } else {
        ecke.merke = f;
    }
}

void ZeichneVielecke(TZeichenkontext &k)
{
    TCanvas &c = k.Canvas;
    c.Brush.Color = clWhite;
    c.Brush.Style = bsSolid;
    c.Pen.Color = clBlack;
    // Cleared for all records first, so that those skipped below do not keep the flag of an
    // earlier drawing.
    for (int index = 0; index <= 49; ++index)
        Vielecke[index].Figurgezeichnet = false;
    for (int index = 0; index <= 49; ++index) {
        TVieleck &v = Vielecke[index];
        if (v.Punkt[1].xStr.isEmpty() || v.Punkt[1].yStr.isEmpty() || v.Punkt[2].xStr.isEmpty()
            || v.Punkt[3].xStr.isEmpty() || v.Mode != 1)
            continue;
        // The corner arrays hold 8 corners; a damaged document may claim more.
        if (v.ecken > 8)
            continue;
        // A failing record ends alone and the loop goes on with the next. What it had already put
        // on the canvas stays there, but it counts as not drawn.
        try {
            ZeichneRecord(k, index);
        } catch (const TZeichenfehler &) {
            v.Figurgezeichnet = false;
        }
    }
}
