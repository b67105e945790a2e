/*
 * Checks how a page of distributions gets its axes: StochEinheit rounds a raw unit to a readable
 * one, AchseStochAnpassen fits one axis to a data range, and PasseStochAchsenAn does both axes
 * from the active records in BerDaten. Fitting moves the origin and changes the units but keeps
 * the length of the axes in centimetres. BerDaten is shared, so the fixture switches its records
 * off before each test.
 */
#include "stochastics/axis_fitting.h"

#include "distribution_fixture.h"

#include <cmath>

namespace {

struct TLeiterFall
{
    double v, einheit;
};

TEST(StochEinheit, LadderPicksTheFirstThresholdExceeded)
{
    // Close pairs pin the thresholds: 2.1 gives 2 but 2.2 gives 3, and 0.00261 gives 0.0025 but
    // 0.00262 gives 0.005.
    const TLeiterFall faelle[] = {
        {2.7, 3},   {2.5, 3},       {2.2, 3},          {2.1, 2},           {1.5, 2},
        {0.92, 1},  {0.036, 0.05},  {0.0026, 0.0025},  {0.00262, 0.005},   {0.00261, 0.0025},
        {8.26, 10}, {110000, 100000}, {123456, 120000}, {0.00004, 0.00004}, {0.0000456, 0.000046},
        {0.000052, 0.000052}, {0.00006, 0.0001},
    };
    for (const auto &f : faelle)
        EXPECT_DOUBLE_EQ(StochEinheit(f.v), f.einheit) << "v = " << f.v;
}

class AchsenTest : public Verteilungstest
{
protected:
    void SetUp() override
    {
        Verteilungstest::SetUp();
        // With all six records inactive, only what a test activates itself can shape the axes.
        for (int i = 1; i <= 6; ++i)
            BerDaten[i].aktuell = false;
    }

    // Record 1 as the active B(n, p) with its probabilities.
    static TBerDatenRecord &Bin(int n, double p)
    {
        TBerDatenRecord &r = Binomial(n, p);
        r.aktuell = true;
        r.mue = n * p;
        r.Sigma = std::sqrt(n * p * (1 - p));
        r.BerPunkte.clear();
        // Starts at P(0) = (1-p)^n and gets each next probability from the one before. For n = 10
        // and p = 0.5 that is 1/1024, then 1/1024 * 10/1 = 10/1024. p must be below 1, as the step
        // divides by 1 - p.
        double q = std::pow(1 - p, n);
        for (int k = 0; k <= n; ++k) {
            r.BerPunkte.append(q);
            q = q * (n - k) / (k + 1) * p / (1 - p);
        }
        return r;
    }

