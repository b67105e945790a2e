/*
 * Turns three view angles into a parallel projection, draws a box in two halves with it and sorts
 * polygons for painting. The constructor reduces the angles to three perpendicular unit vectors
 * (screen right, screen up, toward the eye); screen points, depths and rear faces all come from
 * dot products with them. The rear half is painted first, then the data from far to near, then the
 * front half, as each layer covers the one before. Both halves work out the visibility themselves,
 * so they need the same projection and box to fit together.
 */
#include "platform/view3d/projection3d.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace {

double Bogen(double grad)
{
    return grad * std::numbers::pi / 180.0;
}

double Skalar(const std::array<double, 3> &a, double x, double y, double z)
{
    return a[0] * x + a[1] * y + a[2] * z;
}

QColor Farbe(TColor c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// The outward normals of the faces, in scene coordinates.
constexpr std::array<std::array<double, 3>, 6> kNormalen = {{
    {-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1},
}};

} // namespace

// The faces stand in the order of kNormalen, because BerechneQuaderSicht uses one index for both.
// The corners run round the face; in another order drawPolygon would fill a crossed shape.
const std::array<std::array<int, 4>, 6> TQuader::Flaechen = {{
    {0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6},
}};

const std::array<std::array<int, 2>, 12> TQuader::Kanten = {{
    {0, 1}, {2, 3}, {4, 5}, {6, 7}, // along x
    {0, 2}, {1, 3}, {4, 6}, {5, 7}, // along y
    {0, 4}, {1, 5}, {2, 6}, {3, 7}, // along z
}};

TQuader::TQuader(TPunkt3D mitte, double groesse)
{
    const double h = groesse / 2;
    // Corner 5 (binary 101) lies at +x, -y, +z, for example; the index tables above rely on this
    // numbering.
    for (int i = 0; i < 8; ++i)
        Ecken[std::size_t(i)] = {mitte.x + ((i & 1) ? h : -h), mitte.y + ((i & 2) ? h : -h),
                                 mitte.z + ((i & 4) ? h : -h)};
}

TProjektion3D::TProjektion3D(double winkelX, double winkelY, double winkelZ, double magnification,
                             TPunkt3D ursprung_, QPointF mitte_, double einheit)
    : ursprung(ursprung_), mitte(mitte_), massstab(magnification * einheit)
{
    // In model coordinates (z up): the eye direction d, the screen's right r and up u = d x r.
    const double alpha = Bogen(winkelZ), phi = Bogen(winkelX - 270.0), psi = Bogen(winkelY);
    const std::array<double, 3> d = {std::cos(phi) * std::cos(alpha),
                                     std::cos(phi) * std::sin(alpha), std::sin(phi)};
    // The right vector depends on the azimuth alone, so it stays defined when the eye looks
    // straight down and d has no horizontal part.
    const std::array<double, 3> r0 = {-std::sin(alpha), std::cos(alpha), 0};
    const std::array<double, 3> u0 = {d[1] * r0[2] - d[2] * r0[1], d[2] * r0[0] - d[0] * r0[2],
                                      d[0] * r0[1] - d[1] * r0[0]};
    std::array<double, 3> r{}, u{};
    // Turning both vectors by psi within the picture plane keeps them perpendicular and of unit
    // length.
    for (int i = 0; i < 3; ++i) {
        r[std::size_t(i)] = r0[std::size_t(i)] * std::cos(psi) + u0[std::size_t(i)] * std::sin(psi);
        u[std::size_t(i)] = u0[std::size_t(i)] * std::cos(psi) - r0[std::size_t(i)] * std::sin(psi);
    }
    // Scene z is model -z.
    rechts = {r[0], r[1], -r[2]};
    oben = {u[0], u[1], -u[2]};
    auge = {d[0], d[1], -d[2]};
}

QPointF TProjektion3D::Bild(const TPunkt3D &p) const
{
    const double x = p.x - ursprung.x, y = p.y - ursprung.y, z = p.z - ursprung.z;
    // The up component is subtracted because pixel y grows downwards.
    return {mitte.x() + massstab * Skalar(rechts, x, y, z), mitte.y() - massstab * Skalar(oben, x, y, z)};
}

double TProjektion3D::Tiefe(const TPunkt3D &p) const
{
    // The depth is in scene units and leaves out the scale, so zooming never changes the paint
    // order.
    return Skalar(auge, p.x - ursprung.x, p.y - ursprung.y, p.z - ursprung.z);
}

TPunkt3D TProjektion3D::ZumAuge() const
{
    return {auge[0], auge[1], auge[2]};
}

// At the default angles (294, 0, 45) the eye vector is about (0.65, 0.65, -0.41). The faces -x, -y
// and +z are then rear faces, and the three edges between them, all meeting at corner 4, are
// hidden.
TQuaderSicht BerechneQuaderSicht(const TProjektion3D &projektion)
{
    TQuaderSicht sicht;
    const TPunkt3D a = projektion.ZumAuge();
    for (std::size_t f = 0; f < 6; ++f) {
        const double s = kNormalen[f][0] * a.x + kNormalen[f][1] * a.y + kNormalen[f][2] * a.z;
        // The tolerance keeps a face seen exactly edge-on, whose product is only rounding noise,
        // from counting as a rear face.
        sicht.hinten[f] = s < -1e-9;
        // Rounding can lift the product slightly above 1, which would push the shade past the
        // light colour.
        sicht.neigung[f] = std::min(1.0, std::abs(s));
    }
    // An edge is hidden when both faces it joins are rear faces.
    for (std::size_t k = 0; k < 12; ++k) {
        const auto [e1, e2] = TQuader::Kanten[k];
        int hinten = 0;
        for (std::size_t f = 0; f < 6; ++f) {
            const auto &ecken = TQuader::Flaechen[f];
            const bool hat1 = std::find(ecken.begin(), ecken.end(), e1) != ecken.end();
            const bool hat2 = std::find(ecken.begin(), ecken.end(), e2) != ecken.end();
            if (hat1 && hat2 && sicht.hinten[f])
                ++hinten;
        }
        sicht.kanteVerdeckt[k] = hinten == 2;
    }
    return sicht;
}

