// The axis pages of the graph window's box Troupbox1 by module: the picture of the page
// "Achsen" (troupbox1tabs0) and which of the pages "1. Achse", "2. Achse" (TabAchs1,
// TabAchs2) and "Koordinatensystem" (TabAchs3D, with "Zahlen" TabZahl3D following it) show
// as tabs. One table serves the module switch, the row switch and the overview dialog.
#pragma once

struct TAchsenreiter
{
    int bild = 0;           // picture of the page "Achsen"
    bool achsen2D = false;  // "1. Achse" and "2. Achse"
    bool achsen3D = false;  // "Koordinatensystem" and "Zahlen"
};

// The row of the table for a module and its sub-state (function kind tab, stochastics page,
// geometry variant tab); no row (the fractals) gives nothing.
bool GibAchsenseiten(int modul, int art, int stochSeite, int geoReiter, TAchsenreiter &seiten);

// Applies the row for the main window's current module and sub-state to the graph window;
// the fractals leave the pages as they are.
void SetzeAchsenseiten();
