#include "term_helpers.h"

#include "formula/math_constants.h"

#include <gtest/gtest.h>

TEST(TermParser, AcceptsAndRejectsWithErrorPosition)
{
    struct Case { const char16_t *text; bool ok; int fehlerOrt; };
    const Case cases[] = {
        {u"f(x) = x", true, 0},
        {u"f(x)=2*x", true, 0},
        {u"f(x)=2x", false, 7},          // no implicit multiplication
        {u"f(x)=2(x+1)", false, 7},
        {u"f(x)=((x+))", false, 10},     // inner bracket content stopped at the first ")"
        {u"f(x)=(x+1]", true, 0},        // brackets of either kind may be mixed
        {u"f(x)=1E37", false, 10},
        {u"f(x)=1E36", true, 0},
        {u"f(x)=0E99", true, 0},
        {u"f(x)=1e3", false, 7},         // lower-case e is Euler's number, then "3" is left over
        {u"f(x)=1E", false, 8},
        {u"arsinhx(x)=x", false, 8},     // the name cut to 6 characters is a function
        {u"sin(x)=x", false, 4},
        {u"sinus(x)=x", true, 0},
        {u"", false, 1},
        {u"f(x)=", false, 6},            // premature end: one past the last character
        {u"f(x)=sin x", false, 6},       // "sinx" is neither variable nor function
        {u"f(x)=x)", false, 7},
        {u"f(x)=(x+1", false, 10},
        {u"f(x,x)=x", false, 6},
        {u"f(sin)=sin", false, 6},
        {u"f(a,b,c,d,e,g,h,i,j,k,l)=a", true, 0},
        {u"f(a,b,c,d,e,g,h,i,j,k,l,m)=a", false, 26},
        {u"f(x)=PI", false, 6},
        {u"f(x,PI)=PI", true, 0},
        {u"f(x)=ex", false, 6},
        {u"f(x)=2^-1", false, 8},
        {u"f(x)=2^(-1)", true, 0},
        {u"f(x)=.5", false, 6},
        {u"f(x)=x+-1", false, 8},
        {u"f(x,gau)=gauss(x)", false, 15}, // the variable "gau" hides the function
        {u"f(abcd)=abcd", true, 0},
        {u"f(x)=x·2×3∙4:5", true, 0},
        {u"f(x)=квадрат(x)+Γ(x)", true, 0},
        {u"f(α)=α+π", true, 0},
        {u"f(x) = x ^ 2 $", false, 9},
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        const ParseResult r = Parse(text);
        EXPECT_EQ(r.ok, c.ok) << text.toStdString();
        EXPECT_EQ(r.fehlerOrt, c.fehlerOrt) << text.toStdString();
    }
}

TEST(TermParser, HeadFields)
{
    ParseResult r = Parse(QStringLiteral("f(x) = x"));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.f.NAME, "f");
    EXPECT_EQ(r.f.VANZAHL, 1);
    EXPECT_EQ(r.f.VFELD[0], "x");
    EXPECT_EQ(r.f.GLEICH, "f(x)=x");

    r = Parse(QStringLiteral("abcdefgh(abcd,t)=abcxyz*t"));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.f.NAME, "abcdef");
    EXPECT_EQ(r.f.VANZAHL, 2);
    EXPECT_EQ(r.f.VFELD[0], "abc");
    EXPECT_EQ(r.f.VFELD[1], "t");
    // Any name whose first three characters are "abc" is that variable.
    const KNOTEN &wurzel = r.f.Knoten[std::size_t(r.f.BAUM)];
    ASSERT_EQ(wurzel.ART, OPERATION);
    EXPECT_EQ(r.f.Knoten[std::size_t(wurzel.OP1)].VARNR, 1);
    EXPECT_EQ(r.f.Knoten[std::size_t(wurzel.OP2)].VARNR, 2);
}

TEST(TermParser, TreeShapes)
{
    // -x^2 is -(x^2); -x+y is (-x)+y.
    ParseResult r = Parse(QStringLiteral("f(x,y)=-x+y"));
    ASSERT_TRUE(r.ok);
    const KNOTEN &plus = r.f.Knoten[std::size_t(r.f.BAUM)];
    ASSERT_EQ(plus.ART, OPERATION);
    EXPECT_EQ(plus.OPNR, OP_PLUS);
    const KNOTEN &minus = r.f.Knoten[std::size_t(plus.OP1)];
    EXPECT_EQ(minus.ART, ST_FUNKTION);
    EXPECT_EQ(minus.FKTNR, F_MINUS);

    // A function binds only to the following factor: sin(x)^2 is (sin x)^2.
    r = Parse(QStringLiteral("f(x)=sin(x)^2"));
    ASSERT_TRUE(r.ok);
    const KNOTEN &hoch = r.f.Knoten[std::size_t(r.f.BAUM)];
    EXPECT_EQ(hoch.OPNR, OP_HOCH);
    EXPECT_EQ(r.f.Knoten[std::size_t(hoch.OP1)].FKTNR, F_SIN);
}

