#include "fractals/fractal_raster_kern.h"

#include "fractals/fractal_raster_kern_spuren.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <emmintrin.h>

// fractal_raster_avx2.cpp and fractal_raster_avx512.cpp
bool IteriereFraktalReiheAvx2(int Formel, int anzahl, const double zx[], const double zy[],
                              const double cx[], const double cy[], int nmax, double grenze,
                              long long wer[], long long schritte[], double s[]);
bool IteriereFraktalReiheAvx512(int Formel, int anzahl, const double zx[], const double zy[],
                                const double cx[], const double cy[], int nmax, double grenze,
                                long long wer[], long long schritte[], double s[]);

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
    static const TKernPfad pfad = __builtin_cpu_supports("avx512f") ? TKernPfad::Avx512
                                  : __builtin_cpu_supports("avx2")  ? TKernPfad::Avx2
                                                                    : TKernPfad::Sse2;
    return pfad;
}

void IteriereFraktalReihe(int anzahl, const double zx[], const double zy[], const double cx[],
                          const double cy[], int nmax, int R, int Formel, double d,
                          double Zaehler[], double Betrag2[], bool blieb[], TKernPfad pfad)
{
    if (anzahl <= 0)
        return;
    const double radius = std::max(R, 2);
    thread_local TKernKonstanten k;
    k.Setze(radius, d);
    // Scratch kept per thread: a picture asks once per column.
    thread_local std::vector<long long> wer, schritte;
    thread_local std::vector<double> s, w;
    thread_local std::vector<int> aussen;
    const auto n = std::size_t(anzahl);
    if (schritte.size() < n) {
        wer.resize(n);
        schritte.resize(n);
        s.resize(n);
        w.resize(n);
        aussen.resize(n);
    }
    if (nmax <= 0) {
        for (int j = 0; j < anzahl; ++j) {
            wer[std::size_t(j)] = j;
            schritte[std::size_t(j)] = 0;
            s[std::size_t(j)] = zx[j] * zx[j] + zy[j] * zy[j];
        }
    } else {
        const TKernPfad hat = GibKernPfad();
        if (pfad > hat)
            pfad = hat;
        bool fertig = false;
        if (pfad == TKernPfad::Avx512)
            fertig = IteriereFraktalReiheAvx512(Formel, anzahl, zx, zy, cx, cy, nmax, k.grenze,
                                                wer.data(), schritte.data(), s.data());
        else if (pfad == TKernPfad::Avx2)
            fertig = IteriereFraktalReiheAvx2(Formel, anzahl, zx, zy, cx, cy, nmax, k.grenze,
                                              wer.data(), schritte.data(), s.data());
        if (!fertig) {
            const kern_spuren::TStrom p{anzahl, zx, zy, cx, cy, wer.data(), schritte.data(), s.data()};
            if (!kern_spuren::IteriereFormel(Formel, p, nmax, k.grenze))
                return;
        }
    }
    // The smoothed count as GeglaetteterZaehler, with ln R and ln d taken once: each operation
    // in a pass of its own over the escaped points, so the logarithms of different points
    // overlap instead of waiting for each other. The kernel's log lists the points in the order
    // they were done.
    int m = 0;
    for (std::size_t e = 0; e < n; ++e) {
        const auto j = std::size_t(wer[e]);
        blieb[j] = schritte[e] >= nmax;
        if (blieb[j]) {
            Zaehler[j] = nmax + 1;
            Betrag2[j] = s[e];
        } else {
            aussen[std::size_t(m)] = int(e);
            w[std::size_t(m++)] = s[e];
        }
    }
    double *v = w.data();
    int i = 0;
    for (; i + 2 <= m; i += 2) // the rounded root, as std::sqrt gives it
        _mm_storeu_pd(v + i, _mm_sqrt_pd(_mm_loadu_pd(v + i)));
    for (; i < m; ++i)
        v[i] = std::sqrt(v[i]);
    for (i = 0; i < m; ++i)
        v[i] = std::log(v[i]);
    const double lnR = k.lnR, lnd = k.lnd;
    for (i = 0; i < m; ++i)
        v[i] = lnR / v[i];
    for (i = 0; i < m; ++i)
        v[i] = std::log(v[i]);
    for (i = 0; i < m; ++i) {
        const auto e = std::size_t(aussen[std::size_t(i)]);
        Zaehler[wer[e]] = int(schritte[e]) + v[i] / lnd;
    }
}
