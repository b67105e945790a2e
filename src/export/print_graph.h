// The graph on the printed page: the painter's two passes at the page's factors, the printed
// coordinate system with its numbers and axis captions, and the caption layer, each the
// printer's flavour of the screen's painters (pens in 0.01 mm, texts at their nominal sizes).
//
// The graph is the painter's two passes at the page's factors (`GibDruckabbildung`: 1000·z units
// per cm) with the printer flavours of the one axis painter (`TAchsenZiel::Druck`: pens in 0.01 mm,
// the printer's grid colours, no frame) and the one caption layer between and after them. The
// renderers can append every text they write to a `TTextEintrag` list, which the print tests read.
#pragma once

#include "axes/caption_renderer.h"
#include "export/print_layout.h"

#include <vector>

class TCanvas;
class TGraphik;

// Whether the page gets a coordinate system: on the graph window's "3D Geometrie" page only
// when the main window is there too and its coordinate system is of kind 4 or hidden.
bool DruckeKoordinatensystemErlaubt(const TGraphik &g);

// DruckeKoordinatensystem: grid, axes with arrows and break marks, ticks, then the numbers,
// zero labels and axis captions (DruckeAchsenzahlen); keeps the window's six placement flags.
// Texts written are appended to `protokoll` when it is set.
void DruckeKoordinatensystem(TCanvas &canvas, TGraphik &g, const TDrucklayout &layout,
                             std::vector<TTextEintrag> *protokoll = nullptr);

// The captions of points, circle centres, polygons, angles, arcs, two-point figures and the
// free labels on the page.
void DruckeBeschriftungen(TCanvas &canvas, TGraphik &g, const TDrucklayout &layout,
                          std::vector<TTextEintrag> *protokoll = nullptr);

// The graph inside the clip: first pass, coordinate system (unless barred), second pass,
// captions.
void DruckeGraph(TCanvas &canvas, TGraphik &g, const TDrucklayout &layout);
