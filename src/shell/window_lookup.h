// Finding the program's windows and their controls by name, for the shell routines that act
// on windows they do not own (check marks that mirror an option, edits whose texts change).
#pragma once

#include "platform/core/run_scope.h"

#include <QPointer>
#include <QString>

#include <initializer_list>
#include <utility>
#include <vector>

class QAction;
class QWidget;

// The named actions of every window, taken by one walk when a run of SetzeMenueHaken first asks.
struct TAktionsindex
{
    bool gebaut = false;
    std::vector<std::pair<QString, QPointer<QAction>>> aktionen;
};
// Held around a row of SetzeMenueHaken that creates no action in between (the options applied
// at once): the row walks the windows once instead of once per call.
using TMenueHakenLauf = TLaufbereich<TAktionsindex>;

// The top-level window whose objectName is `name`, or null.
QWidget *GibFenster(const QString &name);

// Sets the check mark of every menu action named in `namen`, in any top-level window.
void SetzeMenueHaken(std::initializer_list<const char *> namen, bool haken);
