#include "platform/canvas.h"

#include "platform/core/numbers.h"
#include "platform/ellipse_raster.h"
#include "platform/fonts.h"
#include "platform/stroke_runs.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QRawFont>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

TCanvasTarget::~TCanvasTarget() = default;

namespace {

// Dash patterns of thin styled pens, in pixels: dash, gap, dash, gap ...
QList<qreal> DashPattern(TPenStyle style)
{
    switch (style) {
    case psDash:
        return {18, 6};
    case psDot:
        return {3, 3};
    case psDashDot:
        return {9, 6, 3, 6};
    case psDashDotDot:
        return {9, 3, 3, 3, 3, 3};
    default:
        return {};
    }
}

// The pattern that draws exactly the gaps of pattern (its dashes where pattern has gaps).
QList<qreal> GapPattern(const QList<qreal> &pattern)
{
    QList<qreal> gaps = pattern.mid(1);
    gaps.append(pattern.first());
    return gaps;
}

QPainter::CompositionMode CompositionFor(TPenMode mode)
{
    switch (mode) {
    case pmNot:
        return QPainter::RasterOp_NotDestination;
    case pmXor:
        return QPainter::RasterOp_SourceXorDestination;
    case pmNotXor:
        return QPainter::RasterOp_NotSourceXorDestination;
    case pmCopy:
    default:
        return QPainter::CompositionMode_SourceOver;
    }
}

QBrush QtBrush(const TBrush &brush)
{
    const QColor color = ColorToQColor(brush.Color);
    switch (brush.Style) {
    case bsClear:
        return Qt::NoBrush;
    case bsHorizontal:
        return QBrush(color, Qt::HorPattern);
    case bsVertical:
        return QBrush(color, Qt::VerPattern);
    case bsFDiagonal:
        return QBrush(color, Qt::FDiagPattern);
    case bsBDiagonal:
        return QBrush(color, Qt::BDiagPattern);
    case bsCross:
        return QBrush(color, Qt::CrossPattern);
    case bsDiagCross:
        return QBrush(color, Qt::DiagCrossPattern);
    case bsSolid:
    default:
        return QBrush(color);
    }
}

int RoundToInt(double x)
{
    return int(std::clamp<std::int64_t>(Round(x), INT32_MIN, INT32_MAX));
}

// a * b / c rounded half away from zero, for positive c.
int MulDiv(int a, int b, int c)
{
    const long long p = (long long)a * b;
    return int(p >= 0 ? (p + c / 2) / c : -((-p + c / 2) / c));
}

// Ascent and descent of a font as fractions of its em size, from the font's own Windows
// metrics (the cell height the original platform measured), else from Qt's metrics.
struct CellMetrics
{
    double ascent = 0;
    double descent = 0;
};

CellMetrics CellMetricsOf(const QFont &font)
{
    static QHash<QString, CellMetrics> cache;
    const QString key = font.family() + QLatin1Char('/') + QString::number(font.bold())
                        + QString::number(font.italic());
    if (auto it = cache.constFind(key); it != cache.constEnd())
        return *it;
    CellMetrics m;
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray os2 = raw.fontTable("OS/2"), head = raw.fontTable("head");
    auto u16 = [](const QByteArray &t, int at) {
        return (uchar(t[at]) << 8) | uchar(t[at + 1]);
    };
    const int unitsPerEm = head.size() >= 20 ? u16(head, 18) : 0;
    if (os2.size() >= 78 && unitsPerEm > 0) {
        m.ascent = double(u16(os2, 74)) / unitsPerEm;
        m.descent = double(u16(os2, 76)) / unitsPerEm;
    } else {
        const QFontMetricsF qt(font);
        const double em = font.pixelSize() > 0 ? font.pixelSize() : qt.height();
        m.ascent = qt.ascent() / em;
        m.descent = qt.descent() / em;
    }
    cache.insert(key, m);
    return m;
}

// What decides a text's advance width on a canvas: the font as the canvas builds it (name, size,
// style, resolution and vertical scale give the device font), the device's resolution and the
// text.
struct TBreitenSchluessel {
    QString name;
    int size = 0;
    int style = 0;
    int pixelsPerInch = 0;
    double scaleY = 0;
    int dpiX = 0;
    int dpiY = 0;
    int fontsGeneration = 0;
    QString text;
    bool operator==(const TBreitenSchluessel &o) const = default;
};

size_t qHash(const TBreitenSchluessel &k, size_t seed = 0)
{
    return qHashMulti(seed, k.name, k.size, k.style, k.pixelsPerInch, k.scaleY, k.dpiX, k.dpiY, k.fontsGeneration, k.text);
}

// The advance width in device pixels of the key's text in `font` on `device`. Axis labels and captions are measured again at every redraw;
// a font's shaping is the same each time, so a width once measured is kept (the store is
// emptied when it grows large).
int GespeicherteBreite(TBreitenSchluessel schluessel, QPaintDevice *device, const std::function<QFont()> &font)
{
    static QHash<TBreitenSchluessel, int> speicher;
    if (auto it = speicher.constFind(schluessel); it != speicher.constEnd())
        return *it;
    if (speicher.size() >= 20000)
        speicher.clear();
    const int breite = QFontMetrics(font(), device).horizontalAdvance(schluessel.text);
    speicher.insert(std::move(schluessel), breite);
    return breite;
}

} // namespace

