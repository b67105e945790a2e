/*
 * Covers reading numbers, quotients, multiples of pi and whole terms from text, writing a value
 * back as a fraction or decimal, and the rounding and divisor helpers beneath. Reading accepts
 * either decimal separator, while writing follows the program-wide one. Terms also depend on the
 * angle mode. Tests change these shared settings through scope objects, so the old state returns
 * even when an assertion leaves early.
 */
#include "formula/pi_fraction_text.h"

#include "formula/math_constants.h"
#include "platform/core/numbers.h"
#include "term_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Runs a test body under a chosen decimal separator and restores the previous one.
class SeparatorScope {
public:
    // Remembers the current separator before changing it. Nested scopes end in reverse order, so
    // each puts back exactly what it found.
    explicit SeparatorScope(char c) : saved_(DecimalSeparator()) { SetDecimalSeparator(QLatin1Char(c)); }
    ~SeparatorScope() { SetDecimalSeparator(saved_); }

private:
    QChar saved_;
};

constexpr double kPiD = 3.14159265358979323846;

} // namespace

// The expected products and quotients are formed with kPi and converted to double only for the
// comparison. As equality is exact, arithmetic in double could miss by the last bit.
TEST(PiFractionText, LiesZahlPiForms)
{
    struct Case { const char *text; long double value; };
    const Case cases[] = {
        {"pi", kPi},         {"Pi", kPi},           {"PI", kPi},           {"1*pi", kPi},
        {"1PI", kPi},        {"-pi", -kPi},         {"-1PI", -kPi},        {"-2pi", -2 * kPi},
        {"PI/4", kPi / 4},   {"pi/2", kPi / 2},     {"-PI/6", -kPi / 6},   {"2*PI/3", 2 * kPi / 3},
        {"-3PI/4", -3 * kPi / 4}, {"15PI", 15 * kPi}, {"100*pi", 100 * kPi}, {"-25pi", -25 * kPi},
    };
    for (const Case &c : cases) {
        const auto v = LiesZahl(QString::fromLatin1(c.text));
        ASSERT_TRUE(v.has_value()) << c.text;
        EXPECT_EQ(*v, double(c.value)) << c.text;
    }
    EXPECT_EQ(*LiesZahl(QStringLiteral("pi")), kPiD);
}

// Multiples of pi are limited: 15 and 100 read, 16 does not. Blanks around "7" are accepted but
// not the one after "pi". A second slash, a zero divisor and a number past the double range such
// as 1e400 give no value.
TEST(PiFractionText, LiesZahlNumbersAndQuotients)
{
    SeparatorScope komma(',');
    struct Case { const char *text; std::optional<double> value; };
    const Case cases[] = {
        {"3/4", 0.75},     {"1,5", 1.5},     {"1.5", 1.5},       // either separator reads
        {"-2,5E2", -250},  {" 7 ", 7},       {"1/3", double(1.0L / 3)},
        {"1,5/0.5", 3},    {"16PI", {}},     {"1/0", {}},        {"1/2/4", {}},
        {"", {}},          {"abc", {}},      {"pi ", {}},        {"1e400", {}},
        {"2 pi", {}},      {"/2", {}},
    };
    for (const Case &c : cases) {
        const auto v = LiesZahl(QString::fromLatin1(c.text));
        ASSERT_EQ(v.has_value(), c.value.has_value()) << c.text;
        if (c.value) {
            EXPECT_EQ(*v, *c.value) << c.text;
        }
    }
}

