// After "englisch" every module, entered fresh with a typical example loaded, is what a start in
// English shows: both windows, the graph window's picture and the document.
#include "language_switch_cases.h"

// The tests of this file are a suite of their own: the fixture of a header is a type of each
// translation unit, and all tests of one suite share one type.
using Sprachstartbild = Sprachwechselbild;

namespace {

// After the switch to English every module is what a start in English shows with the same
// example, but for the example's content.
TEST_F(Sprachstartbild, AfterTheSwitchEveryWindowIsWhatAStartInEnglishShows)
{
    QSet<QString> gesehen;
    for (const TModulfall &fall : Modulfaelle()) {
        // Both programs start where the case's module was left last, as the one started in
        // English does: a start in "Geometrie" I hides the axes, and "3D Geometrie" entered from
        // there shows them hidden.
        StarteFall(fall);
        if (HasFatalFailure())
            return;
        Beende();
        StarteFall(fall);
        if (HasFatalFailure())
            return;
        Englisch();
        const TProgrammbild umgeschaltet = Schnappschuss();
        Beende();
        // The next start reads English from the settings.
        Einstellungen.Sprache = 1;
        ASSERT_TRUE(SchreibeEinstellungsdatei());
        StarteFall(fall);
        if (HasFatalFailure())
            return;
        Vergleiche(Schnappschuss(), umgeschaltet, fall.name, kOffenStart, gesehen, fall.startregeln);
        Beende();
        Einstellungen.Sprache = 0;
        ASSERT_TRUE(SchreibeEinstellungsdatei());
    }
    PruefeOffene(kOffenStart, gesehen);
}

} // namespace

namespace {

// "Fraktale" entered first after a language switch and a scale switch is what a start in that
// language at that scale shows: the step-back button "Zurück" of the group " Neu zeichnen "
// in its neighbours' font, although the switches before fitted its caption to the button's
// narrow place outside the group.
TEST_F(Sprachstartbild, AModuleFirstEnteredAfterTheSwitchesIsWhatAStartShows)
{
    QSet<QString> gesehen;
    const auto starte = [this](int sprache) {
        Einstellungen = TEinstellungen();
        Einstellungen.Sprache = sprache;
        Einstellungen.GrafikGross = 1;
        ASSERT_TRUE(SchreibeEinstellungsdatei());
        StarteAuf();
        ASSERT_EQ(Form1->TabSet1->currentIndex(), mFunktionen);
        ASSERT_TRUE(Graphik->gross);
    };
    starte(0);
    Englisch();
    SchalteSkala();
    KlickeModul(mFraktale);
    const TProgrammbild umgeschaltet = Schnappschuss();
    Beende();
    starte(1);
    SchalteSkala();
    KlickeModul(mFraktale);
    Vergleiche(Schnappschuss(), umgeschaltet, "Fraktale", kOffenStart, gesehen);
    Beende();
    Einstellungen = TEinstellungen();
    ASSERT_TRUE(SchreibeEinstellungsdatei());
}

} // namespace
