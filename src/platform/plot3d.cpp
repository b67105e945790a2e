/*
 * Draws a grid of heights as a surface in a box and lets the mouse turn and zoom it. Szenenpunkt
 * maps a grid point to box units from -1 to 1, the projection turns these into pixels and depths,
 * and the cells are painted in depth order between the rear and the front of the box, with the
 * scales last. Zeichne does this for paintEvent and Bild alike and leaves the painted quads in
 * gezeichnet, which ZelleBei searches for the cell under the mouse. The mouse handlers change the
 * angles and lupe and request a new painting.
 */
#include "platform/plot3d.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

QColor Farbe(TColor c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

TColor Mische(TColor a, TColor b, double t)
{
    // Blends one channel and rounds to the nearest step: 0 and 255 at t = 0.5 give 127.5, hence
    // 128. t has to lie in 0 .. 1, or the result leaves the channel's range.
    const auto kanal = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return RGBColor(kanal(GetRValue(a), GetRValue(b)), kanal(GetGValue(a), GetGValue(b)),
               kanal(GetBValue(a), GetBValue(b)));
}

// Pixels per box unit at magnification 1: the box of edge 2 fills about 530 pixels.
constexpr double kEinheit = 145.0;
// The short side of the chart that magnification 1 is made for (the magnification slider and
// the stored views assume it); a smaller chart draws its picture smaller in proportion, so
// the surface stays inside it.
constexpr double kBezugsseite = 560.0;

// Position of v in lo .. hi (either order) mapped to -1 .. 1, clamped.
double Normiert(double v, double a, double b)
{
    const double lo = std::min(a, b), hi = std::max(a, b);
    // An empty range, a NaN end or a v that is not finite lands in the middle of the box.
    // Otherwise 2.5 in 0 .. 10 gives -0.5, and the same in 10 .. 0.
    if (!(hi > lo) || !std::isfinite(v))
        return 0;
    return std::clamp(-1.0 + 2.0 * (v - lo) / (hi - lo), -1.0, 1.0);
}

// A step 1, 2 or 5 times a power of ten that gives at least `mindestens` ticks over `spanne`.
double Teilung(double spanne, int mindestens)
{
    if (!(spanne > 0) || !std::isfinite(spanne))
        return 0;
    // The widest step allowed, rounded down to 5, 2 or 1 times its power of ten. A span of 10 with
    // 4 ticks gives roh 2.5 and basis 1, so the step is 2. The tolerance below keeps a rounding
    // error from dropping an exact match to the next smaller step.
    const double roh = spanne / std::max(1, mindestens);
    const double basis = std::pow(10.0, std::floor(std::log10(roh)));
    for (double f : {5.0, 2.0, 1.0})
        if (f * basis <= roh * (1 + 1e-9))
            return f * basis;
    return basis;
}

} // namespace

void TMatrix::Resize(int s, int z)
{
    // Negative sizes count as 0. The old values are discarded, not carried over: each element
    // starts at 0.
    spalten = std::max(0, s);
    zeilen = std::max(0, z);
    werte.assign(std::size_t(spalten) * std::size_t(zeilen), 0.0);
}

std::size_t TMatrix::Index(int i, int j) const
{
    // Each access is checked, so a wrong index throws instead of reading a neighbour. The values
    // of one column lie together: with 3 rows, (2, 1) is element 3.
    if (i < 1 || i > spalten || j < 1 || j > zeilen)
        throw std::out_of_range("TMatrix index");
    return std::size_t(i - 1) * std::size_t(zeilen) + std::size_t(j - 1);
}

TColor Farbkodierung(double z, double low, double high, TColorCodingMode modus, TColor farbeLow,
                     TColor farbeMid, TColor farbeHigh)
{
    // The middle of the scale stands for a z that is not finite and for a scale without width,
    // which would divide by zero. A falling scale needs no case of its own, since both differences
    // change sign: z = 2 on 10 .. 0 gives 0.8.
    double t = 0.5;
    if (high != low && std::isfinite(z))
        t = std::clamp((z - low) / (high - low), 0.0, 1.0);
    // Each half of the scale is stretched to a full blend: t = 0.75 lies halfway between the
    // middle and the high colour.
    if (modus == ccmThreeColors)
        return t < 0.5 ? Mische(farbeLow, farbeMid, 2 * t) : Mische(farbeMid, farbeHigh, 2 * t - 1);
    return Mische(farbeLow, farbeHigh, t);
}

int DezimalstellenFuerSpanne(double s)
{
    // The sign counts: a negative span falls into the first case and gives 3.
    return s < 0.05 ? 3 : s < 0.5 ? 2 : s < 5 ? 1 : 0;
}

