// Every example of the stochastics, data, geometry, fractal and 3D-module shows: loaded,
// saved, opened and saved again gives the same bytes.
#include "round_trip_fixture.h"

namespace {

using Beispielbytes = Rundreise;

TEST_F(Beispielbytes, StochasticsAndDataExamples)
{
    PruefeShow("stochastics and data", 56, [](int n) { Rufe(Beispielshows().StochastikDaten.at(std::size_t(n)), nullptr); });
}

TEST_F(Beispielbytes, GeometryExamples)
{
    PruefeShow("geometry", 32, [](int n) { Rufe(Beispielshows().Geometrie.at(std::size_t(n)), nullptr); });
}

TEST_F(Beispielbytes, FractalExamples)
{
    // The bytes do not depend on the picture: the full drawing, which waits for the start
    // screen to go, is left out (the previews are still drawn).
    SplashBeendet = false;
    PruefeShow("fractals", 54, [](int n) { Rufe(Beispielshows().Fraktale.at(std::size_t(n)), nullptr); });
    SplashBeendet = true;
}

TEST_F(Beispielbytes, SpaceModulePresets)
{
    PruefeShow("3D module", 52, [this](int n) {
        Klicke(mRaummodul);
        Form1->AntwortJa = true;
        Graphik->merktagRot = n - 1;
        Graphik->Speed3vorClick(Graphik->Speed3zurueck);
    });
}

} // namespace
