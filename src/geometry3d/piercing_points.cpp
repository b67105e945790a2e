/*
 * Splits the line through a figure's points 1 and 2 at the coordinate planes, and gives the
 * corners of planar figures their order and side numbers. BerechneDurchstosspunkte computes the
 * piercing points, sorts them with the defining points along the line, drops duplicates, trims the
 * row to a segment or ray and builds the sections from the neighbours that remain. Each stage
 * reads what the one before wrote, so the visibility flags and the final row must stand before the
 * sections. Results go into the figure record passed in, plus one global drawing flag.
 * OrdneDurchstosspunkte works on a separate row and shares the sort.
 */
#include "geometry3d/piercing_points.h"

#include "document/document_globals.h"

#include <algorithm>
#include <cmath>

namespace {

enum class TAchse { X, Y, Z };

long double &Koordinate(TDurchstoss &d, TAchse a)
{
    return a == TAchse::X ? d.x : a == TAchse::Y ? d.y : d.z;
}

long double Koordinate(const TPunkte3D &p, TAchse a)
{
    return a == TAchse::X ? p.x : a == TAchse::Y ? p.y : p.z;
}

// The plane whose normal coordinate is `normale`.
TDurchstoss Durchstoss(const TPunkte3D &P, const TPunkte3D &Q, TAchse normale)
{
    // Follows the line from P to where the normal coordinate becomes 0. With P = (1, 2, 4), Q =
    // (3, 2, 2) and normal Z, p0 = 4 and diff = -2, so x = 1 - 4 * 2 / -2 = 5, y = 2 and z = 0.
    TDurchstoss d;
    const long double p0 = Koordinate(P, normale);
    const long double diff = Koordinate(Q, normale) - p0;
    if (std::fabs(diff) > 1e-10L) {
        for (TAchse a : {TAchse::X, TAchse::Y, TAchse::Z}) {
            const long double p = Koordinate(P, a), q = Koordinate(Q, a);
            // The normal coordinate is set to 0 outright, since a rounding remainder such as
            // -1e-19 would fail the >= 0 test for sichtbar.
            Koordinate(d, a) = a == normale ? 0.0L : p - p0 * (q - p) / diff;
        }
    } else {
        d.existiert = false;
        // Exact zeros are required: a line running parallel at a tiny height does not count as
        // lying in the plane and keeps the kKeinDurchstoss coordinates.
        if (p0 == 0 && Koordinate(Q, normale) == 0) {
            d.inEbene = true;
            d.x = P.x;
            d.y = P.y;
            d.z = P.z;
        }
    }
    d.sichtbar = d.existiert && d.x >= 0 && d.y >= 0 && d.z >= 0;
    return d;
}

void Uebernimm(TPunkte3D &punkt, const TDurchstoss &d)
{
    punkt.x = d.x;
    punkt.y = d.y;
    punkt.z = d.z;
    punkt.SchnittpunktKoordinatenebene = d.existiert;
    punkt.Linie_in_Koordinatenebene = d.inEbene;
    punkt.sichtbar = d.sichtbar;
}

bool ImErstenOktanten(const TPunkte3D &p)
{
    return p.x >= 0 && p.y >= 0 && p.z >= 0;
}

bool Gleich(const TPunkte3D &a, const TPunkte3D &b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// Position of point `nummer` in Reihe[1..n]; 0 when absent.
int Position(const TArray<TReihenfolge, 0, 7> &Reihe, int n, int nummer)
{
    for (int i = 1; i <= n; ++i)
        if (Reihe[i].Punkt == nummer)
            return i;
    return 0;
}

// Drops the entries before position `ab`: only the point numbers move down, the keys stay.
void VerschiebeNachVorn(TArray<TReihenfolge, 0, 7> &Reihe, int &n, int ab)
{
    // With ab = 3 the entries 3..n move to 1..n-2. Afterwards the keys x1 no longer belong to the
    // points beside them, so the row must not be sorted again.
    const int um = ab - 1;
    for (int j = 1; j <= n - um; ++j)
        Reihe[j].Punkt = Reihe[j + um].Punkt;
    n -= um;
}

// The entries after position `bis` lose their point; n becomes `bis`.
void SchneideAb(TArray<TReihenfolge, 0, 7> &Reihe, int &n, int bis)
{
    for (int j = bis + 1; j <= n; ++j)
        Reihe[j].Punkt = 0;
    n = bis;
}

// The half-line beyond A, away from B.
void Aussenabschnitt(TAbschnitt &ab, const TPunkte3D &A, const TPunkte3D &B, int typA, int typB, bool soll)
{
    ab.PunktAbschnitt[0] = A;
    ab.PunktAbschnitt[1] = B;
    ab.typ1 = typA;
    ab.typ2 = typB;
    // From a point on a coordinate plane the half-line shows only if no coordinate falls on the
    // way out. A = (0, 2, 3) with B = (1, 2, 3) heads towards negative x and is hidden; with B =
    // (-1, 2, 3) it is visible.
    ab.sichtbar = A.sichtbar && ((A.x > 0 && A.y > 0 && A.z > 0) || (B.x <= A.x && B.y <= A.y && B.z <= A.z));
    ab.sichtbar2 = A.sichtbar2 && (A.z > 0 || B.z <= A.z);
    ab.sichtbar_vor_x2x3 = A.sichtbar_vor_x2x3 && (A.x > 0 || B.x <= A.x);
    ab.Art = 2;
    ab.soll_gezeichnet_werden = soll;
}

bool Zwischen(long double m, long double a, long double b)
{
    return (a <= m && m <= b) || (b <= m && m <= a);
}

// The side between two corners of a planar figure (corner numbers 1, 2, 10, 11); 0 for a
// pair that is no side.
int Seite(int a, int b, bool viereck)
{
    // Opposite sides of the quadrilateral add up to 5 (1 and 4, 2 and 3), which
    // OrdneDurchstosspunkte relies on. The diagonals 1-10 and 2-11 give 0.
    const auto paar = [&](int u, int v) { return (a == u && b == v) || (a == v && b == u); };
    if (paar(1, 2))
        return 1;
    if (viereck) {
        if (paar(2, 10))
            return 2;
        if (paar(1, 11))
            return 3;
        if (paar(10, 11))
            return 4;
        return 0;
    }
    if (paar(1, 10))
        return 3;
    if (paar(2, 10))
        return 2;
    return 0;
}

} // namespace

TDurchstoss BerechneDurchstosspunktD12(const TPunkte3D &P, const TPunkte3D &Q)
{
    return Durchstoss(P, Q, TAchse::Z);
}

TDurchstoss BerechneDurchstosspunktD23(const TPunkte3D &P, const TPunkte3D &Q)
{
    return Durchstoss(P, Q, TAchse::X);
}

TDurchstoss BerechneDurchstosspunktD13(const TPunkte3D &P, const TPunkte3D &Q)
{
    return Durchstoss(P, Q, TAchse::Y);
}

TMittelpunkt3D BerechneMittelpunkt3D(const TPunkte3D &P, const TPunkte3D &Q)
{
    TMittelpunkt3D m{(P.x + Q.x) / 2, (P.y + Q.y) / 2, (P.z + Q.z) / 2, false};
    m.sichtbar = m.x >= 0 && m.y >= 0 && m.z >= 0;
    return m;
}

void SortiereNachSchluessel(int n, TArray<TReihenfolge, 0, 7> &Reihe)
{
    constexpr int kHoechste = 7;
    if (n > kHoechste)
        return;
    bool getauscht = true;
    while (getauscht) {
        getauscht = false;
        // The strict > leaves equal keys alone; with >= two equal keys would be swapped forever.
        // Whole entries move, so point, key and side number stay together.
        for (int i = 1; i < n; ++i)
            if (Reihe[i].x1 > Reihe[i + 1].x1) {
                std::swap(Reihe[i], Reihe[i + 1]);
                getauscht = true;
            }
    }
}

void BerechneDurchstosspunkte(TFigur3D &F)
{
    auto &Pkt = F.Punkt;
    auto &Reihe = F.Reihenfolge;
    const TPunkte3D &P = Pkt[1];
    const TPunkte3D &Q = Pkt[2];
    Pkt[1].sichtbar = ImErstenOktanten(Pkt[1]);
    Pkt[2].sichtbar = ImErstenOktanten(Pkt[2]);
    Uebernimm(Pkt[3], BerechneDurchstosspunktD12(P, Q));
    Uebernimm(Pkt[4], BerechneDurchstosspunktD23(P, Q));
    Uebernimm(Pkt[5], BerechneDurchstosspunktD13(P, Q));
    for (int k = 1; k <= 5; ++k) {
        Pkt[k].sichtbar2 = Pkt[k].z >= 0;
        Pkt[k].sichtbar_vor_x2x3 = Pkt[k].x >= 0;
    }
    // The first coordinate in which P and Q differ changes steadily along the line, so sorting by
    // it gives the order along the line. It always rises, so point 2 may come before point 1.
    const TAchse schluessel = P.x != Q.x ? TAchse::X : P.y != Q.y ? TAchse::Y : TAchse::Z;
    int n = 0;
    for (int k = 1; k <= 5; ++k)
        if (k <= 2 || Pkt[k].SchnittpunktKoordinatenebene) {
            ++n;
            Reihe[n].Punkt = k;
            Reihe[n].x1 = Koordinate(Pkt[k], schluessel);
        }
    SortiereNachSchluessel(n, Reihe);
    // Coincident neighbours, the last pair first, until none is left.
    for (;;) {
        int gefunden = 0;
        for (int i = 1; i < n; ++i)
            if (Gleich(Pkt[Reihe[i].Punkt], Pkt[Reihe[i + 1].Punkt]))
                gefunden = i;
        if (!gefunden)
            break;
        // A defining point survives its duplicate. For P = (1, 1, 0), Q = (2, 2, 1) the row 4, 5,
        // 1, 3, 2 first loses 3, which equals P, then 4, which equals 5, and 5, 1, 2 remain.
        const int weg = Reihe[gefunden].Punkt <= 2 ? gefunden + 1 : gefunden;
        for (int j = weg; j < n; ++j)
            Reihe[j].Punkt = Reihe[j + 1].Punkt;
        Reihe[n].Punkt = 0;
        --n;
    }
    int p1 = Position(Reihe, n, 1), p2 = Position(Reihe, n, 2);
    // A ray starts at point 1, so whatever lies behind it goes: the front of the row if point 2
    // comes later, the back if it comes earlier. A line (Art 1) keeps the full row.
    if (F.Art == 2) {
        if (p1 != 1 && p1 < p2)
            VerschiebeNachVorn(Reihe, n, p1);
        else if (p1 > p2 && p1 != n)
            SchneideAb(Reihe, n, p1);
    } else if (F.Art == 0 || F.Art == 13) {
        int lo = std::min(p1, p2), hi = std::max(p1, p2);
        if (lo != 1) {
            VerschiebeNachVorn(Reihe, n, lo);
            // The shift moved the later defining point too. With lo = 2 and hi = 4 it now stands
            // at 3, and the cut below needs that position.
            hi -= lo - 1;
        }
        if (n != hi)
            SchneideAb(Reihe, n, hi);
    }
    F.zuzeichnen = n;
    for (int j = 1; j < n; ++j) {
        TAbschnitt &ab = F.Abschnitt[j];
        const TPunkte3D &a = Pkt[Reihe[j].Punkt];
        const TPunkte3D &b = Pkt[Reihe[j + 1].Punkt];
        ab.PunktAbschnitt[0] = a;
        ab.PunktAbschnitt[1] = b;
        ab.typ1 = Reihe[j].Punkt;
        ab.typ2 = Reihe[j + 1].Punkt;
        ab.sichtbar = a.sichtbar && b.sichtbar;
        ab.sichtbar2 = a.sichtbar2 && b.sichtbar2;
        ab.sichtbar_vor_x2x3 = a.sichtbar_vor_x2x3 && b.sichtbar_vor_x2x3;
        ab.Art = 0;
        ab.soll_gezeichnet_werden = true;
    }
    // Trimming has changed the positions, so they are looked up again.
    p1 = Position(Reihe, n, 1);
    p2 = Position(Reihe, n, 2);
    if (n >= 1) {
        const int hinten = std::max(p1, p2), vorn = std::min(p1, p2);
        const int erster = Reihe[1].Punkt, letzter = Reihe[n].Punkt;
        const int punktHinten = hinten >= 1 ? Reihe[hinten].Punkt : erster;
        const int punktVorn = vorn >= 1 ? Reihe[vorn].Punkt : letzter;
        // The direction comes from the defining point farther from this end, so it differs from
        // the end point even when that is itself point 1 or 2. A ray is drawn beyond point 2 only:
        // here when 2 stands before 1, otherwise in Abschnitt[n].
        Aussenabschnitt(F.Abschnitt[0], Pkt[erster], Pkt[punktHinten], erster, punktHinten,
                        F.Art == 1 || (F.Art == 2 && p1 > p2));
        Aussenabschnitt(F.Abschnitt[n], Pkt[letzter], Pkt[punktVorn], letzter, punktVorn,
                        F.Art == 1 || (F.Art == 2 && p1 < p2));
    }
    const TMittelpunkt3D m = BerechneMittelpunkt3D(P, Q);
    Pkt[6].x = m.x;
    Pkt[6].y = m.y;
    Pkt[6].z = m.z;
    Pkt[6].sichtbar = m.sichtbar;
    Pkt[6].sichtbar2 = m.z >= 0;
    Pkt[6].sichtbar_vor_x2x3 = m.x >= 0;
    // Of two neighbouring sections only the first carries the midpoint.
    F.Abschnitt[0].mittelpunktdrin = false;
    F.Abschnitt[n].mittelpunktdrin = false;
    for (int j = 1; j < n; ++j) {
        TAbschnitt &ab = F.Abschnitt[j];
        const TPunkte3D &a = ab.PunktAbschnitt[0], &b = ab.PunktAbschnitt[1];
        ab.mittelpunktdrin = Zwischen(m.x, a.x, b.x) && Zwischen(m.y, a.y, b.y) && Zwischen(m.z, a.z, b.z);
        if (F.Abschnitt[j - 1].mittelpunktdrin)
            ab.mittelpunktdrin = false;
    }
    Flagge.zeichne_Fahne_nochmal = P.x >= 0 && Q.x >= 0 && P.x >= Q.x;
}

void OrdneDurchstosspunkte(TFigur3D &F)
{
    auto &RD = F.ReihenfolgeDreieck;
    const int c = F.combobox2itemindex;
    SortiereNachSchluessel(c == 1 ? 4 : 3, RD);
    if (c == 1) {
        if (const int s = Seite(RD[1].Punkt, RD[2].Punkt, true))
            RD[1].strecke = s;
        // The last position gets the side opposite the first one, as opposite side numbers add up
        // to 5.
        RD[4].strecke = 5 - RD[1].strecke;
        struct TZeile
        {
            int erste, ecke3, zweite, dritte;
        };
        // Each row names the side of the first two corners and the third corner, then the side
        // joining that corner to the pair, then the side left over. Corners sorted 1, 2, 11, 10
        // give side 1 first, match {1, 11, 3, 2} and yield the sides 1, 3, 2, 4.
        static constexpr TZeile kTafel[] = {
            {4, 2, 2, 3}, {4, 1, 3, 2}, {1, 10, 2, 3}, {1, 11, 3, 2},
            {3, 2, 1, 4}, {3, 10, 4, 1}, {2, 1, 1, 4}, {2, 11, 4, 1},
        };
        for (const TZeile &z : kTafel)
            if (z.erste == RD[1].strecke && z.ecke3 == RD[3].Punkt) {
                RD[2].strecke = z.zweite;
                RD[3].strecke = z.dritte;
                break;
            }
    } else if (c >= 2) {
        for (int i = 1; i <= 3; ++i)
            switch (RD[i].Punkt) {
            case 1: RD[i].strecke = 2; break;
            case 2: RD[i].strecke = 1; break;
            case 10: RD[i].strecke = 3; break;
            default: break;
            }
    } else if (c == 0) {
        if (const int s = Seite(RD[1].Punkt, RD[2].Punkt, false))
            RD[1].strecke = s;
        switch (RD[3].Punkt) {
        case 1: RD[3].strecke = 3; break;
        case 2: RD[3].strecke = 1; break;
        case 10: RD[3].strecke = 2; break;
        default: break;
        }
        // The three side numbers multiply to 6, so dividing by two of them leaves the third:
        // corners 1, 2, 10 give 1 and 2, hence 6 / 2 / 1 = 3. The test keeps a side number of 0
        // from becoming a divisor.
        if (RD[3].strecke != 0 && RD[1].strecke != 0)
            RD[2].strecke = 6 / RD[3].strecke / RD[1].strecke;
    }
}
