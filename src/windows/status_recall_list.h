// The graph window's status bar without widgets: the prompt template and width of panel 0 for
// the active tool, and the recall list of the geometry modules (which objects panels 1 to 16
// list, with their texts, fonts and colours). Everything is read from the document arrays.
//
// Both windows' `StatusBar1` is a `TStatusleiste` that asks its owner to bring the panels up to
// date before every paint. `TGraphik::Statusanzeige` (graph_window_status.cpp, service
// `Graphik_Statusanzeige`) sets panel 0's prompt and width by the tool and the module; before each
// paint the graph window rebuilds the recall list `StatusbarS` of the geometry modules or the
// function-row panels from these rules. The main window's one panel is painted in the module's tab
// colour.
#pragma once

#include "platform/core/color.h"

#include <QString>

#include <array>
#include <optional>

// Recall codes of panels 1..17 (slot 0 unused); -1 = empty.
using TStatusliste = std::array<int, 18>;

// Builds the recall list from the document: in "3D Geometrie" (raum3D) the 3D points and 3D
// figures first, then in both geometry modules the points, two-point figures, triangles,
// quadrilaterals, polygons, circles, arcs and angles in use. Each kind fills the slots from 1
// up to its last slot; once that is reached further objects of the kind overwrite it.
TStatusliste BaueStatusliste(bool raum3D);

// Enters `code` into the list: the first empty slot from 1, a slot already holding the code,
// or the slot `letzter`, whichever comes first.
void TrageStatuscodeEin(TStatusliste &liste, int code, int letzter);

enum class TStatusumriss { Keiner, Rechteck, Abgerundet };

// How one recall code is shown in its panel.
struct TStatuseintrag
{
    QString text;
    int breiteZugabe = 10;           // added to the text width
    bool fett = false, unterstrichen = false;
    TColor schriftfarbe = 0;
    std::optional<TColor> pinsel;    // brush colour; none: the button face
    TStatusumriss umriss = TStatusumriss::Keiner;
    TColor umrissfarbe = 0;
};

// The entry for a code of the list; `geometrieModul` is true in "Geometrie" (vectors are
// called arrows there only with the geometry I option). Unknown codes give an empty text.
TStatuseintrag GibStatuseintrag(int code, bool geometrieModul);

// Panel 0's prompt for a tool mode; an empty result keeps the text the panel has.
// plot3D: the 3D-plot button is down; tangenten: the tangent tool draws tangents.
QString GibStatusvorlage(int modus, bool plot3D, bool tangenten);

// Panel 0's width for a tool mode; -1 keeps the width. raste: position 0..4 of the snap
// slider; polar: the current row is polar or a polar grid is shown; gross: large interface;
// breite3D: the width of "P(1234,1234,1234)" in the window's font.
int GibStatusbreite(int modus, int raste, bool plot3D, bool polar, bool gross, int breite3D);
