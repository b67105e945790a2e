// Finding the program's windows and their controls by name, for the shell routines that act
// on windows they do not own (check marks that mirror an option, edits whose texts change).
#pragma once

#include <QString>
#include <initializer_list>

class QAction;
class QWidget;

// The top-level window whose objectName is `name`, or null.
QWidget *GibFenster(const QString &name);

// Sets the check mark of every menu action named in `namen`, in any top-level window.
void SetzeMenueHaken(std::initializer_list<const char *> namen, bool haken);
