// The prompt box of the active construction tool at the top left of the drawing: a light-yellow
// box with the tool's name in bold and, below it, what the next click enters, the current entry
// lit in colour on white. Every box is one row of a data table (kinds of box, titles, width
// samples, lit entries by value); BaueEingabekasten lays the chosen box out with the widths of
// the current language and ZeichneEingabekasten draws any laid-out box. modeanzeige (the graph
// window's background restore) runs it through the service Graphik_ZeichneEingabekasten.
//
// `TGraphik::modeanzeige` copies the drawing onto the composite and runs the service
// `Graphik_ZeichneEingabekasten`, which draws the box unless `Rechteck1` is down and then leaves
// font "Tahoma" 10, pen width 1 and a solid white brush, the state the preview sections rely on.
#pragma once

#include "platform/core/color.h"
#include "platform/core/rect.h"

#include <QString>

#include <functional>
#include <vector>

class TCanvas;

// What the box reads.
struct TKastenlage
{
    int modus = 1;
    bool tangentenModus = true;
    bool streckenzugmode = false;
    bool geometrieII = false;  // the "Geometrie" module in variant II (settings byte 7 = 0)
    bool geometrieI = false;   // the "Geometrie" module in variant I
    bool datenpunkte = false;  // module "Daten" on page 0 of PageControl2
    bool franzoesisch = false; // the third language's menu item is checked
    int funktionsart = 0;      // kind of the current row
    bool gleichungOK = true;   // the current row's equation is valid
    bool parameter = false;    // the family parameter is shown (not " Funktion ", kind not 5)
    QString F{}, G{}, P{};     // equation, second equation, family parameter
    bool operator==(const TKastenlage &) const = default;
};

// One text of the box: at (x, y), in colour `farbe`, bold or plain, on an opaque `grund` or
// transparent (grund < 0).
struct TKastentext
{
    QString text;
    int x = 0, y = 0;
    TColor farbe = 0;
    bool fett = false;
    long long grund = -1;
};

// A laid-out box: the frame, the white bars behind the current row, the texts (title first).
struct TEingabekasten
{
    bool gezeigt = false;
    TRect rahmen;
    int zeilen = 0;
    std::vector<TRect> balken;
    std::vector<TKastentext> texte;
};

// Text widths and the line height in the box's font, bold or plain.
struct TKastenmass
{
    std::function<int(const QString &, bool fett)> breite;
    std::function<int(bool fett)> hoehe;
};

// Colours of the box.
inline constexpr TColor kKastengelb = 0xD2FFFF, kKastenrahmen = 0x808080;

TEingabekasten BaueEingabekasten(const TKastenlage &lage, const TKastenmass &mass);

// Draws a laid-out box on the canvas (font size 10 as the caller set it).
void ZeichneEingabekasten(TCanvas &c, const TEingabekasten &k);

// The box of `lage` on the canvas: the frame's pen and brush, font "Tahoma" 10 bold black, the
// box unless `ausgeblendet` (Rechteck1 down), and the brush solid white afterwards, the state
// the preview sections rely on.
void ZeichneModusanzeige(TCanvas &c, const TKastenlage &lage, bool ausgeblendet);

// The graph window's state for the box; installs Graphik_ZeichneEingabekasten.
TKastenlage GibKastenlage();
void InstalliereEingabekasten();
