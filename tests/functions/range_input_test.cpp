/*
 * Checks the helpers behind typed ranges, sliders and the on-screen keys, from correcting a
 * separator to inserting a token at the cursor. All of them take plain values, so no window is
 * opened. A refused range, a text that needs no correction and a key without a token give an empty
 * result, which callers must test before using the value.
 */
#include "functions/range_input.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(RangeInput, SeparatorCorrectionReplacesOnlyTheFirstForeignSeparator)
{
    EXPECT_EQ(KorrigiereTrenner(QStringLiteral("1.5"), QLatin1Char(',')), QStringLiteral("1,5"));
    EXPECT_EQ(KorrigiereTrenner(QStringLiteral("1.5.2"), QLatin1Char(',')),
              QStringLiteral("1,5.2"));
    EXPECT_EQ(KorrigiereTrenner(QStringLiteral("1,5"), QLatin1Char('.')), QStringLiteral("1.5"));
    EXPECT_FALSE(KorrigiereTrenner(QStringLiteral("1,5"), QLatin1Char(',')));
    EXPECT_FALSE(KorrigiereTrenner(QString(), QLatin1Char(',')));
}

TEST(RangeInput, ARangeTextShowsAValueUpToItsLastDigit)
{
    // The comparison follows the digits in the text: fifteen digits of pi count as the value,
    // while 3,1416 does not. A tiny number is not taken for 0, and neither is a text that cannot
    // be read.
    const struct
    {
        const char *text;
        double wert;
        bool zeigt;
    } faelle[] = {
        {"3,14159265358979", 3.141592653589793, true}, // fifteen digits of pi
        {"Pi", 3.141592653589793, true},
        {"31.5", 31.5, true},   // the other separator reads too
        {"1000000", 1e6, true},
        {"0", 0, true},
        {"127,614", 127.6143, false}, // rounded to six digits: another value
        {"3,1416", 3.141592653589793, false},
        {"1e-20", 0, false},
        {"", 0, false},
        {"x", 0, false},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(ZeigtBereichswert(QString::fromUtf8(f.text), f.wert), f.zeigt) << f.text;
}

TEST(RangeInput, SliderRangeRefusesStepsItCannotHold)
{
    EXPECT_EQ(GibSchiebermaximum(-5, 5, 0.5), 20);
    // A range without width is valid and has the single position 0, which must not be confused
    // with the empty result of a refusal.
    EXPECT_EQ(GibSchiebermaximum(1, 1, 1), 0);
    // The limit itself is still allowed; one position more is refused.
    EXPECT_EQ(GibSchiebermaximum(0, MaxSchieberpositionen, 1), MaxSchieberpositionen);
    EXPECT_FALSE(GibSchiebermaximum(0, MaxSchieberpositionen + 1, 1));
    // 10 / 1e-300 is 1e301, so the size has to be checked before the quotient becomes an int.
    EXPECT_FALSE(GibSchiebermaximum(-5, 5, 1e-300)); // far beyond an int
    EXPECT_FALSE(GibSchiebermaximum(-5, 5, 0));
    EXPECT_FALSE(GibSchiebermaximum(-5, 5, -1));
    EXPECT_FALSE(GibSchiebermaximum(5, -5, 1));
    EXPECT_FALSE(GibSchiebermaximum(std::nan(""), 5, 1));
    EXPECT_FALSE(GibSchiebermaximum(-5, 5, std::nan("")));
}

TEST(RangeInput, InsertionReplacesTheSelection)
{
    // The selection starts at 7 and is 3 long, so x^2 goes. The cursor lands behind the new text:
    // 7 + 4 = 11.
    const TEinfuegung neu = FuegeEin(QStringLiteral("f(x) = x^2"), 7, 3, QStringLiteral("sin("));
    EXPECT_EQ(neu.Text, QStringLiteral("f(x) = sin("));
    EXPECT_EQ(neu.Cursor, 11);
    const TEinfuegung mitte = FuegeEin(QStringLiteral("ab"), 1, 0, QStringLiteral("X"));
    EXPECT_EQ(mitte.Text, QStringLiteral("aXb"));
    EXPECT_EQ(mitte.Cursor, 2);
}

TEST(RangeInput, KeyboardTokens)
{
    struct Fall
    {
        const char *name, *beschriftung, *token;
        // Only the comma key depends on this: it yields the separator in use, even when its
        // caption shows the other one.
        char trenner;
    } faelle[] = {{"BKomma", ",", ",", ','},       {"BKomma", ",", ".", '.'},
                  {"Bsin", "sin", "sin(", ','},    {"Bfloor", "Γ", "Γ(", ','},
                  {"BWurzel", "Root", "squareroot(", '.'},
                  {"BBetrag", "Betrag", "Betrag(", ','}, {"Bmal2", "", "∙", ','}};
    for (const Fall &f : faelle)
        EXPECT_EQ(GibTastentoken(QString::fromUtf8(f.name), QString::fromUtf8(f.beschriftung),
                                 QLatin1Char(f.trenner)),
                  QString::fromUtf8(f.token))
            << f.name;
    EXPECT_FALSE(GibTastentoken(QStringLiteral("Bfvonx"), QString(), QLatin1Char(',')));
    // Stops the test here if the head is missing, because the next line dereferences it.
    ASSERT_TRUE(GibFunktionskopf(QStringLiteral("xyt")));
    EXPECT_EQ(GibFunktionskopf(QStringLiteral("xyt"))->Zweitgleichung, QStringLiteral("y(t) = "));
    EXPECT_EQ(GibSymboltoken(QStringLiteral("BitBtnt3")), QStringLiteral("₃"));
}

} // namespace
