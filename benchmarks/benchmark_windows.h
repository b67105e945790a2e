// What the benchmarks of the graph window's drawing share: both windows created as the program
// creates them, with the settings in a temporary folder, deleted again at the end; the drawing
// area of 1000 x 700 pixels; and the program's main with the offscreen platform and the
// bundled fonts.
#pragma once

#include "platform/bitmap.h"
#include "platform/fonts.h"
#include "shell/settings_record.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/paint_box.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <functional>

struct TBenchmarkFenster
{
    QTemporaryDir ordner;
    explicit TBenchmarkFenster(bool zeigen = true)
    {
        SetzeEinstellungsOrdner(ordner.path());
        WaehleSprache(0);
        TBitmap::SetDefaultDpi(96);
        new TForm1;
        Form1->FormCreate(Form1);
        new TGraphik;
        Graphik->FormCreate(Graphik);
        if (zeigen) {
            Form1->show();
            Graphik->show();
        }
        Graphik->GraphikResize(Graphik);
    }
    ~TBenchmarkFenster()
    {
        delete Graphik;
        delete Form1;
        SetzeEinstellungsOrdner(QString());
    }
    TBenchmarkFenster(const TBenchmarkFenster &) = delete;
    TBenchmarkFenster &operator=(const TBenchmarkFenster &) = delete;

    // A drawing area of 1000 x 700 pixels showing -10 .. 10 by -7 .. 7 (50 pixels per cm).
    static void Zeichenflaeche1000x700()
    {
        Graphik->u1 = -10;
        Graphik->u2 = 10;
        Graphik->v1 = 7;
        Graphik->v2 = -7;
        Graphik->PaintBox1->setGeometry(0, 0, 1000, 700);
        Zeichenbitmap->SetSize(1000, 700);
        Bildschirmbitmap->SetSize(1000, 700);
        Graphik->rechts = 999;
        Graphik->unten = 699;
    }
};

// Runs the registered benchmarks on the offscreen platform; `danach` prints what the run
// measured.
inline int BenchmarkMain(int argc, char **argv, const std::function<void()> &danach = {})
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    LoadApplicationFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (danach)
        danach();
    return 0;
}
