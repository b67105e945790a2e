// Frame times of the 3D widgets turning a surface of 100 x 100 points by 0.4 degrees per frame
// for a full turn, in a 1000 x 700 picture on one core:
//  (a) the 9,801 cells depth-sorted, filled, with mesh lines and the box (projection library);
//  (b) the surface's u- and v-lines, 19,800 line items, in the rotatable viewer;
// each against the same lines drawn unsorted and unfilled in the same run. Prints the median
// and 95th-percentile frame times, frames per second and the ratio to the plain lines.
#include "platform/rot3d.h"
#include "platform/view3d/projection3d.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kPunkte = 100;
constexpr int kBreite = 1000, kHoehe = 700;
constexpr double kSchritt = 0.4;
constexpr double kLupe = 0.55;

// The surface z = 2 sin(x) cos(y) on -3..3 squared, in scene units of a 4000 box.
std::vector<TPunkt3D> Flaeche()
{
    std::vector<TPunkt3D> p;
    p.reserve(kPunkte * kPunkte);
    for (int i = 0; i < kPunkte; ++i)
        for (int j = 0; j < kPunkte; ++j) {
            const double x = -3 + 6.0 * i / (kPunkte - 1), y = -3 + 6.0 * j / (kPunkte - 1);
            p.push_back({x * 4000 / 6, y * 4000 / 6, -2 * std::sin(x) * std::cos(y) * 4000 / 6});
        }
    return p;
}

const TPunkt3D &P(const std::vector<TPunkt3D> &f, int i, int j)
{
    return f[std::size_t(i * kPunkte + j)];
}

struct TMessung
{
    double median = 0, p95 = 0;
};

