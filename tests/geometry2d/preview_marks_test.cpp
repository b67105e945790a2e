#include "geometry2d/preview_marks.h"

#include "platform/bitmap.h"
#include "platform/colors.h"

#include <gtest/gtest.h>

#include <QRect>

namespace {

// The box of every pixel in colour `farbe`.
QRect Farbbox(const QImage &bild, QColor farbe)
{
    QRect box;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixelColor(x, y) == farbe)
                box |= QRect(x, y, 1, 1);
    return box;
}

struct TMarkenfall
{
    const char *name;
    void (*zeichne)(TCanvas &, int, int, TColor, int);
    int S;
    QRect erwartet; // the mark's outer box
};

} // namespace

// Both marks sit asymmetrically around the point (larger to the right and below, as the
// labels expect), scale with S, draw only an outline and leave no solid brush behind.
TEST(PreviewMarks, OutlineBoxesFollowTheSizeUnit)
{
    const TMarkenfall faelle[] = {
        // S 20: ring from 50 - 56 div 9 = 44 to 50 + 72 div 10 = 57 (exclusive)
        {"Punktring S20", Punktring, 20, QRect(QPoint(44, 44), QPoint(56, 56))},
        // S 40: 50 - 112 div 9 = 38 to 50 + 144 div 10 = 64
        {"Punktring S40", Punktring, 40, QRect(QPoint(38, 38), QPoint(63, 63))},
        // S 20: square from 50 - 40 div 9 = 46 to 50 + 60 div 10 = 56
        {"Punktquadrat S20", Punktquadrat, 20, QRect(QPoint(46, 46), QPoint(55, 55))},
        {"Punktquadrat S40", Punktquadrat, 40, QRect(QPoint(42, 42), QPoint(61, 61))},
    };
    for (const TMarkenfall &f : faelle) {
        SCOPED_TRACE(f.name);
        TBitmap bild(100, 100, 96);
        bild.Canvas.Brush.Style = bsSolid;
        bild.Canvas.Brush.Color = clRed;
        f.zeichne(bild.Canvas, 50, 50, clBlue, f.S);
        const QImage &b = bild.Image();
        const QRect box = Farbbox(b, Qt::blue);
        ASSERT_FALSE(box.isNull());
        // The pen is centred on the outline.
        const int toleranz = DuennerStift(f.S) / 2 + 1;
        EXPECT_NEAR(box.left(), f.erwartet.left(), toleranz);
        EXPECT_NEAR(box.top(), f.erwartet.top(), toleranz);
        EXPECT_NEAR(box.right(), f.erwartet.right(), toleranz);
        EXPECT_NEAR(box.bottom(), f.erwartet.bottom(), toleranz);
        EXPECT_GT(box.width(), 2 * toleranz);
        EXPECT_EQ(b.pixelColor(50, 50), QColor(Qt::white)) << "the mark is an outline";
        EXPECT_TRUE(Farbbox(b, Qt::red).isNull()) << "the brush is clear";
        EXPECT_EQ(bild.Canvas.Pen.Width, DuennerStift(f.S));
    }
}

TEST(PreviewMarks, ThinPenIsATenthOfOnePointThreeFiveS)
{
    EXPECT_EQ(DuennerStift(20), 2);  // Round(27) div 10
    EXPECT_EQ(DuennerStift(7), 0);   // Round(9.45) = 9
    EXPECT_EQ(DuennerStift(30), 4);  // Round(40.5) = 40 (halves to even)
}
