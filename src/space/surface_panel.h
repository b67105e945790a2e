// The graph window's panel of the surface chart Plot3D1 (function kind "Plot" of the module
// "Funktionen"): the six mesh presets, the six range edits and the magnification, z-axis and
// colour-height sliders with their reset buttons, placed at the chart's right edge while the
// chart shows. The chart turns and zooms with the mouse; undefined grid points hide their cells.
#pragma once

#include "platform/core/color.h"

#include <QString>
#include <Qt>

class QPainter;
class TGraphik;
class TPlot3D;

// Builds the panel once and connects chart, panel and the main window's equation and row.
void ErzeugeFlaechenleiste(TGraphik &g);

// TGraphik.erzeugeGitter: samples the current row on the chart (nothing while resizeoff).
void FlaecheErzeugeGitter(TGraphik &g);
// TGraphik.TrackBarZhochChange: the shown z range and the colour scale from the sliders.
void FlaecheZFensterGeaendert(TGraphik &g);
// TGraphik.TrackBarVChange: the chart's magnification from the slider.
void FlaecheLupeGeaendert(TGraphik &g);

// The colour density G (-100 .. 100) the colour scale uses: the main window's gauge.
double Farbdichte();
void SetzeFarbdichte(double g);

// Whether the cell (cx, cy) between grid points (cx, cy) and (cx + 1, cy + 1) is left out:
// any of its four corners within the grid was undefined in the last sampling.
bool FlaechenzelleVerdeckt(int cx, int cy, int xres, int yres);
// The point of grid point (cx, cy) for the status bar: "P(x|y|z)", x and y at the sample's
// place low + (i - 0.5) * span / res, each with its axis's decimals + 1.
QString FlaechenpunktText(const TPlot3D &c, int cx, int cy, int xres, int yres);
// The chart's mouse: the point in status panel 0 and the grey cross (nothing while the
// animator turns the chart); " P(||)" off the plot.
void FlaecheMausUeberPlot(TGraphik &g, bool drueber, int cx, int cy);
// Mouse released: the magnification slider follows the chart (not for a chart of no size).
void FlaecheMausLos(TGraphik &g, Qt::MouseButton knopf);
// TGraphik.Plot3D1ZoomPan: label distances from the magnification.
void FlaecheZoomPan(TGraphik &g);
// Curtain and caption over the rendered chart; the caption colour for a box frame colour.
void FlaecheGezeichnet(TGraphik &g, QPainter &painter);
TColor FlaechenBeschriftungsfarbe(TColor rahmen);
// TGraphik.farbig3DClick, TGraphik.Vorhang3DClick (nothing while resetmode3D).
void farbig3DClick(TGraphik &g);
void Vorhang3DClick(TGraphik &g);
// A mesh colour cell chosen ("Shape2a" .. "Shape5a"); marks the cell of a mesh colour.
void WaehleGitterfarbe(TGraphik &g, const char *feld);
void MarkiereGitterfarbe(TGraphik &g, TColor gitter);
// One animator step of the chart by Plot3dSpeicher.rotzahl while it is shown (the animator
// tick turns it the same way).
void FlaecheDrehschritt(TGraphik &g);

// Installs Graphik_erzeugeGitter.
void InstalliereFlaechendienste();
