// The three axes of the 3D geometry view: lines, arrowheads, ticks, numbers and captions.
#include "geometry3d/view_layers.h"
#include "geometry3d/view_mapping.h"
#include "painter/line_primitives.h"

#include <initializer_list>

namespace {

// Strokes with whatever pen is current, so Stift has to run first. Both ends are given in view
// coordinates and mapped to canvas points here.
void Linie(TZeichenkontext &k, double x1, double y1, double x2, double y2)
{
    k.Canvas.MoveTo(GibBildX3D(k, x1), GibBildY3D(k, y1));
    k.Canvas.LineTo(GibBildX3D(k, x2), GibBildY3D(k, y2));
}

// A filled arrowhead: the tip and its further corners relative to the tip, in cm.
void Pfeilspitze(TZeichenkontext &k, double x, double y, std::initializer_list<QPointF> ecken)
{
    // The tip is the first corner and the others follow in the order given, so that order decides
    // the outline: a corner listed between two others can notch the back of the head.
    QList<QPoint> punkte{GibBild3D(k, x, y)};
    for (const QPointF &e : ecken)
        punkte.append(GibBild3D(k, x + e.x(), y + e.y()));
    k.Canvas.Polygon(punkte);
}

// Sets colour, style and width together so that nothing from an earlier step lingers. The axes use
// 40 for shafts and ticks and 2 for the thin outline of a filled arrowhead.
void Stift(TZeichenkontext &k, TColor farbe, int tausendstel)
{
    k.Canvas.Pen.Color = farbe;
    k.Canvas.Pen.Style = psSolid;
    k.Canvas.Pen.Width = GibStiftbreite(k, tausendstel);
}

// Ticks of 0.16 cm across the x1-axis (vertical) at the diagonal position d.
void DiagonalStrich(TZeichenkontext &k, double d)
{
    // The x1-axis lies on the picture's diagonal, so one number d gives both coordinates. Callers
    // pass n / 2.0, because one x1 unit is half a unit each way: n = 3 puts the tick at x = 1.5,
    // from y = 1.42 to 1.58.
    Linie(k, d, d - 0.08, d, d + 0.08);
}

void SenkrechterStrich(TZeichenkontext &k, double x)
{
    Linie(k, x, -0.08, x, 0.08);
}

void WaagerechterStrich(TZeichenkontext &k, double y)
{
    Linie(k, -0.08, y, 0.08, y);
}

// The label font record: "Tahoma" (or "Arial"), size 10, in `farbe`; a clear brush.
TFont Beschriftungsschrift(TZeichenkontext &k, TColor farbe)
{
    TFont schrift;
    schrift.Name = k.Einstellungen.Raum.Arial ? QStringLiteral("Arial") : QStringLiteral("Tahoma");
    schrift.Size = 10;
    schrift.Color = farbe;
    // Replaces the solid black brush that the arrowheads leave on the canvas, so that text gets no
    // filled background. Whoever fills a shape after this has to set the brush again.
    k.Canvas.Brush.Color = clWhite;
    k.Canvas.Brush.Style = bsClear;
    return schrift;
}

// Also right for the negative halves, since the remainder of a multiple is 0 whatever its sign: -4
// with step 2 passes, -3 does not. The step must not be 0.
bool Vielfaches(int n, int schritt)
{
    return n % schritt == 0;
}

// achse counts from 0 for x1 to 2 for x3. The settings hold only the index of the chosen step,
// which is turned into the step itself here.
int Schritt(const TZeichenkontext &k, int achse)
{
    return Beschriftungsschritt3D(k.Einstellungen.Raum.Schrittindex[achse]);
}

// For the x1- and x2-axes only; the x3-axis has its own scale, faktory, and goes through
// Hochachsenzahl3D.
QString Zahl(const TZeichenkontext &k, int index)
{
    return Achsenzahl3D(index, k.Fenster.faktor, k.Einstellungen.Raum.xEinheitPosition);
}

bool Typ12(int Typ)
{
    return Typ == 1 || Typ == 2;
}

bool Typ03(int Typ)
{
    return Typ == 0 || Typ == 3;
}

} // namespace

