// The tool selector of the graph window and the small handlers around it: the tool strip,
// its popup menus, the assistant answer, the polyline corner count, the touch advice, the
// snap-step labels, the set-square toggle and the geometry I/II switch. The routines keep
// the names of the graph window's handlers; they work on the one graph window `Graphik`.
#pragma once

#include "geometry2d/tool_button_states.h"

#include <QPoint>
#include <QString>

#include <functional>
#include <vector>

class QAbstractButton;
class QMenu;
class QObject;
class QWidget;
class TGraphik;

// Releases of tool buttons by mouse and by touch or pen; both become 11 once the touch advice
// was shown.
extern int Mausklickzahl;
extern int Touchklickzahl;

// Creates the construction-tool controls of the graph window that do not exist yet: the tool
// buttons of the panel " Interaktiv ", the popup menus, the polyline and touch panels, the
// label edit and the animation pictures. Runs once, from the graph window's constructor.
void ErzeugeWerkzeuge(TGraphik &g);

// The tool selector: with a tool control as Sender it chooses that tool (or switches the
// active one off); with any other Sender it refreshes every display for `Modusnummer`.
void TracebuttonClick(QObject *Sender);

// Visibility of the snap controls of both windows.
void ZeigePunktfang(bool sichtbar);

// Applies a list of control states to the windows and dialogs (missing ones are skipped).
void WendeKnopfzustaendeAn(const std::vector<TKnopfzustand> &zustaende);
// Reads the pressed state of a control of a window or dialog.
bool IstUnten(const char *formular, const char *name);
// The tool buttons and menu checks of both windows show the tool in force (`Modusnummer`):
// the one routine every choice and every setting of the tool passes.
void ZeigeWerkzeugknoepfe();
// The dialogs' buttons that mirror the graph window's tools (a dialog built late takes them).
void SpiegeleDialogknoepfe();

// The assistant window's answer.
void JaButtonClick(QObject *Sender);
void NeinButtonClick(QObject *Sender);
// The corner-count buttons "3" to "8" of the polyline panel.
void SpeedButton159Click(QObject *Sender);
// A tool button was released with a touch or pen (true) or a mouse.
void PruefeTouchBedienung(bool beruehrung);
// "Foto mit" of either window: the point buttons' flat look while the tangent tool works, and
// the twin box of the other window.
void CheckBox2Click(QObject *Sender);
// The set-square toggle.
void GeoButtonClick(QObject *Sender);
// The geometry I/II tabs of the graph window's object-dialog bar.
void TabControlGeoGrChange(QObject *Sender);
// The check boxes "Interactive".
void InteraktivBoxClick(QObject *Sender);

// Where a popup of a tool button opens (screen coordinates of the button's client point), and
// how it is shown; tests replace the showing to pick an item after the opener returned.
std::function<void(QMenu *, const QPoint &)> &ZeigeWerkzeugmenue();
// The popup openers of the tool buttons.
void LinienButtonClick(QObject *Sender);
void KonstruktButtonClick(QObject *Sender);
void FlaechenButtonClick(QObject *Sender);
void ParabelButtonClick(QObject *Sender);
void ZweiDIButtClick(QObject *Sender);
void zweiDButtClick(QObject *Sender);
// " Assist. Körper" of both windows and " Assistent: Körper": closes the body assistant when
// it shows, else selects its tool with the main window's WuerfelB.
void WuerfelBClick(QObject *Sender = nullptr);

// Installs the services of the construction tools (tool selector, assistant answer, tool
// controls of the graph window).
void InstalliereWerkzeugdienste();

// Whether the touch option of the settings is on.
bool Touchmodus();
// The module index of the main window (0 without one).
int AktuellesModul();
// The module "Geometrie" shows, in its variant without grid lines (I) or with them (II).
bool GeometrieIGezeigt();
bool GeometrieIIGezeigt();
