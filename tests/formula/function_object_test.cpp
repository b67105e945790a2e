/*
 * Exercises TFunktion, which keeps an equation together with its last result, its ranges and its
 * panel settings. SetzeGleichung tidies and parses the text, SetzeWertDerVariablen evaluates it at
 * the given values, and the getters then report the stored outcome. The equation therefore has to
 * be set before the variables, and results are read after them. The names of variable, function
 * and parameters come from the head of the equation, read according to the state text.
 */
#include "formula/function_object.h"

#include <gtest/gtest.h>

namespace {

// Slot 0 carries x and slot 1 the first parameter; the braces set the remaining slots to 0, so no
// evaluation sees an indeterminate value.
FELD Werte(long double x, long double t = 0)
{
    FELD feld{};
    feld[0] = x;
    feld[1] = t;
    return feld;
}

} // namespace

// A new object shows the head "f(x) = " but has no usable equation and no result. Several panel
// values here are also what resetnaeh must restore, so a changed default affects that test too.
TEST(FunctionObject, Defaults)
{
    const TFunktion f;
    EXPECT_EQ(f.GibGleichung(), "f(x) = ");
    EXPECT_FALSE(f.GibGleichungOK());
    EXPECT_FALSE(f.GibErgebnisDefiniert());
    // The blanks around the word are part of the value; the state texts set in HeadTexts carry
    // them as well.
    EXPECT_EQ(f.GibZustand(), " Funktion ");
    EXPECT_EQ(f.GibXvon(), -20.0);
    EXPECT_EQ(f.GibXbis(), 20.0);
    EXPECT_EQ(f.GibTvon(), 1.0);
    EXPECT_EQ(f.GibTbis(), 5.0);
    EXPECT_EQ(f.GibTstep(), 1.0);
    EXPECT_EQ(f.GibVakut(3), 1.0);
    EXPECT_EQ(f.GibVvon(1), -5.0);
    EXPECT_EQ(f.GibVbis(10), 5.0);
    EXPECT_EQ(f.GibVstep(5), 0.2);
    EXPECT_EQ(f.GibStaerke(), 1);
    EXPECT_TRUE(f.GibChecked());
    EXPECT_EQ(f.GibColorHigh(), 0x00FFFF);
    EXPECT_EQ(f.GibColorLow(), 0xFF00FF);
    EXPECT_EQ(f.GibColorMid(), 0xFFFF00);
    EXPECT_TRUE(f.GibZweifarbenchecked());
    EXPECT_EQ(f.GibEditQualitaetFontColor(), 0x9997FF);
    EXPECT_EQ(f.GibEditNaehText(), "---");
    EXPECT_EQ(f.Gibfukkstr(), "f(x) = ");
    EXPECT_EQ(f.GibStellItemIndex(), 4);
    EXPECT_EQ(f.GibDezimalItemIndex(), 4);
    EXPECT_TRUE(f.Gibstellenchecked());
    EXPECT_FALSE(f.Gibdezimalechecked());
    EXPECT_EQ(f.GibSEdit1text(), "0");
    EXPECT_EQ(f.Giby0_logText(), "---");
}

// Each panel field first gets a value other than its default, so a field that the reset misses is
// noticed.
TEST(FunctionObject, ResetnaehRestoresThePanelFields)
{
    TFunktion f;
    f.SetzeEditQualitaetText(QStringLiteral("0,99"));
    f.SetzeEditNaehFontColor(0);
    f.Setzefukkstr(QStringLiteral("f(x) = 2x"));
    f.SetzeStellItemIndex(1);
    f.Setzedezimalechecked(true);
    f.SetzeSEdit2text(QStringLiteral("7"));
    f.SetzeS_logText(QStringLiteral("12"));
    f.SetzeFarbe(0x123456);
    f.resetnaeh();
    EXPECT_EQ(f.GibEditQualitaetText(), "---");
    EXPECT_EQ(f.GibEditNaehFontColor(), 0x9997FF);
    EXPECT_EQ(f.Gibfukkstr(), "f(x) = ");
    EXPECT_EQ(f.GibStellItemIndex(), 4);
    EXPECT_FALSE(f.Gibdezimalechecked());
    EXPECT_EQ(f.GibSEdit2text(), "0");
    EXPECT_EQ(f.GibS_logText(), "---");
    EXPECT_EQ(f.GibFarbe(), 0x123456); // not a panel field
}

TEST(FunctionObject, SetzeGleichungKeepsTheTextAndParses)
{
    TFunktion f;
    f.SetzeGleichung(QStringLiteral("f(x)="));
    EXPECT_EQ(f.GibGleichung(), "f(x) = ");
    EXPECT_FALSE(f.GibGleichungOK());
    // The text is kept although it cannot be evaluated, and the error position is set. After a
    // successful parse the position is 0.
    EXPECT_EQ(f.GibFehlerOrt(), 6);
    f.SetzeGleichung(QStringLiteral("f(x,t)="));
    EXPECT_EQ(f.GibGleichung(), "f(x,t) = ");
    f.SetzeGleichung(QStringLiteral("f(x) = x^2"));
    EXPECT_EQ(f.GibGleichung(), "f(x) = x^2");
    EXPECT_TRUE(f.GibGleichungOK());
    EXPECT_EQ(f.GibFehlerOrt(), 0);
    EXPECT_FALSE(f.GibUnstetig());
    // Setting the variables is what triggers the evaluation; the getters below only read its
    // outcome.
    f.SetzeWertDerVariablen(Werte(3));
    EXPECT_TRUE(f.GibErgebnisDefiniert());
    EXPECT_NEAR(double(f.GibErgebnis()), 9.0, 1e-15);
    f.SetzeGleichung(QStringLiteral("f(x) = abs(x)"));
    // The flag comes from the equation alone: it is set for abs and clear for x^2 before any
    // variable is given.
    EXPECT_TRUE(f.GibUnstetig());
}

