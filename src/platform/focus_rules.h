// Where the keys go, one rule each for every window of the program (one application filter):
// - A window that the user's click or key opens becomes the active window, so the keys typed
//   next reach it and not the window that was clicked: the focus goes to the control its own
//   handler chose, with the caret the handler placed, else to its first edit (a table typed
//   into counts as one), else to its default button, else to its first control that takes the
//   Tab focus; a text field the rule chooses so is selected whole, so the first key typed
//   replaces its text. A window opened again starts afresh (the control its last use
//   left focused is forgotten as it hides). A window the program shows on its own (at start, a
//   message) is left to the window manager, and so are the main windows (those that name a
//   quiet control), which a layout shows again rather than the user opens.
// - A text field given the focus in answer to the user's key or click in another window (a
//   keypad writing into an equation) brings its window to the front with the keys, once, here:
//   Qt only notes the focus of an inactive window for later.
// - Return and Enter on a button that has the focus press that button, whatever its class
//   (push button, tool button, a speed button drawn by the program), as Space does; Qt would
//   pass the key on to the dialog, which pressed its default button or nothing. Check boxes and
//   radio buttons keep the desktop's way: Space ticks them, Return answers the default button.
// - A window can name a quiet control (the drawing, the main input) that takes the focus when
//   the control a focus step names is hidden or disabled, and when Qt picks a text field or a
//   button of it on its own: Qt passes the focus of a control being hidden to the next one in
//   the Tab order, and gives a window activated without a focused control its first one, so
//   keys typed next landed in a caption the user never chose, and Return or Space pressed a
//   button after a module switch. Where the quiet control cannot take it, or takes text and a
//   button was chosen, the window keeps the focus itself. A control the program focuses while
//   its window is not the active one (a Reset that answers a box) is the window's own choice,
//   which it keeps as it becomes active.
// - A switch that shows the same module anew (the language switch applies the module switch
//   again) leaves the keys where the user works: the control that had them gets them back as
//   the switch ends, with its caret and selection (`THalteFokus`); the module switch's own
//   focus step is for the user's change of module or kind.
// - A page switch never hands the keys to a term of the page shown: where Qt passes the focus
//   of a field on the page being hidden into the page shown (a click on a page tab while the
//   user typed on the old page), the page's tab bar takes the keys, as a click on a tab does on
//   the desktop; a switch the program makes, or one of a stack without a tab bar, gives the
//   field Qt chose its caret behind its text.
// - After an example, however it came and whichever module it loads, the text field that has
//   the keys shows its caret behind the text the example wrote, so a key typed next continues
//   the value (`TBeispielLaedt`).
#pragma once

#include <QPointer>

class QWidget;

// Gives `ziel` the focus when it is shown and enabled in a shown (or showing) window; otherwise
// its window's quiet control takes the focus, when that one can. True when `ziel` took it.
// Every focus step of the program names its control through this routine.
bool FokussiereSicher(QWidget *ziel);

// Whether `w` is a control the user types text into that can take the focus now (shown in its
// window, enabled).
bool NimmtTexteingabe(const QWidget *w);

// The first control of `fenster` in the Tab order that takes typed text now (an edit, a spin
// box, an editable list), the control its panel starts with; null when it has none.
QWidget *GibErstesTextfeld(QWidget *fenster);

// Puts the caret of the text control `w` behind its last character (nothing for another
// control).
void SetzeMarkeAnsEnde(QWidget *w);

// Names `steuerelement` the quiet control of its window (see above).
void SetzeRuhefokus(QWidget *steuerelement);

// `fenster`, shown by the program on its own in the answer running now (a layout shows it
// beside what the user asked for), leaves the keys where they are, as a window shown at start.
void ZeigtSichVonSelbst(QWidget *fenster);

// Makes `fenster` the active window with the keys: raised and activated, and activated once
// more when the window manager gives the keyboard to another window before the user's next key
// or click (a request made before its own change of the keyboard is refused).
void GibTasten(QWidget *fenster);

// While the program answers the user's click or key: the window clicked (the window manager
// may make it the active one only later), or the one the key was typed into; else null.
QWidget *GibNutzerfenster();

// Whether `fenster` is a main window: one that names a quiet control.
bool HatRuhefokus(const QWidget *fenster);

// Installs the rules once for the application (later calls do nothing).
void InstalliereFokusregeln();

// For tests: whether the rules are installed, and their removal.
bool FokusregelnInstalliert();
void EntferneFokusregeln();

// Keeps the keys where the user works while it lives (see above): the control focused as it is
// made gets the focus back as it ends, a text field with the caret and selection it had.
class THalteFokus
{
public:
    THalteFokus();
    ~THalteFokus();
    THalteFokus(const THalteFokus &) = delete;
    THalteFokus &operator=(const THalteFokus &) = delete;

private:
    QPointer<QWidget> fokus_;
    int caret_ = -1, auswahlAnfang_ = -1, auswahlLaenge_ = 0;
};

// Marks the load of an example while it lives: as the outermost one ends, the text field that
// has the keys shows its caret behind its text (see above).
class TBeispielLaedt
{
public:
    TBeispielLaedt();
    ~TBeispielLaedt();
    TBeispielLaedt(const TBeispielLaedt &) = delete;
    TBeispielLaedt &operator=(const TBeispielLaedt &) = delete;
};
