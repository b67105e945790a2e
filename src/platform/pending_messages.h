// Pending messages processed while the program works: the one routine every such place calls,
// and the guard that keeps a work from running inside itself or a drawing inside a work.
//
// The program works in the user-interface thread. Where a work lets the window system's
// messages through before it goes on (to show what it did, to let a stop in, to ask a question
// after the windows are painted), it calls VerarbeiteNachrichten, never the event loop itself.
// Inside VerarbeiteNachrichten:
// - Only paints, timers, posted calls and the window system's own messages (exposure, size,
//   focus) run. The user's input (keys, clicks, the wheel, a window's close) is held back and
//   comes back in its order once the outermost work has returned, never on its stack.
// - Input passes at once to every stop button (MeldeStoppknopf), to the controls a work lets
//   through (TArbeitslauf::LassDurch), and to a modal window that opened while messages were
//   processed (a question asked from inside: it takes its answer; nothing else of the user,
//   no request held and no drawing starts while it is open).
// - Mouse input over an area a work locked (TEingabesperre: the picture being drawn) does
//   nothing, as the lock says; so does input to a disabled control.
// - Only a request stops a work that has a stop (TArbeitslauf::BeiEingabe), also one held before
//   the work began and still waiting: a window's close, a shortcut, a key the key check names
//   (SetzeTastenpruefung: the windows' hotkeys), Return, and a press on an enabled control that
//   acts (a button, a tab, a menu item, a list, a slider). Other input (a modifier, Escape, a
//   digit, a click into a field) waits and stops nothing.
// - No drawing of the fractal picture or its preview starts (AnfragenWarten): one asked for
//   here waits until no message processing is on the stack (NachDerArbeit), then runs once
//   (fractals/drawing_job in fractal_module.cpp counts the drawings: never more than one on
//   the stack).
// - A work refuses a second run of itself (TArbeitslauf with its name): it returns at once.
// - The user's stop of a drawing (MeldeNutzerstopp) ends more than the drawing running: the
//   requests and the held input given before it still wait, and when they run they know it
//   (VorDemStoppAngefragt), so that the drawings they ask for are not drawn; what they do
//   besides is carried out.
// - While a work moves the controls (TPlatzwechsel: a scale switch, "Vollbild" in and out, the
//   menu bar, the language), mouse input reaches the control (a tab bar's tab) that was under
//   the pointer on the screen when it was given, in the window that lay on top there then, at
//   its place in that control (tab) as it is laid out when the input reaches it, not the one
//   the new layout puts there: the windows keep the places the user saw though they move, hide
//   or another shows over them (only a question or a popup that opened meanwhile takes what is
//   given to it). Where no control of the program stood, the input reaches nothing.
// Held input is given back as the user's own (WirdNachgereicht), all of it before any request
// that waited: requests it makes wait too, so that what the user asked meanwhile is carried out
// together, with one drawing after it. The giving back ends as a work does: input held while
// a given-back input asked its question or worked is given back after it, then the requests;
// no input is held without its giving back planned. Only the user's close of a window is held,
// never the program's own. Held input to a window that is hidden meanwhile, or that
// a modal window opened meanwhile blocks, is dropped, as the window system would have given it
// none; so is a click, a move or the wheel given to a control that is hidden meanwhile. While a modal window is open (a question, a box, a dialog shown modally), requests that
// wait keep waiting until it has closed; held input to it reaches it.
//
// The places and what may run inside each (beside paints, timers and posted calls):
// - the fractal drawing's progress, between columns (fractal_module.cpp): the stop buttons;
//   a request stops a drawing of the screen and comes back after the drawing job; a print,
//   copy or export drawing is ended only by its own stop (the poster's by its window, below);
// - the drawing job between preview and picture, and EinmalZeichnen before a preview
//   (fractal_module.cpp): the stop buttons;
// - the third Lyapunov parameter's step and run (third_parameter_window.cpp): the run takes its
//   own window's buttons (its stop), held input elsewhere;
// - the fractal panels' rotation and size, the colour presets, the colour window's tab, the
//   third-parameter window's opening, the formula editor's keypad, the fractal mouse release
//   (fractals/): the stop buttons;
// - printing and copying (export/print_dialog.cpp, copy_dialog.cpp): the stop buttons (the
//   fractal copy's information box passes too: it only informs);
// - the poster export (fractals/poster_export.cpp): its own window ("Stopp", "Schließen" and its
//   close end the export);
// - the language switch, the examples, the open command and its questions, the menus of both
//   windows after they close, the point dialogs, the family parameter's halt, the module switch,
//   the stochastics page switch and its question, the geometry tools, their reset questions and
//   label edit, the 3D labels, the undo of the parabola steps, the presentation layout's wait
//   for the window system, the start's completion and the settings' write (windows/, shell/,
//   stochastics/, geometry2d/, geometry3d/): the stop buttons and the questions asked inside;
// - the screenshot tool's waits (app/window_shots.cpp): the same.
#pragma once

#include <QEventLoop>
#include <QPointer>
#include <QWidget>

class QKeyEvent;

#include <functional>
#include <vector>

