// The drawing instruments the construction preview lays over a frame while the set square is
// on: the set square with its protractor (`ZeichneGeodreieck`), the ruler (`ZeichneLineal`) and
// the compasses (`ZeichneZirkel`). Their sizes are centimetres of the axis system, so they
// grow and shrink with the zoom; pens and fonts follow the preview's label size. Every point
// is a whole pixel computed by the marker line's rule (a segment of given pixel length centred
// on a pixel along a direction); nothing is kept between frames.
//
// Conventions: the edge direction e of an instrument is (1 / faktor, m / faktory) with the
// slope m of its edge in world units (1e10 for a vertical one); the perpendicular p is
// (1, V) with V = (x1 - x2) / (y1 - y2) of the edge's pixel ends. H1 and H2 are the ends of
// the measuring edge ordered by `Seite`; the body lies right of the way from H1 to H2 on the
// screen, so switching `Seite` turns the instrument over onto the other side of its edge.
#pragma once

#include "platform/core/color.h"

#include <QPoint>
#include <QString>

#include <functional>
#include <vector>

class TCanvas;
class TGraphik;
class TMassstab;
struct TVorschaukontext;

// What the instruments read of the window besides the canvas.
struct TInstrumentlage
{
    const TMassstab &m;        // faktor, faktory, u1, u2, v1, v2, rechts, unten, zollfaktor
    int Schriftgroesse = 0;    // the preview's label size
    double DPIKorrektur = 1;
    bool schildErlaubt = true; // Rechteck2 up: the measurements are shown
    bool ohneGitter = false;   // "Geometrie" in its variant without grid lines
    int modus = 1;             // Modusnummer
    int pxMaus = 0, pyMaus = 0;
};
// The graph window's and the tick's state for the instruments.
TInstrumentlage GibInstrumentlage(const TGraphik &g, const TVorschaukontext &k);

// How a set square or ruler lies and what it shows.
struct TInstrumentangaben
{
    QString Text, Text2;      // on the label disc, one under the other
    double xZiel = 0, yZiel = 0; // fixes the direction of the edge
    double xNull = 0, yNull = 0; // the zero: middle of the hypotenuse, zero of the ruler
    TColor Farbe1 = 0, Farbe2 = 0; // font colours of Text and Text2
    int Blau = 1;             // 0 mint green, else light blue lines, ticks and numbers
    bool MitSchild = true;    // the label disc
    bool Seite = true;        // which end of the edge is H1
    bool MitSkala = true;     // outline and scales (the set square's degree band always)
    int Laenge = 10;          // the set square's hypotenuse in centimetres; the ruler's is fixed
};

// The scheme colours of `Blau`, the colour of the degree band and of the label disc.
inline constexpr TColor kMintgruen = 0xC0DCC0, kHimmelblau = 0xF0CAA6;
inline constexpr TColor kGradband = 0xAEFFFF, kSchildfarbe = 0xD5FFFF;

// The parts an instrument is drawn from, for whoever watches the drawing (tests, tools).
enum class TInstrumentteil {
    Schraffur,        // the set square's hatching
    Gradband,         // the arcs of the degree band
    Winkellinie,      // 90 and 45 degree lines
    Umriss,           // outline of the set square; edges and ends of the ruler
    Gradstrich,       // ticks of the degree scale
    Zahl,             // centimetre numbers
    Zentimeterstrich, // ticks of whole centimetres
    Halbstrich,       // ticks of half centimetres
    Millimeterstrich, // ticks of millimetres
    Kante,            // the lines along the measuring edge
    Schild,           // the label disc
    Schildtext,       // the texts on it
    Ring,             // the compasses' ring at the mouse
    Zirkel,           // legs, handle and hinge of the compasses
};
struct TInstrumentstrich
{
    TInstrumentteil teil;
    QPoint a, b;     // a line's ends, an arc's or ellipse's corners, a text's place in a
    QString text;    // numbers and label texts
    int winkel = 0;  // a number's turn in degrees
    TColor farbe = 0; // pen colour, for texts the font colour
    int breite = 0;   // pen width
};
// Receives every part as it is drawn (empty: nobody watches).
using TInstrumentzeuge = std::function<void(const TInstrumentstrich &)>;

// The font sizes of the scale numbers (3/4) and of the label disc (2/3) of the preview scale.
int Skalenschrift(const TMassstab &m, double dpiKorrektur);
int Schildschrift(const TMassstab &m, double dpiKorrektur);

// The set square of Laenge centimetres with its hypotenuse's middle on the zero: hatching
// (Laenge div 2 lines), the degree band, the 90 and 45 degree lines, the outline, the degree
// scale from both halves, the centimetre numbers 0 .. Laenge div 2 - 1 on each half with their
// ticks, half centimetres and millimetres, the edge line, and the label disc when the set
// square is longer than 5 cm. Leaves a solid white brush.
void ZeichneGeodreieck(TCanvas &c, const TInstrumentlage &l, const TInstrumentangaben &a,
                       const TInstrumentzeuge &zeuge = {});
// The ruler, 9.5 cm by 1 cm, its scale 0 .. 9 from the zero towards the target whatever
// Laenge says. Leaves pen width 1 in the scheme colour and a solid white brush.
void ZeichneLineal(TCanvas &c, const TInstrumentlage &l, const TInstrumentangaben &a,
                   const TInstrumentzeuge &zeuge = {});
// The compasses with the needle on (xSpitze, ySpitze) and the pencil on (xMine, yMine): the
// hinge 3 cm from their midpoint on the upper side of the line through both (straight up when
// they meet); orange in the arc tool's last step (2203), else green; the ring at the mouse in
// the circle and arc tools (7, 71, 2200 .. 2203).
void ZeichneZirkel(TCanvas &c, const TInstrumentlage &l, double xSpitze, double ySpitze, double xMine, double yMine,
                   const TInstrumentzeuge &zeuge = {});
