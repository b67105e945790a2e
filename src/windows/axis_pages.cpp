#include "windows/axis_pages.h"

#include "shell/control_texts.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"

#include <QTabBar>
#include <QTabWidget>

namespace {

enum class TUnterzustand { Immer, Flaechenplot, Baumseiten, GeometrieI };

struct TAchsenseitenZeile
{
    int modul;
    TUnterzustand wenn;
    TAchsenseiten seiten;
};

// The first row of the module whose sub-state holds.
constexpr TAchsenseitenZeile kAchsenseiten[] = {
    {mFunktionen, TUnterzustand::Flaechenplot, {1, false, false}},
    {mFunktionen, TUnterzustand::Immer, {0, true, false}},
    {mRaummodul, TUnterzustand::Immer, {1, false, false}},
    {mStochastik, TUnterzustand::Baumseiten, {2, false, false}},
    {mStochastik, TUnterzustand::Immer, {0, true, false}},
    {mDaten, TUnterzustand::Immer, {0, true, false}},
    {mGeometrie, TUnterzustand::GeometrieI, {2, false, false}},
    {mGeometrie, TUnterzustand::Immer, {0, true, false}},
    {m3DGeometrie, TUnterzustand::Immer, {1, false, true}},
};

int Index(QWidget *w)
{
    if (auto *leiste = qobject_cast<QTabBar *>(w))
        return leiste->currentIndex();
    if (auto *tabs = qobject_cast<QTabWidget *>(w))
        return tabs->currentIndex();
    return 0;
}

} // namespace

bool GibAchsenseiten(int modul, int art, int stochSeite, int geoReiter, TAchsenseiten &seiten)
{
    for (const TAchsenseitenZeile &z : kAchsenseiten) {
        if (z.modul != modul)
            continue;
        const bool gilt = z.wenn == TUnterzustand::Immer || (z.wenn == TUnterzustand::Flaechenplot && art == 3)
                          || (z.wenn == TUnterzustand::Baumseiten && stochSeite <= 1)
                          || (z.wenn == TUnterzustand::GeometrieI && geoReiter == 0);
        if (gilt) {
            seiten = z.seiten;
            return true;
        }
    }
    return false;
}

void SetzeAchsenseiten()
{
    if (!Form1 || !Graphik || !Form1->TabSet1)
        return;
    TAchsenseiten seiten;
    if (!GibAchsenseiten(Form1->TabSet1->currentIndex(), Index(Form1->TabControl3), Index(Form1->PageControlStochU1),
                         Index(Form1->findChild<QWidget *>(QStringLiteral("TabControl5"))), seiten))
        return;
    if (QWidget *achsen = Graphik->findChild<QWidget *>(QStringLiteral("troupbox1tabs0")))
        achsen->setProperty("ImageIndex", seiten.bild);
    for (const char *name : {"TabAchs1", "TabAchs2"})
        SetzeReiterSichtbar(Graphik->findChild<QWidget *>(QLatin1String(name)), seiten.achsen2D);
    for (const char *name : {"TabAchs3D", "TabZahl3D"})
        SetzeReiterSichtbar(Graphik->findChild<QWidget *>(QLatin1String(name)), seiten.achsen3D);
}
