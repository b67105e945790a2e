#include "shell/window_lookup.h"

#include <QAction>
#include <QApplication>
#include <QChildEvent>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include <algorithm>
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
    // meanwhile leave the actions as they are. Most objects that come are none (layouts,
    // timers): what came is looked at when the actions are asked for next.
    const QEvent::Type art = ereignis->type();
    if (art != QEvent::ChildAdded && art != QEvent::ChildRemoved)
        return false;
    QObject *kind = static_cast<QChildEvent *>(ereignis)->child();
    if (!gebaut || kind->isWidgetType())
        return false;
    if (art == QEvent::ChildAdded) {
        neu.append(kind);
        return false;
    }
    // An action of the index, or objects holding actions, taken away.
    const auto gleich = [kind](const std::pair<QString, QPointer<QAction>> &a) { return a.second == kind; };
    if (std::any_of(aktionen.cbegin(), aktionen.cend(), gleich) || kind->findChild<QAction *>())
        gebaut = false;
    return false;
}

bool TAktionsindex::Gueltig()
{
    // An action added, or objects holding actions: the walk is taken anew.
    for (const QPointer<QObject> &o : std::as_const(neu))
        if (o && (qobject_cast<QAction *>(o.data()) || o->findChild<QAction *>()))
            gebaut = false;
    neu.clear();
    return gebaut;
}

namespace {

// Every named action of the windows in the windows' and findChildren's order. A window with a
// parent (a dialog or menu of the main window) is walked with its parent's window, not once
// more on its own.
std::vector<std::pair<QString, QPointer<QAction>>> AlleAktionen()
{
    std::vector<std::pair<QString, QPointer<QAction>>> alle;
    // findChildren's order; only an object that is no widget is asked whether it is an action.
    const auto sammle = [&alle](const auto &selbst, const QObject *eltern) -> void {
        for (QObject *kind : eltern->children()) {
            if (!kind->isWidgetType())
                if (auto *aktion = qobject_cast<QAction *>(kind))
                    if (QString name = aktion->objectName(); !name.isEmpty())
                        alle.emplace_back(std::move(name), aktion);
            selbst(selbst, kind);
        }
    };
    for (QWidget *fenster : QApplication::topLevelWidgets())
        if (!fenster->parentWidget())
            sammle(sammle, fenster);
    return alle;
}

// The actions with one of `namen`, per name in the order of `namen` (each in the order of
// AlleAktionen), from the run's index when a run is open.
std::vector<QList<QPointer<QAction>>> Aktionen(std::initializer_list<const char *> namen)
{
    std::vector<std::pair<QString, QPointer<QAction>>> eigene;
    const std::vector<std::pair<QString, QPointer<QAction>>> *alle = &eigene;
    if (TAktionsindex *index = TMenueHakenLauf::Aktuell()) {
        if (!index->Gueltig()) {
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
    // The list of windows is taken from every widget of the program: a window found before is
    // answered at once while it still is a window of that name.
    static QHash<QString, QPointer<QWidget>> gefunden;
    if (const auto it = gefunden.constFind(name); it != gefunden.cend())
        if (QWidget *fenster = it->data(); fenster && fenster->isWindow()
            && fenster->windowType() != Qt::Desktop && fenster->objectName() == name)
            return fenster;
    for (QWidget *fenster : QApplication::topLevelWidgets())
        if (fenster->objectName() == name) {
            gefunden.insert(name, fenster);
            return fenster;
        }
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
