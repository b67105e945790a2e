/*
 * Checks the reset of the six distribution records, the captions of the axes and the reading of
 * numbers typed on the binomial pages. SetzeZurueckVerteilungen takes a mode: 0 gives all records
 * their defaults, 3 and 4 load a page's example, and its result tells whether anything was done.
 * Achsentexte gives the two captions, or nothing when the old ones are to stay. The last test
 * needs no record but changes the global decimal separator, which it has to restore.
 */
#include "stochastics/distribution_defaults.h"

#include "distribution_fixture.h"
#include "stochastics/distribution_input.h"

namespace {

class VorgabenTest : public Verteilungstest
{
};

TEST_F(VorgabenTest, ModeZeroGivesEveryRecordItsDefaults)
{
    // A value that differs from the default, so the 0 found below must come from the reset.
    BerDaten[2].nBer = 77;
    SetzeZurueckVerteilungen(BerDaten, 0, {2, sBin});
    for (int i = 1; i <= 6; ++i) {
        const TBerDatenRecord &r = BerDaten[i];
        // Only the first record is active after the reset.
        EXPECT_EQ(r.aktuell, i == 1);
        EXPECT_EQ(r.nBer, 0);
        EXPECT_EQ(r.pBer, 0.5);
        EXPECT_EQ(r.FunkNummer, i);
        EXPECT_EQ(r.k1, 3);
        EXPECT_EQ(r.k2, 8);
        EXPECT_TRUE(r.ZeigeFunk);
        EXPECT_EQ(r.DreiD, 0);
        EXPECT_EQ(r.HistoMuster, i <= 3 ? 0 : 1);
        // Records 1 to 3 and 4 to 6 form two groups with their own colours. The low byte is red,
        // so 0xFF0000 is blue and 0x0000FF is red.
        EXPECT_EQ(r.PunktFarbe[1], i <= 3 ? TColor(0xFF0000) : TColor(0x0000FF));
        EXPECT_EQ(r.HistoFarbe[1], i <= 3 ? TColor(0x00FFFF) : TColor(0x00FF9B));
    }
}

TEST_F(VorgabenTest, ModeZeroOnTheTestPageDrawsThreeDimensionalHistogramsWithoutCurves)
{
    SetzeZurueckVerteilungen(BerDaten, 0, {2, sTest});
    for (int i = 1; i <= 6; ++i) {
        EXPECT_FALSE(BerDaten[i].ZeigeFunk) << i;
        EXPECT_EQ(BerDaten[i].DreiD, i <= 3 ? 1 : 0) << i;
    }
}

TEST_F(VorgabenTest, PageExamplesOnlyOnTheirOwnPage)
{
    const TBerDatenarray vorher = BerDaten;
    EXPECT_FALSE(SetzeZurueckVerteilungen(BerDaten, 3, {2, sNorm}));
    EXPECT_FALSE(SetzeZurueckVerteilungen(BerDaten, 3, {0, sBin}));
    EXPECT_EQ(BerDaten, vorher);

    EXPECT_TRUE(SetzeZurueckVerteilungen(BerDaten, 3, {2, sBin}));
    EXPECT_EQ(BerDaten[1].nBer, 50);
    // The example holds the root of 12 already rounded to four decimals, so an exact comparison is
    // right here.
    EXPECT_EQ(BerDaten[1].Sigma, 3.4641);
    EXPECT_FALSE(BerDaten[1].ZeigeFunk);

    EXPECT_TRUE(SetzeZurueckVerteilungen(BerDaten, 4, {2, sTest}));
    EXPECT_EQ(BerDaten[1].alpha, 10);
    EXPECT_EQ(BerDaten[4].HistoMuster, 1);
    EXPECT_EQ(BerDaten[4].HistoFarbe[2], TColor(0xD5D500));
}

TEST_F(VorgabenTest, AxisCaptionsFollowTheDisplay)
{
    TBerDatenRecord &r = BerDaten[1];
    // With both flags set, the standardised display wins and the captions are plain x and y.
    r.summiert = r.normiert = true;
    auto t = Achsentexte(r, {2, sBin}, 0);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->first, QStringLiteral("x"));
    EXPECT_EQ(t->second, QStringLiteral("y"));
    r.normiert = false;
    EXPECT_EQ(Achsentexte(r, {2, sTest}, 0)->second, QStringLiteral("P(X≤k)"));
    r.summiert = false;
    EXPECT_EQ(Achsentexte(r, {2, sBin}, 0)->second, QStringLiteral("P(X=k)"));
    r.Normalmodus = 2;
    r.summiertnorm = true;
    EXPECT_EQ(Achsentexte(r, {2, sNorm}, 0)->second, QStringLiteral("Φ(x)"));
    r.Normalmodus = 1;
    r.summiertnorm = false;
    EXPECT_EQ(Achsentexte(r, {2, sNorm}, 0)->second, QStringLiteral("f(x)"));
    // Coming back from "Histogr." or another page leaves the captions.
    EXPECT_FALSE(Achsentexte(r, {2, sBin}, sHistogramm));
    EXPECT_FALSE(Achsentexte(r, {2, sUrne}, 0));
}

TEST(VerteilungsEingaben, NumbersOfTheBinomialPages)
{
    // One million is the highest n accepted; the next number is refused.
    EXPECT_EQ(LiesAnzahlVersuche(QStringLiteral("1000000")), 1000000);
    EXPECT_FALSE(LiesAnzahlVersuche(QStringLiteral("1000001")));
    EXPECT_FALSE(LiesAnzahlVersuche(QStringLiteral("-1")));
    EXPECT_FALSE(LiesAnzahlVersuche(QStringLiteral("")));
    // Too large for 32 bits: refused, not cut down to some other number.
    EXPECT_FALSE(LiesAnzahlVersuche(QStringLiteral("99999999999999")));
    // Unlike n, a bound may be -1, which leaves the left tail without a bar.
    EXPECT_EQ(LiesGrenze(QStringLiteral("-1")), -1);
    EXPECT_FALSE(LiesGrenze(QStringLiteral("-2")));
    EXPECT_FALSE(LiesGrenze(QStringLiteral("3x")));

    const QChar trenner = DecimalSeparator();
    SetDecimalSeparator(QLatin1Char(','));
    EXPECT_NEAR(*LiesTrefferwahrscheinlichkeit(QStringLiteral("1/3")), 1.0 / 3, 1e-15);
    EXPECT_EQ(LiesTrefferwahrscheinlichkeit(QStringLiteral("0,4")), 0.4);
    // p must lie strictly between 0 and 1, so both ends are refused too.
    for (const char *falsch : {"0", "1", "", "1,5", "abc"})
        EXPECT_FALSE(LiesTrefferwahrscheinlichkeit(QString::fromUtf8(falsch))) << falsch;
    EXPECT_EQ(NormalisiereTrenner(QStringLiteral("0.4")), QStringLiteral("0,4"));
    // Nothing is returned when the text already has the right separator, so the caller need not
    // write the edit again.
    EXPECT_FALSE(NormalisiereTrenner(QStringLiteral("0,4")));
    SetDecimalSeparator(QLatin1Char('.'));
    EXPECT_EQ(NormalisiereTrenner(QStringLiteral("0,4")), QStringLiteral("0.4"));
    SetDecimalSeparator(trenner);
}

} // namespace
