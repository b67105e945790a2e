// The surface z = f(x,y) of a function row of kind "Plot": sampling the current row on the
// chart's grid, the six mesh presets, the range texts, the z and colour-height sliders and the
// magnification slider. Widget-free apart from the chart; the graph window's panel
// (space/surface_panel.h) calls these.
#pragma once

#include "platform/plot3d.h"

#include <QChar>
#include <QString>

#include <array>

class TFunktion;
struct TPlot3DSpeicher;

// The largest grid in either direction, and the size that replaces one outside 1 .. that.
constexpr int FlaecheGrenzeGitter = 500;
constexpr int FlaecheStartgitter = 25;

// Where the last sampling found f defined: point (i, j), 1-based, within 1 .. 500.
bool &OKArray(int i, int j);

// A grid size of 1 .. 500 in both directions, else 25 x 25.
void BegrenzeGittergroesse(int &xres, int &yres);

// Samples f on xres x yres points of the chart's ranges (x = low + (i - 0.5) * span / xres, in
// long double): the values, clamped to +-10000, into GridMat (undefined points keep their old
// value) and the definedness into OKArray. A row that is switched off, or a null or invalid
// equation, gives every point undefined and every value 0. Painting is held off meanwhile.
void ErzeugeGitter(TPlot3D &chart, int xres, int yres, const TFunktion *f);

// The six mesh presets, by their code in Plot3dSpeicher.meshkind.
struct TGittervorgabe
{
    int code;
    const char *knopf; // the speed button
    int xres, yres;
    TMeshKind art;
    bool linien;
    bool TPlot3DSpeicher::*unten; // the record's pressed flag of the button
};
extern const std::array<TGittervorgabe, 6> Gittervorgaben;

// Applies preset `v` to the chart (grid size, mesh kind and visibility), samples f and
// stores code, size, visibility and the button's state in the record.
void WendeGittervorgabeAn(const TGittervorgabe &v, TPlot3D &chart, int &xres, int &yres,
                          const TFunktion *f, bool knopfUnten, TPlot3DSpeicher &p);

// A range text: "PI", "PI/2", "PI/3", "2*PI", "2PI" and each with a leading "-" (any case,
// nothing around them), else a number written with `trenner`.
bool LiesFlaechenbereich(const QString &text, QChar trenner, double &wert);

// The six range edits, by their index: 0 XLow, 1 XHigh, 2 YLow, 3 YHigh, 4 ZLow, 5 ZHigh.
enum TFlaechenbereich : int { fbXLow, fbXHigh, fbYLow, fbYHigh, fbZLow, fbZHigh };
extern const std::array<const char *, 6> Flaechenbereichsnamen;

// A valid range value into the chart (for ZLow/ZHigh also the colour-scale bound), the
// decimal places of all three axes and the record (value, typed text, places, colour scale).
void SetzeFlaechenbereich(TPlot3D &chart, TFlaechenbereich welcher, double wert, const QString &text,
                          TPlot3DSpeicher &p);

// The shown z range and colour scale from the typed z range (H, L), the z slider Z, the
// colour-height slider K and the colour density G (-100 .. 100).
struct TZFenster
{
    double zLow, zHigh, farbeLow, farbeHigh;
    int dezimalstellen;
};
TZFenster BerechneZFenster(double H, double L, int Z, int K, double G);
// Applies it to the chart and the record.
void SetzeZFenster(TPlot3D &chart, const TZFenster &f, TPlot3DSpeicher &p);

// The chart's magnification for the slider position: its short side / 530 * (401 - pos) / 200.
double FlaechenLupe(int breite, int hoehe, int position);
// The slider position after a mouse zoom (nearest integer, ties to even).
int FlaechenLupenposition(int breite, int hoehe, double lupe);
