// What the main window's print and export commands ask of the print dialog and the copy-and-
// export dialog: which options, captions and pages they show. The dialogs themselves belong
// to printing and export, which install the services DruckDlg_Zeige and KopierDlg_Zeige.
#pragma once

#include <QString>

struct TDruckauftrag
{
    bool cb1Sichtbar = true;       // value-table or info-table option
    QString cb1Text;               // its caption
    QString cb4Text;               // header option
    QString titel;                 // dialog caption
    bool fraktal = false;          // printer bitmap of a fractal picture (GroupBox3, not 2)
    bool cb3Sichtbar = true;       // black grid lines
};

struct TExportauftrag
{
    bool tabellenseite = true;     // the page "Kopieren der Tabelle" is offered
    bool cb3Sichtbar = true;       // black grid lines
    bool speicherseite = false;    // the page "Speichern der Grafik" is shown; else the page shown stays
};
