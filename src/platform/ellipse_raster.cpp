#include "platform/ellipse_raster.h"

#include "platform/core/numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

struct Row
{
    int x0 = 1;
    int x1 = 0; // empty when x1 < x0
    bool Contains(int x) const { return x >= x0 && x <= x1; }
};

struct Vec
{
    double x, y; // y counts upwards
};

double Cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }

} // namespace

TEllipsePixels RasterizeEllipse(const QRect &box, TEllipsePart part, double startDegrees,
                                double sweepDegrees, bool outline, int penWidth)
{
    TEllipsePixels result;
    const int w = box.width(), h = box.height();
    if (w <= 0 || h <= 0)
        return result;
    // Pixel centres lie on whole numbers; the ellipse touches the outer edges of the box.
    const double cx = box.left() + (w - 1) / 2.0, cy = box.top() + (h - 1) / 2.0;
    const double ra = w / 2.0, rb = h / 2.0;
    constexpr double eps = 1e-9;

    // Row spans of the ellipse inscribed in r, indexed by box row + 1 (two extra empty rows).
    auto spans = [&](const QRect &r) {
        std::vector<Row> rows(h + 2);
        const double ecx = r.left() + (r.width() - 1) / 2.0, ecy = r.top() + (r.height() - 1) / 2.0;
        const double ea = r.width() / 2.0, eb = r.height() / 2.0;
        if (r.width() <= 0 || r.height() <= 0)
            return rows;
        for (int i = 0; i < h; ++i) {
            const double dy = (box.top() + i - ecy) / eb;
            if (std::abs(dy) > 1)
                continue;
            const double half = ea * std::sqrt(1 - dy * dy);
            rows[i + 1].x0 = int(std::ceil(ecx - half - eps));
            rows[i + 1].x1 = int(std::floor(ecx + half + eps));
        }
        return rows;
    };
    const std::vector<Row> rows = spans(box);
    // A wide pen covers the ring between the ellipse and the one penWidth smaller.
    const bool ring = outline && penWidth > 1;
    const std::vector<Row> inner =
        ring ? spans(box.adjusted(penWidth, penWidth, -penWidth, -penWidth)) : std::vector<Row>();

    const double rad = std::numbers::pi / 180;
    const Vec s{std::cos(startDegrees * rad), std::sin(startDegrees * rad)};
    const double endDegrees = startDegrees + sweepDegrees;
    const Vec e{std::cos(endDegrees * rad), std::sin(endDegrees * rad)};
    const bool full = part == TEllipsePart::Whole || sweepDegrees >= 360;

    // Where a ray meets the ellipse through the outline's pixel centres.
    auto onOutline = [&](Vec d) {
        const double inset = ring ? penWidth / 2.0 : 0.5;
        const double a = std::max(ra - inset, 0.0), b = std::max(rb - inset, 0.0);
        const double q = std::hypot(a > 0 ? d.x / a : 0, b > 0 ? d.y / b : 0);
        const double t = q > 0 ? 1 / q : 0;
        return QPoint(int(Round(cx + t * d.x)), int(Round(cy - t * d.y)));
    };
    result.Centre = QPoint(int(Round(cx)), int(Round(cy)));
    result.StartPoint = onOutline(s);
    result.EndPoint = onOutline(e);

    auto inSector = [&](Vec v) {
        if (full)
            return true;
        if (sweepDegrees <= 180)
            return Cross(s, v) >= -eps && Cross(v, e) >= -eps;
        return !(Cross(e, v) > eps && Cross(v, s) > eps);
    };
    // The segment of a chord lies on the side of the chord where the arc's middle is.
    const Vec ps{result.StartPoint.x() - cx, cy - result.StartPoint.y()};
    const Vec pe{result.EndPoint.x() - cx, cy - result.EndPoint.y()};
    const double midDegrees = startDegrees + sweepDegrees / 2;
    const Vec mid{ra * std::cos(midDegrees * rad), rb * std::sin(midDegrees * rad)};
    const Vec chord{pe.x - ps.x, pe.y - ps.y};
    const double midSide = Cross(chord, Vec{mid.x - ps.x, mid.y - ps.y});
    auto inSegment = [&](Vec v) {
        if (full)
            return true;
        return Cross(chord, Vec{v.x - ps.x, v.y - ps.y}) * midSide >= -eps;
    };

    // 0 nothing, 1 outline, 2 interior
    auto classify = [&](int x, int i) {
        const Row &row = rows[i + 1];
        if (!row.Contains(x))
            return 0;
        const bool edge = ring ? !inner[i + 1].Contains(x)
                               : outline && (x == row.x0 || x == row.x1 || !rows[i].Contains(x)
                                             || !rows[i + 2].Contains(x));
        const Vec v{x - cx, cy - (box.top() + i)};
        switch (part) {
        case TEllipsePart::Whole:
            return edge ? 1 : 2;
        case TEllipsePart::Arc:
            return edge && inSector(v) ? 1 : 0;
        case TEllipsePart::Pie:
            if (!inSector(v))
                return 0;
            return edge ? 1 : 2;
        case TEllipsePart::Chord:
            if (edge)
                return inSector(v) ? 1 : 0;
            return inSegment(v) ? 2 : 0;
        }
        return 0;
    };

    for (int i = 0; i < h; ++i) {
        const Row &row = rows[i + 1];
        int runStart = row.x0, runKind = 0;
        for (int x = row.x0; x <= row.x1 + 1; ++x) {
            const int kind = x <= row.x1 ? classify(x, i) : 0;
            if (kind == runKind)
                continue;
            if (runKind != 0)
                result.Spans.push_back({box.top() + i, runStart, x - 1, runKind == 1});
            runStart = x;
            runKind = kind;
        }
    }
    return result;
}
