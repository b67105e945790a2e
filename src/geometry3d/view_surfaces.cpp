// The planar figures and planes of the 3D geometry view.
#include "geometry3d/view_surfaces.h"

#include "geometry3d/piercing_points.h"
#include "geometry3d/view_mapping.h"
#include "geometry3d/view_objects.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

namespace {

// Cuts planes with the view box and fills or outlines the resulting polygons, as well as triangles
// and quadrilaterals. BerechneQuaderschnitt3D puts the twelve possible section points into fixed
// slots, and kKantenpaare tells which slots share a face. ZeichneEbene3D draws such pairs as
// segments, while ZeichneFlaeche3D turns the points into an ordered polygon with Umlauf or Huelle,
// or clips a figure's corners with Schneide. Its polygons end in Fuelle, which decides whether the
// current pass paints them. Slot numbering and pair table depend on each other and must be changed
// together.
struct TEcke
{
    long double x = 0, y = 0, z = 0;
};

bool Gleich(const TEcke &a, const TEcke &b, long double toleranz)
{
    // The tolerance applies to each coordinate separately, not to the distance.
    return std::fabs(a.x - b.x) <= toleranz && std::fabs(a.y - b.y) <= toleranz && std::fabs(a.z - b.z) <= toleranz;
}

TEcke Ecke(const TPunkte3D &p)
{
    return {p.x, p.y, p.z};
}

// The pairs of section points on a common face: F on a front face, B on a back face.
struct TKantenpaar
{
    // Slot numbers of the section, counted from 1.
    int i, j;
    bool vorn;
};
// Each of the six faces holds four slots and so gives six pairs, 36 in all. Front faces are those
// at x1o, x2o and x3o. Slots 1 and 2 both lie at x1o, hence a front pair; 3 and 4 lie at x1u,
// hence a back pair.
constexpr TKantenpaar kKantenpaare[] = {
    {1, 2, true},   {1, 4, false},  {1, 5, true},   {1, 8, true},   {1, 11, false}, {1, 12, false},
    {2, 3, true},   {2, 5, true},   {2, 8, true},   {2, 9, true},   {2, 10, true},  {3, 4, false},
    {3, 6, false},  {3, 7, false},  {3, 9, true},   {3, 10, true},  {4, 6, false},  {4, 7, false},
    {4, 11, false}, {4, 12, false}, {5, 6, true},   {5, 8, true},   {5, 10, true},  {5, 11, true},
    {6, 7, false},  {6, 10, true},  {6, 11, true},  {7, 8, false},  {7, 9, false},  {7, 12, false},
    {8, 9, false},  {8, 12, false}, {9, 10, true},  {9, 12, false}, {10, 11, true}, {11, 12, false},
};

QPointF Lage(const TZeichenkontext &k, const TEcke &e)
{
    return Projiziere3D(double(e.x), double(e.y), double(e.z), k.Fenster.faktor, k.Fenster.faktory);
}

// Fills the projected polygon under the pass rule of the figure's fill mode.
void Fuelle(TZeichenkontext &k, const std::vector<TEcke> &ecken, TColor farbe, int gefuellt)
{
    // Callers may pass an empty or degenerate result of clipping or of the section; it is dropped
    // here.
    if (ecken.size() < 3)
        return;
    // Mode 2 fills in the pass with Durchgang false, mode 1 in the pass with Durchgang true, and
    // other values never fill.
    if (!((gefuellt == 2 && !k.Durchgang) || (gefuellt == 1 && k.Durchgang)))
        return;
    QList<QPoint> punkte;
    for (const TEcke &e : ecken) {
        const QPointF p = Lage(k, e);
        punkte.append(GibBild3D(k, p.x(), p.y()));
    }
    TCanvas &c = k.Canvas;
    c.Pen.Width = 1;
    // No outline is drawn with the area. The pen style is restored below, but the brush keeps the
    // fill colour until ZeichneFlaeche3D resets it.
    c.Pen.Style = psClear;
    c.Brush.Style = bsSolid;
    c.Brush.Color = farbe;
    c.Polygon(punkte);
    c.Pen.Style = psSolid;
}

// The entries of a polygon that lie on the side coordinate >= 0 of one axis, with the edge
// crossings in between.
std::vector<TEcke> Schneide(const std::vector<TEcke> &ecken, int achse)
{
    const auto wert = [achse](const TEcke &e) { return achse == 0 ? e.x : achse == 1 ? e.y : e.z; };
    std::vector<TEcke> ergebnis;
    const std::size_t n = ecken.size();
    for (std::size_t i = 0; i < n; ++i) {
        const TEcke &a = ecken[i], &b = ecken[(i + 1) % n];
        // A corner exactly on the plane is kept, and the strict sign test below then finds no
        // crossing there, so it is not added twice.
        if (wert(a) >= 0)
            ergebnis.push_back(a);
        const long double c1 = wert(a), c2 = wert(b);
        if (c1 * c2 < 0 && std::fabs(c1 - c2) >= 1e-6L) {
            // The fraction of the way from a to b at which the coordinate reaches zero: 3 and -1
            // give t = 0.75.
            const long double t = c1 / (c1 - c2);
            // The clipped coordinate is then set to exactly 0, which removes the rounding error of
            // the interpolation.
            TEcke s{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)};
            (achse == 0 ? s.x : achse == 1 ? s.y : s.z) = 0;
            ergebnis.push_back(s);
        }
    }
    return ergebnis;
}

