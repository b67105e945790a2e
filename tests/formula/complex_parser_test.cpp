/*
 * Feeds formula texts in z, c and a to TCQParser and compares the complex results with values
 * worked by hand or built from the C... routines. Each test gets a fresh fixture whose parser
 * already holds the variable values but no formula. Loese parses and evaluates in one go; tests
 * that change variables between the two steps call ParseC and SolveC themselves. A syntax error
 * and a numeric overflow both show up only as an empty result of SolveC.
 */
#include "formula/complex_parser.h"

#include "platform/core/numbers.h"
#include "support/fuzz_seeds.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A parser with z = 1 + i, c = 0.5 and a = 3 - i.
class ComplexParser : public testing::Test
{
protected:
    ComplexParser()
    {
        parser.Zc = {1, 1};
        parser.Cc = {0.5, 0};
        parser.Ac = {3, -1};
    }

    // Looks at nothing ParseC may report: a text that does not parse has to reveal itself through
    // the empty result of SolveC. The variables can be changed before the call, since they are
    // read during evaluation.
    std::optional<TComplex> Loese(const QString &formel)
    {
        SchreibeFuzzSaat("complex", formel);
        parser.ParseC(formel);
        return parser.SolveC();
    }

    TCQParser parser;
};

struct Fall {
    const char *formel;
    TComplex erwartet;
};

// Must equal the Zc set by the fixture, because the table computes expected values such as CSin(Z)
// from it. Change both together.
const TComplex Z{1, 1};

// Values below are for z = 1 + i, c = 0.5, a = 3 - i.
const Fall GueltigeFormeln[] = {
    {"z^2+c", {0.5, 2}},
    {"  z^2 + c\t", {0.5, 2}},
    {"Z^2+C", {0.5, 2}},
    {"a", {3, -1}},
    {"A", {3, -1}},
    {"-z", {-1, -1}},
    {"z*(-1)", {-1, -1}},
    {"z^2+-c", {-0.5, 2}},
    // A leading "-" subtracts from 0, which stays with the left side of every split.
    {"-z-c", {-1.5, -1}},
    {"-z+c", {-0.5, -1}},
    {"-2^2", {-4, 0}},
    {"- z*2", {-2, -2}},
    {"(-z)*c", {-0.5, -0.5}},
    {"-(z)", {-1, -1}},
    {"-sin(z)", CSub({0, 0}, CSin(Z))},
    {"((z))", {1, 1}},
    // Implicit multiplication after ")" and digits.
    {"(z+1)(z-1)", {-1, 2}}, // z^2 - 1
    {"2(z+c)", {3, 2}},
    {"2z", {2, 2}},
    {"2sin(z)", CMul({2, 0}, CSin(Z))},
    {"(z)z", {0, 2}},
    // Operators bind in five levels, each left-associative.
    {"z-c-1", {-0.5, 1}},
    {"z-c+1", {1.5, 1}},
    {"8/2/2", {2, 0}},
    {"8/2*2", {8, 0}},
    {"1+2*3^2", {19, 0}},
    {"z^2^3", {0, -8}}, // (z^2)^3 = (2i)^3
    {"z^3", {-2, 2}},
    {"sin z^2", CSqr(CSin(Z))},
    // Functions: the rest of the text is the argument.
    {"sin z", CSin(Z)},
    {"sinz", CSin(Z)},
    {"sinh(z)", CSinh(Z)},
    {"im(z)", {0, 1}},
    {"re(z)", {1, 0}},
    {"abs(3+4*c*2)", {7, 0}},
    {"conj(z)", {1, -1}},
    {"sqr(z)", {0, 2}},
    {"sqrt(z)", CSqrt(Z)},
    {"exp(0)", {1, 0}},
    {"ln(1)", {0, 0}},
    {"cotanh(z)+cotan(z)", CAdd(CCotanh(Z), CCotan(Z))},
    {"cosh(0)+cos(0)+tanh(0)+tan(0)+sinh(0)", {2, 0}},
    {"z/0", {1e11, 1e11}},
    // Both decimal separators.
    {"z*2.5", {2.5, 2.5}},
    {"z*2,5", {2.5, 2.5}},
    {"z^2.5", CPower(Z, {2.5, 0})},
    {"z^(2+c)", CPower(Z, {2.5, 0})},
};

// The table also fixes precedence: "-2^2" is 0 - 2^2 = -4, and "abs(3+4*c*2)" is 3 + 4 * 0.5 * 2 =
// 7. Division by zero counts as valid and yields the pair 1e11, 1e11. Near 1e11 neighbouring
// doubles lie about 1.5e-5 apart, so the tolerance of 1e-12 demands the exact value there.
TEST_F(ComplexParser, EvaluatesValidFormulas)
{
    for (const Fall &f : GueltigeFormeln) {
        SCOPED_TRACE(f.formel);
        const std::optional<TComplex> ergebnis = Loese(QString::fromUtf8(f.formel));
        // Ends the test at the first formula without a value, as the lines below dereference the
        // optional.
        ASSERT_TRUE(ergebnis.has_value());
        EXPECT_NEAR(ergebnis->x, f.erwartet.x, 1e-12);
        EXPECT_NEAR(ergebnis->y, f.erwartet.y, 1e-12);
    }
}

