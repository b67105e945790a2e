// The planar figures and planes of the 3D geometry view: the view box and a plane's section
// points with its twelve edges, the plane's outline on the box faces, and the fills of
// triangles, parallelograms, quadrilaterals and planes. ZeichneFlaeche3D and ZeichneEbene3D
// themselves are declared in view_objects.h.
#pragma once

#include "document/record_types.h"
#include "painter/drawing_context.h"

#include <array>

// A box in world units: lower and upper bound of x1, x2, x3.
struct TQuader3D
{
    long double x1u = 0, x1o = 0, x2u = 0, x2o = 0, x3u = 0, x3o = 0;
};
// The view box whose oblique projection fills the window u1..u2, v2..v1.
TQuader3D GibAnsichtsquader3D(const TMassstab &m);

// The section points 1..12 of the plane na x1 + nb x2 + nc x3 = nd with the box's edges; a
// point is `punktok` when it lies on its edge (bounds included).
using TQuaderschnitt = std::array<TPunkte3D, 13>;
TQuaderschnitt BerechneQuaderschnitt3D(double na, double nb, double nc, double nd, const TQuader3D &q);