// Without a value the result reads 0, which a true zero does too, so only GibErgebnisDefiniert
// tells them apart. This holds for an equation never set, for a division by zero and for a text
// that fails to parse.
TEST(FunctionObject, UndefinedAndFailedEquationsGiveNoValue)
{
    TFunktion f;
    f.SetzeWertDerVariablen(Werte(1)); // never parsed
    EXPECT_FALSE(f.GibErgebnisDefiniert());
    EXPECT_EQ(f.GibErgebnis(), 0);

    f.SetzeGleichung(QStringLiteral("f(x) = 1/x"));
    f.SetzeWertDerVariablen(Werte(0));
    EXPECT_FALSE(f.GibErgebnisDefiniert());
    EXPECT_EQ(f.GibErgebnis(), 0);

    // A failed analysis must not evaluate the earlier term.
    f.SetzeGleichung(QStringLiteral("f(x) = x+1"));
    f.SetzeWertDerVariablen(Werte(2));
    EXPECT_EQ(f.GibErgebnis(), 3);
    f.SetzeGleichung(QStringLiteral("f(x) = x+"));
    EXPECT_FALSE(f.GibGleichungOK());
    f.SetzeWertDerVariablen(Werte(2));
    // The 3 computed from "x+1" must be gone as well, not just the parsed term.
    EXPECT_FALSE(f.GibErgebnisDefiniert());
    EXPECT_EQ(f.GibErgebnis(), 0);
}

// sign(0) is a defined result that also raises a flag. Each evaluation sets the flag anew, so it
// has to be read before the next one: x = 2 clears it.
TEST(FunctionObject, SignOfZeroFollowsTheLastEvaluation)
{
    TFunktion f;
    f.SetzeGleichung(QStringLiteral("f(x) = sign(x)"));
    f.SetzeWertDerVariablen(Werte(0));
    EXPECT_TRUE(f.GibSignumVonNull());
    EXPECT_TRUE(f.GibErgebnisDefiniert());
    f.SetzeWertDerVariablen(Werte(2));
    EXPECT_FALSE(f.GibSignumVonNull());
}

// The same head reads differently by state: "f(x) = x" names x for a single function but yields
// nothing for a family, which needs a parameter list. In "f(x,,a)" the empty name keeps its place,
// so a stays at index 2. Index 0 and absent parameters give a blank, not an empty text.
TEST(FunctionObject, HeadTexts)
{
    struct Case {
        const char *gleichung;
        bool schar;
        const char *variable, *funktion, *parameter;
        const char *parameterV[4]; // indexes 0, 1, 2, 3
    };
    const Case cases[] = {
        {"f(x) = x^2", false, "x", "f(x)", "", {" ", " ", " ", " "}},
        {"f(abcd) = abcd", false, "", "", "", {" ", " ", " ", " "}},
        {"f(x,t) = t*x", true, "x", "f(x,t)", "t", {" ", "t", " ", " "}},
        {"f(x,t,a,b) = t*x+a", true, "x", "f(x,t,a,b)", "t", {" ", "t", "a", "b"}},
        {"f(x,,a) = x", true, "x", "f(x,,a)", "", {" ", "", "a", " "}},
        {"f(x) = x", true, "", "", "", {" ", " ", " ", " "}},
        {"g", false, "", "", "", {" ", " ", " ", " "}},
    };
    for (const Case &c : cases) {
        TFunktion f;
        f.SetzeZustand(QString::fromLatin1(c.schar ? " Funktionenschar " : " Funktion "));
        f.SetzeGleichung(QString::fromLatin1(c.gleichung));
        EXPECT_EQ(f.GibVariable(), c.variable) << c.gleichung;
        EXPECT_EQ(f.GibFunktion(), c.funktion) << c.gleichung;
        EXPECT_EQ(f.GibParameter(), c.parameter) << c.gleichung;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(f.GibParameterV(i), c.parameterV[i]) << c.gleichung << " i=" << i;
        // An index above 10, the highest used for the parameter ranges, reads as blank like an
        // absent parameter.
        EXPECT_EQ(f.GibParameterV(11), " ");
    }
}

// Value and index are both numbers, so swapped arguments could easily compile. Index 1 is read
// back as well, to show that setting index 2 leaves its neighbour at -5.
TEST(FunctionObject, ParameterRangeAccessorsTakeValueThenIndex)
{
    TFunktion f;
    f.SetzeVvon(-1.5, 2);
    f.SetzeVbis(7.0, 10);
    f.SetzeVakut(0.5, 1);
    f.SetzeVstep(0.01, 9);
    EXPECT_EQ(f.GibVvon(2), -1.5);
    EXPECT_EQ(f.GibVvon(1), -5.0);
    EXPECT_EQ(f.GibVbis(10), 7.0);
    EXPECT_EQ(f.GibVakut(1), 0.5);
    EXPECT_EQ(f.GibVstep(9), 0.01);
}
