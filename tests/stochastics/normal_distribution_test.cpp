/*
 * Checks the quantile search, the density and the distribution function of the normal
 * distribution. A value table drives the quantile cases; two plain tests cover input without a
 * quantile and the comparison with the closed forms.
 */
#include "stochastics/normal_distribution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct TQuantilfall
{
    double p;
    double erwartet;
    double toleranz;
    int schritte; // 0: not checked
};

class InverseNormalCdfTest : public ::testing::TestWithParam<TQuantilfall>
{
};

TEST_P(InverseNormalCdfTest, FindsTheQuantileInTheExpectedNumberOfSteps)
{
    const TQuantilfall f = GetParam();
    int schritte = 0;
    const double x = InverseNormalCdf(f.p, &schritte);
    EXPECT_NEAR(x, f.erwartet, f.toleranz);
    if (f.schritte)
        EXPECT_EQ(schritte, f.schritte);
}

// The tolerance 0 of the first case demands exactly 0 as the result; 5e-5 is half a unit in the
// fourth decimal, to which the expected values near 1.6449 and 1.9600 are rounded.
INSTANTIATE_TEST_SUITE_P(Quantile, InverseNormalCdfTest,
                         ::testing::Values(TQuantilfall{0.5, 0, 0, 1},
                                           TQuantilfall{0.05, -1.6449, 5e-5, 6},
                                           TQuantilfall{0.95, 1.6449, 5e-5, 6},
                                           TQuantilfall{0.025, -1.9600, 5e-5, 7},
                                           // The tolerance is absolute: the iteration stops long
                                           // before the true quantile near -9.26.
                                           TQuantilfall{1e-20, -7.75, 0.1, 0}));

TEST(InverseNormalCdf, ReportsNoConvergenceWithItsMarkerValue)
{
    EXPECT_EQ(InverseNormalCdf(2.0), kKeineKonvergenz);
    // NaN makes every ordered comparison false, so a plain range check on p would not stop it.
    EXPECT_EQ(InverseNormalCdf(std::numeric_limits<double>::quiet_NaN()), kKeineKonvergenz);
}

TEST(NormalDistribution, DensityAndDistributionFunctionAgreeWithTheirClosedForms)
{
    for (double x : {-3.0, -1.0, 0.0, 0.5, 2.0}) {
        EXPECT_NEAR(NormalDensity(x), std::exp(-x * x / 2) / std::sqrt(2 * M_PI), 1e-15);
        EXPECT_NEAR(NormalCdf(x), 0.5 * std::erfc(-x / std::sqrt(2.0)), 1e-9);
        // Measured against NormalCdf itself, so the error of up to 1e-9 allowed above cancels out.
        EXPECT_NEAR(NormalCdfMinusP(x, 0.3), NormalCdf(x) - 0.3, 1e-15);
    }
}

} // namespace
