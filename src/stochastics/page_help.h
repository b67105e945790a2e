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
// pages not built yet hidden in `panel`.
void ErzeugeHilfeknoepfe(QWidget *seiteNorm, QWidget *seiteBin, QWidget *panel);

// Captions and hints in the current language (the buttons below `panel`).
void BeschrifteHilfeknoepfe(QWidget *panel);

// The click of a help button: puts the address into the hint, opens it, then restores the hint.
void HilfeKnopfClick(QObject *Sender);
