// The flat form of a term against the reference tree walk, the power rule's whole exponents,
// and terms too deep or too long for a recursive walk.
#include "term_helpers.h"

#include "formula/function_object.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

const std::nullopt_t U = std::nullopt;

// Random term texts over the variables x and a: every operation and function of the language,
// numbers that make operations undefined, brackets, leaves in every operand position (so each
// fused instruction form is reached) and constant subterms (so folding is reached).
class TermGenerator {
public:
    explicit TermGenerator(unsigned seed) : zufall_(seed) {}

    QString Term(int tiefe)
    {
        const unsigned wahl = Zahl(tiefe <= 0 ? 3 : 10);
        if (wahl < 3)
            return Blatt();
        if (wahl < 5)
            return Funktionsname() + QLatin1Char('(') + Term(tiefe - 1) + QLatin1Char(')');
        static const char *const operatoren[] = {"+", "-", "*", "/", "^"};
        const QString op = QString::fromLatin1(operatoren[Zahl(5)]);
        QString rechts = Term(tiefe - 1);
        if (op == QLatin1String("^") || Zahl(3) == 0)
            rechts = QLatin1Char('(') + rechts + QLatin1Char(')');
        QString links = Term(tiefe - 1);
        if (Zahl(2) == 0)
            links = QLatin1Char('(') + links + QLatin1Char(')');
        return links + op + rechts;
    }

    unsigned Zahl(unsigned grenze) { return unsigned(zufall_() % grenze); }

private:
    QString Blatt()
    {
        static const char *const blaetter[] = {"x", "a", "x", "a", "0", "1", "2", "3", "0.5", "1E30", "1E-30",
                                               "pi", "e", "64", "65", "1E20", "2.5", "1E36", "0.1"};
        return QString::fromLatin1(blaetter[Zahl(std::size(blaetter))]);
    }

    QString Funktionsname()
    {
        static const char *const namen[] = {
            "abs", "sqr", "round", "trunc", "sqrt", "sin", "cos", "atan", "exp", "ln", "log", "tan",
            "asin", "cot", "sinh", "cosh", "arsinh", "arcosh", "artanh", "arcoth", "tanh", "coth",
            "acos", "acot", "gauss", "sign", "hs", "ceil", "fak", "spline_data", "erf", "gamma"};
        return QString::fromLatin1(namen[Zahl(std::size(namen))]);
    }

    std::mt19937 zufall_;
};

} // namespace

// Every case of the evaluator's own tables goes through Value(), which checks the flat form
// against the tree walk; this adds random terms at ordinary and extreme points.
TEST(TermProgram, RandomTermsGiveTheBitsOfTheTreeWalk)
{
    const long double punkte[] = {0, -0.0L, 1, -1, 2, -2, 0.5L, -2.5L, 3, 1e-9L, 1e8L, -1e30L, 1e30L, 90, 1e19L,
                                  0.9999999999L, 16.2L, 9223372036854775809.0L};
    TermGenerator erzeuger(20261212);
    int definiert = 0, undefiniert = 0;
    for (int i = 0; i < 3000; ++i) {
        const QString text = QStringLiteral("f(x,a)=") + erzeuger.Term(int(erzeuger.Zahl(6)));
        const ParseResult r = Parse(text);
        ASSERT_TRUE(r.ok) << text.toStdString() << " at " << r.fehlerOrt;
        ASSERT_FALSE(r.f.Programm.Befehle.empty()) << text.toStdString();
        // Half of the terms under the degree rule, which folding must leave to the evaluation.
        std::optional<TestAngleMode> grad;
        if (i % 2)
            grad.emplace(true, 0);
        for (long double x : punkte) {
            FELD feld{};
            feld[0] = x;
            feld[1] = -x / 3;
            bool ok = false, signum = false;
            FlatAndTreeAgree(r.f, feld, ok, signum);
            ++(ok ? definiert : undefiniert);
        }
        if (HasFailure())
            return;
    }
    // The mix reaches both outcomes in earnest.
    EXPECT_GT(definiert, 10000);
    EXPECT_GT(undefiniert, 10000);
}

