/*
 * Checks how a distribution record is turned into its bars, cumulated sums, colour classes, curve
 * term and drawing range. The tests fill a record, run BerechneVerteilung with a pair of module
 * and page, and read both the changed record and the returned curve row, which is empty for
 * another module or an unrelated page. The record is reused between calls, so several tests look
 * for values left from an earlier run. A separate parameterised test compares two ways of
 * computing the probabilities.
 */
#include "stochastics/distribution_arrays.h"

#include "distribution_fixture.h"

#include "document/document_bounds.h"

#include <climits>
#include <cmath>

namespace {

class VerteilungsfelderTest : public Verteilungstest
{
};

TEST_F(VerteilungsfelderTest, BinomialDensityOfTheBinPage)
{
    TBerDatenRecord &r = Binomial(10, 0.6);
    const auto zeile = BerechneVerteilung(r, {2, sBin});
    EXPECT_DOUBLE_EQ(r.mue, 6);
    // Sigma is the root of 10 * 0.6 * 0.4 = 2.4.
    EXPECT_DOUBLE_EQ(r.Sigma, std::sqrt(2.4));
    // One entry for each k from 0 to n, so 11 for n = 10.
    ASSERT_EQ(r.Bersumme.size(), 11);
    // Compared exactly: the last sum has to be 1 itself, with no rounding left over.
    EXPECT_EQ(r.Bersumme.last(), 1.0);
    EXPECT_NEAR(r.Bersumme[3], 0.0548, 5e-5);
    EXPECT_NEAR(r.BerPunkte[6], 0.250823, 1e-6);
    EXPECT_EQ(r.FunkNormal,
              QStringLiteral("f(x) = 1/Sqrt(2*Pi*10*0,6*0,4)*exp(-(x-10*0,6)^2/(2*10*0,6*0,4))"));
    ASSERT_TRUE(zeile);
    EXPECT_EQ(zeile->Term, r.FunkNormal);
    EXPECT_EQ(zeile->Von, -10);
    EXPECT_EQ(zeile->Bis, 100);
    EXPECT_EQ(zeile->VonText, QStringLiteral("-10"));
    EXPECT_EQ(zeile->BisText, QStringLiteral("100"));
    // The normal fields follow the binomial distribution.
    EXPECT_DOUBLE_EQ(r.mueNorm, 6);
    // The bounds of the normal curve lie halfway between two whole numbers, so an area ends where
    // a bar ends.
    EXPECT_DOUBLE_EQ(r.k1Norm, 3.5);
    EXPECT_DOUBLE_EQ(r.k2Norm, 7.5);
}

TEST_F(VerteilungsfelderTest, CumulatedTermCarriesFractionsAndStandardisedBarsAreScaled)
{
    TBerDatenRecord &r = Binomial(100, 1.0 / 3);
    r.summiert = true;
    BerechneVerteilung(r, {2, sBin});
    // A p given as a third stays a fraction in the term, and 1 - p becomes 2/3. Decimals would be
    // rounded.
    EXPECT_EQ(r.FunkNormal, QStringLiteral("F(x) = 1/2*[1+erf((x-100*1/3)/sqrt(2*100*1/3*2/3))]"));
    EXPECT_EQ(r.BerPunkte, r.Bersumme);

    TBerDatenRecord &s = Binomial(10, 0.6);
    s.summiert = false;
    s.normiert = true;
    const auto zeile = BerechneVerteilung(s, {2, sBin});
    // Standardised bars are multiplied by sigma: 0.250823 * 1.549 is about 0.3885.
    EXPECT_NEAR(s.BerPunkte[6], 0.250823 * std::sqrt(2.4), 1e-6);
    EXPECT_EQ(s.FunkNormal, QStringLiteral("φ(x) = 1/Sqrt(2*Pi)*exp(-1/2*x^2)"));
    ASSERT_TRUE(zeile);
    EXPECT_EQ(zeile->Von, -20);
    EXPECT_EQ(zeile->Bis, 20);
}

TEST_F(VerteilungsfelderTest, ColourClassesMarkMeanAndTails)
{
    // mu = 2.5 rounds to the even 2.
    TBerDatenRecord &r = Binomial(5, 0.5, -1, 99);
    BerechneVerteilung(r, {2, sBin});
    // Class 1 is a plain bar and class 2 the mean. The bounds -1 and 99 lie outside the bars 0 to
    // 5, so no tail is marked.
    EXPECT_EQ(r.HistoFarbArray, (THistoFarbArray{1, 1, 2, 1, 1, 1}));

    // The left tail 0..4 overwrites the mean bar; k2 = 5 marks bar 5 only.
    Binomial(5, 0.5, 4, 5);
    BerechneVerteilung(r, {2, sBin});
    // Class 3 is the left tail and class 4 the right one.
    EXPECT_EQ(r.HistoFarbArray, (THistoFarbArray{3, 3, 3, 3, 3, 4}));

    // A left bound beyond n marks every bar.
    r.checkbereich[3] = false;
    Binomial(5, 0.5, 9, -4);
    BerechneVerteilung(r, {2, sBin});
    EXPECT_EQ(r.HistoFarbArray, (THistoFarbArray{3, 3, 3, 3, 3, 3}));
}

TEST_F(VerteilungsfelderTest, NZeroIsNoDistribution)
{
    // A previous distribution must not stay behind an accepted n = 0.
    TBerDatenRecord &r = Binomial(10, 0.6);
    BerechneVerteilung(r, {2, sBin});
    r.nBer = 0;
    const auto zeile = BerechneVerteilung(r, {2, sBin});
    // An n beyond the edits' range (a record no reader lets through) is none either, not an
    // array of 2^31 bars.
    for (qint32 n : {kHoechstesN + 1, INT_MAX}) {
        // Works on a copy, so the checks of r below still see the result for n = 0.
        TBerDatenRecord gross = r;
        gross.nBer = n;
        BerechneVerteilung(gross, {2, sBin});
        EXPECT_TRUE(gross.BerPunkte.isEmpty()) << n;
        EXPECT_TRUE(gross.HistoFarbArray.isEmpty()) << n;
    }
    EXPECT_TRUE(r.Bersumme.isEmpty());
    EXPECT_TRUE(r.BerPunkte.isEmpty());
    EXPECT_TRUE(r.HistoFarbArray.isEmpty());
    EXPECT_EQ(r.mue, 0);
    EXPECT_EQ(r.Sigma, 0);
    EXPECT_EQ(r.FunkNormal, QStringLiteral("f(x) ="));
    // A row is still handed over and stays switched on, though the record has no distribution.
    ASSERT_TRUE(zeile);
    EXPECT_TRUE(zeile->Eingeschaltet);
    EXPECT_EQ(zeile->Von, -20);
}

TEST_F(VerteilungsfelderTest, NormalPageTermsAndDomains)
{
    TBerDatenRecord &r = BerDaten[1];
    r.mueNorm = -3;
    r.sigmanorm = 2;
    r.summiertnorm = true;
    auto zeile = BerechneVerteilung(r, {2, sNorm});
    // A negative mean is put in brackets, as "x--3" would not be a readable term.
    EXPECT_EQ(r.FunkNormal, QStringLiteral("F(x) = 1/2*[1+erf((x-(-3))/sqrt(2*2^2))]"));
    ASSERT_TRUE(zeile);
    // The range is 20 sigma to each side: -3 - 40 = -43 and -3 + 40 = 37.
    EXPECT_EQ(zeile->VonText, QStringLiteral("-43"));
    EXPECT_EQ(zeile->BisText, QStringLiteral("37"));

    r.summiertnorm = false;
    r.mueNorm = 1.5;
    BerechneVerteilung(r, {2, sNorm});
    EXPECT_EQ(r.FunkNormal,
              QStringLiteral("f(x) = 1/Sqrt(2*Pi*2^2)*exp(-(x-1,5)^2/(2*2^2))"));

    // Sigma 0 would divide by zero in the term, so the term stays empty and the range falls back
    // to -20 to 20.
    r.sigmanorm = 0;
    zeile = BerechneVerteilung(r, {2, sNorm});
    EXPECT_EQ(r.FunkNormal, QStringLiteral("f(x)="));
    EXPECT_EQ(zeile->Von, -20);
    EXPECT_EQ(zeile->Bis, 20);
}

// With the regions from the approximation the test's critical values stay as bounds, while mu
// and sigma follow the distribution (so a new n reaches the critical values).
TEST_F(VerteilungsfelderTest, ApproximatedTestKeepsItsCriticalValues)
{
    TBerDatenRecord &r = Binomial(10, 0.6);
    r.Testgenau = 1;
    // 42 is a planted value that must be overwritten, while the bound 2.5 has to survive.
    r.mueNorm = 42;
    r.k1Norm = 2.5;
    BerechneVerteilung(r, {2, sTest});
    EXPECT_DOUBLE_EQ(r.mueNorm, 6);
    EXPECT_EQ(r.k1Norm, 2.5);
    r.Testgenau = 0;
    BerechneVerteilung(r, {2, sTest});
    EXPECT_DOUBLE_EQ(r.mueNorm, 6);
    EXPECT_EQ(r.k1Norm, 3.5);
}

TEST_F(VerteilungsfelderTest, OutsideTheDistributionPagesTheArraysStay)
{
    TBerDatenRecord &r = Binomial(10, 0.6);
    BerechneVerteilung(r, {2, sBin});
    const auto vorher = r.Bersumme;
    // Changes n without a new calculation, so that arrays rebuilt by mistake would show by their
    // length.
    r.nBer = 20;
    EXPECT_FALSE(BerechneVerteilung(r, {2, sUrne}));
    EXPECT_EQ(r.Bersumme, vorher);
    // Another module rebuilds the arrays but hands no curve row over.
    EXPECT_FALSE(BerechneVerteilung(r, {0, sBin}));
    // 21 entries belong to n = 20, so the arrays are new even though no row came back.
    EXPECT_EQ(r.Bersumme.size(), 21);
}

struct TFeldfall
{
    int n;
    double p;
};

class RekursionTest : public ::testing::TestWithParam<TFeldfall>
{
};

TEST_P(RekursionTest, CumulatedSumsAgreeWithTheClosedFormulaPerK)
{
    const auto [n, p] = GetParam();
    const QList<double> schnell = KumulierteSummen(BinomialWahrscheinlichkeiten(n, p));
    const QList<double> einzeln = KumulierteSummen(BinomialWahrscheinlichkeitenEinzeln(n, p));
    ASSERT_EQ(schnell.size(), n + 1);
    // Only the greatest difference over all k is kept, so a failure gives one number and not up to
    // a million messages.
    double abstand = 0;
    for (int k = 0; k <= n; ++k)
        abstand = std::max(abstand, std::fabs(schnell[k] - einzeln[k]));
    EXPECT_LE(abstand, 1e-9);
    EXPECT_EQ(schnell.last(), 1.0);
}

// The cases include p near 0 and 1 and very large n. For n = 100000 and p = 0.6 the probability of
// k = 0 is 0.4^100000, far below the smallest double, so a calculation started there would yield
// only zeros.
INSTANTIATE_TEST_SUITE_P(Felder, RekursionTest,
                         ::testing::Values(TFeldfall{1, 0.5}, TFeldfall{10, 0.6},
                                           TFeldfall{50, 0.01}, TFeldfall{200, 0.999},
                                           TFeldfall{1000, 1.0 / 3}, TFeldfall{100000, 0.6},
                                           TFeldfall{1000000, 0.25}));

} // namespace
