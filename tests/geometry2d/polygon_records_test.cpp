/*
 * Checks a polygon record and the functions around it: the resets to defaults, the font size
 * steps, the kind names, the number formats and the info table built from them. The fixture hands
 * each test a freshly reset record r with a comma as decimal separator. The table tests fill r
 * through Zeichne, change single fields and then read Infotabellenzellen, whose rows are kind,
 * points, lengths and angles. Column 0 holds the row title and column k belongs to corner k.
 */
#include "document/record_types.h"
#include "geometry2d/polygon_records.h"
#include "platform/core/numbers.h"
#include "shell/text_table.h"

#include <gtest/gtest.h>

namespace {

class Vieleckdaten : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The separator outlives a single test, so the old one is kept here before it is replaced
        // and TearDown puts it back.
        trenner_ = DecimalSeparator();
        SetDecimalSeparator(QLatin1Char(','));
        // The expected words below, such as "Dreieck" and "Punkte", depend on this language
        // choice.
        WaehleSprache(0);
        SetzeVieleckZurueck(r, false);
    }
    void TearDown() override { SetDecimalSeparator(trenner_); }

    // A drawn figure with corners at the given coordinates and the measures the painter stores.
    void Zeichne(std::initializer_list<std::pair<const char *, const char *>> ecken, bool offen = false)
    {
        r.ecken = int(ecken.size());
        r.tt = offen ? 1.0 : 0.0;
        // Corners count from 1; entry 0 of Punkt is not touched.
        int k = 1;
        for (auto [x, y] : ecken) {
            r.Punkt[k].xStr = QLatin1String(x);
            r.Punkt[k].yStr = QLatin1String(y);
            // Every corner gets the same fixed measures, which are not computed from the
            // coordinates. A test that must tell two cells apart overwrites one, as with laengeP =
            // 5 for the triangle.
            r.Punkt[k].laengeP = 3.6056;
            r.Punkt[k].winkelP = 45;
            ++k;
        }
        r.Figurgezeichnet = true;
    }

    TVieleck r;

private:
    QChar trenner_;
};

TEST_F(Vieleckdaten, ResetWritesThePolygonDefaultsAndKeepsTheOtherEntries)
{
    TVieleck q;
    q.Punkt[9].Text = QStringLiteral("keep");
    q.Beschriftung[0] = QStringLiteral("keep");
    // Entry 11 lies beyond the eight lettered corners, yet the reset clears this flag there while
    // it leaves the text of entry 9 alone.
    q.Punkt[11].merkgegenwinkel = true;
    q.geaendert = true;
    SetzeVieleckZurueck(q, true);
    EXPECT_EQ(q.ecken, 6);
    EXPECT_EQ(q.tt, 0.0);
    EXPECT_EQ(q.Farbe2, TColor(0xBAFFFF));
    EXPECT_EQ(q.gefuellt, 2);
    EXPECT_EQ(q.Beschrift, QStringLiteral("F"));
    EXPECT_EQ(q.Schrift2.size, 12);
    EXPECT_EQ(q.Punkt[1].Text, QStringLiteral("A"));
    EXPECT_EQ(q.Punkt[8].Text, QStringLiteral("H"));
    EXPECT_EQ(q.Beschriftung[3], QStringLiteral("c"));
    EXPECT_EQ(q.Winkel[1].Text, QStringLiteral("α"));
    EXPECT_EQ(q.Winkel[7].Text, QStringLiteral("η"));
    // Angle 8 breaks the alphabetical run: after η comes φ, not θ.
    EXPECT_EQ(q.Winkel[8].Text, QStringLiteral("φ"));
    EXPECT_EQ(q.Winkel2[8].Text, QStringLiteral("φ'"));
    EXPECT_EQ(q.Winkel[3].fuell, 0) << "variant I hides the inner angle marks";
    EXPECT_EQ(q.Winkel2[3].fuell, 0);
    EXPECT_EQ(q.Punkt[2].SchriftReserv, (TSchrift{QStringLiteral("Tahoma"), 0xFF0000, 10, 0}));
    EXPECT_FALSE(q.Punkt[11].merkgegenwinkel);
    EXPECT_FALSE(q.geaendert);
    EXPECT_EQ(q.Punkt[9].Text, QStringLiteral("keep"));
    EXPECT_EQ(q.Beschriftung[0], QStringLiteral("keep"));

    SetzeVieleckZurueck(q, false);
    EXPECT_EQ(q.Winkel[3].fuell, 5);
}

