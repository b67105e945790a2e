// The lane code of the vector escape-time kernel, included by the plain, the AVX2 and the
// AVX-512 translation unit. Each compiles it for its own target; the unnamed namespace keeps
// the copies apart, so the linker never takes one unit's code for another's.
// Not a public header: use fractal_raster_kern.h.
#pragma once

#include <immintrin.h>

#include <cmath>
#include <type_traits>

namespace {
namespace kern_spuren {

// The including unit sets the vector width in bytes: 64 for AVX-512, 32 for AVX2, else 16
// (SSE2 pairs), and the number of vectors stepped side by side.
#ifndef KERN_VEKTORBYTES
#define KERN_VEKTORBYTES 16
#endif
#ifndef KERN_GRUPPEN
#define KERN_GRUPPEN 4
#endif
typedef double v4d __attribute__((vector_size(KERN_VEKTORBYTES)));
typedef long long v4l __attribute__((vector_size(KERN_VEKTORBYTES)));

constexpr int kBreite = KERN_VEKTORBYTES / 8; // lanes of one vector
constexpr int kGruppen = KERN_GRUPPEN;        // independent vectors, so the steps overlap
constexpr int kBlock = 8;                     // steps between two looks at the lanes

inline v4d Voll(double w)
{
    v4d v;
    for (int k = 0; k < kBreite; ++k)
        v[k] = w;
    return v;
}

inline v4l VollGanz(long long w)
{
    v4l v;
    for (int k = 0; k < kBreite; ++k)
        v[k] = w;
    return v;
}

// Bit k set where lane k of the mask is set.
inline unsigned Bits(v4l maske)
{
#if KERN_VEKTORBYTES == 64
    return _mm512_test_epi64_mask((__m512i)maske, (__m512i)maske);
#elif KERN_VEKTORBYTES == 32
    return unsigned(_mm256_movemask_pd((__m256d)maske));
#else
    return unsigned(_mm_movemask_pd((__m128d)maske));
#endif
}

// The points of one run, and the log the kernel writes: one entry per point in the order the
// points are done (anzahl entries in all).
struct TStrom
{
    int anzahl = 0;
    const double *zx = nullptr, *zy = nullptr, *cx = nullptr, *cy = nullptr; // z0 and c
    long long *wer = nullptr;      // the point's index
    long long *schritte = nullptr; // the steps it made
    double *s = nullptr;           // |z|^2 after its last step
};

inline v4d Betragsweise(v4d v)
{
    return (v4d)((v4l)v & VollGanz(0x7FFFFFFFFFFFFFFFLL));
}

inline v4d Waehle(v4l maske, v4d ja, v4d nein) { return maske ? ja : nein; }

// One step of formula F; the expressions follow the scalar helpers of escape_time.h term for
// term (order of operations and constants included). Formula 0 takes x*x and y*y of the
// current z from the step before.
template <int F>
inline void Schritt(v4d &x, v4d &y, v4d &xa, v4d &ya, v4d cx, v4d cy, v4d xx, v4d yy)
{
    const v4d zwei = Voll(2), null = Voll(0);
    if constexpr (F == 0) {
        const v4d xn = xx - yy + cx;
        y = zwei * x * y + cy;
        x = xn;
    } else if constexpr (F == 1) {
        const v4d qx = x * x - y * y, qy = x * y + x * y;
        const v4d xn = qx * x - qy * y + cx;
        y = qx * y + x * qy + cy;
        x = xn;
    } else if constexpr (F == 2) {
        const v4d qx = x * x - y * y, qy = zwei * x * y;
        x = qx * qx - qy * qy + cx;
        y = zwei * qx * qy + cy;
    } else if constexpr (F == 3) {
        const v4d ky = -y;
        const v4d xn = x * x - ky * ky + cx;
        y = zwei * x * ky + cy;
        x = xn;
    } else if constexpr (F == 4) {
        const v4d ax = Betragsweise(x), ay = Betragsweise(y);
        x = ax * ax - ay * ay + (-cx);
        y = zwei * ax * ay + (-cy);
    } else if constexpr (F == 5) {
        const v4d eins = Voll(1), polwert = Voll(1e12);
        const v4d ux = (x * x - y * y + cx) + (-eins);
        const v4d uy = (zwei * x * y + cy) + null;
        const v4d vx = (zwei * x - null * y + cx) + (-zwei);
        const v4d vy = (zwei * y + x * null + cy) + null;
        const v4d n = vx * vx + vy * vy;
        const v4l teilbar = n > null;
        const v4d qx = Waehle(teilbar, (ux * vx + uy * vy) / n, polwert);
        const v4d qy = Waehle(teilbar, (uy * vx - ux * vy) / n, polwert);
        x = qx * qx - qy * qy;
        y = zwei * qx * qy;
    } else {
        const v4d vx = x, vy = y;
        x = vx * vx - vy * vy + xa + cx;
        y = zwei * vx * vy + ya + cy;
        xa = vx;
        ya = vy;
    }
}

// Iterates every point of the run until it has left the disc (|z|^2 >= grenze, the least
// square whose rounded root reaches the radius) or made nmax steps (nmax > 0, which leaves
// every s written). The lanes do not wait for each other: once two lanes of a vector are done
// (or the run has no more points), its done lanes take the next points of the run, so a slow
// point holds up no other. A lane that has left keeps iterating unseen until then; its count
// and |z|^2 stay as they were when it left.
template <int F>
void Iteriere(const TStrom &p, int nmax, double grenze)
{
    v4d x[kGruppen], y[kGruppen], xa[kGruppen], ya[kGruppen], cx[kGruppen], cy[kGruppen],
        s[kGruppen], xx[kGruppen], yy[kGruppen];
    v4l aktiv[kGruppen], n[kGruppen];
    v4l wer[kGruppen];            // the point in each lane
    unsigned belegt[kGruppen];    // lanes with a point not yet handed back
    v4l spur;                     // 0, 1, 2, ... : lane k's mask is spur == k
    for (int k = 0; k < kBreite; ++k)
        spur[k] = k;
    const v4d g = Voll(grenze);
    const v4l grenzeN = VollGanz(nmax), fastAmEnde = VollGanz(nmax - kBlock - 1);
    int naechster = 0;

    for (int h = 0; h < kGruppen; ++h) {
        x[h] = y[h] = xa[h] = ya[h] = cx[h] = cy[h] = s[h] = xx[h] = yy[h] = Voll(0);
        aktiv[h] = n[h] = wer[h] = VollGanz(0);
        belegt[h] = 0;
    }

    int fertigGezaehlt = 0; // entries of the log written
    // Hands back the points of the lanes in `fertig` of group h (to the log) and gives those
    // lanes the next points of the run.
    auto Wechsle = [&](int h, unsigned fertig) __attribute__((always_inline)) {
        alignas(KERN_VEKTORBYTES) long long nk[kBreite], wk[kBreite];
        alignas(KERN_VEKTORBYTES) double sk[kBreite];
        *reinterpret_cast<v4l *>(nk) = n[h];
        *reinterpret_cast<v4l *>(wk) = wer[h];
        *reinterpret_cast<v4d *>(sk) = s[h];
        while (fertig) {
            const int k = __builtin_ctz(fertig);
            fertig &= fertig - 1;
            if (belegt[h] & (1u << k)) {
                p.wer[fertigGezaehlt] = wk[k];
                p.schritte[fertigGezaehlt] = nk[k];
                p.s[fertigGezaehlt++] = sk[k];
            }
            if (naechster >= p.anzahl) {
                belegt[h] &= ~(1u << k);
                continue;
            }
            const int j = naechster++;
            belegt[h] |= 1u << k;
            const v4l m = spur == VollGanz(k);
            wer[h] = m ? VollGanz(j) : wer[h];
            x[h] = Waehle(m, Voll(p.zx[j]), x[h]);
            y[h] = Waehle(m, Voll(p.zy[j]), y[h]);
            if constexpr (F == 6) {
                xa[h] = Waehle(m, Voll(p.zx[j]), xa[h]);
                ya[h] = Waehle(m, Voll(p.zy[j]), ya[h]);
            }
            cx[h] = Waehle(m, Voll(p.cx[j]), cx[h]);
            cy[h] = Waehle(m, Voll(p.cy[j]), cy[h]);
            n[h] &= ~m;
            aktiv[h] |= m;
        }
        xx[h] = x[h] * x[h];
        yy[h] = y[h] * y[h];
    };

    constexpr unsigned alle = (1u << kBreite) - 1;
#pragma GCC unroll 8
    for (int h = 0; h < kGruppen; ++h)
        Wechsle(h, alle);

    while (true) {
        // Where a lane may reach nmax within the block (n + kBlock >= nmax), every step looks at
        // the count too.
        v4l nahe = VollGanz(0);
#pragma GCC unroll 8
        for (int h = 0; h < kGruppen; ++h)
            nahe |= aktiv[h] & (n[h] > fastAmEnde);
        // Unrolled, so the groups' state stays in registers instead of going through memory
        // at every step.
        auto Block = [&](auto genau) __attribute__((always_inline)) {
            for (int j = 0; j < kBlock; ++j)
#pragma GCC unroll 8
                for (int h = 0; h < kGruppen; ++h) {
                    Schritt<F>(x[h], y[h], xa[h], ya[h], cx[h], cy[h], xx[h], yy[h]);
                    xx[h] = x[h] * x[h];
                    yy[h] = y[h] * y[h];
                    const v4d q = xx[h] + yy[h];
                    n[h] -= aktiv[h];
                    s[h] = Waehle(aktiv[h], q, s[h]);
                    if constexpr (decltype(genau)::value)
                        aktiv[h] &= (q < g) & (n[h] < grenzeN);
                    else
                        aktiv[h] &= q < g;
                }
        };
        if (Bits(nahe))
            Block(std::true_type{});
        else
            Block(std::false_type{});
        unsigned laeuft = 0;
#pragma GCC unroll 8
        for (int h = 0; h < kGruppen; ++h) {
            const unsigned fertig = belegt[h] & ~Bits(aktiv[h]);
            if ((fertig & (fertig - 1)) || (fertig && naechster >= p.anzahl))
                Wechsle(h, fertig);
            laeuft |= Bits(aktiv[h]);
        }
        if (!laeuft)
            break;
    }
}

inline v4d Lade(const double *p)
{
    v4d v;
    __builtin_memcpy(&v, p, sizeof v);
    return v;
}

inline void Speichere(double *p, v4d v) { __builtin_memcpy(p, &v, sizeof v); }

// The lanes' square roots, each rounded as std::sqrt rounds it.
inline v4d Wurzel(v4d v)
{
#if KERN_VEKTORBYTES == 64
    return (v4d)_mm512_mask_sqrt_pd((__m512d)v, 0xFF, (__m512d)v); // all lanes; GCC warns about the plain form
#elif KERN_VEKTORBYTES == 32
    return (v4d)_mm256_sqrt_pd((__m256d)v);
#else
    return (v4d)_mm_sqrt_pd((__m128d)v);
#endif
}

// The counts of a run from the kernel's log (p.anzahl entries): a point that made nmax steps
// stays (Zaehler nmax + 1, Betrag2 its |z|^2, written for no other point); an escaped one gets the smoothed count as
// GeglaetteterZaehler gives it, with ln R and ln d taken once. Each operation runs in a pass of
// its own over the escaped points: the roots and quotients lane by lane (each lane rounds as the
// scalar operation does), and the logarithms of different points overlap instead of waiting
// for each other. `aussen` and `w` are scratch of p.anzahl entries.
inline void Glaette(const TStrom &p, int nmax, double lnR, double lnd, double Zaehler[],
                    double Betrag2[], bool blieb[], int aussen[], double w[])
{
    int m = 0;
    for (int e = 0; e < p.anzahl; ++e) {
        const auto j = std::size_t(p.wer[e]);
        const bool bleibt = p.schritte[e] >= nmax;
        blieb[j] = bleibt;
        Zaehler[j] = nmax + 1;
        Betrag2[j] = bleibt ? p.s[e] : Betrag2[j];
        aussen[m] = e;
        w[m] = p.s[e];
        m += !bleibt;
    }
    int i = 0;
    for (; i + kBreite <= m; i += kBreite)
        Speichere(w + i, Wurzel(Lade(w + i)));
    for (; i < m; ++i)
        w[i] = std::sqrt(w[i]);
    for (i = 0; i < m; ++i)
        w[i] = std::log(w[i]);
    const v4d R = Voll(lnR), D = Voll(lnd);
    for (i = 0; i + kBreite <= m; i += kBreite)
        Speichere(w + i, R / Lade(w + i));
    for (; i < m; ++i)
        w[i] = lnR / w[i];
    for (i = 0; i < m; ++i)
        w[i] = std::log(w[i]);
    for (i = 0; i + kBreite <= m; i += kBreite)
        Speichere(w + i, Lade(w + i) / D);
    for (; i < m; ++i)
        w[i] = w[i] / lnd;
    for (i = 0; i < m; ++i) {
        const int e = aussen[i];
        Zaehler[p.wer[e]] = int(p.schritte[e]) + w[i];
    }
}

inline bool IteriereFormel(int F, const TStrom &p, int nmax, double grenze)
{
    switch (F) {
    case 0: Iteriere<0>(p, nmax, grenze); return true;
    case 1: Iteriere<1>(p, nmax, grenze); return true;
    case 2: Iteriere<2>(p, nmax, grenze); return true;
    case 3: Iteriere<3>(p, nmax, grenze); return true;
    case 4: Iteriere<4>(p, nmax, grenze); return true;
    case 5: Iteriere<5>(p, nmax, grenze); return true;
    case 6: Iteriere<6>(p, nmax, grenze); return true;
    default: return false;
    }
}

} // namespace kern_spuren
} // namespace
