// What the start-up leaves for everyone: the created forms by their reference names, the
// command-line document and the start-up globals. The start-up itself (shell/program_start.h)
// sits above all windows; this part sits below them.
//
// The hidden dialogs of the polygon family (`VieleckDlg`, `ViereckDlg`, `DreieckDlg`,
// `WinkelDlg`, `KreisbogenDlg`) are not created at start but on their first use: `GibFormular`
// builds such a form (labelled, in the state a Reset leaves, mirroring the tools), while
// `GibFormularFallsGebaut` does not, for those who only hide, mirror or refresh it; their Reset
// services empty the records alone while a dialog is not built.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <span>

class QWidget;

// One form of the start-up order: its class name ("TForm1"; the global reference drops the
// "T") and the splash progress steps right after it.
struct TFormularklasse
{
    const char *klasse;
    int splashSchritte;
};

// The 75 forms in their creation order, with the splash steps (34 in all). The start-up
// (shell/program_start.h) creates those the program has, in this order.
std::span<const TFormularklasse> GibFormularklassen();

// A form by its reference name ("Form2", "EinheitXDlg"); a form the start left to its first use
// is built now. Null when the program has no such form.
QWidget *GibFormular(const QString &name);

// The form when it has been built, else null: for those who only hide, mirror or refresh a
// form, which a form built later shows by itself.
QWidget *GibFormularFallsGebaut(const QString &name);

// Whether the program has the form, built or left to its first use.
bool FormularVorhanden(const QString &name);

// Registers a form under its reference name (done by ErzeugeFormulare; tests use it too).
void MeldeFormularAn(const QString &name, QWidget *form);

// Registers a form that is built on its first use: `bauer` builds it and registers it with
// MeldeFormularAn (done by ErzeugeFormulare).
void MeldeBauerAn(const QString &name, std::function<QWidget *()> bauer);

// Deletes the created forms in reverse order of creation and forgets the forms not built.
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
