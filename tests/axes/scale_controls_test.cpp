/*
 * Checks the rules behind the controls that set a drawing's extent and axis units: list entries,
 * width and height, one-centimetre shifts, recorded extents, and slider factors with their texts.
 * Most tests start from the fixture's scale of -6..7 by -2..7 and pass it to free functions that
 * change it in place, so later expectations in a test build on the earlier calls. The decimal
 * separator is global, so the fixture sets a comma and puts the former one back afterwards.
 */
#include "axes/scale_controls.h"

#include "platform/core/numbers.h"
#include "qstring_printer.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

class ScaleControls : public ::testing::Test
{
protected:
    void SetUp() override
    {
        alt = DecimalSeparator();
        SetDecimalSeparator(QLatin1Char(','));
        m.u1 = -6;
        m.u2 = 7;
        m.v1 = 7;
        m.v2 = -2;
    }
    void TearDown() override { SetDecimalSeparator(alt); }
    QChar alt;
    TMassstab m;
};

// Entry i stands for i + 3 centimetres and (i + 3) / 2 inches, so one index serves both units. The
// inch texts keep a point although the separator is a comma here.
TEST_F(ScaleControls, ComboItemsPairCentimetresWithHalfInches)
{
    const QStringList cm = AusdehnungsItemsCm();
    const QStringList zoll = AusdehnungsItemsZoll();
    ASSERT_EQ(cm.size(), 28);
    ASSERT_EQ(zoll.size(), 28);
    EXPECT_EQ(cm.first(), QStringLiteral("3"));
    EXPECT_EQ(cm.last(), QStringLiteral("30"));
    EXPECT_EQ(zoll.first(), QStringLiteral("1.5"));
    EXPECT_EQ(zoll[1], QStringLiteral("2"));
    EXPECT_EQ(zoll.last(), QStringLiteral("15"));
    // "6.5" in inches stands at the index of "13" in centimetres
    EXPECT_EQ(cm.indexOf(QStringLiteral("13")), zoll.indexOf(QStringLiteral("6.5")));
}

TEST_F(ScaleControls, WidthKeepsTheLeftEdge)
{
    EXPECT_TRUE(SetzeBreite(m, 20));
    EXPECT_EQ(m.u1, -6);
    EXPECT_EQ(m.u2, 14);
    // 2 and 31 lie just outside the listed 3..30 cm. A refused width returns false and leaves the
    // edge at 14.
    EXPECT_FALSE(SetzeBreite(m, 2));
    EXPECT_FALSE(SetzeBreite(m, 31));
    EXPECT_EQ(m.u2, 14);
}

TEST_F(ScaleControls, HeightKeepsTheBottomEdgeAndOneCentimetreAboveTheXAxis)
{
    EXPECT_TRUE(SetzeHoehe(m, 9));
    EXPECT_EQ(m.v1, 7);
    EXPECT_EQ(m.v2, -2);
    // From a bottom of -5 a height of 3 would end at -2, below the x axis. The top is held at 1
    // instead, and the bottom becomes 1 - 3 = -2.
    m.v2 = -5;
    EXPECT_TRUE(SetzeHoehe(m, 3));
    EXPECT_EQ(m.v1, 1);
    EXPECT_EQ(m.v2, -2);
    EXPECT_FALSE(SetzeHoehe(m, 40));
    EXPECT_EQ(m.v1, 1);
}

// The arrows name the way the picture moves, so the left arrow raises both x edges and the up
// arrow lowers both y edges.
TEST_F(ScaleControls, ArrowsShiftByOneCentimetre)
{
    VerschiebeAnsicht(m, TPfeil::Links);
    VerschiebeAnsicht(m, TPfeil::Links);
    EXPECT_EQ(m.u1, -4);
    EXPECT_EQ(m.u2, 9);
    VerschiebeAnsicht(m, TPfeil::Rechts);
    EXPECT_EQ(m.u1, -5);
    VerschiebeAnsicht(m, TPfeil::Oben);
    EXPECT_EQ(m.v1, 6);
    EXPECT_EQ(m.v2, -3);
    VerschiebeAnsicht(m, TPfeil::Unten);
    VerschiebeAnsicht(m, TPfeil::Unten);
    EXPECT_EQ(m.v1, 8);
    EXPECT_EQ(m.v2, -1);
}

