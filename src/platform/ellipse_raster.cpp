#include "platform/ellipse_raster.h"

#include "platform/core/numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double eps = 1e-9;

// A run of columns of one row; empty when x1 < x0.
struct Run
{
    long long x0 = 1;
    long long x1 = 0;
    bool Empty() const { return x1 < x0; }
    bool Contains(long long x) const { return x >= x0 && x <= x1; }
};

// The ellipse inscribed in a box of pixels, row by row: pixel (x, y) belongs to it when its
// centre lies inside the ellipse that touches the box's outer edges.
class RowSpans
{
public:
    RowSpans(double left, double top, double width, double height)
        : cx_(left + (width - 1) / 2), cy_(top + (height - 1) / 2), a_(width / 2), b_(height / 2),
          valid_(width > 0 && height > 0)
    {
    }

    Run At(long long y) const
    {
        Run run;
        if (!valid_)
            return run;
        const double dy = (y - cy_) / b_;
        if (std::abs(dy) > 1)
            return run;
        const double half = a_ * std::sqrt(1 - dy * dy);
        run.x0 = (long long)std::ceil(cx_ - half - eps);
        run.x1 = (long long)std::floor(cx_ + half + eps);
        return run;
    }

private:
    double cx_, cy_, a_, b_;
    bool valid_;
};

struct Vec
{
    double x, y; // y counts upwards
};

double Cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }

} // namespace

TEllipsePixels RasterizeEllipse(const QRect &box, TEllipsePart part, double startDegrees,
                                double sweepDegrees, bool outline, int penWidth, const QRect &clip)
{
    TEllipsePixels result;
    const double w = double(box.right()) - box.left() + 1, h = double(box.bottom()) - box.top() + 1;
    if (w <= 0 || h <= 0)
        return result;
    // Pixel centres lie on whole numbers; the ellipse touches the outer edges of the box.
    const double cx = box.left() + (w - 1) / 2.0, cy = box.top() + (h - 1) / 2.0;
    const double ra = w / 2.0, rb = h / 2.0;

    const RowSpans rows(box.left(), box.top(), w, h);
    // A wide pen covers the ring between the ellipse and the one penWidth smaller.
    const bool ring = outline && penWidth > 1;
    const RowSpans inner(box.left() + penWidth, box.top() + penWidth, w - 2.0 * penWidth,
                         h - 2.0 * penWidth);

    const double rad = std::numbers::pi / 180;
    const Vec s{std::cos(startDegrees * rad), std::sin(startDegrees * rad)};
    const double endDegrees = startDegrees + sweepDegrees;
    const Vec e{std::cos(endDegrees * rad), std::sin(endDegrees * rad)};
    const bool full = part == TEllipsePart::Whole || sweepDegrees >= 360;

    // Where a ray meets the ellipse through the middle of the outline.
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
        return full || Cross(chord, Vec{v.x - ps.x, v.y - ps.y}) * midSide >= -eps;
    };
    // 0 nothing, 1 outline, 2 interior, for a pixel of the ellipse.
    auto classify = [&](long long x, long long y, bool edge) {
        const Vec v{x - cx, cy - y};
        switch (part) {
        case TEllipsePart::Whole:
            break;
        case TEllipsePart::Arc:
            return edge && inSector(v) ? 1 : 0;
        case TEllipsePart::Pie:
            if (!inSector(v))
                return 0;
            break;
        case TEllipsePart::Chord:
            if (edge)
                return inSector(v) ? 1 : 0;
            return inSegment(v) ? 2 : 0;
        }
        return edge ? 1 : 2;
    };
    auto addRun = [&](long long y, long long x0, long long x1, bool edge) {
        x0 = std::max<long long>(x0, clip.left());
        x1 = std::min<long long>(x1, clip.right());
        if (x1 < x0)
            return;
        if (part == TEllipsePart::Whole) {
            result.Spans.push_back({int(y), int(x0), int(x1), edge});
            return;
        }
        long long runStart = x0;
        int runKind = 0;
        for (long long x = x0; x <= x1 + 1; ++x) {
            const int kind = x <= x1 ? classify(x, y, edge) : 0;
            if (kind == runKind)
                continue;
            if (runKind != 0)
                result.Spans.push_back({int(y), int(runStart), int(x - 1), runKind == 1});
            runStart = x;
            runKind = kind;
        }
    };

    // Only the rows and columns inside clip are worked through, however large the box.
    const long long yFirst = std::max<long long>(box.top(), clip.top());
    const long long yLast = std::min<long long>(box.bottom(), clip.bottom());
    for (long long y = yFirst; y <= yLast; ++y) {
        const Run run = rows.At(y);
        if (run.Empty())
            continue;
        // The interior of the row: inside the inner ellipse for a ring; else the pixels whose
        // neighbours left, right, above and below all belong to the ellipse.
        Run interior;
        if (ring) {
            interior = inner.At(y);
        } else if (outline) {
            const Run above = rows.At(y - 1), below = rows.At(y + 1);
            if (!above.Empty() && !below.Empty()) {
                interior.x0 = std::max({run.x0 + 1, above.x0, below.x0});
                interior.x1 = std::min({run.x1 - 1, above.x1, below.x1});
            }
        } else {
            interior = run;
        }
        if (interior.Empty()) {
            addRun(y, run.x0, run.x1, true);
            continue;
        }
        addRun(y, run.x0, interior.x0 - 1, true);
        addRun(y, interior.x0, interior.x1, false);
        addRun(y, interior.x1 + 1, run.x1, true);
    }
    return result;
}