    TStochAchsen a{-5, 8, 7, -2, 1, 1}; // 13 cm wide, 9 cm high
};

TEST_F(AchsenTest, BinomialPageAnchorsTheDataNearTheLowerLeftCorner)
{
    Bin(10, 0.5);
    ASSERT_TRUE(PasseStochAchsenAn(a, 3, 5, BerDaten));
    EXPECT_DOUBLE_EQ(a.faktory, 0.05);
    EXPECT_EQ(a.v1, 8);
    EXPECT_EQ(a.v2, -1);
    EXPECT_DOUBLE_EQ(a.faktor, 1);
    EXPECT_EQ(a.u1, -1);
    EXPECT_EQ(a.u2, 12);

    TStochAchsen b{-5, 8, 7, -2, 1, 1};
    // Mean 5 and sigma 1.58 give about 0.26 to 9.74, which leads to the same axis as the full
    // range 0 to 10.
    ASSERT_TRUE(PasseStochAchsenAn(b, 3, 3, BerDaten)); // mu +- 3 sigma, kind "k"
    EXPECT_DOUBLE_EQ(b.faktor, 1);
    EXPECT_EQ(b.u1, -1);
    EXPECT_EQ(b.u2, 12);
}

TEST_F(AchsenTest, StandardisedBinomialIsSymmetricWithUnitOne)
{
    // Standardised, 0 to 10 becomes about -3.16 to 3.16. The 13 cm cannot be halved in whole
    // numbers, hence -6 and 7.
    Bin(10, 0.5).normiert = true;
    ASSERT_TRUE(PasseStochAchsenAn(a, 3, 5, BerDaten));
    EXPECT_EQ(a.u1, -6);
    EXPECT_EQ(a.u2, 7);
    EXPECT_DOUBLE_EQ(a.faktor, 1);
}

TEST_F(AchsenTest, RangeFarFromZeroIsCentred)
{
    Bin(10, 0.5);
    double einheit = 1;
    int anfang = -1, ende = 12;
    AchseStochAnpassen(einheit, anfang, ende, 40, 50, 'k', BerDaten, 1);
    EXPECT_EQ(anfang, 38);
    EXPECT_EQ(ende, 51);

    // The normal page with mu 100 and sigma 15: x from 55 to 145 does not fit and is centred.
    TBerDatenRecord &r = BerDaten[1];
    r.Normalmodus = 1;
    r.mueNorm = 100;
    r.sigmanorm = 15;
    ASSERT_TRUE(PasseStochAchsenAn(a, 2, 3, BerDaten));
    EXPECT_DOUBLE_EQ(a.faktory, 0.005);
    // At 10 per centimetre the 90 units from 55 to 145 take 9 of the 13 cm, and the axis from 3 to
    // 16 shows x from 30 to 160.
    EXPECT_DOUBLE_EQ(a.faktor, 10);
    EXPECT_EQ(a.u1, 3);
    EXPECT_EQ(a.u2, 16);
}

TEST_F(AchsenTest, LongYLabelsWidenTheLeftMargin)
{
    Bin(10, 0.5);
    double einheit = 1;
    int anfang = -5, ende = 8;
    // The small y unit 0.025 needs longer labels, so the axis starts at -2 instead of the -1 that
    // the same data gets on the binomial page.
    AchseStochAnpassen(einheit, anfang, ende, 0, 10, 'k', BerDaten, 0.025);
    EXPECT_EQ(anfang, -2);
    EXPECT_EQ(ende, 11);
}

TEST_F(AchsenTest, AxisTooShortForTheMarginsStaysAsItIs)
{
    Bin(10, 0.5);
    double einheit = 0.5;
    int anfang = 0, ende = 2; // 2 cm: no room left after the 2.1 cm of margins
    AchseStochAnpassen(einheit, anfang, ende, 0, 10, 'x', BerDaten, 1);
    EXPECT_DOUBLE_EQ(einheit, 0.5);
    EXPECT_EQ(anfang, 0);
    EXPECT_EQ(ende, 2);
}

TEST_F(AchsenTest, NothingChangesWithoutAnActiveDistributionOrUsableData)
{
    const TStochAchsen vorher = a;
    EXPECT_FALSE(PasseStochAchsenAn(a, 3, 5, BerDaten));
    // The record is active here but has no points, which must count as no data.
    Bin(10, 0.5).BerPunkte.clear(); // not computed yet
    EXPECT_FALSE(PasseStochAchsenAn(a, 3, 5, BerDaten));
    BerDaten[1].Normalmodus = 1;
    // The normal page needs no points, but a sigma of 0 gives no range to fit.
    BerDaten[1].sigmanorm = 0;
    EXPECT_FALSE(PasseStochAchsenAn(a, 2, 5, BerDaten));
    EXPECT_EQ(a.u1, vorher.u1);
    EXPECT_EQ(a.u2, vorher.u2);
    EXPECT_EQ(a.v1, vorher.v1);
    EXPECT_EQ(a.v2, vorher.v2);
    EXPECT_DOUBLE_EQ(a.faktor, vorher.faktor);
}

} // namespace
