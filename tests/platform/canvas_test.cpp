#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/fonts.h"

#include <QBuffer>
#include <QFontInfo>
#include <QPdfWriter>
#include <QRect>

#include <gtest/gtest.h>

namespace {

constexpr TColor Background = clWhite;

class CanvasTest : public ::testing::Test
{
protected:
    void SetUp() override { LoadApplicationFonts(); }

    // Is the device pixel still the white background?
    static bool Blank(TBitmap &b, int x, int y)
    {
        return b.Image().pixel(x, y) == ColorToQColor(Background).rgb();
    }

    // Bounding box of every pixel that is not white (empty when there is none).
    static QRect Ink(TBitmap &b)
    {
        QRect box;
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x)
                if (!Blank(b, x, y))
                    box |= QRect(x, y, 1, 1);
        return box;
    }
};

TEST_F(CanvasTest, RectangleLeavesOutRightAndBottomEdges)
{
    TBitmap b(40, 40);
    b.Canvas.Brush.Color = clRed;
    b.Canvas.Rectangle(10, 10, 20, 20);
    EXPECT_EQ(Ink(b), QRect(QPoint(10, 10), QPoint(19, 19)));
    EXPECT_EQ(b.Canvas.Pixels(10, 10), clBlack);
    EXPECT_EQ(b.Canvas.Pixels(19, 19), clBlack);
    EXPECT_EQ(b.Canvas.Pixels(19, 14), clBlack);
    EXPECT_EQ(b.Canvas.Pixels(15, 15), clRed);
}

TEST_F(CanvasTest, ShapesWithoutPenFillOnePixelLess)
{
    TBitmap b(40, 40);
    b.Canvas.Pen.Style = psClear;
    b.Canvas.Brush.Color = clBlue;
    b.Canvas.Rectangle(10, 10, 20, 20);
    EXPECT_EQ(Ink(b), QRect(QPoint(10, 10), QPoint(18, 18)));
    EXPECT_EQ(b.Canvas.Pixels(18, 18), clBlue);
}

TEST_F(CanvasTest, ClearBrushDrawsOnlyTheOutline)
{
    TBitmap b(40, 40);
    b.Canvas.Brush.Style = bsClear;
    b.Canvas.Rectangle(10, 10, 20, 20);
    EXPECT_EQ(b.Canvas.Pixels(10, 15), clBlack);
    EXPECT_TRUE(Blank(b, 15, 15));
}

TEST_F(CanvasTest, EllipseFitsItsBoxExclusively)
{
    TBitmap b(40, 40);
    b.Canvas.Brush.Color = clLime;
    b.Canvas.Ellipse(5, 5, 25, 15);
    EXPECT_EQ(Ink(b), QRect(QPoint(5, 5), QPoint(24, 14)));
    EXPECT_EQ(b.Canvas.Pixels(15, 10), clLime);
    EXPECT_TRUE(Blank(b, 5, 5)); // corners of the box stay outside the ellipse
}

TEST_F(CanvasTest, WidePenEllipseIsARingCentredOnTheOutline)
{
    TBitmap b(60, 60);
    b.Canvas.Pen.Width = 3;
    b.Canvas.Brush.Color = clYellow;
    b.Canvas.Ellipse(10, 10, 51, 41);
    // The thin outline would cover 10..50 and 10..40; the pen reaches one pixel beyond.
    EXPECT_EQ(Ink(b), QRect(QPoint(9, 9), QPoint(51, 41)));
    for (int x : {9, 10, 11, 49, 50, 51})
        EXPECT_EQ(b.Canvas.Pixels(x, 25), clBlack) << x;
    EXPECT_EQ(b.Canvas.Pixels(12, 25), clYellow);
    EXPECT_EQ(b.Canvas.Pixels(48, 25), clYellow);
}

