#include "windows/window_placement.h"

#include <gtest/gtest.h>

namespace {

struct TPlatzFall
{
    QRect arbeitsflaeche;
    int dpi;
    QPoint erwartet;
    bool vergroessert;
};

TEST(Hauptfensterplatz, FollowsTheWorkAreaRulesInOrder)
{
    const TPlatzFall faelle[] = {
        // 1280 x 800: first rule gives (L+20, T+50), the fourth moves it to (L+20, T+20).
        {{0, 0, 1280, 800}, 96, {20, 20}, true},
        {{100, 30, 1280, 800}, 96, {120, 50}, true},
        // 1024 x 768 at 96 dpi.
        {{0, 0, 1024, 768}, 96, {1, 1}, false},
        // Low work area: top at T.
        {{0, 10, 1100, 640}, 96, {1, 10}, false},
        // Wide and high: no rule applies.
        {{0, 0, 1920, 1080}, 96, {0, 0}, true},
        // 1250 wide, 900 high: first rule only.
        {{0, 0, 1250, 900}, 96, {20, 50}, true},
        // High resolution with a low work area.
        {{0, 40, 1920, 780}, 120, {5, 33}, true},
    };
    for (const TPlatzFall &fall : faelle) {
        const THauptfensterplatz platz = BerechneHauptfensterplatz(fall.arbeitsflaeche, fall.dpi, 600);
        EXPECT_EQ(platz.ecke, fall.erwartet) << fall.arbeitsflaeche.width() << "x"
                                             << fall.arbeitsflaeche.height();
        EXPECT_EQ(platz.vergroessert, fall.vergroessert);
    }
}

TEST(Hauptfensterplatz, WindowHigherThanWorkAreaStartsOnePixelBelowTop)
{
    const THauptfensterplatz platz = BerechneHauptfensterplatz({0, 20, 1920, 700}, 120, 720);
    EXPECT_EQ(platz.ecke, QPoint(5, 21));
}

TEST(Aufloesung, CorrectionsFallBackToOneOutsideTheirRange)
{
    EXPECT_NEAR(BerechneDPIKorrektur(144), 0.6667, 1e-4);
    EXPECT_DOUBLE_EQ(BerechneDPIFaktor(144), 1.5);
    EXPECT_DOUBLE_EQ(BerechneDPIKorrektur(48), 1.0);
    EXPECT_DOUBLE_EQ(BerechneDPIFaktor(48), 1.0);
    EXPECT_DOUBLE_EQ(BerechneDPIKorrektur(96), 1.0);
    EXPECT_DOUBLE_EQ(BerechneDPIKorrektur(0), 1.0);
    EXPECT_DOUBLE_EQ(BerechneDPIFaktor(300), 1.0);
}

TEST(Grafikfensterbreite, ByWorkAreaAndResolution)
{
    const QRect haupt(1, 1, 318, 690);
    EXPECT_EQ(BerechneGrafikfensterbreite(707, 290, false, 990, 96, haupt), 545);
    EXPECT_EQ(BerechneGrafikfensterbreite(707, 290, false, 1050, 96, haupt), 608);
    EXPECT_EQ(BerechneGrafikfensterbreite(707, 290, false, 1280, 96, haupt), 707);
    EXPECT_EQ(BerechneGrafikfensterbreite(707, 348, true, 1280, 96, haupt), 848);
    // 144 dpi: limited by the room right of the main window minus 10 pixels.
    EXPECT_EQ(BerechneGrafikfensterbreite(707, 290, false, 1000, 144, haupt), 1000 - 1 - 318 - 10);
    EXPECT_EQ(BerechneGrafikfensterbreite(707, 290, false, 1920, 144, haupt), 707);
}

TEST(Andocken, GraphWindowBesideTheMainWindow)
{
    const QRect haupt(20, 20, 318, 690);
    EXPECT_EQ(BerechneAndockplatz(haupt, 0, 0, false, false), QPoint(20 + 318 + 2, 20));
    EXPECT_EQ(BerechneAndockplatz(haupt, 0, 0, false, true), QPoint(20 + 318 - 4, 20));
    EXPECT_EQ(BerechneAndockplatz(haupt, 0, 0, true, true), QPoint(20 + 318 + 2, 20));
    EXPECT_EQ(BerechneAndockplatz(haupt, 3, -5, false, false), QPoint(20 + 318 + 5, 15));
}

// Below the main window where the table fits, else pulled up until 30 pixels stay free above
// the work area's bottom, never above its top.
TEST(Andocken, TablesArePulledUpToKeepThirtyPixelsAboveTheBottomOfTheWorkArea)
{
    const QRect arbeit(0, 0, 1600, 1000);
    const struct
    {
        QRect haupt, arbeit;
        int hoehe, oben;
    } faelle[] = {
        {{0, 0, 318, 400}, arbeit, 200, 402},
        // 125 % with the menu bar: the main window ends at 905.
        {{2, 2, 394, 903}, arbeit, 150, 1000 - 30 - 150},
        {{2, 2, 394, 856}, arbeit, 108, 860},
        {{2, 2, 394, 856}, arbeit, 112, 858},
        {{0, 300, 318, 400}, QRect(0, 40, 1280, 760), 200, 800 - 30 - 200},
        // A table higher than the room starts at the work area's top.
        {{0, 300, 318, 400}, QRect(0, 40, 1280, 150), 200, 40},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(BerechneTabellenoben(f.haupt, 0, f.arbeit, f.hoehe), f.oben) << f.haupt.height() << " " << f.hoehe;
}

TEST(Vergroesserung, OnlyOnWideWorkAreas)
{
    EXPECT_FALSE(IstVergroesserungMoeglich(1269, 96));
    EXPECT_TRUE(IstVergroesserungMoeglich(1270, 96));
    EXPECT_FALSE(IstVergroesserungMoeglich(1366, 120));
    EXPECT_TRUE(IstVergroesserungMoeglich(1367, 120));
}

} // namespace
