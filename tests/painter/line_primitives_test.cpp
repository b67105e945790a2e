/*
 * Checks how centimetres are mapped to canvas units and how the lines, arrow heads and marks built
 * on that mapping come out. The pixel tests set a view with Fenster, take a context from Kontext,
 * draw, and then probe chosen pixels of Bild. Fenster replaces the bitmap and Kontext the context,
 * so a new picture needs both calls in that order, and references to the old ones must not be used
 * afterwards.
 */
#include "painter/line_primitives.h"
#include "painter_fixture.h"

#include "platform/canvas.h"

namespace {

using LinePrimitives = PainterTest;

bool Dunkel(const QImage &bild, int x, int y)
{
    return qGray(bild.pixel(x, y)) < 128;
}

TEST_F(LinePrimitives, MappingRoundsHalvesToEvenAndReportsOverflow)
{
    // Two canvas units per cm.
    Fenster(-10, 10, 10, -10, 40, 40);
    TZeichenkontext &k = Kontext();
    EXPECT_EQ(GibBildX(k, -10), 0);
    EXPECT_EQ(GibBildX(k, 10), 40);
    EXPECT_EQ(GibBildX(k, 0.25), 20); // 20.5 rounds to 20
    EXPECT_EQ(GibBildX(k, 0.75), 22); // 21.5 rounds to 22
    EXPECT_EQ(GibBildY(k, 10), 0);
    EXPECT_EQ(GibBildY(k, -10), 40);
    EXPECT_EQ(GibBildY(k, 0.25), 20); // 19.5 rounds to the even 20
    // 1e30 cm is far beyond an int, and the two axes answer differently: y returns -1, x throws.
    EXPECT_EQ(GibBildY(k, 1e30L), -1);
    EXPECT_THROW(GibBildX(k, 1e30L), TZeichenfehler);
    k.xVersatz = 2;
    // The offset counts in centimetres: (-10 + 10 + 2) x 2 units = 4.
    EXPECT_EQ(GibBildX(k, -10), 4);
}

TEST_F(LinePrimitives, DashedLineStretchesWholePeriodsBetweenHalfDashes)
{
    // 1000 canvas units per cm: the segment 0.1 .. 0.3 cm spans columns 100 .. 300.
    Fenster(0, 1, 1, 0, 1000, 100);
    TZeichenkontext &k = Kontext();
    bool gezeichnet = false;
    ZeichneLinie(k, 4, gezeichnet, 0.1, 0.5, 0.3, 0.5);
    EXPECT_TRUE(gezeichnet);
    const QImage &bild = Bild();
    // n = Round(0.2 / 0.35) = 1: half dash 0.0714, gap 0.0571, half dash 0.0714 cm.
    for (int x : {101, 150, 170, 230, 260, 299})
        EXPECT_TRUE(Dunkel(bild, x, 50)) << x;
    // The gap runs from about column 171 to 229, so 170 (dark) and 175 (light) close in on its
    // left edge.
    for (int x : {175, 200, 225})
        EXPECT_FALSE(Dunkel(bild, x, 50)) << x;
    EXPECT_EQ(k.Canvas.Pen.Style, psSolid);
    EXPECT_EQ(k.Canvas.Pen.Color, clBlack);
}

TEST_F(LinePrimitives, DottedLineShorterThanHalfAPeriodDrawsNothing)
{
    Fenster(0, 1, 1, 0, 1000, 100);
    TZeichenkontext &k = Kontext();
    bool gezeichnet = false;
    // 0.04 cm is under half a period, so the number of periods rounds to 0 and the flag stays
    // false.
    ZeichneLinie(k, 3, gezeichnet, 0.1, 0.5, 0.14, 0.5);
    EXPECT_FALSE(gezeichnet);
    // The mask drops alpha; comparing with pure white also catches faint traces that Dunkel would
    // miss.
    EXPECT_EQ(Bild().pixel(120, 50) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(LinePrimitives, StraightLineSpansTheFrameOrMissesIt)
{
    Fenster(-10, 10, 10, -10, 200, 200);
    TZeichenkontext &k = Kontext();
    ZeichneGeradeImFenster(k, 3, 0, 3, 1);
    const QImage &bild = Bild();
    EXPECT_TRUE(Dunkel(bild, 130, 1));
    EXPECT_TRUE(Dunkel(bild, 130, 199));

    Fenster(-10, 10, 10, -10, 200, 200);
    TZeichenkontext &k2 = Kontext();
    // y = x + 30 passes above the frame.
    ZeichneGeradeImFenster(k2, 0, 30, 1, 31);
    const QImage &leer = Bild();
    int dunkle = 0;
    for (int y = 0; y < leer.height(); ++y)
        for (int x = 0; x < leer.width(); ++x)
            dunkle += Dunkel(leer, x, y);
    EXPECT_EQ(dunkle, 0);

    // y = x through the bottom-left corner runs to the top-right corner.
    Fenster(-10, 10, 10, -10, 200, 200);
    TZeichenkontext &k3 = Kontext();
    ZeichneGeradeImFenster(k3, 0, 0, 1, 1);
    // At 10 units per cm the diagonal holds x + y = 200; the outer probes stay a little inside the
    // corners.
    EXPECT_TRUE(Dunkel(Bild(), 1, 199));
    EXPECT_TRUE(Dunkel(Bild(), 100, 100));
    EXPECT_TRUE(Dunkel(Bild(), 198, 2));
}

TEST_F(LinePrimitives, ArrowHeadSitsOnTheChosenEnd)
{
    TZeichenkontext &k = Kontext();
    ZeichnePfeilspitze(k, 2, 0, 0, 4, 0);
    // Corner 0 is the tip, in centimetres and not in pixels; the base lies 0.25 cm behind it, 0.1
    // cm to either side of the line.
    EXPECT_EQ(k.Pfeilecken[0], QPointF(4, 0));
    EXPECT_NEAR(k.Pfeilecken[1].x(), 3.75, 1e-9);
    EXPECT_NEAR(std::abs(k.Pfeilecken[1].y()), 0.1, 1e-9);
    ZeichnePfeilspitze(k, 0, 0, 0, 4, 0);
    EXPECT_EQ(k.Pfeilecken[0], QPointF(0, 0));
    EXPECT_NEAR(k.Pfeilecken[2].x(), 0.25, 1e-9);
    // Coinciding points draw nothing and leave the corners.
    ZeichnePfeilspitze(k, 2, 1, 1, 1, 1);
    EXPECT_EQ(k.Pfeilecken[0], QPointF(0, 0));
}

TEST_F(LinePrimitives, ShortenedLineKeepsTenthOfACentimetreFree)
{
    Fenster(0, 1, 1, 0, 1000, 100);
    TZeichenkontext &k = Kontext();
    ZeichneLinieGekuerzt(k, 0, false, true, 0.1, 0.5, 0.5, 0.5, true);
    const QImage &bild = Bild();
    // The ends fall on columns 100 and 500; with 0.1 cm free at both, the stroke covers about 200
    // to 400.
    EXPECT_FALSE(Dunkel(bild, 150, 50));
    EXPECT_TRUE(Dunkel(bild, 205, 50));
    EXPECT_TRUE(Dunkel(bild, 395, 50));
    EXPECT_FALSE(Dunkel(bild, 450, 50));
}

TEST_F(LinePrimitives, MarksHaveTheirSizesInCentimetres)
{
    Fenster(0, 1, 1, 0, 1000, 1000);
    TZeichenkontext &k = Kontext();
    ZeichneKreuz(k, 0.5, 0.5);
    ZeichneEndstrich(k, 1, 0.2, 0.2, 0.8, 0.2);
    const QImage &bild = Bild();
    // Cross arms reach 0.07 cm (70 units) from the centre.
    EXPECT_TRUE(Dunkel(bild, 560, 440));
    EXPECT_TRUE(Dunkel(bild, 440, 440));
    EXPECT_FALSE(Dunkel(bild, 580, 420));
    // End stroke across (0.2, 0.2): 0.09 cm to either side.
    EXPECT_TRUE(Dunkel(bild, 200, 720));
    // The segment is horizontal, so its end stroke is vertical: rows 800 - 90 to 800 + 90.
    EXPECT_TRUE(Dunkel(bild, 200, 880));
    EXPECT_FALSE(Dunkel(bild, 200, 900));
}

} // namespace