TEST_F(CanvasTest, HugeEllipseDrawsItsVisiblePart)
{
    // A circle far larger than the picture (a zoomed-in view): its top edge crosses row 50.
    TBitmap b(100, 100);
    b.Canvas.Brush.Color = clYellow;
    b.Canvas.Ellipse(-100000000, 50, 100000000, 200000050);
    EXPECT_EQ(b.Canvas.Pixels(50, 50), clBlack);
    EXPECT_EQ(b.Canvas.Pixels(50, 51), clYellow);
    EXPECT_EQ(b.Canvas.Pixels(0, 99), clYellow);
    EXPECT_TRUE(Blank(b, 50, 49));
    // Sectors of it: the upper right quarter covers the picture, the upper left one misses it.
    TBitmap right(100, 100), left(100, 100);
    right.Canvas.Brush.Color = clYellow;
    right.Canvas.Pie(-100000000, 50, 100000000, 200000050, 100000000, 100000050, 0, 0);
    EXPECT_EQ(right.Canvas.Pixels(50, 51), clYellow);
    left.Canvas.Brush.Color = clYellow;
    left.Canvas.Pie(-100000000, 50, 100000000, 200000050, 0, 0, -100000000, 100000050);
    EXPECT_EQ(left.Canvas.Pixels(50, 51), clWhite);
}

TEST_F(CanvasTest, LineToLeavesOutTheEndPixelAndMovesThePen)
{
    TBitmap b(20, 20);
    b.Canvas.MoveTo(0, 0);
    b.Canvas.LineTo(5, 0);
    for (int x = 0; x < 5; ++x)
        EXPECT_EQ(b.Canvas.Pixels(x, 0), clBlack) << x;
    EXPECT_TRUE(Blank(b, 5, 0));
    EXPECT_EQ(b.Canvas.PenPos(), QPoint(5, 0));
    // The next segment starts where the last one ended, its own end pixel again left out.
    b.Canvas.LineTo(5, 4);
    EXPECT_EQ(b.Canvas.Pixels(5, 0), clBlack);
    EXPECT_TRUE(Blank(b, 5, 4));
    EXPECT_EQ(Ink(b), QRect(QPoint(0, 0), QPoint(5, 3)));
}

TEST_F(CanvasTest, PenWidthZeroDrawsTheThinnestLine)
{
    TBitmap b(20, 20);
    b.Canvas.Pen.Width = 0;
    b.Canvas.MoveTo(2, 10);
    b.Canvas.LineTo(15, 10);
    EXPECT_EQ(Ink(b), QRect(QPoint(2, 10), QPoint(14, 10)));
}

TEST_F(CanvasTest, WidePenCoversItsWidthAcrossTheLine)
{
    TBitmap b(30, 30);
    b.Canvas.Pen.Width = 5;
    b.Canvas.MoveTo(5, 15);
    b.Canvas.LineTo(25, 15);
    EXPECT_EQ(b.Canvas.Pixels(15, 13), clBlack);
    EXPECT_EQ(b.Canvas.Pixels(15, 17), clBlack);
    EXPECT_TRUE(Blank(b, 15, 11));
    EXPECT_TRUE(Blank(b, 15, 19));
}

TEST_F(CanvasTest, PolylineAndPolygon)
{
    TBitmap b(30, 30);
    b.Canvas.Polyline({QPoint(2, 2), QPoint(10, 2), QPoint(10, 10)});
    EXPECT_EQ(b.Canvas.Pixels(10, 2), clBlack);
    EXPECT_EQ(b.Canvas.Pixels(10, 9), clBlack);
    EXPECT_TRUE(Blank(b, 10, 10));

    TBitmap t(30, 30);
    t.Canvas.Brush.Color = clRed;
    t.Canvas.Pen.Color = clBlue;
    t.Canvas.Polygon({QPoint(5, 5), QPoint(25, 5), QPoint(5, 25)});
    EXPECT_EQ(t.Canvas.Pixels(8, 8), clRed);
    EXPECT_EQ(t.Canvas.Pixels(15, 5), clBlue);
    EXPECT_EQ(t.Canvas.Pixels(5, 15), clBlue);
    EXPECT_TRUE(Blank(t, 20, 20));
}

TEST_F(CanvasTest, FillRectUsesTheBrushWithoutOutline)
{
    TBitmap b(30, 30);
    b.Canvas.Brush.Color = clYellow;
    b.Canvas.FillRect({3, 4, 13, 9});
    EXPECT_EQ(Ink(b), QRect(QPoint(3, 4), QPoint(12, 8)));
    EXPECT_EQ(b.Canvas.Pixels(3, 4), clYellow);
}