TEST(TermProgram, FoldsConstantsAndFusesCommonShapes)
{
    struct Case { const char *text; std::size_t befehle; };
    const Case cases[] = {
        {"f(x)=2*pi*x", 1},           // (2*pi) folds, then "c*x" is one instruction
        {"f(x)=x^2", 1},              // the square of a variable
        {"f(x)=sin(x)^2+x^3/(1+x^2)", 6},
        {"f(x)=cos(2*x)^2", 2},       // the square is taken by the function's instruction
        {"f(x)=(sin(x)^2)^2", 2},
        {"f(x,a)=exp(-a*x)", 2},      // the sign change is taken by the function's instruction
        {"f(x)=sqrt(-x)", 1},
        {"f(x)=x+1", 1},
        {"f(x,a)=a*x", 1},
        {"f(x)=sqrt(2)+ln(e)", 1},
        {"f(x)=sin(1)", 2},           // the degree rule is read at each evaluation: not folded
        {"f(x)=1/0", 2},              // undefined everywhere: left for the evaluation to report
    };
    for (const Case &c : cases) {
        const ParseResult r = Parse(QString::fromLatin1(c.text));
        ASSERT_TRUE(r.ok) << c.text;
        EXPECT_EQ(r.f.Programm.Befehle.size(), c.befehle) << c.text;
    }
    EXPECT_FALSE(Value(QStringLiteral("f(x)=1/0")).has_value());
}

// The instructions that take a sign change before their function or a square after it keep the
// bits and both flags of the tree walk, also where the sign change itself is undefined (its
// value 0 then goes on to the function).
TEST(TermProgram, FusedSignChangeAndSquareKeepBitsAndFlags)
{
    const char *const terme[] = {"f(x,a)=exp(-a*x)", "f(x,a)=sign(-(x*a))", "f(x)=sign(-x)", "f(x)=sqrt(-x)",
                                 "f(x,a)=sin(-(x+a))^2", "f(x)=abs(-x)^2", "f(x,a)=ln(-(x/a))^2+a"};
    const long double punkte[] = {0, -0.0L, 1e-9L, -1e-9L, 5, -5, 1e4000L, -1e4000L, HUGE_VALL, -HUGE_VALL, NAN};
    for (const char *text : terme) {
        const ParseResult r = Parse(QString::fromLatin1(text));
        ASSERT_TRUE(r.ok) << text;
        for (long double x : punkte) {
            FELD feld{};
            feld[0] = x;
            feld[1] = 2;
            bool ok = false, signum = false;
            FlatAndTreeAgree(r.f, feld, ok, signum);
        }
    }
}

// A lone square of a variable takes a short way for the middle magnitudes; at the edges of that
// range and beyond it the bits and flags are the tree walk's.
TEST(TermProgram, LoneSquareAtTheEdgesOfItsShortWay)
{
    std::vector<long double> punkte{0, -0.0L, 3, HUGE_VALL, -HUGE_VALL, NAN, 0x1p-16445L, 0x1p-8000L, 0x1p8000L};
    for (const long double kante : {0x1p-63L, 0x1p-62L, 0x1p-61L, 0x1p61L, 0x1p62L, 0x1p63L, 0x1p-126L, 0x1p127L}) {
        for (const long double x : {std::nextafter(kante, 0.0L), kante, std::nextafter(kante, HUGE_VALL)}) {
            punkte.push_back(x);
            punkte.push_back(-x);
        }
    }
    for (const int variable : {0, 1}) {
        const ParseResult r = Parse(variable == 0 ? QStringLiteral("f(x)=x^2") : QStringLiteral("f(x,a)=a^2"));
        ASSERT_TRUE(r.ok);
        for (const long double x : punkte) {
            FELD feld{};
            feld[std::size_t(variable)] = x;
            bool ok = false, signum = false;
            FlatAndTreeAgree(r.f, feld, ok, signum);
        }
    }
}

