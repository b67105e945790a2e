// The texts and numbers the fractal panels derive from the settings, free of widgets: the
// picture's name and caption, the formula text of the formula list, the row titles of the
// info table, the colour edits' density and shift, and the sizes of the preview images.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>

// The picture's name for type tab 0, 1, 2: "Mandelbrot-Menge", "Julia-Menge",
// "Ljapunow-Diagramm" in German, the same entries joined by a blank otherwise.
QString GibFraktalname(int reiter, bool deutsch);

// What the formula list's item means: the item text without its number ("1. " ...); for item 7
// (the formula editor) "x := x; y := y" for the real pair, else "z(n+1) = " + the formula.
QString GibFormeltext(int index, const QString &eintrag, bool reellesPaar, const QString &xFormel,
                      const QString &yFormel, const QString &zFormel);

// The caption under the picture: name + ", Formel: " + formula text, or for the Lyapunov tab
// name + ", Sequenz: " + the sequence.
QString GibBildunterschrift(int reiter, bool deutsch, const QString &formeltext,
                            const QString &sequenz);

// Column 0 of info-table row 0..4 for the fractal type 41, 42 or 43.
QString GibInfoZeilentitel(int zeile, int typ);

// The colour edits of a period and offset: density Round(103 - period / 2.33) and shift
// Round(offset * 100 / period) (0 for a period of 0); the period of a density,
// Round((103 - density) * 2.33).
int GibDichte(double periode);
int GibWechsel(double offset, double periode);
int GibPeriode(int dichte);

// Geometry of the preview images for the picture's aspect a:b (width and height texts of the
// size combos): GBox in a panel of the given size, Box in the group " Vorschau ".
QRect GibVorschauGBox(QSize panel, int a, int b);
QRect GibVorschauBox(QSize gruppe, int a, int b);
