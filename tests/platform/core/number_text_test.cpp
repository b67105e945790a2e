/*
 * Checks the conversions between text and long double in both directions. TextToFloat returns an
 * empty optional for a text it refuses; the two format functions take the separator as an
 * argument, while FloatToText, and TextToFloat without one, use the program-wide separator. Tests
 * that change that shared setting save it first and put it back at the end. Most cases stand in
 * tables, and the expected texts are compared character by character.
 */
#include "platform/core/number_text.h"

#include "platform/core/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

const QChar kComma = QLatin1Char(',');
const QChar kPoint = QLatin1Char('.');

} // namespace

TEST(NumberText, ParsesValidTexts)
{
    struct Case { const char *text; QChar sep; long double value; };
    // Values are compared exactly, so "2,5e-2" has to give the very long double the compiler makes
    // of 0.025L. Outer spaces are skipped, and digits may be missing on one side of the separator.
    // 1e4000 is beyond a double but still valid, and 1e-5000 is too small even for a long double
    // and counts as zero.
    const Case cases[] = {
        {"0", kComma, 0.0L},
        {"12", kComma, 12.0L},
        {"1,5", kComma, 1.5L},
        {"1.5", kPoint, 1.5L},
        {"-2,25", kComma, -2.25L},
        {"+3", kComma, 3.0L},
        {"  7,5  ", kComma, 7.5L},
        {",5", kComma, 0.5L},
        {"5,", kComma, 5.0L},
        {"1E3", kComma, 1000.0L},
        {"1e3", kComma, 1000.0L},
        {"2,5e-2", kComma, 0.025L},
        {"-4E+2", kComma, -400.0L},
        {"1e4000", kComma, 1e4000L},
        {"1e-5000", kComma, 0.0L},
        {"007", kComma, 7.0L},
    };
    for (const Case &c : cases) {
        const auto v = TextToFloat(QString::fromUtf8(c.text), c.sep);
        // Stops at the first refused text, because the next line must not dereference an empty
        // optional.
        ASSERT_TRUE(v.has_value()) << c.text;
        EXPECT_EQ(*v, c.value) << c.text;
    }
}

TEST(NumberText, RejectsInvalidTexts)
{
    struct Case { const char *text; QChar sep; };
    // Only the given separator is accepted, and there is no grouping of thousands. Unlike outer
    // spaces, a leading tab is refused; so is a number too large for a long double, though one too
    // small is read as zero.
    const Case cases[] = {
        {"", kComma},        {"   ", kComma},     {",", kComma},      {"1.5", kComma},
        {"1,5", kPoint},     {"1,000.5", kPoint}, {"1 000", kComma},  {"--1", kComma},
        {"+-1", kComma},     {"1e", kComma},      {"1e+", kComma},    {"e3", kComma},
        {"1,5,", kComma},    {"1,2,3", kComma},   {"abc", kComma},    {"1x", kComma},
        {"1e5000", kComma},  {"-1e5000", kComma}, {"\t1", kComma},    {"0x10", kComma},
        {"inf", kComma},     {"nan", kComma},     {"1E3.5", kPoint},  {"- 1", kComma},
    };
    for (const Case &c : cases)
        EXPECT_FALSE(TextToFloat(QString::fromUtf8(c.text), c.sep).has_value()) << c.text;
}

TEST(NumberText, ParsesWithTheProgramSeparator)
{
    const QChar saved = DecimalSeparator();
    SetDecimalSeparator(kPoint);
    // No separator is passed here, so the result depends on the last SetDecimalSeparator call.
    EXPECT_EQ(*TextToFloat(QStringLiteral("0.25")), 0.25L);
    EXPECT_FALSE(TextToFloat(QStringLiteral("0,25")).has_value());
    SetDecimalSeparator(kComma);
    EXPECT_EQ(*TextToFloat(QStringLiteral("0,25")), 0.25L);
    SetDecimalSeparator(saved);
}

