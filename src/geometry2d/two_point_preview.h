// The preview of the line, segment, ray and vector tools after their first click (values
// 1011, 1021, 1031, 1041): the figure from the clicked point A to the snapped mouse, A's name,
// the mouse's coordinates, the red mark at the mouse, flag and pen, and with the set square on
// the ruler laid from A towards the mouse with the live length on its disc. Each frame leaves
// the mouse point in Flagge.x2, y2 for the closing click, mOK set and the slope in Steigungm.
#pragma once

#include <QPointF>

#include <array>

class TGraphik;
struct TVorschaukontext;

// The factor by which the ray's stroke reaches from A past the mouse to beyond the paint box:
// with dx, dy the pixel distances of mouse and A, max(breite / dx + 1, hoehe / dy + 1) over the
// distances above 0.1, and 0 when the mouse is on A's pixel.
double Strahlfaktor(double dx, double dy, int breite, int hoehe);

// The vector's arrow head in world units: the tip (x2, y2), and the two corners a tenth of a
// centimetre either side of the shaft a quarter centimetre back from the tip.
std::array<QPointF, 3> Vektorspitze(double xA, double yA, double x2, double y2, double faktor, double faktory);

// One frame of the section for `modus` (1011, 1021, 1031 or 1041).
void ZeichneZweipunktvorschau(TGraphik &g, TVorschaukontext &k, int modus);

// Plugs the four sections into the animator tick (ranks 23 to 26).
void InstalliereZweipunktvorschau();
