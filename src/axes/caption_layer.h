// The caption layer of the graph window: the names of points and circle centres and the free
// text labels, drawn as the last layer of a drawing over graphs, fills and axes. Every item is
// drawn inside its own guard, so one unreadable coordinate or label never takes the rest along.
#pragma once

#include "axes/caption_renderer.h"
#include "axes/scale.h"
#include "platform/canvas.h"

// What the layer reads besides the document: the scale, the canvas units per centimetre
// (yFaktor negative on canvases whose rows grow downwards) and the window settings.
struct TBeschriftungsebene
{
    const TMassstab &Massstab;
    double xFaktor = 1.0;
    double yFaktor = -1.0;
    bool achsenSichtbar = true; // "sichtbar": the axes are drawn
    bool farbig = true;
    double DPIFaktor = 1.0;
    int HilfreserveC = 0; // 1 while the logarithmic y axis keeps its 2 cm margin
    bool logX = false, logY = false; // logarithmic axes in effect for captions
    bool nurFreieTexte = false; // the stochastics tree and urn pages: only the free labels
    bool *Sonderfall = nullptr;
    bool SonderDrueber = false;
};

// Draws the captions of points 1..10 and 21..40, the circle centres 11..20 and the free text
// labels 1..27 (those in front last, on white) onto Canvas. Clears `punktgezeichnet` of the
// points whose id is 1.
void ZeichneBeschriftungen(TCanvas &Canvas, const TBeschriftungsebene &Ebene);

