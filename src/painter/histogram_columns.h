// The columns of data-set histograms: flat or with depth, both cut at the axis strip at the
// edge of the view so that the axis and its numbers stay readable.
#pragma once

#include "document/record_types.h"
#include "painter/drawing_context.h"

// Flat column from xL to xR (x units) of height y (y units) in fill colour farbe. In pass 0 a
// transparent set gets only the outline; its face comes from pass 1.
void ZeichneSaeule(TZeichenkontext &k, double xL, double xR, double y, TColor farbe,
                   const TDatenRecord &satz);

// Column with the depth d (x units): the back face lies d to the right and as many canvas
// units higher; the top face is lighter, the side face darker than farbe.
void ZeichneSaeule3D(TZeichenkontext &k, double xL, double xR, double y, TColor farbe, double d,
                     const TDatenRecord &satz);
