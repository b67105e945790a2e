/*
 * Sizes a dialog from the outermost control edges found on its tab pages, plus the frame around
 * those pages.
 */
#include "stochastics/dialog_size.h"

#include <QTabWidget>

QSize NoetigeDialoggroesse(const QTabWidget *seiten, int unten)
{
    QSize noetig(0, 0);
    for (int i = 0; i < seiten->count(); ++i)
        if (const QWidget *seite = seiten->widget(i))
            for (const QWidget *k : seite->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
                noetig = noetig.expandedTo(QSize(k->geometry().right() + 8, k->geometry().bottom() + 8));
    // Tab bar and frame are measured on the current page; without one they count as zero.
    const QWidget *aktuell = seiten->currentWidget();
    const QSize rand = aktuell ? seiten->size() - aktuell->size() : QSize(0, 0);
    return {noetig.width() + rand.width() + 4, noetig.height() + rand.height() + unten};
}