void ZeichneQuaderHinten(QPainter &painter, const TProjektion3D &projektion, const TQuader &quader,
                         TBoundBoxStyle stil, const TQuaderFarben &farben)
{
    if (stil == bbNone)
        return;
    const TQuaderSicht sicht = BerechneQuaderSicht(projektion);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (stil == bbFaces) {
        const QColor hell = Farbe(farben.FlaecheHell), dunkel = Farbe(farben.FlaecheDunkel);
        painter.setPen(Qt::NoPen);
        for (std::size_t f = 0; f < 6; ++f) {
            if (!sicht.hinten[f])
                continue;
            const double t = sicht.neigung[f];
            // With the default colours, a face at t = 0.41 gets 192 + 46 * 0.41, rounded to 211,
            // in each channel.
            const QColor c(int(std::lround(dunkel.red() + (hell.red() - dunkel.red()) * t)),
                           int(std::lround(dunkel.green() + (hell.green() - dunkel.green()) * t)),
                           int(std::lround(dunkel.blue() + (hell.blue() - dunkel.blue()) * t)));
            QPolygonF ecken;
            for (int e : TQuader::Flaechen[f])
                ecken << projektion.Bild(quader.Ecken[std::size_t(e)]);
            painter.setBrush(c);
            painter.drawPolygon(ecken);
        }
    }
    // The edges follow the faces, whose fill would otherwise paint over them.
    painter.setPen(QPen(Farbe(farben.Verdeckt), 1));
    for (std::size_t k = 0; k < 12; ++k)
        if (sicht.kanteVerdeckt[k])
            painter.drawLine(projektion.Bild(quader.Ecken[std::size_t(TQuader::Kanten[k][0])]),
                             projektion.Bild(quader.Ecken[std::size_t(TQuader::Kanten[k][1])]));
    painter.restore();
}

void ZeichneQuaderVorn(QPainter &painter, const TProjektion3D &projektion, const TQuader &quader,
                       TBoundBoxStyle stil, const TQuaderFarben &farben)
{
    if (stil == bbNone)
        return;
    const TQuaderSicht sicht = BerechneQuaderSicht(projektion);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Farbe(farben.Rahmen), 1));
    // Takes exactly the edges that ZeichneQuaderHinten leaves out, so no edge is drawn twice.
    for (std::size_t k = 0; k < 12; ++k)
        if (!sicht.kanteVerdeckt[k])
            painter.drawLine(projektion.Bild(quader.Ecken[std::size_t(TQuader::Kanten[k][0])]),
                             projektion.Bild(quader.Ecken[std::size_t(TQuader::Kanten[k][1])]));
    painter.restore();
}

void Tiefenordnung(std::span<const std::vector<TPunkt3D>> polygone, const TProjektion3D &projektion,
                   std::vector<int> &ordnung, std::vector<double> &tiefen)
{
    const std::size_t n = polygone.size();
    tiefen.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        double summe = 0;
        for (const TPunkt3D &p : polygone[i])
            summe += projektion.Tiefe(p);
        // A polygon without corners gets depth 0 instead of a division by zero, and keeps its
        // place in the index list.
        tiefen[i] = polygone[i].empty() ? 0 : summe / double(polygone[i].size());
    }
    Tiefenordnung(tiefen, ordnung);
}

void Tiefenordnung(std::span<const double> tiefen, std::vector<int> &ordnung)
{
    ordnung.resize(tiefen.size());
    std::iota(ordnung.begin(), ordnung.end(), 0);
    // Sorts indexes, not polygons: depths {3, 1, 3} give {1, 0, 2}. A NaN depth would break the
    // ordering that the sort requires.
    std::stable_sort(ordnung.begin(), ordnung.end(),
                     [&tiefen](int a, int b) { return tiefen[std::size_t(a)] < tiefen[std::size_t(b)]; });
}

std::vector<int> Tiefenordnung(std::span<const std::vector<TPunkt3D>> polygone,
                               const TProjektion3D &projektion)
{
    std::vector<int> ordnung;
    std::vector<double> tiefen;
    Tiefenordnung(polygone, projektion, ordnung, tiefen);
    return ordnung;
}

void DreheMitMaus(double &winkelX, double &winkelZ, int dx, int dy)
{
    // std::fmod keeps the sign of its first argument, hence the added turn: angle 10 with dx = 40
    // gives -10 + 360 = 350. From an angle within 0..360, one turn suffices for drags up to 720
    // pixels.
    winkelZ = std::fmod(winkelZ - dx * 0.5 + 360.0, 360.0);
    winkelX = std::fmod(winkelX - dy * 0.5 + 360.0, 360.0);
}

double ZoomeMitMaus(double lupe, int dy, double lo, double hi)
{
    // The exponential makes equal drags equal factors: 100 pixels up multiply by about 2.72, and
    // the same way down undoes it unless a limit was hit. std::clamp requires lo <= hi.
    return std::clamp(lupe * std::exp(-dy * 0.01), lo, hi);
}
