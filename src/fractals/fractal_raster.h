// The raster of a fractal picture: the plain one-thread loop (columns left to right, each top
// to bottom) and the same picture computed in column bands on worker threads, pixel for pixel
// equal to the plain loop. Progress, stop and the preview cache go through the caller's hooks,
// so the raster touches no widget.
#pragma once

#include "formula/complex.h"
#include "fractals/fractal_colours.h"
#include "fractals/lyapunov.h"
#include "platform/core/number_text.h"

#include <QImage>
#include <QString>
#include <QVector>

#include <atomic>
#include <functional>

// Everything one escape-time picture reads, gathered once before it is drawn.
struct TFraktalbild
{
    int Typ = 41; // 41 Mandelbrot-type set (z0 = K, c = pixel), else Julia (z0 = pixel, c = K)
    double Xvon = -2.45, Xbis = 1.1, yvon = 1.4, ybis = -1.4;
    int nmax = 200;
    int R = 128;
    int Formel = 0;
    double d = 2.0;
    TComplex K{};
    bool invers = false;
    int Po = 100, Oo = 0, Pi = 100, Oi = 0;
    TFarbschema farben;
    // Formula 7: the complex editor formula, or the real pair when `reellesPaar`.
    QString editorFormel = QStringLiteral("z^2+a+c");
    bool reellesPaar = false;
    QString xneu = QStringLiteral("x*x - y*y + cx");
    QString yneu = QStringLiteral("-2*x*y + cy");
    // False when the formula editor reports its formula unusable: formula 7 leaves every
    // column as it is.
    bool editorBrauchbar = true;
};

// Everything one Lyapunov diagram reads.
struct TLjapunowbild
{
    double Xvon = 2, Xbis = 4, yvon = 4, ybis = 2; // b across, a down
    int n1 = 15, n2 = 25;
    QString folge = QStringLiteral("ba");
    TLjapunowAbbildung abbildung;
    QString fText = QStringLiteral("r*x*(1-x)"), gText = QStringLiteral("r-2*r*x"); // map 3
    long double rc = 0; // the third parameter, for a sequence with the letter c
    int rotation = 0;   // 0 none, 1 "rechts", 2 "links"
    int Pn = 100, On = 0, Pp = 100, Op = 0;
    TFarbschema farben;
};

// The cache of a preview: per pixel [column][row] the smoothed count (or the Lyapunov
// exponent) and Betrag2. With `verwenden` the drawing recolours from it without iterating,
// but only when its size is the picture's; otherwise it iterates and refills it.
struct TVorschauCache
{
    QVector<QVector<double>> *werte = nullptr;
    QVector<QVector<double>> *betrag2 = nullptr;
    bool verwenden = false;
};

// Called on the drawing thread before column x, or with the number of columns finished so far
// while worker threads draw; `parallel` tells which. False ends the drawing: no further column
// is started, and the finished ones stay.
using TSpaltenRueckruf = std::function<bool(int x, bool parallel)>;

// Draws into `bild` (Format_RGB32, its size is the picture's) with `threads` workers; 1 runs
// the plain loop on the calling thread, 0 takes one per core. Returns the number of columns
// drawn (all of them unless stopped). `abbruch`, the drawing's own stop, may be set by any
// thread at any time: every worker then leaves its column within a few pixels, also while the
// calling thread is busy with something else (a drawing started inside `rueckruf`).
int ZeichneFraktalRaster(const TFraktalbild &auftrag, QImage &bild, TVorschauCache *cache,
                         int threads, const TSpaltenRueckruf &rueckruf = {},
                         const std::atomic<bool> *abbruch = nullptr);
int ZeichneLjapunowRaster(const TLjapunowbild &auftrag, QImage &bild, TVorschauCache *cache,
                          int threads, const TSpaltenRueckruf &rueckruf = {},
                          const std::atomic<bool> *abbruch = nullptr);

// The columns the threads of all pictures being drawn compute at this moment (a column counts
// from its first pixel until it is finished or left on a stop).
int GibGehalteneRasterspalten();

// The parameters (b, a) of pixel (x, y) of a Lyapunov picture of the given size.
void GibLjapunowParameter(const TLjapunowbild &auftrag, int Breite, int Hoehe, int x, int y,
                          double &b, double &a);

// The number of worker threads a picture gets by default (one per core).
int GibRasterThreads();


// a / g and b / g with g the greatest common divisor (Euclid on the remainders). When a or b
// is 0 nothing is written.
void KuerzeBruch(int a, int b, int &a1, int &b1);
