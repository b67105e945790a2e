// Where the keys go after the user opens a window, on a real X server with a window manager:
// every button of the two main windows that opens a window, in each module, leaves that window
// active, so the letter typed next reaches it and changes no caption and no equation.
#include "opened_windows_fixture.h"

#include "platform/pending_messages.h"

namespace {

// The buttons of both main windows.
std::vector<QAbstractButton *> KnoepfeBeiderFenster()
{
    std::vector<QAbstractButton *> knoepfe = Klickbare(Form1);
    for (QAbstractButton *k : Klickbare(Graphik))
        knoepfe.push_back(k);
    return knoepfe;
}

// The two main windows, module by module, docked.
TEST_F(Geoeffnete, EveryWindowAButtonOfTheMainWindowsOpensTakesTheKeys)
{
    for (int modul = mFunktionen; modul <= mFraktale; ++modul) {
        SCOPED_TRACE(modul);
        Klicke(modul);
        DrueckeAlle(modul, false, KnoepfeBeiderFenster);
    }
    EXPECT_GT(geoeffnet, 0) << "no button opened a window";
}

// The same with each click given while the program works (the module shown again: every control
// of both windows brought in line with it, which changes nothing): the click is held and given
// back after the work, and the window it opens takes the keys as one opened at rest.
TEST_F(Geoeffnete, EveryWindowAClickGivenDuringAWorkOpensTakesTheKeys)
{
    int arbeiten = 0, gehalten = 0;
    for (int modul = mFunktionen; modul <= mFraktale; ++modul) {
        SCOPED_TRACE(modul);
        Klicke(modul);
        DrueckeAlle(modul, false, KnoepfeBeiderFenster, [&] {
            Form1->ZeigeModul(Form1);
            ++arbeiten;
            gehalten += GibWartendeAnfragen() > 0;
        });
    }
    EXPECT_GT(geoeffnet, 0) << "no button opened a window";
    // The clicks reached the program inside the work and waited for its end (on a loaded
    // machine the window system may deliver one now and then after the work's message turn;
    // that one is a click at rest, as in the table above).
    EXPECT_GE(gehalten, arbeiten - arbeiten / 20) << gehalten << " of " << arbeiten << " clicks came inside the work";
    // And nothing stays held once the program is at rest.
    EXPECT_TRUE(WarteBis([] { return GibWartendeAnfragen() == 0 && !QApplication::activeModalWidget(); }, 20000))
        << GibWartendeAnfragen() << " inputs or requests still wait";
}

} // namespace
