// Where the keys go after the user opens a window from the bar of the full-screen layout, on a
// real X server with a window manager: every button of the bar that opens a window, in each
// module, leaves that window active, so the letter typed next reaches it.
#include "opened_windows_fixture.h"

namespace {

// The graph window's bar in full screen, module by module.
TEST_F(Geoeffnete, EveryWindowAButtonOfTheFullScreenBarOpensTakesTheKeys)
{
    for (int modul = mFunktionen; modul <= mFraktale; ++modul) {
        SCOPED_TRACE(modul);
        Klicke(modul);
        DrueckeAlle(modul, true, [] { return Klickbare(Graphik); });
    }
    EXPECT_GT(geoeffnet, 0) << "no button opened a window";
}

} // namespace
