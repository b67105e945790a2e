// The oblique parallel projection of the 3D geometry view and what all of its drawing routines
// share: the mapping of drawing centimetres onto the canvas, the axis extents of each
// coordinate-system type, the grid colour and line style, and the number texts of the axes.
//
// The x2-axis runs to the right, the x3-axis upwards and the x1-axis towards the viewer along
// the diagonal down-left at half length: the x1-axis point of diagonal position d lies at (d, d)
// centimetres of the drawing plane.
//
// The view has no entry of its own: the painter's section `Zeichne3DGeometrie` (view_branch.cpp)
// runs in both passes while the graph window shows "3D Geometrie" and reads only
// `TMalEinstellungen::Raum` (view_settings.h), which the graph window fills before every call. Its
// fixed order: extents, faces under the planes, planes, faces, rear box edges, plane outlines and
// negative half-axes, grids, axes, numbers, the objects (through `Raumobjektzeichner()`,
// view_objects.h) and the front box edges.
#pragma once

#include "painter/drawing_context.h"

#include <QPoint>
#include <QPointF>
#include <QString>

#include <array>

// Drawing-plane centimetres of the space point (x1, x2, x3) with `faktor` units per cm on x1
// and x2 and `faktory` on x3: X = x2/faktor - x1/(2 faktor), Y = x3/faktory - x1/(2 faktor).
QPointF Projiziere3D(double x1, double x2, double x3, double faktor, double faktory);

// Canvas column of x cm, Round((x - u1 + xVersatz) * xFaktor), and canvas row of y cm,
// Round(-(y - v1 - yVersatz) * yFaktor): halves to even, the low 32 bits of the 64-bit result;
// -1 for a value that is not finite or lies beyond the 64-bit range.
int GibBildX3D(const TZeichenkontext &k, long double x);
int GibBildY3D(const TZeichenkontext &k, long double y);
QPoint GibBild3D(const TZeichenkontext &k, long double x, long double y);

// The six axis extents in whole cm (x1Vorn, x1Hinten as diagonal positions; x2Links,
// x2Rechts; x3Unten, x3Oben) of type Typ for the window u1, u2, v1, v2.
enum TAchsende3D { x1Vorn, x1Hinten, x2Links, x2Rechts, x3Unten, x3Oben };
using TAchsenbereich3D = std::array<int, 6>;
TAchsenbereich3D BerechneAchsenbereich3D(int Typ, int u1, int u2, int v1, int v2);
// Sets the extents of the painter's state.
void BerechneAchsenbereich3D(TZeichenkontext &k, int Typ);

// Grid colour by the colour letter of the grid code (black without "farbig").
TColor Gitterfarbe3D(const TMalEinstellungen &e);
// The light shade of the negative half-axes of type 3.
TColor HellerGitterton3D(const TMalEinstellungen &e);
// Pen of the grid lines: solid, 10/1000 cm wide for the grid codes "0", "1", "2", "5", else
// one unit wide, dashed for "6" and "7" and dotted otherwise, over a clear white brush.
void SetzeGitterstil3D(TZeichenkontext &k);

// Label step 1, 2 or 5 of an item index of the label-step groups.
int Beschriftungsschritt3D(int itemIndex);
// Text of the x1- or x2-axis number of value index k (value k * faktor): multiples of pi for
// the slider positions 2, 3, 5 of the x unit, else the value rounded to hundredths.
QString Achsenzahl3D(int k, double faktor, int xEinheitPosition);
// Text of a number of the x3-axis: the value with all significant digits.
QString Hochachsenzahl3D(double wert);

// Writes a label of the view (caption markup) anchored at (X, Y) cm through GibBildX3D and
// GibBildY3D: centred with its top at the anchor, or ending at it (`Rechts`) and vertically
// centred, or starting at it with its top there. Noted in the context's text record.
void SchreibeText3D(TZeichenkontext &k, const QString &Text, const TFont &Schrift, double X, double Y,
                    bool Rechts, bool Zentriert);