TCanvas::TCanvas(TCanvasTarget *target) : target_(target) {}

TCanvas::~TCanvas() { EndPaint(); }

void TCanvas::EndPaint()
{
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

QPainter &TCanvas::Painter()
{
    if (!painter_) {
        painter_ = std::make_unique<QPainter>();
        if (target_ && target_->PaintDevice())
            painter_->begin(target_->PaintDevice());
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::SmoothPixmapTransform, false);
        if (!clip_.isEmpty() && painter_->isActive())
            painter_->setClipRect(clip_);
    }
    return *painter_;
}

void TCanvas::SetClipRect(const QRect &device)
{
    clip_ = device;
    if (painter_ && painter_->isActive()) {
        if (clip_.isEmpty())
            painter_->setClipping(false);
        else
            painter_->setClipRect(clip_);
    }
}

void TCanvas::PaintDirect(const std::function<void(QPainter &)> &body)
{
    if (!target_ || !target_->PaintDevice())
        return;
    QPainter &p = Painter();
    p.save();
    body(p);
    p.restore();
}

QImage *TCanvas::Raster()
{
    if (!target_)
        return nullptr;
    EndPaint();
    return target_->RasterImage();
}

// --- mapping ------------------------------------------------------------------------------

double TCanvas::ScaleX() const
{
    if (mapMode_ != MM_HIMETRIC || !target_)
        return 1.0;
    if (QImage *image = target_->RasterImage())
        return image->dotsPerMeterX() / 100000.0;
    return target_->PaintDevice()->logicalDpiX() / 2540.0;
}

double TCanvas::ScaleY() const
{
    if (mapMode_ != MM_HIMETRIC || !target_)
        return 1.0;
    if (QImage *image = target_->RasterImage())
        return -image->dotsPerMeterY() / 100000.0;
    return -target_->PaintDevice()->logicalDpiY() / 2540.0;
}

QPoint TCanvas::LPtoDP(QPoint p) const
{
    return QPoint(RoundToInt(p.x() * ScaleX()), RoundToInt(p.y() * ScaleY()));
}

QPoint TCanvas::DPtoLP(QPoint p) const
{
    return QPoint(RoundToInt(p.x() / ScaleX()), RoundToInt(p.y() / ScaleY()));
}

QPointF TCanvas::ToDevice(QPoint p) const { return QPointF(LPtoDP(p)); }

QRect TCanvas::DevicePixels(int x1, int y1, int x2, int y2) const
{
    // Far-off coordinates are held within a range whose widths still fit an int.
    constexpr int limit = 1 << 29;
    auto device = [&](int x, int y) {
        const QPoint d = LPtoDP(QPoint(x, y));
        return QPoint(std::clamp(d.x(), -limit, limit), std::clamp(d.y(), -limit, limit));
    };
    const QPoint a = device(x1, y1), b = device(x2, y2);
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()) - 1, std::max(a.y(), b.y()) - 1));
}

int TCanvas::DeviceWidth() const
{
    return target_ && target_->PaintDevice() ? target_->PaintDevice()->width() : 0;
}

int TCanvas::DeviceHeight() const
{
    return target_ && target_->PaintDevice() ? target_->PaintDevice()->height() : 0;
}