TEST_F(CanvasTest, PieFromRightToUpFillsTheUpperRightQuarter)
{
    TBitmap b(41, 41);
    b.Canvas.Pen.Color = clRed;
    b.Canvas.Brush.Color = clRed;
    b.Canvas.Pie(0, 0, 41, 41, 40, 20, 20, 0);
    EXPECT_EQ(b.Canvas.Pixels(30, 10), clRed);
    EXPECT_EQ(b.Canvas.Pixels(22, 5), clRed);
    EXPECT_EQ(b.Canvas.Pixels(35, 18), clRed);
    EXPECT_TRUE(Blank(b, 10, 10));
    EXPECT_TRUE(Blank(b, 10, 30));
    EXPECT_TRUE(Blank(b, 30, 30));
    const QRect ink = Ink(b);
    EXPECT_GE(ink.left(), 19);
    EXPECT_LE(ink.bottom(), 21);
}

TEST_F(CanvasTest, ArcRunsCounterClockwiseFromStartToEnd)
{
    // From up to right counter-clockwise: three quarters, the upper right one left out.
    TBitmap b(41, 41);
    b.Canvas.Arc(0, 0, 41, 41, 20, 0, 40, 20);
    EXPECT_TRUE(Blank(b, 34, 6));
    EXPECT_FALSE(Blank(b, 6, 6) && Blank(b, 5, 5) && Blank(b, 6, 5) && Blank(b, 5, 6));
    EXPECT_EQ(b.Canvas.Pixels(0, 20), clBlack);
    EXPECT_EQ(b.Canvas.Pixels(20, 40), clBlack);
    EXPECT_TRUE(Blank(b, 20, 20)); // an arc has no fill
}

TEST_F(CanvasTest, RadialPointsOfAWideEllipseMeetItAlongTheRay)
{
    // Rays at 45 degrees in a box twice as wide as high: the sector ends where the diagonal
    // ray from the centre meets the ellipse, not at the 45-degree parameter.
    TBitmap b(81, 41);
    b.Canvas.Pen.Style = psClear;
    b.Canvas.Brush.Color = clBlue;
    // From the ray through the upper-right corner direction (1, -1) to straight up.
    b.Canvas.Pie(0, 0, 81, 41, 60, 0, 40, 0);
    // Near the right end at mid-height lies below the diagonal ray: not in the sector.
    EXPECT_TRUE(Blank(b, 60, 15));
    // Between the diagonal and the vertical ray.
    EXPECT_EQ(b.Canvas.Pixels(45, 8), clBlue);
}

TEST_F(CanvasTest, ChordFillsTheSegmentBehindTheChord)
{
    TBitmap b(41, 41);
    b.Canvas.Brush.Color = clRed;
    b.Canvas.Pen.Color = clRed;
    b.Canvas.Chord(0, 0, 41, 41, 40, 20, 20, 0);
    EXPECT_EQ(b.Canvas.Pixels(34, 6), clRed);
    EXPECT_TRUE(Blank(b, 24, 16)); // inside the sector but before the chord
}

TEST_F(CanvasTest, XorDrawnTwiceRestoresTheBackground)
{
    for (TPenMode mode : {pmXor, pmNotXor}) {
        TBitmap b(30, 30);
        b.Canvas.Brush.Color = RGBColor(200, 120, 40);
        b.Canvas.FillRect({0, 0, 30, 30});
        const QImage before = b.Image();
        b.Canvas.Pen.Mode = mode;
        b.Canvas.Pen.Color = RGBColor(10, 200, 90);
        b.Canvas.Brush.Style = bsClear;
        for (int i = 0; i < 2; ++i) {
            b.Canvas.MoveTo(2, 3);
            b.Canvas.LineTo(27, 20);
            b.Canvas.Rectangle(5, 5, 25, 25);
            b.Canvas.Brush.Style = bsSolid;
            b.Canvas.Pie(3, 3, 28, 28, 28, 15, 3, 3);
            b.Canvas.Polygon({QPoint(1, 1), QPoint(20, 4), QPoint(8, 18)});
            b.Canvas.Brush.Style = bsClear;
        }
        EXPECT_EQ(b.Image(), before) << mode;
    }
}

