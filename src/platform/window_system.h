// A top-level window as the window system has it, asked of the X server itself. Qt's geometry of
// a window is the one it asked for last: a window manager that answered otherwise (it kept the
// size of a state it still applied) leaves Qt with a rectangle the screen does not show.
#pragma once

#include <QMargins>
#include <QRect>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

struct TSystemfenster
{
    QRect innen;      // the window's inside, in root coordinates
    QMargins rahmen;  // the frame the window manager drew round it (_NET_FRAME_EXTENTS)
    bool maximiert;   // the window manager keeps it maximised or full screen (_NET_WM_STATE)
};

// The window as the X server reports it now; none without an X server (another platform) or
// before the window is made.
std::optional<TSystemfenster> FrageFensterBeimSystem(const QWidget *fenster);

// Asks the window system for the inside `innen` (root coordinates) of the shown top-level
// window, also where Qt believes the window has it already (Qt then asks nothing). False without
// an X server.
bool FordereFensterrechteckAn(const QWidget *fenster, const QRect &innen);

// A mouse button is held down now, as the X server says (Qt's idea without one): a window that
// moves meanwhile is being dragged by the user, by its title bar or an edge the window manager drew.
bool MaustasteGedrueckt();

// Whether the pointer stands on the frame the window manager drew round the window (its title
// bar or an edge), not on the window's inside: a button held there drags the window.
bool ZeigerAufRahmen(const TSystemfenster &fenster);

// Whether the user moved the window, as far as the window system tells: a mouse button was seen
// held down at one of the watcher's looks (`tasteGesehen`), or the pointer stands on the window's
// title bar (a drag faster than the looks). A window manager that carries out a request late
// leaves the pointer where it was.
bool VomNutzerBewegt(const TSystemfenster &fenster, bool tasteGesehen);

// Asks the window manager to draw the shown top-level window's title bar without its buttons
// (minimise, maximise and close) while `ohne`, and with those of the window's flags again
// afterwards. The flags ask for it (Qt hands them on as _MOTIF_WM_HINTS); a window manager that
// takes no button from those hints (openbox) reads the window's type anew with them, and a tool
// bar's type has neither minimise nor maximise. Openbox keeps the close button of every window
// with a title bar: its close is the window's own then. The flags are set on the shown window
// itself (new flags of the widget would hide and show it, which ends a dialog's modal loop).
// False without an X server (the flags are set all the same).
bool ZeigeTitelleisteOhneKnoepfe(QWidget *fenster, bool ohne);

// Asks the window manager to give the shown top-level window the keyboard on the user's behalf
// (a window the user's click or key meant to have it: a window manager that guards against
// programs taking the focus refuses a program's own request made in the same moment as the
// click). False without an X server.
bool GibTastaturBeimSystem(const QWidget *fenster);

// Whether a window of another program has the keyboard now, as the X server says (a managed
// window of another client holds the input focus). False where the keyboard lies on no window,
// on the window manager's own or on the program's, and without an X server.
bool TastaturBeiAnderemProgramm();

// Marks the end of the input the window system has given the program until now: `dann` runs as
// the mark comes through the X server's stream of events, behind that input, told the server's
// time of the mark (input stamped later was given after it), before the input that came with it
// has reached the windows. Without an X server it runs from the event loop, told the largest time.
void MarkiereEingabeende(std::function<void(std::uint64_t zeit)> dann);

// A shown top-level window where the screen shows it.
struct TFensterort
{
    QWidget *fenster;
    QRect innen; // the window's inside, in root coordinates
};

// The windows `fenster` (shown top-level windows) as the screen shows them now, in the order the
// window manager stacks them, the lowest first; windows it does not stack (menus, popups) lie
// above them all, in their given order. Without an X server Qt's places in the given order.
std::vector<TFensterort> GibFensterorte(const std::vector<QWidget *> &fenster);
