// The slope triangle and the intercept label that the line assistants and the tangent and
// normal previews draw at a point of their line: one unit to the right, m units up, filled
// lime for a rising (or flat) line and red for a falling one, with "1" at the horizontal leg
// and "m = ..." beside the vertical one; and "b = ..." left of the y axis beside the axis
// piece from the origin to (0, b).
#pragma once

#include "platform/core/color.h"

#include <QString>

class TCanvas;
class TMassstab;

// The preview's colours as (red, green, blue): orange (255, 128, 0), dark lime (0, 193, 0).
inline constexpr TColor kVorschauOrange = 0x0080FF;
inline constexpr TColor kVorschauDunkellimone = 0x00C100;

// The corners of the triangle at the pixel (qx, qy) of the world point (xq, yq): the right
// corner's column q1 = px(xq + 1) and the top (or bottom) corner's row qm = py(yq + m).
struct TSteigungsdreieck
{
    int qx = 0, qy = 0, q1 = 0, qm = 0;
    double m = 0;
};
TSteigungsdreieck BerechneSteigungsdreieck(const TMassstab &ms, int qx, int qy, double xq, double yq, double m);

// The triangle itself: brush solid lime (m >= 0) or red (m < 0), outlined with the pen as the
// caller set it.
void ZeichneSteigungsdreieck(TCanvas &c, const TSteigungsdreieck &d);

// The labels with the canvas font as the caller set it: "1" in `farbe` centred on the
// horizontal leg, below it for m >= 0 and above it for m < 0; then "m = " and m (Steigungstext)
// in dark lime (m >= 0) or red (m < 0), starting 6 pixels right of the vertical leg and
// centred on its middle row. Pass a triangle with m := 0 where a small slope is shown as 0.
void BeschrifteSteigungsdreieck(TCanvas &c, const TSteigungsdreieck &d, TColor farbe);

// "m = " and m in the general format with 3 significant digits and at least 2 exponent
// digits ("m = 0,5", "m = 1,23E04").
QString Steigungstext(double m);

// The top of a one-line label centred on row r: r - (H + 6) div 2, H the character height of
// the canvas font in pixels (its size in points at the canvas's resolution).
int ZentrierteTextzeile(const TCanvas &c, int r);

// The b label: "b = " + `wert`, its right end at the column px(-0.1) and centred on the row
// py(b / 2), with the canvas as it stands.
void SchreibeAbschnittsbeschriftung(TCanvas &c, const TMassstab &ms, double b, const QString &wert);
