// Boxes, questions and choosers belong to the window they were asked from: the program keeps
// many of its windows above all others (the tool dialogs, the overview, the settings dialog,
// the designer twin), and a modal box that the window manager stacks among the ordinary windows
// opens hidden under them, so the program looks frozen. One application filter sees each modal
// dialog as it is shown and
// - makes it a dependent (transient) window of the window it was asked from: the active window,
//   or, when none of the program's windows is active, the window of the dialog's parent; the
//   window manager keeps a dependent window above its owner;
// - while a window of the program that stays on top is shown, makes it a dependent of such a
//   window instead (of the asking window when that one stays on top): a dependent of a window
//   kept on top is kept on top as well, and the box opens above all of them;
// - opens a colour or font chooser centred over the window it belongs to (inside its screen's
//   work area), not over a parent that may be hidden or at the screen's edge.
// Information boxes, questions, colour and font choosers and file dialogs all open through
// `QDialog::exec` and meet the rule without code of their own.
// A box that closes, and any other window of the program (but the main windows) that closes
// while it has the keys, gives the keys back to the window it was asked or opened from (the
// window active as it was shown), or, when that one is hidden too, to the one that came from;
// keys the window system still sends to the closed window, and keys typed after a box closed
// while that window is not active yet (the window manager may make another one active first),
// go there too, until the user presses a mouse button or another window shows.
//
// A window opened from another one that must stay above it (a tool window of a dialog that
// stays on top) names that window as its owner with `SetzeBesitzer`; the same filter makes it
// a dependent window of its owner at each showing, and raises it again above the windows after
// each activation of a window and each box that goes.
#pragma once

class QWidget;

// The window a box asked now from `frager` (a control or window; may be null) belongs to: the
// active window of the program when it is shown, else the window of `frager`; null when
// neither is shown.
QWidget *GibFragendesFenster(const QWidget *frager);

// The control the next key goes to: the focused one; after a window closed with the keys, while
// no shown window is active yet, the focused control of the window it gives them back to (or that
// window itself). Null when none.
QWidget *GibTastenempfaenger();

// `fenster` (a top-level window) belongs to `besitzer` from now on (null: to no window but its
// parent's): shown, it stays above it.
void SetzeBesitzer(QWidget *fenster, QWidget *besitzer);

// Installs the rule once for the application (later calls do nothing).
void InstalliereBoxbesitzer();

// For tests: whether the rule is installed, and its removal.
bool BoxbesitzerInstalliert();
void EntferneBoxbesitzer();
