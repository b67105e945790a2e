// The objects of the module "Raummodul" drawn into the scene's viewer: space curves, point
// sequences and attractors as a polyline or as marks (one colour, a gradient by the distance of
// consecutive points, or two colours by the side of a coordinate plane), and parameter surfaces
// as a mesh of u- and v-lines (one colour or a gradient by the distance along u or v). A module
// point (x, y, z) enters the viewer at (x*sX, y*sY, -z*sZ); a point is drawn only when it is
// defined and |x*sX| + |y*sY| + |z*sZ| < 1e7. A line starts at its first such point: a start
// that is undefined (its components would arrive as 0) or beyond the bound is never joined.
#pragma once

#include "document/document_bounds.h"
#include "space/space_scene.h"

#include <QtGlobal>

// Counts come from documents unchecked. A curve, sequence or attractor stops after this many
// steps (its leading steps included; the step edits take no more); a surface of more grid
// points draws nothing and clears the viewer, as a surface of no steps does.
inline constexpr qint64 RaumGrenzeSchritte = kHoechsteKurvenschritte;
inline constexpr qint64 RaumGrenzeGitterpunkte = 1000000;

// Draws the curve, sequence or attractor of the pair A, A+1 = B (kinds 0, 2, 3). A term that does
// not parse clears the viewer.
void ZeichneRaumkurve(TRaumszene &szene, int A, int B);

// Draws the parameter surface of records 47/48. No steps in u or v, too many grid points or a
// term that does not parse clear the viewer.
void ZeichneRaumflaeche(TRaumszene &szene);

// The object of a kind: the surface for kind 1, else the curve of the kind's pair.
void ZeichneRaumobjekt(TRaumszene &szene, int art);

// The colour index of a measure J within the range jmin..jmax: Round((J - jmin)/(jmax - jmin)*17)
// kept within 0..17; a measure or range that is no finite number gives 0.
int RaumVerlaufsindex(long double J, long double jmin, long double jmax);
