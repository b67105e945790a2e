/*
 * Pins down, without drawing anything, the rules that decide where the axes stand and which
 * numbers and subdivisions they carry. The placement test feeds a view and the settings through
 * BerechneAchsenLage and compares every field listed in its table. The other tests call the
 * selection and label functions directly, with plain numbers as input. Several of them collect the
 * accepted indices into a vector, so a wrongly added index fails just as a missing one does. No
 * state is shared between the tests, so they can run in any order.
 */
#include "axes/axis_painter.h"
#include "axes/log_axis_tables.h"

#include "painting_fixture.h"
#include "qstring_printer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(AxisLayout, PlacementTable)
{
    struct Fall
    {
        // u1 to u2 runs from left to right, but v1 is the top and v2 the bottom, so v1 is the
        // larger of the two. The rows are filled by position, so the order of the fields must
        // match them.
        int u1, u2, v1, v2;
        bool xLog, yLog, rand2cm;
        int yAchseBeiX, xAchseBeiY;
        bool xNulldrin, xNullLinks, xNullRechts, yNullDrin, YnullOben, yNullunten;
        int randLinks, randRechts, randOben, randUnten;
    };
    // A zero lying exactly on the left or right edge counts as outside: the view 0..12 moves the y
    // axis to 1, and -12..0 moves it to -1. The flags do not exclude one another. With logarithmic
    // x and the view 3..17, xNulldrin and xNullLinks are both true, and the axis stands at 3 + 1 =
    // 4.
    const Fall faelle[] = {
        // origin visible
        {-6, 7, 7, -2, false, false, false, 0, 0, true, false, false, true, false, false, 0, 0, 0, 0},
        // origin left of the view: y axis 1 cm inside the left edge
        {2, 12, 7, -2, false, false, false, 3, 0, false, true, false, true, false, false, 1, 0, 0, 0},
        {0, 12, 7, -2, false, false, false, 1, 0, false, true, false, true, false, false, 1, 0, 0, 0},
        // right of it
        {-12, 0, 7, -2, false, false, false, -1, 0, false, false, true, true, false, false, 0, 1, 0, 0},
        // above and below
        {-6, 7, -1, -10, false, false, false, 0, -2, true, false, false, false, true, false, 0, 0, 1, 0},
        {-6, 7, 12, 3, false, false, false, 0, 4, true, false, false, false, false, true, 0, 0, 0, 1},
        // logarithmic y: the x axis 1 cm above the bottom edge, unbroken
        {-6, 7, 15, -1, false, true, false, 0, 0, true, false, false, true, false, false, 0, 0, 0, 0},
        {-6, 7, 15, 4, false, true, false, 0, 5, true, false, false, true, false, true, 0, 0, 0, 1},
        // with "Rand 2cm" the y axis stands 2 cm inside while u1 >= -1
        {-1, 12, 15, -1, false, true, true, 1, 0, false, true, false, true, false, false, 2, 0, 0, 0},
        {-2, 12, 15, -1, false, true, true, 0, 0, true, false, false, true, false, false, 0, 0, 0, 0},
        // logarithmic x: the y axis 1 (2) cm inside the left edge, unbroken
        {-6, 7, 7, -2, true, false, false, -5, 0, true, false, false, true, false, false, 0, 0, 0, 0},
        {-6, 7, 7, -2, true, false, true, -4, 0, true, false, false, true, false, false, 0, 0, 0, 0},
        {3, 17, 7, -2, true, false, false, 4, 0, true, true, false, true, false, false, 1, 0, 0, 0},
    };
    for (const Fall &f : faelle) {
        TAchsenEinstellungen e;
        e.xLog = f.xLog;
        e.yLog = f.yLog;
        e.Rand2cm = f.rand2cm;
        const TAchsenLage l = BerechneAchsenLage(Massstab(f.u1, f.u2, f.v1, f.v2, 100, 100), e);
        const std::string fall = "view " + std::to_string(f.u1) + ".." + std::to_string(f.u2) + " x " +
                                 std::to_string(f.v2) + ".." + std::to_string(f.v1);
        EXPECT_EQ(l.yAchseBeiX, f.yAchseBeiX) << fall;
        EXPECT_EQ(l.xAchseBeiY, f.xAchseBeiY) << fall;
        EXPECT_EQ(l.xNulldrin, f.xNulldrin) << fall;
        EXPECT_EQ(l.xNullLinks, f.xNullLinks) << fall;
        EXPECT_EQ(l.xNullRechts, f.xNullRechts) << fall;
        EXPECT_EQ(l.yNullDrin, f.yNullDrin) << fall;
        EXPECT_EQ(l.YnullOben, f.YnullOben) << fall;
        EXPECT_EQ(l.yNullunten, f.yNullunten) << fall;
        EXPECT_EQ(l.RandLinks, f.randLinks) << fall;
        EXPECT_EQ(l.RandRechts, f.randRechts) << fall;
        EXPECT_EQ(l.RandOben, f.randOben) << fall;
        EXPECT_EQ(l.RandUnten, f.randUnten) << fall;
    }
}

