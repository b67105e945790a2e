// Text and tables on the printed page: a range of a table as ruled cells, header texts at a
// position below and right of the graph's top-left corner, and captions with super- and
// subscript markup. Positions are in page units (MM_HIMETRIC); the text is drawn in device
// pixels (MM_TEXT) at the device's resolution, and the mapping mode is restored.
#pragma once

#include "axes/caption_renderer.h"
#include "axes/scale.h"
#include "export/print_layout.h"
#include "platform/canvas.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// Switches a page canvas to device pixels with fonts at the device's resolution for its
// lifetime, and back to the mapping and font resolution it had.
class TGeraetetext
{
public:
    explicit TGeraetetext(TCanvas &c);
    ~TGeraetetext();
    TGeraetetext(const TGeraetetext &) = delete;
    TGeraetetext &operator=(const TGeraetetext &) = delete;
    int Dpi() const { return dpi_; }

private:
    TCanvas &c_;
    TMapMode modus_;
    int ppi_;
    int dpi_ = 96;
};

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
// corner is the page point (x, y) moved by the device's physical offset (the unprintable
// margin, device pixels); silver first column, white cells, black text.
void DruckeTabelle(TCanvas &canvas, const TDruckgitter &gitter, int x, int y, double skalaX,
                   double skalaY, int ersteZeile, int letzteZeile, int ersteSpalte, int letzteSpalte,
                   QPoint physischerVersatz = QPoint());

// SchreibeAnDruckposition: text a cm below and b cm right of the graph's top-left corner,
// placed with the header transforms; centred on the point, ending at it, or starting there.
void SchreibeAnDruckposition(TCanvas &canvas, const TDrucklayout &layout, const QString &text,
                             TFont schrift, bool farbig, bool mitte, bool rechts, double a, double b);

// What a printed caption writes: each text with its size and device position.
using TDrucklauf = TTextEintrag;

// The one-shot placement flags of the graph window for a printed caption: Sonderfall centres
// a left- or right-aligned caption vertically (right-aligned: its top at the anchor) and is
// cleared by such a caption; SonderDrueber stands a centred caption on the anchor.
struct TDruckflags
{
    bool *Sonderfall = nullptr;
    bool SonderDrueber = false;
};

// SchreibeHochTiefTextDruck: prefix, marked-up text and a small lowered suffix anchored at
// (u1 + b, v1 - a) cm with the graph transforms, at the font's nominal size on the device;
// raised and lowered runs at Round(0.67·s), doubly raised or lowered ones at Round(0.45·s);
// mode -11 centres it both ways, mode div 10 of 1 or more draws a bar over text and suffix
// (1 with an arrow head, 3 with a start stroke). The canvas brush decides whether the text
// cells are painted. Returns the texts as drawn.
std::vector<TDrucklauf> SchreibeHochTiefTextDruck(TCanvas &canvas, const TDrucklayout &layout,
                                                  const QString &vorsatz, const QString &text,
                                                  int art, bool mitte, bool rechts, TFont schrift,
                                                  bool farbig, const QString &nachsatz, double a,
                                                  double b, TDruckflags flags = {});

// The graph's extents and inch factor as the renderers read them.
TMassstab GibDruckmassstab(const TDrucklayout &layout);
// The page's mapping of graph centimetres for the renderers: 1000·z units per cm along x and
// y (y upwards), offsets 2/z and m/z cm (m the top margin), so that it equals DruckX, DruckY.
TBildMassstab GibDruckabbildung(const TDrucklayout &layout);
// The caption surroundings of the printed page: 0.01 mm per unit, y upwards, the page
// margins as offsets, fonts at their nominal sizes.
TBeschriftungsUmfeld GibDruckumfeld(const TMassstab &m, const TDrucklayout &layout, bool farbig);
