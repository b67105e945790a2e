#include "platform/colors.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(ColorsTest, StoredColoursAreBlueGreenRed)
{
    EXPECT_EQ(ColorToQColor(clRed), QColor(255, 0, 0));
    EXPECT_EQ(ColorToQColor(0xC8FFE6), QColor(0xE6, 0xFF, 0xC8));
    EXPECT_EQ(QColorToColor(QColor(1, 2, 3)), RGBColor(1, 2, 3));
    EXPECT_EQ(RGBColor(1, 2, 3), 0x030201);
}

TEST(ColorsTest, HueLuminanceSaturationOnTheScaleTo240)
{
    struct Case
    {
        TColor color;
        int h, l, s;
    };
    const Case cases[] = {
        {clRed, 0, 120, 240},   {clLime, 80, 120, 240}, {clBlue, 160, 120, 240},
        {clWhite, 0, 240, 0},   {clBlack, 0, 0, 0},     {clGray, 0, 120, 0},
        {clYellow, 40, 120, 240},
    };
    for (const Case &c : cases) {
        const THLSColor hls = ColorRGBToHLS(c.color);
        EXPECT_EQ(hls.Hue, c.h) << std::hex << c.color;
        EXPECT_EQ(hls.Luminance, c.l) << std::hex << c.color;
        EXPECT_EQ(hls.Saturation, c.s) << std::hex << c.color;
        EXPECT_EQ(ColorHLSToRGB(c.h, c.l, c.s), c.color) << std::hex << c.color;
    }
}

TEST(ColorsTest, RoundTripKeepsColoursClose)
{
    for (TColor c : {0x3366CC, 0xB4B4F0, 0xA3E0A3, 0x102030, 0xFBFBFB}) {
        const THLSColor hls = ColorRGBToHLS(c);
        const TColor back = ColorHLSToRGB(hls.Hue, hls.Luminance, hls.Saturation);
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
    EXPECT_EQ(ColorRGBToHLS(lighter).Luminance, hls.Luminance + 25);
    EXPECT_EQ(ColorRGBToHLS(darker).Luminance, hls.Luminance - 15);
    EXPECT_EQ(ColorHLSToRGB(hls.Hue, 300, hls.Saturation), clWhite);
    EXPECT_EQ(ColorHLSToRGB(hls.Hue, -10, hls.Saturation), clBlack);
}

} // namespace
