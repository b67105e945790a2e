// Where the keys go, one rule each for every window of the program (one application filter):
// - A window that the user's click or key opens becomes the active window, so the keys typed
//   next reach it and not the window that was clicked: the focus goes to the control its own
//   handler chose, else to its first edit, else to its default button, else to its first
//   control that takes the Tab focus. A window the program shows on its own (at start, a
//   message) is left to the window manager, and so are the main windows (those that name a
//   quiet control), which a layout shows again rather than the user opens.
// - Return and Enter on a button that has the focus press that button, whatever its class
//   (push button, tool button, a speed button drawn by the program), as Space does; Qt would
//   pass the key on to the dialog, which pressed its default button or nothing. Check boxes and
//   radio buttons keep the desktop's way: Space ticks them, Return answers the default button.
// - A window can name a quiet control (the drawing, the main input) that takes the focus when
//   the control a focus step names is hidden or disabled, and when Qt picks a text field of it
//   on its own: Qt passes the focus of a control being hidden to the next one in the Tab order,
//   and gives a window activated without a focused control its first one, so keys typed next
//   landed in a caption the user never chose.
#pragma once

class QWidget;

// Gives `ziel` the focus when it is shown and enabled in a shown (or showing) window; otherwise
// its window's quiet control takes the focus, when that one can. True when `ziel` took it.
// Every focus step of the program names its control through this routine.
bool FokussiereSicher(QWidget *ziel);

// Names `steuerelement` the quiet control of its window (see above).
void SetzeRuhefokus(QWidget *steuerelement);

// Installs the rules once for the application (later calls do nothing).
void InstalliereFokusregeln();

// For tests: whether the rules are installed, and their removal.
bool FokusregelnInstalliert();
void EntferneFokusregeln();