TEST_F(Vieleckdaten, QuadrilateralResetLeavesCornersFiveToEight)
{
    r.Punkt[5].xStr = QStringLiteral("7");
    r.Beschriftung[6] = QStringLiteral("x");
    r.Winkel[8].Text = QStringLiteral("?");
    r.Punkt[2].xStr = QStringLiteral("3");
    // Both diagonals are switched on first, so the checks below prove that the reset clears them.
    r.diag1 = r.diag2 = true;
    SetzeViereckZurueck(r, false);
    EXPECT_EQ(r.ecken, 4);
    EXPECT_EQ(r.Farbe9, TColor(0xFF0000));
    EXPECT_EQ(r.ArtDiag, 0);
    EXPECT_FALSE(r.diag1);
    EXPECT_FALSE(r.diag2);
    EXPECT_TRUE(r.Punkt[2].xStr.isEmpty());
    EXPECT_EQ(r.Punkt[5].xStr, QStringLiteral("7"));
    EXPECT_EQ(r.Beschriftung[6], QStringLiteral("x"));
    EXPECT_EQ(r.Winkel[8].Text, QStringLiteral("φ")) << "the labels of angle 8 are written all the same";
}

TEST_F(Vieleckdaten, SmallerFontsStopAtTwoAndLargerOnesHaveNoLimit)
{
    // The whole record stays when one of the four tested sizes is 2 or less.
    r.Schrift3.size = 2;
    // Comparing with a full copy also catches a shrink that changes some fonts before it notices
    // the limit.
    const TVieleck vorher = r;
    VerkleinereSchriften(r);
    EXPECT_EQ(r, vorher);

    // A size of 2 or less that is not tested is left alone instead of going to 0 and below.
    SetzeVieleckZurueck(r, false);
    r.Punkt[2].SchriftReserv.size = 2;
    r.Punkt[3].SchriftReserv.size = 1;
    VerkleinereSchriften(r);
    // One step is two points: 10 becomes 8 here, and Schrift2 goes from 12 to 10.
    EXPECT_EQ(r.Punkt[1].SchriftReserv.size, 8);
    EXPECT_EQ(r.Punkt[2].SchriftReserv.size, 2);
    EXPECT_EQ(r.Punkt[3].SchriftReserv.size, 1);
    EXPECT_EQ(r.Schrift2.size, 10);
    EXPECT_EQ(r.Schrift4.size, 6);

    for (int i = 0; i < 100; ++i)
        VergroessereSchriften(r);
    // A hundred steps of two add 200 to the 10 left by the shrink above; the corner fonts go from
    // 8 to 208.
    EXPECT_EQ(r.Schrift2.size, 210);
    EXPECT_EQ(r.Punkt[8].SchriftReserv.size, 208);
}

TEST_F(Vieleckdaten, KindNamesFollowTheCornerCountAndTheMode)
{
    EXPECT_EQ(Vieleckart(3, false), QStringLiteral("Dreieck"));
    EXPECT_EQ(Vieleckart(5, false), QStringLiteral("Fünfeck"));
    EXPECT_EQ(Vieleckart(8, false), QStringLiteral("Achteck"));
    EXPECT_EQ(Vieleckart(4, true), QStringLiteral("Streckenzug: 4 Punkte"));
    // A damaged document: the dialog shows the nearest count it offers.
    for (auto [gespeichert, gezeigt] : {std::pair{-5, 3}, {0, 3}, {3, 3}, {8, 8}, {9, 8}, {20, 8}}) {
        r.ecken = gespeichert;
        EXPECT_EQ(GezeigteEcken(r), gezeigt) << gespeichert;
    }
}