// The convex hull of projected points in cyclic order (monotone chain).
std::vector<TEcke> Huelle(const TZeichenkontext &k, std::vector<TEcke> ecken)
{
    if (ecken.size() < 3)
        return ecken;
    std::vector<std::pair<QPointF, TEcke>> p;
    for (const TEcke &e : ecken)
        p.emplace_back(Lage(k, e), e);
    // The chain needs the points ordered by x and then by y. Each projected point carries its
    // space corner along, because the result is returned in space coordinates.
    std::sort(p.begin(), p.end(), [](const auto &a, const auto &b) {
        return a.first.x() < b.first.x() || (a.first.x() == b.first.x() && a.first.y() < b.first.y());
    });
    // Positive for a left turn. Removing turns <= 0 also drops points in the middle of a straight
    // side.
    const auto kreuz = [](const QPointF &o, const QPointF &a, const QPointF &b) {
        return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
    };
    std::vector<std::pair<QPointF, TEcke>> h(2 * p.size());
    std::size_t n = 0;
    // The first loop builds the lower chain from left to right, the second returns along the upper
    // one. The limit t = n + 1 keeps the second loop from removing points of the finished lower
    // chain.
    for (std::size_t i = 0; i < p.size(); ++i) {
        while (n >= 2 && kreuz(h[n - 2].first, h[n - 1].first, p[i].first) <= 0)
            --n;
        h[n++] = p[i];
    }
    for (std::size_t i = p.size() - 1, t = n + 1; i > 0; --i) {
        while (n >= t && kreuz(h[n - 2].first, h[n - 1].first, p[i - 1].first) <= 0)
            --n;
        h[n++] = p[i - 1];
    }
    std::vector<TEcke> ergebnis;
    // The closing entry repeats the first and is left out. Collinear points shrink to two corners,
    // which Fuelle rejects.
    for (std::size_t i = 0; i + 1 < n; ++i)
        ergebnis.push_back(h[i].second);
    return ergebnis;
}

// The distinct valid section points.
std::vector<TEcke> Schnittpunkte(const TQuaderschnitt &s)
{
    std::vector<TEcke> punkte;
    for (int i = 1; i <= 12; ++i)
        if (s[std::size_t(i)].punktok) {
            const TEcke e = Ecke(s[std::size_t(i)]);
            // A plane through a box corner yields the same point on up to three edges; the first
            // is kept.
            if (std::none_of(punkte.begin(), punkte.end(), [&](const TEcke &p) { return Gleich(p, e, 1e-6L); }))
                punkte.push_back(e);
        }
    return punkte;
}

