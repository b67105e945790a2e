/*
 * Checks the numerical rules of the term language: which points are defined, which value comes
 * out, and how angle mode and data-set curves change it. Most rows go from ExpectCases through
 * ValueOf to Value, which parses the text, evaluates it in flat form and as a tree, and records a
 * failure itself if bits or flags differ. The expected values here are therefore a second check on
 * top of that comparison. Angle mode and curves are registered globally, so a test that sets one
 * must clear it before it ends.
 */
#include "term_helpers.h"

#include "formula/data_set_curves.h"
#include "formula/math_constants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

struct Case {
    const char16_t *term; // the right-hand side of f(x)=
    long double x;
    // Value gives nothing for a term that does not parse as well as for an undefined point, so a
    // row with U tests the evaluator only if its term is valid.
    std::optional<long double> value; // nothing: undefined
};

std::optional<long double> ValueOf(const Case &c)
{
    return Value(QStringLiteral("f(x)=") + QString::fromUtf16(c.term), {c.x});
}

// Compares exactly when `tolerance` is 0, else within tolerance * max(1, |expected|).
void ExpectCases(const std::vector<Case> &cases, long double tolerance = 0)
{
    for (const Case &c : cases) {
        const auto v = ValueOf(c);
        const std::string name = QString::fromUtf16(c.term).toStdString() + " at x=" + std::to_string(double(c.x));
        // ASSERT leaves ExpectCases at the first mismatch and skips the table's remaining rows,
        // but the calling test goes on. It also guards the dereference of v below.
        ASSERT_EQ(v.has_value(), c.value.has_value()) << name;
        if (!c.value)
            continue;
        // The == here lets -0 pass for 0; the sign of zero is compared only between flat form and
        // tree. With a tolerance of 1e-9, an expected 24 allows an error of 2.4e-8, while an
        // expected 0.5 still allows 1e-9.
        if (tolerance == 0)
            EXPECT_EQ(*v, *c.value) << name << " gave " << double(*v);
        else
            EXPECT_LE(std::fabs(*v - *c.value), tolerance * std::max(1.0L, std::fabs(*c.value)))
                << name << " gave " << double(*v);
    }
}

const std::nullopt_t U = std::nullopt;

} // namespace

TEST(TermEvaluator, OperationsAndTheirBounds)
{
    // Several rows bracket a limit from both sides: a sum of 2e36 is defined but one of 1e37 is
    // not, and 10^43 is but 10^44 is not. An exact zero is exempt from the lower limit, so 0*1E30
    // is 0 while 1E-20*1E-20 is undefined.
    ExpectCases({
        {u"(-2)^0", 0, U},
        {u"(-8)^(1/3)", 0, U},
        {u"0^0", 0, U},
        {u"0^(-1)", 0, U},
        {u"0^2", 0, 0},
        {u"0/0", 0, U},
        {u"1/0", 0, U},
        {u"0/5", 0, 0},
        {u"0*1E30", 0, 0},
        {u"1/1E-28", 0, U},
        {u"1E-10/1E5", 0, 1e-15L},
        {u"1E-20*1E-20", 0, U},
        {u"6E36+6E36", 0, U},
        {u"1E36+1E36", 0, 2e36L},
        {u"5E36-(-5E36)", 0, U},
        {u"-5E36-5E36", 0, U},
        {u"x-x", 5, 0},
        {u"10^43", 0, 1e43L},
        {u"10^44", 0, U},
        {u"2^(-1000)", 0, std::pow(2.0L, -1000)},
        {u"2^(-1200)", 0, U},
        {u"x+x*x", 2, 6},
        {u"(x+1)/(x-1)", 3, 2},
    }, 1e-17L); // powers go through exp and ln
}

