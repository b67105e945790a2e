#include "fractals/fractal_raster_kern.h"

#include "fractals/fractal_raster_kern_spuren.h"

#include <algorithm>
#include <cmath>
#include <limits>

// fractal_raster_avx2.cpp
bool IteriereFraktalAchtAvx2(int Formel, const double zx[8], const double zy[8],
                             const double cx[8], const double cy[8], int nmax, double grenze,
                             long long schritte[8], double s[8], double x[8], double y[8]);

namespace {

// The least double s with sqrt(s) >= radius: the scalar kernel goes on while radius > |z|,
// that is while |z|^2 < this bound (the rounded root is monotonic), so the lanes need no root
// per step.
double Quadratgrenze(double radius)
{
    double s = radius * radius;
    while (std::sqrt(s) < radius)
        s = std::nextafter(s, std::numeric_limits<double>::infinity());
    while (std::sqrt(std::nextafter(s, 0.0)) >= radius)
        s = std::nextafter(s, 0.0);
    return s;
}

} // namespace

TKernPfad GibKernPfad()
{
    static const TKernPfad pfad =
        __builtin_cpu_supports("avx2") ? TKernPfad::Avx2 : TKernPfad::Sse2;
    return pfad;
}

void IteriereFraktalAcht(const TComplex z0[kKernSpuren], const TComplex c[kKernSpuren], int nmax,
                         int R, int Formel, double d, double Zaehler[kKernSpuren],
                         double Betrag2[kKernSpuren], bool blieb[kKernSpuren], TKernPfad pfad)
{
    const double radius = std::max(R, 2);
    double zx[8], zy[8], cx[8], cy[8];
    for (int k = 0; k < 8; ++k) {
        zx[k] = z0[k].x;
        zy[k] = z0[k].y;
        cx[k] = c[k].x;
        cy[k] = c[k].y;
    }
    const double grenze = Quadratgrenze(radius);
    long long schritte[8];
    double s[8], x[8], y[8];
    if (pfad == TKernPfad::Avx2 && GibKernPfad() == TKernPfad::Avx2) {
        IteriereFraktalAchtAvx2(Formel, zx, zy, cx, cy, nmax, grenze, schritte, s, x, y);
    } else {
        kern_spuren::TSpurenErgebnis e;
        kern_spuren::IteriereFormel(Formel, zx, zy, cx, cy, nmax, grenze, e);
        std::copy(e.schritte, e.schritte + 8, schritte);
        std::copy(e.s, e.s + 8, s);
        std::copy(e.x, e.x + 8, x);
        std::copy(e.y, e.y + 8, y);
    }
    // The smoothed count as GeglaetteterZaehler, with ln R and ln d taken once.
    const double lnR = std::log(radius), lnd = std::log(d);
    for (int k = 0; k < 8; ++k) {
        const int i = int(schritte[k]);
        blieb[k] = i >= nmax;
        if (i < nmax) {
            Zaehler[k] = i + std::log(lnR / std::log(std::sqrt(s[k]))) / lnd;
        } else {
            Zaehler[k] = nmax + 1;
            Betrag2[k] = x[k] * x[k] + y[k] * y[k];
        }
    }
}
