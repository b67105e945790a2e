/*
 * Looks up a module's caption and colour by index in one constant table; an index outside the
 * table yields an empty caption and white.
 */
#include "windows/module.h"

namespace {
struct TModulEintrag
{
    const char *name;
    unsigned farbe;  // $00BBGGRR
};
const TModulEintrag kModule[ModulAnzahl] = {
    {"Funktionen", 0x80FFFF},   {"Raummodul", 0xA8EAFF}, {"Stochastik", 0xFEE2C0},
    {"Daten", 0xD5EBBE},        {"Geometrie", 0x91FFDE}, {"3D Geometrie", 0x91FFDE},
    {"Fraktale", 0xCDCDFF},
};
} // namespace

QString GibModulname(int modul)
{
    if (modul < 0 || modul >= ModulAnzahl)
        return {};
    return QString::fromUtf8(kModule[modul].name);
}

unsigned GibModulfarbe(int modul)
{
    if (modul < 0 || modul >= ModulAnzahl)
        return 0xFFFFFF;
    return kModule[modul].farbe;
}

QColor GibModulQFarbe(int modul)
{
    const unsigned farbe = GibModulfarbe(modul);
    // The lowest byte is red, so 0xFEE2C0 gives red 0xC0, green 0xE2 and blue 0xFE.
    return QColor(farbe & 0xFF, (farbe >> 8) & 0xFF, (farbe >> 16) & 0xFF);
}
