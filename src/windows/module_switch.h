// The module switch of both windows: what a click on the module tab set asks and which
// dialogs it hides.
#pragma once

#include <QString>

#include <functional>
#include <vector>

// Status panel 0 of the main window for module `modul` (empty for "Raummodul" and for a
// stochastics page without its own text): the page of "Stochastik" (`stochSeite`) or "Daten"
// (`datenSeite`), the fractal type (`fraktaltyp`) or the pressed kind button of "Funktionen".
QString GibModulstatus(int modul, int stochSeite, int datenSeite, int fraktaltyp);
// The captions the current module gives the geometry buttons and menu items of both windows
// (" 3D" in the 3D geometry, the names of geometry I or II), after a labelling wrote the plain
// ones.
void SetzeModulbeschriftungen();
// The accessory row of the function panel: the group " Bearbeiten " across the row with the
// "2D" button at its end; with the examples of the "Plot" kind (`plot`) the group narrows to
// its "Editor" button and the examples box takes the rest of the row.
void OrdneZubehoerzeileAn(bool plot);
// The surface chart in place of the drawing (`diagramm`) or the drawing again: the chart and
// its " Interaktiv " box against the 2D tool box, the grid pages, the unit button and its
// frame, the axis captions, unit sliders and shift arrows; back in the plane the unit or
// decade controls follow the axes (decades only where `logErlaubt`).
void ZeigeFlaechendiagramm(bool diagramm, bool logErlaubt);
// Logarithmic axes are offered in "Funktionen" for the kind tabs "Funktion" and "---" and
// always in "Daten".
bool LogAchsenErlaubt(int modul, int artReiter);
// The controls that follow the module and the kind tab, however either was chosen (a tab of
// either window, a hotkey, the row switch, the module switch, a document): the graph window's
// page "logarithmisch" and the caption dialog's log switches where log axes are offered, the
// surface chart's caption switch and edit in the "Plot" kind of "Funktionen".
void ZeigeArtabhaengigeSteuerelemente();
// The 3D views stop turning: the animator stopped, the two rotation buttons up.
void HalteRaumdrehungAn();
// The 3D rotation and the family animation stop; the two rotation buttons come up.
void HalteDrehungAn();

// Asks the reset question of the module tab release (the text is in BestaetigungDlg.Label1)
// and returns the modal result (6 yes, 7 no). By default the dialog is shown modally; tests
// replace it.
extern std::function<int(const QString &frage)> StelleResetFrage;

// The question text for a module: entry 734, a line break, the quoted module name and entry
// 706; empty for "Raummodul" and "Fraktale". `geometrieEinfach` picks the name of module 4.
QString GibResetFrage(int modul, bool geometrieEinfach);

// TGraphik.massstabboxzeigen: the check box "Maßstab", or its checked and disabled second box
// while the Lyapunov view is turned, with the two words of its caption; the fractal-type
// switch and the module switch into "Fraktale" apply it.
void massstabboxzeigen();
