// The preview sections of the point tools and of the curves through clicked points, plugged
// into the animator tick's dispatch table (tool_modes.cpp, ranks 44 to 49):
//   44 every tool before its first click: the mouse point (the candidate for the first click,
//      its readout and label, the flag, the point tool's ring and pencil);
//   45 the curve through three points after the first click (519);
//   46 the parabola through three points (529) with its vertex;
//   47 the secant of the current graph (581);
//   48 the line through two points (281);
//   49 the circle about the clicked centre (71).
// Each section draws one frame on Bildschirmbitmap and leaves in Flagge and the graph window
// what the click then stores (points, radius, slope, mOK, the offered term AusgabeFunk).
#pragma once

struct TVorschaukontext;

void ZeichneVorErstemKlick(TVorschaukontext &k);
void ZeichneZweitenKurvenpunkt(TVorschaukontext &k);
void ZeichneParabelDurchDreiPunkte(TVorschaukontext &k);
void ZeichneSekante(TVorschaukontext &k);
void ZeichneGeradeDurchZweiPunkte(TVorschaukontext &k);
void ZeichneKreisvorschau(TVorschaukontext &k);

// Installs the six sections and the click handlers of the point, trace-point, 3D-point,
// tangent, vertical-line, circle, line, parabola and secant tools.
void InstallierePunktwerkzeuge();