TEST_F(ScaleControls, ExtentsAreRecordedPerView)
{
    // Zeros make it visible which group a call writes: true fills the 3D fields and must leave the
    // 2D fields at 0.
    m.u12D = m.u22D = m.v12D = m.v22D = 0;
    m.u13D = m.u23D = m.v13D = m.v23D = 0;
    MerkeBreite(m, true);
    MerkeHoehe(m, true);
    EXPECT_EQ(m.u13D, -6);
    EXPECT_EQ(m.u23D, 7);
    EXPECT_EQ(m.v13D, 7);
    EXPECT_EQ(m.v23D, -2);
    EXPECT_EQ(m.u12D, 0);
    EXPECT_EQ(m.v22D, 0);
    MerkeBreite(m, false);
    MerkeHoehe(m, false);
    EXPECT_EQ(m.u12D, -6);
    EXPECT_EQ(m.v22D, -2);
}

TEST_F(ScaleControls, UnitSliderTables)
{
    const double pi = std::numbers::pi;
    const double x[] = {0.01, 0.1, 0.2, 0.25, 0.5, 1, pi / 3, pi / 2, 2, pi, 4, 5, 10, 50, 100};
    const double y[] = {0.001, 0.01, 0.1, 0.25, 0.5, 1, 2, 2.5, 5, 10, 50, 100, 500, 1000, 10000};
    for (int p = EinheitMin; p <= EinheitMax; ++p) {
        EXPECT_EQ(FaktorDerXPosition(p), x[p + 4]) << p;
        EXPECT_EQ(FaktorDerYPosition(p), y[p + 4]) << p;
    }
    // Positions beyond either end take the factor of the nearest end.
    EXPECT_EQ(FaktorDerXPosition(-9), 0.01);
    EXPECT_EQ(FaktorDerYPosition(99), 10000.0);
}

TEST_F(ScaleControls, UnitTexts)
{
    const double pi = std::numbers::pi;
    EXPECT_EQ(XEinheitText(5, FaktorDerXPosition(5)), QStringLiteral("Pi"));
    EXPECT_EQ(XEinheitText(3, FaktorDerXPosition(3)), QStringLiteral("Pi/2"));
    EXPECT_EQ(XEinheitText(2, FaktorDerXPosition(2)), QStringLiteral("Pi/3"));
    EXPECT_EQ(XEinheitText(4, 2.0), QStringLiteral("2"));
    EXPECT_EQ(XEinheitText(-1, 0.25), QStringLiteral("0,25"));
    EXPECT_EQ(XEinheitText(0, pi / 4 + 0.0005), QStringLiteral("Pi/4"));
    // the position wins over a typed factor
    EXPECT_EQ(XEinheitText(5, 0.3), QStringLiteral("Pi"));
    EXPECT_EQ(XEinheitText(0, 0.3), QStringLiteral("0,3"));
    EXPECT_EQ(YEinheitText(2.5), QStringLiteral("2,5"));
    EXPECT_EQ(YEinheitText(pi), QStringLiteral("Pi"));
    EXPECT_EQ(YEinheitText(pi / 2), QStringLiteral("Pi/2"));
    EXPECT_EQ(YEinheitText(pi / 3 - 0.0009), QStringLiteral("Pi/3"));
    EXPECT_EQ(YEinheitText(pi / 4), QStringLiteral("Pi/4"));
    // 3.1426 is about 0.00101 away from pi and stays a number, while the deviation of 0.0009 above
    // still counts as Pi/3.
    EXPECT_EQ(YEinheitText(3.1426), QStringLiteral("3,1426"));
    EXPECT_EQ(YEinheitText(10000), QStringLiteral("10000"));
}

} // namespace
