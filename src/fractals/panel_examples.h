// The example buttons of the main window's fractal panel: seven on the Mandelbrot page and four
// on the Julia page of " Beispiele, Hilfe". Each loads a fixed-formula example into the record
// of the kind shown (window, start value or constant, limits, formula, base d, colour preset)
// at 13 x 9 cm and redraws, without switching module or tab.
#pragma once

#include <QString>

#include <vector>

struct TPanelbeispiel
{
    const char *knopf; // the button of TForm1
    bool julia;        // on the Julia page (record 42), else the Mandelbrot page (record 41)
    int text;          // caption entry, or 0 for `name`
    const char *name;  // the caption when no entry names it
    int formel;        // formula type 0..7
    bool invers;
    double Xvon, Xbis, yvon, ybis;
    double avon, abis; // z0 or c
    int nmax, b;
    double d;          // base of the smoothed count
    int stern;         // the colour preset's Tag
    bool schiff;       // after the preset: record 42 Farbe 8930304, record 41 bbis 71
};

const std::vector<TPanelbeispiel> &GibPanelbeispiele();

// The caption of a button in the current language.
QString GibPanelbeispieltext(const TPanelbeispiel &beispiel, bool deutsch);

// Loads an example (TForm1.SpeedButton15Click, 19Click .. 28Click).
void LadePanelbeispiel(const TPanelbeispiel &beispiel);

// Creates the buttons in the two groups (with a small picture of each example as glyph) and
// makes room for them above the web buttons.
void ErzeugePanelbeispiele();
// Their hints in the current language.
void BeschriftePanelbeispiele();