TEST(TermProgram, WholeExponentsOfEverySize)
{
    const long double zweiHoch63Plus1 = 9223372036854775809.0L; // 2^63 + 1, exact in extended
    const long double billion = 1e12L;
    const long double basis = 1 + 1 / billion; // the same rounded base the term computes
    struct Case { const char *term; long double x; std::optional<long double> value; };
    const Case cases[] = {
        // Up to |R| = 64 the exact product.
        {"(-2)^3", 0, -8},
        {"(-2)^2", 0, 4},
        {"x^64", 2, 18446744073709551616.0L},
        {"x^(-2)", 10, 0.01L},
        {"10^(-2)", 0, 0.01L},
        {"3^2", 0, 9},
        // Beyond it the rule e^(ln|L| R), whose error does not grow with the exponent.
        {"(1+1/x)^x", billion, std::exp(std::log(basis) * billion)},
        {"x^65", 2, std::exp(std::log(2.0L) * 65)},
        {"(-2)^65", 0, -std::exp(std::log(2.0L) * 65)},
        {"(-2)^x", -66, std::exp(std::log(2.0L) * -66)},
        // The sign of a negative base from the exponent's parity, beyond any 64-bit integer.
        {"(-1)^(1E20)", 0, 1},
        {"(-1)^1E30", 0, 1},
        {"(-1)^x", zweiHoch63Plus1, -1},
        {"(-1)^x", 9223372036854775808.0L, 1},
        {"(-1)^x", 18446744073709551615.0L, -1}, // 2^64 - 1
        {"(-1)^x", 65, -1},
        {"(-1)^x", 64.000000001L, 1},            // within 1e-8 of a whole number
        // Unchanged parts of the rule.
        {"(-1)^x", 64.5L, U},
        {"(-2)^0", 0, U},
        {"(-8)^(1/3)", 0, U},
        {"0^0", 0, U},
        {"0^(-70)", 0, U},
        {"0^x", 70, 0},
        {"2^(-1000)", 0, std::exp(std::log(2.0L) * -1000)},
        {"2^(-1200)", 0, U},
        {"10^44", 0, U},
    };
    for (const Case &c : cases) {
        const std::optional<long double> v = Value(QStringLiteral("f(x)=") + QString::fromLatin1(c.term), {c.x});
        ASSERT_EQ(v.has_value(), c.value.has_value()) << c.term << " at " << double(c.x);
        if (c.value) {
            EXPECT_TRUE(SameBits(*v, *c.value)) << c.term << " at " << double(c.x) << " gave " << double(*v);
        }
    }
    EXPECT_NEAR(double(*Value(QStringLiteral("f(x)=10^43")) / 1e43L), 1.0, 1e-18);
    // The exact product up to 64 stays within a few units of the last place of the true power.
    EXPECT_NEAR(double(*Value(QStringLiteral("f(x)=x^63"), {1.5L}) / std::pow(1.5L, 63)), 1.0, 1e-17);
}

TEST(TermProgram, DeepAndLongTermsNeitherCrashNorRecurse)
{
    const int n = 20000;
    struct Case { QString text; int fehlerOrt; };
    const Case zuTief[] = {
        // The 257th bracket passes the bound: "f(x)=" is 5 characters.
        {QStringLiteral("f(x)=") + QString(n, QLatin1Char('(')) + QLatin1Char('x') + QString(n, QLatin1Char(')')),
         5 + kMaxTermTiefe + 1},
        // The 257th "sin" whose bracket passes the bound.
        {QStringLiteral("f(x)=") + QStringLiteral("sin(").repeated(n) + QLatin1Char('x') + QString(n, QLatin1Char(')')),
         5 + 4 * kMaxTermTiefe + 1},
    };
    for (const Case &c : zuTief) {
        const ParseResult r = Parse(c.text);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.fehlerOrt, c.fehlerOrt);
    }

    // Exactly at the bound a term still parses and evaluates.
    const QString amRand = QStringLiteral("f(x)=") + QStringLiteral("sin(").repeated(kMaxTermTiefe) + QLatin1Char('x')
        + QString(kMaxTermTiefe, QLatin1Char(')'));
    EXPECT_TRUE(Value(amRand, {0}).has_value());
    const QString gemischt = QStringLiteral("f(x)=") + QStringLiteral("1+2*3^(").repeated(kMaxTermTiefe) + QLatin1Char('x')
        + QString(kMaxTermTiefe, QLatin1Char(')'));
    EXPECT_FALSE(Value(gemischt, {2}).has_value()); // overflows, but as an undefined value

    // A left-deep sum of 200,000 terms: parsed, compiled, evaluated by both walks, copied, freed.
    const int terme = 200000;
    const QString summe = QStringLiteral("f(x)=x") + QStringLiteral("+x").repeated(terme - 1);
    const std::optional<long double> wert = Value(summe, {0.5L});
    ASSERT_TRUE(wert.has_value());
    EXPECT_EQ(*wert, terme / 2);
    {
        const ParseResult r = Parse(summe);
        const FUNKTIONRec kopie = r.f;
        FELD feld{};
        feld[0] = 1;
        bool ok = false, signum = false;
        EXPECT_EQ(FUNKTIONSWERT(kopie, feld, ok, signum), terme);
        EXPECT_TRUE(ok);
    }
    // Through the function object, as a document row would.
    TFunktion f;
    f.SetzeGleichung(summe);
    EXPECT_TRUE(f.GibGleichungOK());
    f.SetzeWertDerVariablen(FELD{2});
    EXPECT_TRUE(f.GibErgebnisDefiniert());
    EXPECT_EQ(f.GibErgebnis(), 2 * terme);
    f.SetzeGleichung(zuTief[0].text);
    EXPECT_FALSE(f.GibGleichungOK());
    f.SetzeWertDerVariablen(FELD{2});
    EXPECT_FALSE(f.GibErgebnisDefiniert());
}
