/*
 * Exercises the logic behind the axis dialogs through plain function calls. A typed unit and the
 * decimal separator go in, and an optional comes out: empty on refusal, otherwise holding a slider
 * position, the typed factor and a pi mark. The grid checks feed each returned code into the next
 * call, because that string is the state carried between button presses. The logarithmic checks
 * change one TMassstab in place, so later results build on earlier calls.
 */
#include "axes/axis_panels.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

// One table row: the typed text, the slider position and the factor expected for it. The factor is
// compared exactly, so Pi/3 has to equal kPi / 3 to the last bit.
struct TEinheitFall
{
    const char *text;
    int position;
    double faktor;
};

TEST(Einheitsdialoge, XUnitsSelectTheSliderPositionAndKeepTheTypedValue)
{
    // Different values may share a position while faktor stays as typed: 1,5 and 2 both give 4,
    // yet return 1.5 and 2.
    const TEinheitFall faelle[] = {
        {"pi/2", 3, kPi / 2}, {"PI", 5, kPi},      {"Pi/3", 2, kPi / 3}, {"pI/4", 1, kPi / 4},
        {"0,3", 0, 0.3},      {"0,1", -3, 0.1},    {"0,01", -4, 0.01},   {"0,25", -1, 0.25},
        {"1,04", 1, 1.04},    {"1,5", 4, 1.5},     {"2", 4, 2},          {"3,5", 6, 3.5},
        {"5", 7, 5},          {"10", 8, 10},       {"50", 9, 50},        {"51", 10, 51},
        {"1e-10", -4, 1e-10},
    };
    for (const TEinheitFall &f : faelle) {
        const auto wahl = KlassifiziereXEinheit(QString::fromLatin1(f.text), QChar(','));
        // A refusal ends the test here, since the next lines dereference the optional.
        ASSERT_TRUE(wahl.has_value()) << f.text;
        EXPECT_EQ(wahl->position, f.position) << f.text;
        EXPECT_EQ(wahl->faktor, f.faktor) << f.text;
    }
}

TEST(Einheitsdialoge, YUnitsSelectTheSliderPositionAndKeepTheTypedValue)
{
    // The y slider has its own steps: pi/2 lands on 2 here but on 3 for x, and 0,1 on -2 instead
    // of -3.
    const TEinheitFall faelle[] = {
        {"3", 4, 3},       {"2,5", 3, 2.5},      {"Pi", 4, kPi},     {"pi/2", 2, kPi / 2},
        {"PI/3", 2, kPi / 3}, {"0,001", -4, 0.001}, {"0,1", -2, 0.1}, {"1000", 9, 1000},
        {"1001", 10, 1001}, {"1e-11", -4, 1e-11},
    };
    for (const TEinheitFall &f : faelle) {
        const auto wahl = KlassifiziereYEinheit(QString::fromLatin1(f.text), QChar(','));
        ASSERT_TRUE(wahl.has_value()) << f.text;
        EXPECT_EQ(wahl->position, f.position) << f.text;
        EXPECT_EQ(wahl->faktor, f.faktor) << f.text;
    }
}

TEST(Einheitsdialoge, RefuseWhatIsNoPositiveUnit)
{
    // The lower limits differ per axis: x takes 1e-10 but refuses 1e-11, which y still accepts
    // before refusing 1e-12.
    for (const char *text : {"-2", "0", "abc", "", "1e-11", "Pi/5", "2Pi"})
        EXPECT_FALSE(KlassifiziereXEinheit(QString::fromLatin1(text), QChar(',')).has_value()) << text;
    for (const char *text : {"-2", "0", "abc", "1e-12"})
        EXPECT_FALSE(KlassifiziereYEinheit(QString::fromLatin1(text), QChar(',')).has_value()) << text;
    // The separator is the program's: "0.3" is no number with ','.
    EXPECT_FALSE(KlassifiziereXEinheit(QStringLiteral("0.3"), QChar(',')).has_value());
    EXPECT_EQ(KlassifiziereXEinheit(QStringLiteral("0.3"), QChar('.'))->position, 0);
}

