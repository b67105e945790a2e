// The settings transfer of the surface chart: the stored record Plot3dSpeicher into the chart
// and the graph window's surface controls, and the services that carry it and a row's colours
// (space/surface_colours.h) to the callers (reset, document reader, kind buttons, module
// switch, examples).
#pragma once

class TGraphik;

// TForm1.uebertragePlot3dSpeicher. resetmode3D is false afterwards; the chart's painting
// stays held off until the caller or the next sampling releases it. A stored grid size
// outside 1 .. 500 becomes 25 x 25.
void uebertragePlot3dSpeicher(TGraphik &g);

// Installs uebertragePlot3dSpeicher and uebertrageFunktion (with the current row).
void InstalliereFlaechentransfer();
