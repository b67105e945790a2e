#include "shell/window_lookup.h"

#include <QAction>
#include <QApplication>
#include <QChildEvent>
#include <QPointer>
#include <QWidget>

#include <vector>

TAktionsindex::TAktionsindex()
{
    qApp->installEventFilter(this);
}

TAktionsindex::~TAktionsindex()
{
    qApp->removeEventFilter(this);
}

bool TAktionsindex::eventFilter(QObject *, QEvent *ereignis)
{
    // An action comes and goes as an object that is no widget (while it is being built or
    // deleted, its class is not yet, or no longer, QAction's); the widgets that come and go
    // meanwhile leave the actions as they are.
    if ((ereignis->type() == QEvent::ChildAdded || ereignis->type() == QEvent::ChildRemoved)
        && !static_cast<QChildEvent *>(ereignis)->child()->isWidgetType())
        gebaut = false;
    return false;
}

namespace {

// Every named action of the windows in the windows' and findChildren's order. A window with a
// parent (a dialog or menu of the main window) is walked with its parent's window, not once
// more on its own.
std::vector<std::pair<QString, QPointer<QAction>>> AlleAktionen()
{
    std::vector<std::pair<QString, QPointer<QAction>>> alle;
    for (QWidget *fenster : QApplication::topLevelWidgets()) {
        if (fenster->parentWidget())
            continue;
        for (QAction *aktion : fenster->findChildren<QAction *>())
            if (QString name = aktion->objectName(); !name.isEmpty())
                alle.emplace_back(std::move(name), aktion);
    }
    return alle;
}

// The actions with one of `namen`, per name in the order of `namen` (each in the order of
// AlleAktionen), from the run's index when a run is open.
std::vector<QList<QPointer<QAction>>> Aktionen(std::initializer_list<const char *> namen)
{
    std::vector<std::pair<QString, QPointer<QAction>>> eigene;
    const std::vector<std::pair<QString, QPointer<QAction>>> *alle = &eigene;
    if (TAktionsindex *index = TMenueHakenLauf::Aktuell()) {
        if (!index->gebaut) {
            index->aktionen = AlleAktionen();
            index->gebaut = true;
        }
        alle = &index->aktionen;
    } else {
        eigene = AlleAktionen();
    }
    std::vector<QList<QPointer<QAction>>> gefunden(namen.size());
    for (const auto &[name, aktion] : *alle) {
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
