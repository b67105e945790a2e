// The graph window's panel of the surface chart Plot3D1 (function kind "Plot" of the module
// "Funktionen"): the six mesh presets, the six range edits and the magnification, z-axis and
// colour-height sliders with their reset buttons, placed at the chart's right edge while the
// chart shows. The chart turns and zooms with the mouse; undefined grid points hide their cells.
#pragma once

class TGraphik;

// Builds the panel once and connects chart, panel and the main window's equation and row.
void ErzeugeFlaechenleiste(TGraphik &g);

// TGraphik.erzeugeGitter: samples the current row on the chart (nothing while resizeoff).
void FlaecheErzeugeGitter(TGraphik &g);
// TGraphik.TrackBarZhochChange: the shown z range and the colour scale from the sliders.
void FlaecheZFensterGeaendert(TGraphik &g);
// TGraphik.TrackBarVChange: the chart's magnification from the slider.
void FlaecheLupeGeaendert(TGraphik &g);

// The colour density G (-100 .. 100) the colour scale uses; 0 until a gauge sets it.
double Farbdichte();
void SetzeFarbdichte(double g);

// Installs Graphik_erzeugeGitter.
void InstalliereFlaechendienste();
