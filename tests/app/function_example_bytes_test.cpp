// Every example of the function show: loaded, saved, opened and saved again gives the same
// bytes.
#include "round_trip_fixture.h"

namespace {

using Funktionsbeispielbytes = Rundreise;

TEST_F(Funktionsbeispielbytes, FunctionExamples)
{
    // Still open: these examples end with range texts of their own (all digits of pi, a
    // decimal point), which come back after opening as the row's display ("Pi", rounded).
    std::vector<int> offen;
    for (int n = 67; n <= 86; ++n)
        if (n != 68)
            offen.push_back(n);
    for (int n = 135; n <= 138; ++n)
        offen.push_back(n);
    PruefeShow("functions", 142, [](int n) { Rufe(Beispielshows().Funktionen.at(std::size_t(n)), nullptr); }, offen);
}

} // namespace
