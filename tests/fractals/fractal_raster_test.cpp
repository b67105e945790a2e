#include "fractals/fractal_raster.h"

#include "fractals/escape_time.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>
#include <thread>

namespace {

TFraktalbild Standardbild(int Typ, int formel)
{
    TFraktalbild a;
    a.Typ = Typ;
    a.Formel = formel;
    a.farben.farben = GibFarbpreset(1);
    if (Typ == 42) {
        a.Xvon = -1.7;
        a.Xbis = 1.7;
        a.yvon = 1.388;
        a.ybis = -1.388;
        a.K = {-0.73967, 0.15778};
        a.nmax = 150;
    }
    return a;
}

QImage Leer(int b, int h)
{
    QImage bild(b, h, QImage::Format_RGB32);
    bild.fill(Qt::black);
    return bild;
}

} // namespace

TEST(Fraktalraster, ThreadsGebenDieBildpunkteDerEinfachenSchleife)
{
    // Every formula, both types, with and without inversion, on a small picture whose width
    // is no multiple of the band width and whose height no multiple of four.
    for (int Typ : {41, 42}) {
        for (int formel = 0; formel <= 7; ++formel) {
            for (bool invers : {false, true}) {
                TFraktalbild a = Standardbild(Typ, formel);
                a.invers = invers;
                QImage eins = Leer(37, 23), viele = Leer(37, 23);
                ASSERT_EQ(ZeichneFraktalRaster(a, eins, nullptr, 1), 37);
                ASSERT_EQ(ZeichneFraktalRaster(a, viele, nullptr, 5), 37);
                EXPECT_EQ(eins, viele) << Typ << " " << formel << " " << invers;
            }
        }
    }
}

TEST(Fraktalraster, VektorkernGibtDieBildpunkteDesSkalarenKerns)
{
    // The one-thread loop iterates pixel by pixel with the scalar kernel; the bands take the
    // vector kernel. Pictures and the cached counts agree on the default view, a deep zoom, a
    // Julia set, a view that lies almost wholly inside the set and one with a very high limit.
    struct Ansicht { const char *name; int Typ; double x0, x1, y0, y1; int nmax; };
    const double mx = -0.743643887037151, my = 0.131825904205330, h = 0.75e-4;
    const Ansicht ansichten[] = {
        {"default", 41, -2.45, 1.1, 1.4, -1.4, 200},
        {"deep zoom", 41, mx - h, mx + h, my + 0.7 * h, my - 0.7 * h, 2000},
        {"Julia", 42, -1.7, 1.7, 1.388, -1.388, 150},
        {"inside", 41, -0.5, 0.1, 0.3, -0.3, 1000},
        // A limit so high that the bands iterate each column in pieces.
        {"pieces", 41, 0.3, 1.1, 0.6, -0.6, 70000},
    };
    for (const Ansicht &v : ansichten) {
        TFraktalbild a = Standardbild(v.Typ, 0);
        a.Xvon = v.x0;
        a.Xbis = v.x1;
        a.yvon = v.y0;
        a.ybis = v.y1;
        a.nmax = v.nmax;
        QVector<QVector<double>> w1, b1, w4, b4;
        TVorschauCache c1{&w1, &b1, false}, c4{&w4, &b4, false};
        QImage eins = Leer(121, 83), viele = Leer(121, 83);
        ASSERT_EQ(ZeichneFraktalRaster(a, eins, &c1, 1), 121);
        ASSERT_EQ(ZeichneFraktalRaster(a, viele, &c4, 4), 121);
        EXPECT_EQ(eins, viele) << v.name;
        EXPECT_EQ(w1, w4) << v.name;
        int innen = 0;
        for (const auto &spalte : w1)
            innen += int(std::count_if(spalte.begin(), spalte.end(), [&](double z) { return z > a.nmax; }));
        if (QByteArray(v.name) == "inside")
            EXPECT_GT(innen, 121 * 83 * 9 / 10);
    }
}