TEST_F(CanvasTest, XorOutlineTouchesEveryPixelOnce)
{
    // A rubber band: a dashed NotXor rectangle on white shows every dash pixel, the corners
    // included, in the pen colour, and the whole frame stays within the rectangle.
    TBitmap b(40, 40);
    b.Canvas.Pen.Mode = pmNotXor;
    b.Canvas.Pen.Color = clBlue;
    b.Canvas.Brush.Style = bsClear;
    b.Canvas.Rectangle(5, 5, 30, 25);
    for (QPoint corner : {QPoint(5, 5), QPoint(29, 5), QPoint(29, 24), QPoint(5, 24)})
        EXPECT_EQ(b.Canvas.Pixels(corner.x(), corner.y()), clBlue) << corner.x() << "," << corner.y();
    EXPECT_EQ(Ink(b), QRect(QPoint(5, 5), QPoint(29, 24)));
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const TColor c = b.Canvas.Pixels(x, y);
            EXPECT_TRUE(c == clWhite || c == clBlue) << x << "," << y;
        }
}

TEST_F(CanvasTest, NotXorFigureCombinesEachPixelOnce)
{
    // Fill and outline in one colour: on white every pixel of the figure shows that colour;
    // where fill and outline meet nothing cancels out.
    TBitmap b(40, 40);
    b.Canvas.Pen.Mode = pmNotXor;
    b.Canvas.Pen.Color = clRed;
    b.Canvas.Brush.Color = clRed;
    b.Canvas.Polygon({QPoint(2, 2), QPoint(30, 2), QPoint(2, 30)});
    b.Canvas.Pie(10, 10, 39, 39, 39, 25, 25, 10);
    b.Canvas.Rectangle(30, 0, 40, 8);
    for (QPoint p : {QPoint(2, 10), QPoint(10, 2), QPoint(5, 5), QPoint(30, 4), QPoint(31, 4),
                     QPoint(30, 20), QPoint(25, 20), QPoint(35, 0)})
        EXPECT_EQ(b.Canvas.Pixels(p.x(), p.y()), clRed) << p.x() << "," << p.y();
}

TEST_F(CanvasTest, XorKeepsTheHatchWhereCopyPutsIt)
{
    TBitmap copied(40, 40), xored(40, 40);
    for (TBitmap *b : {&copied, &xored}) {
        b->Canvas.Pen.Style = psClear;
        b->Canvas.Brush.Style = bsDiagCross;
        b->Canvas.Brush.Color = clBlue;
        b->Canvas.Pen.Mode = b == &xored ? pmXor : pmCopy;
        b->Canvas.Rectangle(13, 7, 37, 33);
    }
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            EXPECT_EQ(Blank(copied, x, y), Blank(xored, x, y)) << x << "," << y;
}

TEST_F(CanvasTest, NotXorOnWhiteDrawsThePenColour)
{
    TBitmap b(20, 20);
    b.Canvas.Pen.Mode = pmNotXor;
    b.Canvas.Pen.Color = clRed;
    b.Canvas.MoveTo(0, 5);
    b.Canvas.LineTo(10, 5);
    EXPECT_EQ(b.Canvas.Pixels(3, 5), clRed);
}

TEST_F(CanvasTest, StyledPenGapsFollowTheBrush)
{
    // A clear brush leaves the gaps of a dashed line; a solid brush paints them.
    TBitmap clear(60, 10);
    clear.Canvas.Pen.Style = psDash;
    clear.Canvas.Brush.Style = bsClear;
    clear.Canvas.MoveTo(0, 5);
    clear.Canvas.LineTo(60, 5);
    int dark = 0, blank = 0;
    for (int x = 0; x < 59; ++x)
        (clear.Canvas.Pixels(x, 5) == clBlack ? dark : blank) += 1;
    EXPECT_GT(dark, 30);
    EXPECT_GT(blank, 5);

    TBitmap solid(60, 10);
    solid.Canvas.Pen.Style = psDash;
    solid.Canvas.Brush.Color = clRed;
    solid.Canvas.MoveTo(0, 5);
    solid.Canvas.LineTo(60, 5);
    for (int x = 0; x < 59; ++x) {
        const TColor c = solid.Canvas.Pixels(x, 5);
        EXPECT_TRUE(c == clBlack || c == clRed) << x;
        EXPECT_EQ(c == clBlack, clear.Canvas.Pixels(x, 5) == clBlack) << x;
    }
}

