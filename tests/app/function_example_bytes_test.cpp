// Every example of the function show: loaded, saved, opened and saved again gives the same
// bytes.
#include "round_trip_fixture.h"

namespace {

using Funktionsbeispielbytes = Rundreise;

TEST_F(Funktionsbeispielbytes, FunctionExamples)
{
    PruefeShow("functions", 142, [](int n) { Rufe(Beispielshows().Funktionen.at(std::size_t(n)), nullptr); });
}

} // namespace
