// Boxes, questions and choosers belong to the window they were asked from: the program keeps
// many of its windows above all others (the tool dialogs, the overview, the settings dialog),
// and a modal box that the window manager stacks among the ordinary windows opens hidden under
// the window that asked, so the program looks frozen. One application filter makes each modal
// dialog, as it is shown, a dependent (transient) window of the window it was asked from: the
// active window, or, when none of the program's windows is active, the window of the dialog's
// parent. The window manager keeps a dependent window above its owner, also above an owner kept
// on top. Information boxes, questions, colour and font choosers and file dialogs all open
// through `QDialog::exec` and meet the rule without code of their own.
#pragma once

class QWidget;

// The window a box asked now from `frager` (a control or window; may be null) belongs to: the
// active window of the program when it is shown, else the window of `frager`; null when
// neither is shown.
QWidget *GibFragendesFenster(const QWidget *frager);

// Installs the rule once for the application (later calls do nothing).
void InstalliereBoxbesitzer();

// For tests: whether the rule is installed, and its removal.
bool BoxbesitzerInstalliert();
void EntferneBoxbesitzer();
