// The plane coordinate system of the graph window on any canvas: border frame, grid, axes with
// arrow heads and break marks, ticks, number labels (also in multiples of pi and on logarithmic
// axes) and the two axis captions. It reads only the scale and the settings it is given.
#pragma once

#include "axes/axis_settings.h"
#include "axes/caption_renderer.h"
#include "axes/scale.h"
#include "platform/canvas.h"

// Where the axes stand, in whole centimetres of the visible area.
struct TAchsenLage
{
    // x = 0 inside the visible width, left of it, right of it.
    bool xNulldrin = true;
    bool xNullLinks = false;
    bool xNullRechts = false;
    // y = 0 inside the visible height, above it, below it.
    bool yNullDrin = true;
    bool YnullOben = false;
    bool yNullunten = false;
    // x of the y axis and y of the x axis.
    int yAchseBeiX = 0;
    int xAchseBeiY = 0;
    // How many cm the y axis stands inside the left or right edge, the x axis inside the top
    // or bottom edge (0 when the origin is visible in that direction).
    int RandLinks = 0;
    int RandRechts = 0;
    int RandOben = 0;
    int RandUnten = 0;
};

// Places the axes for the visible extents: on the origin where it is visible, else 1 cm (with
// "Rand 2cm" on a logarithmic y axis 2 cm) inside the edge nearest to it; a logarithmic y axis
// puts the x axis 1 cm above the bottom edge, a logarithmic x axis the y axis 1 (or 2) cm inside
// the left edge.
TAchsenLage BerechneAchsenLage(const TMassstab &m, const TAchsenEinstellungen &e);

// Whether thinning mode `art` (0 every position, 1 even ones, 2 multiples of 5, 3 those and 1,
// 4 those and 1 and -1, other none) labels whole-cm position i.
bool ZahlGezeigt(int art, int i);

// Label of whole-cm position i on an axis of pi / nenner units per cm (nenner 1 .. 4), with "p"
// standing for pi as the Symbol font draws it: "p/2", "-p", "3p/2", "2p/3", "4p/3".
QString PiBeschriftung(int i, int nenner);

// What a drawing leaves for the graph window: the axis placement and the placement flag
// Sonderfall after the left-aligned texts have reset it.
struct TAchsenErgebnis
{
    TAchsenLage Lage;
    bool Sonderfall = false;
    // False when nothing was drawn ("3D Geometrie").
    bool Gezeichnet = false;
};

// Where the coordinate system is drawn, and in which flavour.
struct TAchsenZiel
{
    // The screen: only there is the border frame drawn.
    bool Bildschirm = false;
    // Canvas units per centimetre (yFaktor negative on a canvas whose rows grow downwards) and
    // offsets in centimetres added before scaling.
    double xFaktor = 1.0;
    double yFaktor = -1.0;
    double xVersatz = 0.0;
    double yVersatz = 0.0;
    // The printed page in 0.01 mm: pens of fixed widths (grid 1, axes and ticks 40, arrow
    // outlines 2), the printer's grid colours, horizontal lines ending at the right edge, the
    // row of pi multiples 0.07 cm below the axis, logarithmic x numbers above the axis
    // corrected by 0.425 per size step, texts at their nominal sizes; the module gate is the
    // print job's.
    bool Druck = false;
    // When set, every text written is appended here.
    std::vector<TTextEintrag> *Protokoll = nullptr;
};

TAchsenErgebnis ZeichneKoordinatensystem(TCanvas &Canvas, const TMassstab &m, const TAchsenEinstellungen &e,
                                         const TAchsenZiel &Ziel, bool Sonderfall = false);

// Draws the coordinate system on the canvas. `Bildschirm` is true for the screen (only then is
// the border frame drawn); xFaktor and yFaktor are canvas units per centimetre, yFaktor
// negative on a canvas whose rows grow downwards (on screen rechts / (u2 - u1) and
// unten / (v2 - v1)). `Sonderfall` is the graph window's placement flag on entry.
TAchsenErgebnis ZeichneKoordinatensystem(TCanvas &Canvas, const TMassstab &m, const TAchsenEinstellungen &e,
                                         bool Bildschirm, double xFaktor, double yFaktor,
                                         bool Sonderfall = false);
