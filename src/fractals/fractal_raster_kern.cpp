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

// The bound and the logarithms of a radius and a power, kept from the previous call on this
// thread: a picture asks for them once per eight points, always with the same numbers.
struct TKernKonstanten
{
    bool gesetzt = false;
    double radius = 0, grenze = 0, lnR = 0;
    double d = 0, lnd = 0;

    void Setze(double r, double dd)
    {
        if (!gesetzt || !(r == radius)) {
            radius = r;
            grenze = Quadratgrenze(r);
            lnR = std::log(r);
        }
        if (!gesetzt || !(dd == d)) {
            d = dd;
            lnd = std::log(dd);
        }
        gesetzt = true;
    }
};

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
    for (int j = 0; j < 8; ++j) {
        zx[j] = z0[j].x;
        zy[j] = z0[j].y;
        cx[j] = c[j].x;
        cy[j] = c[j].y;
    }
    thread_local TKernKonstanten k;
    k.Setze(radius, d);
    const double grenze = k.grenze;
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
    const double lnR = k.lnR, lnd = k.lnd;
    for (int j = 0; j < 8; ++j) {
        const int i = int(schritte[j]);
        blieb[j] = i >= nmax;
        if (i < nmax) {
            Zaehler[j] = i + std::log(lnR / std::log(std::sqrt(s[j]))) / lnd;
        } else {
            Zaehler[j] = nmax + 1;
            Betrag2[j] = x[j] * x[j] + y[j] * y[j];
        }
    }
}
