// The pin that stands on the centre of an arc or circle under construction while the drawing
// instruments are off: a picture of 14 x 11 pixels (red head, brown point), transparent around
// the drawing.
#pragma once

#include <QImage>

class TCanvas;

const QImage &Nagelbild();
// Draws the pin with its point on pixel (px, py): its top-left corner at (px - 6, py - 9).
void ZeichneNagel(TCanvas &c, int px, int py);
