// The segments, lines, rays and vectors of the 3D geometry view (slots 1..80 of Figuren3D) and
// the edges of planar figures, drawn from the sections that BerechneDurchstosspunkte prepared.
// ZeichneFigur3D itself is declared in view_objects.h.
#pragma once

#include "document/record_types.h"
#include "painter/drawing_context.h"

#include <QString>

// One section; Markencode is the figure's Punkt[1].fuell, Art and Farbe the figure's.
void ZeichneAbschnitt3D(TZeichenkontext &k, const TAbschnitt &A, int Gestrichelt, int Markencode, int Art,
                        TColor Farbe, bool Durchgang);
// The half-line from P0 away from P1 (world units) to the window border; nothing when it runs
// off or misses the window.
void ZeichneStrahlBisRand3D(TZeichenkontext &k, int Linientyp, long double X0, long double Y0, long double X1,
                            long double Y1);
// The caption of a figure beside its line at the midpoint.
void ZeichneFigurname3D(TZeichenkontext &k, const TPunkte3D &Mitte, const TPunkte3D &Punkt1, const TPunkte3D &Punkt2,
                        const QString &Beschrift, TColor Farbe, const TPunkte3D &Punkt7, int Modus, bool Durchgang);
