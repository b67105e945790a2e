// The presentation layout of the graph window (maximised, with the strip CoolBar2 and the
// module tabs, the main window hidden), the switches into it and back from every trigger, and
// the main window's menu-bar switch.
//
// Window-state filters on both windows make every maximise reach it: the graph window's frame,
// title bar or keys switch the layout through GraphikResize, a maximise of the main window starts
// the presentation instead, a minimise of either window takes the other along. The presentation
// lays the strip `CoolBar2` across the window (`OrdnePraesentationsleisteAn`: the end buttons at
// the right of the first row, the others in as many rows as the width needs), moves the toolbar
// rows below it by one offset that leaving takes back, shows the module's input-tab copy
// (`ZeigeModulseitenkopie`), makes the tables see-through and places the unit dialogs, kits and
// trace window at their controls. Leaving restores the docked size, stops the 3D rotation and hands
// the colour window's settings back. After leaving, the program checks the docked frame against
// what the X server shows (platform/window_system.h) until it is there, and then for a while
// corrects only what the window manager does on its own, so a drag by the user stays; a click
// given with the switch that fell on the screen the docked windows leave free, and so took the
// keyboard from every window of the program, gives the keys back to the main window.
#pragma once

#include <QPoint>
#include <QSize>

#include <functional>

class QObject;
class QWidget;
class TForm1;
class TGraphik;

// `nachher` runs (while `empfaenger` lives) each time the layout of a switch has settled: after
// the presentation began, after the window system shows the graph window in its docked frame
// again (or the check of that frame ended without it), and after a scale switch, each once the
// switch's own events are handled. A drawing that needs the final sizes waits for it.
void BeobachteGesetztesLayout(QObject *empfaenger, std::function<void()> nachher);
// Tells those waiting that the layout has settled.
void MeldeGesetztesLayout();

// Runs `zeichne`, a fractal drawing that a switch of the layout asks for (the preview, the
// picture at its new size), once the switch has returned, from the event loop (while the graph
// window lives), and after the drawing or other work running then. A drawing lets the user's
// clicks through; inside the switch they would still go to the controls that stood at their
// places before it (TPlatzwechsel), so that a click on "Stopp" where the new layout shows it
// reached a control of the old one.
void ZeichneNachDemWechsel(std::function<void()> zeichne);

// The presentation layout: the graph window maximised with its module tabs, the main window
// hidden. `randlos` gives the graph window no frame (the main window's "Vollbild" button).
void StartePraesentation(bool randlos);
// Back to the docked layout beside the main window.
void BeendePraesentation();

// The full-screen switch of F11 and the title bar: presentation on (borderless only when
// `Sender` is the main window's "Vollbild" button) and off.
void StarteVollbild(QObject *Sender);
void BeendeVollbild(QObject *Sender);
// The layouts when the window system maximises or restores the graph window through its frame.
void PraesentationDurchRahmen();
void AndockenDurchRahmen();

// The copy of module `modul`'s input tabs in the graph window shows while the window is
// maximised; every other copy is hidden.
void ZeigeModulseitenkopie(TGraphik &g, int modul);

// Lays out the strip CoolBar2 for the graph window's width: the buttons that end the
// presentation (or the three frame buttons of a frameless window) at the right end of the first
// row, the other buttons left to right, a further row wherever one would reach into them. The
// strip takes the height of its rows, the module tabs and the toolbar rows stand below it.
void OrdnePraesentationsleisteAn(TGraphik &g);

// Before the interface scale changes while the presentation shows: the toolbar rows and the
// input tabs go back to their docked places, so that the scale finds them there.
void NimmPraesentationsversatzZurueck();
// After the interface scale changed while the graph window is maximised: the strip, the module
// tabs and the toolbar rows are laid out from their docked places at the new scale, as entering
// the presentation at that scale lays them out; `dockbreite` is the docked window's width then.
void PassePraesentationAnSkalierungAn(int dockbreite);

// How far the presentation moves the copies of the module's input tabs right of their docked
// place, beyond the offset of the toolbar rows (0 while docked).
int GibSeitenversatz(const TGraphik &g);

// Where the unit dialogs open: below the graph window's first toolbar row, right of its scale
// slider (x) and right of the x dialog (y).
QPoint GibEinheitXPlatz(const TGraphik &g);
QPoint GibEinheitYPlatz(const TGraphik &g, int xBreite);

// The fractals' third-parameter window, when shown, hangs below the fractal panel of the layout
// shown (the graph window's Panel12 in the presentation, else the main window's GroupBox7).
void PlatziereLjapDlg(bool praesentation);
// Where the formula help opens (below its button SpeedButton38, at the function panel's left
// edge) and the symbol keypad (just below the function edit Edit3).
QPoint GibFormelDlgPlatz(const TGraphik &g);
QPoint GibSonderzDlgPlatz(const TGraphik &g);

// Makes the window-state watch of the graph window: a maximise or restore by the window
// system (its frame, title bar or keys) switches the layout, a minimise takes the main window
// along.
void BeobachteGrafikfenster(TGraphik &g);
// The size the graph window takes when the presentation ends: a scale switch made while the
// window is maximised gives it the size a docked window takes at the new scale.
void SetzeDockgroesse(TGraphik &g, const QSize &groesse);
// Ends the check of the docked frame against the window system's answers after a docking: the
// program itself gives the graph window another docked size (the interface scale switch).
void BeendeDockrahmenpruefung(TGraphik &g);
// Whether the check of the docked frame after a docking still puts back what the window manager
// does on its own (it has not ended and its time is not up).
bool DockrahmenpruefungWacht(TGraphik &g);
// The main window's part: its maximise starts the presentation instead (its double-clicked
// title bar too), its minimise and restore take the graph window along. Also makes the two
// menu items "Zeige Hauptmenuleiste" (`ZeigeHauptmenuleiste1` in the settings popup,
// `ZeigeHauptmenuleiste2` in the main menu's settings menu).
void RichtePraesentationEin(TForm1 &f);

// The main menu bar attached above the main window's controls (an) or detached; the window
// grows or shrinks by the bar's height so that its controls keep their room.
void ZeigeHauptmenueleiste(bool an);
// The two menu items: ZeigeHauptmenuleiste1 switches by its own check, ZeigeHauptmenuleiste2
// (always checked) hides the bar; both store the choice in the settings file.
void ZeigeHauptmenuleiste1Click();
void ZeigeHauptmenuleiste2Click();
