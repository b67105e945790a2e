// Time until the picture of each example of the Lyapunov library is complete: every example's
// map, sequence, window, passes and rotation drawn at 1000 x 700 (or the width and height given
// as arguments) on all cores (the colours are the first preset; colouring is a small part).
// A third argument limits the run to the examples whose name contains it (empty: all); with a
// fourth, a folder, each picture is saved there as a PNG file, and the default view as
// "standard.png", so that the pictures of two builds can be compared. Prints one line per
// example and the slowest.
#include "fractals/fractal_raster.h"
#include "fractals/lyapunov_examples.h"

#include <QDir>
#include <QImage>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    const int breite = argc > 2 ? std::atoi(argv[1]) : 1000, hoehe = argc > 2 ? std::atoi(argv[2]) : 700;
    const QString filter = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    const QString ordner = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString();
    QImage bild(std::max(1, breite), std::max(1, hoehe), QImage::Format_RGB32);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    double langsamste = 0;
    QString welche;
    if (!ordner.isEmpty()) {
        QDir().mkpath(ordner);
        TLjapunowbild standard;
        standard.farben.farben = GibFarbpreset(1);
        ZeichneLjapunowRaster(standard, bild, nullptr, 0);
        bild.save(ordner + QStringLiteral("/standard.png"));
    }
    int lfd = 0;
    for (const TLjapunowbeispiel &b : GibLjapunowbeispiele()) {
        ++lfd;
        if (!filter.isEmpty() && !QString::fromUtf8(b.name).contains(filter))
            continue;
        const TLjapunowbild a = GibLjapunowbeispielbild(b);
        const auto start = std::chrono::steady_clock::now();
        ZeichneLjapunowRaster(a, bild, nullptr, 0);
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const QString name = QStringLiteral("%1 %2 (map %3, \"%4\")")
                                 .arg(b.nummer)
                                 .arg(QString::fromUtf8(b.name))
                                 .arg(b.abbildung)
                                 .arg(a.folge);
        std::printf("%-60s %8.1f ms\n", name.toUtf8().constData(), s * 1e3);
        if (!ordner.isEmpty())
            bild.save(QStringLiteral("%1/%2.png").arg(ordner).arg(lfd, 2, 10, QLatin1Char('0')));
        if (s > langsamste) {
            langsamste = s;
            welche = name;
        }
    }
    std::printf("slowest: %s, %.1f ms (%d x %d, worker threads: %d)\n", welche.toUtf8().constData(),
                langsamste * 1e3, bild.width(), bild.height(), GibRasterThreads());
    return 0;
}
