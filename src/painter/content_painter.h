// The document painter: draws the active module onto any canvas (screen bitmap, printer page,
// export picture) in one of two passes around the coordinate axes. It reads the document and
// the settings handed to it and never touches a widget.
#pragma once

#include "painter/drawing_context.h"

// Draws pass 1 (k.Durchgang true: what lies under the axes) or pass 0 (over the axes) of the
// document into k.Canvas; the stochastics tree pages draw only their tree. Sets
// k.HilfreserveC, ends with a white solid brush and a black pen, and points
// AktuelleFunktion at Funktionszeilen[Funktionsnummer] again.
void ZeichneInhalt(TZeichenkontext &k);
