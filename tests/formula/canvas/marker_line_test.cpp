/*
 * Checks a short line that marks a direction at a point: its end points are computed from centre,
 * direction and length, then it is drawn and erased on a canvas. The geometry tests need no canvas
 * and read the end points back through Ends; the last test compares whole pictures.
 */
#include "formula/canvas/marker_line.h"
#include "platform/bitmap.h"

#include <gtest/gtest.h>

namespace {

struct EndPoints
{
    int x1, y1, x2, y2;
    bool operator==(const EndPoints &) const = default;
};

EndPoints Ends(const TLinie &line)
{
    EndPoints e{};
    line.GibWerte(e.x1, e.y1, e.x2, e.y2);
    return e;
}

TEST(MarkerLineTest, NewObjectHasNoEndPoints)
{
    TLinie line;
    EXPECT_EQ(Ends(line), (EndPoints{0, 0, 0, 0}));
    line.Zeichnen(); // no surface yet: nothing happens
}

TEST(MarkerLineTest, EndPointsRunAlongTheDirectionWithYUp)
{
    struct Case
    {
        double x, y, dx, dy;
        EndPoints expected;
    };
    // Half the length, 10, goes to each side of the centre. Direction (3, 4) has the unit vector
    // (0.6, 0.8), so the ends lie 6 across and 8 up or down: (94, 58) and (106, 42), since screen
    // y grows downwards.
    const Case cases[] = {
        {100, 50, 1, 0, {90, 50, 110, 50}},
        {100, 50, 0, 1, {100, 60, 100, 40}},
        {100, 50, 3, 4, {94, 58, 106, 42}},
        {100, 50, -3, -4, {106, 42, 94, 58}},
        {100, 50, 30, 40, {94, 58, 106, 42}}, // only the direction counts
        {0.5, 1.5, 0, 1, {0, 12, 0, -8}},     // halves round to even
    };
    for (const Case &c : cases) {
        TLinie line;
        line.SetzeLaenge(20);
        line.NeuWerte(c.x, c.y, c.dx, c.dy);
        EXPECT_EQ(Ends(line), c.expected) << c.x << " " << c.y << " " << c.dx << " " << c.dy;
    }
}

TEST(MarkerLineTest, ZeroDirectionLeavesBothEndsAtTheCentre)
{
    TLinie line;
    line.SetzeLaenge(20);
    line.NeuWerte(100, 50, 0, 0);
    EXPECT_EQ(Ends(line), (EndPoints{100, 50, 100, 50}));
}

TEST(MarkerLineTest, DrawingThenErasingRestoresTheBackground)
{
    TBitmap picture(200, 100);
    picture.Canvas.Brush.Color = RGBColor(230, 240, 250);
    picture.Canvas.FillRect({0, 0, 200, 100});
    picture.Canvas.Pen.Width = 2;
    const QImage background = picture.Image();

    TLinie line;
    line.SetzeZeichnenFlaeche(&picture.Canvas);
    line.SetzeLaenge(20);
    line.SetzeZeichnenFarbe(clRed);
    // The erase colour has to equal the fill colour, or the picture could not match the background
    // after Loeschen.
    line.SetzeLoeschFarbe(RGBColor(230, 240, 250));
    line.NeuWerte(100, 50, 3, 4);
    line.Zeichnen();
    EXPECT_NE(picture.Image(), background);
    EXPECT_EQ(picture.Canvas.Pixels(100, 50), clRed);
    EXPECT_EQ(picture.Canvas.Pen.Width, 2); // the surface's pen width is kept
    line.Loeschen();
    EXPECT_EQ(picture.Image(), background);
}

} // namespace
