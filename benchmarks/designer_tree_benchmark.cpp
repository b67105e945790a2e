// The designer tree of a document from elsewhere at its largest: 12 stages of 2,000 nodes each
// (the children spread over the parents in order, every fourth node of a stage a leaf). Times
// the path table (BerechneBaum2) and the layout (PositioniereBaum2) a document's opening runs;
// both together take well under a second.
#include "painter/designer_tree_layout.h"
#include "stochastics/designer_tree.h"

#include <benchmark/benchmark.h>

namespace {

TBaumDiagramm GrosserBaum(int stufen, int knoten)
{
    TBaumDiagramm b;
    SetzeBaum2Vorgaben(b);
    for (int s = 1; s < kBaumStufen; ++s) {
        b.Knoten[s].resize(1);
        b.KnotenjeStufe[s] = 0;
    }
    for (int s = 1; s <= stufen && s < kBaumStufen; ++s) {
        // The nodes of the stage above that are no leaves, in order.
        std::vector<int> eltern;
        for (int j = 1; j <= b.KnotenjeStufe[s - 1]; ++j)
            if (s == 1 || j % 4 != 0)
                eltern.push_back(s == 1 ? 1 : j);
        for (int k = 0; k < knoten; ++k) {
            TKnoten n = b.Knoten[0][1];
            n.Mutter = eltern[std::size_t(k) * eltern.size() / std::size_t(knoten)];
            b.Knoten[s].append(n);
        }
        b.KnotenjeStufe[s] = knoten;
    }
    b.Stufen = std::min(stufen, kBaumStufen - 1);
    return b;
}

void Pfadtabelle(benchmark::State &state)
{
    TBaumDiagramm b = GrosserBaum(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        BerechneBaum2(b);
        benchmark::DoNotOptimize(b.Pfadegesamt);
    }
    state.counters["paths"] = b.Pfadegesamt;
}

void Lage(benchmark::State &state)
{
    TBaumDiagramm b = GrosserBaum(int(state.range(0)), int(state.range(1)));
    BerechneBaum2(b);
    for (auto _ : state)
        benchmark::DoNotOptimize(PositioniereBaum2(b, 0).P);
    state.counters["paths"] = b.Pfadegesamt;
}

} // namespace

BENCHMARK(Pfadtabelle)->Args({3, 4})->Args({12, 2000})->Unit(benchmark::kMillisecond);
BENCHMARK(Lage)->Args({3, 4})->Args({12, 2000})->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
