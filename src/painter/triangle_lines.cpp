// The special lines of triangle records: altitudes with their right-angle marks and
// extensions, angle bisectors, perpendicular bisectors and medians.
#include "painter/line_primitives.h"
#include "painter/polygon_drawing.h"
#include "platform/canvas.h"

#include <cmath>
#include <numbers>

namespace {

bool Gezeigt(const TPunkte &p)
{
    return p.fuell == 5;
}

// Pen for helper lines. It stays dashed after the call, so ZeichneHoehen draws its extensions
// first and then sets the altitude's own pen with Linienstift.
void Gestrichelt(TZeichenkontext &k, TColor farbe)
{
    k.Canvas.Pen.Style = psDash;
    k.Canvas.Pen.Width = 1;
    k.Canvas.Pen.Color = Stiftfarbe(k, farbe);
}

void Linienstift(TZeichenkontext &k, const TPunkte &linie)
{
    k.Canvas.Pen.Color = Stiftfarbe(k, linie.Farbe);
    SetzeStrichcode(k, linie.art2);
}

TVector Mitte(TVector a, TVector b)
{
    return MultipliziereVektor(AddiereVektoren(a, b), 0.5);
}

} // namespace

// Draws an arc of radius 0.25 cm around F from the ray through S to the ray through E, with a dot
// inside. The order of S and E matters: exchanged, the arc would cover the other three quarters of
// the circle. The brush is left solid in the pen colour.
void ZeichneRechtenWinkel(TVieleckZeichnung &z, TVector F, TVector S, TVector E)
{
    TZeichenkontext &k = z.k;
    TCanvas &c = k.Canvas;
    const TMassstab &f = k.Fenster;
    c.Brush.Style = bsClear;
    const QPoint s = Bildpunkt(k, S);
    const QPoint e = Bildpunkt(k, E);
    // From here on the work is in centimetres, which keeps arc and dot the same size under any
    // axis scale.
    const TVector Fc{F.X / f.faktor, F.Y / f.faktory};
    c.Arc(GibBildX(k, Fc.X - 0.25), GibBildY(k, Fc.Y + 0.25), GibBildX(k, Fc.X + 0.25),
          GibBildY(k, Fc.Y - 0.25), s.x(), s.y(), e.x(), e.y());
    // Both rays are brought to length 1 before adding, otherwise the longer one would pull the dot
    // off the bisector. Rays (1, 0) and (0, 1) put it at about (0.088, 0.088) from F, which is
    // 0.125 cm away.
    const TVector u1 = NormiereVektor({E.X / f.faktor - Fc.X, E.Y / f.faktory - Fc.Y});
    const TVector u2 = NormiereVektor({S.X / f.faktor - Fc.X, S.Y / f.faktory - Fc.Y});
    const TVector m = AddiereVektoren(Fc, MultipliziereVektor(NormiereVektor(AddiereVektoren(u1, u2)), 0.125));
    c.Brush.Style = bsSolid;
    c.Brush.Color = c.Pen.Color;
    c.Ellipse(GibBildX(k, m.X - 0.022), GibBildY(k, m.Y + 0.022), GibBildX(k, m.X + 0.022),
              GibBildY(k, m.Y - 0.022));
    z.etwasGezeichnet = true;
}

