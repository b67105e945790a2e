// The drawing elements the preview sections share: centimetre lengths, the figure pen, the
// label place, the mouse mark, flag and pen, arcs and pies by two ray points.
#include "axes/scale.h"
#include "geometry2d/preview_elements.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"

#include <gtest/gtest.h>

namespace {

constexpr QRgb kWeissRgb = 0xFFFFFF, kRotRgb = 0xFF0000;

QRgb Farbe(TBitmap &b, int x, int y)
{
    b.Canvas.EndPaint();
    return b.Image().pixel(x, y) & 0xFFFFFF;
}

// Whether any pixel of the square of half size r about (x, y) is not white.
bool Bemalt(TBitmap &b, int x, int y, int r = 1)
{
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if (Farbe(b, x + dx, y + dy) != kWeissRgb)
                return true;
    return false;
}

TEST(Vorschauelemente, CentimetreLengthsAndPenWidthsRoundHalvesToEvenAndCutTowardZero)
{
    TMassstab m;
    m.u1 = 0, m.u2 = 8, m.rechts = 100; // 12.5 pixels a centimetre
    const struct
    {
        double cm;
        int pixel;
    } laengen[] = {{1, 12}, {3, 38}, {5, 62}, {-1, -12}, {0, 0}};
    for (const auto &l : laengen)
        EXPECT_EQ(PixelLaenge(m, l.cm), l.pixel) << l.cm;
    m.u2 = 0; // an empty extent divides by nothing
    EXPECT_EQ(PixelLaenge(m, 5), 0);

    const struct
    {
        int S;
        double zoll;
        int breite;
    } stifte[] = {{10, 1, 1}, {25, 1, 4}, {14, 1.27, 3}, {5, 1, 0}, {50, 1, 9}};
    for (const auto &s : stifte)
        EXPECT_EQ(Stiftbreite(s.S, s.zoll), s.breite) << s.S << " " << s.zoll;
}

TEST(Vorschauelemente, LabelStandsTwelvePixelsRightAndCentredOnThePointsRow)
{
    TBitmap b(200, 100, 96);
    TCanvas &c = b.Canvas;
    c.Font.Size = 12; // 16 pixels high
    EXPECT_EQ(Textversatz(c, 50, 40), QPoint(62, 29));
    c.Font.Size = 10; // 13.33 pixels: 13
    EXPECT_EQ(Textversatz(c, 50, 40), QPoint(62, 31));

    c.Font.Color = clBlack;
    c.Brush.Style = bsClear;
    SchreibeBeiPunkt(c, 50, 40, QStringLiteral("A"));
    // Nothing left of the offset, ink right of it about the point's row.
    bool tinte = false;
    for (int y = 29; y < 50; ++y)
        for (int x = 40; x < 75; ++x)
            if (Farbe(b, x, y) != kWeissRgb) {
                EXPECT_GE(x, 62);
                tinte = true;
            }
    EXPECT_TRUE(tinte);
}

TEST(Vorschauelemente, MouseMarkIsARedDotOrARingOfTheSameSize)
{
    for (const TMausmarke art : {TMausmarke::Punkt, TMausmarke::Ring}) {
        TBitmap b(100, 100, 96);
        b.Canvas.Brush.Color = clWhite;
        b.Canvas.FillRect(TRect{0, 0, 100, 100});
        // S = 20: r1 = 56 div 9 = 6, r2 = 72 div 10 = 7, pen 27 div 10 = 2.
        Mauspunkt(b.Canvas, 50, 50, 20, art);
        EXPECT_EQ(Farbe(b, 50, 50), art == TMausmarke::Punkt ? kRotRgb : kWeissRgb);
        EXPECT_EQ(Farbe(b, 44, 50), kRotRgb);
        EXPECT_EQ(Farbe(b, 56, 50), kRotRgb);
        EXPECT_EQ(Farbe(b, 50, 44), kRotRgb);
        EXPECT_FALSE(Bemalt(b, 41, 50, 0));
        EXPECT_FALSE(Bemalt(b, 59, 50, 0));
        EXPECT_EQ(b.Canvas.Brush.Style, art == TMausmarke::Punkt ? bsSolid : bsClear);
    }
}

TEST(Vorschauelemente, FlagPoleAndPenTipStandOnTheirPointAndWhiteIsTransparent)
{
    EXPECT_EQ(Fahnenbild().size(), QSize(12, 37));
    EXPECT_EQ(Stiftbild().size(), QSize(12, 58));
    EXPECT_EQ(Fahnenbild(true).size(), QSize(12, 37));
    EXPECT_EQ(Stiftbild(true).size(), QSize(12, 58));

    TBitmap b(120, 120, 96);
    b.Canvas.Brush.Color = 0x00FF00; // lime background shows what is transparent
    b.Canvas.FillRect(TRect{0, 0, 120, 120});
    ZeichneFahne(b.Canvas, 30, 80);
    ZeichneStift(b.Canvas, 80, 100);
    // The pole reaches down to the point, the cloth flies right of it at the top.
    EXPECT_NE(Farbe(b, 30, 80), 0x00FF00u);
    EXPECT_EQ(Farbe(b, 30, 82), 0x00FF00u);
    EXPECT_NE(Farbe(b, 34, 80 - 28), 0x00FF00u);
    EXPECT_EQ(Farbe(b, 26, 80 - 33), 0x00FF00u); // the picture's corner lets the ground through
    EXPECT_EQ(Farbe(b, 34, 60), 0x00FF00u);      // right of the pole below the cloth
    // The pen's tip touches the point; its shaft stands above it.
    EXPECT_NE(Farbe(b, 80, 99), 0x00FF00u);
    EXPECT_EQ(Farbe(b, 80, 102), 0x00FF00u);
    EXPECT_NE(Farbe(b, 80, 100 - 30), 0x00FF00u);
    EXPECT_EQ(Farbe(b, 90, 100 - 30), 0x00FF00u);
    // The grey pictures carry no colour.
    ZeichneFahne(b.Canvas, 60, 80, true);
    const QColor grau = QColor::fromRgb(Farbe(b, 64, 80 - 28));
    EXPECT_EQ(grau.red(), grau.green());
    EXPECT_EQ(grau.green(), grau.blue());
}

TEST(Vorschauelemente, ArcsAndPiesRunCounterClockwiseFromTheStartRayToTheEndRay)
{
    const QPoint M(100, 100), ost(160, 100), nord(100, 30);
    // East to north: the upper right quarter; north to east: the other three.
    for (const bool kurz : {true, false}) {
        TBitmap b(200, 200, 96);
        b.Canvas.Brush.Color = clWhite;
        b.Canvas.FillRect(TRect{0, 0, 200, 200});
        b.Canvas.Pen.Color = clBlack;
        b.Canvas.Pen.Width = 1;
        if (kurz)
            ZeichneBogen(b.Canvas, M, 40, ost, nord);
        else
            ZeichneBogen(b.Canvas, M, 40, nord, ost);
        EXPECT_EQ(Bemalt(b, 128, 72), kurz);  // 45 degrees
        EXPECT_EQ(Bemalt(b, 72, 128), !kurz); // 225 degrees
        EXPECT_EQ(Bemalt(b, 60, 100), !kurz); // 180 degrees
        EXPECT_FALSE(Bemalt(b, 100, 100, 5)); // no radii
    }
    TBitmap b(200, 200, 96);
    b.Canvas.Brush.Color = clWhite;
    b.Canvas.FillRect(TRect{0, 0, 200, 200});
    b.Canvas.Pen.Color = clBlack;
    b.Canvas.Brush.Color = clRed;
    ZeichneTorte(b.Canvas, M, 40, ost, nord);
    EXPECT_EQ(Farbe(b, 115, 85), kRotRgb);
    EXPECT_EQ(Farbe(b, 85, 115), kWeissRgb);
    EXPECT_EQ(Farbe(b, 85, 85), kWeissRgb);
}

} // namespace