TEST_F(Vieleckdaten, NumbersOfTheTableUseThreeDigitsAndOneDecimal)
{
    const struct
    {
        // Lengths keep three significant digits without trailing zeros and turn to an exponent
        // when the whole part needs more, so 2500 gives 2,5E3. Angles always show one decimal, and
        // 359.96 rounds up to 360,0° without wrapping to 0.
        double wert;
        const char *laenge, *winkel;
    } faelle[] = {
        {5, "5", "5,0°"},          {3.6056, "3,61", "3,6°"},  {2500, "2,5E3", "2500,0°"},
        {0.000001, "1E-6", "0,0°"}, {89.96, "90", "90,0°"},    {359.96, "360", "360,0°"},
    };
    for (const auto &f : faelle) {
        EXPECT_EQ(Infolaenge(f.wert), QString::fromUtf8(f.laenge)) << f.wert;
        EXPECT_EQ(Infowinkel(f.wert), QString::fromUtf8(f.winkel)) << f.wert;
    }
}

TEST_F(Vieleckdaten, TableOfADrawnTriangle)
{
    Zeichne({{"0", "0"}, {"6", "0"}, {"4", "4"}});
    r.Punkt[2].laengeP = 5;
    // An empty label drops the "β = " prefix too, leaving the bare value in the cell; the same
    // goes for the first side below.
    r.Winkel[2].Text.clear();
    r.Beschriftung[1].clear();
    const std::vector<QStringList> t = Infotabellenzellen(r);
    // Asserted rather than expected, because the lines below index into the rows.
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0], (QStringList{QStringLiteral("Form"), QStringLiteral("Dreieck"), {}, {}}));
    EXPECT_EQ(t[1], (QStringList{QStringLiteral("Punkte"), QStringLiteral("A(0|0)"), QStringLiteral("B(6|0)"),
                                 QStringLiteral("C(4|4)")}));
    EXPECT_EQ(t[2], (QStringList{QStringLiteral("Längen"), QStringLiteral("3,61"), QStringLiteral("b = 5"),
                                 QStringLiteral("c = 3,61")}));
    EXPECT_EQ(t[3], (QStringList{QStringLiteral("Winkel"), QStringLiteral("α = 45,0°"), QStringLiteral("45,0°"),
                                 QStringLiteral("γ = 45,0°")}));
}

TEST_F(Vieleckdaten, TableOfAPolylineLeavesItsEndsOut)
{
    Zeichne({{"0", "0"}, {"1", "0"}, {"1", "1"}, {"0", "1"}}, true);
    const std::vector<QStringList> t = Infotabellenzellen(r);
    EXPECT_EQ(t[0][1], QStringLiteral("Streckenzug"));
    EXPECT_EQ(t[2][3], QStringLiteral("c = 3,61"));
    // Four points of an open line have three segments, so there is no side from the last point
    // back to the first, and the two end points have no angle.
    EXPECT_EQ(t[2][4], QStringLiteral("---"));
    EXPECT_EQ(t[3][1], QStringLiteral("---"));
    EXPECT_EQ(t[3][2], QStringLiteral("β = 45,0°"));
    EXPECT_EQ(t[3][4], QStringLiteral("---"));
}

TEST_F(Vieleckdaten, TableOfAFigureNotDrawnOrDamaged)
{
    Zeichne({{"0", "0"}, {"1", "0"}, {"1", "1"}});
    r.Figurgezeichnet = false;
    std::vector<QStringList> t = Infotabellenzellen(r);
    EXPECT_EQ(t[0][1], QStringLiteral("---"));
    for (int z = 1; z <= 3; ++z)
        EXPECT_EQ(t[std::size_t(z)][3], QStringLiteral("---"));

    // A count beyond the arrays reads twelve corners at most and names no kind.
    r.Figurgezeichnet = true;
    r.ecken = 20;
    t = Infotabellenzellen(r);
    EXPECT_EQ(t[0].size(), 13);
    EXPECT_EQ(t[0][1], QString());
    // Corner 12 has neither name nor coordinates after the reset, so only the punctuation of the
    // cell remains.
    EXPECT_EQ(t[1][12], QStringLiteral("(|)"));
    // Nine still fits the arrays but is the first count above the eight corners that have a kind
    // name.
    r.ecken = 9;
    EXPECT_EQ(Infotabellenzellen(r)[0][1], QString());

    // No corners: the row titles and the kind cell only.
    r.ecken = 0;
    t = Infotabellenzellen(r);
    EXPECT_EQ(t[0].size(), 2);
    EXPECT_EQ(t[0][1], QString());
    // The points row keeps an empty second cell even without corners, so index 1 stays valid.
    EXPECT_EQ(t[1][1], QString());
}

} // namespace