TEST(Einheitsdialoge, PiFormsAreMarkedSoTheDecimalsBoxCanBeDisabled)
{
    EXPECT_TRUE(KlassifiziereYEinheit(QStringLiteral("Pi"), QChar(','))->pi);
    EXPECT_FALSE(KlassifiziereYEinheit(QStringLiteral("2"), QChar(','))->pi);
}

TEST(Gitterfeld, ButtonsAndLineStylesFollowTheRememberedStyle)
{
    // "1a" with "dot" chosen, then 1 cm, no grid, half cm again.
    QString code = WaehleGitter(TGitterKnopf::Halb, 2, QStringLiteral("1a")).linemode;
    // The first character depends on both button and line style, the second is carried over: 1a
    // becomes 3a, then 4a, then 0a.
    EXPECT_EQ(code, QStringLiteral("3a"));
    code = WaehleGitter(TGitterKnopf::Ganz, 2, code).linemode;
    EXPECT_EQ(code, QStringLiteral("4a"));
    const TGitterWahl keine = WaehleGitter(TGitterKnopf::Keine, 2, code);
    EXPECT_EQ(keine.linemode, QStringLiteral("0a"));
    EXPECT_FALSE(keine.strichAktiv);
    EXPECT_EQ(keine.strichIndex, -1);
    // 0a yields no style index, so the 2 passed in is what brings back 3a.
    const TGitterWahl halb = WaehleGitter(TGitterKnopf::Halb, 2, keine.linemode);
    EXPECT_EQ(halb.linemode, QStringLiteral("3a"));
    EXPECT_TRUE(halb.strichAktiv);
    EXPECT_EQ(halb.strichIndex, 2);

    EXPECT_EQ(WaehleGitter(TGitterKnopf::Halb156, 1, QStringLiteral("1e")).linemode, QStringLiteral("fe"));
    const TGitterWahl mm = WaehleGitter(TGitterKnopf::Millimeter, 1, QStringLiteral("7b"));
    EXPECT_EQ(mm.linemode, QStringLiteral("5b"));
    EXPECT_FALSE(mm.strichAktiv);
    EXPECT_EQ(mm.strichIndex, 0);
    EXPECT_EQ(GitterKnopfDesCodes(QStringLiteral("6 ")), TGitterKnopf::Ganz);
    EXPECT_EQ(GitterKnopfDesCodes(QStringLiteral("c ")), TGitterKnopf::Halb155);
}

TEST(LogAchsen, StartExponentPlacesTheAxisAndKeepsItsSize)
{
    TMassstab m;
    m.v1 = 7;
    m.v2 = -2;
    // The lower end v2 becomes -1 - 5 = -6, and the old span 7 - (-2) = 9 then puts v1 at 3.
    SetzeLogStartY(m, -1, 5);
    EXPECT_EQ(m.v2, -6);
    EXPECT_EQ(m.v1, 3);

    m.u1 = -5;
    m.u2 = 6;
    SetzeLogStartX(m, 2, 2, true);
    EXPECT_EQ(m.u1, 2);
    EXPECT_EQ(m.u2, 13);
    // With the same numbers, clearing the flag moves u1 from 2 to 3.
    SetzeLogStartX(m, 2, 2, false);
    EXPECT_EQ(m.u1, 3);
}

TEST(LogAchsen, StartExponentTextsOutsideTheRangeAreRefused)
{
    EXPECT_EQ(LiesStartexponent(QStringLiteral("-100")), -100);
    EXPECT_EQ(LiesStartexponent(QStringLiteral(" 100 ")), 100);
    for (const char *text : {"101", "-101", "abc", "", "1,5"})
        EXPECT_FALSE(LiesStartexponent(QString::fromLatin1(text)).has_value()) << text;
}

TEST(LogAchsen, DecadeUnitTexts)
{
    EXPECT_EQ(DekadenEinheitText(0, QChar(',')), QStringLiteral("1"));
    EXPECT_EQ(DekadenEinheitText(4, QChar(',')), QStringLiteral("0,125"));
    EXPECT_EQ(DekadenEinheitText(7, QChar('.')), QStringLiteral("0.04"));
    // The decade unit texts are units the x dialog accepts.
    EXPECT_EQ(KlassifiziereXEinheit(DekadenEinheitText(4, QChar(',')), QChar(','))->faktor, 0.125);
}

} // namespace