TEST(AxisLayout, LogarithmicSwitchTakesEffectOnlyForFunctionsAndData)
{
    EXPECT_TRUE(LogAchseWirksam(true, 0, 0));
    EXPECT_TRUE(LogAchseWirksam(true, 0, 4));
    EXPECT_FALSE(LogAchseWirksam(true, 0, 1));
    EXPECT_FALSE(LogAchseWirksam(true, 0, 2));
    // The second argument decides whether the third one matters: a third argument of 2 blocks the
    // switch beside 0, but not beside 3.
    EXPECT_TRUE(LogAchseWirksam(true, 3, 2));
    EXPECT_FALSE(LogAchseWirksam(true, 4, 0)); // "Geometrie"
    EXPECT_FALSE(LogAchseWirksam(false, 0, 0));
    // a switched-on y axis in "Geometrie" leaves the axes where the linear rules put them
    TAchsenEinstellungen e;
    e.yLog = true;
    e.Modul = 4;
    EXPECT_EQ(BerechneAchsenLage(Massstab(-6, 7, 15, 4, 100, 100), e).xAchseBeiY, 5);
    // The position alone cannot tell the two rules apart, since both give 4 + 1 = 5 for this view.
    // The flag can: the table above expects yNullDrin to be true for the same view when the
    // logarithmic y axis is in effect.
    EXPECT_FALSE(BerechneAchsenLage(Massstab(-6, 7, 15, 4, 100, 100), e).yNullDrin);
}

TEST(AxisLayout, ThinningModes)
{
    std::vector<int> gezeigt;
    // Runs over both signs to catch a rule that mishandles negative positions. Zero is left out,
    // so the expected list says nothing about it.
    for (int i = -12; i <= 12; ++i)
        if (i != 0 && ZahlGezeigt(4, i))
            gezeigt.push_back(i);
    EXPECT_EQ(gezeigt, (std::vector<int>{-10, -5, -1, 1, 5, 10}));
    EXPECT_TRUE(ZahlGezeigt(0, 7));
    EXPECT_TRUE(ZahlGezeigt(1, -4));
    EXPECT_FALSE(ZahlGezeigt(1, 3));
    EXPECT_TRUE(ZahlGezeigt(3, 1));
    EXPECT_FALSE(ZahlGezeigt(3, -1));
    EXPECT_FALSE(ZahlGezeigt(5, 5));
}

