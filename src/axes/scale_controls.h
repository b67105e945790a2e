// The logic behind the graph window's extent and scale controls: the width and height combos,
// the four shift arrows and the two unit sliders. Each routine takes the scale and the control
// value and writes the new state; the window's handlers mirror twins and redraw.
#pragma once

#include "axes/scale.h"

#include <QString>
#include <QStringList>

// Items of the width and height combos: "3" .. "30" (whole centimetres).
QStringList AusdehnungsItemsCm();

// Items of their inch twins: "1.5", "2", "2.5" .. "15"; item i is half of item i above.
QStringList AusdehnungsItemsZoll();

// Width combo: when 3 <= breite <= 30, u2 := u1 + breite. Returns whether it applied.
bool SetzeBreite(TMassstab &m, int breite);

// Height combo: when 3 <= hoehe <= 30, v1 := v2 + hoehe, keeping at least one centimetre above
// the x axis (v1 <= 0 becomes v1 = 1, v2 = 1 - hoehe). Returns whether it applied.
bool SetzeHoehe(TMassstab &m, int hoehe);

// The four arrows around the paint box, named by the button that fires them.
enum class TPfeil { Links, Rechts, Oben, Unten };

// Shifts the view by one centimetre: "links" adds 1 to u1 and u2, "rechts" subtracts 1,
// "oben" subtracts 1 from v1 and v2, "unten" adds 1. Width and height stay.
void VerschiebeAnsicht(TMassstab &m, TPfeil pfeil);

// Records the current horizontal (vertical) extents as the ones last chosen for the plane
// modules, or for the space-geometry view when `raum3D`.
void MerkeBreite(TMassstab &m, bool raum3D);
void MerkeHoehe(TMassstab &m, bool raum3D);

// Positions of the unit sliders.
inline constexpr int EinheitMin = -4;
inline constexpr int EinheitMax = 10;

// Units per centimetre of x unit slider position -4..10 (0.01 .. 100, with pi/3, pi/2 and pi
// at 2, 3 and 5); positions outside the range are taken as the nearest end.
double FaktorDerXPosition(int position);

// Units per centimetre of y unit slider position -4..10 (0.001 .. 10000).
double FaktorDerYPosition(int position);

// Text of the x unit shown in the unit dialogs: "Pi/3", "Pi/2", "Pi" at positions 2, 3, 5;
// otherwise "Pi/4" within 0.001 of pi/4, else the factor as a number text.
QString XEinheitText(int position, double faktor);

// Text of the y unit: "Pi", "Pi/2", "Pi/3", "Pi/4" within 0.001 of that value (tested in this
// order), else the factor as a number text.
QString YEinheitText(double faktory);
