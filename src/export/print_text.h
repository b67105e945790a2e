// Text and tables on the printed page: a range of a table as ruled cells, header texts at a
// position below and right of the graph's top-left corner, and captions with super- and
// subscript markup. Positions are in page units (MM_HIMETRIC); the text is drawn in device
// pixels (MM_TEXT) at the device's resolution, and the mapping mode is restored.
#pragma once

#include "export/print_layout.h"
#include "platform/canvas.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// The cells a table printout reads.
struct TDruckgitter
{
    int RowCount = 0;
    int ColCount = 0;
    std::function<QString(int spalte, int zeile)> Cells;
    bool Gitterlinien = true;
};

// The cell range that is printed: the first indices raised to 0, a last index that is
// negative or beyond the grid cut to its last row or column, reversed ranges swapped;
// nullopt when nothing is printed (no cells, or a scale x that is not positive).
struct TTabellenbereich
{
    int ersteZeile = 0, letzteZeile = 0, ersteSpalte = 0, letzteSpalte = 0;
};
std::optional<TTabellenbereich> GibTabellenbereich(const TDruckgitter &gitter, double skalaX,
                                                   int ersteZeile, int letzteZeile,
                                                   int ersteSpalte, int letzteSpalte);

// DruckeTabelle: the range as ruled cells of 39 x 21 points (times the scales) whose top-left
// corner is the page point (x, y); silver first column, white cells, black text.
void DruckeTabelle(TCanvas &canvas, const TDruckgitter &gitter, int x, int y, double skalaX,
                   double skalaY, int ersteZeile, int letzteZeile, int ersteSpalte, int letzteSpalte);

// SchreibeAnDruckposition: text a cm below and b cm right of the graph's top-left corner,
// placed with the header transforms; centred on the point, ending at it, or starting there.
void SchreibeAnDruckposition(TCanvas &canvas, const TDrucklayout &layout, const QString &text,
                             TFont schrift, bool farbig, bool mitte, bool rechts, double a, double b);

// One run of a printed caption: its text, size in points and device position.
struct TDrucklauf
{
    QString text;
    int groesse = 0;
    QPoint ort;
};

// SchreibeHochTiefTextDruck: prefix, marked-up text and a small lowered suffix anchored at
// (u1 + b, v1 - a) cm with the graph transforms; raised and lowered runs at Round(0.67·s),
// doubly raised or lowered ones at Round(0.45·s). Returns the runs as drawn.
std::vector<TDrucklauf> SchreibeHochTiefTextDruck(TCanvas &canvas, const TDrucklayout &layout,
                                                  const QString &vorsatz, const QString &text,
                                                  int art, bool mitte, bool rechts, TFont schrift,
                                                  bool farbig, const QString &nachsatz, double a,
                                                  double b);
