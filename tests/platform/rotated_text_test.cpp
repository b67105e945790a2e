/*
 * Draws one word through ZeichneGedrehtenText and compares the sides of the box around its ink, so
 * the direction is checked without relying on exact glyph pixels.
 */
#include "platform/bitmap.h"
#include "support/ink_bounds.h"
#include "platform/rotated_text.h"

#include <QImage>
#include <QRect>
#include <gtest/gtest.h>

namespace {

TEST(ZeichneGedrehtenText, AngleTurnsTheTextAndTheFontStays)
{
    const QString text = QStringLiteral("Schulmathe");
    TBitmap waagrecht(300, 300);
    waagrecht.Canvas.Brush.Style = bsClear;
    // 400 comes out level; it is not taken as 400 - 360 = 40 degrees, where the ink would be
    // nearly as tall as wide.
    ZeichneGedrehtenText(&waagrecht.Canvas, 400, 20, 150, text);
    const QRect w = Tinte(waagrecht.Image());
    EXPECT_GT(w.width(), 2 * w.height());
    EXPECT_EQ(waagrecht.Canvas.Font.Orientation, 0);

    TBitmap hoch(300, 300);
    hoch.Canvas.Brush.Style = bsClear;
    hoch.Canvas.Font.Orientation = 150;
    ZeichneGedrehtenText(&hoch.Canvas, 90, 150, 250, text);
    const QRect h = Tinte(hoch.Image());
    EXPECT_GT(h.height(), 2 * h.width());
    EXPECT_LT(h.bottom(), 252);  // the text runs upwards from its start point
    EXPECT_EQ(hoch.Canvas.Font.Orientation, 150);

    ZeichneGedrehtenText(nullptr, 90, 0, 0, text);
}
} // namespace
