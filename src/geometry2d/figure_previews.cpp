#include "geometry2d/figure_previews.h"

#include "document/document_globals.h"
#include "document/record_types.h"
#include "geometry2d/construction_lines.h"
#include "geometry2d/construction_lines_preview.h"
#include "geometry2d/kit_preview.h"
#include "geometry2d/polygon_preview.h"
#include "geometry2d/preview_context.h"
#include "geometry2d/preview_readout.h"
#include "geometry2d/preview_tick.h"
#include "geometry2d/tool_modes.h"
#include "geometry2d/tool_selector.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/core/numbers.h"
#include "shell/settings_record.h"
#include "windows/graph_window.h"
#include "windows/module.h"

void ImVorschaurahmen(TVorschaukontext &k, const std::function<void(TGraphik &, TCanvas &)> &zeichne)
{
    TGraphik *g = Graphik;
    if (!g || !Bildschirmbitmap)
        return;
    BeginneVorschaubild(*g, k);
    zeichne(*g, Bildschirmbitmap->Canvas);
    ZeigeVorschaubild(*g);
}

bool GeometrieIIGezeigt()
{
    return AktuellesModul() == mGeometrie && !Einstellungen.GeometrieEinfach;
}

QPoint Vorschaupixel(const TGraphik &g, double x, double y)
{
    return {GibPixelX(g, x), GibPixelY(g, y)};
}

double SteigungVonA(TGraphik &g, double x, double y)
{
    const std::optional<double> m = Vorschausteigung(Flagge.x, Flagge.y, x, y);
    if (m)
        g.Steigungm = *m;
    return m.value_or(kSenkrechteSteigung);
}

void Punktmarke(TCanvas &c, int px, int py, int schriftgroesse)
{
    const int r1 = int(Round(2.8 * schriftgroesse)) / 9, r2 = int(Round(3.6 * schriftgroesse)) / 10;
    c.Ellipse(px - r1, py - r1, px + r2, py + r2);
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
    SetzeVorschau(22, ZeichneBasisgeradenvorschau);
}
