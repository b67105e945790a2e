// Planar figures of space geometry (slots 81..100 of Figuren3D, all five records): the
// defaults of a slot, and the computation that breaks a triangle, parallelogram, free
// quadrilateral or plane into its edge records, orders its corners, computes the coordinate
// equation of its plane and tests four corners for lying in one plane. Widget-free; the planar
// dialog shows what it returns.
//
// Record j + 1 of a slot is the figure's record j: record 1 the figure and its first edge,
// 2..4 the further edges, 5 the assistants' data. The corners are Punkt 1 (P), 2 (Q), 10 (R)
// and 11 (D) of record 1; Punkt 9 is the origin.
#pragma once

#include "document/object_defaults.h"
#include "document/record_types.h"

#include <QString>

// The defaults of planar slot s (81..100) of Figuren3D (SetzeFlaeche3DZurueck of
// document/object_defaults.h): triangles up to 84, parallelograms 85..89, planes from 90.
void SetzeFlaeche3DZurueck(int s);

// The edges (records 1 to 3) of planar slot s by the figure kind `art`: segments for the
// triangle and the quadrilateral (kinds 0, 1), vectors for the planes until the computation
// sets them.
void SetzeKantenart3D(int s, int art);

struct TFlaechenergebnis
{
    // The figure was computed (record 1's linieok).
    bool berechnet = false;
    // Two corners coincide (message 1236) or a coordinate text is missing.
    bool punktegleich = false;
    // The status line: text and colour (empty when nothing to say).
    QString Status;
    TColor Statusfarbe = 0x0000FF;
    // "Koordinatengleichung:   ..." or just "Koordinatengleichung".
    QString Gleichung;
};

// Computes planar slot s from its coordinate texts; `faktor` and `faktory` are the graph
// window's scale (the test of a quadrilateral in the view plane).
TFlaechenergebnis BerechneFlaeche3D(int s, double faktor, double faktory);

// The equation text of na x + nb y + nc z = nd (terms below 1e-6 left out).
QString Koordinatengleichungstext(double na, double nb, double nc, double nd);

// The position of the first free vector slot's new normal vector: from P to P + (na, nb, nc) of
// planar slot s, labelled "n"; 0 when a corner text is empty or the figure is not computed.
int ErzeugeNormalenvektor3D(int s);
