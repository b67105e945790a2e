// The binomial arrays of the distribution pages: BerechneBinomial for n = 10^3, 10^5 and 10^6
// against the closed formula evaluated for every k, and the largest difference of the running
// sums between the two.
#include "document/document_globals.h"
#include "stochastics/distribution_arrays.h"
#include "stochastics/distribution_defaults.h"
#include "stochastics/distribution_pages.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace {

// Shared by both methods, so that times and differences refer to the same distribution.
constexpr double kP = 0.6;

// BerechneBinomial takes no arguments: n and p reach it through entry 1 of the global BerDaten.
// They are set after the reset so that the reset cannot overwrite them.
void Vorbereiten(int n)
{
    SetzeZurueckVerteilungen(BerDaten, 0, {2, sBin});
    BerDaten[1].nBer = n;
    BerDaten[1].pBer = kP;
}

void BerechneBinomialRoutine(benchmark::State &state)
{
    Vorbereiten(int(state.range(0)));
    for (auto _ : state) {
        BerechneBinomial();
        benchmark::DoNotOptimize(BerDaten[1].Bersumme.data());
    }
}

// The probabilities and their running sums are built as a new list in each pass, so the allocation
// counts towards the time.
void FormelJeK(benchmark::State &state)
{
    const int n = int(state.range(0));
    for (auto _ : state) {
        QList<double> s = KumulierteSummen(BinomialWahrscheinlichkeitenEinzeln(n, kP));
        benchmark::DoNotOptimize(s.data());
    }
}

BENCHMARK(BerechneBinomialRoutine)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(FormelJeK)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Times all calls as one interval and returns the mean per call in milliseconds; wiederholungen
// must be greater than 0, as it is the divisor.
template <typename F>
double Millisekunden(F f, int wiederholungen)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < wiederholungen; ++i)
        f();
    const std::chrono::duration<double, std::milli> dauer = std::chrono::steady_clock::now() - start;
    return dauer.count() / wiederholungen;
}

// One line per n: both times, their ratio and the largest difference of the running sums.
void Vergleich()
{
    std::printf("\n%10s %18s %16s %8s %14s\n", "n", "BerechneBinomial", "formula per k", "ratio",
                "max |diff|");
    for (int n : {1000, 100000, 1000000}) {
        Vorbereiten(n);
        // Fewer repetitions for larger n keep the run short: 2000 for n = 1000, 20 for 100000 and
        // 5 for 1000000.
        const int w = n >= 1000000 ? 5 : (n >= 100000 ? 20 : 2000);
        const double schnell = Millisekunden([] { BerechneBinomial(); }, w);
        // Declared outside the lambda so that the sums of the last repetition are still there for
        // the comparison below.
        QList<double> einzeln;
        const double langsam = Millisekunden(
            [&] { einzeln = KumulierteSummen(BinomialWahrscheinlichkeitenEinzeln(n, kP)); }, w);
        double abstand = 0;
        // k = 0 counts as well, so both lists need n + 1 entries. Bersumme still holds the result
        // for this n, because Vorbereiten is not called again before the next round.
        for (int k = 0; k <= n; ++k)
            abstand = std::max(abstand, std::fabs(BerDaten[1].Bersumme[k] - einzeln[k]));
        // A ratio above 1 means that BerechneBinomial is the faster one.
        std::printf("%10d %15.3f ms %13.3f ms %8.1f %14.3g\n", n, schnell, langsam,
                    langsam / schnell, abstand);
    }
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Runs after the registered benchmarks whatever filter was given, and overwrites the entry of
    // BerDaten they used.
    Vergleich();
    return 0;
}
