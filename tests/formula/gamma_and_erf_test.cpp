#include "formula/gamma_and_erf.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(SpecialFunctions, LnGamma)
{
    EXPECT_NEAR(BerechneLnGamma(1), 0, 1e-10);
    EXPECT_NEAR(BerechneLnGamma(0.5), 0.5723649429, 2e-11);
    EXPECT_NEAR(BerechneLnGamma(5), std::log(24.0), 2e-10);
    EXPECT_NEAR(BerechneLnGamma(101), std::lgamma(101.0), 1e-9 * std::lgamma(101.0));
    EXPECT_EQ(BerechneLnGamma(0), 0);
    EXPECT_EQ(BerechneLnGamma(-3), 0);
}

TEST(SpecialFunctions, ErfAndIncompleteGamma)
{
    EXPECT_NEAR(BerechneErf(1), 0.8427007927, 5e-11);
    EXPECT_EQ(BerechneErf(-1), -BerechneErf(1));
    EXPECT_NEAR(BerechneErf(2), 0.9953222650, 5e-11);
    EXPECT_EQ(BerechneErf(0), 0);
    EXPECT_NEAR(BerechneErf(0.3), std::erf(0.3), 1e-8);   // the series branch
    EXPECT_NEAR(BerechneErf(3), std::erf(3.0), 1e-8);     // the continued fraction
    EXPECT_EQ(BerechneGammaP(0, 2), 0);
    EXPECT_EQ(BerechneGammaP(1, 0), 0);
    // P(1, x) = 1 - e^-x.
    EXPECT_NEAR(BerechneGammaP(0.5, 1), 1 - std::exp(-0.5), 1e-8);
    EXPECT_NEAR(BerechneGammaP(4, 1), 1 - std::exp(-4.0), 1e-8);
}

TEST(SpecialFunctions, SeriesStopsOutsideItsRange)
{
    // Called where the terms grow past the double range: it must still return.
    EXPECT_FALSE(std::isfinite(BerechneGammaReihe(1e300, 1)));
}

TEST(SpecialFunctions, Binomial)
{
    EXPECT_EQ(BerechneLnBinomial(5, 6), -1);
    EXPECT_EQ(BerechneLnBinomial(-1, 0), -1);
    EXPECT_EQ(BerechneLnBinomial(5, -1), -1);
    EXPECT_NEAR(BerechneLnBinomial(5, 2), std::log(10.0), 1e-10);
    EXPECT_NEAR(BerechneBinomialWkt(10, 3, 0.5), 0.1171875, 2e-11);
    // Outside 0..n the probability is 0, not a value made from the -1 marker.
    EXPECT_EQ(BerechneBinomialWkt(5, 6, 0.5), 0);
    EXPECT_EQ(BerechneBinomialWkt(5, -1, 0.5), 0);
    // p = 0 and p = 1 give the exact limits.
    EXPECT_EQ(BerechneBinomialWkt(5, 0, 0), 1);
    EXPECT_EQ(BerechneBinomialWkt(5, 2, 0), 0);
    EXPECT_EQ(BerechneBinomialWkt(5, 5, 1), 1);
    EXPECT_EQ(BerechneBinomialWkt(5, 4, 1), 0);
    EXPECT_EQ(BerechneBinomialWkt(0, 0, 0), 1);
}
