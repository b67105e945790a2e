#include "painter/line_primitives.h"
#include "painter/painter_sections.h"
#include "painter_fixture.h"

#include "platform/canvas.h"

#include <cmath>
#include <numbers>

namespace {

// The polar grids on a view of -5..5 cm at 40 pixels per cm.
class PolarGrid : public PainterTest
{
protected:
    void SetUp() override
    {
        PainterTest::SetUp();
        Fenster(-5, 5, 5, -5, 400, 400);
    }

    // Whether colour c lies within one pixel of the polar point (r cm, a degrees).
    bool Liegt(TZeichenkontext &k, double r, double a, TColor c)
    {
        const double w = a * std::numbers::pi / 180;
        const int X = GibBildX(k, r * std::cos(w));
        const int Y = GibBildY(k, r * std::sin(w));
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (bild_->Canvas.Pixels(X + dx, Y + dy) == c)
                    return true;
        return false;
    }
};

TEST_F(PolarGrid, CoarseGridHasRingsEveryHalfCentimetreAndRaysEvery15Degrees)
{
    for (bool farbig : {true, false}) {
        Fenster(-5, 5, 5, -5, 400, 400);
        einstellungen_.linemode = QStringLiteral("9c");
        einstellungen_.farbig = farbig;
        const TColor c = farbig ? 0x6E6E6E : clBlack;
        TZeichenkontext &k = Kontext(true);
        ZeichnePolarraster(k);
        for (double r : {0.5, 1.0, 2.5, 4.0})
            EXPECT_TRUE(Liegt(k, r, 7.5, c)) << r << " " << farbig;
        EXPECT_FALSE(Liegt(k, 2.25, 7.5, c));
        for (double a : {15.0, 30.0, 45.0, 75.0, 105.0, 165.0, 195.0, -60.0})
            EXPECT_TRUE(Liegt(k, 2.25, a, c)) << a << " " << farbig;
        EXPECT_TRUE(Liegt(k, 2.25, 0, c));  // the x axis
        EXPECT_TRUE(Liegt(k, 2.25, 90, c)); // the y axis
        // Only the colour of the scheme is used.
        for (int y = 0; y < Bild().height(); y += 3)
            for (int x = 0; x < Bild().width(); x += 3) {
                const TColor p = bild_->Canvas.Pixels(x, y);
                ASSERT_TRUE(p == clWhite || p == c) << std::hex << p;
            }
    }
}

TEST_F(PolarGrid, FinePaperDrawsLightLinesUnderStrongOnes)
{
    einstellungen_.linemode = QStringLiteral("8a");
    TZeichenkontext &k = Kontext(true);
    ZeichnePolarraster(k);
    EXPECT_TRUE(Liegt(k, 1.0, 7.5, 0x6363B1)); // strong ring every 0.5 cm
    EXPECT_TRUE(Liegt(k, 1.2, 7.5, 0xBFBFDF)); // light ring every 0.1 cm
    EXPECT_TRUE(Liegt(k, 3.33, 45, 0x6363B1));  // strong ray
    EXPECT_TRUE(Liegt(k, 3.33, 25, 0xBFBFDF));  // light ray
    EXPECT_TRUE(Liegt(k, 3.33, 0, 0x6363B1));   // the axis
}

TEST_F(PolarGrid, OtherGridCodesDrawNothing)
{
    for (const char *code : {"1b", "7c", "", "a9"}) {
        einstellungen_.linemode = QString::fromLatin1(code);
        ZeichnePolarraster(Kontext(true));
        EXPECT_EQ(Gezeichnet(Bild(), Bild().rect()), 0) << code;
    }
}

} // namespace