TPlot3D::TPlot3D(QWidget *parent) : QWidget(parent)
{
    // Without tracking, move events would come only while a button is down, and MouseMoveOverPlot
    // could not report the cell under a hovering mouse.
    setMouseTracking(true);
    // The smallest grid that has a cell to draw.
    GridMat.Resize(2, 2);
}

void TPlot3D::SetSuppressPaint(bool ja)
{
    // The flag must change before Repaint is called, which would otherwise still hold the request
    // back.
    unterdrueckt = ja;
    if (!ja)
        Repaint();
}

void TPlot3D::Repaint()
{
    // update() only queues a paint event and Qt merges the requests, so several setters in a row
    // cost one painting.
    if (!unterdrueckt)
        update();
}

void TPlot3D::SetMagnification(double m)
{
    // NaN would pass through the clamp and spoil the projection, so values that are not finite
    // reset the magnification to 1.
    lupe = std::isfinite(m) ? std::clamp(m, 0.1, 5.0) : 1.0;
    Repaint();
}

namespace {

double Umlauf360(double w)
{
    // fmod keeps the sign of its argument, so the first pass can be negative; adding 360 and
    // reducing again brings it into range: -30 becomes 330.
    const double r = std::fmod(std::fmod(w, 360.0) + 360.0, 360.0);
    return r >= 360.0 ? 0.0 : r;
}

} // namespace

// The chart's angles and the projection's differ in origin and sense; both mappings are their
// own inverse: projection X = 360 - chart X, projection Z = 180 - chart Z.
double TPlot3D::ViewAngleX() const
{
    // The initial winkelX of 294 reads as 66.
    return Umlauf360(360.0 - winkelX);
}

double TPlot3D::ViewAngleZ() const
{
    // The initial winkelZ of 45 reads as 135; a winkelZ of 200 gives -20, which wraps to 340.
    return Umlauf360(180.0 - winkelZ);
}

void TPlot3D::SetViewAngles(double x, double z)
{
    // One bad angle rejects both, and the view stays as it was. Stored, it would become NaN in
    // Umlauf360 and stay in each later view.
    if (!std::isfinite(x) || !std::isfinite(z))
        return;
    winkelX = Umlauf360(360.0 - x);
    winkelZ = Umlauf360(180.0 - z);
    Repaint();
}

TProjektion3D TPlot3D::Projektion(QSize groesse) const
{
    const double kurz = std::min(groesse.width(), groesse.height());
    // A short side of 280 halves the unit to 72.5 pixels. Above 560 the unit stays at 145, so a
    // larger chart gains margin, not a larger picture.
    const double einheit = kurz > 0 ? kEinheit * std::min(1.0, kurz / kBezugsseite) : kEinheit;
    return TProjektion3D(winkelX, 0, winkelZ, lupe, {}, QPointF(groesse.width() / 2.0, groesse.height() / 2.0),
                         einheit);
}

TPunkt3D TPlot3D::Szenenpunkt(double i, double j, double z) const
{
    // At least 1, so that an empty grid does not divide by zero.
    const int n = std::max(1, GridMat.Spalten()), m = std::max(1, GridMat.Zeilen());
    // The half step puts the point at the centre of its part: with 4 columns over -1 .. 1, i = 1
    // stands at -0.75. The surface therefore ends half a part before the walls. With a reversed
    // range column 1 starts at the upper end, which mirrors the surface.
    const double x = RangeXLow + (i - 0.5) * (RangeXHigh - RangeXLow) / n;
    const double y = RangeYLow + (j - 0.5) * (RangeYHigh - RangeYLow) / m;
    // Scene z points down.
    return {Normiert(x, RangeXLow, RangeXHigh), Normiert(y, RangeYLow, RangeYHigh),
            -Normiert(z, RangeZLow, RangeZHigh)};
}

TPunkt3D TPlot3D::Szenenpunkt(int i, int j) const
{
    // Reads the height from the grid, so an index outside it throws.
    return Szenenpunkt(double(i), double(j), GridMat(i, j));
}

bool TPlot3D::Zellfarbe(int i, int j, double z, TColor &farbe) const
{
    // The handler receives the computed colour as a proposal and may overwrite it, so this has to
    // come first.
    farbe = Farbkodierung(z, ColorScaleLow, ColorScaleHigh, ColorCodingMode, ColorLow, ColorMid, ColorHigh);
    bool erledigt = false;
    if (OnBeforeRenderPolygon)
        OnBeforeRenderPolygon(i, j, erledigt, farbe);
    return !erledigt;
}

