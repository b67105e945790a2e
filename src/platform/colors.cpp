#include "platform/colors.h"

#include "platform/core/numbers.h"

#include <algorithm>

namespace {

constexpr int HlsMax = 240;

// Qt's HSL parts as fractions 0..1 (hue -1 for grey) to the scale 0..240 and back.
int ToHlsScale(float fraction) { return int(Round((long double)fraction * HlsMax)); }
float FromHlsScale(int value) { return float(std::clamp(value, 0, HlsMax)) / HlsMax; }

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
    float h = 0, s = 0, l = 0;
    ColorToQColor(color).getHslF(&h, &s, &l);
    THLSColor result;
    result.Hue = h < 0 ? 0 : ToHlsScale(h) % HlsMax;
    result.Luminance = ToHlsScale(l);
    result.Saturation = ToHlsScale(s);
    return result;
}

TColor ColorHLSToRGB(int hue, int luminance, int saturation)
{
    const float h = float(((hue % HlsMax) + HlsMax) % HlsMax) / HlsMax;
    return QColorToColor(QColor::fromHslF(h, FromHlsScale(saturation), FromHlsScale(luminance)));
}
