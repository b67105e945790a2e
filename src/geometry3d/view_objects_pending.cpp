// The object routines of the 3D geometry view that are not built yet: each draws nothing until
// the points, figures, faces and planes of the view replace it in files of their own.
#include "geometry3d/view_objects.h"

void ZeichnePunkt3D(TZeichenkontext &, const TPunkte3D &, int, bool) {}
void ZeichneFigur3D(TZeichenkontext &, TFigur3D &, int, int, bool) {}
void ZeichneFlaeche3D(TZeichenkontext &, int, TFigur3D &, int, int, bool) {}
void ZeichneEbene3D(TZeichenkontext &, TFigur3D &, int, int, bool, bool) {}