void TPlot3D::ZeichneZellen(QPainter &painter, const TProjektion3D &p)
{
    const int n = GridMat.Spalten(), m = GridMat.Zeilen();
    if (n < 2 || m < 2)
        return;
    // Up to four cells share a grid point, so each is projected once and looked up afterwards.
    std::vector<QPointF> bild(std::size_t(n * m));
    std::vector<double> tiefe(std::size_t(n * m));
    const auto k = [m](int i, int j) { return std::size_t((i - 1) * m + (j - 1)); };
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= m; ++j) {
            const TPunkt3D s = Szenenpunkt(i, j);
            bild[k(i, j)] = p.Bild(s);
            tiefe[k(i, j)] = p.Tiefe(s);
        }
    std::vector<double> zelltiefe;
    zelltiefe.reserve(std::size_t((n - 1) * (m - 1)));
    // A cell's depth is the mean over its four corners. The order of these loops fixes the cell
    // number as (i - 1) * (m - 1) + (j - 1), which the painting loop takes apart again; change
    // both together.
    for (int i = 1; i < n; ++i)
        for (int j = 1; j < m; ++j)
            zelltiefe.push_back((tiefe[k(i, j)] + tiefe[k(i + 1, j)] + tiefe[k(i + 1, j + 1)]
                                 + tiefe[k(i, j + 1)]) / 4);
    std::vector<int> ordnung;
    Tiefenordnung(zelltiefe, ordnung);
    painter.setPen(MeshVisible ? QPen(Farbe(ColorMesh), 1) : QPen(Qt::NoPen));
    for (int nr : ordnung) {
        // With m = 4, cell number 7 gives i = 1 + 7 / 3 = 3 and j = 1 + 7 % 3 = 2.
        const int i = 1 + nr / (m - 1), j = 1 + nr % (m - 1);
        TColor farbe = 0;
        // The colour follows the mean height of the corners. A cell left out here is not recorded
        // either, so ZelleBei does not find it.
        if (!Zellfarbe(i, j, (GridMat(i, j) + GridMat(i + 1, j) + GridMat(i + 1, j + 1) + GridMat(i, j + 1)) / 4, farbe))
            continue;
        QPolygonF quad{bild[k(i, j)], bild[k(i + 1, j)], bild[k(i + 1, j + 1)], bild[k(i, j + 1)]};
        painter.setBrush(Farbe(farbe));
        // An outline in the cell's own colour closes the seams between neighbouring cells.
        if (!MeshVisible)
            painter.setPen(QPen(Farbe(farbe), 1));
        painter.drawPolygon(quad);
        // The quad is moved away, so this must follow the drawing. Painting order is kept because
        // ZelleBei relies on it.
        gezeichnet.push_back({std::move(quad), i, j});
    }
}

void TPlot3D::ZeichneWasserfall(QPainter &painter, const TProjektion3D &p)
{
    // One curtain per grid row j: the profile along x, hanging down to the floor of the box.
    const int n = GridMat.Spalten(), m = GridMat.Zeilen();
    // One row is enough here, since a curtain needs only two neighbouring points of the same row.
    if (n < 2 || m < 1)
        return;
    std::vector<std::vector<TPunkt3D>> stuecke;
    std::vector<std::pair<int, int>> zellen;
    std::vector<double> tiefen;
    for (int j = 1; j <= m; ++j)
        for (int i = 1; i < n; ++i) {
            const TPunkt3D a = Szenenpunkt(i, j), b = Szenenpunkt(i + 1, j);
            // The corners go round the piece: along the profile, then back along the floor at
            // scene z = 1. Another order would make the outline cross itself.
            stuecke.push_back({a, b, {b.x, b.y, 1.0}, {a.x, a.y, 1.0}});
            // Kept parallel to stuecke, so one number from the depth order serves both. Here j
            // runs up to m, one further than in ZeichneZellen.
            zellen.emplace_back(i, j);
        }
    std::vector<int> ordnung;
    Tiefenordnung(stuecke, p, ordnung, tiefen);
    for (int nr : ordnung) {
        const auto [i, j] = zellen[std::size_t(nr)];
        TColor farbe = 0;
        if (!Zellfarbe(i, j, (GridMat(i, j) + GridMat(i + 1, j)) / 2, farbe))
            continue;
        const auto &s = stuecke[std::size_t(nr)];
        QPolygonF quad{p.Bild(s[0]), p.Bild(s[1]), p.Bild(s[2]), p.Bild(s[3])};
        painter.setPen(QPen(Farbe(farbe), 1));
        painter.setBrush(Farbe(farbe));
        painter.drawPolygon(quad);
        // Only the top edge gets the mesh colour, so the rows read as profile lines without
        // vertical strokes.
        if (MeshVisible) {
            painter.setPen(QPen(Farbe(ColorMesh), 1));
            painter.drawLine(quad[0], quad[1]);
        }
        gezeichnet.push_back({std::move(quad), i, j});
    }
}