TEST_F(CanvasTest, ClearPenDrawsNothingButMoves)
{
    TBitmap b(20, 20);
    b.Canvas.Pen.Style = psClear;
    b.Canvas.MoveTo(0, 5);
    b.Canvas.LineTo(15, 5);
    EXPECT_TRUE(Ink(b).isEmpty());
    EXPECT_EQ(b.Canvas.PenPos(), QPoint(15, 5));
}

TEST_F(CanvasTest, HatchBrushesLeaveTheBackgroundUnpainted)
{
    struct Case
    {
        TBrushStyle style;
        int dx, dy; // each hatch pixel continues at (x + dx, y + dy)
    };
    const Case cases[] = {{bsBDiagonal, 1, -1}, {bsFDiagonal, 1, 1}, {bsHorizontal, 1, 0},
                          {bsVertical, 0, 1}};
    for (const Case &c : cases) {
        TBitmap b(40, 40);
        b.Canvas.Pen.Style = psClear;
        b.Canvas.Brush.Style = c.style;
        b.Canvas.Brush.Color = clBlue;
        b.Canvas.Rectangle(0, 0, 41, 41);
        int painted = 0, continued = 0;
        for (int y = 5; y < 35; ++y)
            for (int x = 5; x < 35; ++x)
                if (b.Canvas.Pixels(x, y) == clBlue) {
                    ++painted;
                    continued += b.Canvas.Pixels(x + c.dx, y + c.dy) == clBlue;
                }
        EXPECT_GT(painted, 50) << c.style;
        EXPECT_LT(painted, 30 * 30 / 2) << c.style;
        EXPECT_EQ(continued, painted) << c.style;
    }
}

TEST_F(CanvasTest, BundledFontsAreAvailable)
{
    for (const char *name : {"Tahoma", "Symbol", "MS Sans Serif"})
        EXPECT_EQ(QFontInfo(QFont(QString::fromLatin1(name))).family(), QString::fromLatin1(name));
}

TEST_F(CanvasTest, TextCellStartsAtTheGivenTopLeftCorner)
{
    TBitmap b(100, 40);
    b.Canvas.Brush.Style = bsClear;
    b.Canvas.Font.Size = 12;
    b.Canvas.TextOut(10, 8, QStringLiteral("Hallo"));
    const QRect ink = Ink(b);
    const int w = b.Canvas.TextWidth(QStringLiteral("Hallo"));
    const int h = b.Canvas.TextHeight(QStringLiteral("Hallo"));
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.left(), 10);
    EXPECT_LE(ink.left(), 12);
    EXPECT_GE(ink.top(), 8);
    EXPECT_LE(ink.top(), 8 + h / 3);
    EXPECT_LE(ink.right(), 10 + w);
    EXPECT_LE(ink.bottom(), 8 + h);
    EXPECT_EQ(b.Canvas.PenPos(), QPoint(10 + w, 8));
}

TEST_F(CanvasTest, SolidBrushPaintsTheTextCell)
{
    TBitmap b(100, 40);
    b.Canvas.Brush.Color = clYellow;
    b.Canvas.Font.Size = 12;
    b.Canvas.TextOut(10, 8, QStringLiteral("x"));
    const int w = b.Canvas.TextWidth(QStringLiteral("x"));
    const int h = b.Canvas.TextHeight(QStringLiteral("x"));
    EXPECT_EQ(Ink(b), QRect(10, 8, w, h));
    EXPECT_EQ(b.Canvas.Pixels(10, 8), clYellow);
}

