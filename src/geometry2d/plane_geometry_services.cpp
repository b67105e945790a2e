#include "geometry2d/plane_geometry_services.h"

#include "geometry2d/points_dialog.h"

void InstalliereGeometrie2DDienste()
{
    InstallierePunktdienste();
}
