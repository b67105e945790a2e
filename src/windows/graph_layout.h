// The graph window's layout as plain functions: the free client area, the drawing area that
// keeps the aspect of the visible extents, and the places of the controls around it.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>

// The positions the free area depends on (all in client pixels of the graph window).
struct TFreiflaecheEingabe
{
    QRect troupbox1;           // the axis settings box at the top left
    bool tabSet1Sichtbar = false;
    int tabSet1Breite = 0;
    bool interaktiv = false;    // the left tool strip is shown
    int tabLinksBreite = 0;
    int clientBreite = 0;
    int statusBarOben = 0;      // top edge of the status bar
    int pfeilBreite = 0;        // width of the left shift arrow beside the drawing area
    int pfeilHoehe = 0;         // height of the upper shift arrow above the drawing area
    int untenHoehe = 0;         // height of the highest control hanging under the drawing area
};

// The free area: left, top, width W and height H (H at least 1; W may be 0 or less).
struct TFreiflaeche
{
    int links = 0;
    int oben = 0;
    int breite = 0;
    int hoehe = 1;
};

TFreiflaeche BerechneFreiflaeche(const TFreiflaecheEingabe &eingabe);

// The drawing area in the free area: the aspect e (width by height of the extents, > 0) is
// kept, the box is centred along the longer side with a 4-pixel offset; a box narrower or
// lower than 25 pixels becomes 10 x 10 at the place computed.
QRect BerechneZeichenflaeche(double seitenverhaeltnis, const TFreiflaeche &flaeche);

// Sizes of the buttons around the drawing area.
struct TKnopfgroessen
{
    QSize pfeilr, pfeill, pfeilo, pfeilu, cm3, rechteck1, rechteck2, geo, youtube;
};

// The normal sizes, or the large ones for the 125 % interface or screens above 105 dpi.
TKnopfgroessen GibKnopfgroessen(bool gross);

// What the places around the drawing area depend on.
struct TBegleiterEingabe
{
    QRect box;                  // the drawing area's final bounds
    int u1 = -5, u2 = 6, v1 = 7, v2 = -2;
    bool zoll = false;          // inch mode: the scale bar spans two units
    bool gross = false;         // 125 % interface
    bool achsenSichtbar = true; // the shift arrows follow the axes
    bool youtubeRechts = false; // video button right-aligned to the box
    TKnopfgroessen knoepfe;
    QSize panelTouch, panelStreckenzug;
};

// Bounds of the controls around the drawing area.
struct TBegleiter
{
    QRect shape6;               // scale bar
    QRect cm3;                  // its label "1 cm" / "1 inch"
    QRect pfeilr, pfeill, pfeilo, pfeilu;
    QRect rechteck1, rechteck2;
    QRect geo, youtube;
    QRect panelTouch, panelStreckenzug;
};

TBegleiter BerechneBegleiter(const TBegleiterEingabe &eingabe);

// One row of the grid panel: which grid button a grid kind presses and what the line-style
// combo shows.
struct TGitterzeile
{
    QChar art;                  // first character of linemode
    const char *knopf;          // name of the grid button pressed
    int strichIndex;            // item of ComboStrich, -1 for none
    bool strichAktiv;           // ComboStrich enabled
};

// The grid row of a linemode character; null for a character not in the table.
const TGitterzeile *GibGitterzeile(QChar art);

// The name of the colour swatch marked by the second character of linemode; null for none.
const char *GibGitterfarbfeld(QChar farbe);
