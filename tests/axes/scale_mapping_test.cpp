/*
 * Checks the conversion between centimetres and picture units in both directions, and the snapping
 * of mouse positions. A scale holds the visible extent and the pixel size; a separate set of
 * factors and offsets selects screen, print or axis output, so one scale is tried with several of
 * them. The cases also fix the rounding, the results for values that do not fit, and the behaviour
 * of an empty extent.
 */
#include "axes/scale.h"

#include "painting_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(ScaleMapping, ScreenColumnsAndRows)
{
    // 13 cm across 650 pixels and 9 cm across 450 both give 50 pixels per cm. The origin is 6 cm
    // from the left and 7 cm below the top, hence column 300 and row 350.
    const TMassstab m = Massstab(-6, 7, 7, -2, 650, 450);
    const TBildMassstab b = m.BildschirmMassstab();
    EXPECT_EQ(m.GibBildX(0, b), 300);
    EXPECT_EQ(m.GibBildX(7, b), 650);
    EXPECT_EQ(m.GibBildX(-6, b), 0);
    EXPECT_EQ(m.GibBildY(0, b), 350);
    EXPECT_EQ(m.GibBildY(7, b), 0);
    EXPECT_EQ(m.GibBildY(-2, b), 450);
}

TEST(ScaleMapping, HalvesRoundToEven)
{
    TMassstab m = Massstab(0, 10, 10, 0, 100, 100);
    const TBildMassstab b{1.0, 1.0, 0.0, 0.0};
    EXPECT_EQ(m.GibBildX(12.5, b), 12);
    EXPECT_EQ(m.GibBildX(13.5, b), 14);
    // Rows measure down from v1 = 10, so 10 - 12.5 puts exactly 12.5 into the rounding.
    EXPECT_EQ(m.GibBildY(10 - 12.5, b), 12);
    EXPECT_EQ(m.GibBildY(10 - 13.5, b), 14);
}

TEST(ScaleMapping, OffsetsAndFactorsOfPrintAndExport)
{
    const TMassstab m = Massstab(-6, 7, 7, -2, 650, 450);
    // print: 1000 units per cm, offsets of 2 cm
    const TBildMassstab druck{1000.0, 1000.0, 2.0, 2.0};
    // The offset is added in centimetres before scaling: (0 + 6 + 2) * 1000 = 8000 and (7 - 0 + 2)
    // * 1000 = 9000.
    EXPECT_EQ(m.GibBildX(0, druck), 8000);
    EXPECT_EQ(m.GibBildY(0, druck), 9000);
    // the axis painter's y factor is negative on screen and measures from v1 the other way
    const TBildMassstab achse{50.0, -50.0};
    EXPECT_EQ(m.GibBildY(0, achse), -350);
}

TEST(ScaleMapping, FaultsGiveTheSentinelRow)
{
    const TMassstab m = Massstab(-6, 7, 7, -2, 650, 450);
    const TBildMassstab b = m.BildschirmMassstab();
    const long double riesig = 1e30L;
    EXPECT_EQ(m.GibBildY(riesig, b), -1);
    // A caller can pass its own fault value in place of the default -1; NaN takes the same path as
    // a value that is too large.
    EXPECT_EQ(m.GibBildY(riesig, b, AchsenBildFehler), 1000000);
    EXPECT_EQ(m.GibBildY(std::numeric_limits<long double>::quiet_NaN(), b, AchsenBildFehler), 1000000);
    EXPECT_EQ(m.GibBildX(std::numeric_limits<long double>::infinity(), b), -1);
}

TEST(ScaleMapping, LargeValuesKeepTheLow32Bits)
{
    const TMassstab m = Massstab(0, 10, 10, 0, 100, 100);
    const TBildMassstab b{1.0, 1.0};
    EXPECT_EQ(m.GibBildX(4294967296.0L + 5, b), 5);
    // The minimum is written as a difference because 2147483648 does not fit an int, so its
    // negation would have a wider type.
    EXPECT_EQ(m.GibBildX(2147483648.0L, b), -2147483647 - 1);
}

TEST(ScaleMapping, DegenerateExtentsDoNotDivideByZero)
{
    const TMassstab m = Massstab(3, 3, 4, 4, 0, 0);
    const TBildMassstab b = m.BildschirmMassstab();
    EXPECT_EQ(b.xFaktor, 0.0);
    EXPECT_EQ(b.yFaktor, 0.0);
    EXPECT_EQ(m.GibBildX(10, b), 0);
    EXPECT_EQ(m.GibBildY(10, b), 0);
    // With no pixels to divide by, each column and row maps back to the left or top edge.
    EXPECT_EQ(m.GibCmXVonPixel(17), 3.0);
    EXPECT_EQ(m.GibCmYVonPixel(17), 4.0);
    EXPECT_TRUE(std::isfinite(m.GibMausXGerastet(5, 2)));
}

TEST(ScaleMapping, PixelsBackToCentimetres)
{
    const TMassstab m = Massstab(-6, 7, 7, -2, 650, 450);
    EXPECT_EQ(m.GibCmXVonPixel(0), -6.0);
    EXPECT_EQ(m.GibCmXVonPixel(650), 7.0);
    EXPECT_EQ(m.GibCmXVonPixel(300), 0.0);
    EXPECT_EQ(m.GibCmYVonPixel(0), 7.0);
    EXPECT_EQ(m.GibCmYVonPixel(450), -2.0);
    EXPECT_EQ(m.GibCmYVonPixel(350), 0.0);
    // every pixel of the paint box maps back onto itself
    const TBildMassstab b = m.BildschirmMassstab();
    for (int px = 0; px <= 650; ++px)
        EXPECT_EQ(m.GibBildX(m.GibCmXVonPixel(px), b), px);
}

TEST(ScaleMapping, SnapSteps)
{
    // 100 pixels per cm: column 237 of a box showing 0..10 is 2.37 cm.
    TMassstab m = Massstab(0, 10, 10, 0, 1000, 1000);
    m.faktor = 1.0;
    // The second argument picks the step: 0 whole units, 1 halves, 2 tenths, 3 hundredths.
    EXPECT_DOUBLE_EQ(m.GibMausXGerastet(237, 2), 2.4);
    EXPECT_DOUBLE_EQ(m.GibMausXGerastet(237, 0), 2.0);
    EXPECT_DOUBLE_EQ(m.GibMausXGerastet(237, 1), 2.5);
    EXPECT_DOUBLE_EQ(m.GibMausXGerastet(237, 3), 2.37);
    m.faktor = 2.0;
    // The factor comes before the rounding: 2.37 * 2 = 4.74 snaps to 4.7, whereas rounding first
    // would give 4.8.
    EXPECT_DOUBLE_EQ(m.GibMausXGerastet(237, 2), 4.7);
    // logarithmic x axis, 5 cm per decade: 7.4 cm snaps to 7 cm, that is exponent 1.4
    m.faktor = 0.2;
    EXPECT_DOUBLE_EQ(m.GibMausXGerastet(740, 0, 5), 1.4);
    // rows count downwards from v1
    m.faktory = 1.0;
    EXPECT_DOUBLE_EQ(m.GibMausYGerastet(763, 2), 2.4);
}

TEST(ScaleMapping, SnapOfValuesThatCannotBeRounded)
{
    // A value too large to round comes back unchanged.
    EXPECT_EQ(Raste(1e300, 4, 1), 1e300);
    EXPECT_DOUBLE_EQ(Raste(-2.26, 1, 1), -2.5);
    EXPECT_DOUBLE_EQ(Raste(2.25, 1, 1), 2.0); // 4.5 rounds to even
}

} // namespace
