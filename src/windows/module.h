// Names and colours of the seven modules (document/module_numbers.h numbers them).
#pragma once

#include "document/module_numbers.h"

#include <QColor>
#include <QString>


// The tab caption of a module ("Funktionen" .. "Fraktale").
QString GibModulname(int modul);

// The colour of a module's selected tab and of its status-bar panels, as $00BBGGRR.
unsigned GibModulfarbe(int modul);

// The same colour for Qt.
QColor GibModulQFarbe(int modul);