TEST(TermEvaluator, WholePowersAreExact)
{
    // Powers group from the left: 2^3^2 is 8^2 = 64, not 2^9 = 512. The range rule is narrower
    // than the number type: 1e2000 squared would be 1e4000, which extended precision can hold, yet
    // the row expects undefined.
    ExpectCases({
        {u"2^3^2", 0, 64},
        {u"-x^2", 3, -9},
        {u"(-2)^3", 0, -8},
        {u"(-2)^2", 0, 4},
        {u"2^(-2)", 0, 0.25L},
        {u"trunc(x^2)", 3, 9},
        {u"x^3", 0.5L, 0.125L},
        // A lone power of the variable, evaluated without the instruction loop, keeps the rule:
        // 0 for 0, the sign of odd powers, undefined beyond the range and 0^-n.
        {u"x^2", 3, 9},
        {u"x^2", -0.0L, 0},
        {u"x^2", 1e2000L, U},
        {u"x^2", 1e-3000L, U},
        {u"x^3", -2, -8},
        {u"x^3", 0, 0},
        {u"x^5", -2, -32},
        {u"x^(-2)", 2, 0.25L},
        {u"x^(-2)", 0, U},
        {u"x^64", 2, 0x1p64L},
    });
}

TEST(TermEvaluator, SquareShortcutAgreesWithTheTreeAtItsEdges)
{
    // The caller's shortcut for x^2 ends at 2^-62 and 2^62; on both sides of each edge, and
    // for the values no rule accepts, the flat form must give the tree's value and flags.
    const long double grenzen[] = {0x1p62L, 0x1p-62L};
    // Each edge gives three magnitudes, the edge and its two neighbouring representable numbers,
    // each with both signs. The results are dropped because Value records any disagreement itself.
    for (long double g : grenzen)
        for (long double x : {g, std::nextafter(g, 0.0L), std::nextafter(g, 1e4000L)})
            for (long double v : {x, -x})
                Value(QStringLiteral("f(x)=x^2"), {v});
    // 2^62 is about 4.6e18 and 2^-62 about 2.2e-19, so 1e19 and 1e-19 lie just outside the
    // shortcut's range.
    for (long double v : {std::numeric_limits<long double>::quiet_NaN(), std::numeric_limits<long double>::infinity(),
                          std::numeric_limits<long double>::denorm_min(), 0.0L, 1e19L, 1e-19L})
        Value(QStringLiteral("f(x)=x^2"), {v});
    // The shortcut reads the variable the term names.
    EXPECT_EQ(Value(QStringLiteral("f(x,a)=a^2"), {5, 3}), 9.0L);
}

TEST(TermEvaluator, PowersAreNearExact)
{
    // The exponent 3.000000001 is 1e-9 away from 3, so it counts as whole and odd and the negative
    // base gives a negative result.
    ExpectCases({
        {u"10^43", 0, 1e43L},
        {u"2^0.5", 0, std::sqrt(2.0L)},
        {u"(-2)^3.000000001", 0, -8},  // within 1e-8 of an integer
    }, 1e-6L);
}

