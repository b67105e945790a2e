// The info box of the construction preview at the bottom left of the drawing: the live
// measures of the object under construction (lengths, angles, radius, distance, the equation
// of a line or parabola). ZeichneInfokasten also leaves the measures in Flagge (radius,
// radiuss, merks, merks2, richtung) and in the tick's Messtext, where the sections and the
// next click read them; it computes them even while the box is hidden (Rechteck2 down).
#pragma once

#include "geometry2d/preview_equations.h"

#include <QString>

class TCanvas;
class TGraphik;
struct TFlagge;
struct TVorschaukontext;

// What the info box reads besides the tick's context and Flagge.
struct TInfolage
{
    int modus = 1;
    bool geometrie = false;  // the graph window shows the "Geometrie" module
    bool varianteII = false; // "Geometrie II (mit Gitterlinien)": settings byte 7 = 0
    int viereckart = 0;      // the quadrilateral kit's type (0 "Quadrat" .. 6 "Drachenviereck")
    bool ausgeblendet = false; // Rechteck2 down
    int H = 0;               // height of the paint box
    TParabel parabel;        // mein_b, mein_c, mein_d
    bool mOK = true, tangentenModus = true;
    QString anzeigeL;        // the readout's x text
    bool operator==(const TInfolage &) const = default;
};

// The length text of the measures: 2 decimals in "Geometrie" variant II, else 1; in the
// quadrilateral kit (3300) outside variant II general with 3 significant digits.
QString Laengentext(double laenge, const TInfolage &l);

// Computes the measures of `l.modus` into `f` and `k` and draws the box (or boxes) onto `c`
// unless it is hidden or `c` is null.
void ZeichneInfokasten(TCanvas *c, TVorschaukontext &k, TFlagge &f, const TInfolage &l);

// The graph window's state for the box (module, variant, kit type, Rechteck2, paint-box height,
// assistants' values, mOK, readout).
TInfolage GibInfolage(const TGraphik &g);