TEST(NumberText, GeneralFormat)
{
    // The precision counts significant digits, and zeros at the end are dropped. exponentDigits is
    // a minimum width: 1e-6 with 3 gives E-006, while 1.5e20 with 2 keeps its E20.
    struct Case { long double value; int precision; int exponentDigits; const char *text; };
    // The value is rounded first, then the notation is chosen: an exponent appears when there are
    // more integer digits than the precision or the value is below 0.00001. So 1234567 has seven
    // digits, too many for precision 6, and becomes 1,23457E6, while 9.99996 at precision 4 rounds
    // to 10 and stays plain.
    const Case cases[] = {
        {0.0L, 15, 0, "0"},
        {-0.0L, 15, 0, "0"},
        {1.0L, 15, 0, "1"},
        {0.5L, 4, 0, "0,5"},
        {-1.5L, 4, 0, "-1,5"},
        {0.1, 15, 0, "0,1"},                  // a double read as extended
        {1.0L / 3.0L, 4, 0, "0,3333"},
        {2.0L / 3.0L, 4, 0, "0,6667"},
        {123456.0L, 6, 0, "123456"},
        {1234567.0L, 6, 0, "1,23457E6"},
        {1234567.0L, 8, 2, "1234567"},
        {1e8L, 8, 2, "1E08"},
        {99999999.0L, 8, 2, "99999999"},
        {999999999.0L, 8, 2, "1E09"},         // rounding carries into the exponent
        {9.99996L, 4, 0, "10"},
        {1.5e20L, 4, 0, "1,5E20"},
        {1.5e20L, 4, 2, "1,5E20"},
        {1e-6L, 4, 2, "1E-06"},
        {1e-6L, 4, 3, "1E-006"},
        {-2.5e-7L, 4, 0, "-2,5E-7"},
        {0.00001L, 4, 0, "0,00001"},
        {0.0001234L, 4, 0, "0,0001234"},
        {0.000009999L, 4, 0, "9,999E-6"},
        {0.0000099999L, 4, 0, "0,00001"},     // rounds up into the fixed range
        {0.125L, 2, 0, "0,13"},               // halves away from zero
        {-0.125L, 2, 0, "-0,13"},
        {2.5L, 1, 0, "3"},
        {1e300L, 15, 0, "1E300"},
        {3.14159265358979323846L, 18, 0, "3,14159265358979324"},
        {123.456L, 0, 0, "1E2"},              // precision below 1 counts as 1
    };
    for (const Case &c : cases)
        EXPECT_EQ(FloatToTextGeneral(c.value, c.precision, c.exponentDigits, kComma), QString::fromUtf8(c.text))
            << double(c.value) << " p=" << c.precision;
}

TEST(NumberText, GeneralFormatSpecialValues)
{
    EXPECT_EQ(FloatToTextGeneral(std::numeric_limits<long double>::quiet_NaN(), 15, 0, kComma), "NAN");
    EXPECT_EQ(FloatToTextGeneral(std::numeric_limits<long double>::infinity(), 15, 0, kComma), "INF");
    EXPECT_EQ(FloatToTextGeneral(-std::numeric_limits<long double>::infinity(), 15, 0, kComma), "-INF");
}

TEST(NumberText, FixedFormat)
{
    // Rounding happens twice, to the significant digits and then to the decimals: 123.456 at
    // precision 4 becomes 123.5 and is filled up to 123,50.
    struct Case { long double value; int precision; int decimals; const char *text; };
    // With precision 8, 12345678 still fits and gets its decimals, but 123456789 has nine integer
    // digits and changes to exponent notation. Halves go away from zero here too, so 0.25 with one
    // decimal gives 0,3.
    const Case cases[] = {
        {0.0L, 10, 4, "0,0000"},
        {1.0L, 10, 2, "1,00"},
        {0.25L, 10, 1, "0,3"},
        {-0.25L, 10, 1, "-0,3"},
        {123.456L, 4, 2, "123,50"},            // four significant digits, then two decimals
        {123.456L, 10, 0, "123"},
        {0.004L, 10, 2, "0,00"},
        {-0.004L, 10, 2, "0,00"},               // no sign on a value that rounds to zero
        {0.006L, 10, 2, "0,01"},
        {0.6L, 10, 0, "1"},
        {99.996L, 10, 2, "100,00"},
        {1e-10L, 10, 4, "0,0000"},
        {123456789.0L, 8, 2, "1,2345679E08"},  // more integer digits than the precision
        {12345678.0L, 8, 2, "12345678,00"},
        {1.23456789L, 8, 7, "1,2345679"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FloatToTextFixed(c.value, c.precision, c.decimals, kComma), QString::fromUtf8(c.text))
            << double(c.value) << " p=" << c.precision << " d=" << c.decimals;
}

TEST(NumberText, PlainConversionAndRoundTrip)
{
    const QChar saved = DecimalSeparator();
    SetDecimalSeparator(kPoint);
    // FloatToText keeps 15 significant digits, which hides the tail of a double 0.1 read as
    // extended. 1e14 has exactly 15 integer digits and is written out; 1e15 has 16 and gets an
    // exponent.
    EXPECT_EQ(FloatToText(0.1), "0.1");
    EXPECT_EQ(FloatToText(-20.0L), "-20");
    EXPECT_EQ(FloatToText(1e15L), "1E15");
    EXPECT_EQ(FloatToText(1e14L), "100000000000000");
    // Texts written with 15 digits read back to the same double.
    const double values[] = {0.1, 1.0 / 3.0, -2.718281828459045, 6.02214076e23, 1e-300};
    for (double v : values) {
        const auto back = TextToFloat(FloatToText(v));
        ASSERT_TRUE(back.has_value());
        // Fifteen digits can be off by up to 5e-15 of the value, so the bound is relative; a fixed
        // one would accept even 0 in place of 1e-300.
        EXPECT_NEAR(double(*back), v, std::fabs(v) * 1e-14);
    }
    SetDecimalSeparator(saved);
}
