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

// Splits a colour into hue, luminance and saturation on the scale 0..240, in the integer
// model of the original platform (not Qt's HSL, which rounds differently); grey has hue 160.
THLSColor ColorRGBToHLS(TColor color);

// Builds a colour from hue, luminance and saturation on the scale 0..240; values outside
// 0..240 are taken as the nearest bound (so a face lightened beyond white stays white).
TColor ColorHLSToRGB(int hue, int luminance, int saturation);

// The colour with its luminance shifted by n on the scale 0..240 (no scaling), kept within
// black and white: +25 gives the lighter top face, -15 the darker side face of 3D columns.
TColor ColorAdjustLuma(TColor color, int n);
