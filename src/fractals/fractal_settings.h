// The fractal settings in records 41..49 of Funktionsspeicher: their defaults
// (FraktalInit), the colour presets written into the fourteen colour fields, and the working
// state the drawings read (palette, colour modes) gathered from the records.
#pragma once

#include "fractals/fractal_colours.h"

#include <array>
#include <cstdint>

struct TFunktionSpeicher;

// Writes the defaults of fractal type `Nummer` (41 Mandelbrot, 42 Julia, 43 Lyapunov) and
// the defaults all types share (formula texts, colour modes, preset 1, smoothing base,
// Lyapunov maps). `vergroessert`: the screen's work area is wider than 1200 pixels. Another
// number writes only the shared defaults. Also refreshes the working palette.
void FraktalInit(int Nummer, bool vergroessert);

// Writes preset `nummer` (1..11) into the fourteen colour fields of records 41..46.
void SetzeFarbschemaNr(int nummer);

// Copies the fourteen colour fields into the working palette Fraktalfarben.
void SetzeFarbschema();

// The colouring settings of the records and the working state, as the drawings use them.
TFarbschema GibFarbschema();

// The smoothing base of record 41, 2.0 when below 1.001.
double GibGlaettungsbasis();