TEST(Fraktalraster, ScheiternDerEditorformelNimmtDenVorigenBildpunkt)
{
    // ln(x) fails where x <= 0: the failing pixels take the values of the pixel before, also
    // across the first rows of a column, which the threads colour after the previous column.
    TFraktalbild a = Standardbild(41, 7);
    a.reellesPaar = true;
    a.xneu = QStringLiteral("x*x - y*y + ln(cx + 1) + ln(0.5 - cy)");
    a.yneu = QStringLiteral("2*x*y + cy");
    a.K = {0.1, 0};
    QImage eins = Leer(41, 19), viele = Leer(41, 19);
    ZeichneFraktalRaster(a, eins, nullptr, 1);
    ZeichneFraktalRaster(a, viele, nullptr, 3);
    EXPECT_EQ(eins, viele);
    // Columns left of x = -1 fail everywhere: they repeat the colour the picture started with.
    EXPECT_EQ(eins.pixel(0, 0), eins.pixel(5, 10));
}

TEST(Fraktalraster, UnbrauchbareEditorformelLaesstDieLeinwand)
{
    TFraktalbild a = Standardbild(41, 7);
    a.editorBrauchbar = false;
    for (int threads : {1, 4}) {
        QImage bild = Leer(20, 10);
        ZeichneFraktalRaster(a, bild, nullptr, threads);
        EXPECT_EQ(bild, Leer(20, 10)) << threads;
    }
}

TEST(Fraktalraster, SpaltenUndZeilenAbbildung)
{
    // 200 x 100 with the defaults: column x maps to -2.45 + x * 3.55 / 200, row 0 to yvon.
    TFraktalbild a = Standardbild(41, 0);
    a.farben.modusAussen = 1;
    a.farben.modusInnen = 1;
    QImage bild = Leer(200, 100);
    ZeichneFraktalRaster(a, bild, nullptr, 1);
    for (int x : {0, 57, 120, 199}) {
        for (int y : {0, 33, 50, 99}) {
            double Z = 0, B = 0;
            const TComplex c{x * (3.55 / 200) - 2.45, y * (-2.8 / 100) + 1.4};
            IteriereFraktalpunkt({0, 0}, c, 200, 128, 0, 2.0, Z, B);
            const std::uint32_t farbe = Z > 200 ? a.farben.farben[13] : a.farben.farben[6];
            EXPECT_EQ(bild.pixel(x, y) & 0xFFFFFF,
                      qRgb(farbe & 0xFF, (farbe >> 8) & 0xFF, (farbe >> 16) & 0xFF) & 0xFFFFFF)
                << x << " " << y;
        }
    }
}

TEST(Fraktalraster, StoppBehaeltDieGezeichnetenSpalten)
{
    // The plain loop stops before column 25; the threads are stopped at once or once 12
    // columns are in. Either way the picture gets exactly the columns 0 .. n-1 of the full
    // picture and nothing after them, and whenever the stop is asked the columns before x are
    // finished already (the picture grows from the left).
    TFraktalbild a = Standardbild(41, 0);
    a.nmax = 20000;
    QImage ganz = Leer(60, 30);
    ZeichneFraktalRaster(a, ganz, nullptr, 1);
    struct Fall
    {
        int threads, stoppAb;
    };
    for (const Fall f : {Fall{1, 25}, Fall{4, 0}, Fall{4, 12}}) {
        QImage halb = Leer(60, 30);
        int zuletzt = 0;
        const int gezeichnet = ZeichneFraktalRaster(a, halb, nullptr, f.threads, [&](int x, bool) {
            EXPECT_GE(x, zuletzt);
            zuletzt = x;
            if (x > 0)
                EXPECT_EQ(halb.copy(x - 1, 0, 1, 30), ganz.copy(x - 1, 0, 1, 30)) << f.threads << " " << x;
            return x < f.stoppAb;
        });
        // The workers may have finished every column before the stop is seen; none of them is
        // taken once it is.
        if (f.threads == 1 || f.stoppAb == 0)
            ASSERT_EQ(gezeichnet, f.stoppAb) << f.threads;
        else
            ASSERT_GE(gezeichnet, f.stoppAb);
        for (int x = 0; x < 60; ++x) {
            const QImage spalte = halb.copy(x, 0, 1, 30);
            if (x < gezeichnet)
                EXPECT_EQ(spalte, ganz.copy(x, 0, 1, 30)) << f.threads << " " << x;
            else
                EXPECT_EQ(spalte, Leer(1, 30)) << f.threads << " " << x;
        }
    }
}

