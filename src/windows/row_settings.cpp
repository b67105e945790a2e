#include "windows/row_settings.h"

#include "formula/function_object.h"
#include "functions/function_rows.h"
#include "functions/line_style_items.h"
#include "platform/colors.h"
#include "windows/main_window.h"

#include <QComboBox>
#include <QMenu>
#include <QPainter>
#include <QStyledItemDelegate>

std::function<void(QMenu *menue, const QPoint &ort)> ZeigeMenue = [](QMenu *menue,
                                                                     const QPoint &ort) {
    if (menue)
        menue->exec(ort);
};

namespace {

// Draws the line-style items in the current row's colour; items "10." and "11." by its kind.
class TStrichstilDelegat : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *p, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const TColor farbe = AktuelleFunktion ? AktuelleFunktion->GibFarbe() : 0;
        const int art = GibFunktionsart(Funktionsnummer);
        ZeichneStrichstilEintrag(*p, option.rect, index.row(), ColorToQColor(farbe),
                                 art >= faPolar && art <= faFlaeche);
        if (option.state & QStyle::State_Selected) {
            p->save();
            p->setPen(QPen(option.palette.highlight().color(), 1, Qt::DotLine));
            p->drawRect(option.rect.adjusted(0, 0, -1, -1));
            p->restore();
        }
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), 14);
    }
};

} // namespace

void ZeichneStrichstile(QComboBox *combo)
{
    if (combo)
        combo->setItemDelegate(new TStrichstilDelegat(combo));
}
