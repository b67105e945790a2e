/*
 * Runs the installers of the plane geometry parts one after the other and ends by handing
 * ZeigeEbeneGeometriedialoge to the decimal separator check as its GeometriedialogeZeigen step.
 * That second function is therefore a callback: it goes through the dialogs and lets those in use
 * show their record again.
 */
#include "geometry2d/plane_geometry_services.h"

#include "geometry2d/angle_dialog.h"
#include "geometry2d/arc_dialog.h"
#include "geometry2d/circles_dialog.h"
#include "geometry2d/closing_clicks.h"
#include "geometry2d/construction_examples.h"
#include "geometry2d/construction_undo.h"
#include "geometry2d/figure_previews.h"
#include "geometry2d/geometry_panel.h"
#include "geometry2d/info_table.h"
#include "geometry2d/polygon_dialog.h"
#include "geometry2d/preview_angle_tools.h"
#include "geometry2d/preview_points.h"
#include "geometry2d/prompt_box.h"
#include "geometry2d/points_dialog.h"
#include "geometry2d/quadrilateral_dialog.h"
#include "geometry2d/tool_selector.h"
#include "geometry2d/triangle_dialog.h"
#include "geometry2d/two_point_preview.h"
#include "geometry2d/two_point_dialogs.h"
#include "shell/decimal_separator_check.h"

// The last registration passes the function itself, so the dialogs are looked up when the
// separator changes and need not exist yet at this point.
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
    InstalliereKonstruktionsZurueck();
    RegistriereKonstruktionsbeispielverben();
    InstalliereEingabekasten();
    InstallierePunktwerkzeuge();
    InstalliereWinkelvorschau();
    InstalliereZweipunktvorschau();
    InstalliereSchlussklick();
    InstalliereFigurenvorschau();
    // After a change of the decimal separator the dialogs in use show their texts again.
    SetzeKommaPruefung(KommaSchritt::GeometriedialogeZeigen, ZeigeEbeneGeometriedialoge);
}

void ZeigeEbeneGeometriedialoge()
{
    // A dialog may not have been created, so the null test comes before geklickt. Passing its own
    // tsIndex back to zeige keeps the tab the user is on.
    if (Kreise2dlg && Kreise2dlg->geklickt)
        Kreise2dlg->zeige(Kreise2dlg->tsIndex);
    for (int c : {1, 3, 0, 2}) // lines, vectors, segments, rays
        if (TGeraden2Dlg *d = GibZweipunktDialog(c); d && d->geklickt)
            d->zeige(d->tsIndex);
    // These five share the base TVieleckDlg, so one loop serves them. A new dialog of that base
    // has to be added to this list to follow a separator change.
    for (TVieleckDlg *d : std::initializer_list<TVieleckDlg *>{VieleckDlg, ViereckDlg, DreieckDlg, WinkelDlg,
                                                               KreisbogenDlg})
        if (d && d->geklickt)
            d->zeige(d->tsIndex);
}
