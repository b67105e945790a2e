// The defaults of the object records (two-point figures, the polygon family, 3D points, 3D
// figures and planar figures): what each dialog's reset writes into a record, and the start
// value of every object entry, which is an empty record with those defaults. The start, the
// Reset of all modules and the reader (for every entry a file does not store) all give an entry
// this one start value, so a record a file leaves out is the record a Reset gives.
#pragma once

#include "document/record_types.h"

#include <QString>

// The defaults the two-point dialogs write into figure k (1..80; group (k - 1) / 20: segments,
// lines, rays, vectors): kind 0, 1, 2 or 13 (vectors, with the arrow marking id 13), red, drawn,
// the caption letter of its group ("c", "g", "a", "a" for the first of each), end points named
// "A"/"B", "C"/"D" ... (13 pairs, then again) in blue, not in use. Other fields keep their values.
void SetzeZweipunktZurueck(TFigur &f, int k);

// The polygon defaults of one record for corners 1..`bisEcke` (8 for polygons, 4 for
// quadrilaterals); the inner angle marks are hidden when `geometrieEinfach` (variant I).
void SetzeVieleckZurueck(TVieleck &r, bool geometrieEinfach, int bisEcke = 8);

// The quadrilateral defaults: the polygon defaults for corners 1..4, four corners, both
// diagonals hidden, blue, thin.
void SetzeViereckZurueck(TVieleck &r, bool geometrieEinfach);

// The triangle defaults: corners A, B, C with sides "c", "a", "b", every special line, point and
// circle hidden in its own colour.
void SetzeDreieckZurueck(TVieleck &r, bool geometrieEinfach);

// The angle defaults: vertex "S" shown, the rays' points "T" and "U" hidden, the arc of the
// angle with radius 1.5, rays of automatic length.
void SetzeWinkelZurueck(TVieleck &r);

// The arc defaults: centre "M" and the arc "F" of radius 4; end points, radii and the second
// arc hidden.
void SetzeKreisbogenZurueck(TVieleck &r);

// The defaults of polygon record i (0..49) by its family: arcs 0..9, angles 10..19,
// quadrilaterals 20..29, polygons 30..39, triangles 40..49.
void SetzeVieleckfamilieZurueck(TVieleck &r, int i, bool geometrieEinfach);

// The default name of 3D point n (1..30): "A" .. "Z", then "Ä", "Ö", "Ü", "Ë".
QString StandardPunkt3Dname(int n);

// The defaults of 3D point n: no coordinates, its default name above its marker 3 in red with
// coordinate lines, "Tahoma" 10 in red, transparent label background.
void SetzePunkt3DZurueck(TPunkte3D &p, int n);

// The defaults of slot s (1..80) of the 3D line dialogs, group (s - 1) / 20 (segments, lines,
// rays, vectors), written into its first record `f` (the others have none): blue line, two red
// filled points named from "A"/"B", label letter of the group, piercing points hidden and named
// "D<t>12", "D<t>23", "D<t>13".
void SetzeFigur3DZurueck(TFigur3D &f, int s);

// The defaults of planar slot s (81..100): triangles 81..84, parallelograms 85..89, planes
// 90..100, with their corners, colours, labels and the assistants' record 5.
void SetzeFlaeche3DZurueck(TArray<TFigur3D, 1, 5> &slot, int s);

// The start values of the entries: an empty record with the defaults above where a dialog
// edits it (two-point figures 1..80, polygon records, 3D points, 3D slots 1..100); the
// figures 81..160 and the 3D slots 101..140 stay empty. Nothing is in use. A 3D point holds the
// region flags its coordinates 0, 0, 0 give (all true), so refreshing it changes nothing.
void SetzeStartFigur(TFigur &f, int k);
void SetzeStartVieleck(TVieleck &r, int i, bool geometrieEinfach);
void SetzeStartPunkt3D(TPunkte3D &p, int n);
void SetzeStartFigur3D(TArray<TFigur3D, 1, 5> &slot, int s);