TEST(TermParser, NumbersAndConstants)
{
    EXPECT_EQ(*Value(QStringLiteral("f(x)=1,5*x"), {2}), 3.0L);
    EXPECT_EQ(*Value(QStringLiteral("f(x)=1.")), 1.0L);
    EXPECT_EQ(*Value(QStringLiteral("f(x)=2.5E-3")), 0.0025L);
    EXPECT_EQ(*Value(QStringLiteral("f(x)=25E+2")), 2500.0L);
    EXPECT_EQ(*Value(QStringLiteral("f(x)=pi")), kPi);
    EXPECT_EQ(*Value(QStringLiteral("f(x)=Pi")), *Value(QStringLiteral("f(x)=π")));
    EXPECT_EQ(*Value(QStringLiteral("f(x)=e")), 2.718281828459045235360287471352662498L);
    EXPECT_NEAR(double(*Value(QStringLiteral("f(x)=e^x"), {1})), 2.718281828459045, 1e-15);
    // With a variable named "e", "e" is that variable.
    EXPECT_EQ(*Value(QStringLiteral("f(x,e)=e"), {0, 7}), 7.0L);
    // Numbers without an exponent have no range check, but must stay inside the extended range.
    EXPECT_TRUE(Value(QStringLiteral("f(x)=1000000000000000000000000000000000000000*0+1")).has_value());
    const ParseResult zuLang = Parse(QStringLiteral("f(x)=1") + QString(5000, QLatin1Char('0')));
    EXPECT_FALSE(zuLang.ok);
    EXPECT_EQ(zuLang.fehlerOrt, 5007);
}

TEST(TermParser, DecimalCommasAtEveryDepthAndInLongSums)
{
    // A decimal comma becomes a point wherever the parser meets it: before, inside and after
    // brackets, and far down a long sum.
    struct Case { const char *text; long double x; long double wert; };
    const Case cases[] = {
        {"f(x)=(1,5+[2,25*(0,5)])*x", 2, 5.25L},
        {"f(x)=1,5+(x)+2,5", 1, 5},
        {"f(x)=((0,5))+0,25", 0, 0.75L},
        {"f(x)=sin(0,5*x)-sin(x*0,5)+0,125", 3, 0.125L},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Value(QString::fromLatin1(c.text), {c.x}).value_or(-1), c.wert) << c.text;

    QString summe = QStringLiteral("f(x)=");
    for (int i = 0; i < 3000; ++i)
        summe += QStringLiteral("(0,5*x)+[x*0,25]+");
    summe += QStringLiteral("0,5");
    EXPECT_EQ(Value(summe, {4}).value_or(-1), 3000 * 3.0L + 0.5L);

    // A comma left over after a bracket is read as a point there, and the error stands at it.
    const ParseResult r = Parse(QStringLiteral("f(x)=(1,5+x,5)"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.fehlerOrt, 12);
}

TEST(TermParser, DiscontinuityFlag)
{
    struct Case { const char *text; bool unstetig; };
    const Case cases[] = {
        {"f(x)=x^2", false}, {"f(x)=abs(x)", true},   {"f(x)=sin(x)+round(x)", true},
        {"f(x)=erf(x)", true}, {"f(x)=sqrt(x)", false}, {"f(x)=hs(x)", true},
        {"gauss(x)=x", true},  // a name tried as a function name in the head
    };
    for (const Case &c : cases)
        EXPECT_EQ(Parse(QString::fromLatin1(c.text)).unstetig, c.unstetig) << c.text;
}

TEST(TermParser, FailedAnalysisKeepsOrReplacesTree)
{
    FUNKTIONRec f;
    int ort = 0;
    bool unstetig = false, ok = false;
    ANALYSE(f, QStringLiteral("f(x)=x+1"), ort, unstetig, ok);
    ASSERT_TRUE(ok);
    const ZEIGER alt = f.BAUM;
    const std::size_t knoten = f.Knoten.size();
    ANALYSE(f, QStringLiteral("f(x)=x+"), ort, unstetig, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(f.BAUM, alt);
    EXPECT_EQ(f.Knoten.size(), knoten);
    // A complete expression followed by unread characters replaces the tree.
    ANALYSE(f, QStringLiteral("f(x)=x)"), ort, unstetig, ok);
    EXPECT_FALSE(ok);
    ASSERT_NE(f.BAUM, KEIN_KNOTEN);
    EXPECT_EQ(f.Knoten[std::size_t(f.BAUM)].ART, VARIABLE);
}
