// The strip beside a y axis that stands at the left or right edge of the view: vertical
// lines and the strokes of areas keep out of it, so they never cover the axis numbers.
#pragma once

#include "painter/drawing_context.h"

enum class TStreifenpruefung {
    KeinKandidat, // in the axis strip or outside the view: left out
    ImRand,       // a candidate, but within the margin beside the axis: left out and marked
    Zeichnen
};

// Decides for canvas column X whether a vertical stroke is drawn (the candidate rules and the
// margin test of the vertical lines; the areas use the same rules for each stroke).
// The logarithmic switches are taken as the document stores them, as for the data sets.
TStreifenpruefung PruefeSenkrechtenStreifen(const TZeichenkontext &k, int X);
