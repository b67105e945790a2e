// The graph window's 20 ms timer `Animator` and its tick (AnimatorTimer, declared in
// paint_box_input.h). Each tick does one of two jobs: with the surface chart shown in
// "Funktionen", or in "Raummodul", it turns the 3D view a little (auto-rotation); otherwise it
// snaps the last mouse position, follows the graph for the tangent, trace and secant tools,
// and runs the preview sections of the active tool from the tool registry (tool_modes.h), each
// within the frame below.
//
// With the surface chart shown in "Funktionen", or in "Raummodul", a tick turns the view instead
// (platform/view3d/turnable_view.h) and writes the viewer's angles back to `Plot3dSpeicher2`.
// Otherwise it fills a fresh `TVorschaukontext` (nothing survives the tick), follows the graph for
// the trace, tangent and secant tools and runs the active tool's preview sections in the order of
// the dispatch table of tool_modes.cpp. A tool without a section still gets the readout, so its
// clicks are taken. Every section follows one frame: `BeginneVorschaubild`, its drawing on
// `Bildschirmbitmap`, `ZeigeVorschaubild` (the paint box shows the frame as it is; `altmovex`,
// `altmovey` := the mouse).
#pragma once

#include "geometry2d/preview_context.h"

#include <array>
#include <functional>
#include <optional>

class TGraphik;
class TMassstab;
class TPaintBox;

// The values whose preview reads a free second coordinate: the snapped mouse y.
bool HatFreieMausY(int modus);
// The values at which the tick follows the graph of the current row: the trace point and the
// tangent (3, 4) on explicit rows, the secant (58, 581) always.
bool FolgtGraph(int modus, int funktionsart);

// The current row evaluated at the eleven variable values; empty where it is undefined, its
// equation is not valid, or the evaluation failed.
using TFunktionsauswertung = std::function<std::optional<long double>(const std::array<long double, 11> &werte)>;

// Follows the graph at k.xMaus with the family parameter already in k.Werte[1]: f(x), and the
// neighbours x + 0.001 and x - 0.001 (Definiert, DefiniertPlus, DefiniertMinus, yMaus, yPlus,
// yMinus), the slope by the central difference (the normal's slope -1/m when `tangente` is
// false) and the intercept through the left neighbour. On a logarithmic x axis f is read at
// 10^x for yMaus. Returns mOK: true only when all three points are defined and the slope is
// usable (a normal of a horizontal tangent is not, except for the secant 581).
bool FolgeGraph(TVorschaukontext &k, int modus, bool tangente, bool logX, const TFunktionsauswertung &f);

// The family parameter of the trace and tangent tools: the number in the trace-parameter
// window's edit while the row is a family (0 while it is no number; the text stays as typed).
double LiesScharparameter(const QString &text);

// The label font size of the preview for the window's scale: the pixel length of 0.26928 cm
// of the axis system, divided by the inch factor and multiplied by the DPI correction.
int Vorschauschriftgroesse(const TMassstab &m, double dpiKorrektur);
// A preview pen width: Round(k * Schriftgroesse * zollfaktor) div 10.
int Vorschaustift(double k, int schriftgroesse, double zollfaktor);

// The frame every section follows. Beginne: the readout (unless `ohneAnzeige`), the mouse
// pixel, the background restore with the prompt box (modeanzeige) and the font size.
// Zeige: the finished frame to the paint box (unless a click animation owns it) and the mouse
// position remembered as the last frame's.
void BeginneVorschaubild(TGraphik &g, TVorschaukontext &k, bool ohneAnzeige = false);
void ZeigeVorschaubild(TGraphik &g);
// The frame's info box on Bildschirmbitmap, with the window's state.
void ZeichneVorschauInfokasten(TGraphik &g, TVorschaukontext &k);

// Whether the mouse moved since the last frame (or a tool stored a sentinel in altmovex).
bool MausBewegt(const TGraphik &g);

// Whether a preview section with a drawing is registered at `modus` (else the tick writes the
// readout itself).
bool HatVorschauabschnitt(int modus);

// The tick's preview branch for `modus` with the frame's context (exposed for tests):
// runs the registry's sections at `modus` in their order; true when one of them drew. A
// section draws after a move of the pointer (MausBewegt); the sections that redraw without one
// (the kits, the polygons, the tools before their first click, ...) draw besides only when what
// their frame is drawn from changed since their last frame: the tool value, the tick's mouse
// and graph values, Flagge, the info box's and the prompt box's state, the instruments, a click
// animation, or the picture the paint box shows (a redraw of the drawing shows it without the
// preview). A pointer at rest over a waiting tool costs the tick, not a frame.
bool FuehreVorschauAus(TGraphik &g, TVorschaukontext &k);
