/*
 * Checks the plain rules behind the function input, mostly with tables of inputs and expected
 * results. The cases cover recognising a family from its text, reading a row number, deleting at
 * the caret, building captions, mapping kinds to tabs and computing the slider of a family
 * parameter. The functions under test take values and return values, so no window is needed.
 * Captions depend on the chosen language, which is why those tests select language 0 first.
 */
#include "functions/function_input.h"
#include "functions/function_rows.h"
#include "shell/text_table.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace {

// Only a comma ahead of the first closing bracket counts. In "f(x) = 2,5*x" it comes after the
// bracket and is a decimal comma; in "f(x = 2,5" no bracket closes at all, so that is no family
// either.
TEST(FunctionInputRules, CommaBeforeTheFirstClosingBracketMakesAFamily)
{
    struct Fall
    {
        const char *text;
        bool schar;
    } faelle[] = {
        {"f(x,t) = t*x^2", true},   {"f(x) = 2,5*x", false}, {"f(x = 2,5", false},
        {"f(x) = x^2", false},      {"", false},             {"f(x,a,b) = a*x+b", true},
        {",)", true},               {"),", false},
    };
    for (const Fall &fall : faelle) {
        const QString text = QString::fromUtf8(fall.text);
        EXPECT_EQ(IstFunktionenschar(text), fall.schar) << fall.text;
        EXPECT_EQ(GibZustand(text), fall.schar ? ZustandSchar : ZustandFunktion) << fall.text;
    }
}

// The text must be one digit from 1 to 9 with at most one dot behind it. A leading space, a second
// dot or a second digit makes it name no row.
TEST(FunctionInputRules, RowComboTextNamesRowsOneToNine)
{
    struct Fall
    {
        const char *text;
        int zeile; // 0: none
    } faelle[] = {{"3.", 3}, {"3", 3}, {"1.", 1}, {"9", 9}, {"0", 0},
                  {"10.", 0}, {"x", 0}, {"", 0}, {" 3.", 0}, {"3..", 0}};
    // A missing result is turned into 0, which is no valid row, so one column can hold both
    // outcomes.
    for (const Fall &fall : faelle)
        EXPECT_EQ(LiesZeilennummer(QString::fromUtf8(fall.text)).value_or(0), fall.zeile)
            << fall.text;
}

TEST(FunctionInputRules, DeleteLeftOfTheCaret)
{
    struct Fall
    {
        const char *text;
        // A start of -1 with length 0 means that nothing is selected, and then the one character
        // left of the cursor goes. With a selection the cursor is ignored: start 4 and length 3
        // remove " = " from "f(x) = x^2", leaving "f(x)x^2" with the cursor at 4.
        int cursor, start, laenge;
        const char *neu;
        int neuerCursor;
    } faelle[] = {
        {"f(x) = x^2", 10, -1, 0, "f(x) = x^", 9},
        {"f(x) = x^2", 0, -1, 0, "f(x) = x^2", 0},
        {"f(x) = x^2", 5, 4, 3, "f(x)x^2", 4},
        {"", 0, -1, 0, "", 0},
        {"a", 1, -1, 0, "", 0},
    };
    for (const Fall &fall : faelle) {
        const TLoeschung l =
            LoescheLinks(QString::fromUtf8(fall.text), fall.cursor, fall.start, fall.laenge);
        EXPECT_EQ(l.Text, QString::fromUtf8(fall.neu)) << fall.text;
        EXPECT_EQ(l.Cursor, fall.neuerCursor) << fall.text;
    }
}

// The part naming the parameter appears only when there is one, and the second equation is joined
// on with a bar only when the flag is set.
TEST(FunctionInputRules, ValueTableCaptionNamesRowEquationAndParameter)
{
    WaehleSprache(0);
    EXPECT_EQ(GibWertetabellentitel(1, QStringLiteral("f(x,t) = t*x^2"), QString(), false,
                                    QStringLiteral("t"), QStringLiteral("2")),
              QStringLiteral("Wertetabelle:      1.  f(x,t) = t*x^2  für  t=2"));
    EXPECT_EQ(GibWertetabellentitel(4, QStringLiteral("x(t) = t"), QStringLiteral("y(t) = t^2"),
                                    true, QString(), QString()),
              QStringLiteral("Wertetabelle:      4.  x(t) = t | y(t) = t^2"));
}

TEST(FunctionInputRules, EquationBoxTitleFollowsKindAndState)
{
    WaehleSprache(0);
    EXPECT_EQ(GibGleichungsboxTitel(faExplizit, false), QStringLiteral(" Funktionsgleichung "));
    EXPECT_EQ(GibGleichungsboxTitel(faFesteParameter, true), QStringLiteral(" Funktionenschar "));
    EXPECT_EQ(GibGleichungsboxTitel(faPolar, false), QStringLiteral(" Kurve "));
    EXPECT_EQ(GibGleichungsboxTitel(faParameter, true), QStringLiteral(" Kurvenschar "));
    EXPECT_EQ(GibGleichungsboxTitel(faFlaeche, true), QStringLiteral(" 3D-Funktion "));
    // The 3D title needs the family state too; without it the surface kind has the ordinary title.
    EXPECT_EQ(GibGleichungsboxTitel(faFlaeche, false), QStringLiteral(" Funktionsgleichung "));
}

