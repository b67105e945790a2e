// Pending messages processed while the program works: the one routine every such place calls,
// and the guard that keeps a work from running inside itself or a drawing inside a work.
//
// The program works in the user-interface thread. Where a work lets the window system's
// messages through before it goes on (to show what it did, to let a stop in, to ask a question
// after the windows are painted), it calls VerarbeiteNachrichten, never the event loop itself.
// Inside VerarbeiteNachrichten:
// - Only paints, timers, posted calls and the window system's own messages (exposure, size,
//   focus) run. The user's input (keys, clicks, the wheel, a window's close) is held back; a
//   work that must take its own stop (TArbeitslauf::LassDurch) lets input to those controls
//   through. Held input comes back in its order once the outermost work has returned, never on
//   its stack; a work that has a stop (TArbeitslauf::BeiEingabe) is stopped by it at once.
// - No drawing of the fractal picture or its preview starts: one asked for here waits until no
//   message processing is on the stack (NachDerArbeit), then runs once (fractals/drawing_job
//   in fractal_module.cpp counts the drawings: never more than one on the stack).
// - A work refuses a second run of itself (TArbeitslauf with its name): it returns at once.
//
// The places and what may run inside each (beside paints, timers and posted calls):
// - the fractal drawing's progress, between columns (fractal_module.cpp): the stop buttons
//   ("Stopp", the small stop, a print's "Stopp"); any other input stops the drawing and comes
//   back after the drawing job;
// - the drawing job between preview and picture, and EinmalZeichnen before a preview
//   (fractal_module.cpp): nothing of the user;
// - the third Lyapunov parameter's step and run (third_parameter_window.cpp): the run takes its
//   own window's buttons (its stop), held input elsewhere;
// - the fractal panels' rotation and size, the colour presets, the colour window's tab, the
//   third-parameter window's opening, the formula editor's keypad, the fractal mouse release
//   (fractals/): nothing of the user;
// - printing and copying (export/print_dialog.cpp, copy_dialog.cpp): the print's "Stopp";
// - the language switch, the examples, the open command and its questions, the menus of both
//   windows after they close, the point dialogs, the family parameter's halt, the module switch,
//   the stochastics page switch and its question, the geometry tools, their reset questions and
//   label edit, the 3D labels, the undo of the parabola steps, the presentation layout's wait
//   for the window system, the start's completion and the settings' write (windows/, shell/,
//   stochastics/, geometry2d/, geometry3d/): nothing of the user;
// - the screenshot tool's waits (app/window_shots.cpp): nothing of the user.
// Input held while a modal window opened meanwhile reaches only that window.
#pragma once

#include <QEventLoop>
#include <QPointer>
#include <QWidget>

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

// Runs `tun` now when no message processing and no work is on the stack, else once the
// outermost work (or message processing) has returned, from the event loop; while `kontext`
// lives. Requests with the same `schluessel` (not null) made meanwhile are run once.
void NachDerArbeit(QObject *kontext, const void *schluessel, std::function<void()> tun);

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
    // Called (once a held input came) with the work still on the stack: its stop.
    void BeiEingabe(std::function<void()> stopp);

private:
    const char *name;
    bool erster = false;
    std::vector<QPointer<QWidget>> durch;
    std::function<void()> stopp;
    friend class TEingabehalter;
};

// Whether a work of the name runs now.
bool ArbeitLaeuft(const char *name);