// --- pen and brush ------------------------------------------------------------------------

int TCanvas::DevicePenWidth() const
{
    if (Pen.Width <= 0)
        return 1;
    return std::max(1, RoundToInt(Pen.Width * std::abs(ScaleX())));
}

void TCanvas::PaintWithMode(const QRectF &extent, const std::function<void(QPainter &)> &body)
{
    if (!target_ || !target_->PaintDevice())
        return;
    if (Pen.Mode == pmCopy || !target_->RasterImage()) {
        QPainter &p = Painter();
        p.setCompositionMode(CompositionFor(Pen.Mode));
        body(p);
        return;
    }
    // Raster operations: the figure is painted on a clear layer first, then each of its pixels
    // is combined once with the picture, so fill and outline never cancel where they meet.
    // The layer covers the figure's extent, widened by the pen.
    QImage *image = Raster();
    const int margin = DevicePenWidth() + 2;
    const QRectF limits(-1, -1, image->width() + 2.0, image->height() + 2.0);
    const QRect area = extent.normalized()
                           .adjusted(-margin, -margin, margin, margin)
                           .intersected(limits)
                           .toAlignedRect()
                           .intersected(image->rect());
    if (area.isEmpty())
        return;
    QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing, false);
        lp.translate(-area.topLeft());
        lp.setBrushOrigin(0, 0);
        body(lp);
    }
    for (int y = 0; y < area.height(); ++y) {
        const QRgb *src = reinterpret_cast<const QRgb *>(layer.constScanLine(y));
        QRgb *dst = reinterpret_cast<QRgb *>(image->scanLine(area.top() + y)) + area.left();
        for (int x = 0; x < area.width(); ++x) {
            if (qAlpha(src[x]) == 0)
                continue;
            switch (Pen.Mode) {
            case pmNot:
                dst[x] = ~dst[x];
                break;
            case pmXor:
                dst[x] = src[x] ^ dst[x];
                break;
            case pmNotXor:
            default:
                dst[x] = ~(src[x] ^ dst[x]);
                break;
            }
            dst[x] |= 0xFF000000u;
        }
    }
}

void TCanvas::Stroke(const QRectF &extent, bool withBrush,
                     const std::function<void(QPainter &)> &draw)
{
    PaintWithMode(extent, [&](QPainter &p) { StrokeWith(p, withBrush, draw); });
}

void TCanvas::StrokeWith(QPainter &p, bool withBrush, const std::function<void(QPainter &)> &draw)
{
    QPen pen = Qt::NoPen;
    QList<qreal> pattern;
    if (Pen.Style != psClear) {
        const int width = DevicePenWidth();
        pen = QPen(ColorToQColor(Pen.Color));
        pen.setWidth(width);
        if (width <= 1) {
            // Thin lines: exact pixels, the end pixel left out, styled pens dashed.
            pen.setCapStyle(Qt::FlatCap);
            pen.setJoinStyle(Qt::MiterJoin);
            pattern = DashPattern(Pen.Style);
        } else {
            // Wide pens are drawn solid with round ends, as the original platform did.
            pen.setCapStyle(Qt::RoundCap);
            pen.setJoinStyle(Qt::RoundJoin);
        }
    }

    if (withBrush) {
        p.setPen(Qt::NoPen);
        p.setBrush(QtBrush(Brush));
        if (Brush.Style != bsClear)
            draw(p);
    }
    if (pen.style() == Qt::NoPen)
        return;
    p.setBrush(Qt::NoBrush);
    if (!pattern.isEmpty()) {
        // A solid brush makes the background opaque: the gaps of a styled line take the
        // brush colour.
        if (Brush.Style == bsSolid) {
            QPen gaps = pen;
            gaps.setColor(ColorToQColor(Brush.Color));
            gaps.setDashPattern(GapPattern(pattern));
            qreal total = 0;
            for (qreal v : pattern)
                total += v;
            gaps.setDashOffset(total - pattern.first());
            p.setPen(gaps);
            draw(p);
        }
        pen.setDashPattern(pattern);
    }
    p.setPen(pen);
    draw(p);
}

// --- lines --------------------------------------------------------------------------------

void TCanvas::MoveTo(int x, int y) { penPos_ = QPoint(x, y); }

