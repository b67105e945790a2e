// The geometry behind the previews of the perpendicular (1052), the parallel (1057), the
// perpendicular bisector (1061) and the midpoint (1071): plain functions that fill the fields
// of Flagge the closing clicks read (slopes, foot of the perpendicular, the texts of a second
// point). No drawing here; the sections in construction_lines_preview.cpp call these.
#pragma once

#include <QString>

#include <optional>

struct TFlagge;
struct TInfolage;

// The substitute slopes: a vertical line, and the perpendicular of a horizontal base line at
// the perpendicular tool's third step (which the original tool wrote as 1e9, not 1e10).
inline constexpr double kSenkrechteZuWaagrechter = 1e9;

// The slope of the line through P and Q; nothing when their x differ by 1e-8 or less.
std::optional<double> Vorschausteigung(double xP, double yP, double xQ, double yQ);

// The two point texts of the construction previews: general format with 4 significant
// digits (at least 3 exponent digits), and the full text (15 significant digits).
QString Punkttext4(double wert);
QString Punkttextvoll(double wert);

// The label of the point C the perpendicular or parallel passes through: "C(x|y)" with full
// texts while the axes are labelled (CB3), else "C".
QString BeschriftungVonC(bool achsenBeschriftet, double x, double y);

// Perpendicular after its second click: A = (x, y), B = (x2, y2), C read from the readout
// texts (so it carries their rounding). Writes m, b (base line AB, 1e10 when vertical), m2
// (the perpendicular, 1e9 when AB is horizontal), b2, the foot F into x3, y3 (x3 = 1e10 when
// the slopes agree within 1e-8), C into x4, y4, the texts xs, ys of F and x3s, y3s of C, and,
// when F and C coincide in their texts, x6s, y6s: a point 100 units along the perpendicular.
// Returns m2, or nothing when a readout text is no number (nothing written then).
std::optional<double> BerechneSenkrechte(TFlagge &f, const QString &anzeigeL, const QString &anzeigeR);

// Parallel after its second click: as the perpendicular for m, b, the perpendicular slope m2
// (-1/m, 1e10 for a horizontal AB), b2, F, C and x3s, y3s; then the second point of the
// parallel C + (1, m) into xs, ys as full texts, or C + (0, 1) when AB is vertical (the value
// of ys beyond 1e9). Returns m, or nothing when a readout text is no number.
std::optional<double> BerechneParallele(TFlagge &f, const QString &anzeigeL, const QString &anzeigeR);

// Perpendicular bisector of A and the mouse: x2, y2 := mouse; m := the bisector's slope
// (1e10 when the mouse is level with A); x3, y3 := the point ten units right of the midpoint
// on the bisector with its texts x3s, y3s; xs, ys := full texts of the midpoint. Returns m.
double BerechneMittelsenkrechte(TFlagge &f, double xMaus, double yMaus);

// Midpoint of A and the mouse: x2, y2 := mouse; radius := |AM|, radiuss its length text for
// `lage`; xs, ys := full texts of the midpoint.
void BerechneMittelpunkt(TFlagge &f, double xMaus, double yMaus, const TInfolage &lage);
