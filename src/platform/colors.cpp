/*
 * Converts the stored colour integer to and from QColor, and to and from integer hue, luminance
 * and saturation. ColorRGBToHLS works from the largest and smallest channel; ColorHLSToRGB reads
 * one hue curve at three places a third of a turn apart. ColorAdjustLuma chains the two and
 * changes only the luminance in between. No state is kept, and integer rounding means a round trip
 * need not return the exact colour.
 */
#include "platform/colors.h"

#include "platform/core/numbers.h"

#include <algorithm>

namespace {

// The integer hue-luminance-saturation model of the original platform: every part on the
// scale 0..240, colour channels 0..255, rounding by adding half the divisor. Grey has no hue;
// the platform reports 160 for it.
constexpr int HlsMax = 240;
constexpr int RgbMax = 255;
constexpr int HueUndefined = HlsMax * 2 / 3;

// One channel from the hue and the two magic values of the conversion (0..240).
int HueToChannel(int n1, int n2, int hue)
{
    // The caller passes hue - 80 to hue + 80, so one turn either way is enough.
    if (hue < 0)
        hue += HlsMax;
    if (hue > HlsMax)
        hue -= HlsMax;
    if (hue < HlsMax / 6)
        return n1 + ((n2 - n1) * hue + HlsMax / 12) / (HlsMax / 6);
    if (hue < HlsMax / 2)
        return n2;
    if (hue < HlsMax * 2 / 3)
        return n1 + ((n2 - n1) * (HlsMax * 2 / 3 - hue) + HlsMax / 12) / (HlsMax / 6);
    return n1;
}

int ToChannel(int v) { return std::clamp((v * RgbMax + HlsMax / 2) / HlsMax, 0, RgbMax); }

} // namespace

QColor ColorToQColor(TColor color)
{
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

TColor QColorToColor(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return RGBColor(rgb.red(), rgb.green(), rgb.blue());
}

THLSColor ColorRGBToHLS(TColor color)
{
    const int r = GetRValue(color), g = GetGValue(color), b = GetBValue(color);
    const int mx = std::max({r, g, b});
    const int mn = std::min({r, g, b});
    THLSColor result;
    result.Luminance = ((mx + mn) * HlsMax + RgbMax) / (2 * RgbMax);
    // Equal channels must leave here, since delta divides below; Saturation keeps its default 0.
    if (mx == mn) {
        result.Hue = HueUndefined;
        return result;
    }
    const int delta = mx - mn;
    // Neither divisor can be 0, because mx > mn here.
    if (result.Luminance <= HlsMax / 2)
        result.Saturation = (delta * HlsMax + (mx + mn) / 2) / (mx + mn);
    else
        result.Saturation =
            (delta * HlsMax + (2 * RgbMax - mx - mn) / 2) / (2 * RgbMax - mx - mn);
    const int rd = ((mx - r) * (HlsMax / 6) + delta / 2) / delta;
    const int gd = ((mx - g) * (HlsMax / 6) + delta / 2) / delta;
    const int bd = ((mx - b) * (HlsMax / 6) + delta / 2) / delta;
    int hue;
    if (r == mx)
        hue = bd - gd;
    else if (g == mx)
        hue = HlsMax / 3 + rd - bd;
    else
        hue = HlsMax * 2 / 3 + gd - rd;
    // Reds leaning to blue come out negative: (255, 0, 128) gives 20 - 40 = -20, stored as 220.
    if (hue < 0)
        hue += HlsMax;
    if (hue > HlsMax)
        hue -= HlsMax;
    result.Hue = hue;
    return result;
}

TColor ColorHLSToRGB(int hue, int luminance, int saturation)
{
    hue = std::clamp(hue, 0, HlsMax);
    luminance = std::clamp(luminance, 0, HlsMax);
    saturation = std::clamp(saturation, 0, HlsMax);
    if (saturation == 0) {
        // Cuts the fraction where ToChannel rounds: luminance 120 gives 127, not 128.
        const int grau = luminance * RgbMax / HlsMax;
        return RGBColor(grau, grau, grau);
    }
    const int n2 = luminance <= HlsMax / 2
                       ? (luminance * (HlsMax + saturation) + HlsMax / 2) / HlsMax
                       : luminance + saturation - (luminance * saturation + HlsMax / 2) / HlsMax;
    // n1 and n2 lie evenly around the luminance; pure red (0, 120, 240) gives n2 = 240, n1 = 0.
    const int n1 = 2 * luminance - n2;
    return RGBColor(ToChannel(HueToChannel(n1, n2, hue + HlsMax / 3)),
                    ToChannel(HueToChannel(n1, n2, hue)),
                    ToChannel(HueToChannel(n1, n2, hue - HlsMax / 3)));
}

// Silver (192 each) has luminance 181; n = 25 makes 206, which returns as 218 each.
TColor ColorAdjustLuma(TColor color, int n)
{
    const THLSColor hls = ColorRGBToHLS(color & 0xFFFFFF);
    return ColorHLSToRGB(hls.Hue, hls.Luminance + n, hls.Saturation);
}