void TPlot3D::ZeichneSkalen(QPainter &painter, const TProjektion3D &p)
{
    // Each axis runs along the box edge nearest the eye among its candidates: x and y on the
    // floor, z on a vertical edge.
    struct TAchse
    {
        bool sichtbar;
        double a, b;
        int stellen, mindestens;
        int abstand;
        const QString &name;
    };
    const TAchse achsen[3] = {
        {VisibleXCoords, RangeXLow, RangeXHigh, DecPlaceX, MinTicksX, LabDistX, CaptionX},
        {VisibleYCoords, RangeYLow, RangeYHigh, DecPlaceY, MinTicksY, LabDistY, CaptionY},
        {VisibleZCoords, RangeZLow, RangeZHigh, DecPlaceZ, MinTicksZ, LabDistZ, CaptionZ},
    };
    painter.setPen(Farbe(ColorScale));
    // The label distance in pixels, as box units.
    const double proPixel = 0.4 / (kEinheit * lupe);
    for (int a = 0; a < 3; ++a) {
        const TAchse &achse = achsen[a];
        if (!achse.sichtbar)
            continue;
        // The edge: fixed coordinates (u, v) of the other two axes, chosen nearest the eye.
        double bestU = -1, bestV = -1, bestT = -1e300;
        for (double u : {-1.0, 1.0})
            for (double v : {-1.0, 1.0}) {
                TPunkt3D mitte;
                if (a == 0)
                    mitte = {0, u, a == 2 ? 0 : 1.0};
                else if (a == 1)
                    mitte = {u, 0, 1.0};
                else
                    mitte = {u, v, 0};
                // On the floor v plays no part, so x and y have two candidate edges, while z has
                // four.
                if (a != 2 && v > 0)
                    continue;
                const double t = p.Tiefe(mitte);
                // On equal depth the edge tried first stays.
                if (t > bestT) {
                    bestT = t;
                    bestU = u;
                    bestV = v;
                }
            }
        // The point for value w on the chosen edge, moved out of the box by the share aussen; 0
        // lies on the edge itself.
        const auto punkt = [&](double w, double aussen) -> TPunkt3D {
            const double s = Normiert(w, achse.a, achse.b);
            if (a == 0)
                return {s, bestU * (1 + aussen), 1.0};
            if (a == 1)
                return {bestU * (1 + aussen), s, 1.0};
            return {bestU * (1 + aussen), bestV * (1 + aussen), -s};
        };
        const double lo = std::min(achse.a, achse.b), hi = std::max(achse.a, achse.b);
        const double schritt = Teilung(hi - lo, achse.mindestens);
        // A range without width has no step and gets no ticks, but its caption is still drawn.
        if (schritt > 0) {
            // Starts at the first multiple of the step inside the range. For -1 .. 1 and a step of
            // 0.5 that is -1, and five ticks follow. The tolerances keep the end ticks despite
            // rounding.
            for (double w = std::ceil(lo / schritt - 1e-9) * schritt; w <= hi + schritt * 1e-9; w += schritt) {
                // Repeated adding can leave a tiny negative rest at zero, which would be written
                // as -0.
                const double wert = std::abs(w) < schritt * 1e-9 ? 0.0 : w;
                painter.drawLine(p.Bild(punkt(wert, 0)), p.Bild(punkt(wert, 0.04)));
                QString text = QString::number(wert, 'f', std::clamp(achse.stellen, 0, 15));
                // A font set by the handler also holds for the labels after this one, until
                // Zeichne restores the painter.
                if (OnBeforeDrawScaleLabel)
                    OnBeforeDrawScaleLabel(painter, a, wert, text);
                const QPointF ort = p.Bild(punkt(wert, 0.04 + achse.abstand * proPixel));
                painter.drawText(QRectF(ort.x() - 40, ort.y() - 9, 80, 18), Qt::AlignCenter, text);
            }
        }
        painter.setPen(Farbe(ColorCaption));
        const QPointF ort = p.Bild(punkt((lo + hi) / 2, 0.2 + achse.abstand * proPixel));
        painter.drawText(QRectF(ort.x() - 40, ort.y() - 9, 80, 18), Qt::AlignCenter, achse.name);
        painter.setPen(Farbe(ColorScale));
    }
}

