#include "platform/colors.h"

#include "platform/core/numbers.h"

#include <algorithm>

namespace {

constexpr int HlsMax = 240;

// Qt's hue runs 0..359 (-1 for grey), its saturation and lightness 0..255.
int ToHlsScale(int value, int qtMax) { return int(Round((long double)value * HlsMax / qtMax)); }
int FromHlsScale(int value, int qtMax)
{
    return int(Round((long double)std::clamp(value, 0, HlsMax) * qtMax / HlsMax));
}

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
    int h = 0, s = 0, l = 0;
    ColorToQColor(color).getHsl(&h, &s, &l);
    THLSColor result;
    result.Hue = h < 0 ? 0 : ToHlsScale(h, 360) % HlsMax;
    result.Luminance = ToHlsScale(l, 255);
    result.Saturation = ToHlsScale(s, 255);
    return result;
}

TColor ColorHLSToRGB(int hue, int luminance, int saturation)
{
    const int h = FromHlsScale(hue, 360) % 360;
    return QColorToColor(
        QColor::fromHsl(h, FromHlsScale(saturation, 255), FromHlsScale(luminance, 255)));
}
