// The example shows of the graph window: arrow pairs that step through the built-in examples of
// the module group shown, like a slide show. Each show is a table of loaders indexed by the
// example's number; the module that owns the examples fills its slots at start. A step to an
// empty slot loads nothing.
#pragma once

#include <array>
#include <functional>

class QObject;

// One example loader of a show (called with the step's sender); it follows the example
// protocol itself (windows/example_protocol.h).
using TBeispiellader = std::function<void(QObject *Sender)>;

struct TBeispielshows
{
    // 1 .. 25 stochastics, 26 .. 56 data (merktags).
    std::array<TBeispiellader, 57> StochastikDaten;
    // 1 .. 15 plane geometry, 16 .. 32 space geometry (merktagg).
    std::array<TBeispiellader, 33> Geometrie;
    // 1 .. 142 functions and curves (merktagx); groups start at 1, 53, 67, 96 and 118.
    std::array<TBeispiellader, 143> Funktionen;
    // 1 .. 52 presets of the 3D module (merktagRot): they only fill the 3D settings.
    std::array<std::function<void()>, 53> Raummodul;
    // 1 .. 54 fractal examples (merktagf).
    std::array<TBeispiellader, 55> Fraktale;
};

// The loaders of all shows.
TBeispielshows &Beispielshows();

// One step of a show with `anzahl` examples from `nummer` in direction `richtung` (-1 or +1):
// the numbers run round 1 .. anzahl both ways (0, nothing loaded yet, steps to 1 or anzahl).
int GibNaechstesBeispiel(int nummer, int richtung, int anzahl);

// The step of the 3D-module show: (nummer + richtung) mod 52, a result of 0 or below + 52.
int GibNaechstesRaumbeispiel(int nummer, int richtung);

// Where a show starts before any example was confirmed.
// Stochastics / data show: 1 in "Stochastik", 26 in "Daten".
int GibStochastikStart(int modul);
// Geometry show: 16 in "3D Geometrie", 1 otherwise.
int GibGeometrieStart(int modul);
// Function show by the kind of the pressed kind button (0 .. 5, the current row's kind): the
// shows start at example 1, 53, 53, 67, 96 and 118.
int GibFunktionenStart(int art);
// The examples of the module "Raummodul" are shown at 13 cm by 9 cm: unless the axis-length
// boxes already say so, the viewer is hidden and the graph window takes that size.
class TGraphik;
class QObject;
void SetzeRaumbeispielflaeche(TGraphik &g, QObject *Sender);

// 3D-module show by the page of the 3D input (0 .. 3): 0, 12, 28, 40.
int GibRaumStart(int seite);
// The page (kind) of 3D-module preset `nummer`: 1 .. 12 curves 0, 13 .. 28 surfaces 1,
// 29 .. 40 sequences 2, 41 .. 52 attractors 3.
int GibRaumbeispielseite(int nummer);