// The section polygon walked along the box faces.
std::vector<TEcke> Umlauf(const TQuaderschnitt &s)
{
    std::vector<std::pair<TEcke, TEcke>> kanten;
    for (const TKantenpaar &p : kKantenpaare) {
        const TPunkte3D &a = s[std::size_t(p.i)], &b = s[std::size_t(p.j)];
        if (!a.punktok || !b.punktok)
            continue;
        const TEcke ea = Ecke(a), eb = Ecke(b);
        // Two slots meeting in one box corner would give an edge without length, at which the walk
        // could not advance.
        if (Gleich(ea, eb, 1e-6L))
            continue;
        // A section side along a box edge belongs to two faces and appears twice, perhaps
        // reversed. A second copy would spoil the count of corners below.
        const bool doppelt = std::any_of(kanten.begin(), kanten.end(), [&](const auto &k) {
            return (Gleich(k.first, ea, 1e-6L) && Gleich(k.second, eb, 1e-6L))
                   || (Gleich(k.first, eb, 1e-6L) && Gleich(k.second, ea, 1e-6L));
        });
        if (!doppelt)
            kanten.emplace_back(ea, eb);
    }
    if (kanten.size() <= 2)
        return {};
    std::vector<TEcke> ecken{kanten[0].first, kanten[0].second};
    std::vector<bool> benutzt(kanten.size(), false);
    benutzt[0] = true;
    // A closed polygon has as many corners as edges. Four edges start with two corners and gain
    // two more; the last edge merely closes the ring and is not walked.
    while (ecken.size() < kanten.size()) {
        bool weiter = false;
        for (std::size_t i = 0; i < kanten.size() && !weiter; ++i) {
            if (benutzt[i])
                continue;
            // Edges have no fixed direction, so whichever end meets the last corner, the opposite
            // end is appended.
            if (Gleich(kanten[i].first, ecken.back(), 1e-6L)) {
                ecken.push_back(kanten[i].second);
                benutzt[i] = weiter = true;
            } else if (Gleich(kanten[i].second, ecken.back(), 1e-6L)) {
                ecken.push_back(kanten[i].first);
                benutzt[i] = weiter = true;
            }
        }
        // If no unused edge continues the path, the corners found so far are returned.
        if (!weiter)
            break;
    }
    return ecken;
}

TColor Neutral(const TZeichenkontext &k)
{
    const QString &code = k.Einstellungen.linemode;
    // A code shorter than two characters gives a null character and so the last tone, 0xF6F6F6.
    const QChar farbe = code.size() > 1 ? code.at(1) : QChar();
    if (farbe == QLatin1Char('a') || farbe == QLatin1Char('c'))
        return 0xF8F8F8;
    if (farbe == QLatin1Char('b') || farbe == QLatin1Char('d') || farbe == QLatin1Char('e'))
        return 0xFAFAFA;
    return 0xF6F6F6;
}

} // namespace

TQuader3D GibAnsichtsquader3D(const TMassstab &m)
{
    // The rounding affects both ends of the range. With v2 = -7, h is -3, and at faktor 1 the
    // first two values are -6 and 8.
    const int h = m.v2 / 2; // rounded toward zero
    return {2.0L * h * m.faktor,        2.0L * (h - m.v2) * m.faktor, (long double)(m.u1 - m.v2 + h) * m.faktor,
            (long double)(m.u2 + h) * m.faktor, (long double)h * m.faktory, (long double)(m.v1 + h) * m.faktory};
}

