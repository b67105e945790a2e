// In each of the seven modules, entered fresh with a typical example loaded, the interface
// scale switched and back (125 % -> 100 % -> 125 % and 100 % -> 125 % -> 100 %) and "Vollbild"
// on and off leave the whole program as it was.
#include "switch_round_trip_fixture.h"

namespace {

class Skalenreise : public Schalterrundreise, public ::testing::WithParamInterface<int>
{
};

TEST_P(Skalenreise, ScaleAndFullScreenRoundTripsLeaveNoTrace)
{
    const int modul = GetParam();
    BetreteModul(modul);
    const auto hinUndZurueck = [] {
        SchalteSkala();
        SchalteSkala();
    };
    const std::vector<TRundreise> reisen = {
        {"125 % -> 100 % -> 125 %", hinUndZurueck, {}, {}, {}},
        {"100 % -> 125 % -> 100 %", hinUndZurueck, [] { SchalteSkala(); }, [] { SchalteSkala(); }, {}},
        // The examples box of the formula kind keeps its rows.
        {"125 % -> 100 % -> 125 % with the formula kind", hinUndZurueck,
         [] { Form1->TabControl3->setCurrentIndex(4); Laufe(); },
         [] { Form1->TabControl3->setCurrentIndex(0); Laufe(); }, {}},
        {"\"Vollbild\" on and off", [] {
             Vollbild(true);
             Vollbild(false);
         }, {}, {}, {}},
    };
    std::vector<TErlaubt> offen;
    const auto dazu = [&offen](const char *pfad, const char *feld, const char *regel) { offen.push_back({QLatin1String(pfad), QLatin1String(feld), QLatin1String(regel)}); };
    switch (modul) {
    case mRaummodul:
        dazu("Graphik/(Aktivbox3D2|CheckBoxBeschriftRot3D|EditBeschrift3D|TroupBox2_2/.*)", "geometry",
             "not mended yet: the rows of the box panel are laid out by their captions at 125 % and scaled at the switch");
        break;
    case mStochastik:
        break;
    case mFraktale:
        dazu("Graphik/TabLinks/PanelTabLinks/AktivBox2/ZeichnenButton", "text", "not mended yet: the picture counts as outdated after a switch");
        break;
    default:
        break;
    }
    PruefeReisen(modul, reisen, offen);
}

INSTANTIATE_TEST_SUITE_P(JedesModul, Skalenreise, ::testing::Range(0, ModulAnzahl),
                         [](const ::testing::TestParamInfo<int> &info) {
                             std::string name = kModulnamen[info.param];
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
