// unity build: alone
// After "englisch" the main window of every module, entered fresh with a typical example
// loaded, is what a start in English shows (and in "Plot" the graph window's chart with its
// side panel, too).
#include "language_switch_cases.h"

namespace {

// After the switch to English the main window of every module is what a start in English
// shows with the same example.
TEST_F(Sprachwechselbild, AfterTheSwitchTheMainWindowIsWhatAStartInEnglishShows)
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
        const TProgrammbild umgeschaltet = Hauptfenster(Schnappschuss(), fall.grafikbild);
        Beende();
        // The next start reads English from the settings.
        Einstellungen.Sprache = 1;
        ASSERT_TRUE(SchreibeEinstellungsdatei());
        StarteFall(fall);
        if (HasFatalFailure())
            return;
        Vergleiche(Hauptfenster(Schnappschuss(), fall.grafikbild), umgeschaltet, fall.name, kOffenStart, gesehen);
        Beende();
        Einstellungen.Sprache = 0;
        ASSERT_TRUE(SchreibeEinstellungsdatei());
    }
    PruefeOffene(kOffenStart, gesehen);
}

} // namespace
