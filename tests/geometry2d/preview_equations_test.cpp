// The equation texts of the construction preview and the terms it offers as function rows:
// each term must read back in the term parser as the same function.
#include "formula/function_object.h"
#include "geometry2d/preview_context.h"
#include "geometry2d/preview_equations.h"
#include "platform/core/number_text.h"
#include "platform/core/numbers.h"
#include "shell/text_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// The value a coefficient has once written into a text.
double Geschrieben(double w)
{
    // The text keeps few digits, so the expected function has to use the rounded coefficient:
    // 2.71828 is written as 2,72 and comes back as 2.72, and -12345 comes back as -12300. The
    // result is dereferenced unchecked, so the written text must be a readable number.
    return double(*TextToFloat(Gleichungszahl(w)));
}

// The expected texts are German and use decimal commas, so the fixture fixes the separator and the
// language before each test. Both are settings shared beyond the test object.
class Gleichungstexte : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Saved before it is overwritten, otherwise TearDown would restore the comma instead of
        // the earlier separator.
        trenner_ = DecimalSeparator();
        SetDecimalSeparator(QLatin1Char(','));
        WaehleSprache(0);
    }
    void TearDown() override { SetDecimalSeparator(trenner_); }

    // The term read back by the term parser agrees with `f` at several x.
    static void LiestSichAlsFunktion(const QString &term, const std::function<double(double)> &f)
    {
        TFunktion fn;
        fn.SetzeGleichung(term);
        // A failed ASSERT leaves only this helper, not the calling test, so the caller goes on
        // with its next row.
        ASSERT_TRUE(fn.GibGleichungOK()) << term.toStdString();
        for (double x : {-3.0, -0.5, 0.0, 1.25, 4.0}) {
            // Only element 0 carries x; the braces set the other variables to zero.
            FELD werte{};
            werte[0] = x;
            fn.SetzeWertDerVariablen(werte);
            ASSERT_TRUE(fn.GibErgebnisDefiniert()) << term.toStdString() << " at " << x;
            // The tolerance is absolute near zero and relative for large values: 1e-9 at f(x) = 0,
            // but about 4.9e-5 at -49199, which the row with -1,23E4 reaches at x = 4.
            EXPECT_NEAR(double(fn.GibErgebnis()), f(x), 1e-9 * (1 + std::abs(f(x)))) << term.toStdString() << " at " << x;
        }
    }

private:
    QChar trenner_;
};

TEST_F(Gleichungstexte, LinesAndTheirTermsByCoefficient)
{
    // Blanks count in the comparison, including trailing ones. The equation writes the product as
    // "0,5 x", the term as "0,5*x".
    const struct
    {
        double m, b;
        const char *gleichung, *term;
    } faelle[] = {
        {1, 0, "y = x ", "y(x) = x"},
        {-1, 2, "y = -x +2 ", "y(x) = -x +2"},
        {0.5, -3, "y = 0,5 x -3 ", "y(x) = 0,5*x-3"},
        {1, -2.5, "y = x -2,5 ", "y(x) = x-2,5 "},
        {1, 2, "y = x +2 ", "y(x) = x+2 "},
        {-1, -1, "y = -x -1 ", "y(x) = -x-1"},
        {0, 4, "y = 4 ", "y(x) = 4"},
        {0.000001, 0, "y = 0 ", "y(x) = 0"},
        {2.71828, 0.000004, "y = 2,72 x ", "y(x) = 2,72*x"},
        {-12345, 1, "y = -1,23E4 x +1 ", "y(x) = -1,23E4*x +1"},
    };
    for (const auto &f : faelle) {
        // A new context for each row keeps a cleared intercept or an old text from reaching the
        // next one.
        TVorschaukontext k;
        k.mVorschau = f.m;
        k.bVorschau = f.b;
        k.Definiert = k.DefiniertPlus = k.DefiniertMinus = true;
        // This call comes first because it also clears a tiny intercept in the context, which the
        // term then starts from: 0.000004 leaves "2,72*x" with nothing added.
        SchreibeGeradengleichung(k, true);
        EXPECT_EQ(k.Gleichung, QString::fromUtf8(f.gleichung)) << f.m << " " << f.b;
        const QString term = SchreibeTangententerm(k, 4, true);
        EXPECT_EQ(term, QString::fromUtf8(f.term)) << f.m << " " << f.b;
        // A slope or intercept below 1e-5 is left out of the line.
        const double m = std::abs(f.m) < 1e-5 ? 0 : Geschrieben(f.m), b = std::abs(f.b) < 1e-5 ? 0 : Geschrieben(f.b);
        LiestSichAlsFunktion(term, [m, b](double x) { return m * x + b; });
    }
    // A tiny intercept is cleared in the context before the text is built.
    TVorschaukontext k;
    k.mVorschau = 2;
    // The magnitude 4e-6 lies below the 1e-5 limit, and the negative sign must vanish along with
    // the value.
    k.bVorschau = -0.000004;
    SchreibeGeradengleichung(k, true);
    EXPECT_EQ(k.bVorschau, 0);
    EXPECT_EQ(k.Gleichung, QStringLiteral("y = 2 x "));
    // Without a valid line the old equation is replaced by a single blank, so no stale text stays
    // behind.
    SchreibeGeradengleichung(k, false);
    EXPECT_EQ(k.Gleichung, QStringLiteral(" "));
}

