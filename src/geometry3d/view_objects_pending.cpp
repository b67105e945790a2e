// The object routines of the 3D geometry view that are not built yet: each draws nothing until
// the figures, faces and planes of the view replace it in files of their own (the points are
// view_points.cpp).
#include "geometry3d/view_objects.h"

void ZeichneFigur3D(TZeichenkontext &, TFigur3D &, int, int, bool) {}
void ZeichneFlaeche3D(TZeichenkontext &, int, TFigur3D &, int, int, bool) {}
void ZeichneEbene3D(TZeichenkontext &, TFigur3D &, int, int, bool, bool) {}
