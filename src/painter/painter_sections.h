// The sections of the document painter, one routine per kind of drawn object, in the order in
// which ZeichneInhalt calls them. Each subsystem draws its section in a file of its own.
#pragma once

#include "painter/drawing_context.h"

// Circles and ellipses: those marked to be drawn first (zuerst) or the others; outlines and
// fills in pass 0, the fills that lie under the axes in pass 1.
void ZeichneKreise(TZeichenkontext &k, bool zuerst);
// Connecting lines of the data sets.
void ZeichneVerbindungslinien(TZeichenkontext &k);
// Areas between graphs whose id matches the pass (1 in pass 1, 0 in pass 0).
void ZeichneFlaechen(TZeichenkontext &k);
// Histogram columns and stick charts of the data sets; in pass 1 the transparent faces.
void ZeichneHistogramme(TZeichenkontext &k);
// Distributions of the stochastics pages (pass 0 and their pass-1 parts).
void ZeichneVerteilungen(TZeichenkontext &k);
// Vertical lines.
void ZeichneSenkrechten(TZeichenkontext &k);
// Polygons, angles, arcs, quadrilaterals and triangles; in pass 1 the fills under the axes.
void ZeichneVielecke(TZeichenkontext &k);
// Two-point figures: segments, lines, rays, vectors.
void ZeichneZweipunktfiguren(TZeichenkontext &k);
// Point markers of the data sets and of the distributions.
void ZeichneDatenpunkte(TZeichenkontext &k);
void ZeichneVerteilungspunkte(TZeichenkontext &k);
// Free points.
void ZeichnePunkte(TZeichenkontext &k);
// The polar grid of the grid codes "8" and "9".
void ZeichnePolarraster(TZeichenkontext &k);
// The 3D geometry view with its objects is the service Zeichne3DGeometrie (geometry3d).
// The tree of the stochastics page "Baum" (designer tree) or "Urne" (urn tree).
void ZeichneBaumdiagramm(TZeichenkontext &k);
void ZeichneBaum2(TZeichenkontext &k);
// Clears the drawn flags of points, figures, circles and polygons (read by the captions).
void LoescheGezeichnetMarken();