TEST_F(Gleichungstexte, LinesThatDoNotExistFallBackToTheirName)
{
    TVorschaukontext k;
    k.mVorschau = 0;
    k.Definiert = k.DefiniertPlus = k.DefiniertMinus = true;
    // The normal at a horizontal tangent: no usable slope.
    SchreibeTangentengleichung(k, 4, false, false);
    EXPECT_EQ(k.Gleichung, QStringLiteral(" Normale nicht definiert"));
    EXPECT_EQ(SchreibeTangententerm(k, 4, false), QStringLiteral("f(x) ="));
    // With mOK false, the mode and the last argument choose the name: 4 with false gives the
    // normal, 4 with true the tangent, 581 with true the secant.
    SchreibeTangentengleichung(k, 581, false, true);
    EXPECT_EQ(k.Gleichung, QStringLiteral(" Sekante nicht definiert"));
    // The graph undefined at a neighbour: the tangent does not exist even with mOK left over.
    k.DefiniertPlus = false;
    SchreibeTangentengleichung(k, 4, true, true);
    EXPECT_EQ(k.Gleichung, QStringLiteral(" Tangente nicht definiert"));
    EXPECT_EQ(SchreibeTangententerm(k, 4, true), QStringLiteral("f(x) ="));
    // The parallel lines follow no graph: mOK alone decides.
    SchreibeTangentengleichung(k, 81, true, true);
    // DefiniertPlus is still false here, yet the line is written. Slope 0 drops the x part, and
    // the constant 0 stays so that the right-hand side is not empty.
    EXPECT_EQ(k.Gleichung, QStringLiteral("y = 0 "));
    WaehleSprache(1);
    SchreibeTangentengleichung(k, 4, false, true);
    EXPECT_EQ(k.Gleichung, QStringLiteral(" Tangent not defined"));
    WaehleSprache(0);
}

