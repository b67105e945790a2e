// The seven modules of the program, equal to the index of the module tab sets.
#pragma once

#include <QColor>
#include <QString>

enum TModul {
    mFunktionen = 0,
    mRaummodul = 1,
    mStochastik = 2,
    mDaten = 3,
    mGeometrie = 4,
    m3DGeometrie = 5,
    mFraktale = 6,
};

constexpr int ModulAnzahl = 7;

// The tab caption of a module ("Funktionen" .. "Fraktale").
QString GibModulname(int modul);

// The colour of a module's selected tab and of its status-bar panels, as $00BBGGRR.
unsigned GibModulfarbe(int modul);

// The same colour for Qt.
QColor GibModulQFarbe(int modul);