TEST(TermEvaluator, FunctionValuesAndRanges)
{
    // The rounding functions differ on halves: round goes upwards (2.5 to 3, -2.5 to -2), while
    // fak goes to the even neighbour (2.5 to 2!, 3.5 to 4! = 24). 16.5 would also go to 16, yet it
    // is undefined although 16 is not. exp is lopsided too: far below zero it gives a defined 0,
    // far above it is undefined.
    ExpectCases({
        {u"round(x)", 2.5L, 3},
        {u"round(x)", -2.5L, -2},
        {u"round(x)", 3e9L, U},
        {u"trunc(x)", -2.7L, -2},
        {u"gauss(x)", -2, -2},
        {u"gauss(x)", -2.5L, -3},
        {u"gauss(x)", 2.5L, 2},
        {u"gauss(x)", 1e30L, U},
        {u"ceil(x)", 2, 2},
        {u"ceil(x)", 2.3L, 3},
        {u"ceil(x)", -2.5L, -2},
        {u"ceil(x)", -1e30L, U},
        {u"fak(x)", 3.5L, 24},
        {u"fak(x)", 2.5L, 2},
        {u"fak(x)", -0.5L, 1},
        {u"fak(x)", 16, 20922789888000.0L},
        {u"fak(x)", 16.5L, U},
        {u"fak(x)", -1, U},
        {u"sign(x)", -3, -1},
        {u"sign(x)", 0, 0},
        {u"hs(x)", 0, 0},
        {u"hs(x)", 0.1L, 1},
        {u"abs(x)", -4, 4},
        {u"sqr(x)", 3, 9},
        {u"sqr(x)", 1e19L, U},
        {u"sqrt(x)", 9, 3},
        {u"sqrt(x)", -1e-30L, U},
        {u"ln(x)", 0, U},
        {u"ln(x)", 1, 0},
        {u"log(x)", -1, U},
        {u"exp(x)", 0, 1},
        {u"exp(x)", 10001, U},
        {u"exp(x)", -500000, 0},
        {u"asin(x)", 1, U},
        {u"acos(x)", -1, U},
        {u"arcosh(x)", 1, U},
        {u"artanh(x)", 1, U},
        {u"arcoth(x)", 1, U},
        {u"arsinh(x)", -1e30L, U},  // sqrt(x^2+1)+x cancels to 0
        {u"tanh(x)", 1e-20L, 0},
        {u"tanh(x)", 20000, U},
        {u"coth(x)", 0, U},
        {u"sinh(x)", 11355, U},
        {u"tan(x)", 0, 0},
        {u"cot(x)", 0, U},
        {u"sin(x)", 1e8L, U},
        {u"gamma(x)", 0, U},
        {u"gamma(x)", 2000, U},      // beyond the extended range
        {u"spline_data(x)", 1, U},   // no data-set curves registered
        {u"arsinh(x)", -1e4000L, U}, // x^2 overflows
        {u"erf(x)", 1e200L, U},      // the continued fraction overflows
    });
    // The erf reference has only ten decimals, which is close enough for this tolerance but not
    // for a much tighter one.
    ExpectCases({
        {u"log(x)", 100, 2},
        {u"gamma(x)", 5, 24},
        {u"gamma(x)", 0.5L, std::sqrt(kPi)},
        {u"erf(x)", 1, 0.8427007929L},
        {u"sin(x)", kPi / 2, 1},
        {u"atan(x)", 1, kPi / 4},
        {u"acot(x)", 0, kPi / 2},
        {u"arsinh(x)", 1, std::asinh(1.0L)},
        {u"arcosh(x)", 2, std::acosh(2.0L)},
        {u"artanh(x)", 0.5L, std::atanh(0.5L)},
        {u"tanh(x)", 1, std::tanh(1.0L)},
        {u"cosh(x)", 1, std::cosh(1.0L)},
    }, 1e-9L);
}

TEST(TermEvaluator, SignOfZeroFlag)
{
    const ParseResult r = Parse(QStringLiteral("f(x)=sign(x)"));
    ASSERT_TRUE(r.ok);
    struct Case { long double x; long double value; bool flag; };
    for (const Case &c : {Case{0, 0, true}, Case{1e-9L, 0, true}, Case{-3, -1, false}, Case{2e-8L, 1, false}}) {
        // Both flags start opposite to what most rows expect, so a call that left them untouched
        // would be noticed. The zero band of sign ends between 1e-9 and 2e-8.
        bool ok = false, signum = true;
        FELD feld{};
        feld[0] = c.x;
        EXPECT_EQ(FlatAndTreeAgree(r.f, feld, ok, signum), c.value);
        EXPECT_TRUE(ok);
        EXPECT_EQ(signum, c.flag) << double(c.x);
    }
}

TEST(TermEvaluator, UndefinedPointGivesZeroAndAnEmptyRecordIsUndefined)
{
    const ParseResult r = Parse(QStringLiteral("f(x)=1+1/x"));
    bool ok = true, signum = false;
    // FELD{} sets x to 0, so 1/x fails inside the sum; the result must be 0, not the partial value
    // 1.
    EXPECT_EQ(FUNKTIONSWERT(r.f, FELD{}, ok, signum), 0);
    EXPECT_FALSE(ok);

    FUNKTIONRec leer;
    // Set back to true so that the check below proves the call cleared it.
    ok = true;
    EXPECT_EQ(FUNKTIONSWERT(leer, FELD{}, ok, signum), 0);
    EXPECT_FALSE(ok);
}

