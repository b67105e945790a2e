/*
 * Draws the graph on the page by running the graph window's own painters with the page's factors
 * and offsets. DruckeGraph sets the order: first pass, coordinate system, second pass, captions,
 * so later parts lie over earlier ones. Each step takes its mapping from GibDruckabbildung for the
 * same layout, which keeps them aligned.
 */
#include "export/print_graph.h"

#include "axes/axis_painter.h"
#include "axes/caption_layer.h"
#include "export/print_text.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"

#include <QCheckBox>
#include <QTabBar>

namespace {

bool Farbig(const TGraphik &g)
{
    // A graph window without the box counts as coloured.
    return !g.CB2 || g.CB2->isChecked();
}

} // namespace

bool DruckeKoordinatensystemErlaubt(const TGraphik &g)
{
    if (!g.TabSet1 || g.TabSet1->currentIndex() != m3DGeometrie)
        return true;
    // The graph window can be on the 3D page while the main window is on another module; then no
    // coordinate system is printed.
    const int modul = Form1 && Form1->TabSet1 ? Form1->TabSet1->currentIndex() : mFunktionen;
    return modul == m3DGeometrie && (g.ks3D == 4 || (g.CB3 && !g.CB3->isChecked()));
}

void DruckeKoordinatensystem(TCanvas &c, TGraphik &g, const TDrucklayout &l, std::vector<TTextEintrag> *protokoll)
{
    const TBildMassstab a = GibDruckabbildung(l);
    TAchsenZiel ziel;
    ziel.Druck = true;
    ziel.xFaktor = a.xFaktor;
    ziel.yFaktor = a.yFaktor;
    ziel.xVersatz = a.xVersatz;
    ziel.yVersatz = a.yVersatz;
    ziel.Protokoll = protokoll;
    g.ZeichneKoordinatensystem(c, ziel);
    // Leaves a solid brush for whatever is drawn next.
    c.Brush.Style = bsSolid;
}

void DruckeBeschriftungen(TCanvas &c, TGraphik &g, const TDrucklayout &l, std::vector<TTextEintrag> *protokoll)
{
    const TBildMassstab a = GibDruckabbildung(l);
    TBeschriftungsebene e = g.GibBeschriftungsebene(a.xFaktor, a.yFaktor);
    e.xVersatz = a.xVersatz;
    e.yVersatz = a.yVersatz;
    e.Papier = true;
    e.farbig = Farbig(g);
    e.Protokoll = protokoll;
    ZeichneBeschriftungen(c, e);
}

void DruckeGraph(TCanvas &c, TGraphik &g, const TDrucklayout &l)
{
    // The painter maps rows downwards: the same mapping with the y factor turned.
    const TBildMassstab a = GibDruckabbildung(l);
    // One unit is 0.01 mm and y grows upwards in this mode.
    c.SetMapMode(MM_HIMETRIC);
    g.ZeichneInhalt(c, true, a.xFaktor, -a.yFaktor, a.xVersatz, a.yVersatz, true);
    if (DruckeKoordinatensystemErlaubt(g))
        DruckeKoordinatensystem(c, g, l);
    g.ZeichneInhalt(c, true, a.xFaktor, -a.yFaktor, a.xVersatz, a.yVersatz, false);
    DruckeBeschriftungen(c, g, l);
}
