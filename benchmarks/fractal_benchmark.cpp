// Speed of the fractal pictures: the default Mandelbrot view at 1000 x 700 with the default
// iteration limit, a deep zoom with limit 2000 and the default Lyapunov view, each drawn by the
// plain one-thread loop and by the column bands on all cores. Besides the benchmark table it
// prints, from one more measurement in the same run, the time per picture, the iterations per
// second, the ratio of the threaded drawing to the one-thread loop and the ratio to the
// reference loop of ../shared/bench/fractal-compare (built and run in the same run).
#include "fractals/escape_time.h"
#include "fractals/fractal_raster.h"
#include "fractals/fractal_raster_kern.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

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

// The kernel of formula 0 with its smoothed counts on one thread: scalar (0), the vector kernel
// in SSE2 pairs (1), with AVX2 (2) or with AVX-512 (3, each where the processor has it); over
// the deep zoom's first 40 columns (second argument 0) or every 25th column of the default view
// (1).
void BM_Kern(benchmark::State &state)
{
    const TFraktalbild a = state.range(1) ? Standardansicht() : TieferZoom();
    const double dx = (a.Xbis - a.Xvon) / kBreite, dy = (a.ybis - a.yvon) / kHoehe;
    const int art = int(state.range(0));
    const TKernPfad pfad = art == 3 ? TKernPfad::Avx512 : art == 2 ? TKernPfad::Avx2 : TKernPfad::Sse2;
    if (art > 0 && GibKernPfad() < pfad) {
        state.SkipWithError("the processor lacks this path");
        return;
    }
    std::vector<double> zx(kHoehe, 0.0), zy(kHoehe, 0.0), cx(kHoehe), cy(kHoehe), Z(kHoehe), B(kHoehe);
    std::unique_ptr<bool[]> blieb(new bool[kHoehe]);
    for (auto _ : state) {
        double summe = 0;
        const int schritt = state.range(1) ? 25 : 1;
        for (int x = 0; x < 40 * schritt; x += schritt) {
            for (int y = 0; y < kHoehe; ++y) {
                cx[std::size_t(y)] = x * dx + a.Xvon;
                cy[std::size_t(y)] = y * dy + a.yvon;
            }
            if (art > 0) {
                IteriereFraktalReihe(kHoehe, zx.data(), zy.data(), cx.data(), cy.data(), a.nmax, a.R, 0, a.d,
                                     Z.data(), B.data(), blieb.get(), pfad);
            } else {
                for (std::size_t y = 0; y < std::size_t(kHoehe); ++y)
                    IteriereFraktalpunkt({0, 0}, {cx[y], cy[y]}, a.nmax, a.R, 0, a.d, Z[y], B[y]);
            }
            for (double z : Z)
                summe += z;
        }
        benchmark::DoNotOptimize(summe);
    }
}
BENCHMARK(BM_Kern)->ArgsProduct({{0, 1, 2, 3}, {0, 1}})->Unit(benchmark::kMillisecond);

// Args: 1 = the plain loop, 0 = one worker per core.
BENCHMARK_CAPTURE(BM_Mandelbrot, Standard, Standardansicht())->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Mandelbrot, TieferZoom, TieferZoom())->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Ljapunow)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

template <typename F>
double Bestzeit(F &&f, int laeufe = 3)
{
    double beste = 1e30;
    for (int i = 0; i < laeufe; ++i)
        beste = std::min(beste, Sekunden(f));
    return beste;
}

