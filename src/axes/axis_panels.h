// The logic behind the axis panels of the graph window: the unit dialogs' classification of a
// typed unit, the grid codes of the grid page and the start exponents of logarithmic axes.
// Each routine takes values and returns the new state; the windows mirror it into controls.
#pragma once

#include "axes/scale.h"
#include "document/record_types.h"

#include <QChar>
#include <QRect>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

#include <optional>

// A typed axis unit that the dialogs accept: the unit slider position it selects and the
// units per centimetre.
struct TEinheitWahl
{
    int position = 0;
    double faktor = 1.0;
    bool pi = false; // one of the forms "Pi", "Pi/2", "Pi/3", "Pi/4"
};

// The x unit dialog: "Pi", "Pi/2", "Pi/3", "Pi/4" (any letter case) or a number of at least
// 1e-10 read with `separator`; nothing for zero, negative or unreadable texts. The number is
// read and compared in double precision, so a typed boundary such as "0,1" lies in the
// interval it closes and becomes exactly the factor the slider would give.
std::optional<TEinheitWahl> KlassifiziereXEinheit(const QString &text, QChar separator);

// The y unit dialog alike, numbers of at least 1e-11.
std::optional<TEinheitWahl> KlassifiziereYEinheit(const QString &text, QChar separator);

// Grid kinds of the grid page, one per grid button.
enum class TGitterKnopf { Keine, Halb, Ganz, Millimeter, Spezial8, Spezial9, Halb155, Halb156 };

// What a grid button or a line-style change leaves: the grid code and the state of the
// line-style combo (index -1: no item).
struct TGitterWahl
{
    QString linemode;
    int strichIndex = 0;
    bool strichAktiv = true;
};

// A grid button with the remembered line style `merkindex` (0 solid, 1 dash, 2 dot): character 1
// of the code by the button and style, character 2 (the colour letter) kept.
TGitterWahl WaehleGitter(TGitterKnopf knopf, int merkindex, const QString &linemode);

// The grid button a code's first character belongs to (Halb for unknown codes).
TGitterKnopf GitterKnopfDesCodes(const QString &linemode);

// Start exponent text of a logarithmic axis: an integer -100 .. 100, else nothing.
std::optional<int> LiesStartexponent(const QString &text);

// Places the y axis so that it starts at 10^n with `dekade` cm per decade: v2 := n * dekade - 1,
// the height kept.
void SetzeLogStartY(TMassstab &m, int n, int dekade);

// Places the x axis alike: u1 := n * dekade - 1 (- 2 with the margin option), the width kept.
void SetzeLogStartX(TMassstab &m, int n, int dekade, bool rand2cm);

// The unit text of decade-size item 0..7 written into the unit dialog ("1", "0,5", "0,25",
// "0,2", "0,125", "0,1", "0,05", "0,04" with the separator ','); "1" outside.
QString DekadenEinheitText(int index, QChar separator);

// The number styles of logarithmic axes, in the order of the style lists' items.
QStringList LogZahlstile();

// Start value of the label dialog's axis page: a whole number with |a| <= grenze (100 000 000
// for x, 10 000 000 for y), else nothing.
std::optional<long long> LiesStartwert(const QString &text, long long grenze);

// Default of free label i (1..27): page p = (i-1) div 9, row r = (i-1) mod 9 + 1; fixed place
// (p + 2.1, r - 0.6) cm, world place (p + 0.6, obenKante + 0.7 - 0.9 r), 12 point black
// "Tahoma" ("Arial" under Wine), on white, moving with the axes, no over-mark, shown.
// Text and the fields the dialog does not use are taken from `alt`.
TBeschrift StandardBeschriftung(int i, double obenKante, bool wine, const TBeschrift &alt = {});

// Pen colour of the line-style samples by the colour letter (character 2 of the grid code):
// " " and anything else farbe1, "a" farbe2, "b" farbe3, "c" farbe4, "d" $B4B4F0, "e" $A3E0A3.
TColor GitterStrichfarbe(QChar buchstabe, TColor farbe1, TColor farbe2, TColor farbe3, TColor farbe4);

// The pieces of line-style sample i (0 solid, 1 dash, 2 dot) in the item rectangle R of a combo
// W pixels wide: dash is three solid pieces, the others one line from R.left + 5 to
// R.right - 5 in their pen style. Each piece is (x from, x to) at the row y of the result.
struct TStrichmuster
{
    int y = 0;
    Qt::PenStyle stil = Qt::SolidLine;
    std::vector<std::pair<int, int>> stuecke;
};
TStrichmuster GitterStrichmuster(int i, const QRect &R, int W);

// The size lists of the label dialog: item k (1..15) stands for 8, 9, 10, 11, 12, 14, 16, 18,
// 20, 22, 24, 26, 28, 36 or 48 points, item 0 ("**p") for any other size.
QStringList GroessenlistenTexte();
int GroessenlistenIndex(int groesse); // 0 for a size outside the list
int GroesseDesListenIndex(int k);     // 0 for item 0 and indexes outside 1..15
