/*
 * Checks colour values stored as 0xBBGGRR, their conversion to and from hue, luminance and
 * saturation, and shifts of luminance. The first tests compare with fixed numbers; the later ones
 * feed one conversion into the other and compare with the starting colour or luminance. The tests
 * share no state.
 */
#include "platform/colors.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(ColorsTest, StoredColoursAreBlueGreenRed)
{
    EXPECT_EQ(ColorToQColor(clRed), QColor(255, 0, 0));
    // The lowest byte is red: 0xC8FFE6 holds blue C8, green FF and red E6.
    EXPECT_EQ(ColorToQColor(0xC8FFE6), QColor(0xE6, 0xFF, 0xC8));
    EXPECT_EQ(QColorToColor(QColor(1, 2, 3)), RGBColor(1, 2, 3));
    EXPECT_EQ(RGBColor(1, 2, 3), 0x030201);
}

TEST(ColorsTest, HueLuminanceSaturationOnTheScaleTo240)
{
    // Worked by hand with the integer model of the original platform; grey reports hue 160.
    struct Case
    {
        TColor color;
        int h, l, s;
    };
    // 0x3366CC has red 204, green 102 and blue 51: luminance 255 * 240 / 510 = 120, saturation 153
    // * 240 / 255 = 144, hue 40 * 51 / 153 = 13, fraction dropped.
    const Case cases[] = {
        {clRed, 0, 120, 240},   {clLime, 80, 120, 240}, {clBlue, 160, 120, 240},
        {clWhite, 160, 240, 0}, {clBlack, 160, 0, 0},   {clGray, 160, 120, 0},
        {clYellow, 40, 120, 240}, {0x3366CC, 13, 120, 144},
    };
    for (const Case &c : cases) {
        const THLSColor hls = ColorRGBToHLS(c.color);
        EXPECT_EQ(hls.Hue, c.h) << std::hex << c.color;
        EXPECT_EQ(hls.Luminance, c.l) << std::hex << c.color;
        EXPECT_EQ(hls.Saturation, c.s) << std::hex << c.color;
    }
    // Back to red, green and blue; grey of luminance 120 is $7F7F7F, not $808080.
    EXPECT_EQ(ColorHLSToRGB(0, 120, 240), clRed);
    EXPECT_EQ(ColorHLSToRGB(80, 120, 240), clLime);
    EXPECT_EQ(ColorHLSToRGB(160, 120, 240), clBlue);
    EXPECT_EQ(ColorHLSToRGB(40, 120, 240), clYellow);
    EXPECT_EQ(ColorHLSToRGB(160, 240, 0), clWhite);
    EXPECT_EQ(ColorHLSToRGB(160, 120, 0), 0x7F7F7Fu);
}

TEST(ColorsTest, LuminanceAdjustmentGivesThePlatformsFaceColours)
{
    // Hand-checked: $3366CC is (13, 120, 144); +25 and -15 give these faces. Qt's HSL model
    // gives other values for the same shifts.
    struct Case
    {
        TColor color;
        int n;
        TColor result;
    };
    // The shift counts steps of the 240 scale: black plus 25 gives 25 * 255 / 240 = 26, which is
    // 1A. White and black stay put where a shift would leave the scale.
    const Case cases[] = {
        {0x3366CC, 25, 0x5E85D7}, {0x3366CC, -15, 0x2D58B3}, {clRed, 25, 0x3535FF},
        {clWhite, 25, clWhite},   {clBlack, -15, clBlack},   {clBlack, 25, 0x1A1A1A},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ColorAdjustLuma(c.color, c.n), c.result) << std::hex << c.color << " " << c.n;
}

TEST(ColorsTest, RoundTripKeepsColoursClose)
{
    for (TColor c : {0x3366CC, 0xB4B4F0, 0xA3E0A3, 0x102030, 0xFBFBFB}) {
        const THLSColor hls = ColorRGBToHLS(c);
        const TColor back = ColorHLSToRGB(hls.Hue, hls.Luminance, hls.Saturation);
        // The scale is coarser than the 256 channel levels, so rounding may move a channel by up
        // to 3.
        EXPECT_LE(std::abs(GetRValue(back) - GetRValue(c)), 3) << std::hex << c;
        EXPECT_LE(std::abs(GetGValue(back) - GetGValue(c)), 3) << std::hex << c;
        EXPECT_LE(std::abs(GetBValue(back) - GetBValue(c)), 3) << std::hex << c;
    }
}

TEST(ColorsTest, LuminanceShiftsLightenAndDarkenAndStopAtTheEnds)
{
    const THLSColor hls = ColorRGBToHLS(0x3366CC);
    const TColor lighter = ColorHLSToRGB(hls.Hue, hls.Luminance + 25, hls.Saturation);
    const TColor darker = ColorHLSToRGB(hls.Hue, hls.Luminance - 15, hls.Saturation);
    // Luminance 120 becomes 145 and 105, and both must survive the 8-bit channels exactly.
    EXPECT_EQ(ColorRGBToHLS(lighter).Luminance, hls.Luminance + 25);
    EXPECT_EQ(ColorRGBToHLS(darker).Luminance, hls.Luminance - 15);
    // 300 lies above the scale's end at 240 and -10 below 0, so the result is clamped despite the
    // saturation of 144.
    EXPECT_EQ(ColorHLSToRGB(hls.Hue, 300, hls.Saturation), clWhite);
    EXPECT_EQ(ColorHLSToRGB(hls.Hue, -10, hls.Saturation), clBlack);
}

} // namespace
