// Speed of the fractal pictures: the default Mandelbrot view at 1000 x 700 with the default
// iteration limit, a deep zoom with limit 2000 and the default Lyapunov view, each drawn by the
// plain one-thread loop and by the column bands on all cores. Besides the benchmark table it
// prints, from one more measurement in the same run, the time per picture, the iterations per
// second and the ratio of the threaded drawing to the one-thread loop.
#include "fractals/escape_time.h"
#include "fractals/fractal_raster.h"
#include "fractals/fractal_raster_kern.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kBreite = 1000, kHoehe = 700;

TFraktalbild Standardansicht()
{
    TFraktalbild a;
    a.farben.farben = GibFarbpreset(1);
    a.yvon = 1.4;
    a.ybis = -1.4;
    return a;
}

TFraktalbild TieferZoom()
{
    // Seahorse valley, 1.5e-4 wide.
    TFraktalbild a = Standardansicht();
    const double mx = -0.743643887037151, my = 0.131825904205330, halb = 0.75e-4;
    a.Xvon = mx - halb;
    a.Xbis = mx + halb;
    a.yvon = my + halb * kHoehe / kBreite;
    a.ybis = my - halb * kHoehe / kBreite;
    a.nmax = 2000;
    return a;
}

TLjapunowbild Ljapunowansicht()
{
    TLjapunowbild a;
    a.farben.farben = GibFarbpreset(1);
    return a;
}

// Escape-time steps of a picture, counted from the smoothed counts (an escaped point made
// ceil(count) steps, a point that stays nmax).
double Schritte(const TFraktalbild &a)
{
    QVector<QVector<double>> werte, betrag2;
    TVorschauCache cache{&werte, &betrag2, false};
    QImage bild(kBreite, kHoehe, QImage::Format_RGB32);
    ZeichneFraktalRaster(a, bild, &cache, 0);
    double summe = 0;
    for (const auto &spalte : werte)
        for (double z : spalte)
            summe += z > a.nmax ? a.nmax : std::ceil(z);
    return summe;
}

double LjapunowSchritte(const TLjapunowbild &a)
{
    return double(kBreite) * kHoehe * (a.n1 + a.n2) * a.folge.size();
}

template <typename F>
double Sekunden(F &&f)
{
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_Mandelbrot(benchmark::State &state, TFraktalbild a)
{
    QImage bild(kBreite, kHoehe, QImage::Format_RGB32);
    const int threads = int(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(ZeichneFraktalRaster(a, bild, nullptr, threads));
    state.counters["Schritte/s"] =
        benchmark::Counter(Schritte(a) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_Ljapunow(benchmark::State &state)
{
    const TLjapunowbild a = Ljapunowansicht();
    QImage bild(kBreite, kHoehe, QImage::Format_RGB32);
    const int threads = int(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(ZeichneLjapunowRaster(a, bild, nullptr, threads));
    state.counters["Schritte/s"] = benchmark::Counter(LjapunowSchritte(a) * double(state.iterations()),
                                                      benchmark::Counter::kIsRate);
}

// The kernel of formula 0 alone over the deep zoom's first 40 columns: scalar (0), the vector
// kernel in SSE2 pairs (1) or with AVX2 (2, where the processor has it).
void BM_Kern(benchmark::State &state)
{
    const TFraktalbild a = TieferZoom();
    const double dx = (a.Xbis - a.Xvon) / kBreite, dy = (a.ybis - a.yvon) / kHoehe;
    const int art = int(state.range(0));
    if (art == 2 && GibKernPfad() != TKernPfad::Avx2) {
        state.SkipWithError("no AVX2");
        return;
    }
    for (auto _ : state) {
        double summe = 0;
        for (int x = 0; x < 40; ++x) {
            for (int y = 0; y + kKernSpuren <= kHoehe; y += kKernSpuren) {
                TComplex z0[kKernSpuren] = {}, c[kKernSpuren];
                double Z[kKernSpuren], B[kKernSpuren];
                bool blieb[kKernSpuren];
                for (int k = 0; k < kKernSpuren; ++k)
                    c[k] = {x * dx + a.Xvon, (y + k) * dy + a.yvon};
                if (art > 0) {
                    IteriereFraktalAcht(z0, c, a.nmax, a.R, 0, a.d, Z, B, blieb,
                                        art == 2 ? TKernPfad::Avx2 : TKernPfad::Sse2);
                } else {
                    for (int k = 0; k < kKernSpuren; ++k)
                        IteriereFraktalpunkt(z0[k], c[k], a.nmax, a.R, 0, a.d, Z[k], B[k]);
                }
                for (double z : Z)
                    summe += z;
            }
        }
        benchmark::DoNotOptimize(summe);
    }
}
BENCHMARK(BM_Kern)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Args: 1 = the plain loop, 0 = one worker per core.
BENCHMARK_CAPTURE(BM_Mandelbrot, Standard, Standardansicht())->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Mandelbrot, TieferZoom, TieferZoom())->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Ljapunow)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void Zusammenfassung()
{
    std::printf("\n%-22s %12s %12s %14s %8s\n", "picture (1000 x 700)", "1 thread", "threaded",
                "steps/s (thr.)", "ratio");
    auto zeile = [](const char *name, double eins, double viele, double schritte) {
        std::printf("%-22s %10.1f ms %10.1f ms %14.3g %7.2fx\n", name, eins * 1e3, viele * 1e3,
                    schritte / viele, eins / viele);
    };
    QImage bild(kBreite, kHoehe, QImage::Format_RGB32);
    for (const auto &[name, a] : {std::pair{"Mandelbrot default", Standardansicht()},
                                  std::pair{"deep zoom, nmax 2000", TieferZoom()}}) {
        const double eins = Sekunden([&] { ZeichneFraktalRaster(a, bild, nullptr, 1); });
        const double viele = Sekunden([&] { ZeichneFraktalRaster(a, bild, nullptr, 0); });
        zeile(name, eins, viele, Schritte(a));
    }
    const TLjapunowbild l = Ljapunowansicht();
    const double eins = Sekunden([&] { ZeichneLjapunowRaster(l, bild, nullptr, 1); });
    const double viele = Sekunden([&] { ZeichneLjapunowRaster(l, bild, nullptr, 0); });
    zeile("Lyapunov default", eins, viele, LjapunowSchritte(l));
    std::printf("worker threads: %d\n", GibRasterThreads());
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Zusammenfassung();
    return 0;
}
