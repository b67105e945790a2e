// Where the keys go after the user opens a window from the bar of the full-screen layout, on a
// real X server with a window manager: every button of the bar that opens a window, in each
// module, leaves that window active, so the letter typed next reaches it.
#include "opened_windows_fixture.h"

// The tests of this file are a suite of their own: the fixture of a header is a type of each
// translation unit, and all tests of one suite share one type.
using Vollbildleiste = Geoeffnete;

namespace {

// The graph window's bar in full screen, module by module.
TEST_F(Vollbildleiste, EveryWindowAButtonOfTheFullScreenBarOpensTakesTheKeys)
{
    for (int modul = mFunktionen; modul <= mFraktale; ++modul) {
        SCOPED_TRACE(modul);
        Klicke(modul);
        DrueckeAlle(modul, true, [] { return Klickbare(Graphik); });
    }
    EXPECT_GT(geoeffnet, 0) << "no button opened a window";
}

} // namespace
