#include "formula/complex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;

void ErwarteNahe(TComplex ist, double x, double y, double toleranz = 1e-12)
{
    EXPECT_NEAR(ist.x, x, toleranz);
    EXPECT_NEAR(ist.y, y, toleranz);
}

void ErwarteFehlerwert(TComplex ist)
{
    EXPECT_EQ(ist.x, 1e11);
    EXPECT_EQ(ist.y, 1e11);
}

TEST(Complex, Arithmetic)
{
    const TComplex u{1, 2};
    const TComplex v{3, -4};
    ErwarteNahe(CAdd(u, v), 4, -2);
    ErwarteNahe(CSub(u, v), -2, 6);
    ErwarteNahe(CMul(u, v), 11, 2);
    ErwarteNahe(CDiv(u, v), -0.2, 0.4);
    ErwarteNahe(CSqr(u), -3, 4);
}

TEST(Complex, DivisionByZeroGivesTheErrorValue)
{
    ErwarteFehlerwert(CDiv({1, 1}, {0, 0}));
    ErwarteFehlerwert(CDiv({0, 0}, {0, 0}));
    // A quotient beyond the double range is an error too.
    ErwarteFehlerwert(CDiv({1e300, 0}, {1e-300, 0}));
}

TEST(Complex, PartsAndArgument)
{
    ErwarteNahe(CIm({3, 4}), 0, 4);
    ErwarteNahe(CRe({3, 4}), 3, 0);
    ErwarteNahe(CAbs({3, 4}), 5, 0);
    ErwarteNahe(CConj({3, 4}), 3, -4);

    struct Fall {
        TComplex w;
        double winkel;
    };
    const Fall faelle[] = {
        {{-1, 0}, Pi},       {{-1, -0.0}, Pi},      {{0, -2}, -Pi / 2}, {{0, 2}, Pi / 2},
        {{0, 0}, 0},         {{5, 0}, 0},           {{1, 1}, Pi / 4},   {{-1, 1}, 3 * Pi / 4},
        {{-1, -1}, -3 * Pi / 4}, {{1, -1}, -Pi / 4},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.w.x << " " << f.w.y);
        ErwarteNahe(CArg(f.w), f.winkel, 0);
    }
}

TEST(Complex, SquareRootExpAndLn)
{
    ErwarteNahe(CSqrt({-4, 0}), 0, 2);
    ErwarteNahe(CSqrt({0, 2}), 1, 1);
    ErwarteNahe(CExp({0, Pi}), -1, 0);
    ErwarteNahe(CExp({1, 0}), std::exp(1.0), 0);
    ErwarteNahe(CLn({-1, 0}), 0, Pi);
    ErwarteNahe(CLn({0, 0}), 0, 0);
    // e^800 is beyond the double range.
    ErwarteFehlerwert(CExp({800, 0}));
    ErwarteNahe(CExp({-800, 0}), 0, 0);
}

TEST(Complex, TrigonometricAndHyperbolic)
{
    // Against the identities of the complex functions at a point away from every pole.
    const TComplex w{0.7, -0.4};
    const double x = w.x, y = w.y;
    ErwarteNahe(CSin(w), std::sin(x) * std::cosh(y), std::cos(x) * std::sinh(y));
    ErwarteNahe(CCos(w), std::cos(x) * std::cosh(y), -std::sin(x) * std::sinh(y));
    ErwarteNahe(CSinh(w), std::sinh(x) * std::cos(y), std::cosh(x) * std::sin(y));
    ErwarteNahe(CCosh(w), std::cosh(x) * std::cos(y), std::sinh(x) * std::sin(y));
    // tan = sin / cos and cotan = cos / sin, likewise for the hyperbolic pair.
    const TComplex tan = CTan(w);
    const TComplex quotient = CDiv(CSin(w), CCos(w));
    ErwarteNahe(tan, quotient.x, quotient.y);
    const TComplex cotan = CDiv(CCos(w), CSin(w));
    ErwarteNahe(CCotan(w), cotan.x, cotan.y);
    const TComplex tanh = CDiv(CSinh(w), CCosh(w));
    ErwarteNahe(CTanh(w), tanh.x, tanh.y);
    // cotanh keeps the sign of sin 2y in its imaginary part, so it gives the conjugate of
    // cosh/sinh (fractal pictures of stored formulas depend on it).
    const TComplex cotanh = CConj(CDiv(CCosh(w), CSinh(w)));
    ErwarteNahe(CCotanh(w), cotanh.x, cotanh.y);

    ErwarteNahe(CSin({0, 1}), 0, std::sinh(1.0));
}

TEST(Complex, HyperbolicPairOutOfRange)
{
    long double sh = 0, ch = 0;
    for (const long double t : {800.0L, -800.0L, -720.0L, 1e6L}) {
        SCOPED_TRACE(static_cast<double>(t));
        SinhCoshReal(t, sh, ch);
        EXPECT_EQ(sh, 1e11L);
        EXPECT_EQ(ch, 1e11L);
    }
    SinhCoshReal(1, sh, ch);
    EXPECT_NEAR(static_cast<double>(sh), std::sinh(1.0), 1e-15);
    EXPECT_NEAR(static_cast<double>(ch), std::cosh(1.0), 1e-15);

    // The routines go on computing with the 1e11 pair.
    ErwarteNahe(CSin({0, 800}), 0, 1e11);
}

TEST(Complex, PolesGiveTheErrorValue)
{
    // cotan 0 and cotanh 0 divide by zero.
    ErwarteFehlerwert(CCotan({0, 0}));
    ErwarteFehlerwert(CCotanh({0, 0}));
}

TEST(Complex, Power)
{
    ErwarteNahe(CPower({0, 0}, {2, 0}), 0, 0);
    ErwarteNahe(CPower({-8, 0}, {1.0 / 3, 0}), 2 * std::cos(Pi / 3), 2 * std::sin(Pi / 3));
    ErwarteNahe(CPower({1, 1}, {3, 0}), -2, 2);
    // i^i = e^(-pi/2).
    ErwarteNahe(CPower({0, 1}, {0, 1}), std::exp(-Pi / 2), 0);
}

TEST(Complex, PowerOperatorTakesTheImaginaryExponentIntoAccount)
{
    const TComplex z{1, 1};
    ErwarteNahe(CPowOp(z, {2, 0}), 0, 2);
    // (1+i)^(2+i) = (2i) * (1+i)^i, not (1+i)^2.
    const TComplex erwartet = CMul({0, 2}, CExp(CMul({0, 1}, CLn(z))));
    const TComplex ist = CPowOp(z, {2, 1});
    ErwarteNahe(ist, erwartet.x, erwartet.y);
    EXPECT_GT(std::abs(ist.x - 0) + std::abs(ist.y - 2), 0.1);
}

} // namespace
