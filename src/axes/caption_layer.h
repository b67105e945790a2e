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
    // The printed page: offsets of the margins in cm, fonts at their nominal sizes.
    double xVersatz = 0.0;
    double yVersatz = 0.0;
    bool Papier = false;
    // When set, every text written is appended here.
    std::vector<TTextEintrag> *Protokoll = nullptr;
};

// Draws the captions of points 1..10 and 21..40, the circle centres 11..20, the polygons,
// angles and arcs (Vielecke 0..49, those drawn in this redraw), the two-point figures 1..80
// and the free text labels 1..27 (those in front last, on white) onto Canvas. Clears
// `punktgezeichnet` of the points whose id is 1; the figures' and polygons' Schrift fields
// keep the font last used for them.
void ZeichneBeschriftungen(TCanvas &Canvas, const TBeschriftungsebene &Ebene);

// A caption beside the line through (x1, y1) and (x2, y2) at the world point (x, y): the side
// and alignment follow the slope of the line as drawn; `Seite` 0 puts it below (right of a
// steep line), any other value above (left). Leaves Sonderfall and SonderDrueber clear.
void BeschrifteAnLinie(TCanvas &Canvas, const TBeschriftungsebene &Ebene, const QString &Vorsatz,
                       const QString &Text, const QString &Index, double x1, double y1, double x2,
                       double y2, double x, double y, const TFont &Schrift, int Art, int Seite);

