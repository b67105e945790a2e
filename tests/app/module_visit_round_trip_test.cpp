// In each of the seven modules, entered fresh with a typical example loaded, a visit to every
// other module and back (the reset question answered "Nein") leaves the whole program as it was.
#include "switch_round_trip_fixture.h"

namespace {

// Differences known and not mended yet, by module.
std::vector<TErlaubt> Offen(int modul)
{
    std::vector<TErlaubt> offen;
    const auto dazu = [&offen](const char *pfad, const char *feld, const char *regel) { offen.push_back({QLatin1String(pfad), QLatin1String(feld), QLatin1String(regel)}); };
    switch (modul) {
    default:
        break;
    }
    return offen;
}

class Modulbesuch : public Schalterrundreise, public ::testing::WithParamInterface<int>
{
};

TEST_P(Modulbesuch, AVisitToEveryOtherModuleAndBackLeavesNoTrace)
{
    const int modul = GetParam();
    BetreteModul(modul);
    std::vector<TRundreise> reisen;
    for (int ziel = 0; ziel < ModulAnzahl; ++ziel) {
        if (ziel == modul)
            continue;
        reisen.push_back({std::string("visit of ") + kModulnamen[ziel] + ", \"Nein\"",
                          [=] {
                              KlickeModul(ziel);
                              KlickeModul(modul);
                          },
                          {}, {}, {}});
    }
    PruefeReisen(modul, reisen, Offen(modul));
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
    std::vector<TRundreise> reisen;
    for (int ziel = 0; ziel < ModulAnzahl; ++ziel)
        if (ziel != mFunktionen)
            reisen.push_back({std::string("\"Plot\", visit of ") + kModulnamen[ziel] + ", \"Nein\"",
                              [=] {
                                  KlickeModul(ziel);
                                  KlickeModul(mFunktionen);
                              },
                              {}, {}, {}});
    PruefeReisen(mFunktionen, reisen, Offen(mFunktionen));
}

} // namespace