// Draws the x1- and x2-axes, and only in the pass where Durchgang is not set; the x3-axis is left
// to ZeichneAchsenzahlen3D. Typ decides which halves appear, while the arrowhead shapes follow
// k.ks3D and k.merkks3d.
void ZeichneAchsen3D(TZeichenkontext &k, int Typ)
{
    if (k.Durchgang)
        return;
    const auto &a = k.Achsenbereich3D;
    const int u1 = k.Fenster.u1;
    const TRaumEinstellungen &r = k.Einstellungen.Raum;
    TCanvas &c = k.Canvas;

    Stift(k, clBlack, 40);
    // The front half runs towards negative coordinates. Its shaft stops 0.1 before the tip so that
    // the line does not show beyond the arrowhead: with u1 = -5, a range end of -3 gives a shaft
    // to -2.9, and an end of -8 is cut at the left edge, at -4.9.
    if (a[x1Vorn] < -0.1) {
        if (a[x1Vorn] > u1 - 0.3)
            Linie(k, 0, 0, a[x1Vorn] + 0.1, a[x1Vorn] + 0.1);
        else if (u1 + 0.1 < 0)
            Linie(k, 0, 0, u1 + 0.1, u1 + 0.1);
    }
    // Types 1 and 2 have their negative halves in black like the rest; for types 0, 3 and 4
    // ZeichneAchsenteilung3D draws them in a grid colour in the other pass.
    if (Typ12(Typ)) {
        if (a[x1Hinten] > 0)
            Linie(k, 0, 0, a[x1Hinten], a[x1Hinten]);
        if (a[x2Links] < 0)
            Linie(k, 0, 0, a[x2Links], 0);
    }

    c.Brush.Color = clBlack;
    c.Brush.Style = bsSolid;
    Stift(k, clBlack, 2);
    if (a[x1Vorn] < -0.1) {
        // The tip sits at the end of the range if that is clearly inside the picture, otherwise at
        // the left edge. ZeichneAchsenzahlen3D places the x1 caption by the same two limits, so
        // change them together.
        const double T = a[x1Vorn] > u1 + 0.7 ? a[x1Vorn] : (u1 + 0.1 < 0 ? u1 : -10000.0);
        if (k.ks3D == 1 || k.ks3D == 2)
            Pfeilspitze(k, T, T, {{0.284, 0.154}, {0.064, 0.154}});
        else if (k.ks3D == 0 || k.merkks3d == 3)
            Pfeilspitze(k, T, T, {{0.2862, 0.1562}, {0.1562, 0.1562}, {0.1562, 0.2862}});
        else if (k.merkks3d == 4)
            Pfeilspitze(k, T, T, {{0.209, 0.114}, {0.209, 0.339}});
    }
    Stift(k, clBlack, 40);
    if (a[x2Rechts] > 0.1)
        Linie(k, 0, 0, a[x2Rechts] - 0.1, 0);
    Stift(k, clBlack, 2);
    if (a[x2Rechts] > 0.1) {
        const double x = a[x2Rechts];
        if (k.ks3D == 1 || k.ks3D == 2)
            Pfeilspitze(k, x, 0, {{-0.35, -0.07}, {-0.22, 0.06}});
        else if (k.merkks3d == 4)
            Pfeilspitze(k, x, 0, {{-0.29, -0.09}, {-0.29, 0}, {-0.29, 0.1}});
        else
            Pfeilspitze(k, x, 0, {{-0.35, -0.07}, {-0.28, 0}, {-0.28, 0.09}});
    }

    Stift(k, clBlack, 40);
    if (!r.skaliert)
        return;
    // With 1 as the limit the loop below draws nothing. A range end of -3 gives -5, so the ticks
    // run from -0.5 to -2.5 and leave the tip at -3 free.
    int ende = 1;
    if (a[x1Vorn] > u1 - 0.3)
        ende = 2 * a[x1Vorn] + 1;
    else if (u1 + 0.1 < 0)
        ende = 2 * u1 + 1;
    for (int m = -1; m >= ende; --m)
        DiagonalStrich(k, m / 2.0);
    // The last whole unit is left to the arrowhead: a range up to 5 gets ticks at 1 to 4.
    for (int x = 1; x <= a[x2Rechts] - 1; ++x)
        SenkrechterStrich(k, x);
    if (Typ12(Typ)) {
        for (int n = 1; n <= 2 * a[x1Hinten] - 1; ++n)
            DiagonalStrich(k, n / 2.0);
        for (int x = -1; x >= a[x2Links] + 1; --x)
            SenkrechterStrich(k, x);
    }
}

