// The painter section that draws the graphs of the function rows 1..9: parametric curves,
// polar curves, explicit graphs (as lines or as discs at whole x values) and rows with fixed
// parameters, each row as a family when its state says so.
#pragma once

#include "painter/drawing_context.h"

// Upper bound of the samples one row may take (all its family members together); a row that
// would need more (a huge range or a tiny family step stored in a document) is not drawn.
inline constexpr double MaxAbtastungenJeZeile = 25e6;

// Draws the graphs of rows 1..9 in pass 0 (the four sweeps: parametric, polar, explicit,
// fixed parameters). Points AktuelleFunktion at each row; the painter restores it.
void ZeichneFunktionsgraphen(TZeichenkontext &k);