// For each shown altitude this draws the dashed extensions, then the altitude, then its
// right-angle mark. The test at the top comes before LiesDreieck, so the corners are not parsed
// when no altitude is wanted.
void ZeichneHoehen(TVieleckZeichnung &z)
{
    TVieleck &v = z.v;
    if (!Gezeigt(v.Linie[4]) && !Gezeigt(v.Linie[5]) && !Gezeigt(v.Linie[6]))
        return;
    TZeichenkontext &k = z.k;
    TVector A, B, C;
    LiesDreieck(v, A, B, C);
    struct THoehe
    {
        int linie;
        TVector V, F, X, Y, P;
        TVector erstH, zweitH, erstS, zweitS; // rays on the P half, and otherwise
    };
    // Each row holds the line slot, the corner V, the foot F, the ends X and Y of the opposite
    // side, the end P that decides the half, and the two ray pairs for the mark.
    const THoehe hoehen[] = {
        {4, C, Pruefe(BerechneHoehenfusspunktC(A, B, C)), A, B, A, C, B, A, C},
        {5, B, Pruefe(BerechneHoehenfusspunktB(A, B, C)), A, C, C, B, A, C, B},
        {6, A, Pruefe(BerechneHoehenfusspunktA(A, B, C)), B, C, B, A, C, B, A},
    };
    for (const THoehe &h : hoehen) {
        const TPunkte &linie = v.Linie[h.linie];
        if (!Gezeigt(linie))
            continue;
        if (Gezeigt(v.Punkt[5])) {
            const TVector H = Pruefe(BerechneHoehenschnittpunkt(A, B, C));
            Gestrichelt(k, linie.Farbe);
            // V between F and H means that the orthocentre lies beyond the corner, as with an
            // obtuse angle there. For A (0, 0), B (4, 0), C (1, 1) the foot is (1, 0) and H is (1,
            // 3), so a dashed line runs from C up to H.
            if (PruefePunktZwischen(h.V, h.F, H))
                Strecke(k, h.V, H);
            if (PruefePunktZwischen(h.F, h.V, H))
                Strecke(k, h.F, H);
        }
        // A foot outside the side is joined to the nearer end by a dashed line. With A (0, 0), B
        // (4, 0), C (6, 3) the foot is (6, 0); A is not between it and B, so the line goes to B.
        if (!PruefePunktZwischen(h.F, h.X, h.Y)) {
            Gestrichelt(k, v.Farbe);
            if (PruefePunktZwischen(h.X, h.F, h.Y))
                Strecke(k, h.F, h.X);
            else
                Strecke(k, h.F, h.Y);
        }
        Linienstift(k, linie);
        Strecke(k, h.V, h.F);
        z.etwasGezeichnet = true;
        k.Canvas.Pen.Style = psSolid;
        k.Canvas.Pen.Width = GibStiftbreite(k, 15);
        const TVector M = Mitte(h.X, h.Y);
        // Places the mark on the longer part of the side. With the foot (1, 0) on A (0, 0), B (4,
        // 0) the middle is (2, 0), so the rays go to C and B. The second condition covers a foot
        // that falls on P, where a ray toward P would have no length.
        const bool pHaelfte = PruefePunktZwischen(h.F, h.P, M)
                              || (std::fabs(h.F.X - h.P.X) < 0.001 && std::fabs(h.F.Y - h.P.Y) < 0.001);
        const TVector erst = pHaelfte ? h.erstH : h.erstS;
        const TVector zweit = pHaelfte ? h.zweitH : h.zweitS;
        const float w = BerechneWinkel(float(erst.X), float(erst.Y), float(h.F.X), float(h.F.Y),
                                       float(zweit.X), float(zweit.Y));
        // The orientation of the triangle decides which ray comes first. If the angle from erst to
        // zweit is not within 0.1 of a right angle, the rays are exchanged so that the arc spans
        // the quarter circle.
        if (std::fabs(w - std::numbers::pi / 2) < 0.1)
            ZeichneRechtenWinkel(z, h.F, erst, zweit);
        else
            ZeichneRechtenWinkel(z, h.F, zweit, erst);
        k.Canvas.Brush.Color = clWhite;
    }
}

void ZeichneWinkelhalbierende(TVieleckZeichnung &z)
{
    TVieleck &v = z.v;
    if (!Gezeigt(v.Linie[7]) && !Gezeigt(v.Linie[8]) && !Gezeigt(v.Linie[9]))
        return;
    TVector A, B, C;
    LiesDreieck(v, A, B, C);
    const TVector I = Pruefe(BerechneInkreismittelpunkt(A, B, C));
    const std::pair<int, TVector> linien[] = {{9, A}, {8, B}, {7, C}};
    for (const auto &[nr, V] : linien) {
        if (!Gezeigt(v.Linie[nr]))
            continue;
        Linienstift(z.k, v.Linie[nr]);
        const TVector IV = GibVerbindungsvektor(V, I);
        // The bisector ends half a world unit past the incentre: V = (0, 0) and I = (3, 4) have
        // distance 5, so E is (3.3, 4.4).
        const TVector E = AddiereVektoren(I, DividiereVektor(IV, 2 * GibVektorlaenge(IV)));
        Strecke(z.k, V, E);
        z.etwasGezeichnet = true;
    }
    z.k.Canvas.Brush.Style = bsClear;
    z.k.Canvas.Brush.Color = clWhite;
}