// Solves na*x + nb*y + nc*z = nd for the one free coordinate on each box edge. Slots 1 to 4 are
// the edges along x3, 5 to 8 along x2 and 9 to 12 along x1.
TQuaderschnitt BerechneQuaderschnitt3D(double na, double nb, double nc, double nd, const TQuader3D &q)
{
    TQuaderschnitt s;
    const auto setze = [&](int k, long double x, long double y, long double z, long double wert, long double u,
                           long double o) {
        TPunkte3D &p = s[std::size_t(k)];
        p.x = x;
        p.y = y;
        p.z = z;
        // The limits are inclusive, so a plane through a box corner counts there.
        p.punktok = std::isfinite(double(wert)) && u <= wert && wert <= o;
    };
    // A plane nearly parallel to these edges has no usable crossing with them; the division is
    // skipped and the four slots keep their initial state.
    if (std::fabs(nc) > 1e-5) {
        const auto z = [&](long double x, long double y) { return (nd - na * x - nb * y) / nc; };
        const long double ecken[4][2] = {{q.x1o, q.x2u}, {q.x1o, q.x2o}, {q.x1u, q.x2o}, {q.x1u, q.x2u}};
        for (int k = 0; k < 4; ++k) {
            // For a box from 0 to 4 on every axis and x + y + z = 6, slots 1 to 4 get z = 2, -2, 2
            // and 6, so 1 and 3 are valid.
            const long double w = z(ecken[k][0], ecken[k][1]);
            setze(k + 1, ecken[k][0], ecken[k][1], w, w, q.x3u, q.x3o);
        }
    }
    if (std::fabs(nb) > 1e-5) {
        const auto y = [&](long double x, long double z) { return (nd - na * x - nc * z) / nb; };
        const long double ecken[4][2] = {{q.x1o, q.x3o}, {q.x1u, q.x3o}, {q.x1u, q.x3u}, {q.x1o, q.x3u}};
        for (int k = 0; k < 4; ++k) {
            const long double w = y(ecken[k][0], ecken[k][1]);
            setze(k + 5, ecken[k][0], w, ecken[k][1], w, q.x2u, q.x2o);
        }
    }
    if (std::fabs(na) > 1e-5) {
        const auto x = [&](long double y, long double z) { return (nd - nb * y - nc * z) / na; };
        const long double ecken[4][2] = {{q.x2o, q.x3u}, {q.x2o, q.x3o}, {q.x2u, q.x3o}, {q.x2u, q.x3u}};
        for (int k = 0; k < 4; ++k) {
            const long double w = x(ecken[k][0], ecken[k][1]);
            setze(k + 9, w, ecken[k][0], ecken[k][1], w, q.x1u, q.x1o);
        }
    }
    return s;
}

void ZeichneEbene3D(TZeichenkontext &k, TFigur3D &Figur, int, int ks3D, bool Vordergrund, bool Vorderseiten)
{
    try {
        const TFigur3D F = Figur;
        // An item index from 2 upward marks a plane that is cut by the view box; smaller ones are
        // bounded figures without this outline.
        if (!F.linieok || F.Mode != 1 || F.combobox2itemindex < 2)
            return;
        const TQuaderschnitt s = BerechneQuaderschnitt3D(F.na, F.nb, F.nc, F.nd, GibAnsichtsquader3D(k.Fenster));
        for (const TKantenpaar &p : kKantenpaare) {
            // One call draws the front faces or the back faces, so the full outline takes two
            // calls.
            if (p.vorn != Vorderseiten)
                continue;
            const TPunkte3D &a = s[std::size_t(p.i)], &b = s[std::size_t(p.j)];
            if (!a.punktok || !b.punktok || Gleich(Ecke(a), Ecke(b), 1e-4L))
                continue;
            // A fresh segment between the two section points, without point markers.
            TFigur3D kante;
            kante.Farbe = F.Farbe3;
            kante.Gestrichelt = F.AussenGestrichelt;
            kante.Punkt[1].x = a.x, kante.Punkt[1].y = a.y, kante.Punkt[1].z = a.z;
            kante.Punkt[2].x = b.x, kante.Punkt[2].y = b.y, kante.Punkt[2].z = b.z;
            kante.Art = 0;
            // Runs once the end points and Art are set. The flags follow afterwards, so nothing it
            // writes can replace them.
            BerechneDurchstosspunkte(kante);
            kante.linieok = true;
            kante.Mode = 1;
            // With automatic display off and all five points hidden, the point drawing skips them
            // and the bare segment remains.
            kante.durchstossauto = false;
            for (int i = 1; i <= 5; ++i)
                kante.Punkt[i].ausblenden = true;
            Raumobjektzeichner().Figur(k, kante, 1, ks3D, Vordergrund);
        }
    } catch (const TZeichenfehler &) {
    }
}