TEST(FunctionInputRules, KindTabsAndDefaultColours)
{
    // The index is the kind and the value its tab. Kinds 2 and 3 share tab 2, so the tab alone
    // does not tell them apart.
    const int reiter[] = {0, 1, 2, 2, 3, 4};
    for (int art = 0; art <= 5; ++art)
        EXPECT_EQ(GibArtReiter(art), reiter[art]) << art;
    EXPECT_STREQ(GibArtKnopf(3), "kps");
    EXPECT_EQ(Zeilenstandardfarben[0].Farbe, 0x0000FF);
    EXPECT_EQ(Zeilenstandardfarben[0].Farbe2, 0xFF0000);
    EXPECT_EQ(Zeilenstandardfarben[5].Farbe, 0xFFFF00);
    EXPECT_EQ(Zeilenstandardfarben[8].Farbe2, 0x808080);
}

} // namespace

namespace {

// The slider counts steps: the maximum is (end - start) / step and the position (current - start)
// / step. From -5 to 5 by 0.5 with the value 1 this gives 10 / 0.5 = 20 and 6 / 0.5 = 12.
TEST(ScharSchieber, RangeAndPositionFromStartEndStepAndCurrentValue)
{
    struct
    {
        double von, bis, schritt, akut;
        int maximum, position;
    } const faelle[] = {
        {-5, 5, 0.5, 1, 20, 12},
        {-5, 5, 0.2, 0, 50, 25},
        // a tiny step: the maximum is clamped to the slider's integer range
        {-5, 5, 1e-300, 1, INT_MAX, INT_MAX},
        {-5, 5, 1e-9, -5, INT_MAX, 0},
        // an end below the start leaves an empty range; the position stays inside it
        {5, -5, 0.5, 1, 0, 0},
        // a current value outside the range is held at its ends
        {0, 10, 1, 20, 10, 10},
        {0, 10, 1, -3, 10, 0},
    };
    for (const auto &f : faelle) {
        const std::optional<TScharSchieber> s = BerechneScharSchieber(f.von, f.bis, f.schritt, f.akut);
        // Must stop the test on an empty result, because the next lines read through s.
        ASSERT_TRUE(s) << f.schritt;
        EXPECT_EQ(s->Maximum, f.maximum) << f.von << " " << f.bis << " " << f.schritt;
        EXPECT_EQ(s->Position, f.position) << f.von << " " << f.bis << " " << f.schritt;
    }
    // A step of zero, a bound that is no number and an endless step allow no slider, so nothing is
    // returned.
    EXPECT_FALSE(BerechneScharSchieber(-5, 5, 0, 1));
    EXPECT_FALSE(BerechneScharSchieber(-5, std::nan(""), 0.5, 1));
    EXPECT_FALSE(BerechneScharSchieber(-5, 5, std::numeric_limits<double>::infinity(), 1));
}

TEST(Funktionsarten, KindTabsAndStatusTexts)
{
    // The text table is global, so it is kept here and put back at the end; the choice of language
    // then does not reach other tests.
    const auto texte = Sprachtexte;
    WaehleSprache(0);
    // The "Parameter" tab chooses the kind with the second equation and a plain range.
    const int arten[] = {faExplizit, faPolar, faParameter, faFlaeche, faFesteParameter};
    // Going from tab to kind and back must return to the same tab.
    for (int reiter = 0; reiter < 5; ++reiter) {
        EXPECT_EQ(GibReiterArt(reiter), arten[reiter]);
        EXPECT_EQ(GibArtReiter(arten[reiter]), reiter);
    }
    EXPECT_EQ(GibArtStatustext(faParameter, false), Sprachtext(1065));
    // Compares with the literal as well, so that a changed entry in the text table is noticed and
    // not only a changed number.
    EXPECT_EQ(GibArtStatustext(faParameter, false), QStringLiteral("Parametergleichungen"));
    EXPECT_EQ(GibArtStatustext(faParameterPi, false), Sprachtext(1064));
    EXPECT_EQ(GibArtStatustext(faPolar, false), Sprachtext(1063));
    EXPECT_EQ(GibArtStatustext(faFlaeche, true), Sprachtext(1109));
    EXPECT_TRUE(IstLogVertraeglich(0) && IstLogVertraeglich(4));
    EXPECT_FALSE(IstLogVertraeglich(1) || IstLogVertraeglich(2) || IstLogVertraeglich(3));
    Sprachtexte = texte;
}

} // namespace
