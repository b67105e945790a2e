/*
 * Builds one vertical tab per module and paints the bar itself: tabSizeHint reserves room for
 * upright text, paintEvent draws the turned captions into it.
 */
#include "windows/module_tab_set.h"

#include "windows/module.h"

#include <QPainter>
#include <QStyleOptionTab>
#include <QTransform>

TModulTabSet::TModulTabSet(QWidget *parent) : QTabBar(parent)
{
    setShape(QTabBar::RoundedWest);
    setExpanding(false);
    setDrawBase(false);
    // Added in ascending order, so a tab's index is its module number; paintEvent looks up the
    // colour by it.
    for (int modul = 0; modul < ModulAnzahl; ++modul)
        addTab(GibModulname(modul));
}

QSize TModulTabSet::tabSizeHint(int index) const
{
    const QFontMetrics metrik(font());
    // Vertical tabs: the text runs upwards, so the length of the text is the tab's height.
    return QSize(metrik.height() + 10, metrik.horizontalAdvance(tabText(index)) + 18);
}

void TModulTabSet::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QColor rand(0x80, 0x80, 0x80);
    for (int i = 0; i < count(); ++i) {
        const QRect r = tabRect(i);
        const bool aktiv = i == currentIndex();
        p.fillRect(r, aktiv ? GibModulQFarbe(i) : palette().color(QPalette::Button));
        p.setPen(rand);
        // The outline reaches one pixel past the given size, hence the shrinking.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.save();
        p.translate(r.center());
        p.rotate(-90);
        QFont f = font();
        f.setBold(aktiv);
        p.setFont(f);
        p.setPen(palette().color(QPalette::ButtonText));
        // Sides swap under the rotation: a tab 24 wide and 90 high gives (-45, -12, 90, 24),
        // centred on the moved origin.
        const QRect textRect(-r.height() / 2, -r.width() / 2, r.height(), r.width());
        p.drawText(textRect, Qt::AlignCenter, tabText(i));
        p.restore();
    }
}
