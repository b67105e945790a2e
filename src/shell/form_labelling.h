// Labelling every window from the text table: the start-up form's routines `beschriften` and
// `beschriftenBeispielButtons`, driven by the label lists in resources/labels/.
//
// A window is labelled when it exists: its class must stand in the start-up order
// (shell/program_start.h), and it is found by its reference name (the class name without the
// leading "T") among the created forms or the top-level widgets; its controls are found by
// objectName, leaving out the forms and dialogs built inside it, and where a name stands for
// several controls, by the containers of the item's section ("under A > B"). Items for windows or controls that do not exist yet are skipped and apply as
// soon as they exist (at the next run, or through BeschrifteFenster for a window built late).
// States that other parts of the program own (tool mode, tree layout, ...) and their own
// labelling routines are registered here.
#pragma once

#include "shell/label_list.h"
#include "shell/label_registry.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QWidget;

// `TFormOeffne.beschriften`: sets the decimal separator from entry 9, writes every label list
// in order and ends with CheckKomma.
void beschriften();

// `TFormOeffne.beschriftenBeispielButtons`: captions and widths of the main window's four
// Lyapunov example buttons and the visibility of the "c" buttons, by the state
// "LjapunowFormel".
void beschriftenBeispielButtons();

// Writes the items of one list in order (the routine's own lists, or a list of a window
// that labels itself).
void WendeLabelListeAn(const TLabelListe &liste);

// Writes only the items of the window of class `klasse` ("TForm2") and the registered
// labelling routines called for it: for a window created after the last full run.
void BeschrifteFenster(const QString &klasse);


// A state by name: the registered one (shell/label_registry.h), else the built-in one.
QVariant GibLabelZustand(const QString &name);

// The label lists in the order the labelling writes them.
const QList<TLabelListe> &GibLabelListen();

// The reference name of a window class of the start-up order ("TForm1" -> "Form1"), or empty
// for a class the program does not know.
QString LabelFensterName(const QString &klasse);
// The existing window of a class, or null.
QWidget *GibLabelFenster(const QString &klasse);

// Faults of the lists: unreadable lines and items naming unknown windows or forms.
QStringList PruefeLabelListen();

// An item whose window, control or routine does not exist yet, or whose control is of a kind
// that cannot take what the item writes.
struct TFehlendesLabelZiel
{
    QString ort;      // "file:line"
    QString fenster;  // class name, or the routine's form
    QString ziel;     // control name (with the reason when it exists), "(window)" or "call Routine"
};
// Every item of the lists that cannot be applied now, in list order.
QList<TFehlendesLabelZiel> FehlendeLabelZiele();
// Every target of an item that stands for more than one control of its window, even inside
// the item's containers (`ziel` tells how many).
QList<TFehlendesLabelZiel> MehrdeutigeLabelZiele();

// Installs beschriften and BeschrifteFenster as the services of the same name, for the windows
// and modules, which sit below the labelling.
void InstalliereBeschriftungslisten();
