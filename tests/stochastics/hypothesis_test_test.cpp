/*
 * Checks the critical regions, result texts and beta of the binomial hypothesis test against
 * worked values. Test fills a record and computes its distribution, BerechneTest derives the
 * bounds k1 and k2 and the texts for the result fields, and BerechneBeta applies those bounds to a
 * second distribution. The regions come either from the exact sums or, with Testgenau 1, from the
 * normal approximation. An empty left region has k1 = -1 and an empty right one k2 = n + 1.
 */
#include "distribution_fixture.h"

#include "stochastics/distribution_arrays.h"
#include "stochastics/hypothesis_test.h"

#include <cmath>
#include <map>

namespace {

// Adds two helpers to the shared fixture: one prepares a record for a test, the other makes the
// result texts accessible by field name.
class Hypothesentest : public Verteilungstest
{
protected:
    // Record 1 as the test distribution B(n, p0) on the page "Test".
    static TBerDatenRecord &Test(int n, double p, int testart, int testgenau = 0)
    {
        TBerDatenRecord &r = Binomial(n, p);
        r.aktuell = true;
        r.testart = testart;
        r.Testgenau = testgenau;
        // The distribution is computed last, with n, p and the kind of test already in the record,
        // since BerechneTest builds on its results.
        BerechneVerteilung(r, {2, sTest});
        return r;
    }
    // Reading a missing name with [] would create an empty entry in the map. A test that wants to
    // show that a field was not written must use count before reading it.
    static std::map<std::string, QString> Felder(const TTestergebnis &e)
    {
        std::map<std::string, QString> m;
        for (const auto &[name, text] : e.Felder)
            m[name] = text;
        return m;
    }
};

TEST_F(Hypothesentest, RightSidedExact)
{
    const auto e = BerechneTest(Test(50, 0.7, 2), 0.07, false);
    ASSERT_TRUE(e);
    auto f = Felder(*e);
    EXPECT_EQ(f["Edit109"], " 41");
    EXPECT_EQ(f["Edit108"], "0,0402");
    EXPECT_EQ(f["Edit91"], " 4,02 %");
    EXPECT_EQ(f["Edit93"], " {41,...,50}");
    EXPECT_EQ(f["Edit92"], " {0,...,40}");
    // The approximated bound: mu = 35, sigma = sqrt(50 * 0.7 * 0.3) = 3.24 and z = 1.476 for 7 %
    // give 35 + 4.78 = 39.78. The region itself starts at 41 because it comes from the exact sums.
    EXPECT_EQ(f["Edit76"], " 39,78");
    EXPECT_EQ(f["Edit67"], "1,48");
    EXPECT_EQ(e->k1, -1);
    EXPECT_EQ(e->k2, 41);
    // A right-sided test writes only the fields of its side.
    EXPECT_EQ(f.count("Edit113"), 0u);
    EXPECT_EQ(f.count("Edit65"), 0u);
}

TEST_F(Hypothesentest, LeftSidedExactAndTheFactorForm)
{
    const auto e = BerechneTest(Test(50, 1.0 / 3, 1), 0.07, false);
    ASSERT_TRUE(e);
    auto f = Felder(*e);
    EXPECT_EQ(f["Edit93"], " {0,...,11}");
    EXPECT_EQ(f["Edit112"], "0,0570");
    EXPECT_EQ(f["Edit91"], " 5,70 %");
    EXPECT_EQ(e->k1, 11);
    // A left-sided test has no right region, so k2 is 50 + 1 = 51.
    EXPECT_EQ(e->k2, 51);

    // z = 0 at 50 % shows plainly, z > 0 at 60 % in the bracket form.
    EXPECT_EQ(Felder(*BerechneTest(BerDaten[1], 0.5, false))["Edit65"], "0,00");
    EXPECT_EQ(Felder(*BerechneTest(BerDaten[1], 0.6, false))["Edit65"], "(-0,25)");
}

TEST_F(Hypothesentest, TwoSidedExactAndApproximated)
{
    auto e = BerechneTest(Test(80, 2.0 / 3, 0, 1), 0.05, false);
    ASSERT_TRUE(e);
    auto f = Felder(*e);
    // mu = 53.33 and sigma = 4.216 with z = 1.96 for 2.5 % on either side give 45.07 and 61.60.
    // Whole values outside these bounds are rejected: up to 45 and from 62. The exact sums below
    // stop at 44 on the left.
    EXPECT_EQ(f["Edit66"], " 45,07");
    EXPECT_EQ(f["Edit76"], " 61,60");
    EXPECT_EQ(f["Edit93"], " {0,...,45} ∪ {62,...,80}");
    EXPECT_EQ(f["Edit92"], " {46,...,61}");
    e = BerechneTest(Test(80, 2.0 / 3, 3, 0), 0.05, false); // testart 3 counts as two-sided
    ASSERT_TRUE(e);
    EXPECT_EQ(Felder(*e)["Edit93"], " {0,...,44} ∪ {62,...,80}");
}

// A negative critical value has no k <= c: the left region is empty, not {0}.
TEST_F(Hypothesentest, NegativeCriticalValueGivesAnEmptyRegion)
{
    // mu = 1 and sigma = sqrt(0.9) = 0.949 with z = 1.645 put the bound at 1 - 1.56 = -0.56, below
    // the smallest possible k.
    auto e = BerechneTest(Test(10, 0.1, 1, 1), 0.05, false);
    ASSERT_TRUE(e);
    auto f = Felder(*e);
    EXPECT_EQ(f["Edit66"], " -0,56");
    EXPECT_EQ(f["Edit93"], " {}");
    EXPECT_EQ(f["Edit92"], " {0,...,10}");
    EXPECT_EQ(f["Edit91"], " 0 %");
    EXPECT_EQ(e->k1, -1);
    // Two-sided: the empty left part is " {}" followed by " ∪ ".
    e = BerechneTest(Test(10, 0.1, 0, 1), 0.05, false);
    ASSERT_TRUE(e);
    EXPECT_TRUE(Felder(*e)["Edit93"].startsWith(" {} ∪ {")) << Felder(*e)["Edit93"].toStdString();
}

TEST_F(Hypothesentest, RegionTexts)
{
    // The argument is the number of values in the region, not its last value: 4 gives 0 to 3. Up
    // to three values are listed singly, from four on dots are used.
    const std::pair<int, const char *> links[] = {
        {0, " {}"}, {1, " {0}"}, {2, " {0,1}"}, {3, " {0,1,2}"}, {4, " {0,...,3}"}};
    for (const auto &[r, text] : links)
        EXPECT_EQ(LinkerBereich(r), QString::fromUtf8(text)) << r;
    struct Fall
    {
        int q, n;
        // Here the argument is the first value of the region, so q = n + 1 = 11 is the empty one.
        const char *text;
    } rechts[] = {{11, 10, " {}"}, {10, 10, " {10}"}, {9, 10, " {9,10}"}, {8, 10, " {8,9,10}"},
                  {3, 10, " {3,...,10}"}};
    for (const Fall &f : rechts)
        EXPECT_EQ(RechterBereich(f.q, f.n), QString::fromUtf8(f.text)) << f.q;
    EXPECT_EQ(RechterBereich(11, 10, false), "{}");
}

TEST_F(Hypothesentest, InvalidLevelsAndRecordsGiveNothing)
{
    TBerDatenRecord &r = Test(10, 0.5, 1);
    // The level must lie strictly between 0 and 1. The record is still valid here, so the level
    // alone causes the refusal.
    EXPECT_FALSE(BerechneTest(r, 0, false));
    EXPECT_FALSE(BerechneTest(r, 1, false));
    r.nBer = 0;
    EXPECT_FALSE(BerechneTest(r, 0.05, false));
}

TEST_F(Hypothesentest, BetaOfTheAlternative)
{
    TBerDatenRecord &r = Test(50, 0.7, 2);
    const auto e = BerechneTest(r, 0.07, false);
    ASSERT_TRUE(e);
    // BerechneBeta takes the region from the record, so the bounds found by the test are entered
    // there first.
    r.k1 = e->k1;
    r.k2 = e->k2;
    TBerDatenRecord &t = BerDaten[4];
    t.nBer = 50;
    t.pBer = 0.8;
    BerechneVerteilung(t, {2, sTest});
    const auto b = BerechneBeta(r, t, false);
    ASSERT_TRUE(b);
    // The region starts at 41, so beta is the alternative's sum up to 40, rounded to four places.
    EXPECT_NEAR(b->Beta, std::round(t.Bersumme[40] * 1e4) / 1e4, 1e-12);
    EXPECT_EQ(b->Stellen, 2);
    EXPECT_EQ(Prozenttext(b->Beta, b->Stellen), QStringLiteral(" %1 %").arg(QString::number(100 * b->Beta, 'f', 2).replace('.', ',')));
    // Bounds outside the sample range give no beta.
    r.k2 = 52;
    EXPECT_FALSE(BerechneBeta(r, t, false));
}

} // namespace

namespace {

// After n changes while the regions come from the approximation, c follows the new
// distribution: n = 20, p = 0.1 gives mu = 2 and sigma = sqrt(1.8).
TEST_F(Hypothesentest, ApproximationFollowsANewN)
{
    TBerDatenRecord &r = Test(10, 0.1, 1, 1);
    r.nBer = 20;
    // A new n alone leaves mu and sigma as they were; the distribution has to be computed again
    // before the test.
    BerechneVerteilung(r, {2, sTest});
    EXPECT_DOUBLE_EQ(r.mueNorm, 2);
    EXPECT_NEAR(r.sigmanorm, std::sqrt(1.8), 1e-12);
    const auto e = BerechneTest(r, 0.05, false);
    ASSERT_TRUE(e);
    // The bound is about 2 - 2.207 = -0.207, so it may be negative here too.
    EXPECT_NEAR(e->k1Norm, 2 - 1.6448536 * std::sqrt(1.8), 1e-6);
}

} // namespace