void TCanvas::LineTo(int x, int y)
{
    const QPointF from = ToDevice(penPos_), to = ToDevice(QPoint(x, y));
    penPos_ = QPoint(x, y);
    if (from == to)
        return;
    Stroke(QRectF(from, to), false, [&](QPainter &p) { p.drawLine(from, to); });
}

void TCanvas::Polyline(const QList<QPoint> &points)
{
    if (points.size() < 2)
        return;
    // The device points go to a buffer the canvas keeps, so drawing a graph's many pieces
    // allocates nothing once the buffer has grown.
    QPolygonF &device = polylinePunkte_;
    device.resize(points.size());
    for (qsizetype i = 0; i < points.size(); ++i)
        device[i] = ToDevice(points[i]);
    // A wide solid line drawn before with the same points is filled in from its kept runs.
    if (Pen.Mode == pmCopy && Pen.Style != psClear && target_ && target_->PaintDevice()
        && (!painter_ || (painter_->transform().isIdentity() && (painter_->hasClipping() == !clip_.isEmpty())))) {
        QImage *bild = target_->RasterImage();
        if (bild && static_cast<QPaintDevice *>(bild) == target_->PaintDevice() && DevicePenWidth() > 1
            && FuelleGespeichertenStrich(*bild, device, DevicePenWidth(), ColorToQColor(Pen.Color).rgb(), clip_))
            return;
    }
    Stroke(device.boundingRect(), false, [&](QPainter &p) { p.drawPolyline(device); });
}

// --- filled shapes ------------------------------------------------------------------------

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    const QRect pixels = DevicePixels(x1, y1, x2, y2);
    if (pixels.isEmpty())
        return;
    // With an aliased one-pixel pen Qt covers left..left+width: one less than the edges.
    const QRectF box(pixels.left(), pixels.top(), pixels.width() - 1, pixels.height() - 1);
    Stroke(box, true, [&](QPainter &p) { p.drawRect(box); });
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int w, int h)
{
    const QRect pixels = DevicePixels(x1, y1, x2, y2);
    if (pixels.isEmpty())
        return;
    const QRectF box(pixels.left(), pixels.top(), pixels.width() - 1, pixels.height() - 1);
    const double rx = std::abs(w * ScaleX()) / 2.0, ry = std::abs(h * ScaleY()) / 2.0;
    Stroke(box, true, [&](QPainter &p) { p.drawRoundedRect(box, rx, ry); });
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) { EllipseShape(TEllipsePart::Whole, x1, y1, x2, y2, 0, 0, 0, 0); }

void TCanvas::Polygon(const QList<QPoint> &points)
{
    if (points.size() < 2)
        return;
    QPolygonF device;
    for (const QPoint &pt : points)
        device.append(ToDevice(pt));
    Stroke(device.boundingRect(), true,
           [&](QPainter &p) { p.drawPolygon(device, Qt::OddEvenFill); });
}

void TCanvas::FillRect(const TRect &r)
{
    if (!target_ || Brush.Style == bsClear)
        return;
    const QRect box = DevicePixels(r.Left, r.Top, r.Right, r.Bottom);
    if (box.isEmpty())
        return;
    QPainter &p = Painter();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.fillRect(box, QtBrush(Brush));
}

// --- arcs ---------------------------------------------------------------------------------

bool TCanvas::ExactPixels() const
{
    // Wide pens draw solid whatever their style; thin styled pens take Qt's dashes.
    return target_ && target_->RasterImage()
           && (Pen.Style == psClear || Pen.Style == psSolid || Pen.Style == psInsideFrame
               || DevicePenWidth() > 1);
}

void TCanvas::PaintPixels(QPainter &p, TEllipsePart part, const TEllipsePixels &pixels)
{
    const bool withPen = Pen.Style != psClear;
    const QBrush brush = QtBrush(Brush);
    const QColor pen = ColorToQColor(Pen.Color);
    for (const TPixelSpan &span : pixels.Spans) {
        const QRect run(span.X0, span.Y, span.X1 - span.X0 + 1, 1);
        if (span.Outline)
            p.fillRect(run, pen);
        else if (Brush.Style != bsClear)
            p.fillRect(run, brush);
    }
    if (withPen && (part == TEllipsePart::Pie || part == TEllipsePart::Chord)) {
        QPen line(pen);
        line.setWidth(DevicePenWidth());
        line.setCapStyle(DevicePenWidth() > 1 ? Qt::RoundCap : Qt::FlatCap);
        p.setPen(line);
        if (part == TEllipsePart::Pie) {
            p.drawLine(pixels.Centre, pixels.StartPoint);
            p.drawLine(pixels.Centre, pixels.EndPoint);
        } else {
            p.drawLine(pixels.EndPoint, pixels.StartPoint);
        }
    }
}