TEST(Fraktalraster, DerEigeneStoppErreichtDieArbeiterWaehrendDerRufendeFadenAnderesTut)
{
    // The drawing's own stop, set while the calling thread is held up inside its progress call
    // (where a drawing started later runs), makes every worker leave its column at once: the
    // columns held drop to none before that call returns, and the picture is not finished.
    // Columns of many steps (points that stay, at the controls' largest step counts) and narrow
    // pictures: the workers hold columns for a long time.
    TFraktalbild fraktal = Standardbild(41, 0);
    fraktal.Xvon = -0.2;
    fraktal.Xbis = 0.2;
    fraktal.yvon = 0.2;
    fraktal.ybis = -0.2;
    fraktal.nmax = 6001;
    TLjapunowbild ljapunow;
    ljapunow.n2 = 6001;
    const struct
    {
        const char *name;
        std::function<int(QImage &, const TSpaltenRueckruf &, const std::atomic<bool> *)> zeichne;
    } faelle[] = {
        {"escape time", [&](QImage &b, const TSpaltenRueckruf &r, const std::atomic<bool> *s) {
             return ZeichneFraktalRaster(fraktal, b, nullptr, 4, r, s);
         }},
        {"Lyapunov", [&](QImage &b, const TSpaltenRueckruf &r, const std::atomic<bool> *s) {
             return ZeichneLjapunowRaster(ljapunow, b, nullptr, 4, r, s);
         }},
    };
    for (const auto &f : faelle) {
        QImage bild = Leer(16, 2000);
        std::atomic<bool> abbruch{false};
        bool gehalten = false, frei = false;
        const int gezeichnet = f.zeichne(bild, [&](int, bool) {
            if (abbruch)
                return true; // only the own stop ends the picture
            QDeadlineTimer frist(10000);
            while (GibGehalteneRasterspalten() == 0 && !frist.hasExpired())
                std::this_thread::yield();
            gehalten = GibGehalteneRasterspalten() > 0;
            abbruch = true;
            frist.setRemainingTime(10000);
            while (GibGehalteneRasterspalten() > 0 && !frist.hasExpired())
                std::this_thread::yield();
            frei = GibGehalteneRasterspalten() == 0;
            return true;
        }, &abbruch);
        EXPECT_TRUE(gehalten) << f.name << ": no column was held";
        EXPECT_TRUE(frei) << f.name << ": a worker went on with its column";
        EXPECT_LT(gezeichnet, bild.width()) << f.name;
        EXPECT_EQ(GibGehalteneRasterspalten(), 0) << f.name;
    }
}

TEST(Fraktalraster, AusnahmeDesRueckrufsLaesstDieThreadsFrei)
{
    // An exception of the progress call leaves the drawing; its threads are joined, and the
    // next picture gets all of them again. The call is asked once before the first column is
    // taken, whatever the speed of the machine, and the workers are running by then: it throws
    // there, so the exception is certain on any number of cores.
    TFraktalbild a = Standardbild(41, 0);
    a.nmax = 20000;
    QImage bild = Leer(60, 30);
    int rufe = 0;
    EXPECT_THROW(ZeichneFraktalRaster(a, bild, nullptr, 4,
                                      [&](int, bool) -> bool {
                                          ++rufe;
                                          throw std::runtime_error("stop");
                                      }),
                 std::runtime_error);
    EXPECT_EQ(rufe, 1);
    QImage eins = Leer(60, 30), viele = Leer(60, 30);
    ZeichneFraktalRaster(a, eins, nullptr, 1);
    EXPECT_EQ(ZeichneFraktalRaster(a, viele, nullptr, 4), 60);
    EXPECT_EQ(viele, eins);
}

