// Test programs that run on a real X server with a window manager (their own Xvfb and openbox,
// started by the program's entry, support/desktop_test_main.cpp): the stacking of windows is
// the window manager's, which the offscreen platform has not.
#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

class QLineEdit;

// Why the program runs without a desktop (Xvfb or openbox not installed, or not started);
// empty when it has one. Its tests skip with this text.
QString DesktopFehlt();

// The windows the window manager keeps, bottom to top (_NET_CLIENT_LIST_STACKING).
std::vector<std::uint32_t> GibFensterstapel();

// The rectangle of an X window in root coordinates; empty when it is gone.
QRect GibFensterrechteck(std::uint32_t fenster);

// The rectangle of an X window with the frame the window manager drew round it
// (_NET_FRAME_EXTENTS), in root coordinates; empty before the window manager has framed it.
QRect GibRahmenrechteckBeimVerwalter(std::uint32_t fenster);

// The frame of the program's window `fenster` as the window manager has it (as
// GibRahmenrechteckBeimVerwalter) once it has held still for a while and `passt` holds, when
// given: the program places a window once the window manager has framed it, and on a loaded
// machine that answer comes late. The last frame seen after `grenzeMs`; empty when it was never
// framed.
QRect GibRuhigenRahmen(std::uint32_t fenster, int grenzeMs,
                       const std::function<bool(const QRect &)> &passt = {});

// The topmost window of the window manager's stack that covers `punkt` (root coordinates);
// 0 when none does.
std::uint32_t GibFensterBei(const QPoint &punkt);

// The actions the window manager offers for the X window `fenster` (the names of its
// _NET_WM_ALLOWED_ACTIONS, such as "_NET_WM_ACTION_MINIMIZE"): its title bar's buttons among them.
QStringList GibErlaubteAktionen(std::uint32_t fenster);

// The X window that has the keyboard now (the server's input focus); 0 when none.
std::uint32_t GibTastaturfenster();

// The name and title of the program's top-level window `fenster`, or what else the X window is
// (none, the pointer's root, another program's), for the messages of failed cases.
QString Fenstername(std::uint32_t fenster);

// Presses and releases the key of the X keysym `zeichen` (for example 'q' or 0xffc8 for F11)
// through the X server, as a keyboard does: the window the window manager gave the keyboard
// gets it. False when the server has no key for it or no test extension.
bool TippeTaste(std::uint32_t zeichen);

// Holds the modifier key of the keysym `umschalter` (for example 0xffe3, Control_L) while it types
// `zeichen`, as a keyboard short cut is typed. False as TippeTaste.
bool TippeKuerzel(std::uint32_t umschalter, std::uint32_t zeichen);

// Types `text` key by key through the X server as a keyboard does, a character on the shifted
// level of its key (for example "+" or "(" on the server's US keyboard) with Shift held. False
// when the server has no key for a character or refuses one.
bool TippeText(const QString &text);

// Clicks into the edit `feld` through the X server, waits until it has the keys, selects its
// text with Ctrl+A and, once it shows all selected, types `text` over it (TippeText). True once
// the edit reads `text`, within `grenzeMs` for each wait.
bool SchreibeInsFeld(QLineEdit *feld, const QString &text, int grenzeMs = 10000);

// Moves the pointer to `punkt` (root coordinates) and clicks the left button there through the
// X server, as a mouse does. False when the server refuses it.
bool KlickeMaus(const QPoint &punkt);

// Moves the pointer to `punkt` (root coordinates) through the X server, as a mouse does with no
// button held: the window under it sees the pointer enter and move. False when the server
// refuses it.
bool BewegeMaus(const QPoint &punkt);

// Asks the window manager to close the top-level X window `fenster`, as its close button in
// the title bar does. False when the server refuses the request.
bool SchliesseBeimVerwalter(std::uint32_t fenster);

// Drags with the left button through the X server, as a hand on the mouse does: the pointer
// goes to `von`, the button goes down, the pointer moves to `nach` in steps (a window manager
// starts a move only after the pointer has gone some pixels) and the button comes up there.
// `nachSchritt`, when given, runs after each step with the distance gone so far (to wait for the
// window manager to follow). A drag on a window's title bar moves the window by `nach - von`.
// False when the server refuses it.
bool ZieheMaus(const QPoint &von, const QPoint &nach,
               const std::function<void(const QPoint &)> &nachSchritt = {});

// Drags the top-level X window `fenster` by its title bar through the X server, as a user does
// with the mouse: press on the middle of the title bar the window manager drew, move by
// `versatz` in steps (each waits, bounded, for the window manager to carry the window along),
// release. True when the window system shows the window moved by `versatz` afterwards.
bool ZieheFensterAmTitel(std::uint32_t fenster, const QPoint &versatz);

// Turns the event loop until `bedingung` holds, at most `grenzeMs` milliseconds: every wait on
// the window manager is bounded, so a window that never comes fails a case and never hangs it.
bool WarteBis(const std::function<bool()> &bedingung, int grenzeMs = 5000);

// A receiver for QDesktopServices::setUrlHandler (method "oeffne") that opens nothing: help
// pages and handed-over files stay shut while a test presses every button.
QObject *GibStillenAdressempfaenger();
