// After the interface scale is switched from 125 % to 100 %, every module's main window, entered
// fresh with a typical example loaded, shows the captions a start at 100 % shows: no caption is
// shortened for the width it had at the other scale (the 3D examples keep their short names).
// The panels whose builders lay them out at the scale (rows placed by their captions, groups
// placed below others) stand after a switch where a start at that scale puts them, both ways.
#include "language_switch_cases.h"

// The tests of this file are a suite of their own: the fixture of a header is a type of each
// translation unit, and all tests of one suite share one type.
using Skalenstartbild = Sprachwechselbild;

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

TEST_F(Skalenstartbild, AfterTheSwitchTo100PercentTheCaptionsAreWhatAStartAt100PercentShows)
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

// The controls of the panels that their builders lay out at the interface scale, by module.
struct TGelegtePanele
{
    int modul;
    const char *pfade; // a regular expression over the control paths
};
const TGelegtePanele kGelegtePanele[] = {
    // The box panel of the 3D view: its check boxes as wide as their captions need.
    {mRaummodul, "Graphik/(Aktivbox3D2|TroupBox2_2)(/.*)?"},
    // The 3D coordinate systems below the geometry tools, with "sichtbar", "skaliert", "Box"
    // and the four types.
    {m3DGeometrie, "Form1/Panel2/GroupBox16(/.*)?"},
};

TProgrammbild Panele(const TProgrammbild &p, const char *pfade)
{
    const QRegularExpression muster(QRegularExpression::anchoredPattern(QLatin1String(pfade)));
    TProgrammbild b;
    for (const auto &[pfad, bild] : p.steuer)
        if (muster.match(pfad).hasMatch())
            b.steuer[pfad] = bild;
    return b;
}

TEST_F(Skalenstartbild, AfterASwitchOfTheScaleThePanelsLaidOutAtTheScaleStandWhereAStartAtThatScalePutsThem)
{
    for (const TGelegtePanele &panele : kGelegtePanele) {
        const TModulfall *fall = nullptr;
        for (const TModulfall &f : Modulfaelle())
            if (f.modul == panele.modul)
                fall = &f;
        ASSERT_TRUE(fall);
        const auto starteBei125 = [&] {
            if (QFile::exists(Einstellungspfad("schulmathe70b.dat"))) {
                Einstellungen.GrafikGross = 1;
                ASSERT_TRUE(SchreibeEinstellungsdatei());
            }
            StarteFall(*fall);
            ASSERT_TRUE(Graphik->gross);
        };
        const auto bild = [&] {
            const TProgrammbild p = Panele(Schnappschuss(), panele.pfade);
            EXPECT_FALSE(p.steuer.empty()) << fall->name << ": nothing shown of " << panele.pfade;
            return p;
        };
        starteBei125();
        if (HasFatalFailure())
            return;
        SchalteSkala();
        const TProgrammbild auf100 = bild();
        Beende();
        // The switch stored 100 %: the next start on the same screen takes it.
        StarteFall(*fall);
        if (HasFatalFailure())
            return;
        ASSERT_FALSE(Graphik->gross);
        PruefeGleich(bild(), auf100, std::string(fall->name) + ", 125 % -> 100 % against a start at 100 %");
        SchalteSkala();
        const TProgrammbild auf125 = bild();
        Beende();
        starteBei125();
        if (HasFatalFailure())
            return;
        PruefeGleich(bild(), auf125, std::string(fall->name) + ", 100 % -> 125 % against a start at 125 %");
        Beende();
    }
}

} // namespace
