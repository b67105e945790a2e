// The program's end: every window goes, and no filter that reads a window is called while
// its window is deleted, nor outlives it.
#include "program_start_fixture.h"

#include "platform/window_filter.h"

namespace {

using Programmende = Programmstarttest;

// Every module visited (its panels and followers built), the surface chart shown, both
// windows on screen: the end deletes the windows with their controls shown.
TEST_F(Programmende, CallsNoFilterOfAWindowBeingDeletedAndLeavesNone)
{
    const int vorher = Fensterfilteranzahl();
    Starte();
    Form1->show();
    Graphik->show();
    Laufe();
    for (int modul = mFunktionen; modul <= mFraktale; ++modul)
        Klicke(modul);
    Klicke(mFunktionen);
    Form1->TabControl3->setCurrentIndex(3);
    Laufe();
    ASSERT_GT(Fensterfilteranzahl(), vorher);
    const int abgewiesen = AufrufeNachFensterende();
    Beende();
    EXPECT_EQ(AufrufeNachFensterende(), abgewiesen);
    EXPECT_EQ(Fensterfilteranzahl(), vorher);
}

} // namespace
