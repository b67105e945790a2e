// The coordinate system of the 3D geometry view, drawn as steps of the document painter's
// "3D Geometrie" branch: the coordinate planes, the box, the grids, the axes with their ticks,
// numbers and captions. Each routine reads the canvas, the pass and the axis extents from the
// painter's state; `Typ` is the coordinate-system type the branch hands it.
#pragma once

#include "painter/drawing_context.h"

// The document painter's "3D Geometrie" section: the view with its objects (installed as the
// service Zeichne3DGeometrie).
void Zeichne3DGeometrie(TZeichenkontext &k);

// Pass 0: the x1- and x2-axis lines (negative halves too for types 1 and 2), arrowheads, ticks.
void ZeichneAchsen3D(TZeichenkontext &k, int Typ);
// Pass 0: the x3-axis, the "0", the numbers of the black halves and the three captions.
void ZeichneAchsenzahlen3D(TZeichenkontext &k, int Typ);
// Pass 1: the negative halves with ticks and numbers in the grid colour.
void ZeichneAchsenteilung3D(TZeichenkontext &k, int Typ);

// Pass 1: the filled faces of the coordinate planes (types 0 to 3).
void ZeichneKoordinatenebenen3D(TZeichenkontext &k, int Typ);
// Pass 1: the three hidden edges of the box, dotted; pass 0: its nine visible edges.
void ZeichneBoxHinten3D(TZeichenkontext &k, int Box);
void ZeichneBoxVorn3D(TZeichenkontext &k, int Box);
// Pass 1: the outlines of the coordinate planes of type 0.
void ZeichneEbenenrand3D(TZeichenkontext &k, int Typ);
// Pass 1: the grid over the whole drawing area of type 4.
void ZeichneHintergrundgitter3D(TZeichenkontext &k);
// Pass 0: the grid lines (or outlines) in the coordinate planes of types 0 to 3.
void ZeichneGitter3D(TZeichenkontext &k, int Typ);
