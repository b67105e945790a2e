// The points of the 3D geometry view: the named points of Punkte3D and every point a 3D figure
// shows (its defining points, its piercing points with the coordinate planes), each as a
// marker with optional coordinate lines from the origin and a label. Hidden points (outside
// the first octant for types 0 and 3, below the x1x2-plane for types 1, 2, 4) are silver and
// drawn in the pass before the axes; visible ones in their colour after the axes. All
// routines draw on copies: nothing is written back to the document.
#pragma once

#include "document/record_types.h"
#include "painter/drawing_context.h"

#include <QString>

// Whether the space point lies in the hidden region of coordinate-system type ks3D.
bool Raumpunkt_verdeckt(long double x, long double y, long double z, int ks3D);

// One point. Nummer 0 a named point (the caller passes it as Punkt1, Punkt2 and Punkt7,
// Art 0, Farbe clNone, Automatisch true); 1 and 2 a figure's defining points, 3, 4, 5 its
// piercing points. Art and Farbe are the owning figure's kind and colour, Automatisch its
// durchstossauto.
void ZeichneEinzelpunkt3D(TZeichenkontext &k, const TPunkte3D &P, int Nummer, int Art, const TPunkte3D &Punkt1,
                          const TPunkte3D &Punkt2, TColor Farbe, const TPunkte3D &Punkt7, bool Automatisch,
                          bool Durchgang);

// The coordinate lines O -> (x,0,0) -> (x,y,0) -> P, with Modus 2 also O -> (0,y,0) -> (x,y,0).
void ZeichneKoordinatenlinien3D(TZeichenkontext &k, int Modus, bool Durchgang, long double x, long double y,
                                long double z);

// The label of a named point at the place its Ort gives (1 left, 2 above, 3 below, 4 right).
void ZeichnePunktname3D(TZeichenkontext &k, const TPunkte3D &P, bool Durchgang);

// A caption beside the projected line (x1, y1)-(x2, y2) at the point (px, py), all in cm:
// the side and alignment follow the line's slope and Seite; Name before and Index after the
// marked-up Text, Modus the renderer's bar or arrow over it.
void SchreibeNebenLinie3D(TZeichenkontext &k, const QString &Name, const QString &Text, const QString &Index,
                          int Seite, int Modus, const TFont &Schrift, double x1, double y1, double x2, double y2,
                          double px, double py);
