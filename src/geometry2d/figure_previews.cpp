/*
 * Registers one drawing function per rank through SetzeVorschau, so nothing is drawn here; the
 * slope helper measures from the point held in Flagge.
 */
#include "geometry2d/figure_previews.h"

#include "document/document_globals.h"
#include "document/record_types.h"
#include "geometry2d/construction_lines.h"
#include "geometry2d/construction_lines_preview.h"
#include "geometry2d/kit_preview.h"
#include "geometry2d/polygon_preview.h"
#include "geometry2d/preview_context.h"
#include "geometry2d/tool_modes.h"
#include "windows/graph_window.h"

double SteigungVonA(TGraphik &g, double x, double y)
{
    const std::optional<double> m = Vorschausteigung(Flagge.x, Flagge.y, x, y);
    // A vertical segment yields no value, so Steigungm keeps its former value while the caller
    // still gets the substitute slope.
    if (m)
        g.Steigungm = *m;
    return m.value_or(kSenkrechteSteigung);
}

void InstalliereFigurenvorschau()
{
    SetzeVorschau(4, ZeichneViereckbaukasten);
    SetzeVorschau(5, ZeichneDreiecksbaukasten);
    for (int rang = 6; rang <= 10; ++rang)
        SetzeVorschau(rang, ZeichneVieleckvorschau);
    SetzeVorschau(11, ZeichneViereckvorschau);
    SetzeVorschau(17, ZeichneMittelsenkrechtenvorschau);
    SetzeVorschau(18, ZeichneMittelpunktvorschau);
    SetzeVorschau(19, ZeichneSenkrechtenvorschau);
    SetzeVorschau(20, ZeichneBasisgeradenvorschau);
    SetzeVorschau(21, ZeichneParallelenvorschau);
    // Shares its section with rank 20, so a change to that function shows in both.
    SetzeVorschau(22, ZeichneBasisgeradenvorschau);
}
