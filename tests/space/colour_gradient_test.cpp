/*
 * Checks the 18-entry colour table and the choice of its colours. A list of at least two colours
 * is spread over the table channel by channel, with fractions cut off. Other functions take the
 * colours and their order from a pair of function records, or write a numbered colour option into
 * that pair; the first record holds three colours and the second the fourth.
 */
#include "space_test_support.h"

#include "platform/core/math_error.h"
#include "platform/core/system_colors.h"

#include <vector>

namespace {

std::array<TColor, 18> Verlauf(const std::vector<TColor> &farben)
{
    // Starts with zeros, so an entry that the gradient left out would show up as black.
    std::array<TColor, 18> ziel{};
    ErzeugeFarbverlauf(farben, ziel);
    return ziel;
}

} // namespace

using RaumFarbverlauf = RaumTest;

TEST_F(RaumFarbverlauf, TwoColoursCutEveryChannelAfterTheExactProduct)
{
    const auto v = Verlauf({RGBColor(255, 0, 0), RGBColor(0, 0, 255)});
    EXPECT_EQ(v[0], RGBColor(255, 0, 0));
    // 1/17 as a double lies just below 1/17, so 255/17 = 15 comes out as 14.99.. and is cut.
    EXPECT_EQ(v[1], RGBColor(240, 0, 14));
    EXPECT_EQ(v[2], RGBColor(225, 0, 29));
    // The exact red would be 255 * 8 / 17 = 120, but the computed value lies just below and is cut
    // to 119.
    EXPECT_EQ(v[9], RGBColor(119, 0, 135));
    EXPECT_EQ(v[17], RGBColor(0, 0, 255));
}

TEST_F(RaumFarbverlauf, ThreeAndFourColoursSitExactlyAtTheSegmentEnds)
{
    const TColor a = RGBColor(13, 200, 77), b = RGBColor(250, 1, 128), c = RGBColor(3, 99, 254),
                 d = RGBColor(177, 177, 0);
    // With three colours the middle one sits at entry 9, so the parts are 9 and 8 steps long. Four
    // colours sit at 0, 6, 12 and 17.
    const auto drei = Verlauf({a, b, c});
    EXPECT_EQ(drei[0], a);
    EXPECT_EQ(drei[9], b);
    EXPECT_EQ(drei[17], c);
    const auto vier = Verlauf({a, b, c, d});
    EXPECT_EQ(vier[0], a);
    EXPECT_EQ(vier[6], b);
    EXPECT_EQ(vier[12], c);
    EXPECT_EQ(vier[17], d);
    // Entries between the ends run between their two colours.
    for (int i = 1; i < 6; ++i) {
        EXPECT_GT(GetRValue(vier[i]), GetRValue(vier[i - 1]));
        EXPECT_LT(GetGValue(vier[i]), GetGValue(vier[i - 1]));
    }
}

TEST_F(RaumFarbverlauf, FewerThanTwoColoursRaiseAndLeaveTheTableAlone)
{
    // Recognisable contents, so that a write before the exception would be noticed.
    Raumfarbverlauf.fill(RGBColor(1, 2, 3));
    const auto vorher = Raumfarbverlauf;
    for (const std::vector<TColor> &farben : {std::vector<TColor>{clRed}, std::vector<TColor>{}}) {
        // Written out instead of using EXPECT_THROW, so that the message can be compared too.
        try {
            ErzeugeFarbverlauf(farben, Raumfarbverlauf);
            ADD_FAILURE() << "no exception";
        } catch (const EMathError &e) {
            EXPECT_EQ(e.Meldung(), QStringLiteral("Es müssen mindestens zwei Farben angegeben werden."));
        }
        EXPECT_EQ(Raumfarbverlauf, vorher);
    }
}

TEST_F(RaumFarbverlauf, SystemColoursAreResolvedFirst)
{
    // System colours are codes and not RGB values. With the same one at both ends, all 18 entries
    // must show its resolved grey.
    const auto v = Verlauf({clBtnFace, clBtnFace});
    for (TColor c : v)
        EXPECT_EQ(c, RGBColor(240, 240, 240));
    // The top byte of a plain colour does not reach the channels.
    EXPECT_EQ(Verlauf({TColor(0x0100FF00), clLime})[5], clLime);
}

TEST_F(RaumFarbverlauf, CurveOrderReversesWhenExactlyOneConditionHolds)
{
    TFunktionSpeicher r1, r2;
    r1.Farbe = 1, r1.Farbe2 = 2, r1.Farbe3 = 3, r2.Farbe = 4;
    // The two conditions are a formula from 4 to 6 and plane 2. Formula 4 on plane 1 meets one and
    // turns 1, 3 into 3, 1; on plane 2 it meets both and the order stays. Two colours leave out
    // Farbe2, and with four the second record's colour comes third.
    const struct {
        int formel, ebene, anzahl;
        std::vector<TColor> erwartet;
    } faelle[] = {
        {1, 1, 2, {1, 3}}, {4, 1, 2, {3, 1}}, {1, 2, 2, {3, 1}}, {4, 2, 2, {1, 3}},
        {3, 3, 3, {1, 2, 3}}, {6, 1, 3, {3, 2, 1}}, {2, 2, 3, {3, 2, 1}}, {5, 2, 3, {1, 2, 3}},
        {1, 1, 4, {1, 2, 4, 3}}, {4, 1, 4, {3, 4, 2, 1}}, {1, 2, 4, {3, 4, 2, 1}},
        {4, 2, 4, {1, 2, 4, 3}},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(testing::Message() << "formula " << f.formel << " plane " << f.ebene
                                        << " colours " << f.anzahl);
        r1.TrackbarFposition = f.formel;
        r2.Staerke = f.ebene;
        r2.id = f.anzahl;
        EXPECT_EQ(RaumkurvenFarben(r1, r2), f.erwartet);
        // Surfaces keep the normal order whatever formula and plane say.
        std::vector<TColor> normal = f.erwartet;
        // Farbe3 ends each normal list, so a leading 3 marks a reversed expectation.
        if (normal.front() == 3)
            std::reverse(normal.begin(), normal.end());
        EXPECT_EQ(RaumflaechenFarben(r1, r2), normal);
    }
}

TEST_F(RaumFarbverlauf, ColourOptionsWriteFourColoursFromOneTable)
{
    TFunktionSpeicher r1, r2;
    SetzeFarboption(7, r1, r2);
    // The outer parentheses keep the commas from splitting the macro arguments.
    EXPECT_EQ((std::array{r1.Farbe, r1.Farbe2, r1.Farbe3, r2.Farbe}),
              (std::array<TColor, 4>{0x3E3E3E, 0x808080, 0xA8A8A8, 0xD2D2D2}));
    SetzeFarboption(1, r1, r2);
    EXPECT_EQ((std::array{r1.Farbe, r1.Farbe2, r1.Farbe3, r2.Farbe}),
              (std::array<TColor, 4>{clYellow, clAqua, clFuchsia, clBlue}));
    SetzeFarboption(12, r1, r2);
    EXPECT_EQ(r2.Farbe, RGBColor(255, 64, 64));
    // Numbers outside 1 to 12 must change neither record, so both are compared with what option 12
    // left.
    const TFunktionSpeicher vorher1 = r1, vorher2 = r2;
    for (int n : {0, 13, -1}) {
        SetzeFarboption(n, r1, r2);
        EXPECT_EQ(r1, vorher1);
        EXPECT_EQ(r2, vorher2);
    }
}