// Draws the x3-axis, then all numbers and captions of the black halves. Zeichne3DGeometrie calls
// it a second time between the objects behind and those in front, for all but the views painted as
// type 0 or 3.
void ZeichneAchsenzahlen3D(TZeichenkontext &k, int Typ)
{
    if (k.Durchgang)
        return;
    const auto &a = k.Achsenbereich3D;
    const int u1 = k.Fenster.u1;
    const TRaumEinstellungen &r = k.Einstellungen.Raum;
    TCanvas &c = k.Canvas;
    const int s1 = Schritt(k, 0), s2 = Schritt(k, 1), s3 = Schritt(k, 2);

    // The x3-axis with its arrowhead and ticks.
    Stift(k, clBlack, 40);
    if (a[x3Oben] > 0.1) {
        Linie(k, 0, 0, 0, a[x3Oben] - 0.1);
        Stift(k, clBlack, 2);
        c.Brush.Color = clBlack;
        c.Brush.Style = bsSolid;
        const double y = a[x3Oben];
        if (k.ks3D == 1 || k.ks3D == 2 || k.merkks3d == 4)
            Pfeilspitze(k, 0, y, {{-0.1, -0.28}, {0.1, -0.28}});
        else if (k.ks3D == 0 || k.merkks3d == 3)
            Pfeilspitze(k, 0, y, {{-0.09, -0.37}, {0, -0.28}, {0.1, -0.28}});
    }
    Stift(k, clBlack, 40);
    if (r.skaliert)
        for (int y = 1; y <= a[x3Oben] - 1; ++y)
            WaagerechterStrich(k, y);

    const TFont schrift = Beschriftungsschrift(k, clBlack);
    const bool vierNeben = k.merkks3d == 4;
    if (r.skaliert) {
        // The origin's 0 stands right of the x3-axis for types 0 and 3 and left of it otherwise,
        // on the same side as the x3 numbers below.
        if (r.sichtbar) {
            if (Typ03(Typ))
                SchreibeText3D(k, QStringLiteral("0"), schrift, 0.18, 0.54, false, false);
            else if (vierNeben)
                SchreibeText3D(k, QStringLiteral("0"), schrift, -0.1, -0.11, false, false);
            else
                SchreibeText3D(k, QStringLiteral("0"), schrift, -0.3, 0.54, false, false);
        }
        // The step is tested on the tick index, before scaling: with step 2 and a range up to 7
        // the ticks 2, 4 and 6 are labelled, each with its index times faktory.
        for (int n = 1; n <= a[x3Oben] - 1; ++n) {
            if (!Vielfaches(n, s3))
                continue;
            const QString text = Hochachsenzahl3D(n * k.Fenster.faktory);
            if (Typ == 1)
                SchreibeText3D(k, text, schrift, -0.12, n, true, false);
            else if (Typ03(Typ))
                SchreibeText3D(k, text, schrift, 0.18, n + 0.21, false, false);
            else
                SchreibeText3D(k, text, schrift, -0.1, n, true, false);
        }
    }
    if (a[x3Oben] > 0.1) {
        if (Typ12(Typ))
            SchreibeText3D(k, r.Achsenname[2], schrift, -0.17, a[x3Oben] - 0.15, true, false);
        else
            SchreibeText3D(k, r.Achsenname[2], schrift, 0.2, a[x3Oben], false, false);
    }

    if (r.skaliert && Typ12(Typ)) {
        // Backwards along the diagonal x1 is negative, hence -n: the tick at (1, 1) has n = 2 and
        // shows the number for -2.
        for (int n = 1; n <= 2 * a[x1Hinten] - 1; ++n)
            if (Vielfaches(n, s1))
                SchreibeText3D(k, Zahl(k, -n), schrift, n / 2.0, n / 2.0 + 0.54, false, true);
        for (int n = -1; n >= a[x2Links] + 1; --n)
            if (Vielfaches(n, s2))
                SchreibeText3D(k, Zahl(k, n), schrift, n, 0.54, false, true);
    }

    // The positive x1 half: its numbers end at the arrowhead or at the left edge.
    const bool x1Sichtbar = a[x1Vorn] < -0.1;
    const bool bisPfeil = a[x1Vorn] > u1 + 0.7;
    const bool bisRand = !bisPfeil && u1 + 0.1 < 0;
    if (r.skaliert && x1Sichtbar) {
        // J is the last index to be labelled, and 0 means none. With an arrow tip at -3 it is -5
        // for types 1 and 2 but -4 for the others; cut at a left edge of -5 it is -8.
        int J = 0;
        if (bisPfeil)
            J = 2 * a[x1Vorn] + (Typ12(Typ) ? 1 : 2);
        else if (bisRand)
            J = 2 * u1 + 2;
        for (int n = -1; n >= J; --n)
            if (Vielfaches(n, s1))
                SchreibeText3D(k, Zahl(k, -n), schrift, n / 2.0, n / 2.0 + (vierNeben ? -0.16 : 0.56), false,
                               true);
    }
    if (x1Sichtbar && (bisPfeil || bisRand)) {
        const double d = bisPfeil ? a[x1Vorn] : u1;
        if (Typ12(Typ)) {
            if (bisPfeil)
                SchreibeText3D(k, r.Achsenname[0], schrift, d + 0.1, d + 0.85, false, true);
            else
                SchreibeText3D(k, r.Achsenname[0], schrift, d + 0.4, d + 1.13, false, true);
        } else {
            SchreibeText3D(k, r.Achsenname[0], schrift, d + 0.38, d + 1.13, false, true);
        }
    }

    if (r.skaliert)
        for (int n = 1; n <= a[x2Rechts] - 1; ++n)
            if (Vielfaches(n, s2))
                SchreibeText3D(k, Zahl(k, n), schrift, n, vierNeben ? -0.1 : 0.54, false, true);
    if (a[x2Rechts] > 0.1)
        SchreibeText3D(k, r.Achsenname[1], schrift, a[x2Rechts], 0.42, true, false);
}

