// Time of one full screen redraw of a 1000 x 700 graph window showing nine explicit rows
// (one of them a family of nine members), with axes and grid. The animator redraws every
// 20 ms, so this must stay well below that.
#include "benchmark_windows.h"
#include "document/document_globals.h"
#include "formula/function_object.h"
#include "functions/function_rows.h"
#include "painter/sample_store.h"
#include "platform/bitmap.h"
#include "platform/fonts.h"
#include "platform/stroke_runs.h"
#include "shell/settings_record.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/paint_box.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

namespace {

struct TZeile
{
    const char *gleichung;
    int stil;
};

// Rows 1..9: sin, a cubic, the family a*x^2 (a = -2 .. 2 step 0.5) and six more, in
// solid, dotted and dashed styles.
const TZeile kZeilen[9] = {
    {"f(x) = sin(x)", 1},       {"f(x) = x^3/10-x", 0},   {"f(x,a) = a*x^2", 0},
    {"f(x) = cos(2x)+2", 4},    {"f(x) = exp(x/3)", 3},   {"f(x) = sqrt(x+5)", 2},
    {"f(x) = 1/(x-1)", 1},      {"f(x) = abs(x)-3", 6},   {"f(x) = ln(x^2+1)-4", 0},
};

// `behalten`: the samples and the wide lines' pixel runs are kept from one redraw to the next, as
// in the program; otherwise every redraw evaluates and strokes everything afresh.
void Redraw(benchmark::State &state, bool behalten)
{
    TBenchmarkFenster fenster;

    for (int i = 0; i < 9; ++i) {
        TFunktion &f = *Funktionszeilen[std::size_t(i + 1)];
        f.SetzeGleichung(QString::fromUtf8(kZeilen[i].gleichung));
        f.SetzeZustand(i == 2 ? QStringLiteral(" Funktionenschar ") : QStringLiteral(" Funktion "));
        f.SetzeStaerke(kZeilen[i].stil);
        f.SetzeChecked(true);
        f.SetzeTvon(-2);
        f.SetzeTbis(2);
        f.SetzeTstep(0.5);
        SetzeFunktionsart(i + 1, faExplizit);
    }
    TBenchmarkFenster::Zeichenflaeche1000x700();

    for (auto _ : state) {
        if (!behalten) {
            VergissAbtastwerte();
            VergissGespeicherteStriche();
        }
        Graphik->ZeichneBildschirm();
        benchmark::DoNotOptimize(Graphik->PaintBox1->Angezeigt().constBits());
    }
}
BENCHMARK_CAPTURE(Redraw, kept, true)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Redraw, afresh, false)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    return BenchmarkMain(argc, argv);
}
