// The number texts of the angle and arc dialogs, without widgets: degrees with two decimals,
// radians with three (the common multiples of pi by name), the radian input forms, and the
// marks of an angle too small to draw.
#pragma once

#include <QString>

#include <optional>

// Degrees in the program's number format with two decimals: 90 is "90,00".
QString Gradtext(double grad);
// Three decimals, for radians and computed coordinates.
QString Dreistellig(double wert);
// The radian text of an angle given in radians: three decimals, and "Pi/2", "2Pi", "Pi",
// "Pi/4" or "Pi/3" where the three-decimal text is exactly that of the multiple.
QString Bogentext(double bogen);

// A radian edit's text as an angle: "PI/2", "2PI" or "2*PI", "PI", "PI/4", "PI/3" (any case)
// exactly, any other text read with LiesZahl as radians. Nothing for a text that is no number.
struct TBogenwert
{
    double grad = 0, bogen = 0;
};
std::optional<TBogenwert> LiesBogen(const QString &text);

// The marks of an angle of the arc v (degrees) that is too small to draw: the angle itself
// (0 <= v < 0.5 or 360.02 <= v < 360.5) and the remaining angle (359.5 <= v <= 360 or
// -0.3 <= v < 0); neither for a text that is no number.
struct TWinkelmarken
{
    bool winkel = false, rest = false;
};
TWinkelmarken Winkelmarken(std::optional<double> grad);
