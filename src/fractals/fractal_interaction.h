// The graph window's interaction with the fractal picture: the window edits on "Zeichenbereich",
// the buttons of " Neu zeichnen " (start picture, zoom out, step back) and " Interaktiv "
// (cut out, drag, Julia constant), "sofort neu" and "Maßstab", "Maßstab angleichen", and the
// mouse on the picture. The rubber band of a zoom is an overlay over the picture; the picture
// itself is not drawn into while the mouse moves.
#pragma once

#include "fractals/fractal_mapping.h"

#include <functional>
#include <optional>

class QObject;

// Creates the controls of the interaction that do not exist yet and connects them.
void ErzeugeFraktalinteraktion();

// The mapping of the picture Image1 shows now.
TBildabbildung GibAktuelleAbbildung();

// The graph window's check box "sofort neu": a change draws the picture at once.
bool SofortNeuGewaehlt();

// TGraphik.SpeedButton26Click: the mouse mode of the three buttons.
void SpeedButton26Click(QObject *Sender);
// What the mouse mode "Julia Konstante" put away comes back for the current type: the colour
// tabs and presets, the type's groups and the preview's plain caption.
void ZeigeOhneJuliamodus();
// What the mouse mode "Julia Konstante" shows: the groups of the Julia constant in place of the
// colour tabs, presets and the Mandelbrot groups, and the preview's caption "Vorschau:
// Julia-Menge" in the current language; a table that showed the type's groups (a module or a
// language switch) is followed by it again while the mode is on.
void ZeigeJuliamodus();
// Whether the mouse mode "Julia Konstante" is on (on the Mandelbrot-type set): the preview
// shows the Julia set of the chosen constant.
bool JuliamodusAn();
// The Julia set of the chosen constant into the preview box of the layout shown (the main
// window's, or the graph window's while it shows the presentation).
void ZeichneJuliaVorschau();
// TGraphik.ResetButtonClick, SpeedButton23Click (zoom out), SpeedButton24Click (equal scale).
void ResetButtonClick();
void SpeedButton23Click();
void SpeedButton24Click();

// The mouse on Image1 (left button only), with picture coordinates.
void Image1MouseDown(int X, int Y);
void Image1MouseMove(int X, int Y, bool linksGedrueckt);
void Image1MouseUp(int X, int Y);

// Writes a window into the record of the current type and the four window edits at once,
// drawing the preview once (unless `ohneVorschau`).
void SchreibeFenster(const TFenster &f, bool ohneVorschau = false);

// The mouse modes: 0 cut out, 1 drag, 2 Julia constant.
int GibMausmodus();

// The colour dialog of the swatches; tests replace it (nothing: cancelled).
void SetzeFraktalFarbwahl(std::function<std::optional<unsigned>(unsigned farbe)> wahl);
std::optional<unsigned> WaehleFraktalfarbe(unsigned farbe);
