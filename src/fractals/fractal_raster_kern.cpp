#include "fractals/fractal_raster_kern.h"

#include "fractals/fractal_raster_kern_spuren.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>


// fractal_raster_avx2.cpp and fractal_raster_avx512.cpp
bool IteriereFraktalReiheAvx2(int Formel, int anzahl, const double zx[], const double zy[],
                              const double cx[], const double cy[], int nmax, double grenze,
                              long long wer[], long long schritte[], double s[]);
bool IteriereFraktalReiheAvx512(int Formel, int anzahl, const double zx[], const double zy[],
                                const double cx[], const double cy[], int nmax, double grenze,
                                long long wer[], long long schritte[], double s[]);
void GlaetteAvx2(int anzahl, long long wer[], long long schritte[], double s[], int nmax, double lnR,
                 double lnd, double Zaehler[], double Betrag2[], bool blieb[], int aussen[], double w[]);
void GlaetteAvx512(int anzahl, long long wer[], long long schritte[], double s[], int nmax, double lnR,
                   double lnd, double Zaehler[], double Betrag2[], bool blieb[], int aussen[], double w[]);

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
    pfad = std::min(pfad, GibKernPfad());
    if (nmax <= 0) {
        for (int j = 0; j < anzahl; ++j) {
            wer[std::size_t(j)] = j;
            schritte[std::size_t(j)] = 0;
            s[std::size_t(j)] = zx[j] * zx[j] + zy[j] * zy[j];
        }
    } else {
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
    // The counts, in the widest lanes the processor has (the same numbers in every width).
    if (pfad == TKernPfad::Avx512)
        GlaetteAvx512(anzahl, wer.data(), schritte.data(), s.data(), nmax, k.lnR, k.lnd, Zaehler, Betrag2,
                      blieb, aussen.data(), w.data());
    else if (pfad == TKernPfad::Avx2)
        GlaetteAvx2(anzahl, wer.data(), schritte.data(), s.data(), nmax, k.lnR, k.lnd, Zaehler, Betrag2,
                    blieb, aussen.data(), w.data());
    else
        kern_spuren::Glaette({anzahl, zx, zy, cx, cy, wer.data(), schritte.data(), s.data()}, nmax, k.lnR,
                             k.lnd, Zaehler, Betrag2, blieb, aussen.data(), w.data());
}