TEST_F(CanvasTest, TextSizeFollowsPointsAndDensity)
{
    TBitmap screen(10, 10, 96);
    screen.Canvas.Font.Size = 8;
    // Tahoma at 8 points on a 96-dpi screen: an 11-pixel em in a 13-pixel cell.
    const int h8 = screen.Canvas.TextHeight(QStringLiteral("Ag"));
    EXPECT_EQ(h8, 13);
    screen.Canvas.Font.Size = 16;
    EXPECT_NEAR(screen.Canvas.TextHeight(QStringLiteral("Ag")), 2 * h8, 2);
    EXPECT_GT(screen.Canvas.TextWidth(QStringLiteral("Hallo Welt")),
              screen.Canvas.TextWidth(QStringLiteral("Hallo")));
    EXPECT_EQ(screen.Canvas.TextWidth(QString()), 0);

    TBitmap fine(10, 10, 192);
    fine.Canvas.Font.Size = 8;
    EXPECT_EQ(fine.Canvas.PixelsPerInch(), 192);
    EXPECT_NEAR(fine.Canvas.TextHeight(QStringLiteral("Ag")), 2 * h8, 2);
}

// Widths once measured are kept: each thing that changes the device font, and the device's
// density, must still give its own width, measured as often as asked.
TEST_F(CanvasTest, KeptTextWidthsFollowFontAndDensity)
{
    const QString text = QStringLiteral("Mmmm 1,25");
    TBitmap screen(10, 10, 96);
    auto breite = [&](TBitmap &b, const QString &name, int size, TFontStyles style) {
        b.Canvas.Font.Name = name;
        b.Canvas.Font.Size = size;
        b.Canvas.Font.Style = style;
        const int w = b.Canvas.TextWidth(text);
        EXPECT_EQ(b.Canvas.TextWidth(text), w);
        return w;
    };
    const int normal = breite(screen, QStringLiteral("Tahoma"), 8, 0);
    EXPECT_GT(breite(screen, QStringLiteral("Tahoma"), 8, fsBold), normal);
    EXPECT_GT(breite(screen, QStringLiteral("Tahoma"), 16, 0), normal + normal / 2);
    EXPECT_NE(breite(screen, QStringLiteral("Symbol"), 8, 0), normal);
    EXPECT_EQ(breite(screen, QStringLiteral("Tahoma"), 8, 0), normal);
    TBitmap fine(10, 10, 192);
    EXPECT_GT(breite(fine, QStringLiteral("Tahoma"), 8, 0), normal + normal / 2);
}

TEST_F(CanvasTest, TextRotatedBy90DegreesReadsUpwards)
{
    TBitmap b(60, 120);
    b.Canvas.Brush.Style = bsClear;
    b.Canvas.Font.Size = 12;
    b.Canvas.Font.Orientation = 900;
    const QString text = QStringLiteral("Hallo");
    const int w = b.Canvas.TextWidth(text);
    const int h = b.Canvas.TextHeight(text);
    b.Canvas.TextOut(20, 100, text);
    const QRect ink = Ink(b);
    ASSERT_FALSE(ink.isEmpty());
    // The ink lies above the origin in a column one text height wide right of x = 20.
    EXPECT_LE(ink.bottom(), 101);
    EXPECT_GE(ink.top(), 100 - w - 1);
    EXPECT_GE(ink.left(), 19);
    EXPECT_LE(ink.right(), 20 + h);
    EXPECT_GT(ink.height(), 2 * ink.width());
    // "H" comes first: the lowest rows hold ink of the left stroke of H near the baseline
    // side (right), reading upwards means the start of the text is at the bottom.
    int lowerHalf = 0, upperHalf = 0;
    for (int y = ink.top(); y <= ink.bottom(); ++y)
        for (int x = ink.left(); x <= ink.right(); ++x)
            if (!Blank(b, x, y))
                (y > ink.center().y() ? lowerHalf : upperHalf) += 1;
    EXPECT_GT(lowerHalf, 0);
    EXPECT_GT(upperHalf, 0);
}

