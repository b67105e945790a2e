// The forward mapping per point, and whole coordinate systems drawn into a bitmap: the default
// view, and millimetre paper over 30 x 30 cm (the densest grid), linear and logarithmic.
#include "axes/axis_painter.h"
#include "axes/scale.h"
#include "platform/bitmap.h"
#include "platform/fonts.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

// Used both as the loop bound and in SetItemsProcessed, so the reported rate counts mapped points,
// not passes.
constexpr int kPunkte = 10000;

// v1 is the upper edge and v2 the lower, so callers pass v1 > v2. rechts and unten are the last
// pixel indices, not sizes: 650 stands for 651 columns.
TMassstab Ansicht(int u1, int u2, int v1, int v2, int rechts, int unten)
{
    TMassstab m;
    m.u1 = u1;
    m.u2 = u2;
    m.v1 = v1;
    m.v2 = v2;
    m.rechts = rechts;
    m.unten = unten;
    return m;
}

void BM_GibBildXY(benchmark::State &state)
{
    const TMassstab m = Ansicht(-6, 7, 7, -2, 650, 450);
    const TBildMassstab b = m.BildschirmMassstab();
    for (auto _ : state) {
        long long summe = 0;
        for (int i = 0; i < kPunkte; ++i) {
            // Runs from -6 to just below 7; i = 5000 gives 0.5. The squares reach almost 49, far
            // above v1 = 7, so points outside the visible range are mapped too.
            const long double x = -6 + 13.0L * i / kPunkte;
            summe += m.GibBildX(x, b) + m.GibBildY(x * x, b);
        }
        benchmark::DoNotOptimize(summe);
    }
    state.SetItemsProcessed(state.iterations() * kPunkte);
}
BENCHMARK(BM_GibBildXY);

void Zeichne(benchmark::State &state, const TMassstab &m, const TAchsenEinstellungen &e)
{
    LoadApplicationFonts();
    // One more than the last index in each direction, so that column rechts and row unten still
    // lie inside the bitmap.
    TBitmap bild(m.rechts + 1, m.unten + 1, 96);
    // Pixels per unit. The default view gives 650 / 13 = 50 and 450 / (-2 - 7) = -50; yF is
    // negative because pixel rows count downwards while v grows upwards.
    const double xF = double(m.rechts) / (m.u2 - m.u1), yF = double(m.unten) / (m.v2 - m.v1);
    for (auto _ : state) {
        ZeichneKoordinatensystem(bild.Canvas, m, e, true, xF, yF);
        benchmark::DoNotOptimize(bild.Image().constBits());
    }
}

void BM_StandardAnsicht(benchmark::State &state)
{
    Zeichne(state, Ansicht(-6, 7, 7, -2, 650, 450), TAchsenEinstellungen());
}
BENCHMARK(BM_StandardAnsicht)->Unit(benchmark::kMillisecond);

void BM_Millimeterpapier30cm(benchmark::State &state)
{
    TAchsenEinstellungen e;
    e.linemode = QStringLiteral("5 ");
    Zeichne(state, Ansicht(-15, 15, 15, -15, 1500, 1500), e);
}
BENCHMARK(BM_Millimeterpapier30cm)->Unit(benchmark::kMillisecond);

void BM_LogarithmischesPapier30cm(benchmark::State &state)
{
    TAchsenEinstellungen e;
    e.linemode = QStringLiteral("5 ");
    e.xLog = e.yLog = true;
    e.DekadeX = e.DekadeY = QStringLiteral("10");
    // Again 30 units over 1500 pixels, so the scale stays 50 pixels per unit as on the linear
    // paper.
    Zeichne(state, Ansicht(-1, 29, 29, -1, 1500, 1500), e);
}
BENCHMARK(BM_LogarithmischesPapier30cm)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Has to come before the QApplication, whose constructor picks the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
