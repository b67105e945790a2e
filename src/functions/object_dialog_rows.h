// What the vertical-lines dialog and the areas dialog share: the bound edits (decimal
// separator fix, validity colours, the check for logarithmic axes), the help button, and the
// owner-drawn items of their line-style lists.
//
// Both dialogs are created in the start-up list and opened by the function panel's buttons
// SpeedButton11 and SpeedButton9, which set their property `geklickt`; each row control carries its
// row as "tag" (a handler's element is row + 8, or + 7, on the second tab), and a change redraws
// once `geklickt`. The bound edits colour pink a value of at most 0 on a logarithmic axis.
// `InstalliereFlaechenUndSenkrechtenDienste` installs their refresh routines
// `FlaechenDlg_ZeigeFlae` and `SenkrechteDlg_zeigeSenk`, which the document readers run.
#pragma once

#include "platform/core/color.h"

#include <QString>
#include <QStyledItemDelegate>

#include <functional>

class QAbstractButton;
class QComboBox;
class QLineEdit;

inline constexpr TColor kGrenzeGueltig = 0xC8FFE6; // light green
inline constexpr TColor kGrenzeUngueltig = 0xC8E6FF; // pink

// The first foreign decimal separator of the edit's text becomes the current one; the text is
// written back with the caret at its end. True when the text was changed (the edit's change
// handler then runs again on the corrected text).
bool KorrigiereTrennzeichen(QLineEdit *edit);

// Logarithmic axes take effect for the bounds: the main window shows a function tab (module
// "Funktionen" with kind tab 0 or 4) or the module "Daten".
bool LogPruefungAktiv();

// Colours an edit while it is typed: light green when LiesZahl reads it, pink otherwise, and
// pink for a value of at most 0 on a logarithmic axis (logAchse, under LogPruefungAktiv).
void FaerbeGetipptesEdit(QLineEdit *edit, bool logAchse);

// Colours an edit when the dialog is refreshed: light green when the plain decimal conversion
// reads it, pink otherwise; a number of at most 0 on a logarithmic axis turns pink.
void FaerbeGeladenesEdit(QLineEdit *edit, bool logAchse);

// Opens the help page `seite` (such as "/fb2.html") under the help base address through the
// button's hint, which is emptied again.
void OeffneDialoghilfe(QAbstractButton *knopf, const QString &seite);

// Items "1." .. "9." of a line-style list, each drawn as its line in the colour that
// `farbe` gives for the list.
class TLinienstilDelegate : public QStyledItemDelegate
{
public:
    TLinienstilDelegate(QComboBox *liste, std::function<TColor()> farbe);
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    std::function<TColor()> farbe_;
};

// Draws line-style item `index` (0..8) into `r` in colour `farbe`.
void ZeichneLinienstilEintrag(QPainter &p, const QRect &r, int index, TColor farbe);

// Fills a line-style list with "1." .. "9." and gives it the drawing above.
void RichteLinienstillisteEin(QComboBox *liste, std::function<TColor()> farbe);