void TPlot3D::Zeichne(QPainter &painter, QSize groesse)
{
    // ZelleBei must know only the cells of this picture.
    gezeichnet.clear();
    painter.fillRect(QRect(QPoint(0, 0), groesse), Farbe(ColorChart));
    const TProjektion3D p = Projektion(groesse);
    // Edge 2 around the origin matches the -1 .. 1 that Normiert delivers.
    const TQuader quader({0, 0, 0}, 2);
    const TQuaderFarben farben{ColorCubeFaceHigh, ColorCubeFaceLow, ColorCubeFrame, ColorCubeHidLin};
    ZeichneQuaderHinten(painter, p, quader, BoundBoxStyle, farben);
    painter.save();
    if (MeshKind == mkWaterfallVert)
        ZeichneWasserfall(painter, p);
    else
        ZeichneZellen(painter, p);
    painter.restore();
    ZeichneQuaderVorn(painter, p, quader, BoundBoxStyle, farben);
    painter.save();
    ZeichneSkalen(painter, p);
    painter.restore();
    // Sent last, so that a receiver draws on top of the finished picture.
    emit DataRendered(painter);
}

QImage TPlot3D::Bild()
{
    QImage bild(size(), QImage::Format_RGB32);
    QPainter painter(&bild);
    // Goes through the same path as the screen, so it also replaces the recorded cells and sends
    // DataRendered.
    Zeichne(painter, size());
    return bild;
}

bool TPlot3D::ZelleBei(QPointF ort, int &cellX, int &cellY) const
{
    // Backwards, because the quad painted last lies on top. Without a hit the output arguments
    // keep their values.
    for (auto it = gezeichnet.rbegin(); it != gezeichnet.rend(); ++it)
        if (it->flaeche.containsPoint(ort, Qt::OddEvenFill)) {
            cellX = it->x;
            cellY = it->y;
            return true;
        }
    return false;
}

void TPlot3D::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    Zeichne(painter, size());
}

void TPlot3D::mousePressEvent(QMouseEvent *ereignis)
{
    letzterOrt = ereignis->position().toPoint();
    // A click without a drag must not count as a change of view on release.
    gedreht = false;
    emit Plot3DMouseDown(ereignis->button(), letzterOrt);
}

void TPlot3D::mouseMoveEvent(QMouseEvent *ereignis)
{
    const QPoint ort = ereignis->position().toPoint();
    const QPoint d = ort - letzterOrt;
    // Moves on even while turning is off, so that no jump builds up.
    letzterOrt = ort;
    // The buttons that turn or zoom: none while the mouse's turning is off.
    const Qt::MouseButtons knoepfe = Mausdrehung() ? ereignis->buttons() : Qt::NoButton;
    if (knoepfe & Qt::LeftButton) {
        // Dragging right turns the surface to the right, dragging down tilts it toward the eye;
        // the picture follows when the button is released.
        DreheMitMaus(winkelX, winkelZ, d.x(), d.y());
        gedreht = true;
        if (!unterdrueckt)
            update();
    } else if (knoepfe & Qt::RightButton) {
        // The limits are those of SetMagnification.
        lupe = ZoomeMitMaus(lupe, d.y(), 0.1, 5.0);
        gedreht = true;
        if (!unterdrueckt)
            update();
    }
    int cx = 0, cy = 0;
    // Tests against the last painting; a turn made just above shows up here only after the next
    // one.
    const bool drueber = ZelleBei(QPointF(ort), cx, cy);
    emit MouseMoveOverPlot(drueber, ereignis->buttons(), cx, cy);
}

void TPlot3D::mouseReleaseEvent(QMouseEvent *ereignis)
{
    emit Plot3DMouseUp(ereignis->button(), ereignis->position().toPoint());
    if (gedreht) {
        // One ZoomPan for the whole drag, sent after the button-up signal.
        gedreht = false;
        emit ZoomPan();
        Repaint();
    }
}

void TPlot3D::leaveEvent(QEvent *)
{
    emit MouseMoveOverPlot(false, Qt::NoButton, 0, 0);
}

void TPlot3D::wheelEvent(QWheelEvent *ereignis)
{
    // A usual wheel notch is 120 units; finer devices give fractions.
    const double stufen = ereignis->angleDelta().y() / 120.0;
    if (stufen == 0 || !Mausdrehung())
        return;
    // Equal notches multiply, so one up and one down cancel within the limits; two up from 1 give
    // 1.21.
    SetMagnification(lupe * std::pow(1.1, stufen));
    emit ZoomPan();
}
