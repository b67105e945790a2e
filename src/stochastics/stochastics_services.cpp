/*
 * Fills the shared service table with small lambdas that forward to the stochastics functions, and
 * registers the example verbs. Callers then go through `Dienste()`: the tab and direction handlers
 * of the test page, for example, recalculate the test through the slot `Edit64Change`.
 */
#include "stochastics/stochastics_services.h"

#include "shell/services.h"
#include "stochastics/axis_fitting.h"
#include "stochastics/designer_graph.h"
#include "stochastics/designer_page.h"
#include "stochastics/distribution_examples.h"
#include "stochastics/distribution_pages.h"
#include "stochastics/page_switch.h"
#include "stochastics/test_page.h"
#include "stochastics/tree_example_verbs.h"
#include "stochastics/urn_page.h"

// The lambdas capture nothing and run only when a slot is called. The null sender makes
// `Edit64Change` read alpha from the main window's own edit, and it returns at once while `Form1`
// is null.
void InstalliereStochastikDienste()
{
    RegistriereVerteilungsbeispielverben();
    TDienste &d = Dienste();
    d.SetzeZurueckBinomial = [] { SetzeZurueckBinomial(0); };
    d.AktualisiereBinomial = [] { AktualisiereBinomial(); };
    d.BerechneBinomial = [] { BerechneBinomial(); };
    d.AktualisiereAchsen = [] { AktualisiereAchsen(); };
    d.beschrifteNaeherung = [] { BeschrifteNaeherung(); };
    d.SetzeZurueckVerteilungsseiten = [] { SetzeZurueckVerteilungsseiten(); };
    d.SetzeZurueckBaumdiagramm = [] { SetzeZurueckBaumdiagramm(); };
    d.AktualisiereBaumdiagramm = [] { AktualisiereBaumdiagramm(); };
    d.SetzeZurueckBaum2 = [] { SetzeZurueckBaum2(); };
    d.AktualisiereBaum2 = [] { AktualisiereBaum2(); };
    d.Edit64Change = [] { Edit64Change(nullptr); };
    d.PageControlStochU1Change = [] { PageControlStochU1Change(nullptr); };
    RegistriereStochastikbeispielverben();
    d.Graphik_KnotenLoeschtaste = [](int x, int y) { return KnotenLoeschtaste(QPoint(x, y)); };
}
