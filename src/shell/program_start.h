// Program start: the fixed order in which the forms are created, the splash progress steps
// between them, the document named on the command line and the start-up globals.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QWidget;

// One form of the start-up order.
struct TFormularEintrag
{
    const char *klasse;        // class name, "TForm1"; the global reference drops the "T"
    QWidget *(*erzeuge)();     // creates the form into its global reference; null until the
                               // program has that form
    int splashSchritte;        // splash progress steps right after this form
};

// The 75 forms in their creation order, with the splash steps (34 in all).
const std::vector<TFormularEintrag> &GibErzeugungsreihenfolge();

// Creates the forms in order, calling splashSchritt once per progress step; each created form
// is registered under its reference name. Returns the number of steps taken.
int ErzeugeFormulare(const std::function<void()> &splashSchritt);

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

// The program's main routine after the application object exists: creates the forms, shows
// the main window and runs the message loop. Returns the exit code.
int Programmstart();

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
