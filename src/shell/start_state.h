// What the start-up leaves for everyone: the created forms by their reference names, the
// command-line document and the start-up globals. The start-up itself (shell/program_start.h)
// sits above all windows; this part sits below them.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// A created form by its reference name ("Form2", "EinheitXDlg"); null when it does not exist.
QWidget *GibFormular(const QString &name);

// Registers a form under its reference name (done by ErzeugeFormulare; tests use it too).
void MeldeFormularAn(const QString &name, QWidget *form);

// Deletes the created forms in reverse order of creation.
void GibFormulareFrei();

// The document path of the command line: a single argument as it stands, several joined with
// blanks (a path split at its blanks). Accepted when its last four characters, in any case,
// name a document type (".KVD", ".KVN", ".KVF", ".DAT", ".K11", ".K12" or "KV12", so also a
// name ending in "kv12" without a dot); otherwise empty. Whether the file exists is checked
// when the start opens it, which reports a missing file or a folder.
QString GibStartdatei(const QStringList &argumente);

// False until the start-up completion has finished.
extern bool StartAbgeschlossen;
// The accepted command-line document, or empty.
extern QString Startdatei;
// Running under Wine; never on this platform.
extern bool WineModus;
// Pixel corrections of the docked position and height for the window frame in use.
extern int DockKorrekturX, DockKorrekturY, DockKorrekturH;
// Width added to the value table's nominal width when it is docked.
extern int Rahmenzugabe;
// The start screen has faded out.
extern bool SplashBeendet;
