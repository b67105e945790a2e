// Where the keys go after the user opens a window, on a real X server with a window manager:
// every button of the two main windows that opens a window, in each module, leaves that window
// active, so the letter typed next reaches it and changes no caption and no equation.
#include "opened_windows_fixture.h"

namespace {

// The two main windows, module by module, docked.
TEST_F(Geoeffnete, EveryWindowAButtonOfTheMainWindowsOpensTakesTheKeys)
{
    for (int modul = mFunktionen; modul <= mFraktale; ++modul) {
        SCOPED_TRACE(modul);
        Klicke(modul);
        DrueckeAlle(modul, false, [] {
            std::vector<QAbstractButton *> knoepfe = Klickbare(Form1);
            for (QAbstractButton *k : Klickbare(Graphik))
                knoepfe.push_back(k);
            return knoepfe;
        });
    }
    EXPECT_GT(geoeffnet, 0) << "no button opened a window";
}

} // namespace
