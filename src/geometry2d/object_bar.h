// The graph window's object-dialog bar `TabControlGeoGr` ("Bearbeiten - Geometrie I/II",
// "Bearbeiten - 3D-Geometrie"), shown in "Vollbild" of the two geometry modules: the buttons
// that open and close the object dialogs from the graph window, each the twin of the main
// window's list button of the same dialog, and the 3D assistants and the plane-object menu.
// The module table gives each button its modules; the bar lines up the shown ones in rows
// below its tabs, each as wide as its caption needs, and grows to hold the rows.
#pragma once

class TGraphik;

// Builds the bar's buttons into `TabControlGeoGr` (taking over those the module table made
// before) and keeps them in rows.
void ErzeugeObjektleiste(TGraphik &g);

// Lines up the bar's shown buttons for the bar's width now (the layout calls it before it
// places the drawing below the bar).
void OrdneObjektleiste(TGraphik &g);
