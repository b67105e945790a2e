// The actions below a window by objectName, taken by one walk: for code that looks up many
// names in one large window (wiring the menu items of the examples and inserts) and creates no
// action while it does.
#pragma once

#include <QHash>
#include <QList>
#include <QString>

class QAction;
class QObject;

class TAktionsnamen
{
public:
    // Every action below `wurzel` (none for null).
    explicit TAktionsnamen(const QObject *wurzel);

    // The actions named `name`, in the order findChildren<QAction *>(name) gives them.
    QList<QAction *> operator[](const QString &name) const { return m_aktionen.value(name); }

private:
    QHash<QString, QList<QAction *>> m_aktionen;
};
