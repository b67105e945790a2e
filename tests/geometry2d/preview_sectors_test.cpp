// The turning sense of the angle, arc and set-square previews and the angle marks the
// previews share: the rule as a sequence of ordered tests and as a table of quarters, the
// sizes, the skip rule, the ray order of a mark and the click that starts a measurement.
#include "document/record_types.h"
#include "geometry2d/click_steps.h"
#include "geometry2d/preview_sectors.h"
#include "platform/core/numbers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class Drehsinn : public ::testing::Test
{
protected:
    void SetUp() override
    {
        trenner_ = DecimalSeparator();
        SetDecimalSeparator(QLatin1Char(','));
    }
    void TearDown() override { SetDecimalSeparator(trenner_); }

    // Runs the rule over the angles in order from `start`; returns the states after each.
    static std::vector<int> Folge(int start, std::initializer_list<double> winkel)
    {
        TFlagge f;
        f.richtung = start;
        std::vector<int> r;
        for (double w : winkel) {
            FolgeDrehsinn(f, w);
            EXPECT_EQ(f.linksrum, f.richtung >= 0) << w;
            r.push_back(f.richtung);
        }
        return r;
    }

private:
    QChar trenner_;
};

TEST_F(Drehsinn, EveryStateAndQuarterMovesAsTheQuarterTableSays)
{
    // Rows: the quarter of the angle; columns: the state before, 0, 1..4, -1..-4.
    const int zustaende[9] = {0, 1, 2, 3, 4, -1, -2, -3, -4};
    const int S = 99; // stays
    const int tabelle[4][9] = {
        {1, 1, 1, S, 1, 1, S, -4, -4},
        {S, 2, 2, 2, S, S, -3, -3, -3},
        {S, S, 3, 3, 3, -2, -2, -2, S},
        {-1, -1, S, 4, 4, -1, -1, S, -1},
    };
    // Both ends of every quarter.
    const double winkel[4][2] = {{0, 89.99}, {90, 179.99}, {180, 269.99}, {270, 359.99}};
    for (int q = 0; q < 4; ++q)
        for (int s = 0; s < 9; ++s)
            for (double w : winkel[q]) {
                const int erwartet = tabelle[q][s] == S ? zustaende[s] : tabelle[q][s];
                EXPECT_EQ(NaechsteRichtung(zustaende[s], w), erwartet) << "w " << w << " from " << zustaende[s];
                EXPECT_EQ(Viertel(w), q + 1) << w;
            }
}

TEST_F(Drehsinn, FollowsTheMouseAQuarterAtATimeAndSwitchesOnlyAcrossTheFirstLeg)
{
    // Counter-clockwise all the way round and over the first leg again.
    EXPECT_EQ(Folge(1, {135, 225, 315, 45}), (std::vector<int>{2, 3, 4, 1}));
    // Clockwise from the start: 350 fixes the clockwise sense, 200 lies in its second quarter.
    EXPECT_EQ(Folge(0, {350, 260, 200, 100, 10, 350}), (std::vector<int>{-1, -2, -2, -3, -4, -1}));
    // Back over the first leg switches the sense either way.
    EXPECT_EQ(Folge(1, {315, 45}), (std::vector<int>{-1, 1}));
    // A jump over a whole quarter leaves the state, and the next quarter step picks it up.
    EXPECT_EQ(Folge(1, {200, 200, 100}), (std::vector<int>{1, 1, 2}));
    // From 0 the middle quarters decide nothing and the sense counts counter-clockwise.
    TFlagge f;
    for (double w : {90.0, 135.0, 225.0}) {
        FolgeDrehsinn(f, w);
        EXPECT_EQ(f.richtung, 0);
        EXPECT_TRUE(f.linksrum);
    }
    // Values outside the rule's range (a stale field) are left alone by every quarter.
    EXPECT_EQ(Folge(7, {45, 135, 225, 315}), (std::vector<int>{7, 7, 7, 7}));
}

TEST_F(Drehsinn, TheShownAngleIsTheSweptOneWithOneDecimal)
{
    const struct
    {
        double w;
        bool linksrum;
        const char *text;
    } faelle[] = {{45, true, "45,0"}, {315, false, "45,0"}, {200, true, "200,0"}, {0.04, true, "0,0"},
                  {359.96, true, "360,0"}, {123.456, true, "123,5"}, {100, false, "260,0"}};
    for (const auto &f : faelle)
        EXPECT_EQ(Vorschauwinkeltext(GezeigterWinkel(f.w, f.linksrum)), QString::fromLatin1(f.text)) << f.w;
}

TEST_F(Drehsinn, MarksWithinSixTenthsOfADegreeOfAFullTurnAreLeftOut)
{
    for (const auto &[w, sichtbar] : {std::pair{0.0, false}, {0.5, false}, {0.6, false}, {0.7, true}, {180.0, true},
                                      {359.3, true}, {359.5, false}, {360.0, false}})
        EXPECT_EQ(WinkelmarkeSichtbar(w), sichtbar) << w;
    // Radii: integer division truncates, the arc radius rounds halves to even.
    EXPECT_EQ(Sektorradius(15), 28);
    EXPECT_EQ(Sektorradius(4), 7);
    EXPECT_EQ(Winkelbogenradius(15), 82); // 82.5
    EXPECT_EQ(Winkelbogenradius(13), 72); // 71.5
    EXPECT_EQ(Winkelbogenradius(10), 55);
}

TEST_F(Drehsinn, TheClickThatStartsAMeasurementResetsTheSense)
{
    // An arc left -2; the click that fixes the first leg starts the next measurement undecided.
    for (int modus : {2101, 3101, 2202}) {
        TFlagge f;
        f.x = f.y = 0;
        f.x7 = f.y7 = 5; // the arc's mouse point
        f.richtung = -2;
        const TKlickschritt s = Klickschritt(modus, f, QStringLiteral("3"), QStringLiteral("0"), true, false);
        EXPECT_EQ(s.modus, modus + 1);
        EXPECT_EQ(f.richtung, 0) << modus;
        // Opening to 30 degrees then reads 30, not 330.
        FolgeDrehsinn(f, 30);
        EXPECT_EQ(Vorschauwinkeltext(GezeigterWinkel(30, f.linksrum)), QStringLiteral("30,0"));
    }
    // A click that does not move on, or moves on elsewhere, leaves it.
    TFlagge f;
    f.richtung = -2;
    Klickschritt(2101, f, QStringLiteral("0"), QStringLiteral("0"), true, false); // on S itself
    EXPECT_EQ(f.richtung, -2);
    Klickschritt(2301, f, QStringLiteral("4"), QStringLiteral("0"), true, false);
    EXPECT_EQ(f.richtung, -2);
}

} // namespace
