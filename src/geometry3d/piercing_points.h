// Where the carrier line of a 3D figure pierces the three coordinate planes, the order of its
// defining and piercing points along the line, the sections between them with their
// visibility, and the side order of the corners of planar figures. Plain routines over the
// document records; no widget, no state of their own.
//
// The record fields x, y, z of a point are the coordinates x1, x2, x3: the x1x2-plane is
// x3 = 0, the x2x3-plane x1 = 0 and the x1x3-plane x2 = 0. Point numbers of a figure: 1 and 2
// the defining points, 3, 4, 5 the piercing points with the x1x2-, x2x3- and x1x3-plane,
// 6 the midpoint of 1 and 2.
#pragma once

#include "document/record_types.h"

// A coordinate that a piercing point keeps when there is none.
inline constexpr long double kKeinDurchstoss = -1e8L;

// One coordinate plane: the point where the line through P and Q meets it. `existiert` is
// false for a line parallel to the plane (a difference of at most 1e-10 in the normal
// coordinate); `inEbene` true when that line lies in the plane (the result is then P);
// `sichtbar` true when the point exists and all three coordinates are >= 0.
struct TDurchstoss
{
    long double x = kKeinDurchstoss, y = kKeinDurchstoss, z = kKeinDurchstoss;
    bool existiert = true, inEbene = false, sichtbar = false;
};
TDurchstoss BerechneDurchstosspunktD12(const TPunkte3D &P, const TPunkte3D &Q);
TDurchstoss BerechneDurchstosspunktD23(const TPunkte3D &P, const TPunkte3D &Q);
TDurchstoss BerechneDurchstosspunktD13(const TPunkte3D &P, const TPunkte3D &Q);

// The midpoint of P and Q; `sichtbar` when all three coordinates are >= 0.
struct TMittelpunkt3D
{
    long double x = 0, y = 0, z = 0;
    bool sichtbar = false;
};
TMittelpunkt3D BerechneMittelpunkt3D(const TPunkte3D &P, const TPunkte3D &Q);

// Stable bubble sort of positions 1..n by the key x1; nothing when n exceeds the highest
// position 7.
void SortiereNachSchluessel(int n, TArray<TReihenfolge, 0, 7> &Reihe);

// Fills points 3 to 6 and the visibility flags of points 1 to 6, the order Reihenfolge[1..n],
// zuzeichnen = n and the sections Abschnitt[0..n] of a segment (Art 0 or 13), line (1) or
// ray (2) whose Punkt[1] and Punkt[2] the caller set; sets Flagge.zeichne_Fahne_nochmal.
// The two defining points must differ.
void BerechneDurchstosspunkte(TFigur3D &Figur);

// Sorts the corners of a planar figure in ReihenfolgeDreieck (positions 1..3, or 1..4 for a
// parallelogram, combobox2itemindex 1) by their keys and gives each position its side number.
void OrdneDurchstosspunkte(TFigur3D &Figur);
