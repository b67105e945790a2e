// The graph window's pages "Norm." (TabSheet10), "Bin." (TabSheet7) and "Test" (TabSheet8) of
// its page tabs `PageControlStochGra`: the buttons that open the settings dialog on its page
// "Darstellung" or "Berechnung", the help button, the example buttons, the choice of the
// distribution, "kumuliert"/"standardisiert" and the test side. Each control hands over to the
// main window's handler of the same control; the main window mirrors the values back by name.
// Also the placement of the floating dialogs below the graph window's page tabs.
#pragma once

#include <QPoint>
#include <QRect>

class QObject;
class QWidget;

// Creates the three pages in the graph window (once per graph window; nothing without one).
// Each page is shown exactly while the main window shows its page.
void ErzeugeGrafikVerteilungsseiten();

// Where a dialog of `groesse` opens below `bezug`: its top at bezug's lower edge (screen
// pixels), its right edge 2 pixels inside bezug's right edge; kept within `bereich` (the
// screen's available area) where it fits.
QPoint DialogplatzUnter(const QRect &bezugGlobal, const QSize &groesse, const QRect &bereich);

// Places the dialog below the graph window's stochastics page tabs `PageControlStochGra`,
// as DialogplatzUnter says, following the tabs when they move or grow (a scale switch); with
// `unterFarbfenster`, below the visible 3D colour window when that lies there (UnterFarbfenster).
// The settings dialog, the tree designer and the urn dialog open there.
void PlatziereUnterStochreitern(QWidget *dialog, bool unterFarbfenster = false);

// The top of the settings dialog when the page tabs end at `unten` (screen pixels): below the
// visible 3D colour window `farbfenster` (empty when hidden) when its top lies less than 10
// pixels from there, else `unten`.
int UnterFarbfenster(int unten, const QRect &farbfenster);

// TGraphik.SpeedButton118Click: a display (seite 0) or calculation (seite 1) button of the
// graph window. Hides the settings dialog when it shows that page; else places it below the
// graph window's page tabs (below the 3D colour window when that lies there), shows it on that
// page, with `Panel1` only on the page "Test".
void GrafikStochdlgKnopf(int seite);

// The help address of a help button of the graph window's stochastics pages (empty for
// another name), and its click: the address goes into the hint, is opened, the hint emptied.
QString GrafikHilfeAdresse(const QString &name);
void GrafikHilfeKnopfClick(QObject *Sender);
