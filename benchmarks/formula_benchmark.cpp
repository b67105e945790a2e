// Evaluations per second of parsed terms over 10,000 x values.
#include "formula/term_evaluator.h"
#include "formula/term_parser.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <vector>

namespace {

constexpr int kPunkte = 10000;

// Parses the term once, before the timed loop, so only the evaluation is measured.
void Auswerten(benchmark::State &state, const char *definition)
{
    FUNKTIONRec f;
    int fehlerOrt = 0;
    bool unstetig = false, ok = false;
    ANALYSE(f, QString::fromUtf8(definition), fehlerOrt, unstetig, ok);
    // A term that does not parse is reported as an error instead of being timed.
    if (!ok) {
        state.SkipWithError("term does not parse");
        return;
    }
    // Slot 0 takes x in the loop; the parameters stay fixed for all points.
    FELD feld{};
    feld[1] = 1.5L; // a
    feld[2] = 0.3L; // b
    // Computed beforehand to keep this arithmetic out of the timing. The values run from -10 in
    // steps of 0.002 to 9.998.
    std::vector<long double> xWerte(kPunkte);
    for (int i = 0; i < kPunkte; ++i)
        xWerte[std::size_t(i)] = -10 + 20.0L * i / kPunkte;
    for (auto _ : state) {
        long double summe = 0;
        for (int i = 0; i < kPunkte; ++i) {
            feld[0] = xWerte[std::size_t(i)];
            // The flags are not looked at afterwards: whatever is returned where a term is
            // undefined goes into the sum too.
            bool definiert = false, signum = false;
            summe += FUNKTIONSWERT(f, feld, definiert, signum);
        }
        benchmark::DoNotOptimize(summe);
    }
    state.SetItemsProcessed(state.iterations() * kPunkte);
}

} // namespace

BENCHMARK_CAPTURE(Auswerten, square, "f(x)=x^2");
BENCHMARK_CAPTURE(Auswerten, trig_rational, "f(x)=sin(x)^2+x^3/(1+x^2)");
BENCHMARK_CAPTURE(Auswerten, damped_wave, "f(x,a,b)=a*exp(-b*x)*cos(2*pi*x)+sqrt(abs(x))");
BENCHMARK_CAPTURE(Auswerten, gamma_erf, "f(x)=gamma(x+1)+erf(x)");

BENCHMARK_MAIN();