// Processes the pending messages once (for at most `ms` milliseconds when given), the user's
// input held back as described above.
void VerarbeiteNachrichten(int ms = 0);

// How many VerarbeiteNachrichten are on the stack now.
int GibNachrichtentiefe();

// How many inputs and requests wait for the end of the works running (or for the event loop
// after it).
int GibWartendeAnfragen();

// Runs `tun` now when no message processing, no work, no giving back of held input and no modal
// window is there, else once they have ended (the held input given back first), from the event
// loop; while `kontext` lives. Requests with the same `schluessel` (not null) made meanwhile are
// run once.
void NachDerArbeit(QObject *kontext, const void *schluessel, std::function<void()> tun);

// The user's stop of a drawing ("Stopp"): the drawings asked for before it that still wait
// (requests waiting for the end of the work, held input given back after it, and what they ask
// for in turn) draw nothing; what was asked for after it runs as always.
void MeldeNutzerstopp();

// Whether what runs now was asked for before the user's last stop (MeldeNutzerstopp): a request
// that waited for the end of the work, or held input given back, given before that stop. False
// for anything that comes from the window system or a timer now.
bool VorDemStoppAngefragt();

// A work that processes pending messages while it runs, under its name (a string literal: the
// same pointer is the same work). While the first run of a name is on the stack, a second one
// is refused (`Erster()` false): its caller returns without working.
class TArbeitslauf
{
public:
    explicit TArbeitslauf(const char *name);
    ~TArbeitslauf();
    TArbeitslauf(const TArbeitslauf &) = delete;
    TArbeitslauf &operator=(const TArbeitslauf &) = delete;

    bool Erster() const { return erster; }
    const char *Name() const { return name; }
    // Input to `w` and its children passes inside the work's message processing.
    void LassDurch(QWidget *w);
    // Called (once a request came while held) with the work still on the stack: its stop.
    void BeiEingabe(std::function<void()> stopp);

private:
    const char *name;
    bool erster = false;
    std::vector<QPointer<QWidget>> durch;
    std::function<void()> stopp;
    friend class TEingabehalter;
};

// While it lives the work moves the controls: the places on the screen they had when it began
// are the ones the user saw, and mouse input given meanwhile goes to the control it was given to
// (see above), held inside a work as any input, else sent on at once. The places hold after the
// outermost one's end until all input the window system gave until then has come in.
class TPlatzwechsel
{
public:
    TPlatzwechsel();
    ~TPlatzwechsel();
    TPlatzwechsel(const TPlatzwechsel &) = delete;
    TPlatzwechsel &operator=(const TPlatzwechsel &) = delete;
};

// Whether a work of the name runs now.
bool ArbeitLaeuft(const char *name);

// Whether a request (a drawing of the screen) asked for now must wait for NachDerArbeit:
// messages are processed inside a work, held input waits or is being given back, or a modal
// window is open. (A work's own code that runs on, not processing messages, may draw.)
bool AnfragenWarten();

// Whether the input being handled now is held input given back: it counts as the user's own.
bool WirdNachgereicht();

// A stop button: input to it passes inside every work, at once (while the button lives).
void MeldeStoppknopf(QWidget *knopf);

// Whether a key to `ziel` asks for something (a window's hotkey): such a key stops a work that
// has a stop, as a click on a control does. Set by the windows.
void SetzeTastenpruefung(std::function<bool(QObject *ziel, const QKeyEvent &taste)> pruefung);

// While it lives, the keys typed into the window of `feld`, a text field that a work's lock took
// the keys from, are the field's: held for it inside the work and given back to it once the work
// has ended (the field taking the keys again where its window gave them to none), in their
// order, so that the user's typing lands where it was typed. A click on another text field of
// its window, locked or not, is where the user types next: from then on the keys are that
// field's in the same way (a locked one's at the end of its text), never the first one's. A
// click elsewhere in the window (on another locked control included; one on the field itself
// keeps them its own) ends it: what is typed then is no field's. Return among them ends the
// field's input then, and is a request now. The field's editing keys with Ctrl (select all,
// undo, cut, copy, paste, the word keys) are its own too; keys that ask for something else (a
// hotkey, a shortcut) or work a control (Space, Tab, Escape) go where they went.
class TTastenfeld
{
public:
    explicit TTastenfeld(QWidget *feld);
    ~TTastenfeld();
    TTastenfeld(const TTastenfeld &) = delete;
    TTastenfeld &operator=(const TTastenfeld &) = delete;

    // The field the keys are typed for now: `feld`, or the text field the user clicked into
    // since; null after a click elsewhere.
    QWidget *Feld() const;

private:
    QPointer<QWidget> vorher;
};

// While it lives, mouse input over `flaeche` (its area on the screen) does nothing inside a
// work: neither held nor a request.
class TEingabesperre
{
public:
    explicit TEingabesperre(QWidget *flaeche);
    ~TEingabesperre();
    TEingabesperre(const TEingabesperre &) = delete;
    TEingabesperre &operator=(const TEingabesperre &) = delete;

private:
    QPointer<QWidget> flaeche;
};
