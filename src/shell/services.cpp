/*
 * Holds the one table of services that the whole program shares, and turns the service list into
 * rows that tell which services are installed.
 */
#include "shell/services.h"

TDienste &Dienste()
{
    static TDienste dienste;
    return dienste;
}

bool Rufe(TDienstFeld dienst)
{
    return Rufe(Dienste().*dienst);
}

std::span<const TDienstBeschreibung> DienstListe()
{
    static const TDienstBeschreibung liste[] = {
#define SCHULMATHE_DIENST_ZEILE(name, signatur, routine, teil) \
    {#name, routine, teil, [](const TDienste &d) { return static_cast<bool>(d.name); }},
        SCHULMATHE_DIENSTE(SCHULMATHE_DIENST_ZEILE)
#undef SCHULMATHE_DIENST_ZEILE
    };
    return liste;
}
