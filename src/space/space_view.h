// The view settings of the module "Raummodul" around its scene: the default view, the view
// record written in one call, the five colour schemes of the box, the sides on which the tick
// numbers are laid out, and the view angles shown in the graph window. Nothing here redraws:
// the routines write Plot3dSpeicher2, which the view transfer then pushes into the viewer.
//
// Fields of Plot3dSpeicher2 that mean something else in this module than their names say:
// GrossesGitter3ddown grid on the x-z plane, KleinesGitter3Ddown grid on the y-z plane,
// NormalesGitter3Ddown grid on the x-y plane, Skaliert3Dchecked axes with arrowheads,
// OhneGitter3Ddown tick marks and numbers, Isometric coloured scene lines, reserv[0] the kind.
#pragma once

#include <QString>

#include <functional>

// What the routines read of the rotatable viewer: its view angles in degrees. The viewer
// implements it; tests fill a plain one.
class TBlickwinkelQuelle
{
public:
    virtual ~TBlickwinkelQuelle() = default;
    virtual double GetViewAngleX() const = 0;
    virtual double GetViewAngleY() const = 0;
    virtual double GetViewAngleZ() const = 0;
};

// Writes the view part of Plot3dSpeicher2 (kind, axis names, the switches of the graph window's
// 3D toolbar, view angles, slider position, rotation). Boundboxstyle becomes 1 for box with
// faces, 2 for box without faces, else 0; Vorhang3Dchecked becomes false.
void SetzeRaumansicht(int art, const QString &achseX, const QString &achseY, const QString &achseZ,
                      bool gitterXZ, bool gitterYZ, bool gitterXY, bool achsen, bool zahlen,
                      bool wuerfel, bool flaechen, bool farbigeLinien, double blickwinkelX,
                      double blickwinkelZ, int lupenposition, bool rotiert, int drehrichtung);

// The default view: colour scheme 1, kind 0, axis names x, y, z, grid on the x-y plane only,
// axes, numbers, box with faces, coloured lines, view angles X 294 and Z 45, slider 409,
// not rotating, direction code 1.
void SetzeZurueckRaumansicht();

// Writes colour scheme 1 (grey), 2 (green), 3 (blue), 4 (purple) or 5 (white) into the
// background, box and scene-line colours of Plot3dSpeicher2; any other value changes nothing.
void SetzeWuerfelfarben(int schema);

// A view angle in whole degrees 0..359: rounded (halves to even), then reduced modulo 360.
// An angle that cannot be rounded (not finite or far out of range) counts as 0.
int NormierterWinkel(double winkel);

// On which side the characters of the tick numbers are laid out: sA for the x axis
// (+1 when 0 <= ZA <= 180), sB and sC for the y and z axes (+1 when 90 <= ZA <= 270), each -1
// otherwise, with ZA the normalised view angle Z; dX is the angular distance of the view
// angle X from 270 degrees (0..180).
struct TAchsenseiten
{
    int sA = 1, sB = 1, sC = 1, dX = 0;
};
TAchsenseiten BerechneAchsenseiten(const TBlickwinkelQuelle &viewer);

// Shows the normalised view angles Z and X of the viewer in the graph window's labels Label34
// and Label35, through the display the graph window registers (nothing is shown while none is).
void ZeigeBlickwinkel(const TBlickwinkelQuelle &viewer);
using TBlickwinkelAnzeige = std::function<void(const QString &winkelZ, const QString &winkelX)>;
void SetzeBlickwinkelAnzeige(TBlickwinkelAnzeige anzeige);
