// Time until the picture of each example of the Lyapunov library is complete: every example's
// map, sequence, window, passes and rotation drawn at 1000 x 700 (or the width and height given
// as arguments) on all cores (the colours are the first preset; colouring is a small part).
// A third argument limits the run to the examples whose name contains it. Prints one line per
// example and the slowest.
#include "fractals/fractal_raster.h"
#include "fractals/lyapunov_examples.h"

#include <QImage>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

TLjapunowbild Bild(const TLjapunowbeispiel &b)
{
    TLjapunowbild a;
    a.Xvon = b.Xvon;
    a.Xbis = b.Xbis;
    a.yvon = b.yvon;
    a.ybis = b.ybis;
    a.n1 = b.pre;
    a.n2 = b.sum;
    a.folge = QString::fromLatin1(b.folge);
    a.rotation = b.rotation;
    a.farben.farben = GibFarbpreset(1);
    a.farben.lambda0 = b.lambda;
    TLjapunowAbbildung &m = a.abbildung;
    m.art = b.abbildung;
    if (m.art == 1) {
        m.k1 = b.p[0];
        m.x0 = b.p[1];
    } else if (m.art == 2) {
        m.k2 = b.p[0];
        m.A = b.p[1];
        m.B = b.p[2];
        m.N = int(b.p[3]);
        m.M = int(b.p[4]);
        m.x0 = b.p[5];
    } else if (m.art == 3) {
        m.x0 = b.p[0];
        a.fText = QString::fromLatin1(b.f);
        a.gText = QString::fromLatin1(b.g);
    }
    if (b.cStart)
        a.rc = std::atof(b.cStart);
    return a;
}

} // namespace

int main(int argc, char **argv)
{
    const int breite = argc > 2 ? std::atoi(argv[1]) : 1000, hoehe = argc > 2 ? std::atoi(argv[2]) : 700;
    const QString filter = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    QImage bild(std::max(1, breite), std::max(1, hoehe), QImage::Format_RGB32);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    double langsamste = 0;
    QString welche;
    for (const TLjapunowbeispiel &b : GibLjapunowbeispiele()) {
        if (!filter.isEmpty() && !QString::fromUtf8(b.name).contains(filter))
            continue;
        const TLjapunowbild a = Bild(b);
        const auto start = std::chrono::steady_clock::now();
        ZeichneLjapunowRaster(a, bild, nullptr, 0);
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const QString name = QStringLiteral("%1 %2 (map %3, \"%4\")")
                                 .arg(b.nummer)
                                 .arg(QString::fromUtf8(b.name))
                                 .arg(b.abbildung)
                                 .arg(a.folge);
        std::printf("%-60s %8.1f ms\n", name.toUtf8().constData(), s * 1e3);
        if (s > langsamste) {
            langsamste = s;
            welche = name;
        }
    }
    std::printf("slowest: %s, %.1f ms (%d x %d, worker threads: %d)\n", welche.toUtf8().constData(),
                langsamste * 1e3, bild.width(), bild.height(), GibRasterThreads());
    return 0;
}
