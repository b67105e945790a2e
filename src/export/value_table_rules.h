// The rules of the value table window without widgets: which axis positions its 25 columns
// show, the texts of their headers and values, the shift of the origin by a click on a column,
// and the cells that the clipboard, the spreadsheet and the word processor receive.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// Number of value columns (column 0 holds the captions).
inline constexpr int WertetabellenSpalten = 25;

// Axis position (in half centimetres) of column 1 for the x axis u1..u2 (whole cm): 2 (c - 6)
// with c = u1 + (u2 - u1) / 2, the divisions truncating toward zero. Column k shows the
// position i0 + k - 1, that is i / 2 cm.
int GibErsteTabellenposition(int u1, int u2);

// Header of the column at position i: with the x-unit slider at 2, 3 or 5 (units of pi/3,
// pi/2, pi) the multiple of pi rounded to two decimals, otherwise the x value i / 2 * faktor;
// general format with 8 significant digits (or `stellen`) and the current decimal separator.
QString GibSpaltenkopf(int i, int schieber, double faktor, int stellen = 8);

// Whether the x-unit slider position labels the axis in multiples of pi.
bool IstPiSchieber(int schieber);

// Text of a function value: fixed notation with 0 to 4 decimals by its size, "0" within
// 1e-12 of zero, and the pattern "0.0E+0" for very large and very small values.
QString GibWertetext(long double v);

// The x axis after a click on column `spalte` (0..25): u1 = 6 - (u2 - u1) / 2 - spalte / 2,
// the width kept. Column 13 centres the axis on 0; column 1 starts the table at x = 0.
struct TAchsenlage
{
    int u1;
    int u2;
};
TAchsenlage VerschiebeUrsprung(int u1, int u2, int spalte);

// The table as rows of cells, row 0 the x values, row 1 the values (row 2 the y values of a
// parametric curve); column 0 the captions.
using TTabellenzellen = std::vector<QStringList>;

// Cell (spalte, zeile) of the table; empty outside it.
QString GibZelle(const TTabellenzellen &t, int spalte, int zeile);

// Grid columns sent for `paare` value pairs: paare + 1, and 26 when that lies outside 2..26.
int GibGesendeteSpalten(int paare);

// The clipboard text of the first n columns of rows 0 and 1: "waagerecht" two lines of n
// cells, "senkrecht" n lines of two cells; cells joined by TAB, every line ending in CR LF.
QString GibZwischenablagetext(const TTabellenzellen &t, int n, bool waagerecht);

// The cells a spreadsheet receives (only rows 0 and 1): 2 x n "waagerecht", n x 2
// "senkrecht"; every cell a text.
TTabellenzellen GibTabellenblattzellen(const TTabellenzellen &t, int n, bool waagerecht);

// The word processor's table: `zeilen` rows (2, or 3 for a parametric curve) by n columns
// "waagerecht", n by `zeilen` "senkrecht"; only rows 0 and 1 of the value table are filled, a
// third row or column stays empty.
TTabellenzellen GibTextverarbeitungszellen(const TTabellenzellen &t, int n, bool waagerecht,
                                           int zeilen);

// The clipboard text of a whole info table: its rows of cells joined by TAB, every line
// ending in CR LF.
QString GibInfotabellentext(const TTabellenzellen &t);
