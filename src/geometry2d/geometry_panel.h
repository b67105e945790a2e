// The geometry panel of the main window (Panel2, shown in "Geometrie" and "3D Geometrie"):
// the variant switch TabControl5, the point-snap row with "Foto mit", and the list buttons
// that show or hide the object dialogs. The list buttons are one table; a row exists once its
// dialog does.
//
// The variant switch `TabControl5Change` writes settings byte 7 and `AllesSp.Form1Sp.Bool1`, saves
// the settings and applies the variant through `TabSet1Click`; only a user's click on a tab asks
// the reset question, the service (documents, examples, hotkeys) never does. The tool buttons other
// parts make (kits, assistants) join `PanelTas` on every module switch
// (`UebernimmWerkzeugknoepfe`); both groups are laid out by `OrdneKnopfreihen` (button_rows.h).
#pragma once

#include <QString>

class QObject;
class QWidget;
class TForm1;

// A list button: its control, design caption, the dialog it toggles in "Geometrie" and in
// "3D Geometrie" (by form name; null when the button runs a main-window handler instead),
// the edit that gets the focus, or the main-window handler.
struct TListenknopf
{
    const char *knopf;
    const char *text;
    const char *dialog;
    const char *dialog3D;
    const char *edit;
    void (TForm1::*handler)(QObject *);
    bool nurEben; // the button is hidden in "3D Geometrie" (its menu entry stays)
    // In "3D Geometrie": the tab indices von..bis of the dialog that belong to the button
    // (the planar dialog's triangles, parallelograms, planes); bis 0: the whole dialog.
    int vonReiter = 0, bisReiter = 0;
    // The edit that gets the focus in "3D Geometrie" when it is another one.
    const char *edit3D = nullptr;
};
// The rows, in the order the panel shows them.
const TListenknopf *GibListenknoepfe(int &anzahl);

// The toggle of every list button: a shown dialog is hidden; otherwise it is marked as opened
// by the user (`geklickt`), shown and its first edit gets the focus with the caret at the end.
// True when the dialog is shown afterwards.
bool SchalteDialog(QWidget *dialog, const char *edit);
// The dialog a list button toggles in the module shown now (null when it has none yet).
QWidget *Listendialog(const TListenknopf &knopf);
// Shows the list buttons whose dialog exists in the module shown now, hides the others.
void ZeigeListenknoepfe();
// The list button's toggle for the module shown now.
void SchalteListenknopf(const TListenknopf &knopf);

// The help page of "Hilfe" (relative to the help base address): the page of the tool at work,
// else the start page of the module ("gIs.html", "3d1.html").
QString Geometriehilfeseite();

// Builds the panel's groups and buttons into Panel2 of the main window.
void ErzeugeGeometriepanel(TForm1 &f);

// The variant switch: settings byte 7 and the document's variant from the tab, the settings
// saved, the variant applied to both windows. `gefragt` asks the reset question (only when
// the user clicked a tab of TabControl5).
void TabControl5Change(bool gefragt);

// "Assist. Fläche" and "Assistent: Fläche": the surface assistant is closed when it shows,
// otherwise its tool (which loads and shows it) is chosen.
void FlaechenBClick();

// Installs the panel's services (the panel builder, the variant switch).
void InstalliereGeometriepaneldienste();
