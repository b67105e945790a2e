// The segments, lines, rays and vectors of the 3D geometry view, and the edges of planar
// figures: section by section along the line as the piercing-point preparation split it,
// hidden sections silver before the axes, visible ones in the figure's colour after them, the
// half-lines to the window border.
#include "geometry3d/view_figures.h"

#include "geometry3d/view_mapping.h"
#include "geometry3d/view_objects.h"
#include "geometry3d/view_points.h"
#include "painter/line_primitives.h"

#include <cmath>

namespace {

// World units of the painter for a space point: X = x2 - x1/2, Y = x3 - (x1/2) faktory/faktor.
QPointF Welt(const TZeichenkontext &k, const TPunkte3D &p)
{
    const double x = double(p.x), y = double(p.y), z = double(p.z);
    return {y - x / 2, z - (x / 2) * k.Fenster.faktory / k.Fenster.faktor};
}

QPointF Lage(const TZeichenkontext &k, const TPunkte3D &p)
{
    return Raumlage(k, p);
}

TColor Farbe(const TZeichenkontext &k, TColor eigen, bool verdeckt)
{
    return Raumteilfarbe(k, eigen, eigen, verdeckt);
}

} // namespace

void ZeichneStrahlBisRand3D(TZeichenkontext &k, int Linientyp, long double X0, long double Y0, long double X1,
                            long double Y1)
{
    const TMassstab &m = k.Fenster;
    const long double L = m.u1 * m.faktor, R = m.u2 * m.faktor, T = m.v1 * m.faktory, B = m.v2 * m.faktory;
    bool phase = false;
    const auto linie = [&](long double x, long double y) { ZeichneLinie(k, Linientyp, phase, X0, Y0, x, y); };
    // Vertical
    if (std::fabs(double(X0 - X1)) < 1e-8) {
        if (Y0 >= Y1) {
            if (!(Y1 >= T))
                linie(X0, T);
        } else if (!(Y1 <= B)) {
            linie(X0, B);
        }
        return;
    }
    const long double mm = (Y0 - Y1) / (X0 - X1);
    const long double b = Y1 - mm * X1;
    const long double yL = mm * L + b, yR = mm * R + b;
    const bool links = B <= yL && yL <= T, rechts = B <= yR && yR <= T;
    // Horizontal
    if (mm == 0) {
        if (X0 > X1) {
            if (!(X1 >= R))
                linie(R, yR);
        } else if (!(X1 <= L)) {
            linie(L, yL);
        }
        return;
    }
    const long double xB = (B - b) / mm, xT = (T - b) / mm;
    const bool unten = L <= xB && xB <= R, oben = L <= xT && xT <= R;
    if (int(links) + int(rechts) + int(unten) + int(oben) < 2)
        return; // the line misses the window
    // The exit crossing by the running direction, while P1 is still inside that border.
    enum TRand { Unten, Oben, Links, Rechts, Keiner };
    TRand ausgang = Keiner;
    if (Y0 < Y1)
        ausgang = unten ? Unten : (mm > 0 ? Links : Rechts);
    else
        ausgang = oben ? Oben : (mm > 0 ? Rechts : Links);
    switch (ausgang) {
    case Unten:
        if (Y1 > B)
            linie(xB, B);
        break;
    case Oben:
        if (Y1 < T)
            linie(xT, T);
        break;
    case Links:
        if (X1 > L)
            linie(L, yL);
        break;
    case Rechts:
        if (X1 < R)
            linie(R, yR);
        break;
    default:
        break;
    }
}

