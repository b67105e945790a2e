// The Mandelbrot and Julia example library: 24 escape-time examples by gallery number (1 to
// 11 and 54 Mandelbrot-type, 12 to 23 Julia) and the formula editor's variants of them, as one
// table. A loader writes the example's record, the colour modes and preset, selects the module
// and the kind, hands editor formulas to the complex formula editor and redraws.
#pragma once

#include "fractals/lyapunov_examples.h"

#include <vector>

struct TFluchtbeispiel
{
    int nummer;          // gallery number
    const char *lader;   // the loader's name (for tests and messages)
    bool julia;
    int formel;          // formula type 0..6, 7 for the editor
    char editor;         // 0 fixed type, 'K' complex formula, 'R' real pair
    const char *f1, *f2; // the editor's formula (x and y for a pair)
    double Xvon, Xbis, yvon, ybis, avon, abis;
    int nmax, b;
    double d;            // the base of the smoothed count
    int aussen, innen;   // colour modes
    int stern;
    std::vector<TNachwert> nachher;
    int breite, hoehe;
    bool invers = false;
    bool ordnungU = false;       // update, then the preset and the values after it
    bool ohneVorschau = false;   // the editor's apply draws the preview
    bool xStep42 = false;        // the real-pair flag goes into record 42 as well
    bool menue = true;           // the loader of the menus and the gallery (else an editor variant)
    const char *knopf = nullptr; // the formula editor's button
    double editorD = 0;          // the editor's pending d when it differs from `d`
};

const std::vector<TFluchtbeispiel> &GibFluchtbeispiele();
// The menu loader of a gallery number (null when there is none).
const TFluchtbeispiel *GibFluchtbeispiel(int nummer);

void LadeFluchtbeispiel(const TFluchtbeispiel &beispiel);

// Writes an example's record 41 or 42: window, z0 or c, limits, marked active with "Maßstab",
// `id` by `invers`; a Julia record also clears record 41 `id`.
struct TFluchtsatz
{
    double Xvon, Xbis, yvon, ybis, avon, abis;
    int nmax, b;
    bool invers;
};
void SchreibeFluchtsatz(int nummer, const TFluchtsatz &werte);

// Registers the loaders behind the complex formula editor's example buttons (the editor does it
// when it is created) and fills slots 1 to 23 and 54 of the graph window's fractal show.
void InstalliereFluchtbeispiele();
void TrageFluchtgalerieEin();
