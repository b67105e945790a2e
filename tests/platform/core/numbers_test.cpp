#include "platform/core/numbers.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>

TEST(Numbers, RoundHalvesToEven)
{
    struct Case { long double in; std::int64_t out; };
    const Case cases[] = {
        {2.5L, 2}, {3.5L, 4}, {-2.5L, -2}, {-3.5L, -4}, {0.5L, 0}, {-0.5L, 0},
        {1.4999999L, 1}, {1.5000001L, 2}, {12.5L, 12}, {13.5L, 14}, {-0.0L, 0},
    };
    // The same under every rounding mode the floating-point unit may be left in.
    const int mode = std::fegetround();
    for (int m : {FE_TONEAREST, FE_DOWNWARD, FE_UPWARD, FE_TOWARDZERO}) {
        std::fesetround(m);
        for (const Case &c : cases) {
            ASSERT_TRUE(TryRound(c.in).has_value()) << double(c.in);
            EXPECT_EQ(*TryRound(c.in), c.out) << double(c.in) << " in mode " << m;
        }
    }
    std::fesetround(mode);
}

TEST(Numbers, OutOfRangeAndNaNAreReported)
{
    const long double bad[] = {1e19L, -1e19L, std::numeric_limits<long double>::infinity(),
                               -std::numeric_limits<long double>::infinity(),
                               std::numeric_limits<long double>::quiet_NaN()};
    for (long double x : bad) {
        EXPECT_FALSE(TryRound(x).has_value());
        EXPECT_FALSE(TryTrunc(x).has_value());
    }
    EXPECT_EQ(Round(std::numeric_limits<long double>::quiet_NaN()), 0);
    EXPECT_EQ(Trunc(-1e30L), std::numeric_limits<std::int64_t>::min());
    // The most negative 64-bit value itself is still in range.
    EXPECT_EQ(*TryRound(-9223372036854775808.0L), std::numeric_limits<std::int64_t>::min());
}

TEST(Numbers, TruncGoesTowardZero)
{
    EXPECT_EQ(Trunc(2.9L), 2);
    EXPECT_EQ(Trunc(-2.9L), -2);
    EXPECT_EQ(Trunc(-0.1L), 0);
}

// A language switch rewrites the numbers inside a result text and leaves what only looks like
// one: the elements of a set, a list of whole numbers in braces, text without digits round the
// separator.
TEST(Numbers, ResultTextsTakeTheOtherDecimalSeparatorInTheirNumbersOnly)
{
    const struct
    {
        const char *vorher, *nachher;
    } faelle[] = {
        {"(-1,64)", "(-1.64)"},
        {" 5,94 %", " 5.94 %"},
        {"P = 0,25 (25,5 %)", "P = 0.25 (25.5 %)"},
        {"{0,1,2}", "{0,1,2}"},
        {" {0,...,23} ∪ {37,...,50}", " {0,...,23} ∪ {37,...,50}"},
        {"µ=6 σ≈1,5 {3,4} 2,5", "µ=6 σ≈1.5 {3,4} 2.5"},
        {"a, b ,c ,", "a, b ,c ,"},
        {",5", ",5"},
        {"", ""},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(WandleDezimaltrenner(QString::fromUtf8(f.vorher), QLatin1Char(','), QLatin1Char('.')),
                  QString::fromUtf8(f.nachher))
            << f.vorher;
    EXPECT_EQ(WandleDezimaltrenner(QStringLiteral("(-1.64)"), QLatin1Char('.'), QLatin1Char(',')),
              QStringLiteral("(-1,64)"));
}