TEST(Fraktalraster, VorschauCacheFaerbtUmOhneZuIterieren)
{
    QVector<QVector<double>> werte, betrag2;
    TVorschauCache cache{&werte, &betrag2, false};
    TFraktalbild a = Standardbild(41, 0);
    QImage bild = Leer(30, 20);
    ZeichneFraktalRaster(a, bild, &cache, 1);
    ASSERT_EQ(werte.size(), 30);
    ASSERT_EQ(werte[0].size(), 20);
    // New colours, recoloured from the cache; a window change would not show, proving that no
    // point was iterated.
    TFraktalbild neu = a;
    neu.farben.farben = GibFarbpreset(4);
    TFraktalbild falscherAusschnitt = neu;
    falscherAusschnitt.Xvon = 5;
    cache.verwenden = true;
    QImage umgefaerbt = Leer(30, 20), erwartet = Leer(30, 20);
    ZeichneFraktalRaster(falscherAusschnitt, umgefaerbt, &cache, 1);
    ZeichneFraktalRaster(neu, erwartet, nullptr, 1);
    EXPECT_EQ(umgefaerbt, erwartet);
    // The threads read the cache the same way.
    QImage parallel = Leer(30, 20);
    ZeichneFraktalRaster(falscherAusschnitt, parallel, &cache, 4);
    EXPECT_EQ(parallel, erwartet);
}

TEST(Fraktalraster, GroessererKastenAlsDerCacheIteriert)
{
    // A box that grew since the cache was filled is iterated instead of read past the cache.
    QVector<QVector<double>> werte, betrag2;
    TVorschauCache cache{&werte, &betrag2, false};
    const TFraktalbild a = Standardbild(42, 0);
    QImage klein = Leer(10, 8);
    ZeichneFraktalRaster(a, klein, &cache, 1);
    cache.verwenden = true;
    for (int threads : {1, 3}) {
        QImage gross = Leer(25, 14), erwartet = Leer(25, 14);
        ZeichneFraktalRaster(a, gross, &cache, threads);
        ZeichneFraktalRaster(a, erwartet, nullptr, 1);
        EXPECT_EQ(gross, erwartet) << threads;
        EXPECT_EQ(werte.size(), 25) << "the cache is refilled at the new size";
    }
}

TEST(Ljapunowraster, ThreadsUndCacheGebenDieEinfacheSchleife)
{
    for (int art : {0, 1, 2, 3}) {
        for (int rotation : {0, 1, 2}) {
            TLjapunowbild a;
            a.abbildung.art = art;
            a.rotation = rotation;
            a.farben.farben = GibFarbpreset(1);
            a.n1 = 5;
            a.n2 = 8;
            QImage eins = Leer(23, 17), viele = Leer(23, 17);
            ZeichneLjapunowRaster(a, eins, nullptr, 1);
            ZeichneLjapunowRaster(a, viele, nullptr, 4);
            EXPECT_EQ(eins, viele) << art << " " << rotation;
        }
    }
    QVector<QVector<double>> werte;
    TVorschauCache cache{&werte, nullptr, false};
    TLjapunowbild a;
    a.farben.farben = GibFarbpreset(1);
    QImage bild = Leer(12, 9);
    ZeichneLjapunowRaster(a, bild, &cache, 1);
    ASSERT_EQ(werte.size(), 12);
    cache.verwenden = true;
    TLjapunowbild anders = a;
    anders.folge = QStringLiteral("aab");
    QImage wieder = Leer(12, 9);
    ZeichneLjapunowRaster(anders, wieder, &cache, 1);
    EXPECT_EQ(wieder, bild) << "recoloured from the cached exponents";
}

