// The seven modules of the program, equal to the index of the module tab sets. Low enough for
// everything that draws or reads a document to test the module by name.
#pragma once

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
