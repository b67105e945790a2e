// Text written at an angle on a canvas.
#pragma once

class QString;
class TCanvas;

// Writes text at (x, y) with the canvas font turned by the angle in degrees counter-clockwise
// (an angle above 360 counts as 0); the canvas font is left as it was. Nothing without a
// canvas.
void ZeichneGedrehtenText(TCanvas *canvas, int winkel, int x, int y, const QString &text);
