// Drawing speed of the canvas on a screen-sized picture: the grid lines of millimetre paper,
// large filled circles, NotXor rubber bands, and text.
#include "platform/bitmap.h"
#include "platform/fonts.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

namespace {

constexpr int kBreite = 1200;
constexpr int kHoehe = 900;

void GitterLinien(benchmark::State &state)
{
    TBitmap bild(kBreite, kHoehe);
    bild.Canvas.Pen.Color = clSilver;
    for (auto _ : state) {
        for (int i = 0; i < 300; ++i) {
            bild.Canvas.MoveTo(i * 4, 0);
            bild.Canvas.LineTo(i * 4, kHoehe);
            bild.Canvas.MoveTo(0, i * 3);
            bild.Canvas.LineTo(kBreite, i * 3);
        }
        benchmark::DoNotOptimize(bild.Image().constBits());
    }
    state.SetItemsProcessed(state.iterations() * 600);
}
BENCHMARK(GitterLinien);

// The argument is the pen width. The circle has its centre at (600, 450) and a diameter of 800;
// the two radial points of the pie lie straight to the right of the centre and straight above it.
void GrosserKreis(benchmark::State &state)
{
    TBitmap bild(kBreite, kHoehe);
    bild.Canvas.Brush.Color = clYellow;
    bild.Canvas.Pen.Width = int(state.range(0));
    for (auto _ : state) {
        bild.Canvas.Ellipse(200, 50, 1000, 850);
        bild.Canvas.Pie(200, 50, 1000, 850, 1000, 450, 600, 50);
        benchmark::DoNotOptimize(bild.Image().constBits());
    }
}
BENCHMARK(GrosserKreis)->Arg(1)->Arg(3);

// With NotXor, drawing the same rectangle a second time restores the pixels, so the passes
// alternately draw and erase the band.
void Gummiband(benchmark::State &state)
{
    TBitmap bild(kBreite, kHoehe);
    bild.Canvas.Pen.Mode = pmNotXor;
    bild.Canvas.Pen.Style = psDash;
    bild.Canvas.Brush.Style = bsClear;
    for (auto _ : state) {
        bild.Canvas.Rectangle(100, 100, 300, 250);
        benchmark::DoNotOptimize(bild.Image().constBits());
    }
}
BENCHMARK(Gummiband);

void Text(benchmark::State &state)
{
    TBitmap bild(kBreite, kHoehe);
    bild.Canvas.Brush.Style = bsClear;
    bild.Canvas.Font.Size = 10;
    for (auto _ : state) {
        // The texts step down diagonally; the last one starts at (990, 745), still inside the
        // picture.
        for (int i = 0; i < 50; ++i)
            bild.Canvas.TextOut(10 + i * 20, 10 + i * 15, QStringLiteral("-3,5"));
        // The width measurement is part of the timed pass but not of the 50 items.
        benchmark::DoNotOptimize(bild.Canvas.TextWidth(QStringLiteral("-3,5")));
    }
    state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(Text);

} // namespace

int main(int argc, char **argv)
{
    // Only a default: a platform already set in the environment is kept. It must be decided before
    // QGuiApplication is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    LoadApplicationFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
