// The slider scales of the distribution pages: the bound scales `Scale4` (k1) and `Scale1` (k2)
// of "Bin.", the level scale `Scale2` (alpha, logarithmic) and the alternative scale `ScaleBeta`
// (p1) of "Test". The same routines serve the copies in the settings dialog: a scale is set up
// by its kind, paints from the records and acts on every active distribution.
#pragma once

#include <QString>
#include <Qt>

#include <optional>

class TScale;
class TCanvas;
class QWidget;

enum class TSkalenart { Grenze1, Grenze2, Niveau, Alternative }; // Scale4, Scale1, Scale2, ScaleBeta

// Creates a scale of that kind in parent with its specified name, settings and handlers.
// imDialog: the copy of the settings dialog (its alpha labels leave out 0.2, and its Scale1
// clamps the lower bound to its Scale4's high end).
TScale *ErzeugeVerteilungsskala(QWidget *parent, TSkalenart art, bool imDialog = false);

// --- plain rules (tested without widgets) ---
// The integer label of a tick of a bound scale whose high end is R, or nothing.
std::optional<int> Grenzbeschriftung(double R, double v);
// The label of an alpha tick ("0,5", "2", ...; nothing for other ticks); ohne02: no "0,2".
std::optional<QString> Niveaubeschriftung(double v, bool ohne02 = false);
// The label of a p1 tick ("0", "0,2", ..., "1").
std::optional<QString> Alternativbeschriftung(double v);
// alpha in percent from the scale value under the mouse: a press, or a drag.
double NiveauAusSkala(double v, bool ziehen);
// p1 from the scale value: steps of 0.05 within 0..1.
double AlternativeAusSkala(double v);

// --- the handlers (the scale that raised the event, the buttons held and the position) ---
void Scale4MouseDown(TScale *s, Qt::MouseButtons b, int x);
void Scale1MouseDown(TScale *s, Qt::MouseButtons b, int x);
void Scale2MouseDown(TScale *s, Qt::MouseButtons b, int x, bool ziehen = false);
void ScaleBetaMouseDown(TScale *s, Qt::MouseButtons b, int x);

// Repaints every scale of that name (main window and settings dialog).
void AktualisiereSkalen(const char *name);
// The high end and the tick count of the bound scales follow n (RangeHigh n + 0.5, or 10.5 for
// n < 1; MinTicks 3 for n = 19, 20 and 40).
void PasseGrenzskalenAn(int n);