TEST(TermEvaluator, DegreeRuleFollowsAngleButtonAndModule)
{
    {
        // The object must have a name to live until the closing brace; its destructor clears the
        // global source. Two must not overlap, since the inner one's end would leave no source at
        // all.
        TestAngleMode grad(true, 0);
        ExpectCases({
            {u"sin(x)", 90, 1},
            {u"cos(x)", 180, -1},
            {u"arcsin(x)", 0.5L, 30},
            {u"arccos(x)", 0.5L, 60},
            {u"atan(x)", 1, 45},
            {u"acot(x)", 1, 45},
            {u"tan(x)", 45, 1},
            {u"cot(x)", 45, 1},
            {u"sin(x)", 5e8L, std::sin(5e8L / 180 * kPi)}, // the degree bound is 1e9
        }, 1e-12L);
        ExpectCases({{u"sin(x)", 1e9L, U}});
    }
    for (int tab : {2, 3}) {
        TestAngleMode grad(true, tab);
        ExpectCases({{u"sin(x)", 90, 1}}, 1e-12L);
    }
    // The button is down here as well, but these modules ignore it: 90 is taken as radians.
    for (int tab : {1, 4, 5, 6}) {
        TestAngleMode grad(true, tab);
        ExpectCases({{u"sin(x)", 90, std::sin(90.0L)}, {u"arcsin(x)", 0.5L, std::asin(0.5L)}}, 1e-12L);
    }
    {
        // Module 0 honours the button, so with it up the argument is in radians again.
        TestAngleMode bogen(false, 0);
        ExpectCases({{u"sin(x)", 90, std::sin(90.0L)}}, 1e-12L);
    }
}

namespace {

// Data-set curves for tests: set 0 has two points and a chosen smoothing factor.
class FakeCurves : public DataSetCurves {
public:
    // Indexed by set without a check, so only sets 0 to 3 may be asked for. The counts cover both
    // sides of the two-point minimum.
    int points[4] = {2, 1, 0, 5};
    double smoothing = 0;
    bool smoothedValid = true;
    int PointCount(int set) const override { return points[set]; }
    double SmoothingFactor(int) const override { return smoothing; }
    // Each kind of curve returns a different formula, so the result shows which one was chosen: at
    // x=3 the spline gives 30, the linear fit 2*3+1 = 7 and the smoothed spline -3.
    double CubicSpline(int, double x) const override { return 10 * x; }
    void CalcLinFit(int, double &k, double &d, double &quality) const override
    {
        k = 2;
        d = 1;
        quality = 1;
    }
    double SmoothedSpline(int, double x, double &, bool &valid) const override
    {
        // A value is returned even when the flag is false, so the caller has to heed the flag to
        // report an undefined point.
        valid = smoothedValid;
        return -x;
    }
};

} // namespace

TEST(TermEvaluator, DataSetCurves)
{
    FakeCurves curves;
    // Only the address is registered, so curves must outlive its registration, and the changes to
    // its fields below take effect without registering again.
    SetDataSetCurves(&curves);
    EXPECT_EQ(*Value(QStringLiteral("f(x)=spline_data(x)"), {3}), 30.0L);
    // The factor selects the curve: 0 the cubic spline, 1 the linear fit, 0.5 the smoothed spline.
    curves.smoothing = 1;
    EXPECT_EQ(*Value(QStringLiteral("f(x)=spline_data(x)"), {3}), 7.0L);
    curves.smoothing = 0.5;
    EXPECT_EQ(*Value(QStringLiteral("f(x)=spline_data(x)"), {3}), -3.0L);
    curves.smoothedValid = false;
    EXPECT_FALSE(Value(QStringLiteral("f(x)=spline_data(x)"), {3}).has_value());
    // A set with fewer than two points is undefined.
    EXPECT_FALSE(Value(QStringLiteral("f(x)=spline_datb(x)"), {3}).has_value());
    EXPECT_FALSE(Value(QStringLiteral("f(x)=spline_datc(x)"), {3}).has_value());
    // Back to the cubic spline, where smoothedValid, still false, has no say.
    curves.smoothing = 0;
    EXPECT_EQ(*Value(QStringLiteral("f(x)=SPLINE_DATD(x)"), {1}), 10.0L);
    // Must be reached before curves is destroyed, and FunctionValuesAndRanges counts on no curves
    // being registered. An ASSERT above would return early and skip it.
    SetDataSetCurves(nullptr);
}
