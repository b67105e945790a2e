// Small point marks of the construction preview, drawn on a canvas in pixels. Their sizes
// follow the preview's size unit S (`Schriftgroesse` of the tick), so they grow with the
// drawing like the labels beside them.
#pragma once

#include "platform/core/color.h"

#include <QImage>

class TCanvas;

// The outline of a point at the pixel (qx, qy): a ring in colour `farbe` with a thin pen
// (width Round(1.35 * S) div 10) and a clear brush, inside the box from
// (qx - Round(2.8 * S) div 9, qy - Round(2.8 * S) div 9) to
// (qx + Round(3.6 * S) div 10, qy + Round(3.6 * S) div 10). Used for the point under the
// mouse, vertices and the points on a graph. Leaves the pen and brush as it set them.
void Punktring(TCanvas &canvas, int qx, int qy, TColor farbe, int S);

// The square mark of a point on a graph at the pixel (qx, qy): the outline of the rectangle
// from (qx - (2 * S) div 9, qy - (2 * S) div 9) to (qx + (3 * S) div 10, qy + (3 * S) div 10)
// in colour `farbe`, thin pen (width Round(1.35 * S) div 10), clear brush.
void Punktquadrat(TCanvas &canvas, int qx, int qy, TColor farbe, int S);

// The thin pen of the preview's marks: Round(1.35 * S) div 10 pixels.
int DuennerStift(int S);

// The compass point that stands on the centre of a circle under construction while the
// drawing instruments are off: a 14 x 11 pixel picture (transparent around the drawing) with
// its needle tip at (6, 9), drawn with its top-left corner at (px - 6, py - 9).
const QImage &Nagelbild();
void ZeichneNagel(TCanvas &canvas, int px, int py);
