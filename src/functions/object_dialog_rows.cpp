/*
 * Serves the number fields and the line-style list of dialogs. Field texts get the program's
 * decimal separator and a background that tells whether they hold a usable number, where a
 * logarithmic axis also demands a value above 0. The list shows nine strokes through
 * TLinienstilDelegate, which asks for its colour at each paint.
 */
#include "functions/object_dialog_rows.h"

#include "axes/axis_settings.h"
#include "formula/pi_fraction_text.h"
#include "functions/edit_colors.h"
#include "functions/function_rows.h"
#include "platform/colors.h"
#include "platform/core/number_text.h"
#include "platform/core/numbers.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "windows/main_window.h"
#include "windows/module_tab_set.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QTabBar>

#include <cmath>

bool KorrigiereTrennzeichen(QLineEdit *edit)
{
    const bool komma = DecimalSeparator() == QLatin1Char(',');
    const QChar fremd = komma ? QLatin1Char('.') : QLatin1Char(',');
    QString text = edit->text();
    const qsizetype i = text.indexOf(fremd);
    if (i < 0)
        return false;
    // Replaces the first foreign mark alone: with a comma as separator 1.5.2 becomes 1,5.2.
    // setText emits textChanged, so a handler of that signal which calls this function runs again
    // inside it; each pass removes one mark, so that ends.
    text[i] = DecimalSeparator();
    edit->setText(text);
    edit->end(false);
    return true;
}

bool LogPruefungAktiv()
{
    if (!Form1 || !Form1->TabSet1)
        return false;
    // Without the tab control the explicit tab 0 is assumed.
    const int art = Form1->TabControl3 ? Form1->TabControl3->currentIndex() : 0;
    return LogAchseWirksam(true, Form1->TabSet1->currentIndex(), art);
}

void FaerbeGetipptesEdit(QLineEdit *edit, bool logAchse)
{
    const std::optional<double> wert = LiesZahl(edit->text());
    bool gueltig = wert.has_value();
    // A typed -2 is valid on a linear axis and invalid where the logarithmic check applies.
    if (logAchse && LogPruefungAktiv() && (!wert || *wert <= 0))
        gueltig = false;
    SetzeHintergrund(edit, gueltig ? kGrenzeGueltig : kGrenzeUngueltig);
}

void FaerbeGeladenesEdit(QLineEdit *edit, bool logAchse)
{
    const std::optional<long double> wert = TextToFloat(edit->text());
    SetzeHintergrund(edit, wert ? kGrenzeGueltig : kGrenzeUngueltig);
    if (wert && logAchse && LogPruefungAktiv() && *wert <= 0)
        SetzeHintergrund(edit, kGrenzeUngueltig);
}

void OeffneDialoghilfe(QAbstractButton *knopf, const QString &seite)
{
    // The page travels in the tool tip, which is emptied afterwards; a tool tip the button had
    // before is lost.
    knopf->setToolTip(Sprachtext(521) + seite);
    OeffneBitBtnHinweis(knopf);
    knopf->setToolTip(QString());
}

namespace {

void Strich(QPainter &p, int x1, int x2, int y)
{
    p.drawLine(x1, y, x2, y);
}

} // namespace

void ZeichneLinienstilEintrag(QPainter &p, const QRect &r, int index, TColor farbe)
{
    p.save();
    p.fillRect(r, Qt::white);
    const int L = r.left(), R = r.right(), y = r.top() + r.height() / 2;
    constexpr int kBreite[] = {1, 3, 5, 1, 1, 3, 3, 5, 5};
    // Other indices leave just the white ground. The restore balances the save above before the
    // early return.
    if (index < 0 || index > 8) {
        p.restore();
        return;
    }
    QPen stift(ColorToQColor(farbe));
    stift.setWidth(kBreite[index]);
    stift.setCapStyle(Qt::FlatCap);
    if (index == 3)
        stift.setStyle(Qt::DotLine);
    if (index == 4)
        stift.setStyle(Qt::DashLine);
    p.setPen(stift);
    switch (index) {
    case 5:
    case 7: {
        const int lang = index == 5 ? 4 : 3, abstand = index == 5 ? 8 : 10;
        int x = L + 5;
        do {
            Strich(p, x, x + lang, y);
            x += abstand;
        } while (x < R - 5);
        break;
    }
    case 6:
    case 8: {
        const int lang = index == 6 ? 17 : 16, abstand = index == 6 ? 24 : 25;
        int x = L + 5;
        do {
            Strich(p, x, x + lang, y);
            x += abstand;
        } while (x < R - 15);
        // Closes the line with a last piece. For index 8 with L = 0 and R = 65 the dashes run from
        // 5 to 21 and 30 to 46, and this one from 55 to 60.
        Strich(p, x, R - 5, y);
        break;
    }
    default:
        Strich(p, L + 5, R - 5, y);
    }
    p.restore();
}

TLinienstilDelegate::TLinienstilDelegate(QComboBox *liste, std::function<TColor()> farbe)
    : QStyledItemDelegate(liste), farbe_(std::move(farbe))
{
}

void TLinienstilDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    // Calling an empty callback would throw, so black stands in for it.
    ZeichneLinienstilEintrag(*painter, option.rect, index.row(), farbe_ ? farbe_() : clBlack);
    if (option.state & QStyle::State_Selected) {
        painter->save();
        painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
}

void RichteLinienstillisteEin(QComboBox *liste, std::function<TColor()> farbe)
{
    // The row number picks the stroke, so the list has to be empty before: items already there
    // would shift the nine, and rows past 8 paint blank.
    for (int i = 1; i <= 9; ++i)
        liste->addItem(QString::number(i) + QLatin1Char('.'));
    liste->setItemDelegate(new TLinienstilDelegate(liste, std::move(farbe)));
}
