// The working state of one tick of the construction preview: created empty at the start of
// each tick and handed by reference to the preview sections and the drawing routines they
// share. Nothing of it survives to the next tick; what must (the clicked points, mOK, the
// readout texts, the offered term) lives in Flagge and in the graph window.
#pragma once

#include <QString>

#include <array>

struct TVorschaukontext
{
    double xMaus = 0;     // snapped world x of the mouse; where the graph is followed, its x
    double yMaus = 0;     // snapped world y (10^y on a logarithmic y axis), or f(xMaus)
    double yMausAchse = 0; // the snapped y in axis units, before the power of ten
    int pxMaus = 0, pyMaus = 0; // pixel of (xMaus, yMaus), set by each section
    int Schriftgroesse = 0;     // label font size and base of the preview's pen widths
    bool Definiert = false;     // the current function is defined at xMaus
    bool DefiniertPlus = false, DefiniertMinus = false;
    double xPlus = 0, yPlus = 0, xMinus = 0, yMinus = 0;
    double mVorschau = 0, bVorschau = 0; // slope and intercept; slope 1e10 is a vertical line
    QString Gleichung, Normalform, Messtext;
    bool IstGerade = false;
    double mGerade = 0, bGerade = 0;
    bool KeineKurve = false;
    // Variable values for the current function: [0] x, [1] family parameter, [2..10] the
    // function's current parameter values.
    std::array<long double, 11> Werte{};

    bool operator==(const TVorschaukontext &) const = default;
};

// The slope that stands for a vertical line throughout the preview.
inline constexpr double kSenkrechteSteigung = 1e10;
