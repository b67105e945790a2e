// What every preview section of the construction tools shares before it draws: world
// coordinates to paint-box pixels, the mouse readout (the coordinate texts AnzeigeL, AnzeigeR,
// Anzeige that the clicks read, and panel 0 of the status bar) and text turned by an angle.
// The conversions and texts are plain functions; SchreibeMauskoordinaten applies them to the
// graph window.
#pragma once

#include <QString>

#include <climits>
#include <functional>

class TCanvas;
class TGraphik;
class TMassstab;
struct TVorschaukontext;

// The pixel a value that does not fit into a 32-bit integer (not a number, infinite, too
// large) gives: far outside every paint box, so the drawing misses it instead of failing.
inline constexpr int kPixelAusserhalb = INT_MIN;

// Rounds to the nearest integer (halves to even) when the result fits 32 bits, else
// kPixelAusserhalb.
int RundePixel(long double wert);

// Pixel column of world x: (x / faktor - u1) * rechts / (u2 - u1); pixel row of world y:
// (v1 - y / faktory) * unten / (v1 - v2), row 0 the top edge; both rounded by RundePixel.
int GibPixelX(const TMassstab &m, long double x);
int GibPixelY(const TMassstab &m, long double y);
void GibPixelpunkt(const TMassstab &m, int &px, int &py, long double x, long double y);

// Decimals of the readout for snap position p (0..4 for the steps 1, 1/2, 1/10, 1/100,
// 1/1000): 0, 1, 1, 2, 3; for the graph-following tools' y text: 2, 2, 2, 3, 4.
int Anzeigedezimalen(int raste);
int Graphdezimalen(int raste);

// The letter and bracket that open the point label at `modus` ("P(", "A(", ...); empty for a
// value that has none (the label then stays as it was).
QString Eroeffnungstext(int modus, bool tangentenModus);

// What the readout reads.
struct TMauslage
{
    int modus = 1;
    bool tangentenModus = true;
    int raste = 2;             // position of the snap slider
    double xMaus = 0, yMaus = 0;
    bool definiert = true;     // the followed graph is defined at xMaus
    bool logX = false, logY = false; // logarithmic axes in effect
    double mein_b = 0, mein_c = 0;   // the parabola assistants' vertex
    bool achsenSichtbar = true;      // the check box CB3
    bool raumgeometrie = false;      // the main window shows "3D Geometrie"
};

// The readout texts: each is written only where the value's rule says so, else kept.
struct TMausanzeige
{
    QString L, R, Anzeige;
    bool statusSetzen = false; // panel 0 gets `status` at width `statusbreite`
    QString status;
    int statusbreite = 0;
};

// The readout at `lage`, starting from the texts shown so far (`bisher`). `textbreite` measures
// a text in the status bar's font.
TMausanzeige BerechneMausanzeige(const TMauslage &lage, const TMausanzeige &bisher,
                                 const std::function<int(const QString &)> &textbreite);

// The readout of the tick: reads the graph window's snap slider, axis check box and the
// module, writes AnzeigeL, AnzeigeR, Anzeige and panel 0 of its status bar.
void SchreibeMauskoordinaten(TGraphik &g, const TVorschaukontext &k);

// Writes `text` at (X, Y) with the canvas font turned by `winkel` degrees counter-clockwise;
// afterwards the font is upright again, with every other attribute kept.
void SchreibeTextGedreht(TCanvas &canvas, int winkel, int X, int Y, const QString &text);
