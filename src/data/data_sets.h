// The rules of the four data sets DatA .. DatD that do not need a window: reading the grid's
// texts into a set, class pairs, sorting, sample data, grid sizes, the histogram-form table and
// the checks of the number edits of the data panel.
#pragma once

#include "document/document_bounds.h" // kDatengroessen
#include "document/record_types.h"

#include <QString>

#include <array>
#include <optional>
#include <utility>
#include <vector>

// Item of the size list for `AnzahlDaten`, or nothing for a size the list does not offer.
std::optional<int> GroessenEintrag(int anzahlDaten);
// The smallest size class that holds `paare` pairs (500 at most).
int GroesseFuerPaare(int paare);
// `AnzahlDaten` of a set after a measured value was added on the drawing, for the number of
// values it holds then: the size class up to 500 values, above that one row more than values,
// so the grid never shows fewer rows than the set has values.
int DatenzeilenNachMesswert(int werte);
// Data rows the grid needs for a set: its size class, or more when the set has more pairs than
// that (imports and transfers may bring more), so no pair is lost at the next re-read.
int DatenzeilenFuer(const TDatenRecord &satz);

// A number text of the data grid: the first foreign decimal separator replaced by the current
// one (returns whether the text changed).
bool NormiereZahltext(QString &text);
// The value of a normalised number text, or nothing.
std::optional<double> LiesDatenzahl(const QString &text);

// One row of the grid's value columns as typed.
using TGitterzeile = std::pair<QString, QString>;

// Re-read of the grid into the set: every row whose two normalised texts are numbers becomes a
// pair, in grid order; entry 0 (the headings) stays. `zeilen` holds the data rows (row 1 first)
// and receives the normalised texts. Also sets `HistoNur`.
void LiesZeilenEin(std::vector<TGitterzeile> &zeilen, TDatenRecord &satz);

// Whether the pairs form classes: at least two, and in each pair of entries (1, 2), (3, 4), ...
// the two y values are equal (an odd last entry takes no part).
bool BildenKlassen(const TPunkteDynArray &punkt);

// Sorts entries 1..n ascending by x by exchanging entries (the order of equal x values is not
// kept). Texts that are not numbers count as 0. Fewer than two pairs stay as they are.
void SortiereDatensatz(TDatenRecord &satz);

// The sample data of set 0..3 (headings and pairs, numbers with the current separator);
// `HistoNur` is set for DatD only.
void FuelleBeispieldaten(int satzindex, TDatenRecord &satz);

// Refills the set's fit object from its pairs and its spline settings.
void FuelleStatistik(int satzindex);

// The histogram-form table: which style controls a form enables and whether the spacing
// controls show.
struct THistoformZeile {
    bool transparent, schraffiert, dreiD, abstandSichtbar;
};
inline constexpr std::array<THistoformZeile, 5> kHistoformen{{
    {false, false, false, false},
    {true, false, false, false},
    {true, true, true, true},
    {true, true, true, false},
    {true, true, true, false},
}};

// The spacing of variable-width bars in cm: a number with 0 < v ≤ 10.
std::optional<double> PruefeAbstand(const QString &text);
// A colour number 1..20 (start or repeat colour).
std::optional<int> PruefeFarbnummer(const QString &text);

// The auto-histogram switch of set 0..3 (kept in the axis reserve): true = on.
bool AutoHistogrammAn(int satzindex);
void SetzeAutoHistogramm(int satzindex, bool an);

// Edit colours of the data panel.
inline constexpr TColor kGueltigFarbe = RGBColor(230, 255, 200);
inline constexpr TColor kUngueltigFarbe = RGBColor(255, 230, 200);
// Banding of the grid's value cells by row mod 4.
inline constexpr std::array<TColor, 4> kDatenzeilenfarben{RGBColor(245, 245, 250), RGBColor(231, 241, 231),
                                                     RGBColor(245, 250, 245), RGBColor(237, 237, 249)};
