// Conversions between the stored colour TColor ($00BBGGRR) and Qt's QColor, and the
// hue-luminance-saturation scale 0..240 the drawing code uses to lighten and darken faces.
#pragma once

#include "platform/core/color.h"

#include <QColor>

// The opaque QColor of a stored colour (only its low 24 bits count).
QColor ColorToQColor(TColor color);

// The stored colour of a QColor (alpha dropped).
TColor QColorToColor(const QColor &color);

// Hue, luminance and saturation of a colour, each on the scale 0..240.
struct THLSColor
{
    int Hue = 0;
    int Luminance = 0;
    int Saturation = 0;
};

// Splits a colour into hue, luminance and saturation on the scale 0..240.
THLSColor ColorRGBToHLS(TColor color);

// Builds a colour from hue, luminance and saturation on the scale 0..240; values outside
// 0..240 are taken as the nearest bound (so a face lightened beyond white stays white).
TColor ColorHLSToRGB(int hue, int luminance, int saturation);
