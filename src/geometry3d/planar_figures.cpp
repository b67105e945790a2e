/*
 * Computes planar 3D figures held in slots 81 to 100 of Figuren3D: corners, edges, plane equation,
 * status and normal vector. BerechneFlaeche3D drives the work. It reads the corner texts, cuts the
 * edges, orders the corners, then derives the plane and tests a free quadrilateral against it.
 * Results stay in the slot's shared records, where record 1 carries the corners and plane
 * coefficients and the further records carry edges with copies of those corners.
 * ErzeugeNormalenvektor3D reads these stored values, so it needs a completed computation first.
 */
#include "geometry3d/planar_figures.h"

#include "document/document_globals.h"
#include "formula/pi_fraction_text.h"
#include "formula/trigonometry.h"
#include "geometry3d/figure3d_dialog.h"
#include "geometry3d/piercing_points.h"
#include "geometry3d/vector_arithmetic.h"
#include "platform/core/number_text.h"
#include "shell/text_table.h"

#include <cmath>

namespace {

constexpr TColor kRot = 0x0000FF, kGruen = 0x008000;

// Compares the computed coordinates exactly, without a tolerance, so corners that differ only
// slightly count as distinct.
bool Gleich(const TPunkte3D &a, const TPunkte3D &b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// The texts are the source and x, y, z are refreshed from them. If a text cannot be read, the
// point keeps its former numbers and the caller must stop.
bool Lies(TPunkte3D &p)
{
    const std::optional<TVektor> v = LiesVektor3D(p.xStr, p.yStr, p.zStr);
    if (!v)
        return false;
    p.x = v->X;
    p.y = v->Y;
    p.z = v->Z;
    return true;
}

bool Leer(const TPunkte3D &p)
{
    return p.xStr.isEmpty() || p.yStr.isEmpty() || p.zStr.isEmpty();
}

// Edge record `f` from corner a to corner b, computed.
void Kante(TFigur3D &f, const TPunkte3D &a, const TPunkte3D &b)
{
    // The ends are copies, so a marker hidden on this edge leaves the corner in record 1
    // unchanged.
    f.Punkt[1] = a;
    f.Punkt[2] = b;
    BerechneDurchstosspunkte(f);
}

void MarkeWeg(TPunkte3D &p)
{
    p.ausblenden = p.weg;
}

} // namespace

// Slot numbers outside 81..100 are ignored, which keeps the access inside the planar slots.
void SetzeFlaeche3DZurueck(int s)
{
    if (s >= 81 && s <= 100)
        SetzeFlaeche3DZurueck(Figuren3D[s], s);
}

// With 2, -1, 0 and 4 the heading is followed by "2x-1y = 4": terms below 1e-6 drop out, a plus is
// added only between terms, and a minus comes from the number itself. If all three coefficients
// vanish there is no plane, and the heading stands alone.
QString Koordinatengleichungstext(double na, double nb, double nc, double nd)
{
    QString text = Sprachtext(1213);
    if (std::fabs(na) < 1e-6 && std::fabs(nb) < 1e-6 && std::fabs(nc) < 1e-6)
        return text;
    // Negative zero compares equal to 0 and is replaced, so no "-0" reaches the text.
    const auto zahl = [](double v) { return FloatToTextGeneral(v == 0 ? 0.0 : v, 8, 3); };
    text += QStringLiteral(":   ");
    bool davor = false;
    const double k[3] = {na, nb, nc};
    const char *x[3] = {"x", "y", "z"};
    for (int i = 0; i < 3; ++i)
        if (std::fabs(k[i]) >= 1e-6) {
            if (davor && k[i] >= 0)
                text += QLatin1Char('+');
            text += zahl(k[i]) + QLatin1String(x[i]);
            davor = true;
        }
    return text + QStringLiteral(" = ") + zahl(nd);
}

void SetzeKantenart3D(int s, int art)
{
    if (s < 81 || s > 100)
        return;
    // Edge type 13 applies to kinds 2 and 3. BerechneFlaeche3D needs it set before the edges are
    // cut and assigns the final type afterwards.
    for (int j = 1; j <= 3; ++j)
        Figuren3D[s][j].Art = art >= 2 ? 13 : 0;
}

namespace {

using TFlaechenslot = TArray<TFigur3D, 1, 5>;

// The edges of a plane (kinds 2 and 3): the corners in ascending x for its outline (on ties
// the last order wins), the support vector from the origin to P, and P -> R.
void BaueEbenenumriss(TFlaechenslot &slot)
{
    TFigur3D &f = slot[1];
    TPunkte3D &P = f.Punkt[1], &Q = f.Punkt[2], &R = f.Punkt[10];
    const TPunkte3D *ordnung[3] = {&P, &Q, &R};
    // Orders sharing a first corner come in pairs whose second member is strict, so equal second
    // and third x values keep the first member. For x values P=3, Q=1, R=2 only Q, R, P passes.
    // For P=Q=1, R=2 both P, Q, R and Q, P, R pass, and the later one stays.
    const auto pruefe = [&](const TPunkte3D &a, const TPunkte3D &b, const TPunkte3D &c, bool streng) {
        if (a.x <= b.x && a.x <= c.x && (streng ? b.x < c.x : b.x <= c.x)) {
            ordnung[0] = &a;
            ordnung[1] = &b;
            ordnung[2] = &c;
        }
    };
    pruefe(P, Q, R, false);
    pruefe(P, R, Q, true);
    pruefe(Q, P, R, false);
    pruefe(Q, R, P, true);
    pruefe(R, Q, P, false);
    pruefe(R, P, Q, true);
    TPunkte3D kopien[3] = {*ordnung[0], *ordnung[1], *ordnung[2]};
    for (int i = 0; i < 3; ++i) {
        TPunkte3D &k = f.Punkt[12 + i];
        k = kopien[i];
        k.ausblenden = kopien[i].weg;
        k.punktok = true;
        k.merkgegenwinkel = !f.Punkt[7].merke;
        k.sichtbar_vor_x2x3 = k.x >= 0;
        k.sichtbar2 = k.z >= 0;
        k.sichtbar = k.x >= 0 && k.y >= 0 && k.z >= 0;
        k.Anzeige3D = P.Anzeige3D;
    }
    P.ausblenden = true;
    TFigur3D &stuetz = slot[2];
    stuetz.Punkt[1] = f.Punkt[9];
    stuetz.Punkt[2] = P;
    stuetz.Punkt[1].ausblenden = true;
    // P was marked hidden just before it was copied, so the copy's flag must be cleared for the
    // tip to be shown.
    stuetz.Punkt[2].ausblenden = false;
    // If P lies at the start point the vector has no length. It is switched off and not cut.
    if (Gleich(stuetz.Punkt[1], stuetz.Punkt[2])) {
        stuetz.Punkt[1] = P;
        stuetz.Mode = 0;
    } else {
        BerechneDurchstosspunkte(stuetz);
        stuetz.Mode = stuetz.weg ? 0 : 1;
    }
    Kante(slot[3], P, R);
    slot[3].Punkt[1].ausblenden = true;
}

// The corner order of a triangle or quadrilateral and its corner markers, so every corner is
// drawn once. Every entry of the order starts from a valid edge number, so an order that names
// no edge for a corner pair keeps one inside the slot.
void OrdneEcken(TFlaechenslot &slot, bool viereck)
{
    TFigur3D &f = slot[1];
    const TPunkte3D &P = f.Punkt[1], &Q = f.Punkt[2], &R = f.Punkt[10], &D = f.Punkt[11];
    auto &RD = f.ReihenfolgeDreieck;
    const int ecken = viereck ? 4 : 3;
    // Entries list point numbers within record 1. A quadrilateral uses P, Q, D, R, while a
    // triangle stops after P, Q, R and leaves the fourth value unused.
    const int nummern[4] = {1, 2, viereck ? 11 : 10, 10};
    const long double schluessel[4] = {P.x, Q.x, viereck ? D.x : R.x, R.x};
    for (int i = 1; i <= ecken; ++i) {
        RD[i].Punkt = nummern[i - 1];
        RD[i].x1 = schluessel[i - 1];
        RD[i].strecke = i;
    }
    OrdneDurchstosspunkte(f);
    // The corner markers.
    const auto kante = [&](int i) -> TFigur3D * {
        const int k = RD[i].strecke;
        return k >= 1 && k <= ecken ? &slot[k] : nullptr;
    };
    TFigur3D *e1 = kante(1), *e2 = kante(2), *e3 = kante(3);
    // The first edge shows two corners and the third adds its end point. With P-Q first and Q-R
    // third, P and Q come from the first and R from the third.
    if (!viereck) {
        if (e1) {
            MarkeWeg(e1->Punkt[1]);
            MarkeWeg(e1->Punkt[2]);
        }
        if (e2)
            e2->Punkt[1].ausblenden = e2->Punkt[2].ausblenden = true;
        if (e3) {
            e3->Punkt[1].ausblenden = true;
            MarkeWeg(e3->Punkt[2]);
        }
    } else {
        if (e1) {
            MarkeWeg(e1->Punkt[1]);
            MarkeWeg(e1->Punkt[2]);
        }
        // Decides which end of the second edge is new. For P-Q, Q-R, D-P the second edge starts at
        // the shown Q, so it adds only R and the third adds D.
        if (e1 && e2 && Gleich(e2->Punkt[1], e1->Punkt[2])) {
            e2->Punkt[1].ausblenden = true;
            MarkeWeg(e2->Punkt[2]);
            if (e3) {
                MarkeWeg(e3->Punkt[1]);
                e3->Punkt[2].ausblenden = true;
            }
        } else {
            if (e2) {
                MarkeWeg(e2->Punkt[1]);
                e2->Punkt[2].ausblenden = true;
            }
            if (e3) {
                MarkeWeg(e3->Punkt[2]);
                e3->Punkt[1].ausblenden = true;
            }
        }
        if (TFigur3D *e4 = kante(4))
            e4->Punkt[1].ausblenden = e4->Punkt[2].ausblenden = true;
    }
}

// The free quadrilateral's test: do its four corners lie in the plane of P, Q and R, and does no
// three of them lie on a line (seen in the view with the axis factors)? The status says which;
// false when the figure cannot be drawn.
bool PruefeVierPunkte(TFlaechenergebnis &e, const TFigur3D &f, double faktor, double faktory)
{
    const TPunkte3D &P = f.Punkt[1], &Q = f.Punkt[2], &R = f.Punkt[10], &D = f.Punkt[11];
    // Uses the plane coefficients in record 1, which must already belong to the current P, Q and
    // R. The deviation is not divided by the normal's length, so the limit is not a distance.
    const double abweichung = f.na * double(D.x) + f.nb * double(D.y) + f.nc * double(D.z) - f.nd;
    if (std::fabs(abweichung) >= 1e-5) {
        e.Status = Sprachtext(1237);
        e.Statusfarbe = kRot;
        return false;
    }
    // Projects to the drawing plane. With both factors 1, the point (2, 3, 4) becomes (2, 3). The
    // factors are divisors and must not be zero.
    const auto ansicht = [&](const TPunkte3D &p) {
        return std::pair<double, double>{double(p.y) / faktor - double(p.x) / (2 * faktor),
                                         double(p.z) / faktory - double(p.x) / (2 * faktor)};
    };
    const auto [pu, pv] = ansicht(P);
    const auto [qu, qv] = ansicht(Q);
    const auto [ru, rv] = ansicht(R);
    const auto [du, dv] = ansicht(D);
    bool f1 = false, f2 = false, f3 = false, f4 = false;
    const bool entartet1 = PruefeKollinear4(f1, f2, du, dv, ru, rv, pu, pv, qu, qv);
    const bool entartet2 = PruefeKollinear4(f3, f4, du, dv, pu, pv, ru, rv, qu, qv);
    e.Status = Sprachtext(1238);
    e.Statusfarbe = kGruen;
    const struct
    {
        const TPunkte3D *a, *b, *c;
    } tripel[] = {{&P, &Q, &R}, {&Q, &R, &D}, {&P, &Q, &D}, {&P, &R, &D}};
    // Three corners on a line in space only turn the status red, and the last such triple is the
    // one named. Only the degenerate view below also rejects the figure.
    for (const auto &t : tripel)
        if (PruefeKollinear3D(double(t.a->x), double(t.a->y), double(t.a->z), double(t.b->x), double(t.b->y),
                              double(t.b->z), double(t.c->x), double(t.c->y), double(t.c->z))) {
            e.Status = Sprachtext(1238) + QLatin1Char(' ') + t.a->Text + t.b->Text + t.c->Text
                       + QLatin1Char(' ') + Sprachtext(2189);
            e.Statusfarbe = kRot;
        }
    if (entartet1 || entartet2) {
        e.Status = Sprachtext(1240);
        e.Statusfarbe = kRot;
        return false;
    }
    return true;
}

} // namespace

TFlaechenergebnis BerechneFlaeche3D(int s, double faktor, double faktory)
{
    TFlaechenergebnis e;
    if (s < 81 || s > 100)
        return e;
    auto &slot = Figuren3D[s];
    TFigur3D &f = slot[1];
    TPunkte3D &P = f.Punkt[1], &Q = f.Punkt[2], &R = f.Punkt[10], &D = f.Punkt[11];
    const int art = f.combobox2itemindex;
    const bool viereck = art == 1;
    const bool frei = viereck && f.ReserveB;
    for (int j = 1; j <= 3; ++j) {
        slot[j].fertig = false;
        slot[j].linieok = false;
    }
    f.punktegleich = false;
    // Clearing record 1 here also decides the returned berechnet flag at the end.
    const auto nichtBerechnet = [&] {
        for (int j = 1; j <= 4; ++j)
            slot[j].linieok = false;
    };
    const auto gleich = [&] {
        f.punktegleich = true;
        nichtBerechnet();
        e.punktegleich = true;
        e.Status = Sprachtext(1236);
        e.Statusfarbe = kRot;
        return e;
    };
    // Coordinates; an unreadable or empty text ends the computation.
    if (!Lies(P) || !Lies(Q) || !Lies(R)) {
        nichtBerechnet();
        e.Gleichung = Sprachtext(1213);
        return e;
    }
    if (Gleich(P, Q) || Gleich(P, R) || Gleich(R, Q))
        return gleich();
    // The edges are segments (kinds 0 and 1) or vectors while they are cut.
    SetzeKantenart3D(s, art);
    BerechneDurchstosspunkte(f);
    // The fourth corner.
    if (viereck && !frei) {
        // Completes the parallelogram opposite Q and overwrites D's texts. P(0,0,0), Q(4,0,0),
        // R(5,3,0) give D(1,3,0).
        D.x = P.x + R.x - Q.x;
        D.y = P.y + R.y - Q.y;
        D.z = P.z + R.z - Q.z;
        D.xStr = FloatToTextGeneral(D.x, 15);
        D.yStr = FloatToTextGeneral(D.y, 15);
        D.zStr = FloatToTextGeneral(D.z, 15);
    } else if (frei) {
        if (!Lies(D)) {
            nichtBerechnet();
            e.Gleichung = Sprachtext(1213);
            return e;
        }
        if (Gleich(D, Q) || Gleich(D, P) || Gleich(D, R))
            return gleich();
    }
    P.ausblenden = Q.ausblenden = R.ausblenden = false;
    for (int j = 2; j <= 4; ++j) {
        slot[j].Punkt[1].ausblenden = false;
        slot[j].Punkt[2].ausblenden = false;
    }
    slot[2].Beschrift = f.Beschrift2;
    slot[3].Beschrift = f.Beschrift3;
    slot[4].Beschrift = f.Beschrift4;
    // Invalidates the outline points first, so those of an earlier plane do not survive a change
    // to a triangle or quadrilateral.
    for (int nr = 12; nr <= 14; ++nr) {
        f.Punkt[nr].punktok = false;
        f.Punkt[nr].ausblenden = true;
    }
    slot[2].Mode = slot[2].weg ? 0 : 1;
    if (art >= 2) {
        BaueEbenenumriss(slot);
    } else if (art == 0) {
        Kante(slot[2], Q, R);
        Kante(slot[3], R, P);
    } else {
        Kante(slot[2], Q, R);
        Kante(slot[3], D, P);
        Kante(slot[4], R, D);
        for (int j = 2; j <= 4; ++j)
            slot[j].linieok = true;
    }
    // Must follow the edge building, because it sets flags on the corner copies stored there.
    // Planes pass through it too, as three corners.
    OrdneEcken(slot, viereck);
    for (int j = 1; j <= 3; ++j) {
        // Kind 2 was cut with type 13 but ends with 0. Only kind 3 keeps 13.
        slot[j].Art = art == 3 ? 13 : 0;
        slot[j].linieok = true;
    }
    // The coordinate equation na x + nb y + nc z = nd with u = R - P and v = Q - P.
    const TVektor u{double(R.x - P.x), double(R.y - P.y), double(R.z - P.z)};
    const TVektor v{double(Q.x - P.x), double(Q.y - P.y), double(Q.z - P.z)};
    // For P(0,0,0), Q(1,0,0), R(0,1,0) the product is (0,0,-1) and nd is 0. The four values are
    // then reduced together so that they still describe the same plane.
    const TVektor n = GibKreuzprodukt3D(u, v);
    f.na = n.X;
    f.nb = n.Y;
    f.nc = n.Z;
    f.nd = GibSkalarprodukt3D(n, {double(P.x), double(P.y), double(P.z)});
    KuerzeDurchGgT({&f.na, &f.nb, &f.nc, &f.nd}, 3);
    e.Gleichung = Koordinatengleichungstext(f.na, f.nb, f.nc, f.nd);
    if (frei && !PruefeVierPunkte(e, f, faktor, faktory))
        nichtBerechnet();
    if (Leer(P) || Leer(Q) || Leer(R)) {
        f.punktegleich = true;
        nichtBerechnet();
        e.Status.clear();
    }
    // Record 2 is left out because its mode was set earlier, and a plane may have switched it off
    // for a support vector without length.
    for (int j : {1, 3, 4})
        slot[j].Mode = slot[j].weg ? 0 : 1;
    for (int j = 1; j <= 4; ++j)
        slot[j].fertig = true;
    e.berechnet = f.linieok;
    return e;
}

// Draws from P to P plus the stored normal, whose length is not normalised: P(1,2,3) with normal
// (0,0,2) ends at (1,2,5). The start keeps P's texts as entered. A wrong slot, an empty corner
// text or an uncomputed figure gives 0 and creates nothing.
int ErzeugeNormalenvektor3D(int s)
{
    if (s < 81 || s > 100)
        return 0;
    const TFigur3D &f = Figuren3D[s][1];
    const TPunkte3D &P = f.Punkt[1];
    for (const TPunkte3D *p : {&f.Punkt[1], &f.Punkt[2], &f.Punkt[10]})
        if (Leer(*p))
            return 0;
    if (!f.linieok)
        return 0;
    const auto zahl = [](long double v) { return FloatToTextGeneral(v == 0 ? 0.0L : v, 8, 3); };
    const QString von[3] = {P.xStr, P.yStr, P.zStr};
    const QString bis[3] = {zahl(P.x + f.na), zahl(P.y + f.nb), zahl(P.z + f.nc)};
    return ErzeugeVektor3D(von, bis, QStringLiteral("n"));
}