// The name uzg counts as 0 here, so "uzg+1" is 1, while the unknown x leaves the term without a
// value.
TEST(PiFractionText, LiesTerm)
{
    SeparatorScope komma(',');
    EXPECT_EQ(*LiesTerm(QStringLiteral("pi")), kPiD);
    EXPECT_EQ(*LiesTerm(QStringLiteral("-PI/2")), kPiD / -2);
    EXPECT_NEAR(*LiesTerm(QStringLiteral("2^10")), 1024, 1e-12);
    EXPECT_EQ(*LiesTerm(QStringLiteral("sqrt(2)")), 1.4142135623730951);
    EXPECT_EQ(*LiesTerm(QStringLiteral("1,5")), 1.5);
    EXPECT_EQ(*LiesTerm(QStringLiteral("1.5")), 1.5);
    EXPECT_EQ(*LiesTerm(QStringLiteral("uzg+1")), 1);
    EXPECT_EQ(*LiesTerm(QStringLiteral("1e3")), 1000); // the term fails, the plain text reads
    EXPECT_FALSE(LiesTerm(QStringLiteral("1/0")).has_value());
    EXPECT_FALSE(LiesTerm(QStringLiteral("")).has_value());
    EXPECT_FALSE(LiesTerm(QStringLiteral("x+1")).has_value());
    {
        // Degrees apply only up to the closing brace. After it, sin(30) is taken in radians, about
        // -0.988.
        TestAngleMode grad(true, 0);
        EXPECT_NEAR(*LiesTerm(QStringLiteral("sin(30)")), 0.5, 1e-15);
    }
    EXPECT_NEAR(*LiesTerm(QStringLiteral("sin(30)")), std::sin(30.0), 1e-15);
}

// A fraction is used only when the value is close enough: 0.3333333 becomes "1/3", but 1/3 + 2e-5
// prints as "0,3334". Other values get four significant digits, so 16 pi = 50.265... becomes
// "50,27". NaN prints as "0".
TEST(PiFractionText, FormatierePiBruch)
{
    SeparatorScope komma(',');
    struct Case { double x; const char *text; };
    const Case cases[] = {
        {3.14159266, "Pi"},          {-1.5707963, "-Pi/2"},     {0.3333333, "1/3"},
        {3.0 / 9, "1/3"},            {2.0 / 9, "2/9"},          {-5.0 / 7, "-5/7"},
        {kPiD * 100, "100Pi"},       {kPiD * 15, "15Pi"},       {kPiD * 2 / 3, "2Pi/3"},
        {-kPiD * 3 / 4, "-3Pi/4"},   {kPiD / 6, "Pi/6"},        {kPiD * 16, "50,27"},
        {0.5, "0,5"},                {0, "0"},                  {1234567, "1,235E06"},
        {0.000001234, "1,234E-06"},  {-2.25, "-2,25"},          {std::numeric_limits<double>::quiet_NaN(), "0"},
        {1.0 / 3 + 2e-5, "0,3334"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FormatierePiBruch(c.x), c.text) << c.x;
    // Overrides the comma scope still in force, which shows that the separator is looked up at
    // each call.
    SeparatorScope punkt('.');
    EXPECT_EQ(FormatierePiBruch(0.5), "0.5");
}

TEST(PiFractionText, SmallHelpers)
{
    EXPECT_EQ(RundeAufStellen(2, 1.2345), 1.23);
    // Halves go to the even neighbour: 2.5 to 2, 3.5 to 4. A negative count rounds before the
    // decimal point, so -1 turns 1234 into 1230.
    EXPECT_EQ(RundeAufStellen(0, 2.5), 2);
    EXPECT_EQ(RundeAufStellen(0, 3.5), 4);
    EXPECT_EQ(RundeAufStellen(-1, 1234), 1230);
    EXPECT_EQ(RundeAufStellen(2, 1e300), 1e300); // too large to round: unchanged

    EXPECT_EQ(BerechneGgT(12, 18), 6);
    EXPECT_EQ(BerechneGgT(7, 0), 7);
    EXPECT_EQ(BerechneGgT(0, 0), 0);
    // The sign follows the remainder steps: 4 % -6 = 4, -6 % 4 = -2, 4 % -2 = 0, which leaves -2.
    // Callers cannot count on a positive divisor.
    EXPECT_EQ(BerechneGgT(4, -6), -2);
    // In C++ the remainder of the smallest 64-bit integer by -1 is undefined because the quotient
    // overflows, so this pair needs its own treatment.
    EXPECT_EQ(BerechneGgT(std::numeric_limits<std::int64_t>::min(), -1), -1);

    EXPECT_EQ(GibMaximum(3, 5), 5);
    EXPECT_EQ(GibMaximum(-3, -5), -3);
}
