#include "functions/function_input.h"
#include "functions/function_rows.h"
#include "shell/text_table.h"

#include <gtest/gtest.h>

namespace {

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

TEST(FunctionInputRules, RowComboTextNamesRowsOneToNine)
{
    struct Fall
    {
        const char *text;
        int zeile; // 0: none
    } faelle[] = {{"3.", 3}, {"3", 3}, {"1.", 1}, {"9", 9}, {"0", 0},
                  {"10.", 0}, {"x", 0}, {"", 0}, {" 3.", 0}, {"3..", 0}};
    for (const Fall &fall : faelle)
        EXPECT_EQ(LiesZeilennummer(QString::fromUtf8(fall.text)).value_or(0), fall.zeile)
            << fall.text;
}

TEST(FunctionInputRules, DeleteLeftOfTheCaret)
{
    struct Fall
    {
        const char *text;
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
    EXPECT_EQ(GibGleichungsboxTitel(faFlaeche, false), QStringLiteral(" Funktionsgleichung "));
}

TEST(FunctionInputRules, KindTabsAndDefaultColours)
{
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
