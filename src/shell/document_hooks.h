// What the shell's dialogs need of the document writer and the main window, installed by
// their owners at start. Until one is installed the dialogs treat it as failed.
#pragma once

#include <QString>
#include <functional>

// Writes the current document in the current format to `pfad`; true when it was written.
extern std::function<bool(const QString &pfad)> SchreibeDokumentNach;

// Runs the main window's save command (which may ask for a file name); true when the
// document was saved, false when the user cancelled or writing failed.
extern std::function<bool()> SpeichereDokument;

// Ends the program after a confirmed exit: sets the main window's stop flag, hides the main
// window, the value table and the graph window, and closes the main window.
extern std::function<void()> BeendeProgramm;
