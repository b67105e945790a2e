// The controls of the main window and the graph window per module, as data: which control
// each module shows, hides, enables or relabels, which menu entries it shows, which settings
// bytes it writes. The module switch applies these tables; controls they name that do not
// exist yet in the two windows are created by ErzeugeModulsteuerelemente, controls of other
// windows are set as soon as those windows exist.
#pragma once

#include <QString>

#include <vector>

class QStatusBar;
class QWidget;

// The menu items of the graph window's 2D objects that logarithmic axes take away.
inline constexpr const char *kLogZweiDMenuepunkte[] = {
    "MenuItem5",  "MenuItem7",  "MenuItem8", "MenuItem17a", "MenuItem14", "MenuItem15",
    "MenuItem16", "MenuItem17", "MenuItem18", "MenuItem1",  "MenuItem2",  "MenuItem3",
    "MenuItem4",  "Flchen1",    "Streckenzge1", "Winkel1", "Kreissektoren1", "PunkteWinkel1",
};

// What a row sets.
enum class TModulWirkung {
    Sichtbar,  // shown or hidden
    Aktiv,     // enabled or disabled
    Reiter,    // the tab of a tab sheet shown or hidden
};

// One row: the window ("Form1", "Graphik" or a dialog's reference name), the kind of control
// to create when it is missing (F frame, G group box, B tool button, P push button, L label,
// C check box, E edit, O combo box, S slider, R radio button, W plain widget, A menu action),
// the control names separated by blanks (none: the window itself) and the state in modules
// 0 to 6: '+' shown or enabled, '-' hidden or disabled, '.' left unchanged, '?' enabled
// exactly when the graph window's CB3 ("sichtbar") is checked.
struct TModulSteuerzeile
{
    const char *fenster;
    char art;
    const char *namen;
    const char *zustand;
    TModulWirkung wirkung = TModulWirkung::Sichtbar;
};

// The rows for the default sub-state of each module, in the order they are applied.
const std::vector<TModulSteuerzeile> &GibModulSteuertabelle();
// The menu entries of both windows by module (kind 'A').
const std::vector<TModulSteuerzeile> &GibModulMenuetabelle();
// The fractal groups by the fractal type before the switch: the state string holds
// 41 Mandelbrot, 42 Julia, 43 Lyapunov and "from another module" in that order.
const std::vector<TModulSteuerzeile> &GibFraktalgruppentabelle();

// The window of a row, or null while it does not exist.
QWidget *GibModulfenster(const char *fenster);

// The controls a row names in its window (existing ones only; the window itself for a row
// without names).
std::vector<QWidget *> GibZeilenelemente(const TModulSteuerzeile &zeile);

// Applies one row for a module, or for a column of the fractal table.
void WendeZeileAn(const TModulSteuerzeile &zeile, int spalte);
// Whether the rows of the control table let module `modul` show the control `name` of the window
// `fenster` (a row that hides it there says no; a control no row names may show).
bool ModulZeigt(const char *fenster, const QString &name, int modul);
// Whether a row of the control table decides the visibility of control `name` of the window
// `fenster` in module `modul` ('+' or '-'; a '.' or no row leaves it to the module's own code).
bool ModulBestimmt(const char *fenster, const QString &name, int modul);
// Applies every row of a table.
void WendeTabelleAn(const std::vector<TModulSteuerzeile> &tabelle, int spalte);

// Creates, in the main window and the graph window, the controls and menu entries the tables
// name that do not exist yet; they start with no size and hidden. Nothing while a window is
// missing. Labels the windows again when it created any.
void ErzeugeModulsteuerelemente();
// The same without the labelling, for a caller that labels next; whether it created any.
bool ErgaenzeModulsteuerelemente();

// Captions of the geometry tools: window, control, text entry in module 5 when it differs
// from the plain one, whether it is set only in module 5, whether it is a menu entry.
struct TGeometriebeschriftung
{
    const char *fenster;
    const char *name;
    int eintrag;
    int eintrag3D;  // the entry in module 5 (0: the plain entry); module 5 appends " 3D" to either
    bool nur3D;
    bool menue;
};
const std::vector<TGeometriebeschriftung> &GibGeometriebeschriftungen();

// Captions that follow geometry I (module 4 with the geometry-I option) or geometry II: the
// entry for each; module 5 appends " 3D" where the row says so.
struct TGeometrieVariante
{
    const char *fenster;
    const char *name;
    int eintragI;
    int eintragII;
    bool mit3D;
    bool menue;
};
const std::vector<TGeometrieVariante> &GibGeometrieVarianten();

// Sets the caption of a control, a menu entry or a window.
void SetzeBeschriftung(QWidget *fenster, const char *name, const QString &text, bool menue);

// The module bytes of the settings record a switch writes: '0', '1' or 'k' (kept) per module.
struct TModulbyte
{
    const char *feld;
    const char *werte;
};
const std::vector<TModulbyte> &GibModulbytes();
// Writes the module bytes of the settings record for a module.
void SchreibeModulbytes(int modul);

// Position of the graph window's y unit slider for `faktory` units per centimetre; false
// when no range of the table holds the value (the slider stays).
bool GibYEinheitstellung(double faktory, int &stellung);

// Panels of a status bar: the text of panel `feld`, created with the panels before it when
// missing.
void SetzeStatusfeld(QStatusBar *leiste, int feld, const QString &text);
QString GibStatusfeld(QStatusBar *leiste, int feld);
// Panels 1 to 17 as wide as their text plus 10 pixels; empty and blank panels collapse.
void PasseStatusfelderAn(QStatusBar *leiste);
