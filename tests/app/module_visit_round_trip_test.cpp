// In each of the seven modules, entered fresh with a typical example loaded, a visit to every
// other module and back (the reset question answered "Nein") leaves the whole program as it was.
#include "switch_round_trip_fixture.h"

namespace {

// Differences known and not mended yet, by module.
std::vector<TErlaubt> Offen(int modul)
{
    std::vector<TErlaubt> offen = {
        {"<document>", "bytes", "not mended yet: the first visit of \"Raummodul\" fills the view record's fields 44 to 49"},
    };
    const auto dazu = [&offen](const char *pfad, const char *feld, const char *regel) { offen.push_back({QLatin1String(pfad), QLatin1String(feld), QLatin1String(regel)}); };
    switch (modul) {
    case mFunktionen:
    case mDaten:
        dazu("Graphik", "text", "not mended yet: the entry shows the module's status and title without the page or kind");
        break;
    case mRaummodul:
        dazu("Graphik", "text", "not mended yet: the title keeps the page shown before the example");
        dazu("Graphik/(CheckBoxBeschriftRot3D|EditBeschrift3D)", "geometry", "not mended yet: the caption row of the view is placed again by a pixel");
        break;
    case mFraktale:
        dazu("Graphik", "text", "not mended yet: the title of the entry lacks the fractal type");
        dazu("Graphik/TabLinks/PanelTabLinks/AktivBox2/ZeichnenButton", "text", "not mended yet: the picture counts as outdated after a switch");
        dazu("Form1/Panel4/GroupBox7/Box", "", "not mended yet: the preview is fitted into its group again by a pixel");
        break;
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
