// unity build: alone
// After the interface scale is switched from 125 % to 100 %, every module's main window, entered
// fresh with a typical example loaded, shows the captions a start at 100 % shows: no caption is
// shortened for the width it had at the other scale (the 3D examples keep their short names).
// Places and fonts at the two scales are the subject of the scale's own round trips.
#include "language_switch_cases.h"

namespace {

// The captions and texts of the main window's controls alone.
TProgrammbild Beschriftungen(const TProgrammbild &p)
{
    TProgrammbild b;
    for (const auto &[pfad, bild] : p.steuer)
        if (pfad.startsWith(QLatin1String("Form1/"))) {
            TSteuerbild s;
            s.klasse = bild.klasse;
            s.text = bild.text;
            b.steuer[pfad] = s;
        }
    return b;
}

TEST_F(Sprachwechselbild, AfterTheSwitchTo100PercentTheCaptionsAreWhatAStartAt100PercentShows)
{
    for (const TModulfall &fall : Modulfaelle()) {
        // Each case starts at 125 %, the scale of a first start on this screen.
        if (QFile::exists(Einstellungspfad("schulmathe70b.dat"))) {
            Einstellungen.GrafikGross = 1;
            ASSERT_TRUE(SchreibeEinstellungsdatei());
        }
        StarteFall(fall);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(Graphik->gross);
        SchalteSkala();
        ASSERT_FALSE(Graphik->gross);
        const TProgrammbild umgeschaltet = Beschriftungen(Schnappschuss());
        Beende();
        // The switch stored 100 %: the next start on the same screen takes it.
        StarteFall(fall);
        if (HasFatalFailure())
            return;
        ASSERT_FALSE(Graphik->gross);
        PruefeGleich(Beschriftungen(Schnappschuss()), umgeschaltet, fall.name, kRegeln);
        Beende();
    }
}

} // namespace
