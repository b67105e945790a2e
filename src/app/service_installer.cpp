/*
 * Calls the service installers of the subsystems one after another, so that a program needs a
 * single call to have them in place. The application's main and the window-shots program both make
 * that call after creating the QApplication and before Programmstart.
 */
#include "app/service_installer.h"

#include "data/data_services.h"
#include "export/picture_export.h"
#include "export/print_dialog.h"
#include "export/value_table_export.h"
#include "fractals/fractal_module.h"
#include "geometry3d/preview3d.h"
#include "geometry2d/assistant_previews.h"
#include "geometry3d/view_controls.h"
#include "functions/areas_dialog.h"
#include "functions/example_library.h"
#include "functions/function_dialogs.h"
#include "geometry2d/plane_geometry_services.h"
#include "shell/form_labelling.h"
#include "space/space_services.h"
#include "space/surface_panel.h"
#include "stochastics/designer_node_service.h"
#include "stochastics/stochastics_services.h"
#include "windows/balloon_help.h"
#include "windows/label_dialog.h"
#include "windows/row_settings.h"
#include "windows/window_services.h"

// Each subsystem that provides services declares its installer in its own header and is
// called here, in the order of the subsystems.
void InstalliereDienste()
{
    // The calls pass nothing and look at no result, so an installer has no return value through
    // which a failure could be noticed here. A new subsystem with services needs its own line in
    // this list; declaring the installer in a header does not run it.
    InstalliereRaumdienste();
    InstalliereRaumgeometriedienste();
    InstalliereFlaechendienste();
    InstalliereDatendienste();
    InstalliereStochastikDienste();
    InstalliereBaumknotendienst();
    InstalliereFraktaldienste();
    InstalliereDarstellungsdienste();
    InstalliereFensterdienste();
    InstalliereBeschriftungsdienste();
    InstalliereFlaechenUndSenkrechtenDienste();
    InstalliereFunktionsdialogdienste();
    InstalliereWertetabellendienste();
    InstalliereBeispielbibliothek();
    InstalliereExportdienste();
    InstalliereDruckdienste();
    InstalliereZeileneinstellungsdienste();
    InstalliereGeometrie2DDienste();
    InstalliereRaumvorschau();
    InstalliereAssistentenvorschau();
    InstalliereBeschriftungslisten();
}
