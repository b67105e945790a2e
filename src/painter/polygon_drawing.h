// The drawing of one record of Vielecke (arcs, angles, quadrilaterals, polygons, triangles):
// the state the steps of the record loop share, and the steps themselves.
#pragma once

#include "document/record_types.h"
#include "formula/trigonometry.h"
#include "painter/drawing_context.h"

#include <array>

// Kinds of Vielecke by index.
inline bool IstWinkelOderBogen(int index, const TVieleck &v)
{
    return index >= 0 && index <= 19 && v.ecken == 3;
}
inline bool IstViereck(int index) { return index >= 20 && index <= 29; }
inline bool IstDreieck(int index) { return index >= 40 && index <= 49; }

// One record being drawn: its corners in world units (1..n) and on the canvas, the polygon of
// the inside tests, the number of point items the item loops visit, and whether anything of
// the record has been drawn yet.
struct TVieleckZeichnung
{
    TZeichenkontext &k;
    TVieleck &v;
    int index;
    int n = 0;
    std::array<TVector, 9> W{};
    std::array<QPoint, 9> K{};
    TVPolygon Vieleckpolygon{};
    int Punktzahl = 0;
    bool etwasGezeichnet = false;
};

// World point to canvas point.
QPoint Bildpunkt(const TZeichenkontext &k, TVector p);
// A pen colour under the black-and-white rule.
TColor Stiftfarbe(const TZeichenkontext &k, TColor farbe);
// Pen of a geometry line code: 0, 1, 2 solid 0.015, 0.04, 0.06 cm; 3 dashed 1 unit wide.
void SetzeStrichcode(TZeichenkontext &k, int code);
// A line between two world points with the current pen.
void Strecke(TZeichenkontext &k, TVector a, TVector b);
// A world value that the computation could not give ends the record's drawing.
TVector Pruefe(const std::optional<TVector> &p);
double Pruefe(const std::optional<double> &r);
// The corners A, B, C of a triangle record, read again from its texts.
void LiesDreieck(const TVieleck &v, TVector &A, TVector &B, TVector &C);

// Interior angle, side length and orientation flag of corner i.
void BerechneEckmasse(TVieleckZeichnung &z, int i);
// The mark of the angle set Winkel (zweiter false) or Winkel2 at corner i.
void ZeichneWinkelmarke(TVieleckZeichnung &z, int i, bool zweiter);
// Diagonals, outline, polyline or legs; sets Punktzahl.
void ZeichneVieleckUmriss(TVieleckZeichnung &z);
// The special lines of triangles.
void ZeichneHoehen(TVieleckZeichnung &z);
void ZeichneWinkelhalbierende(TVieleckZeichnung &z);
void ZeichneMittelsenkrechte(TVieleckZeichnung &z);
void ZeichneSeitenhalbierende(TVieleckZeichnung &z);
// The right-angle mark at F between the rays toward S and E (world points).
void ZeichneRechtenWinkel(TVieleckZeichnung &z, TVector F, TVector S, TVector E);
// Euler line, incircle, circumcircle and nine-point circle of triangles.
void ZeichneBesondereKreise(TVieleckZeichnung &z);
// The special points of triangles and the markers of the point items.
void ZeichneVieleckPunkte(TVieleckZeichnung &z);
