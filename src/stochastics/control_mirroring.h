// Mirroring a distribution into its controls: every setting of the current record is written
// into all its copies in the main window, the graph window and the settings dialog. The rows
// are data (windows, control names, kind of property, condition, value), run by one routine;
// group A runs before the results are written, group B after them.
//
// A row reaches every window that has a control of that name, so the settings dialog and the graph
// window's copies follow as soon as they exist; it never makes visible a control that still waits
// in `PanelStoch` for its page or that its page holds back (property "zurueckgehalten").
#pragma once

#include "document/record_types.h"

#include <QVariant>

#include <span>

// What a row writes into its controls.
enum class TSpiegelArt {
    Text,     // line edit or label text (unchanged texts are not rewritten)
    Haken,    // check box or radio button checked
    Unten,    // tool button down (its handler does not run)
    Aktiv,    // enabled
    Sichtbar, // visible (a control held back by its window stays hidden)
    Reiter,   // tab bar index (its handler does not run)
    Auswahl,  // combo box index (its handler does not run)
    Grund,    // background colour
    Schrift,  // font colour
    Farbfeld, // fill colour of a colour swatch
};

// The state a row's condition and value read besides the record.
struct TSpiegelLage
{
    int i = 1;     // the record's number
    int Seite = 3; // the stochastics page shown
    bool schreibp = false, schreibp1 = false, schreibalf = false, schreibtabset5 = false;
    // The dialog's binomial group shows the alternative record (page "Test", dialog's
    // RadioButton2 checked).
    bool Alternativ = false;
    const TBerDatenRecord *Anzeige = nullptr; // the record the dialog's binomial group shows
    int nImHauptfenster = -1; // the number the main window's n edit holds (-1: none)
};

struct TSpiegelzeile
{
    const char *Nr;    // the row's number in the group ("A5")
    int Fenster;       // fHaupt | fDialog | fGrafik
    const char *Namen; // control names, separated by blanks
    TSpiegelArt Art;
    bool (*Bedingung)(const TBerDatenRecord &, const TSpiegelLage &); // null: always
    QVariant (*Wert)(const TBerDatenRecord &, const TSpiegelLage &);
};

std::span<const TSpiegelzeile> SpiegelgruppeA();
std::span<const TSpiegelzeile> SpiegelgruppeB();

// Runs the rows on the windows that exist.
void Spiegle(std::span<const TSpiegelzeile> zeilen, const TBerDatenRecord &r, const TSpiegelLage &lage);
// The state of the rows for record r (number i) as the main window holds it now.
TSpiegelLage Spiegellage(const TBerDatenRecord &r, int i);