TEST_F(CanvasTest, PixelsReadBackAndIgnoreOutside)
{
    TBitmap b(10, 10);
    b.Canvas.SetPixels(3, 4, RGBColor(1, 2, 3));
    EXPECT_EQ(b.Canvas.Pixels(3, 4), RGBColor(1, 2, 3));
    b.Canvas.SetPixels(-1, 4, clRed);
    b.Canvas.SetPixels(10, 10, clRed);
    EXPECT_EQ(b.Canvas.Pixels(-1, 4), -1);
    EXPECT_EQ(b.Canvas.Pixels(10, 0), -1);
    // Drawing after pixel access goes on where it stood.
    b.Canvas.MoveTo(0, 0);
    b.Canvas.LineTo(3, 0);
    EXPECT_EQ(b.Canvas.Pixels(2, 0), clBlack);
    EXPECT_EQ(b.Canvas.Pixels(3, 4), RGBColor(1, 2, 3));
}

TEST_F(CanvasTest, BitmapDensityIsPinned)
{
    TBitmap b(10, 10, 120);
    EXPECT_EQ(b.Image().logicalDpiX(), 120);
    EXPECT_EQ(b.Image().logicalDpiY(), 120);
    b.SetSize(20, 5);
    EXPECT_EQ(b.Width(), 20);
    EXPECT_EQ(b.Height(), 5);
    EXPECT_EQ(b.Image().logicalDpiX(), 120);
    EXPECT_EQ(b.Canvas.Pixels(19, 4), clWhite);
    EXPECT_EQ(TBitmap::MakeImage(4, 4, 254).dotsPerMeterX(), 10000);
}

TEST_F(CanvasTest, CopyRectStretchesAndCopiesWithinOneCanvas)
{
    TBitmap source(10, 10);
    source.Canvas.SetPixels(2, 3, clRed);
    TBitmap dest(40, 40);
    dest.Canvas.CopyRect({0, 0, 20, 20}, source.Canvas, {0, 0, 10, 10});
    EXPECT_EQ(dest.Canvas.Pixels(4, 6), clRed);
    EXPECT_EQ(dest.Canvas.Pixels(5, 7), clRed);
    EXPECT_EQ(dest.Canvas.Pixels(6, 6), clWhite);

    dest.Canvas.CopyRect({20, 20, 40, 40}, dest.Canvas, {0, 0, 20, 20});
    EXPECT_EQ(dest.Canvas.Pixels(24, 26), clRed);

    dest.Canvas.Draw(30, 0, source.Image());
    EXPECT_EQ(dest.Canvas.Pixels(32, 3), clRed);
}

TEST_F(CanvasTest, HimetricCountsHundredthsOfMillimetresUpwards)
{
    TBitmap b(200, 200, 254); // 100 pixels per centimetre
    b.Canvas.SetMapMode(MM_HIMETRIC);
    EXPECT_EQ(b.Canvas.LPtoDP(QPoint(1000, -1000)), QPoint(100, 100));
    EXPECT_EQ(b.Canvas.DPtoLP(QPoint(50, 150)), QPoint(500, -1500));
    b.Canvas.MoveTo(0, -1000);
    b.Canvas.LineTo(1000, -1000);
    EXPECT_EQ(Ink(b), QRect(QPoint(0, 100), QPoint(99, 100)));
    b.Canvas.SetMapMode(MM_TEXT);
    EXPECT_EQ(b.Canvas.LPtoDP(QPoint(7, 9)), QPoint(7, 9));
}

TEST_F(CanvasTest, HimetricPieRunsCounterClockwiseOnThePage)
{
    TBitmap b(101, 101, 254);
    b.Canvas.SetMapMode(MM_HIMETRIC);
    b.Canvas.Brush.Color = clRed;
    b.Canvas.Pen.Color = clRed;
    // Box 1 cm square, y up; start ray to the right, end ray up.
    b.Canvas.Pie(0, 0, 1010, -1010, 1010, -505, 505, 0);
    EXPECT_EQ(b.Canvas.Pixels(750, -250), clRed);
    EXPECT_TRUE(Blank(b, 25, 25));
    EXPECT_TRUE(Blank(b, 75, 75));
    EXPECT_EQ(b.Image().pixel(75, 25), 0xFFFF0000u); // upper right on the page
}

