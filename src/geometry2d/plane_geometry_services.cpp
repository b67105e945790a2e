#include "geometry2d/plane_geometry_services.h"

#include "geometry2d/angle_dialog.h"
#include "geometry2d/arc_dialog.h"
#include "geometry2d/circles_dialog.h"
#include "geometry2d/geometry_panel.h"
#include "geometry2d/info_table.h"
#include "geometry2d/polygon_dialog.h"
#include "geometry2d/points_dialog.h"
#include "geometry2d/quadrilateral_dialog.h"
#include "geometry2d/tool_selector.h"
#include "geometry2d/triangle_dialog.h"
#include "geometry2d/two_point_dialogs.h"

void InstalliereGeometrie2DDienste()
{
    InstallierePunktdienste();
    InstalliereKreisdienste();
    InstalliereZweipunktdienste();
    InstalliereGeometriepaneldienste();
    InstalliereInfotabellendienste();
    InstalliereVieleckdienste();
    InstalliereViereckdienste();
    InstalliereDreieckdienste();
    InstalliereWinkeldienste();
    InstalliereKreisbogendienste();
    InstalliereWerkzeugdienste();
}
