#include "shell/window_lookup.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace {

// The actions of every window with one of `namen`, per name in the order of `namen` (each in
// the windows' and findChildren's order), found by one walk.
std::vector<QList<QPointer<QAction>>> Aktionen(std::initializer_list<const char *> namen)
{
    std::vector<QList<QPointer<QAction>>> gefunden(namen.size());
    for (QWidget *fenster : QApplication::topLevelWidgets())
        for (QAction *aktion : fenster->findChildren<QAction *>()) {
            const QString name = aktion->objectName();
            if (name.isEmpty())
                continue;
            std::size_t i = 0;
            for (const char *gesucht : namen) {
                if (name == QLatin1String(gesucht))
                    gefunden[i].append(aktion);
                ++i;
            }
        }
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
    for (const QList<QPointer<QAction>> &aktionen : Aktionen(namen))
        for (QAction *aktion : aktionen)
            if (aktion) {
                aktion->setCheckable(true);
                aktion->setChecked(haken);
            }
}
