// The colour controls of the surface chart in both windows: the main window's group
// " Farben Graph:  1. " and the graph window's panel PanelFunk3D, each with the radio buttons
// "2 Farben" / "3 Farben", the high, middle and low swatches, the four colour presets, the
// colour-density gauge SGauge1 and its reset button. One handler per routine serves both
// windows; the colours live in the current row and in the chart.
#pragma once

#include "platform/core/color.h"
#include "platform/scale_gauge.h"
#include "windows/form_shape.h"

#include <QPointer>
#include <QRadioButton>

#include <array>

class TForm1;
class TFunktion;
class TGraphik;

// Builds both windows' controls once (the main window's group below the kind tabs).
void ErzeugeFlaechenfarben(TForm1 &f, TGraphik &g);
// Shows the main window's group exactly while the chart shows.
void ZeigeFlaechenfarben(bool zeigen);

// TForm1.ZweiFarbenClick: two (true) or three colours, unless resetmode3D is set.
void ZweiFarbenClick(bool zwei);
// TForm1.ButtFClick: both gauges to 0, the colour scale anew, the value into the row.
void ButtFClick();
// The four colour presets (high, middle, low), by button.
struct TFarbvorgabe
{
    const char *knopf;
    TColor hoch, mitte, tief;
};
extern const std::array<TFarbvorgabe, 4> Farbvorgaben;
void WendeFarbvorgabeAn(const TFarbvorgabe &v);
// A swatch's colour chosen by the user (0 high, 1 middle, 2 low): both windows, chart, row.
void SetzeFlaechenfarbe(int feld, TColor farbe);

// The density gauge's drag: merkvalue while the left button is up, the value while it is
// down (dragging left raises it), then both gauges, the row and the colour scale.
struct TDichteZug
{
    double merkvalue = 0;
    int merkgaugex = 0;
};
void DichteMausBewegt(TScaleGauge &gauge, TDichteZug &zug, bool links, double rMousePos);

// TForm1.uebertrageFunktion: the row's colour mode, colours, density and caption into both
// windows and the chart; both guard flags are false afterwards, also after an exception.
void uebertrageFunktion(const TFunktion &funk);

// The controls of one window, by their names (null where a window has none yet).
struct TFarbfeldzwillinge
{
    QPointer<QRadioButton> ZweiFarben, DreiFarben;
    QPointer<TFormShape> ShapeOben, ShapeMitte, Shapeunten;
    QPointer<TScaleGauge> SGauge1;
    bool waagerecht = true; // the swatches side by side (main window) or stacked
};
// 0: main window, 1: graph window.
TFarbfeldzwillinge &Farbfeldzwilling(int fenster);
