// The controls that follow the function kind, whichever way the kind was chosen: the graph
// window's page "logarithmisch" and the caption dialog's log switches where logarithmic axes
// are offered (the kinds "Funktion" and "---" of "Funktionen", every kind in "Daten"), the
// surface chart's caption switch and edit in the kind "Plot" (reachable under the chart).
#include "program_start_fixture.h"

#include "windows/label_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>

namespace {

enum class TWeg { Hauptreiter, Grafikreiter, Taste };

const char *Name(TWeg weg)
{
    switch (weg) {
    case TWeg::Hauptreiter:
        return "main window tab";
    case TWeg::Grafikreiter:
        return "graph window tab";
    case TWeg::Taste:
        return "hotkey";
    }
    return "";
}

class Artsteuerelemente : public Programmstarttest
{
protected:
    void SetUp() override
    {
        Programmstarttest::SetUp();
        Starte();
        Form1->show();
        Graphik->show();
        Laufe();
    }

    // Chooses the kind tab `reiter` (0 "Funktion" .. 4 "---") the way `weg`.
    static void WaehleArt(TWeg weg, int reiter)
    {
        switch (weg) {
        case TWeg::Hauptreiter:
            Form1->TabControl3->setCurrentIndex(reiter);
            break;
        case TWeg::Grafikreiter:
            Graphik->GibArtReiterleiste()->setCurrentIndex(reiter);
            break;
        case TWeg::Taste: {
            // Ctrl+Alt+F, P, R, T, D: "Funktionen" with that kind tab.
            DrueckeKuerzel(Form1->Edit1, QByteArrayLiteral("FPRTD").at(reiter), Qt::ControlModifier | Qt::AltModifier);
            break;
        }
        }
        Laufe();
    }

    static bool LogseiteAngeboten()
    {
        const QTabBar *leiste = Graphik->Troupbox2->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly);
        return leiste && leiste->isTabVisible(1);
    }

    // Whether a click on the middle of `w` reaches it in the graph window.
    static bool Erreichbar(const QWidget *w)
    {
        if (!w || !w->isVisible())
            return false;
        const QPoint mitte = w->mapTo(Graphik, w->rect().center());
        return Graphik->childAt(mitte) == w;
    }

    // The controls as the module and the kind tab ask.
    static void Pruefe(int modul, int reiter, const std::string &wo)
    {
        const bool log = modul == mDaten || reiter == 0 || reiter == 4;
        const bool plot = modul == mFunktionen && reiter == 3;
        EXPECT_EQ(LogseiteAngeboten(), log) << wo;
        ASSERT_TRUE(BeschriftungDlg) << wo;
        for (const auto &achse : BeschriftungDlg->Achsen)
            EXPECT_EQ(!achse.cblog->isHidden(), log) << wo;
        EXPECT_EQ(Erreichbar(Graphik->CheckBoxBeschriftPlot3D), plot) << wo;
        EXPECT_EQ(Erreichbar(Graphik->EditBeschriftPlot3D), plot) << wo;
    }
};

// Every change of kind, by either window's tab and by the hotkey; after it the module switch to
// "Daten" and back.
TEST_F(Artsteuerelemente, FollowTheKindByEveryWayIn)
{
    for (TWeg weg : {TWeg::Hauptreiter, TWeg::Grafikreiter, TWeg::Taste})
        for (int von = 0; von <= 4; ++von)
            for (int nach = 0; nach <= 4; ++nach) {
                if (von == nach)
                    continue;
                const std::string wo = std::string(Name(weg)) + ", " + std::to_string(von) + " -> " + std::to_string(nach);
                WaehleArt(TWeg::Hauptreiter, von);
                WaehleArt(weg, nach);
                ASSERT_EQ(Form1->TabControl3->currentIndex(), nach) << wo;
                Pruefe(mFunktionen, nach, wo);
                if (weg != TWeg::Hauptreiter)
                    continue;
                Klicke(mDaten);
                Pruefe(mDaten, nach, wo + ", Daten");
                Klicke(mFunktionen);
                Pruefe(mFunktionen, nach, wo + ", back in Funktionen");
            }
}

// The row switch: each row brings its own kind.
TEST_F(Artsteuerelemente, FollowTheKindOfTheChosenRow)
{
    const int reiter[] = {1, 3, 0, 4, 2};
    for (int zeile = 1; zeile <= 5; ++zeile) {
        Form1->WaehleZeilentaste(zeile, Form1);
        WaehleArt(TWeg::Hauptreiter, reiter[zeile - 1]);
    }
    for (int runde = 0; runde < 2; ++runde)
        for (int zeile = 1; zeile <= 5; ++zeile) {
            Form1->WaehleZeilentaste(zeile, Form1);
            Laufe();
            const std::string wo = "row " + std::to_string(zeile);
            ASSERT_EQ(Form1->TabControl3->currentIndex(), reiter[zeile - 1]) << wo;
            Pruefe(mFunktionen, reiter[zeile - 1], wo);
        }
}

} // namespace
