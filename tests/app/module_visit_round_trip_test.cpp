// In each of the seven modules, entered fresh with a typical example loaded, a visit to every
// other module and back (the reset question answered "Nein") leaves the whole program as it was.
#include "switch_round_trip_fixture.h"

#include <QPushButton>

namespace {

class Modulbesuch : public Schalterrundreise, public ::testing::WithParamInterface<int>
{
};

TEST_P(Modulbesuch, AVisitToEveryOtherModuleAndBackLeavesNoTrace)
{
    const int modul = GetParam();
    BetreteModul(modul);
    PruefeReisen(modul, Besuche(modul, ""));
}

// At 100 % too: the panels the visits lay out (the status panels of the graph window among
// them) come back as they were.
TEST_P(Modulbesuch, AVisitToEveryOtherModuleAndBackAt100PercentLeavesNoTrace)
{
    const int modul = GetParam();
    BetreteModul(modul);
    SchalteSkala();
    ASSERT_FALSE(Graphik->gross);
    // The fractal picture drawn at this scale: entering the module draws one out of date.
    if (modul == mFraktale) {
        Graphik->ZeichnenButton->click();
        Laufe();
    }
    PruefeReisen(modul, Besuche(modul, "100 %, "));
}

INSTANTIATE_TEST_SUITE_P(JedesModul, Modulbesuch, ::testing::Range(0, ModulAnzahl),
                         [](const ::testing::TestParamInfo<int> &info) {
                             std::string name = kModulnamen[info.param];
                             std::erase(name, '-');
                             return name;
                         });

} // namespace

namespace {

// With the surface chart of "Plot" shown, a visit to every other module and back gives the
// chart back with its side panel and nothing of the plane drawing under it.
TEST_F(Schalterrundreise, AVisitFromThePlotKindLeavesNoTrace)
{
    BetreteModul(mFunktionen);
    Form1->TabControl3->setCurrentIndex(arPlot);
    Laufe();
    ASSERT_TRUE(Graphik->Plot3D1->isVisible());
    PruefeReisen(mFunktionen, Besuche(mFunktionen, "\"Plot\", "));
}

} // namespace

namespace {

// What a start in module `modul` (the module left last) leaves, by the start's rules, in
// "Funktionen" entered next, against a start in "Funktionen".
std::vector<TErlaubt> Startspuren(int modul)
{
    std::vector<TErlaubt> erlaubt;
    const auto dazu = [&erlaubt](const char *pfad, const char *feld, const char *regel) {
        erlaubt.push_back({QLatin1String(pfad), QLatin1String(feld), QLatin1String(regel)});
    };
    const auto gezeichnet = [&dazu](const char *regel) {
        dazu("<picture>", "pixels", regel);
        dazu("<document>", "bytes", regel);
    };
    if (modul == mStochastik || modul == mDaten || modul == mGeometrie || modul == m3DGeometrie) {
        // The start module draws no parabola: a start in a geometry module or in "Stochastik"
        // gives the function input "f(x) =", a start in "Daten" empties the row its regression
        // fills; the module switch writes no equation, as after a Reset made in such a module.
        const char *regel = "a start outside \"Funktionen\" empties function row 1; the module switch writes no equation";
        dazu("Form1/Panel1/Edit1", "text", regel);
        // ... which marks the bare "f(x) = " as no valid term.
        dazu("Form1/Panel1/Edit1", "colors", regel);
        dazu("Graphik/StatusBar1", "text", regel);
        gezeichnet(regel);
    }
    if (modul == mStochastik || modul == mDaten || modul == mGeometrie) {
        // The plane modules share the drawing area; a start in one of these gives it the
        // module's start extents.
        const char *regel = "a start in \"Stochastik\", \"Daten\" or \"Geometrie\" sets the plane's extents for that module";
        dazu("Graphik/Pfeil[lorue]", "geometry", regel);
        gezeichnet(regel);
    }
    if (modul == mGeometrie) {
        // "Geometrie I" (the default) starts without axes and grid; the plane modules share them.
        const char *regel = "a start in \"Geometrie\" I hides the axes and the grid of the plane";
        dazu("Graphik/Troupbox2/ComboStrich", "", regel);
        dazu("Graphik/Troupbox2/SpeedButton[12]", "checked", regel);
    }
    return erlaubt;
}

// A program started in another module (the one the user left last), then switched to
// "Funktionen", is what a program started in "Funktionen" shows, but for what the start's
// rules give the start module.
TEST_F(Schalterrundreise, FunktionenAfterAStartInAnotherModuleIsWhatAStartThereShows)
{
    StarteAuf();
    KlickeModul(mFunktionen);
    Beende();
    StarteAuf();
    ASSERT_EQ(Form1->TabSet1->currentIndex(), mFunktionen);
    const TProgrammbild erwartet = Schnappschuss();
    QStringList fehler;
    for (int modul = 0; modul < ModulAnzahl; ++modul) {
        if (modul == mFunktionen)
            continue;
        Beende();
        StarteAuf();
        KlickeModul(modul);
        Beende();
        StarteAuf();
        EXPECT_EQ(Form1->TabSet1->currentIndex(), modul) << kModulnamen[modul];
        KlickeModul(mFunktionen);
        // Whatever the start wrote, the function input shows the row it edits.
        EXPECT_EQ(Form1->Edit1->text().trimmed(), Funktionszeilen[1]->GibGleichung().trimmed()) << kModulnamen[modul];
        const QStringList anders = Programmunterschiede(erwartet, Schnappschuss(), Startspuren(modul));
        if (!anders.isEmpty())
            fehler << QStringLiteral("== started in %1: ").arg(QLatin1String(kModulnamen[modul]))
                          + QString::fromStdString(Unterschiedstext(anders, 40));
    }
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
}

} // namespace
