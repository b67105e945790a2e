// The urn tree: the simulation's two walks (binary search on the cumulative bounds against the
// walk from the first path) on the largest tree of the page, six kinds over six draws with
// 46656 paths, and the time to lay out and draw that tree. Prints both walks' time per trial,
// their ratio, and the drawing time.
#include "painter/tree_primitives.h"
#include "painter/urn_tree.h"
#include "platform/bitmap.h"
#include "platform/fonts.h"
#include "stochastics/urn_simulation.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <chrono>
#include <cstdio>

namespace {

TBaumDiagramm GroessteUrne(qint32 versuche)
{
    TBaumDiagramm b;
    SetzeUrnenvorgaben(b);
    for (int i = 1; i <= 6; ++i)
        b.Kugel[i].Anzahl = 10 + i;
    b.Stufen = 6;
    b.MitZurueckLegen = true;
    b.Simulationsversuche = versuche;
    b.schritty = 0.05;
    BerechneUndAktualisiere(b, QLatin1Char(','));
    return b;
}

void BinaereSuche(benchmark::State &state)
{
    TBaumDiagramm b = GroessteUrne(static_cast<qint32>(state.range(0)));
    std::mt19937_64 zufall(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(SimuliereUrne(b, zufall));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void LinearerLauf(benchmark::State &state)
{
    TBaumDiagramm b = GroessteUrne(static_cast<qint32>(state.range(0)));
    std::mt19937_64 zufall(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(SimuliereUrneLinear(b, zufall));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The largest tree on a picture of 1600 x 4000 pixels: squeezed so that every leaf is in view
// (range 0: `schritty` 0.05 cm, 2400 cm high), or at the default `schritty` of 1 cm on a view
// of 40 x 100 cm, which shows a part of the 466 m of leaves (range 1).
void ZeichneGroesstenBaum(benchmark::State &state)
{
    TBaumDiagramm b = GroessteUrne(100);
    if (state.range(0) == 1) {
        b.schritty = 1;
        b.startlinksy = 0;
    }
    b.Nummer = b.Ergebnistupel = b.WKErgebnis = b.WKErgebnisProzent = true;
    const bool ganz = state.range(0) == 0;
    TMassstab m;
    m.u1 = 0, m.u2 = 40, m.v1 = ganz ? 1200 : 50, m.v2 = ganz ? -1200 : -50, m.rechts = 1600, m.unten = 4000;
    TBitmap bild(1601, 4001);
    TMalEinstellungen e;
    for (auto _ : state) {
        TZeichenkontext k(bild.Canvas, m, e, false, 40, ganz ? 1.6 : 40, 0, 0, false);
        const TUrnenbaum t = BerechneUndAktualisiere(b, QLatin1Char(','));
        ZeichneUrnenbaum(k, b, t);
    }
}

BENCHMARK(BinaereSuche)->Arg(1000001)->Unit(benchmark::kMillisecond);
BENCHMARK(LinearerLauf)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(ZeichneGroesstenBaum)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

double Sekunden(const std::function<void()> &f)
{
    const auto a = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    LoadApplicationFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    // Summary: time per trial of both walks on 46656 paths, their ratio, and the whole run of
    // 1,000,001 trials by binary search.
    TBaumDiagramm b = GroessteUrne(1000001);
    std::mt19937_64 z1(1);
    const double binaer = Sekunden([&] { SimuliereUrne(b, z1); });
    b.Simulationsversuche = 5000;
    std::mt19937_64 z2(1);
    const double linear = Sekunden([&] { SimuliereUrneLinear(b, z2); });
    const double jeBinaer = binaer / 1000001 * 1e9, jeLinear = linear / 5000 * 1e9;
    std::printf("\npaths %d: binary search %.1f ns per trial (%.3f s for 1000001 trials), "
                "linear walk %.1f ns per trial, ratio %.0f\n",
                int(b.WKArray.size()) - 1, jeBinaer, binaer, jeLinear, jeLinear / jeBinaer);
    return 0;
}
