// The help and gallery buttons of the stochastics pages: each opens a page of the online help,
// whose address is the help base of the text table plus the button's page.
#pragma once

#include <QString>

class QObject;
class QToolButton;
class QWidget;

// One help button: its name, the address suffix after the help base, and whether its hint
// reads "Galerie" afterwards (else it is emptied).
struct THilfeKnopf
{
    const char *Name;
    const char *Suffix;
    bool GalerieHinweis;
};
// The table, and the row of a button name (null for another name).
const THilfeKnopf *HilfeKnopf(const QString &name);

// The help address of a button of the table; empty for another name.
QString HilfeAdresse(const QString &name);

// Creates the buttons: the gallery buttons of "Norm." and "Bin." on those pages, the buttons of
// pages built later hidden in `panel` (the "Test" page takes its own, the tree pages theirs
// through `SetzeBaumhilfeknoepfe`).
void ErzeugeHilfeknoepfe(QWidget *seiteNorm, QWidget *seiteBin, QWidget *panel);

// Puts the buttons of the tree pages on their pages: "Aufgabe" and "Galerie" of "Baum" in a row
// below its last group, those of "Urne" beside the examples button `beispiele` in its row.
void SetzeBaumhilfeknoepfe(QWidget *panel, QWidget *seiteBaum, QWidget *seiteUrne, QWidget *beispiele);

// Captions and hints in the current language (the buttons below `panel`).
void BeschrifteHilfeknoepfe(QWidget *panel);

// The click of a help button: puts the address into the hint, opens it, then restores the hint.
void HilfeKnopfClick(QObject *Sender);