void TCanvas::EllipseShape(TEllipsePart part, int x1, int y1, int x2, int y2, int x3, int y3,
                           int x4, int y4)
{
    if (!target_)
        return;
    QRect box = DevicePixels(x1, y1, x2, y2);
    if (Pen.Style == psClear) // without a pen the shape is one pixel smaller
        box.adjust(0, 0, -1, -1);
    if (box.width() <= 0 || box.height() <= 0)
        return;

    // Directions of the two rays from the centre, counter-clockwise as seen on the page: in
    // device pixels (y down) that holds for either mapping mode.
    const QPointF centre(box.left() + (box.width() - 1) / 2.0, box.top() + (box.height() - 1) / 2.0);
    auto direction = [&](int x, int y) {
        const QPointF d = ToDevice(QPoint(x, y)) - centre;
        return std::atan2(-d.y(), d.x()) * 180 / std::numbers::pi;
    };
    double start = 0, sweep = 360;
    if (part != TEllipsePart::Whole) {
        start = direction(x3, y3);
        sweep = direction(x4, y4) - start;
        while (sweep <= 1e-9)
            sweep += 360;
    }

    if (ExactPixels()) {
        const bool withPen = Pen.Style != psClear;
        const int width = withPen ? DevicePenWidth() : 1;
        // A wide pen is centred on the ellipse: the ring reaches half the width outside.
        const int grow = Pen.Style == psInsideFrame ? 0 : width / 2;
        const QRect ringBox = box.adjusted(-grow, -grow, grow, grow);
        const TEllipsePixels pixels = RasterizeEllipse(ringBox, part, start, sweep, withPen, width,
                                                       QRect(0, 0, DeviceWidth(), DeviceHeight()));
        PaintWithMode(ringBox, [&](QPainter &p) { PaintPixels(p, part, pixels); });
        return;
    }

    // Wide or styled pens and vector targets: Qt's curves. Its arc angles are parameters of
    // the ellipse, not directions.
    const QRectF shape(box.left(), box.top(), box.width() - 1, box.height() - 1);
    auto parameter = [&](double degrees) {
        const double r = degrees * std::numbers::pi / 180;
        return std::atan2(std::sin(r) / shape.height(), std::cos(r) / shape.width()) * 180
               / std::numbers::pi;
    };
    if (part == TEllipsePart::Whole) {
        Stroke(shape, true, [&](QPainter &p) { p.drawEllipse(shape); });
        return;
    }
    QPainterPath path;
    {
        const double from = parameter(start);
        double span = parameter(start + sweep) - from;
        while (span <= 1e-9)
            span += 360;
        if (sweep >= 360)
            span = 360;
        if (part == TEllipsePart::Pie)
            path.moveTo(shape.center());
        else
            path.arcMoveTo(shape, from);
        path.arcTo(shape, from, span);
        if (part != TEllipsePart::Arc)
            path.closeSubpath();
    }
    Stroke(path.boundingRect(), part != TEllipsePart::Arc, [&](QPainter &p) { p.drawPath(path); });
}

void TCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    EllipseShape(TEllipsePart::Arc, x1, y1, x2, y2, x3, y3, x4, y4);
}

void TCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    EllipseShape(TEllipsePart::Pie, x1, y1, x2, y2, x3, y3, x4, y4);
}

void TCanvas::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    EllipseShape(TEllipsePart::Chord, x1, y1, x2, y2, x3, y3, x4, y4);
}

// --- text ---------------------------------------------------------------------------------

int TCanvas::PixelsPerInch() const
{
    if (pixelsPerInch_ > 0)
        return pixelsPerInch_;
    if (target_ && target_->PaintDevice())
        return target_->PaintDevice()->logicalDpiY();
    return 96;
}

