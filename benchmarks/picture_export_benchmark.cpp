// The picture export of the default function view (a fresh program's window and document)
// at 130 and at 500 pixels per cm: time and peak memory per megapixel of the picture, and
// their ratio between the two resolutions (printed after the runs).
#include "benchmark_windows.h"
#include "document/document_globals.h"
#include "export/picture_export.h"
#include "platform/bitmap.h"
#include "platform/fonts.h"
#include "shell/settings_record.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <map>

#include <malloc.h>

namespace {

// Resident memory figures of this process in KiB ("VmHWM" peak, "VmRSS" now).
long Speicher(const char *feld)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &zeile : status.readAll().split('\n'))
        if (zeile.startsWith(feld))
            return zeile.mid(int(qstrlen(feld)) + 1).trimmed().split(' ').first().toLong();
    return 0;
}

// Starts a new peak: the kernel sets the peak to the present resident size.
void SetzeSpitzeZurueck()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

struct TErgebnis
{
    double msProMp = 0, mibProMp = 0;
};
std::map<int, TErgebnis> ergebnisse;

void Export(benchmark::State &state)
{
    const int p = int(state.range(0));
    TBenchmarkFenster fenster(false);

    double megapixel = 0, sekunden = 0, spitzeKib = 0;
    int laeufe = 0;
    for (auto _ : state) {
        SetzeSpitzeZurueck();
        const long vorher = Speicher("VmRSS:");
        const auto start = std::chrono::steady_clock::now();
        std::optional<QImage> bild = ZeichneGrafikBitmap(*Graphik, p);
        const auto ende = std::chrono::steady_clock::now();
        spitzeKib += double(Speicher("VmHWM:") - vorher);
        sekunden += std::chrono::duration<double>(ende - start).count();
        if (bild)
            megapixel = double(bild->width()) * bild->height() / 1e6;
        ++laeufe;
        benchmark::DoNotOptimize(bild);
    }
    TErgebnis &e = ergebnisse[p];
    e.msProMp = sekunden * 1000 / laeufe / megapixel;
    e.mibProMp = spitzeKib / 1024 / laeufe / megapixel;
    state.counters["megapixel"] = megapixel;
    state.counters["ms_per_MP"] = e.msProMp;
    state.counters["peak_MiB_per_MP"] = e.mibProMp;
}
BENCHMARK(Export)->Arg(130)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    // Large blocks always come fresh from the system and go back when freed, so the resident
    // peak of a run counts what that run allocated.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    return BenchmarkMain(argc, argv, [] {
        if (ergebnisse.count(130) && ergebnisse.count(500)) {
            const TErgebnis &a = ergebnisse[130], &b = ergebnisse[500];
            std::printf("per megapixel, 500 px/cm over 130 px/cm: time %.2f, peak memory %.2f\n",
                        b.msProMp / a.msProMp, b.mibProMp / a.mibProMp);
        }
    });
}
