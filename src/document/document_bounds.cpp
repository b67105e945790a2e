#include "document/document_bounds.h"

#include <algorithm>

namespace {

struct TGrenze
{
    qint32 &(*feld)(TDokument &, int);
    int elemente; // the field of elements 1 .. elemente (1 for a single field)
    qint32 kleinste, groesste;
};

const TGrenze kGrenzen[] = {
    {[](TDokument &d, int i) -> qint32 & { return d.BerDaten[i].nBer; }, 6, 0, kHoechstesN},
    // No trial below one: the edit refuses it, the simulation runs none; a document without an
    // urn of its own keeps the 0 it holds.
    {[](TDokument &d, int) -> qint32 & { return d.Baumdiagramm.Simulationsversuche; }, 1, 0,
     kHoechsteSimulationsversuche},
};

} // namespace

void BegrenzeAufSteuerelemente(TDokument &d)
{
    for (const TGrenze &g : kGrenzen)
        for (int i = 1; i <= g.elemente; ++i) {
            qint32 &wert = g.feld(d, i);
            wert = std::clamp(wert, g.kleinste, g.groesste);
        }
}
