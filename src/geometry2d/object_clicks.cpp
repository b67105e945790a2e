/*
 * Turns finished tool clicks into stored objects: a vertical line, or a circle from the texts left
 * in Flagge. Both handlers first pick a free place, then write the record and the undo history,
 * and update the dialog. When the places are used up, the last one is overwritten.
 */
#include "geometry2d/object_clicks.h"

#include "document/document_globals.h"
#include "geometry2d/circles_dialog.h"
#include "geometry2d/construction_undo.h"
#include "geometry2d/point_clicks.h"
#include "geometry2d/tool_modes.h"
#include "shell/services.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"

#include <QCheckBox>
#include <QTabBar>

int SetzeSenkrechte(TGeradeArray &senkrechten, QString &verlauf, int seite, const QString &x)
{
    // Row 8 is the fallback and is not tested. On page 1 with rows 1 and 2 filled, r is 3, the
    // index is 11 and the history gets "3".
    int r = 8;
    for (int z = 1; z <= 7; ++z)
        if (senkrechten[8 * seite + z].xgleichStr.isEmpty()) {
            r = z;
            break;
        }
    senkrechten[8 * seite + r].xgleichStr = x;
    ErweitereVerlauf(verlauf, QString::number(r), QStringLiteral("8"));
    return r;
}

int FreierKreis(const TPunkteArray &punkte)
{
    // A centre with just one coordinate filled in counts as taken.
    for (int k = 1; k <= 9; ++k)
        if (punkte[10 + k].xStr.isEmpty() && punkte[10 + k].yStr.isEmpty())
            return k;
    return 10;
}

void PaintBoxClick_Links_5(const TKlickaufruf &a)
{
    TGraphik *g = a.graphik ? a.graphik : Graphik;
    if (!g)
        return;
    // Without the page service the line goes to page 0.
    const auto &seite = Dienste().SenkrechteDlg_Seite;
    const int s = seite ? seite() : 0;
    const int r = SetzeSenkrechte(Senkrechten, g->SenkrechteS, s, g->AnzeigeL);
    MerkeVerlauf(*g, TVerlauf::Senkrechte, {{TVerlaufsplatz::TArt::Senkrechte, r, s}});
    Rufe(Dienste().SenkrechteDlg_zeigeSenk);
    g->GraphikResize();
}

void PaintBoxClick_Links_71(const TKlickaufruf &)
{
    const int k = FreierKreis(Punkte);
    // One digit per circle: circle 10 is stored as "0".
    if (Graphik)
        ErweitereVerlauf(Graphik->KreiseS, QString::number(k % 10), QStringLiteral("0"));
    // The dialog on the circle's tab, the circle reset.
    TKreise2dlg *dlg = Kreise2dlg;
    if (dlg) {
        if (dlg->TabControl1)
            dlg->TabControl1->setCurrentIndex(k - 1);
        // The reset comes before the new texts are written, so it cannot wipe them.
        dlg->loesche(k);
        dlg->TabControl1Change(dlg->TabControl1);
    }
    TPunkte &m = Punkte[10 + k];
    m.xStr = Flagge.xs;
    m.yStr = Flagge.ys;
    // Equal half-axes make the ellipse record a circle.
    Ellipsen[k].rechts = Flagge.radiuss;
    Ellipsen[k].oben = Flagge.radiuss;
    // The centre's old label survives only if CheckBox2 exists and is checked.
    if (!(Form1 && Form1->CheckBox2 && Form1->CheckBox2->isChecked()))
        m.Text.clear();
    if (Graphik)
        MerkeVerlauf(*Graphik, TVerlauf::Kreis, {{TVerlaufsplatz::TArt::Kreis, k}});
    if (dlg) {
        dlg->geklickt = true;
        dlg->zeige(k);
    }
}