// The counterpart for the pass with Durchgang set: negative halves, their ticks and numbers, all
// in a grid colour. The negative x3 half is drawn here for every type, the other two only where
// ZeichneAchsen3D has not drawn them in black.
void ZeichneAchsenteilung3D(TZeichenkontext &k, int Typ)
{
    const TRaumEinstellungen &r = k.Einstellungen.Raum;
    if (!k.Durchgang || (k.ks3D == 4 && !r.negativ))
        return;
    const auto &a = k.Achsenbereich3D;
    const TColor farbe = Typ == 3 ? HellerGitterton3D(k.Einstellungen) : Gitterfarbe3D(k.Einstellungen);
    Stift(k, farbe, 40);
    const bool ebenen = Typ == 0 || Typ == 3 || Typ == 4;
    if (ebenen) {
        if (a[x1Hinten] > 0)
            Linie(k, 0, 0, a[x1Hinten], a[x1Hinten]);
        if (a[x2Links] < 0)
            Linie(k, 0, 0, a[x2Links], 0);
    }
    if (a[x3Unten] < 0)
        Linie(k, 0, 0, 0, a[x3Unten]);
    if (!r.skaliert)
        return;
    if (ebenen) {
        for (int n = 1; n <= 2 * a[x1Hinten] - 1; ++n)
            DiagonalStrich(k, n / 2.0);
        for (int x = -1; x >= a[x2Links] + 1; --x)
            SenkrechterStrich(k, x);
    }
    for (int y = -1; y >= a[x3Unten] + 1; --y)
        WaagerechterStrich(k, y);

    const TFont schrift = Beschriftungsschrift(k, farbe);
    const bool vierNeben = k.merkks3d == 4;
    const int s1 = Schritt(k, 0), s2 = Schritt(k, 1), s3 = Schritt(k, 2);
    if (ebenen) {
        for (int n = 1; n <= 2 * a[x1Hinten] - 1; ++n)
            if (Vielfaches(n, s1))
                SchreibeText3D(k, Zahl(k, -n), schrift, n / 2.0, n / 2.0 + (vierNeben ? -0.12 : 0.56), false,
                               true);
        for (int n = -1; n >= a[x2Links] + 1; --n)
            if (Vielfaches(n, s2))
                SchreibeText3D(k, Zahl(k, n), schrift, n, vierNeben ? -0.1 : 0.54, false, true);
    }
    for (int n = -1; n >= a[x3Unten] + 1; --n) {
        if (!Vielfaches(n, s3))
            continue;
        const QString text = Hochachsenzahl3D(n * k.Fenster.faktory);
        if (k.ks3D == 1)
            SchreibeText3D(k, text, schrift, -0.12, n, true, false);
        else if (vierNeben)
            SchreibeText3D(k, text, schrift, -0.1, n, true, false);
        else
            SchreibeText3D(k, text, schrift, 0.18, n + 0.21, false, false);
    }
}
