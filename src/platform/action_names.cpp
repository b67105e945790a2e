#include "platform/action_names.h"

#include <QAction>

TAktionsnamen::TAktionsnamen(const QObject *wurzel)
{
    if (!wurzel)
        return;
    // findChildren walks depth first in both forms, so each name keeps its order.
    for (QAction *aktion : wurzel->findChildren<QAction *>())
        if (const QString name = aktion->objectName(); !name.isEmpty())
            m_aktionen[name].append(aktion);
}