void ZeichneFlaeche3D(TZeichenkontext &k, int Modus, TFigur3D &Figur, int, int, bool)
{
    try {
        // Works on a copy, so the document's figure stays unchanged.
        const TFigur3D F = Figur;
        // Faces are not filled in black and white.
        if (!k.Einstellungen.farbig)
            return;
        const TEcke P1 = Ecke(F.Punkt[1]), P2 = Ecke(F.Punkt[2]), P3 = Ecke(F.Punkt[10]);
        // Seen edge-on.
        if (F.linieok && !F.komplettweg) {
            const QPointF a = Lage(k, P1), b = Lage(k, P2), c = Lage(k, P3);
            // The cross product is twice the area of the projected triangle P1, P2, P3; below
            // 0.001 the face is seen as a line.
            if (std::fabs((b.x() - a.x()) * (c.y() - a.y()) - (c.x() - a.x()) * (b.y() - a.y())) < 0.001)
                return;
        }
        if (!F.linieok || F.komplettweg)
            return;
        const bool achsen = k.Einstellungen.Raum.sichtbar;
        const int typ = k.ks3D;
        if (F.combobox2itemindex <= 1) {
            if (F.gefuellt == 0)
                return;
            // Index 0 is a triangle of points 1, 2 and 10; index 1 adds point 11 as the fourth
            // corner.
            std::vector<TEcke> ecken{P1, P2, P3};
            if (F.combobox2itemindex == 1)
                ecken.push_back(Ecke(F.Punkt[11]));
            // A, B, C
            if (Modus == 0 && achsen && typ != 4) {
                // Only the visible part gets the figure's colour: z >= 0 in all types here, and x
                // >= 0 and y >= 0 as well in types 0 and 3.
                std::vector<TEcke> teil = Schneide(ecken, 2);
                if (typ == 0 || typ == 3) {
                    if (teil.size() >= 3)
                        teil = Schneide(teil, 0);
                    if (teil.size() >= 3)
                        teil = Schneide(teil, 1);
                }
                Fuelle(k, teil, F.Farbe2, F.gefuellt);
            }
            if (Modus == 0 && (!achsen || typ == 4))
                Fuelle(k, ecken, F.Farbe2, F.gefuellt);
            // Modus 4 lays the neutral tone over the whole area, including the visible part. Since
            // fills are opaque, it has to be painted before Modus 0.
            if (Modus == 4 && achsen)
                Fuelle(k, ecken, Neutral(k), F.gefuellt);
        } else {
            const TQuader3D quader = GibAnsichtsquader3D(k.Fenster);
            // The whole section in the view box; its points come in slot order, and the hull puts
            // them in cyclic order.
            const auto ganz = [&] { return Huelle(k, Schnittpunkte(BerechneQuaderschnitt3D(F.na, F.nb, F.nc, F.nd, quader))); };
            // D
            if (Modus == 4 && achsen) {
                const std::vector<TEcke> h = ganz();
                if (h.size() < 3)
                    return;
                Fuelle(k, h, Neutral(k), F.gefuellt);
            }
            if (Modus == 0 && achsen && (typ == 1 || typ == 2)) {
                TQuader3D oben = quader;
                // Raising the box floor to 0 ends the section at the x1x2-plane, so no separate
                // clipping is needed.
                oben.x3u = 0;
                Fuelle(k, Umlauf(BerechneQuaderschnitt3D(F.na, F.nb, F.nc, F.nd, oben)), F.Farbe2, F.gefuellt);
            }
            if (Modus == 0 && achsen && (typ == 0 || typ == 3)) {
                TQuader3D oktant = quader;
                // With all lower limits at 0 the box is the first octant, and the section is
                // exactly the visible part.
                oktant.x1u = oktant.x2u = oktant.x3u = 0;
                Fuelle(k, Umlauf(BerechneQuaderschnitt3D(F.na, F.nb, F.nc, F.nd, oktant)), F.Farbe2, F.gefuellt);
            }
            if (Modus == 0 && (!achsen || typ == 4))
                Fuelle(k, ganz(), F.Farbe2, F.gefuellt);
        }
    } catch (const TZeichenfehler &) {
    }
    // Also reached after a caught drawing error. The early returns above skip it, but they happen
    // before a fill has changed the brush.
    k.Canvas.Brush.Style = bsClear;
    k.Canvas.Brush.Color = clWhite;
}
