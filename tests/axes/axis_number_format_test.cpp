/*
 * Checks the text that FormatiereAchsenzahl produces for an axis number in a given style. The
 * decimal separator is global state, so the fixture sets a comma before each test and puts the
 * previous character back afterwards. The formatter also works through the global glyph table
 * Hochzahlen, whose dot entry changes from call to call; one test follows that entry across two
 * calls.
 */
#include "axes/axis_number_format.h"

#include "platform/core/numbers.h"
#include "qstring_printer.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct Fall
{
    int modus;
    double wert;
    // An empty text means that the style gives this value no label.
    const char16_t *text;
};

class AchsenzahlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        alt = DecimalSeparator();
        SetDecimalSeparator(QLatin1Char(','));
    }
    // Runs even after a failed assertion, so a test may change the separator without restoring it.
    void TearDown() override { SetDecimalSeparator(alt); }
    QChar alt;
};

TEST_F(AchsenzahlTest, AllStylesTable)
{
    // Styles 2, 6 and 10 label powers of ten only, so 1000 gives "1E3" in style 2 and 3000 gives
    // nothing. Styles 4 to 6 pad the exponent to at least two digits: 9E-04, but 1E-120. In styles
    // 8 to 10 a mantissa of 1 disappears together with the dot.
    const Fall faelle[] = {
        // plain numbers inside [9.5e-4, 9999], E notation outside
        {0, 9999, u"9999"},
        {0, 10000, u"1E4"},
        {0, 0.001, u"0,001"},
        // 0.00095 as a double lies just below 9.5e-4 in extended precision
        {0, 0.00095, u"9E-4"},
        {0, 0.00096, u"0,00096"},
        {0, 0.0009, u"9E-4"},
        {0, 2000, u"2000"},
        {0, 0.5, u"0,5"},
        {0, 1, u"1"},
        {0, 20000, u"2E4"},
        {0, 1e-12, u"1E-12"},
        {0, 1e100, u"1E100"},
        // the mantissa is rounded to one digit and carries into the exponent
        {1, 96000, u"1E5"},
        {1, 2500, u"3E3"},
        {1, 20000, u"2E4"},
        {1, 0.0005, u"5E-4"},
        {1, 1000, u"1E3"},
        {1, 2.0000000001, u"2E0"},
        {2, 1000, u"1E3"},
        {2, 3000, u""},
        {2, 0.1, u"1E-1"},
        {4, 0.0009, u"9E-04"},
        {4, 123, u"123"},
        {4, 20000, u"2E04"},
        {5, 0.0005, u"5E-04"},
        {5, 1000, u"1E03"},
        {5, 1e-120, u"1E-120"},
        {6, 1000, u"1E03"},
        {6, 3000, u""},
        {8, 20000, u"2\u221910\u2074"},
        {8, 10000, u"10\u2074"},
        {8, 500, u"500"},
        {8, 0.0002, u"2\u221910\u207B\u2074"},
        {9, 2, u"2\u221910\u2070"},
        {9, 0.05, u"5\u221910\u207B\u00B2"},
        {9, 0.002, u"2\u221910\u207B\u00B3"},
        {9, 1, u"10\u2070"},
        {9, 1e-12, u"10\u207B\u00B9\u00B2"},
        {9, 3e123, u"3\u221910\u00B9\u00B2\u00B3"},
        {9, 1e105, u"10\u00B9\u2070\u2075"},
        {10, 100, u"10\u00B2"},
        {10, 300, u""},
        // separators and unknown styles
        {3, 100, u""},
        {7, 100, u""},
        {11, 100, u""},
        {-1, 100, u""},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(FormatiereAchsenzahl(f.modus, f.wert), QString::fromUtf16(f.text))
            << "mode " << f.modus << " value " << f.wert;
}

TEST_F(AchsenzahlTest, EnglishSeparator)
{
    SetDecimalSeparator(QLatin1Char('.'));
    EXPECT_EQ(FormatiereAchsenzahl(0, 0.5), QStringLiteral("0.5"));
    // Style 8 keeps this value plain, and so unrounded, because it lies above the limit for powers
    // of ten.
    EXPECT_EQ(FormatiereAchsenzahl(8, 0.025), QStringLiteral("0.025"));
}

TEST_F(AchsenzahlTest, DotIsRestoredAfterAPowerOfTen)
{
    EXPECT_EQ(FormatiereAchsenzahl(8, 100000), QStringLiteral("10\u2075"));
    // Must be read between the two calls: the mantissa 1 before it empties the dot entry, and the
    // mantissa 2 after it fills the entry again.
    EXPECT_TRUE(Hochzahlen[11].isEmpty());
    EXPECT_EQ(FormatiereAchsenzahl(9, 20000), QStringLiteral("2\u221910\u2074"));
    EXPECT_EQ(Hochzahlen[11], QStringLiteral("\u2219"));
    EXPECT_EQ(Hochzahlen[0], QStringLiteral("\u2070"));
    EXPECT_EQ(Hochzahlen[10], QStringLiteral("\u207B"));
}

TEST_F(AchsenzahlTest, ValuesThatAreNotFiniteGiveNoText)
{
    // An empty QString equals a null one, so this demands no text rather than a null string.
    EXPECT_EQ(FormatiereAchsenzahl(0, std::numeric_limits<double>::infinity()), QString());
    EXPECT_EQ(FormatiereAchsenzahl(9, std::numeric_limits<double>::quiet_NaN()), QString());
}

} // namespace