TEST_F(CanvasTest, HimetricTextUsesLogicalFontHeights)
{
    // A font height counts logical units: 10 points in hundredths of a millimetre is a few
    // pixels at 100 pixels per centimetre.
    TBitmap b(100, 100, 254);
    b.Canvas.Font.Size = 10;
    b.Canvas.Brush.Style = bsClear;
    b.Canvas.SetMapMode(MM_HIMETRIC);
    b.Canvas.TextOut(100, -100, QStringLiteral("A"));
    const QRect ink = Ink(b);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_LE(ink.height(), 6);
    EXPECT_GE(ink.top(), 10);
    EXPECT_GE(ink.left(), 10);
}

} // namespace

namespace {

// Draws through a plain paint-device target, as on a printer page: no pixel access, so the
// canvas takes Qt's curves instead of its own pixel rules.
class VectorTargetTest : public ::testing::Test
{
protected:
    VectorTargetTest() : image(TBitmap::MakeImage(41, 41, 96)), target(&image), canvas(&target) {}

    bool Blank(int x, int y)
    {
        canvas.EndPaint();
        return image.pixel(x, y) == 0xFFFFFFFFu;
    }

    QImage image;
    TPaintDeviceTarget target;
    TCanvas canvas;
};

TEST_F(VectorTargetTest, PieFromRightToUpFillsTheUpperRightQuarter)
{
    canvas.Brush.Color = clRed;
    canvas.Pie(0, 0, 41, 41, 40, 20, 20, 0);
    EXPECT_FALSE(Blank(30, 10));
    EXPECT_TRUE(Blank(10, 10));
    EXPECT_TRUE(Blank(10, 30));
    EXPECT_TRUE(Blank(30, 30));
    EXPECT_EQ(canvas.Pixels(30, 10), -1); // no pixel access on such targets
}

TEST_F(VectorTargetTest, WideEllipseRaysMeetTheEllipseAlongTheRay)
{
    image = TBitmap::MakeImage(81, 41, 96);
    canvas.Pen.Style = psClear;
    canvas.Brush.Color = clBlue;
    canvas.Pie(0, 0, 81, 41, 60, 0, 40, 0);
    EXPECT_TRUE(Blank(60, 15));
    EXPECT_FALSE(Blank(45, 8));
}

TEST_F(VectorTargetTest, EllipseAndRectangleKeepTheirBoxes)
{
    canvas.Brush.Style = bsClear;
    canvas.Ellipse(5, 5, 35, 25);
    canvas.Rectangle(2, 30, 12, 40);
    EXPECT_FALSE(Blank(5, 15));
    EXPECT_FALSE(Blank(34, 15) && Blank(33, 15));
    EXPECT_TRUE(Blank(36, 15));
    EXPECT_TRUE(Blank(20, 15));
    EXPECT_FALSE(Blank(11, 39));
    EXPECT_TRUE(Blank(12, 39));
}

} // namespace

namespace {

TEST(PageTargetTest, DrawsAPdfPageInHundredthsOfMillimetres)
{
    LoadApplicationFonts();
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QPdfWriter writer(&file);
    writer.setResolution(600);
    TPaintDeviceTarget page(&writer);
    TCanvas canvas(&page);
    EXPECT_EQ(canvas.PixelsPerInch(), 600);
    canvas.SetMapMode(MM_HIMETRIC);
    // 2 cm in from the corner is 2000 units, about 472 device dots at 600 dpi.
    EXPECT_NEAR(canvas.LPtoDP(QPoint(2000, -2000)).x(), 472, 1);
    EXPECT_NEAR(canvas.LPtoDP(QPoint(2000, -2000)).y(), 472, 1);
    canvas.Pen.Width = 15;
    canvas.MoveTo(2000, -2000);
    canvas.LineTo(10000, -2000);
    canvas.Ellipse(2000, -3000, 4000, -5000);
    canvas.Pie(5000, -3000, 7000, -5000, 7000, -4000, 6000, -3000);
    canvas.Font.Size = 10;
    canvas.TextOut(2000, -6000, QStringLiteral("Seite"));
    EXPECT_GT(canvas.TextWidth(QStringLiteral("Seite")), 0);
    canvas.EndPaint();
    EXPECT_TRUE(file.data().startsWith("%PDF"));
    EXPECT_GT(file.data().size(), 500);
}

} // namespace
