/*
 * Checks that evaluating a function row converts x and y for logarithmic axes only where the
 * module and kind tab allow it, and that parameters reach the term. Each test sets an equation,
 * takes the axis flags from GibLogAchsen or passes empty ones, and compares the value, often
 * together with the row's defined flag.
 */
#include "painter/function_evaluation.h"
#include "painter_fixture.h"

namespace {

using FunctionEvaluation = PainterTest;

TEST_F(FunctionEvaluation, LogarithmicAxesApplyOnlyWhereTheModuleAllows)
{
    TFunktion &f = Setze(1, QStringLiteral("f(x) = x"));
    Achsenreserve[15].Art = 1;
    struct Fall
    {
        int modul, reiter;
        long double erwartet;
    } faelle[] = {
        {0, 0, 100}, // Funktionen, kind tab "Funktion": the term sees 10^2
        {0, 4, 100}, // kind tab "---"
        {0, 2, 2},   // kind tab "Parameter": no conversion
        {3, 2, 100}, // Daten: whatever the kind tab shows
        {4, 0, 2},   // Geometrie
    };
    for (const Fall &fall : faelle) {
        const long double r =
            BerechneFunktionswert(f, GibLogAchsen(fall.modul, fall.reiter), 2, 0);
        EXPECT_NEAR(double(r), double(fall.erwartet), 1e-12) << fall.modul << " " << fall.reiter;
        EXPECT_TRUE(f.GibErgebnisDefiniert());
    }
}

TEST_F(FunctionEvaluation, LogarithmicYAxisTakesTheDecimalLogarithmOrMarksUndefined)
{
    TFunktion &f = Setze(1, QStringLiteral("f(x) = x"));
    Achsenreserve[16].Art = 1;
    const TLogAchsen log = GibLogAchsen(0, 0);
    EXPECT_NEAR(double(BerechneFunktionswert(f, log, 1000, 0)), 3.0, 1e-12);
    EXPECT_TRUE(f.GibErgebnisDefiniert());
    // A negative value has no logarithm: -5 comes back unconverted, and only the defined flag
    // tells the caller.
    EXPECT_EQ(BerechneFunktionswert(f, log, -5, 0), -5);
    EXPECT_FALSE(f.GibErgebnisDefiniert());
    BerechneFunktionswert(f, log, 0, 0);
    EXPECT_FALSE(f.GibErgebnisDefiniert());
    // The second equation of a curve is never converted.
    Zweitfunktion->SetzeGleichung(QStringLiteral("y(t) = t"));
    EXPECT_EQ(BerechneZweitfunktionswert(*Zweitfunktion, -5, 0), -5);
    EXPECT_TRUE(Zweitfunktion->GibErgebnisDefiniert());
}

TEST_F(FunctionEvaluation, ParametersComeFromTheCallerOrTheRow)
{
    TFunktion &f = Setze(1, QStringLiteral("f(x,a,b) = a*x+b"));
    f.SetzeVakut(7, 2);
    // x = 2 and a = 3 come from the call, b = 7 from the row: 3 * 2 + 7 = 13.
    EXPECT_EQ(BerechneFunktionswert(f, {}, 2, 3), 13);
    std::array<double, 11> w{};
    w[0] = 2;
    w[1] = 5;
    w[2] = 1;
    // The array supplies x, a and b, so the row's b = 7 is ignored: 5 * 2 + 1 = 11.
    EXPECT_EQ(BerechneFunktionswertMitVariablen(f, {}, w), 11);
}

} // namespace
