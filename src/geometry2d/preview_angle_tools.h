// The preview sections of the angle, arc and set-square tools and of the first corners of
// every figure (the animator tick's ranks 1 to 3 and 12 to 16):
//  - set square: 3100 the ruler at the mouse (every tick), 3101 the first leg, 3102 both legs
//    and the angle swept from the first (preview_set_square.cpp);
//  - angle 2102, arc 2202 (the start point on the circle) and 2203 (the arc swept from it)
//    (preview_angle_arc.cpp);
//  - the one-point step of angle, arc, triangle, quadrilateral and polygon (2101 .. 2501) and
//    the two-point step of triangle, quadrilateral and polygon (2302, 2402, 2502)
//    (preview_first_corners.cpp).
// Each keeps the live fields of Flagge that the next click and the info box read.
#pragma once

#include <QPointF>
#include <QString>

// The point of the circle about m of the given radius on the ray from m towards p; m itself
// when p lies within 0.001 of m.
QPointF Kreispunkt(QPointF m, double radius, QPointF p);

// The label of a circle point: the letter alone in "Geometrie I" (`nurBuchstabe`), else the
// letter with the coordinates rounded to three decimals in general format with 3 digits,
// "R(1,2|1,6)".
QString Kreispunktname(QChar buchstabe, QPointF q, bool nurBuchstabe);

// The side of the set square that the angle tool lays along its second leg: its scale faces
// the swept angle. r is true when the mouse lies right of the vertex or straight above it.
bool Geodreieckseite(bool linksrum, QPointF scheitel, QPointF maus);

// Plugs the sections into the tool registry.
void InstalliereWinkelvorschau();
