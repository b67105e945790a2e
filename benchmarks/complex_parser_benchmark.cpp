// Speed of evaluating complex iteration formulas, as the fractal renderer does once per
// iteration step and pixel. The counter "allocs" reports heap allocations per evaluation.
// Parsing is measured on a long nested text, as a pasted text or a fuzzer gives it.
#include "formula/complex_parser.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> anzahlAllokationen{0};
}

void *operator new(std::size_t groesse)
{
    anzahlAllokationen.fetch_add(1, std::memory_order_relaxed);
    if (void *p = std::malloc(groesse ? groesse : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void *p) noexcept
{
    std::free(p);
}

void operator delete(void *p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

void Iteriere(benchmark::State &state, const char *formel)
{
    TCQParser parser;
    parser.ParseC(QString::fromLatin1(formel));
    parser.Cc = {-0.1, 0.1};
    const long vorher = anzahlAllokationen.load();
    for (auto _ : state) {
        parser.Zc = {0.1, 0.2};
        for (int i = 0; i < 64; ++i) {
            const std::optional<TComplex> z = parser.SolveC();
            parser.Zc = z ? *z : TComplex{};
        }
        benchmark::DoNotOptimize(parser.Zc);
    }
    const long allokationen = anzahlAllokationen.load() - vorher;
    state.SetItemsProcessed(state.iterations() * 64);
    state.counters["allocs"] = benchmark::Counter(
        static_cast<double>(allokationen) / (static_cast<double>(state.iterations()) * 64));
}

void BM_Quadrat(benchmark::State &state)
{
    Iteriere(state, "z^2+c");
}
BENCHMARK(BM_Quadrat);

void BM_Transzendent(benchmark::State &state)
{
    Iteriere(state, "sin(z)*exp(z)/(z+1)+c");
}
BENCHMARK(BM_Transzendent);

void BM_HandGeschrieben(benchmark::State &state)
{
    const TComplex c{-0.1, 0.1};
    for (auto _ : state) {
        TComplex z{0.1, 0.2};
        for (int i = 0; i < 64; ++i)
            z = CAdd(CSqr(z), c);
        benchmark::DoNotOptimize(z);
    }
    state.SetItemsProcessed(state.iterations() * 64);
}
BENCHMARK(BM_HandGeschrieben);

// 8 KB: 4,000 brackets around a short formula; every level of the tree down to the depth limit
// looks at its part of the text.
void BM_ParseTief(benchmark::State &state)
{
    const QString formel =
        QString(4000, QLatin1Char('(')) + QStringLiteral("z^2+c") + QString(4000, QLatin1Char(')'));
    TCQParser parser;
    for (auto _ : state) {
        parser.ParseC(formel);
        benchmark::DoNotOptimize(parser.rootC.get());
    }
    state.SetBytesProcessed(state.iterations() * formel.size() * 2);
}
BENCHMARK(BM_ParseTief)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
