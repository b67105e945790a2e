// The settings the axis painter reads: grid style and colours, the module that decides whether
// logarithmic axes take effect, and the records of the two axes, their numbers and captions.
// The graph window fills one from its controls and the document before each drawing.
#pragma once

#include "document/module_numbers.h"
#include "platform/canvas.h"

#include <QString>
#include <array>

// One axis record: the x or y caption, or the x or y numbers.
struct TAchsenRecord
{
    // Font of the caption or of the numbers.
    TFont Schrift{QStringLiteral("Tahoma"), 10, clBlack, 0, 0};
    // Opaque background behind the texts.
    bool vorne = true;
    // Caption record: 1 = ticks even while the numbers are hidden. Number record: thinning mode.
    int Art = 0;
    // Caption record: 1 = the axis and its caption are drawn.
    int id = 1;
    // Number record: 1 = the "0" at the origin is written.
    int Rahmen = 1;
};

struct TAchsenEinstellungen
{
    // Module tab of the graph window; "3D Geometrie" (5) draws no coordinate system at all.
    int GraphikModul = 0;
    // Module tab, function-kind tab and stochastics page of the main window.
    int Modul = 0;
    int Funktionsart = 0;
    int StochastikSeite = 0;
    // Kind of the 3D-geometry coordinate system; 4 prints no axes.
    int ks3D = 0;

    // Grid style (character 1) and grid colour letter (character 2).
    QString linemode = QStringLiteral("1b");
    // The grid colours clFarbe1 .. clFarbe4.
    std::array<TColor, 4> clFarbe = {clBlack, 0x6363B1, 0xC0C0C0, 0x6E6E6E};
    // Colour option of the graph window ("farbig"); off draws grid and texts black.
    bool farbig = true;

    // The axis records: x caption, y caption, x numbers, y numbers.
    TAchsenRecord xAchse, yAchse, xZahlen, yZahlen;
    // Place of the x numbers (0 below the axis, 1 above) and of the y numbers (0 left, 1 right);
    // 10 is added while the numbers are hidden.
    int xZahlenOrt = 0;
    int yZahlenOrt = 0;
    // Place of the x caption (0 above the axis, 1 below) and of the y caption (0 right, 1 left).
    int xTitelOrt = 0;
    int yTitelOrt = 0;
    // x caption centred under the drawing ("Mitte").
    bool xTitelMitte = false;
    // y numbers with two fixed decimals.
    bool yZweiDezimale = false;
    // y caption rotated along the left edge ("hoch").
    bool yTitelHoch = false;

    // Logarithmic switches of the x and y axis (in effect only where LogAchseWirksam says).
    bool xLog = false;
    bool yLog = false;
    // "Rand 2cm": on logarithmic axes the y axis stands 2 cm inside the left edge.
    bool Rand2cm = false;
    // Number style of logarithmic axes (item index of the style list).
    int ZahlenStil = 0;
    // Texts of the decade-size boxes, centimetres per decade.
    QString DekadeX = QStringLiteral("5");
    QString DekadeY = QStringLiteral("5");

    // Position of the x unit slider: 2, 3 and 5 label the x axis in multiples of pi.
    int xEinheitPosition = 1;
    // Caption texts of the x and the y axis (caption markup allowed).
    QString xTitel = QStringLiteral("x");
    QString yTitel = QStringLiteral("y");

    // Screen dots per inch / 96 (1 outside 0.6 .. 2.6); caption sizes are divided by it.
    double DPIFaktor = 1.0;
};

// Whether a logarithmic switch takes effect: in "Funktionen" (module 0) on a function-kind tab
// whose index is divisible by 4, and in "Daten" (module 3).
inline bool LogAchseWirksam(bool eingeschaltet, int modul, int funktionsart)
{
    return eingeschaltet && ((modul == mFunktionen && funktionsart % 4 == 0) || modul == mDaten);
}
