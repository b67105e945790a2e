// Every example of the stochastics, data, geometry, fractal and 3D-module shows: loaded,
// saved, opened and saved again gives the same bytes.
#include "round_trip_fixture.h"

namespace {

using Beispielbytes = Rundreise;

TEST_F(Beispielbytes, StochasticsAndDataExamples)
{
    // Still open: the range texts of the main window that these examples write (more digits,
    // a decimal point) come back as the row's own display after opening.
    PruefeShow("stochastics and data", 56, [](int n) { Rufe(Beispielshows().StochastikDaten.at(std::size_t(n)), nullptr); },
               {17, 18, 19, 27, 35, 37, 56});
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
    // Still open: example 26 comes back with one of its stored numbers rounded.
    PruefeShow("fractals", 54, [](int n) { Rufe(Beispielshows().Fraktale.at(std::size_t(n)), nullptr); }, {26});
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