TEST(Ljapunowraster, DrehungUmFuenfundvierzigGrad)
{
    // On a square picture the rotated view shows the window turned by 45 degrees.
    TLjapunowbild a;
    a.rotation = 1;
    const int n = 100;
    double b, av;
    GibLjapunowParameter(a, n, n, 0, 0, b, av);
    EXPECT_NEAR(b, 2, 0.03);
    EXPECT_NEAR(av, 3, 0.03);
    GibLjapunowParameter(a, n, n, n - 1, 0, b, av);
    EXPECT_NEAR(b, 3, 0.03);
    EXPECT_NEAR(av, 4, 0.03);
    GibLjapunowParameter(a, n, n, n - 1, n - 1, b, av);
    EXPECT_NEAR(b, 4, 0.03);
    EXPECT_NEAR(av, 3, 0.03);
    a.rotation = 0;
    GibLjapunowParameter(a, 200, 100, 100, 50, b, av);
    EXPECT_DOUBLE_EQ(b, 3);
    EXPECT_DOUBLE_EQ(av, 3);
}

TEST(Fraktalhilfen, DauerUndSeitenverhaeltnis)
{
    EXPECT_EQ(FormatiereDauer((3600 + 120 + 3) * 1000LL), QStringLiteral("01:02:03"));
    EXPECT_EQ(FormatiereDauer(25 * 3600 * 1000LL), QStringLiteral("01:00:00"));
    EXPECT_EQ(FormatiereDauer(0), QStringLiteral("00:00:00"));
    struct Fall
    {
        int a, b, a1, b1;
    };
    for (const Fall f : {Fall{1920, 1080, 16, 9}, Fall{-4, 6, -2, 3}, Fall{7, 7, 1, 1}}) {
        int a1 = 0, b1 = 0;
        KuerzeBruch(f.a, f.b, a1, b1);
        EXPECT_EQ(a1, f.a1) << f.a << ":" << f.b;
        EXPECT_EQ(b1, f.b1) << f.a << ":" << f.b;
    }
    int a1 = 99, b1 = 98;
    KuerzeBruch(7, 0, a1, b1);
    EXPECT_EQ(a1, 99);
    EXPECT_EQ(b1, 98);
}

TEST(Fraktalraster, InversAmNullpunktEntkommtSofort)
{
    // Column 1 and row 1 of a 2 x 2 picture over [-1, 1] lie exactly at 0: inverted, the
    // Mandelbrot set iterates c = (1e12, 1e12) and escapes in the first step with a negative
    // smoothed count, whose cycle position wraps into the period.
    TFraktalbild a = Standardbild(41, 0);
    a.Xvon = -1;
    a.Xbis = 1;
    a.yvon = 1;
    a.ybis = -1;
    a.invers = true;
    QImage bild = Leer(2, 2);
    ZeichneFraktalRaster(a, bild, nullptr, 1);
    double Z = 0, B = 0;
    ASSERT_TRUE(IteriereFraktalpunkt({0, 0}, {1e12, 1e12}, 200, 128, 0, 2.0, Z, B));
    EXPECT_GT(Z, -2);
    EXPECT_LT(Z, 0);
    const std::uint32_t farbe = GibFraktalfarbe(a.farben, 200, 100, 0, Z, B, 100, 0);
    EXPECT_EQ(farbe, GibFarbeVierVerlauf(a.farben, 100, 0, 100 + std::trunc(Z * 1000) / 1000));
    EXPECT_EQ(bild.pixel(1, 1) & 0xFFFFFF,
              qRgb(farbe & 0xFF, (farbe >> 8) & 0xFF, (farbe >> 16) & 0xFF) & 0xFFFFFF);
}