// The reference loop of ../shared/bench/fractal-compare (next to the checkout, or the path in
// FRACTAL_REFERENCE), built with g++ -O3 -march=native into a temporary folder and run: its
// iterations per second with 4-wide vectors on every core, by view name. Empty when it cannot
// be found or built.
std::map<std::string, double> Referenzwerte()
{
    std::vector<std::string> orte;
    if (const char *pfad = std::getenv("FRACTAL_REFERENCE"))
        orte.emplace_back(pfad);
    for (const char *oben : {"/../shared", "/../../shared"})
        orte.push_back(std::string(SCHULMATHE_SOURCE_DIR) + oben + "/bench/fractal-compare/mandel_reference.cpp");
    std::string quelle;
    for (const std::string &o : orte)
        if (std::filesystem::exists(o)) {
            quelle = o;
            break;
        }
    std::map<std::string, double> werte;
    if (quelle.empty()) {
        std::printf("reference: mandel_reference.cpp not found (set FRACTAL_REFERENCE)\n");
        return werte;
    }
    const std::filesystem::path ziel =
        std::filesystem::temp_directory_path() / ("mandel_reference_" + std::to_string(getpid()));
    const std::string bauen = "g++ -O3 -march=native -std=c++20 -pthread '" + quelle + "' -o '" + ziel.string() + "'";
    if (std::system(bauen.c_str()) != 0) {
        std::printf("reference: could not build %s\n", quelle.c_str());
        return werte;
    }
    if (FILE *aus = popen(("'" + ziel.string() + "'").c_str(), "r")) {
        char zeile[512];
        while (std::fgets(zeile, sizeof zeile, aus)) {
            // "<view name>   <scalar 1 thread>   <vector threaded>"
            std::string text(zeile);
            const auto ende = text.find_last_not_of(" \n");
            const auto luecke = text.find_last_of(' ', ende);
            if (ende == std::string::npos || luecke == std::string::npos)
                continue;
            char *rest = nullptr;
            const double wert = std::strtod(text.c_str() + luecke + 1, &rest);
            if (rest == text.c_str() + luecke + 1 || wert <= 0)
                continue;
            const auto name = text.substr(0, text.find("  "));
            werte[name] = wert;
        }
        pclose(aus);
    }
    std::filesystem::remove(ziel);
    return werte;
}

void Zusammenfassung()
{
    std::printf("\n%-22s %12s %12s %14s %8s %10s\n", "picture (1000 x 700)", "1 thread", "threaded",
                "steps/s (thr.)", "ratio", "to ref.");
    QImage bild(kBreite, kHoehe, QImage::Format_RGB32);
    const std::pair<const char *, TFraktalbild> ansichten[] = {{"Mandelbrot default", Standardansicht()},
                                                              {"deep zoom, nmax 2000", TieferZoom()}};
    // The threaded figures are taken before and after the reference runs (best of both), so
    // both sides see the same load.
    double viele[2];
    for (int i = 0; i < 2; ++i)
        viele[i] = Bestzeit([&] { ZeichneFraktalRaster(ansichten[i].second, bild, nullptr, 0); });
    const std::map<std::string, double> referenz = Referenzwerte();
    for (int i = 0; i < 2; ++i) {
        const auto &[name, a] = ansichten[i];
        viele[i] = std::min(viele[i], Bestzeit([&] { ZeichneFraktalRaster(a, bild, nullptr, 0); }));
        const double eins = Bestzeit([&] { ZeichneFraktalRaster(a, bild, nullptr, 1); }, 1);
        const double schritte = Schritte(a) / viele[i];
        std::printf("%-22s %10.1f ms %10.1f ms %14.3g %7.2fx", name, eins * 1e3, viele[i] * 1e3, schritte,
                    eins / viele[i]);
        const auto r = referenz.find(name);
        if (r != referenz.end())
            std::printf(" %9.2fx\n", schritte / r->second);
        else
            std::printf(" %10s\n", "-");
    }
    const TLjapunowbild l = Ljapunowansicht();
    const double eins = Bestzeit([&] { ZeichneLjapunowRaster(l, bild, nullptr, 1); }, 1);
    const double vieleL = Bestzeit([&] { ZeichneLjapunowRaster(l, bild, nullptr, 0); });
    std::printf("%-22s %10.1f ms %10.1f ms %14.3g %7.2fx\n", "Lyapunov default", eins * 1e3, vieleL * 1e3,
                LjapunowSchritte(l) / vieleL, eins / vieleL);
    std::printf("worker threads: %d; vector kernel: %s; \"to ref.\" is the threaded steps/s over the reference's "
                "vector threaded iterations/s in this run\n",
                GibRasterThreads(),
                GibKernPfad() == TKernPfad::Avx512 ? "AVX-512" : GibKernPfad() == TKernPfad::Avx2 ? "AVX2" : "SSE2");
    for (const auto &[name, wert] : referenz)
        std::printf("reference %-22s %.3g iterations/s\n", name.c_str(), wert);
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
