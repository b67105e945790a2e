// The scene of the module "Raummodul" in the rotatable viewer: the current kind's x, y and z
// ranges fitted into the viewer's box, the axes with arrowheads and names, the origin mark,
// tick marks with numbers composed character by character, the plane grids, then the object of
// the kind. A module point (x, y, z) enters the viewer at (x*sX, y*sY, -z*sZ).
//
// The view record counts box styles the other way round from the viewer; `RaumBoxstil` and
// `RaumBoxstilImSatz` are the only places that translate. Counts from documents are bounded: at
// most `RaumGrenzeSchritte` steps per curve, and a surface of more than `RaumGrenzeGitterpunkte`
// grid points clears the viewer.
#pragma once

#include "document/record_types.h"
#include "platform/rot3d.h"
#include "space/space_view.h"

#include <QChar>

#include <array>
#include <functional>

// The switches the scene reads: the graph window's 3D toolbar and the guard of the main window.
struct TRaumszenenSchalter
{
    bool Zeichnen = true;   // false while a document or an example loads or another module shows
    int Art = 0;            // kind 0..3
    bool Zahlen = true;     // Zahlen3d3 down: tick marks and numbers
    bool Achsen = true;     // skaliert3d3 down: axes, arrowheads, names, origin mark
    bool GitterXY = true, GitterXZ = false, GitterYZ = false;
    bool Farbig = true;     // farbeIn3d2 checked: lines in ColorMesh, else black
    double DPIKorrektur = 1.0;
};

// The switches as Plot3dSpeicher2 mirrors them (the toolbar writes them there), with the kind
// from Raumart(); Zeichnen true, DPIKorrektur 1.
TRaumszenenSchalter RaumszenenSchalterAusSpeicher();

// One build of the scene, handed to the drawing routine of the kind.
struct TRaumszene
{
    TRot3D *viewer = nullptr;
    int BoxSize = 0, h = 0;
    double sX = 1, sY = 1, sZ = 1;
    double oX = 0, oY = 0, oZ = 0;
    std::array<double, 3> m{};          // tick step of x, y, z
    std::array<int, 3> first{}, last{}; // ticks that may carry numbers
    std::array<int, 3> gfirst{}, glast{}; // grid lines
    int sA = 1, sB = 1, sC = 1, dX = 0;
    bool Farbig = true; // "farbig": objects in their colours, else black
};

// Tick step and index range of one axis lo..hi (lo < hi).
struct TTeilung
{
    double m = 1;
    int first = 0, last = 0, gfirst = 0, glast = 0;
};
TTeilung BerechneTeilung(double lo, double hi);

// The marks of one tick number: codes and their offsets from the tick. For the x and y axes
// `entlang` is the offset along the axis and `hoehe` the scene z; for the z axis `entlang` is
// the scene y and `hoehe` the offset from the tick's scene z. Empty for a number the digit
// rule cannot show in full (more than ten positions, more than eight decimals, an exponent).
struct TZiffernmarke
{
    int code;
    double entlang, hoehe;
};
std::vector<TZiffernmarke> ZahlMarken(double v, bool zAchse, int seite, int dX, QChar trenner);

// The x, y and z ranges of the scene of kind `art` (from the second record of the kind's pair,
// each low end below its high end) into Plot3dSpeicher2; the record they come from.
const TFunktionSpeicher &SetzeRaumbereiche(int art);

// Rebuilds the viewer's items for the current kind (nothing while s.Zeichnen is false).
void ZeichneRaummodul(TRot3D &viewer, const TRaumszenenSchalter &s);

// The drawing routine of the objects (curves, sequences, attractors, surfaces) that runs as the
// last step of a scene; the module's services register ZeichneRaumobjekt (space/space_objects.h).
void SetzeRaumobjektZeichner(std::function<void(TRaumszene &, int art)> zeichner);
// The drawing routine registered now (empty while none is).
std::function<void(TRaumszene &, int art)> RaumobjektZeichner();

// The viewer's angles as the view routines read them.
class TRot3DBlickwinkel : public TBlickwinkelQuelle
{
public:
    explicit TRot3DBlickwinkel(const TRot3D &v) : viewer(v) {}
    double GetViewAngleX() const override { return viewer.GetViewAngleX(); }
    double GetViewAngleY() const override { return viewer.GetViewAngleY(); }
    double GetViewAngleZ() const override { return viewer.GetViewAngleZ(); }

private:
    const TRot3D &viewer;
};

// The magnification of the slider position p (1..485) for a viewer whose smaller side has
// m pixels: m / 585 * (541 - p) / 400.
double RaumLupe(int position, int pixel);

// Pushes the view part of Plot3dSpeicher2 into the viewer: background and box colours, box
// style (1 faces, 2 frame, else none), axis names, view angles X and Z, and the magnification
// of the stored slider position (which is stored back as Magnification).
void UebertrageRaumansichtInBetrachter(TRot3D &viewer);

// The view record counts the box styles the other way round from the viewer: 1 box with faces,
// 2 frame only, anything else none. The two directions of that mapping.
TBoundBoxStyle RaumBoxstil(int boundboxstyle);
int RaumBoxstilImSatz(TBoundBoxStyle stil);
