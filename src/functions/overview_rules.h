// The rules of the function overview that need no widgets: the parameter summary of a row, the
// layout of the colour swatches of a 3D-plot row, the caption of a row's kind, the four colour
// sets, the keyboard's row steps, the density clamp and the decimal separator of typed numbers.
#pragma once

#include "platform/core/color.h"

#include <QChar>
#include <QString>

#include <array>
#include <optional>

class TFunktion;

// The parameter summary of a row of kind `art`: for kind 5 the parameters 1 to 10, for kind 0
// the parameters 2 to 10 (parameter 1 of a family is the family parameter, whose range the t
// edits show), for every other kind nothing. Each existing parameter (a name that is not a
// single blank) reads "name = value" (value as a pi fraction), joined by ",  "; a non-empty
// summary starts with `mit` and two blanks.
QString GibParameterzusammenfassung(const TFunktion &f, int art, const QString &mit);

// The three colour swatches of a 3D-plot row, tops and heights in pixels.
struct TFarbfelder
{
    int obenTop, obenHoehe;
    int mitteTop, mitteHoehe;
    int untenTop, untenHoehe;
    bool mitteSichtbar;
};

// The design geometry of the swatch column.
inline constexpr TFarbfelder kFarbfelderEntwurf{1, 21, 15, 14, 22, 22, false};

// Lays out the swatch column for two or three colours; the bottom edge of the lower swatch
// stays where it is. Two colours hide the middle swatch and give the upper one 1.5 times the
// middle height; three colours stack the three swatches around the middle one.
TFarbfelder OrdneFarbfelder(const TFarbfelder &jetzt, bool zweiFarben);

// Text-table entry of the kind caption under a row's kind buttons; nothing for an unknown kind.
std::optional<int> GibArtbeschriftung(int art);

// The four colour sets "Farboption 1" .. "Farboption 4": colour and second colour of rows 1..9.
struct TFarbsatz
{
    std::array<TColor, 9> farbe;
    std::array<TColor, 9> farbe2;
};
extern const std::array<TFarbsatz, 4> Farbsaetze;

// The row the keyboard moves to from row `zeile` (1..9) for a virtual key: Up and Page Up go
// one row up (from 1 to 9), Down and Page Down one row down (from 9 to 1). Nothing for other
// keys or a row outside 1..9.
std::optional<int> GibZeileNachTaste(int zeile, int taste);
// Whether the key is one of the four row keys (they are always taken by the overview).
bool IstZeilentaste(int taste);

// The density of a 3D-plot row as it may be stored: clamped to -100 .. 100 (NaN gives 0).
double BegrenzeFarbdichte(double wert);

// The density the gauge shows while the left button is held: the position recorded before the
// press (in gauge units above the minimum) minus the mouse x as a share of the gauge width
// times 200, clamped to -100 .. 100.
double GibGezogeneFarbdichte(double merkvalue, int mausX, int breite);

// The decimal separator of a typed number: under "," the first "." becomes ",", otherwise the
// first "," becomes "."; nothing when the text needs no change.
std::optional<QString> KorrigiereTrennzeichen(const QString &text, QChar trenner);
