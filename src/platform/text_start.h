// Every text the program writes into a line edit shows its start: Qt leaves the caret after the
// last character of a text set from code, so an edit narrower than its text shows the end
// ("17959" of "6.28318530717959"). One application filter puts the caret before the first
// character after each write that changes the text, in every line edit, those of spin boxes and
// editable combo boxes included; it hears the write where every write passes, the edit's text
// control, so a write made while the edit's signals are blocked (a twin copied, a field filled
// without running its handler) shows its start too. What the user types, and a caret that code
// places after its write, stay as they are; a twin written with the text the user is typing
// into another edit (the graph window's equation beside the main window's) takes that edit's
// caret, so the user's place is the same in both.
#pragma once

class QLineEdit;

// Installs the rule once for the application (later calls do nothing).
void InstalliereTextanfang();

// For tests: whether the rule is installed, and its removal.
bool TextanfangInstalliert();
void EntferneTextanfang();