void ZeichneAbschnitt3D(TZeichenkontext &k, const TAbschnitt &A, int Gestrichelt, int Markencode, int Art,
                        TColor Farbe_, bool Durchgang)
{
    const QPointF P0 = Welt(k, A.PunktAbschnitt[0]), P1 = Welt(k, A.PunktAbschnitt[1]);
    if (P0 == P1)
        return;
    TCanvas &c = k.Canvas;
    c.Pen.Style = psSolid;
    if (Gestrichelt >= 0 && Gestrichelt <= 8)
        c.Pen.Width = GibStiftbreite(k, GibLinienbreite(Gestrichelt));
    const bool verdeckt = (k.ks3D == 0 || k.ks3D == 3) ? !A.sichtbar : !A.sichtbar2;
    c.Pen.Color = Farbe(k, Farbe_, verdeckt);
    if (k.ks3D != 4 && verdeckt != Durchgang)
        return;
    if (A.Art == 0) {
        bool anfang = false, ende = false;
        if (Markencode == 5 && (Art == 0 || Art == 13)) {
            anfang = A.typ1 == 1 || A.typ1 == 2;
            ende = A.typ2 == 1 || A.typ2 == 2;
        } else if (Art == 13) {
            if (A.typ2 == 2)
                ende = true;
            else if (A.typ1 == 2)
                anfang = true;
        }
        ZeichneLinieGekuerzt(k, Gestrichelt, false, anfang, P0.x(), P0.y(), P1.x(), P1.y(), ende);
    } else if (A.Art == 2) {
        ZeichneStrahlBisRand3D(k, Gestrichelt, P0.x(), P0.y(), P1.x(), P1.y());
    }
}

void ZeichneFigurname3D(TZeichenkontext &k, const TPunkte3D &Mitte, const TPunkte3D &Punkt1, const TPunkte3D &Punkt2,
                        const QString &Beschrift, TColor Farbe_, const TPunkte3D &Punkt7, int Modus, bool Durchgang)
{
    if (Beschrift.isEmpty())
        return;
    const bool verdeckt = Raumpunkt_verdeckt(Mitte.x, Mitte.y, Mitte.z, k.ks3D);
    if (verdeckt != Durchgang)
        return;
    k.Canvas.Brush.Style = Punkt7.merke ? bsClear : bsSolid;
    TFont schrift;
    schrift.Name = Punkt1.SchriftReserv.name;
    schrift.Size = Punkt1.SchriftReserv.size;
    schrift.Style = Punkt1.SchriftReserv.style;
    schrift.Color = Farbe(k, Farbe_, verdeckt);
    const QPointF a = Lage(k, Punkt1), b = Lage(k, Punkt2), m = Lage(k, Mitte);
    SchreibeNebenLinie3D(k, Punkt7.xStr, Beschrift, Punkt7.yStr, Punkt7.Ort, Modus, schrift, a.x(), a.y(), b.x(),
                         b.y(), m.x(), m.y());
}

void ZeichneFigur3D(TZeichenkontext &k, TFigur3D &Figur, int Nr, int ks3D, bool Vordergrund)
{
    // On a copy.
    const TFigur3D F = Figur;
    if (!F.linieok || F.Mode != 1)
        return;
    const bool einGruppe = ks3D == 0 || ks3D == 3;
    const bool vorher = k.Durchgang;
    // Which of the steps run in this pass: everything of types 0 and 3 (each routine splits by
    // pass itself); of types 1, 2, 4 the part behind the x2x3-plane with the first group and
    // the part in front of it with the second.
    const auto laeuft = [&](bool vorDerEbene) {
        if (einGruppe)
            return true;
        if (!Vordergrund)
            return vorher || !vorDerEbene;
        return !vorher && vorDerEbene;
    };
    for (int i = 0; i <= F.zuzeichnen && i <= 7; ++i) {
        const int e = F.Reihenfolge[i].Punkt;
        const TAbschnitt &A = F.Abschnitt[i];
        if (i >= 1 && e >= 1 && e <= 14 && (Nr <= 80 || e <= 2) && laeuft(F.Punkt[e].sichtbar_vor_x2x3))
            ZeichneEinzelpunkt3D(k, F.Punkt[e], e, F.Art, F.Punkt[1], F.Punkt[2], F.Farbe, F.Punkt[7],
                                 F.durchstossauto, vorher);
        if (A.soll_gezeichnet_werden && laeuft(A.sichtbar_vor_x2x3))
            ZeichneAbschnitt3D(k, A, F.Gestrichelt, F.Punkt[1].fuell, F.Art, F.Farbe, vorher);
        if (A.mittelpunktdrin && laeuft(F.Punkt[6].sichtbar_vor_x2x3))
            ZeichneFigurname3D(k, F.Punkt[6], F.Punkt[1], F.Punkt[2], F.Beschrift, F.Farbe, F.Punkt[7], F.Reservei,
                               vorher);
    }
}
