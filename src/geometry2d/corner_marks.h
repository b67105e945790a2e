// The interior-angle marks of a quadrilateral under construction, shared by the quadrilateral
// tool (2403) and the quadrilateral kit (3300): whichever way the corners were clicked, each
// mark covers the side of its corner that lies inside the figure, and its text shows that
// interior angle. Which side is inside is decided by a point just off the corner, tested with
// PruefePunktImPolygon.
#pragma once

#include "formula/trigonometry.h"
#include "platform/core/color.h"

#include <QPoint>
#include <QString>

#include <array>

class TCanvas;
struct TFlagge;

// The decision for corner V with the neighbour P on the first ray and Q on the second, w the
// angle from VP counter-clockwise to VQ (BerechneWinkelGrad(P, V, Q)). The test point lies
// 1/20000 of the way towards both neighbours, on the side of the smaller angle (away from
// them when w is 180 or more); when it lies inside `polygon`, w is the interior angle and the
// mark runs from the ray VP to VQ, otherwise from VQ to VP and the interior angle is 360 - w.
struct TEckmarke
{
    bool vonP = true;     // the mark runs counter-clockwise from the ray through P to Q
    double innen = 0;     // the interior angle in degrees
};
TEckmarke BestimmeEckmarke(TVector V, TVector P, TVector Q, double w, const TVPolygon &polygon);

// Pen and brush of one corner's mark, and whether the corner is marked at all (a corner that
// is not keeps its angle text).
struct TEckstil
{
    TColor stift = 0;
    TColor fuellung = 0;
    bool zeichnen = true;
};

// The pixels and world points of a quadrilateral ABCD.
struct TViereckbild
{
    std::array<TVector, 4> ecke;   // A, B, C, D in world units
    std::array<QPoint, 4> pixel;   // their pixel positions
};

// The four interior angles of ABCD into winkel1 (A) .. winkel4 (D), w measured from the next
// corner to the previous one (at B from C to A), the interior angles for a counter-clockwise
// ABCD.
void BerechneViereckwinkel(TFlagge &f, const TViereckbild &v);

// Marks the corners in the order D, A, B, C with radius r around each pixel, pen width 1:
// for each corner whose style says so, the pie on the interior side (left out within 0.6
// degrees of 0 and 360) and the interior angle as its text winkel1s .. winkel4s (fixed, one
// decimal). Reads the angles BerechneViereckwinkel wrote. `stile` is indexed A, B, C, D.
void ZeichneViereckmarken(TCanvas &c, TFlagge &f, const TViereckbild &v, int r, const std::array<TEckstil, 4> &stile);
