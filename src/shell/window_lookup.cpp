#include "shell/window_lookup.h"

#include <QAction>
#include <QApplication>
#include <QWidget>

namespace {

QList<QAction *> Aktionen(const char *name)
{
    QList<QAction *> gefunden;
    for (QWidget *fenster : QApplication::topLevelWidgets())
        gefunden += fenster->findChildren<QAction *>(QLatin1String(name));
    return gefunden;
}

} // namespace

QWidget *GibFenster(const QString &name)
{
    for (QWidget *fenster : QApplication::topLevelWidgets())
        if (fenster->objectName() == name)
            return fenster;
    return nullptr;
}

void SetzeMenueHaken(std::initializer_list<const char *> namen, bool haken)
{
    for (const char *name : namen)
        for (QAction *aktion : Aktionen(name)) {
            aktion->setCheckable(true);
            aktion->setChecked(haken);
        }
}
