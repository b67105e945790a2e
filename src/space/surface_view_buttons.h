// The view buttons and the four box colour schemes of the surface chart Plot3D1 (function kind
// "Plot" of the module "Funktionen"), in its side panel below the axis names: "Start",
// "von vorn", "von oben" (Start3DB, Vorn3DB, Oben3DB, sharing the handlers of the 3D module's
// view buttons) and the scheme buttons SpeedButton108 .. SpeedButton111.
#pragma once

#include "platform/core/color.h"

#include <array>

class QWidget;
class TGraphik;
class TPlot3D;
struct TPlot3DSpeicher;

// One box colour scheme of the chart: background, upper and lower face, frame, hidden lines
// and the colour of the coordinates (scales and captions).
struct TDiagrammschema
{
    const char *knopf;
    TColor hintergrund, flaecheOben, flaecheUnten, rahmen, verdeckt, koordinaten;
};
extern const std::array<TDiagrammschema, 4> Diagrammschemata;

// Writes scheme `s` into the record and the chart.
void WendeDiagrammschemaAn(const TDiagrammschema &s, TPlot3D &c, TPlot3DSpeicher &p);

// Builds the buttons in the panel `gruppe` and keeps them in rows below the axis-name edits
// (again whenever a caption, the font or the panel's width changes); the panel grows to hold
// them.
void ErzeugeDiagrammansichtsknoepfe(TGraphik &g, QWidget *gruppe);