TEST_F(Gleichungstexte, ParabolasInVertexAndExpandedFormAndTheirTerms)
{
    const struct
    {
        int modus;
        double xMaus, yMaus;
        // The initialisers run d, e, a for a(x - d)² + e. The expanded form has -2ad before x and
        // ad² + e as its constant: {0.5, -2, 0.5} gives -0,5 and 0.125 - 2 = -1,875. In the mode 9
        // rows the parabola is empty and the vertex follows xMaus.
        TParabel p;
        const char *scheitel, *normal;
    } faelle[] = {
        {9, -2, 0, {}, "y = (x +2 )²", "y = x² +4x +4"},
        {9, 0, 0, {}, "y = x²", "y = x² "},
        {9, 0.5, 0, {}, "y = (x -0,5 )²", "y = x² -x +0,25"},
        {91, 0, 0, {1, 0, 1}, "y = (x -1 )² +0", "y = x² -2x +1"},
        {91, 0, -3, {-2, -3, 1}, "y = (x +2 )² -3", "y = x² +4x +1"},
        {109, 0, 2, {0, 2, 1}, "y = x² +2", "y = x² +2"},
        {93, 0, 0, {1, 3, 2}, "y = 2(x -1 )² +3", "y = 2x² -4x +5"},
        {93, 0, 0, {1, 0, 1}, "y = (x -1 )² +0", "y = x² -2x +1"},
        {93, 0, 0, {0, -1, -1}, "y = -x² -1", "y = -x² -1"},
        {529, 0, 0, {2, 1, 0}, "y = 1", "y = 1"},
        {529, 0, 0, {0.5, -2, 0.5}, "y = 0,5(x -0,5 )² -2", "y = 0,5x² -0,5x -1,875"},
    };
    for (const auto &f : faelle) {
        TVorschaukontext k;
        k.xMaus = f.xMaus;
        k.yMaus = f.yMaus;
        SchreibeScheitelform(k, f.modus, f.p);
        SchreibeNormalform(k, f.modus, f.p);
        EXPECT_EQ(k.Gleichung, QString::fromUtf8(f.scheitel)) << f.modus << " " << f.scheitel;
        EXPECT_EQ(k.Normalform, QString::fromUtf8(f.normal)) << f.modus << " " << f.normal;
    }
    // The terms of the parabola assistants.
    const struct
    {
        TParabel p;
        const char *term;
    } terme[] = {
        {{1, 0, 1}, "y(x) = (x -1 )^2"},   {{1, 3, 2}, "y(x) = 2*(x -1 )^2 +3"},
        {{-2, -3, -1}, "y(x) = -(x +2 )^2 -3"}, {{0, 2, 1}, "y(x) = x^2 +2"},
        {{0, 0, 0.25}, "y(x) = 0,25*x^2"}, {{3, 1.5, 0}, "y(x) = 1,5"},
    };
    for (const auto &t : terme) {
        TVorschaukontext k;
        // Unlike the vertex text, the term leaves out a zero e: {1, 0, 1} ends after the square,
        // without "+0".
        const QString term = SchreibeParabelterm(k, t.p);
        EXPECT_EQ(term, QString::fromUtf8(t.term));
        const TParabel p = t.p;
        // The exact parameters serve as the expectation because these rows are written without
        // rounding. With a near 0 only e remains, as in {3, 1.5, 0}.
        LiestSichAlsFunktion(term, [p](double x) {
            return std::abs(p.a) < 1e-5 ? p.e : p.a * (x - p.d) * (x - p.d) + p.e;
        });
    }
}

TEST_F(Gleichungstexte, ThreeCollinearPointsGiveTheLineAndNoCurveGivesDashes)
{
    TVorschaukontext k;
    // With this flag the texts come from mGerade and bGerade, so the calls below can pass an empty
    // parabola.
    k.IstGerade = true;
    const struct
    {
        double m, b;
        const char *gleichung, *term;
    } faelle[] = {
        {1, 0, "y = x", "y(x) = x"},          {-1, 2, "y = -x+2", "y(x) = -x+2"},
        {0.5, -1, "y = 0,5 x-1", "y(x) = 0,5*x-1"}, {0, 3, "y = 3", "y(x) = 3"},
        {2, 1, "y = 2 x+1", "y(x) = 2*x+1"},
    };
    for (const auto &f : faelle) {
        k.mGerade = f.m;
        k.bGerade = f.b;
        SchreibeScheitelform(k, 529, {});
        SchreibeNormalform(k, 529, {});
        EXPECT_EQ(k.Gleichung, QString::fromUtf8(f.gleichung));
        EXPECT_EQ(k.Normalform, QStringLiteral("Gerade"));
        const QString term = SchreibeParabelterm(k, {});
        EXPECT_EQ(term, QString::fromUtf8(f.term));
        const double m = f.m, b = f.b;
        LiestSichAlsFunktion(term, [m, b](double x) { return m * x + b; });
    }
    // IstGerade is still true and the last line is still in the context, but both texts must turn
    // to dashes instead of keeping "y = 2 x+1" and "Gerade".
    k.KeineKurve = true;
    SchreibeScheitelform(k, 93, {});
    SchreibeNormalform(k, 93, {});
    EXPECT_EQ(k.Gleichung, QStringLiteral("---"));
    EXPECT_EQ(k.Normalform, QStringLiteral("---"));
}

} // namespace