QFont TCanvas::DeviceFont() const
{
    QFont font(Font.Name);
    // The size in points gives a character height in logical units, which the mapping
    // mode turns into device pixels.
    const int logical = MulDiv(std::abs(Font.Size), PixelsPerInch(), 72);
    font.setPixelSize(std::max(1, RoundToInt(logical * std::abs(ScaleY()))));
    font.setBold(Font.Style & fsBold);
    font.setItalic(Font.Style & fsItalic);
    font.setUnderline(Font.Style & fsUnderline);
    font.setStrikeOut(Font.Style & fsStrikeOut);
    font.setKerning(false);
    return font;
}

TCanvas::TextCell TCanvas::CellOf(const QFont &font) const
{
    const CellMetrics m = CellMetricsOf(font);
    const int em = font.pixelSize();
    TextCell cell;
    cell.ascent = RoundToInt(em * m.ascent);
    cell.height = cell.ascent + RoundToInt(em * m.descent);
    return cell;
}

void TCanvas::TextOut(int x, int y, const QString &text)
{
    if (!target_ || !target_->PaintDevice() || text.isEmpty())
        return;
    const QFont font = DeviceFont();
    const TextCell cell = CellOf(font);
    QPainter &p = Painter();
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.translate(ToDevice(QPoint(x, y)));
    if (Font.Orientation != 0)
        p.rotate(-Font.Orientation / 10.0);
    if (Brush.Style == bsSolid)
        p.fillRect(QRect(0, 0, QFontMetrics(font, target_->PaintDevice()).horizontalAdvance(text), cell.height),
                   ColorToQColor(Brush.Color));
    p.setFont(font);
    p.setPen(ColorToQColor(Font.Color));
    p.drawText(QPointF(0, cell.ascent), text);
    p.restore();
    // The pen position moves behind the text: (x + its width, y).
    penPos_ = QPoint(x + TextWidth(text), y);
}

int TCanvas::TextWidth(const QString &text)
{
    if (text.isEmpty())
        return 0;
    QPaintDevice *device = target_ ? target_->PaintDevice() : nullptr;
    return RoundToInt(GespeicherteBreite({Font.Name, Font.Size, int(Font.Style), PixelsPerInch(), ScaleY(),
                                          device ? device->logicalDpiX() : -1, device ? device->logicalDpiY() : -1,
                                          ApplicationFontsGeneration(), text},
                                         device, [this] { return DeviceFont(); })
                      / std::abs(ScaleX()));
}

int TCanvas::TextHeight(const QString &text)
{
    Q_UNUSED(text);
    return RoundToInt(CellOf(DeviceFont()).height / std::abs(ScaleY()));
}

// --- pixels -------------------------------------------------------------------------------

TColor TCanvas::Pixels(int x, int y)
{
    QImage *image = Raster();
    const QPoint d = LPtoDP(QPoint(x, y));
    if (!image || !image->valid(d))
        return -1;
    return QColorToColor(QColor::fromRgb(image->pixel(d)));
}

void TCanvas::SetPixels(int x, int y, TColor color)
{
    QImage *image = Raster();
    const QPoint d = LPtoDP(QPoint(x, y));
    if (!image || !image->valid(d))
        return;
    image->setPixel(d, ColorToQColor(color).rgb());
}

// --- copies -------------------------------------------------------------------------------

void TCanvas::CopyRect(const TRect &dest, TCanvas &from, const TRect &source)
{
    QImage *image = from.Raster();
    if (!image || !target_)
        return;
    // A copy of the source part first, so copying within one canvas reads unchanged pixels.
    const QImage part =
        image->copy(from.DevicePixels(source.Left, source.Top, source.Right, source.Bottom));
    StretchDraw(dest, part);
}

void TCanvas::Draw(int x, int y, const QImage &picture)
{
    if (!target_ || picture.isNull())
        return;
    QPainter &p = Painter();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.drawImage(ToDevice(QPoint(x, y)), picture);
}

void TCanvas::StretchDraw(const TRect &dest, const QImage &picture)
{
    if (!target_ || picture.isNull())
        return;
    const QRect box = DevicePixels(dest.Left, dest.Top, dest.Right, dest.Bottom);
    if (box.isEmpty())
        return;
    QPainter &p = Painter();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.drawImage(box, picture);
}
