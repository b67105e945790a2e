// The pixels of an ellipse, or of an arc, sector or segment of it, inscribed in a box of
// device pixels, as the original platform set them: symmetric, never beyond the box, with a
// one-pixel outline. The canvas uses it for thin solid pens on raster targets.
#pragma once

#include <QPoint>
#include <QRect>

#include <vector>

enum class TEllipsePart { Whole, Arc, Pie, Chord };

// A run of pixels X0..X1 (inclusive) of row Y, either outline (pen) or interior (brush).
struct TPixelSpan
{
    int Y = 0;
    int X0 = 0;
    int X1 = 0;
    bool Outline = false;
};

struct TEllipsePixels
{
    std::vector<TPixelSpan> Spans;
    QPoint Centre;     // the centre pixel (for the radii of a sector)
    QPoint StartPoint; // where the start ray meets the outline
    QPoint EndPoint;   // where the end ray meets the outline
};

// The pixels of part of the ellipse inscribed in box. startDegrees is the direction of the
// start ray, counter-clockwise as seen on the page from the right; sweepDegrees (0 < sweep
// <= 360) how far the part runs counter-clockwise. Whole ignores the angles. With outline
// false every pixel counts as interior; a penWidth above 1 makes the outline a ring of that
// width inside box (the caller widens the box by half the pen first). Only pixels inside
// clip are listed, so the work stays bounded by clip however large the box is.
TEllipsePixels RasterizeEllipse(const QRect &box, TEllipsePart part, double startDegrees,
                                double sweepDegrees, bool outline, int penWidth, const QRect &clip);
