// Sections of the document painter whose subsystems are not built yet: each draws nothing
// until its subsystem replaces it.
#include "painter/painter_sections.h"

void ZeichneKreise(TZeichenkontext &, bool) {}
void ZeichneVerbindungslinien(TZeichenkontext &) {}
void ZeichneFlaechen(TZeichenkontext &) {}
void ZeichneHistogramme(TZeichenkontext &) {}
void ZeichneVerteilungen(TZeichenkontext &) {}
void ZeichneSenkrechten(TZeichenkontext &) {}
void ZeichneVielecke(TZeichenkontext &) {}
void ZeichneZweipunktfiguren(TZeichenkontext &) {}
void ZeichneDatenpunkte(TZeichenkontext &) {}
void ZeichneVerteilungspunkte(TZeichenkontext &) {}
void ZeichnePunkte(TZeichenkontext &) {}
void ZeichnePolarraster(TZeichenkontext &) {}
void Zeichne3DGeometrie(TZeichenkontext &) {}
void ZeichneBaumdiagramm(TZeichenkontext &) {}
void ZeichneBaum2(TZeichenkontext &) {}