template <class Zeichne>
TMessung Messe(Zeichne &&zeichne)
{
    std::vector<double> zeiten;
    for (double winkel = 0; winkel < 360; winkel += kSchritt) {
        const auto start = std::chrono::steady_clock::now();
        zeichne(winkel);
        zeiten.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(zeiten.begin(), zeiten.end());
    return {zeiten[zeiten.size() / 2], zeiten[std::size_t(zeiten.size() * 0.95)]};
}

TProjektion3D Sicht(double winkel)
{
    return TProjektion3D(294, 0, 45 + winkel, kLupe, {}, QPointF(kBreite / 2.0, kHoehe / 2.0));
}

// The plain lines: every u- and v-segment projected and drawn, no sorting, no filling.
void Linien(QPainter &painter, const std::vector<TPunkt3D> &f, const TProjektion3D &p)
{
    painter.setPen(QColor(0, 0, 128));
    for (int i = 0; i < kPunkte; ++i)
        for (int j = 0; j + 1 < kPunkte; ++j) {
            painter.drawLine(p.Bild(P(f, i, j)), p.Bild(P(f, i, j + 1)));
            painter.drawLine(p.Bild(P(f, j, i)), p.Bild(P(f, j + 1, i)));
        }
}

void Bericht(benchmark::State &state, const TMessung &m, const TMessung &basis)
{
    state.counters["median_ms"] = m.median;
    state.counters["p95_ms"] = m.p95;
    state.counters["fps"] = 1000.0 / m.median;
    state.counters["plain_median_ms"] = basis.median;
    state.counters["ratio_to_plain"] = m.median / basis.median;
}

void Zellen(benchmark::State &state)
{
    const std::vector<TPunkt3D> f = Flaeche();
    QImage bild(kBreite, kHoehe, QImage::Format_RGB32);
    const TQuader quader({}, 4000);
    const TQuaderFarben farben;
    // The colour scale of the cells, by depth.
    std::vector<QBrush> pinsel;
    for (int k = 0; k < 64; ++k)
        pinsel.emplace_back(QColor::fromHsvF(0.66 * k / 63.0, 0.8, 0.9));
    std::vector<QPointF> bildpunkte(f.size());
    std::vector<double> punkttiefe(f.size()), tiefen(std::size_t((kPunkte - 1) * (kPunkte - 1)));
    std::vector<int> ordnung;
    for (auto _ : state) {
        const TMessung m = Messe([&](double winkel) {
            QPainter painter(&bild);
            bild.fill(Qt::white);
            const TProjektion3D p = Sicht(winkel);
            ZeichneQuaderHinten(painter, p, quader, bbFaces, farben);
            // Each grid point is projected once; a cell takes the mean depth of its corners.
            for (std::size_t k = 0; k < f.size(); ++k) {
                bildpunkte[k] = p.Bild(f[k]);
                punkttiefe[k] = p.Tiefe(f[k]);
            }
            for (int i = 0; i + 1 < kPunkte; ++i)
                for (int j = 0; j + 1 < kPunkte; ++j) {
                    const std::size_t a = std::size_t(i * kPunkte + j);
                    tiefen[std::size_t(i * (kPunkte - 1) + j)] =
                        (punkttiefe[a] + punkttiefe[a + 1] + punkttiefe[a + kPunkte] + punkttiefe[a + kPunkte + 1]) / 4;
                }
            Tiefenordnung(tiefen, ordnung);
            painter.setPen(QColor(0, 0, 128));
            QPointF ecken[4];
            for (int k : ordnung) {
                const int i = k / (kPunkte - 1), j = k % (kPunkte - 1);
                const std::size_t a = std::size_t(i * kPunkte + j);
                ecken[0] = bildpunkte[a];
                ecken[1] = bildpunkte[a + kPunkte];
                ecken[2] = bildpunkte[a + kPunkte + 1];
                ecken[3] = bildpunkte[a + 1];
                const int farbe = std::clamp(int((f[a].z + 2700) / 5400 * 63), 0, 63);
                painter.setBrush(pinsel[std::size_t(farbe)]);
                painter.drawConvexPolygon(ecken, 4);
            }
            ZeichneQuaderVorn(painter, p, quader, bbFaces, farben);
        });
        const TMessung basis = Messe([&](double winkel) {
            QPainter painter(&bild);
            bild.fill(Qt::white);
            Linien(painter, f, Sicht(winkel));
        });
        Bericht(state, m, basis);
    }
}
BENCHMARK(Zellen)->Iterations(1)->Unit(benchmark::kMillisecond);

void Viewerlinien(benchmark::State &state)
{
    const std::vector<TPunkt3D> f = Flaeche();
    TRot3D viewer;
    viewer.resize(kBreite, kHoehe);
    viewer.OriginX = viewer.OriginY = viewer.OriginZ = 0;
    viewer.Magnification = kLupe;
    viewer.ColorData = 0x800000;
    for (int i = 0; i < kPunkte; ++i) {
        viewer.Moveto(P(f, i, 0).x, P(f, i, 0).y, P(f, i, 0).z);
        for (int j = 1; j < kPunkte; ++j)
            viewer.Drawto(P(f, i, j).x, P(f, i, j).y, P(f, i, j).z);
    }
    for (int j = 0; j < kPunkte; ++j) {
        viewer.Moveto(P(f, 0, j).x, P(f, 0, j).y, P(f, 0, j).z);
        for (int i = 1; i < kPunkte; ++i)
            viewer.Drawto(P(f, i, j).x, P(f, i, j).y, P(f, i, j).z);
    }
    QImage bild(kBreite, kHoehe, QImage::Format_RGB32);
    for (auto _ : state) {
        const TMessung m = Messe([&](double winkel) {
            viewer.SetViewAngles(294, 0, 45 + winkel);
            QPainter painter(&bild);
            viewer.Zeichne(painter, bild.size());
        });
        const TMessung basis = Messe([&](double winkel) {
            QPainter painter(&bild);
            bild.fill(Qt::white);
            Linien(painter, f, Sicht(winkel));
        });
        Bericht(state, m, basis);
        state.counters["items"] = viewer.ItemCount();
    }
}
BENCHMARK(Viewerlinien)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
