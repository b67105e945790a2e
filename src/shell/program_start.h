// Program start: the fixed order in which the forms are created, the splash progress steps
// between them, the document named on the command line and the start-up globals. `Form1` is
// created first, the graph window `Graphik` 57th.
#pragma once

#include "shell/start_state.h"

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
// is registered under its reference name. The hidden dialogs of the polygon family are left to
// their first use (GibFormular builds them, labelled and in the state the start leaves). Returns
// the number of steps taken.
int ErzeugeFormulare(const std::function<void()> &splashSchritt);

// The program's main routine after the application object exists: creates the forms, shows
// the main window and runs the message loop. Returns the exit code.
int Programmstart();

