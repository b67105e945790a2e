// What both 3D widgets (the rotatable viewer of the module "Raummodul" and the surface chart)
// share: a parallel projection from three view angles, a magnification and an origin; the box
// around the data with its hidden faces and edges; and a depth order for filled polygons.
// QtGui only.
//
// Angle convention (degrees). Scene coordinates are the viewer's own: the scene's z axis points
// down, so a model point (x, y, z) stands at scene (x, y, -z) and the model's z points up on
// screen. View angle Z is the azimuth of the eye around the vertical axis (0: the eye on the +x
// axis, 270: on the -y axis), view angle X - 270 its elevation (270: level, 0: straight from
// above, 180: straight from below), view angle Y a turn of the picture about the line of sight.
// So (294, 0, 45) looks at the first octant from slightly above with z up, (270, 0, 0) along x
// ("von vorn", the y-z plane), (0, 0, 270) along z from above (the x-y plane, x to the right),
// (270, 0, 270) along y (the x-z plane) and (180, 0, 0) along z from below.
#pragma once

#include "platform/core/color.h"

#include <QPointF>

#include <array>
#include <span>
#include <vector>

class QPainter;

struct TPunkt3D
{
    double x = 0, y = 0, z = 0;
};

// Screen pixels per scene unit at magnification 1.
constexpr double kRot3DEinheit = 0.25;

class TProjektion3D
{
public:
    TProjektion3D() : TProjektion3D(294, 0, 45, 1, {}, {}) {}
    // The projection for the view angles, magnification, the scene point shown at `mitte`
    // (pixels) and the pixels per scene unit at magnification 1.
    TProjektion3D(double winkelX, double winkelY, double winkelZ, double magnification,
                  TPunkt3D ursprung, QPointF mitte, double einheit = kRot3DEinheit);

    // The screen point of a scene point.
    QPointF Bild(const TPunkt3D &p) const;
    // Distance along the line of sight toward the eye (larger is nearer).
    double Tiefe(const TPunkt3D &p) const;
    // The unit vector from the scene toward the eye, in scene coordinates.
    TPunkt3D ZumAuge() const;

private:
    std::array<double, 3> rechts{}, oben{}, auge{}; // in scene coordinates
    TPunkt3D ursprung;
    QPointF mitte;
    double massstab = 1;
};

// How the box is drawn.
enum TBoundBoxStyle : int { bbNone = 0, bbFrame = 1, bbFaces = 2 };

// The colours of the box ($00BBGGRR).
struct TQuaderFarben
{
    TColor FlaecheHell = 0xEEEEEE, FlaecheDunkel = 0xC0C0C0, Rahmen = 0x404040,
           Verdeckt = 0xB0B0B0;
};

// The box of edge `groesse` around `mitte`: its 8 corners (bit 0 of the index +x, bit 1 +y,
// bit 2 +z), 6 faces (-x, +x, -y, +y, -z, +z, each four corner indexes in cyclic order) and
// 12 edges (corner index pairs).
struct TQuader
{
    std::array<TPunkt3D, 8> Ecken;
    static const std::array<std::array<int, 4>, 6> Flaechen;
    static const std::array<std::array<int, 2>, 12> Kanten;
    TQuader(TPunkt3D mitte, double groesse);
};

// Which faces turn away from the eye (the rear faces, drawn as walls behind the data) and
// which edges lie between two rear faces (hidden behind the front of the box).
struct TQuaderSicht
{
    std::array<bool, 6> hinten{};
    std::array<bool, 12> kanteVerdeckt{};
    // How squarely each face is seen, 0..1, for its shade.
    std::array<double, 6> neigung{};
};
TQuaderSicht BerechneQuaderSicht(const TProjektion3D &projektion);

// Draws the part of the box that lies behind the data: for bbFaces the rear faces shaded
// between the dark and the light face colour by how squarely they are seen, then the hidden
// edges; for bbFrame only the hidden edges; nothing for bbNone.
void ZeichneQuaderHinten(QPainter &painter, const TProjektion3D &projektion, const TQuader &quader,
                         TBoundBoxStyle stil, const TQuaderFarben &farben);
// Draws the part in front of the data: the visible edges in the frame colour (bbFrame, bbFaces).
void ZeichneQuaderVorn(QPainter &painter, const TProjektion3D &projektion, const TQuader &quader,
                       TBoundBoxStyle stil, const TQuaderFarben &farben);

// The order in which filled polygons are painted so that nearer ones cover farther ones:
// indexes into `polygone`, farthest first by the mean depth of their corners (ties keep
// their given order).
std::vector<int> Tiefenordnung(std::span<const std::vector<TPunkt3D>> polygone,
                               const TProjektion3D &projektion);
void Tiefenordnung(std::span<const std::vector<TPunkt3D>> polygone, const TProjektion3D &projektion,
                   std::vector<int> &ordnung, std::vector<double> &tiefen);
// The same order for polygons whose depths are known (a grid projects each point once and
// gives every cell the mean depth of its corners): indexes, farthest first, ties in order.
void Tiefenordnung(std::span<const double> tiefen, std::vector<int> &ordnung);

// What the mouse does in both 3D widgets: a left drag by (dx, dy) pixels turns the view (right
// turns the scene to the right, down tilts it toward the eye; angles kept within 0..360), a
// right drag by dy zooms (up enlarges), kept within lo .. hi.
void DreheMitMaus(double &winkelX, double &winkelZ, int dx, int dy);
double ZoomeMitMaus(double lupe, int dy, double lo, double hi);
