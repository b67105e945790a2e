// Sections of the document painter whose subsystems are not built yet: each draws nothing
// until its subsystem replaces it.
#include "painter/painter_sections.h"

void ZeichneKreise(TZeichenkontext &, bool) {}
void ZeichneFlaechen(TZeichenkontext &) {}
void ZeichneSenkrechten(TZeichenkontext &) {}
void ZeichneVielecke(TZeichenkontext &) {}
void ZeichneZweipunktfiguren(TZeichenkontext &) {}
void ZeichnePunkte(TZeichenkontext &) {}
void Zeichne3DGeometrie(TZeichenkontext &) {}
void ZeichneBaumdiagramm(TZeichenkontext &) {}
void ZeichneBaum2(TZeichenkontext &) {}
