// Fits and spline evaluation of one data set: the formula engine evaluates SPLINE_DATA once per
// pixel column, so a spline is computed once per change of the data and then only looked up.
#include "data/curve_fit.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

TCurveFit Daten(int n)
{
    TCurveFit f;
    for (int i = 0; i < n; ++i) {
        const double x = i * 0.37;
        f.EnterStatValue(x, std::sin(x) + 0.1 * std::cos(7 * x));
    }
    return f;
}

// Computing the smoothing spline anew (the data changed) and evaluating it once.
void BM_GlaettungsSplineNeu(benchmark::State &state)
{
    TCurveFit f = Daten(int(state.range(0)));
    double q = 0;
    bool gueltig = false;
    double faktor = 0.3;
    for (auto _ : state) {
        faktor = faktor == 0.3 ? 0.31 : 0.3;
        f.SetSplineSmoothingFactor(faktor);
        benchmark::DoNotOptimize(f.SmoothedSpline(1.0, q, gueltig));
    }
}
BENCHMARK(BM_GlaettungsSplineNeu)->Arg(20)->Arg(500)->Arg(10000);

// One evaluation of a spline already computed, as for each pixel column of a graph.
void BM_SplineWert(benchmark::State &state)
{
    TCurveFit f = Daten(int(state.range(0)));
    f.SetSplineSmoothingFactor(0.3);
    double q = 0;
    bool gueltig = false;
    double x = 0;
    for (auto _ : state) {
        x = x > 100 ? 0 : x + 0.013;
        benchmark::DoNotOptimize(f.SmoothedSpline(x, q, gueltig));
        benchmark::DoNotOptimize(f.CubicSpline(x));
    }
}
BENCHMARK(BM_SplineWert)->Arg(500);

// A degree-8 polynomial fit of 500 pairs.
void BM_Polynom8(benchmark::State &state)
{
    const TCurveFit f = Daten(500);
    std::array<double, 9> c{};
    bool fast = false;
    double q = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(f.CalcPolyFit(8, c, fast, q));
}
BENCHMARK(BM_Polynom8);

} // namespace

BENCHMARK_MAIN();