// Each line joins the circumcentre and the middle of its side, with one unit added at both ends.
// The right-angle mark is then placed on the inner side of the triangle.
void ZeichneMittelsenkrechte(TVieleckZeichnung &z)
{
    TVieleck &v = z.v;
    if (!Gezeigt(v.Linie[10]) && !Gezeigt(v.Linie[11]) && !Gezeigt(v.Linie[12]))
        return;
    TZeichenkontext &k = z.k;
    TVector A, B, C;
    LiesDreieck(v, A, B, C);
    const TVector U = Pruefe(BerechneUmkreismittelpunkt(A, B, C));
    const TVPolygon dreieck{A, B, C};
    const struct
    {
        int nr;
        TVector P, Q;
    } linien[] = {{10, A, B}, {11, C, A}, {12, B, C}};
    for (const auto &l : linien) {
        if (!Gezeigt(v.Linie[l.nr]))
            continue;
        Linienstift(k, v.Linie[l.nr]);
        const TVector M = Mitte(l.P, l.Q);
        // Has to come before the divisions by seite below; a side of length zero has no
        // perpendicular.
        const double seite = GibVektorlaenge(GibVerbindungsvektor(l.P, l.Q));
        if (seite == 0)
            throw TZeichenfehler();
        const TVector MU = GibVerbindungsvektor(U, M);
        // In a right-angled triangle the circumcentre is the middle of the hypotenuse, so the two
        // points give no direction and the side's normal is used instead. Otherwise U = (3, 2) and
        // M = (3, 0) give a line from (3, 3) to (3, -1).
        if (GibVektorlaenge(MU) > 0.001) {
            const TVector e = DividiereVektor(MU, GibVektorlaenge(MU));
            Strecke(k, SubtrahiereVektoren(U, e), AddiereVektoren(M, e));
        } else {
            const TVector nn = DividiereVektor(GibNormalenvektor(GibVerbindungsvektor(l.P, l.Q)), seite);
            Strecke(k, SubtrahiereVektoren(U, nn), AddiereVektoren(U, nn));
        }
        z.etwasGezeichnet = true;
        k.Canvas.Pen.Style = psSolid;
        k.Canvas.Pen.Width = GibStiftbreite(k, 15);
        const TVector normale = GibNormalenvektor(GibVerbindungsvektor(l.P, l.Q));
        // A point just off the middle tells whether the normal leads into the triangle. If it does
        // not, the side is taken from Q to P, which reverses the normal and also exchanges the end
        // used for the arc.
        const TVector probe = AddiereVektoren(M, MultipliziereVektor(normale, 0.001 / seite));
        if (PruefePunktImPolygon(probe, dreieck))
            ZeichneRechtenWinkel(z, M, l.P, AddiereVektoren(M, normale));
        else
            ZeichneRechtenWinkel(z, M, l.Q,
                                 AddiereVektoren(M, GibNormalenvektor(GibVerbindungsvektor(l.Q, l.P))));
    }
}

// Medians run exactly from corner to midpoint without an extension. Slots 1, 2 and 3 belong to the
// corners C, B and A.
void ZeichneSeitenhalbierende(TVieleckZeichnung &z)
{
    TVieleck &v = z.v;
    if (!Gezeigt(v.Linie[1]) && !Gezeigt(v.Linie[2]) && !Gezeigt(v.Linie[3]))
        return;
    TVector A, B, C;
    LiesDreieck(v, A, B, C);
    const struct
    {
        int nr;
        TVector V, M;
    } linien[] = {{1, C, Mitte(A, B)}, {2, B, Mitte(A, C)}, {3, A, Mitte(B, C)}};
    for (const auto &l : linien) {
        if (!Gezeigt(v.Linie[l.nr]))
            continue;
        Linienstift(z.k, v.Linie[l.nr]);
        Strecke(z.k, l.V, l.M);
        z.etwasGezeichnet = true;
    }
    z.k.Canvas.Pen.Style = psSolid;
}
