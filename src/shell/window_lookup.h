// Finding the program's windows and their controls by name, for the shell routines that act
// on windows they do not own (check marks that mirror an option, edits whose texts change).
#pragma once

#include "platform/core/run_scope.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <initializer_list>
#include <utility>
#include <vector>

class QAction;
class QWidget;

// The named actions of every window, taken by one walk when a run of SetzeMenueHaken first asks,
// and taken anew after an action was added anywhere, or an object holding actions, or one of
// them removed (seen by an application event filter while the run lasts).
class TAktionsindex : public QObject
{
public:
    TAktionsindex();
    ~TAktionsindex() override;
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;
    // Whether the walk still holds: false when it is to be taken (anew).
    bool Gueltig();

    bool gebaut = false;
    std::vector<std::pair<QString, QPointer<QAction>>> aktionen;
    // The objects that are no widgets added since the walk, looked at by Gueltig.
    QList<QPointer<QObject>> neu;
};
// Held around a row of SetzeMenueHaken (the options applied at once, a module switch, the start):
// the row walks the windows once instead of once per call.
using TMenueHakenLauf = TLaufbereich<TAktionsindex>;

// The top-level window whose objectName is `name`, or null.
QWidget *GibFenster(const QString &name);

// Sets the check mark of every menu action named in `namen`, in any top-level window.
void SetzeMenueHaken(std::initializer_list<const char *> namen, bool haken);