// Several entries are close neighbours of valid ones. Variables may be upper case, but "Sin" is no
// function. "2z" and "(z)z" multiply, but "zc" and "z(z+1)" do not. A minus may follow "+", but
// after "*" or "^" it needs brackets.
TEST_F(ComplexParser, InvalidFormulasFailToEvaluate)
{
    const char *const formeln[] = {
        "", "   ", "z(z+1)", "zc", "x", "Sin(z)", "sin", "z+", "+z", "z*-1", "z^-2", "1e3",
        "2,5.1", "(", "()", "z)", "inf", "nan", "z+(", "z*()", "-", "--z",
    };
    for (const char *formel : formeln) {
        SCOPED_TRACE(formel);
        EXPECT_FALSE(Loese(QString::fromUtf8(formel)).has_value());
    }
}

TEST_F(ComplexParser, BothDecimalSeparatorsWhateverTheProgramUses)
{
    // The separator is shared by the whole program, so the one found here is put back after the
    // loops.
    const QChar vorher = DecimalSeparator();
    for (const QChar trenner : {QLatin1Char(','), QLatin1Char('.')}) {
        SetDecimalSeparator(trenner);
        for (const char *formel : {"z^2.5", "z^2,5"}) {
            SCOPED_TRACE(testing::Message() << formel << " " << trenner.toLatin1());
            const std::optional<TComplex> ergebnis = Loese(QString::fromLatin1(formel));
            ASSERT_TRUE(ergebnis.has_value());
            EXPECT_NEAR(ergebnis->x, CPower(Z, {2.5, 0}).x, 1e-12);
        }
    }
    SetDecimalSeparator(vorher);
}

TEST_F(ComplexParser, NothingParsedFailsToEvaluate)
{
    EXPECT_FALSE(parser.SolveC().has_value());
}

// An exponent with real part 2 must not be taken for a plain square when it also has an imaginary
// part. As i cannot be written in a formula, the exponent 2 + i comes in through a.
TEST_F(ComplexParser, ExponentWithImaginaryPartIsNotSquared)
{
    const std::optional<TComplex> ergebnis = Loese("z^(2+i)");
    EXPECT_FALSE(ergebnis.has_value()); // i is no name of the language
    parser.Ac = {2, 1};
    const std::optional<TComplex> potenz = Loese("z^a");
    ASSERT_TRUE(potenz.has_value());
    const TComplex erwartet = CPower(Z, {2, 1});
    EXPECT_NEAR(potenz->x, erwartet.x, 1e-12);
    EXPECT_NEAR(potenz->y, erwartet.y, 1e-12);
    // z^2 is 2i, for which this sum would be 0. The right value is about -0.31 + 0.86i, which
    // gives roughly 1.45.
    EXPECT_GT(std::abs(potenz->x) + std::abs(potenz->y - 2), 0.1);
}

// The formula is parsed once and evaluated three times. The variables are set only after ParseC,
// so values captured while parsing would give a wrong first step.
TEST_F(ComplexParser, ReadsTheCurrentValuesAtEachEvaluation)
{
    parser.ParseC("z^2+a+c");
    parser.Zc = {0, 0};
    parser.Ac = {0, 0};
    parser.Cc = {-1, 0.25};
    // One fractal iteration of z^2 + a + c with a the previous z.
    for (int i = 0; i < 3; ++i) {
        // Bc holds the old z while Zc is overwritten, then passes it on to a. Without this step a
        // would receive the new z.
        parser.Bc = parser.Zc;
        const std::optional<TComplex> z = parser.SolveC();
        ASSERT_TRUE(z.has_value());
        parser.Zc = *z;
        parser.Ac = parser.Bc;
    }
    // z1 = c, z2 = c^2 + c + 0 ... computed by hand with the routines.
    TComplex z{0, 0}, a{0, 0};
    const TComplex c{-1, 0.25};
    for (int i = 0; i < 3; ++i) {
        // Adds in the order the left-associative formula does, (z^2 + a) + c, so rounding agrees.
        // The first step gives -1 + 0.25i, the second -0.0625 - 0.25i.
        const TComplex neu = CAdd(CAdd(CSqr(z), a), c);
        a = z;
        z = neu;
    }
    EXPECT_DOUBLE_EQ(parser.Zc.x, z.x);
    EXPECT_DOUBLE_EQ(parser.Zc.y, z.y);
}

// 1e200 * 1e200 is 1e400, past the double range of about 1.8e308. Such a result is dropped, unlike
// "z/0", which returns the 1e11 pair.
TEST_F(ComplexParser, OverflowOfAnUnguardedOperationFails)
{
    parser.Zc = {1e200, 0};
    EXPECT_FALSE(Loese("z*z").has_value());
    EXPECT_FALSE(Loese("0^(-1)").has_value());
}

// The failed "z(" must not leave the earlier "z" in force, and the parser has to accept a good
// formula again afterwards.
TEST_F(ComplexParser, ANewFormulaReplacesTheOld)
{
    ASSERT_TRUE(Loese("z").has_value());
    EXPECT_FALSE(Loese("z(").has_value());
    const std::optional<TComplex> c = Loese("c");
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->x, 0.5);
}

TEST_F(ComplexParser, DeepNestingIsRejectedWithoutExhaustingTheStack)
{
    const int tiefe = 5000;
    const QString formel = QString(tiefe, QLatin1Char('(')) + "z" + QString(tiefe, QLatin1Char(')'));
    EXPECT_FALSE(Loese(formel).has_value());
    // Depth without brackets: a left-associative chain nests one level deeper with each "+z".
    QString kette = "z";
    for (int i = 0; i < 2000; ++i)
        kette += "+z";
    EXPECT_FALSE(Loese(kette).has_value());
    // Moderate nesting stays valid.
    const QString flach = QString(50, QLatin1Char('(')) + "z" + QString(50, QLatin1Char(')'));
    EXPECT_TRUE(Loese(flach).has_value());
}

} // namespace