TEST(AxisLayout, PiLabelsTable)
{
    struct Fall
    {
        // The label stands for i/nenner times p.
        int i, nenner;
        const char *text;
    };
    // Fractions must come out reduced, with a factor or denominator of 1 left out: 6/4 gives
    // "3p/2", 2/4 gives "p/2" and 4/4 just "p". The sign stays in front of the whole text.
    const Fall faelle[] = {
        {1, 1, "p"}, {-1, 1, "-p"}, {3, 1, "3p"}, {-2, 1, "-2p"},
        {1, 2, "p/2"}, {-1, 2, "-p/2"}, {2, 2, "p"}, {-2, 2, "-p"}, {3, 2, "3p/2"}, {4, 2, "2p"}, {-5, 2, "-5p/2"},
        {1, 3, "p/3"}, {2, 3, "2p/3"}, {-2, 3, "-2p/3"}, {3, 3, "p"}, {4, 3, "4p/3"}, {-5, 3, "-5p/3"}, {6, 3, "2p"},
        {1, 4, "p/4"}, {-1, 4, "-p/4"}, {2, 4, "p/2"}, {-2, 4, "-p/2"}, {3, 4, "3p/4"}, {4, 4, "p"},
        {6, 4, "3p/2"}, {-6, 4, "-3p/2"}, {8, 4, "2p"}, {-4, 4, "-p"},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(PiBeschriftung(f.i, f.nenner), QString::fromLatin1(f.text)) << f.i << "/" << f.nenner;
}

TEST(AxisLayout, LogarithmicSubdivisionSets)
{
    // Collects the multiples of a decade's start that get a subdivision when the decade is d cm
    // long. The multiple k lies d * log10(k) above the start, so for d = 2 the single entry 3
    // stands at about 0.95 cm, close to the middle.
    auto ySatz = [](int d) {
        std::vector<int> k;
        for (int i = 1; i <= 9; ++i)
            if (LogUnterteilungY(d, i))
                k.push_back(i);
        return k;
    };
    EXPECT_EQ(ySatz(1), std::vector<int>{});
    EXPECT_EQ(ySatz(2), std::vector<int>{3});
    EXPECT_EQ(ySatz(5), (std::vector<int>{2, 3, 5, 7}));
    EXPECT_EQ(ySatz(8), (std::vector<int>{2, 3, 4, 5, 7}));
    EXPECT_EQ(ySatz(20), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9}));
    // x: value conditions
    EXPECT_TRUE(LogUnterteilungX(2, 3, 3.0, 0));
    EXPECT_FALSE(LogUnterteilungX(2, 3, 3.0, 1));
    EXPECT_FALSE(LogUnterteilungX(2, 3, 0.3, 0));
    EXPECT_FALSE(LogUnterteilungX(2, 3, 3000, 4));
    EXPECT_TRUE(LogUnterteilungX(8, 3, 30, 0));
    EXPECT_FALSE(LogUnterteilungX(8, 3, 0.3, 0));
    // The limit on the value depends on the multiple as well: at the same length of 8, 0.2 passes
    // for 2 while 0.3 fails for 3.
    EXPECT_TRUE(LogUnterteilungX(8, 2, 0.2, 0));
    EXPECT_FALSE(LogUnterteilungX(10, 4, 4, 0));
    // The x axis is stricter than the y axis: 4 is still refused at length 10 and accepted here at
    // 25, whereas y already takes it at 8.
    EXPECT_TRUE(LogUnterteilungX(25, 4, 4, 0));
    EXPECT_FALSE(LogUnterteilungX(3, 2, 2, 0));
}

TEST(AxisLayout, LogarithmicMillimetreSets)
{
    auto satz = [](int d) {
        std::vector<int> k;
        for (int i = 11; i <= 99; ++i)
            if (LogMillimeterLinie(d, i))
                k.push_back(i);
        return k;
    };
    EXPECT_EQ(satz(1), (std::vector<int>{15, 25, 35}));
    EXPECT_EQ(satz(2), (std::vector<int>{12, 14, 16, 18, 25, 35, 45, 55, 65, 75}));
    std::vector<int> fuenf;
    for (int k = 11; k <= 29; ++k)
        fuenf.push_back(k);
    // Vectors compare element by element, so these must follow 11 to 29 in ascending order, as
    // satz collects them.
    for (int k : {32, 34, 36, 38, 42, 44, 46, 48, 55, 65, 75, 85, 95})
        fuenf.push_back(k);
    EXPECT_EQ(satz(4), fuenf);
    EXPECT_EQ(satz(5), fuenf);
    EXPECT_EQ(satz(8).size(), 39u + 20u);
    EXPECT_EQ(satz(10).size(), 49u + 16u);
    // 11 to 99 are 89 numbers, so at this length every candidate is accepted.
    EXPECT_EQ(satz(20).size(), 89u);
    // Lengths between two supported ones do not borrow a neighbour's set: 2 and 4 have lines, 3
    // has none.
    EXPECT_EQ(satz(3).size(), 0u);
    EXPECT_NEAR(double(Log10Extended(1000)), 3.0, 1e-15);
}

} // namespace
