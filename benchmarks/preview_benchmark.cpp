// Time of one frame of the construction preview at 1000 x 700 (the segment tool after its first
// click: background restore with the prompt box, the segment with its length, the hand-over to
// the paint box), of the same frame with a 10 cm set square instead (some 400 lines and arcs,
// 10 turned numbers), of a tick while the mouse rests, and of a full screen redraw of the same
// drawing. The animator ticks every 20 ms; after the run the frames' share of a tick and the
// segment frame's ratio to the full redraw are printed.
#include "benchmark_windows.h"
#include "document/document_globals.h"
#include "formula/function_object.h"
#include "functions/function_rows.h"
#include "geometry2d/drawing_instruments.h"
#include "geometry2d/paint_box_input.h"
#include "geometry2d/preview_readout.h"
#include "geometry2d/preview_tick.h"
#include "geometry2d/tool_modes.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/core/number_text.h"
#include "windows/graph_window.h"
#include "windows/paint_box.h"

#include <QTimer>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

namespace {

std::map<std::string, double> &Millisekunden()
{
    static std::map<std::string, double> m;
    return m;
}

// Both windows with three explicit rows, the drawing area 1000 x 700, and the segment tool
// after its first click at (-3, 1) with the drawing below while the benchmark runs.
struct TStreckenwerkzeug : TBenchmarkFenster
{
    std::vector<TVorschauabschnitt> vorher;
    TStreckenwerkzeug();
    ~TStreckenwerkzeug();
};

// The segment from the first point to the mouse with its length, as the segment tool draws it.
void Strecke(TVorschaukontext &k)
{
    TGraphik &g = *Graphik;
    BeginneVorschaubild(g, k);
    TCanvas &c = Bildschirmbitmap->Canvas;
    c.Pen.Color = 0x008000;
    c.Pen.Width = Vorschaustift(1.8, k.Schriftgroesse, g.zollfaktor);
    const int ax = GibPixelX(g, Flagge.x), ay = GibPixelY(g, Flagge.y);
    c.MoveTo(ax, ay);
    c.LineTo(k.pxMaus, k.pyMaus);
    c.Font.Size = k.Schriftgroesse;
    c.Brush.Style = bsClear;
    const double laenge = std::hypot(k.xMaus - Flagge.x, k.yMaus - Flagge.y);
    c.TextOut((ax + k.pxMaus) / 2, (ay + k.pyMaus) / 2, QStringLiteral("a = ") + FloatToTextFixed(laenge, 10, 2));
    ZeigeVorschaubild(g);
}

TStreckenwerkzeug::TStreckenwerkzeug()
{
    const char *zeilen[] = {"f(x) = sin(x)", "f(x) = x^3/10-x", "f(x) = exp(x/3)"};
    for (int i = 0; i < 3; ++i) {
        TFunktion &f = *Funktionszeilen[std::size_t(i + 1)];
        f.SetzeGleichung(QString::fromUtf8(zeilen[i]));
        f.SetzeChecked(true);
        SetzeFunktionsart(i + 1, faExplizit);
    }
    Graphik->Animator->stop();
    Zeichenflaeche1000x700();
    Graphik->ZeichneBildschirm();
    vorher = GibWerkzeug(1021)->Vorschau;
    SetzeVorschau(25, Strecke);
    Modusnummer = 1021;
    Flagge.x = -3;
    Flagge.y = 1;
}

TStreckenwerkzeug::~TStreckenwerkzeug()
{
    GibWerkzeug(1021)->Vorschau = vorher;
    Modusnummer = 1;
}

template <typename F>
void Miss(benchmark::State &state, const char *name, F schritt)
{
    double summe = 0;
    long n = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        schritt(n);
        summe += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        ++n;
    }
    if (n > 0)
        Millisekunden()[name] = summe / n;
}

// Ticks with the mouse moving every time, so every tick draws a frame.
void BewegteTakte(benchmark::State &state, const char *name)
{
    Miss(state, name, [](long n) {
        Mauszustand.movex = 600 + int(n % 50);
        Mauszustand.movey = 200 + int(n % 30);
        AnimatorTimer();
        benchmark::DoNotOptimize(Graphik->PaintBox1->Angezeigt().constBits());
    });
}

void Vorschaubild(benchmark::State &state)
{
    TStreckenwerkzeug werkzeug;
    BewegteTakte(state, "frame");
}
BENCHMARK(Vorschaubild)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The set square with its zero on the first point and its edge towards the mouse.
void Geodreieck(TVorschaukontext &k)
{
    TGraphik &g = *Graphik;
    BeginneVorschaubild(g, k);
    TInstrumentangaben a;
    a.Text = QStringLiteral("45°");
    a.Text2 = QStringLiteral("5,0");
    a.xZiel = k.xMaus, a.yZiel = k.yMaus;
    a.xNull = Flagge.x, a.yNull = Flagge.y;
    a.Laenge = 10;
    ZeichneGeodreieck(Bildschirmbitmap->Canvas, GibInstrumentlage(g, k), a);
    ZeigeVorschaubild(g);
}

void GeodreieckVorschaubild(benchmark::State &state)
{
    TStreckenwerkzeug werkzeug;
    SetzeVorschau(25, Geodreieck);
    BewegteTakte(state, "setsquare");
}
BENCHMARK(GeodreieckVorschaubild)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void TaktInRuhe(benchmark::State &state)
{
    TStreckenwerkzeug werkzeug;
    Mauszustand.movex = 600;
    Mauszustand.movey = 200;
    AnimatorTimer();
    Miss(state, "rest", [](long) { AnimatorTimer(); });
}
BENCHMARK(TaktInRuhe)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void VollesNeuzeichnen(benchmark::State &state)
{
    TStreckenwerkzeug werkzeug;
    Miss(state, "redraw", [](long) {
        Graphik->ZeichneBildschirm();
        benchmark::DoNotOptimize(Graphik->PaintBox1->Angezeigt().constBits());
    });
}
BENCHMARK(VollesNeuzeichnen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    return BenchmarkMain(argc, argv, [] {
        const auto &m = Millisekunden();
        if (!m.count("frame") || !m.count("rest") || !m.count("redraw"))
            return;
        const double bild = m.at("frame");
        std::printf("preview frame: %.3f ms (%.1f %% of the 20 ms tick, %.2f of a full redraw of %.3f ms); "
                    "tick at rest: %.4f ms\n",
                    bild, 100 * bild / 20, bild / m.at("redraw"), m.at("redraw"), m.at("rest"));
        if (m.count("setsquare"))
            std::printf("set-square frame: %.3f ms (%.1f %% of the 20 ms tick, ratio %.3f)\n", m.at("setsquare"),
                        100 * m.at("setsquare") / 20, m.at("setsquare") / 20);
    });
}
