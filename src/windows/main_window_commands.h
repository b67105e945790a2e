// The small commands of the main window: the interactive tools menu, print and export, window
// toggles, the table button, the tool-dialog buttons and the menu buttons. The decisions are
// free functions over plain values so that tests check them without dialogs.
//
// Print and export decide what the dialogs offer (`GibDruckauftrag`, `GibExportauftrag`,
// shell/print_requests.h) and hand that to the services `DruckDlg_Zeige` and `KopierDlg_Zeige`; the
// graph window's file menu shows its print, copy and export items only while those services are
// installed. The command controls that live in other panels (the accessory row, the "2D" buttons,
// the family colour button, the fractal bitmap items) are built by table in
// main_window_command_buttons.cpp.
#pragma once

#include "shell/print_requests.h"

#include <QRect>
#include <QString>

#include <span>

class QGroupBox;
class QMenu;
class QToolButton;
class QWidget;
class TForm1;

// The window toggle of the main window's dialog buttons: a shown window is hidden; otherwise
// it is marked as opened by the user ("geklickt") and shown. True when it is shown afterwards.
bool Umschalten(QWidget *fenster);
// Raises the shown window and makes it the active one, so that the keys typed next go to it.
void Aktiviere(QWidget *fenster);
// Makes the window the active one and puts the focus into its edit of that name with the caret
// at its end, when the edit can take it.
void Fokussiere(QWidget *fenster, const char *edit);

// The black-grid-lines option is offered unless the grid code shows no grid ("0" first) or
// has a blank second character.
bool GitterlinienOptionSichtbar(const QString &linemode);

// The value-table option text of the print dialog: entry 155, the equation and, for a family
// whose table parameter edit holds a valid value, "  für  " parameter "=" value; entry 155 +
// " ?" when the equation is not valid.
QString GibWertetabellentext(const QString &gleichung, bool gleichungOK, bool schar,
                             bool parameterGueltig, const QString &parameter,
                             const QString &wert);

// Whether one of the circles 1 .. 10 of the document has a hatched fill ("3", "4" or "5").
bool HatSchraffiertenKreis();

// What the print command decides from the state of the program.
struct TDrucklage
{
    int modul = 0;
    bool baumseite = false;       // module 2 on a probability-tree page
    bool geometrieFlag = false;   // settings byte 130
    bool deutsch = true;
    bool fraktalmodus = false;    // Modusnummer 41 .. 43
    int stochastikSeite = 0;
    QString wertetabellentext;
    QString linemode;
};
TDruckauftrag GibDruckauftrag(const TDrucklage &lage);

// The export command: the table page and the grid option by module, and whether the dialog
// opens on its save page.
TExportauftrag GibExportauftrag(int modul, bool baumseite, const QString &linemode, bool speicherseite);

// Unit texts of the label dialog's axis page: y by the factor, x by the x-unit slider.
QString GibEinheitstextY(double faktory);
QString GibEinheitstextX(double faktor, int schieberstellung);

// The entries of the "Interaktiv" menu: their module (-1: 2 in "Stochastik", 3 otherwise),
// fractal type (-1: none), the graph window's tool (control or menu entry by name) and whether
// the tool button is pressed first.
struct TWerkzeugeintrag
{
    const char *name;
    int modul;
    int fraktaltyp;
    const char *werkzeug;
    bool druecken;
};
const TWerkzeugeintrag *GibWerkzeugeintrag(const QString &name);

// The module the geometry entries of the "Interaktiv" menu work in: the geometry module shown
// ("Geometrie" or "3D Geometrie") stays, "Stochastik" stays, any other module gives 4.
int GibMenueModul(int modul);

// The buttons and items of the commands that live in the input panels and menus: the "2D"
// buttons, the family panel's colour button, the fractal copy item and the tutorial item of
// the help menu.
void ErzeugeBefehlsknoepfe(TForm1 &f);
// The graph window's menu of 2D objects (PopupMenu7), once the construction tools built it.
QMenu *GibZweiDMenue();
// The function panel's "2D" button shows while that menu exists.
void PasseZweiDKnoepfeAn(TForm1 &f);

// The dialog launchers of the input panels: each panel of a module (functions, data,
// stochastics pages) has its own twins of "Editor", "Beschriftung", "Senkrechte", "Punkte",
// "Flächen" and "2D", which open the same dialogs as the function panel's buttons.
enum class TStarterart { Editor, Beschriftung, Senkrechte, Punkte, Flaechen, ZweiD };
struct TDialogstarter
{
    const char *name;
    TStarterart art;
    QRect platz;
};
// The launcher `s` in `eltern` with its caption, hint and handler; a launcher of that name that
// already exists in the main window (a "2D" button waiting hidden) moves there.
QToolButton *ErzeugeDialogstarter(TForm1 &f, QWidget *eltern, const TDialogstarter &s);
// The group " Bearbeiten " named `name` at `platz` of `seite` with the launchers `starter`.
QGroupBox *ErzeugeBearbeitengruppe(TForm1 &f, QWidget *seite, const char *name, const QRect &platz,
                                   std::span<const TDialogstarter> starter);
