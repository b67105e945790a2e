// The lane code of the vector escape-time kernel, included by the plain and by the AVX2
// translation unit. Each compiles it for its own target; the unnamed namespace keeps the two
// copies apart, so the linker never takes one unit's code for the other's.
// Not a public header: use fractal_raster_kern.h.
#pragma once

#include <cmath>

namespace {
namespace kern_spuren {

// The including unit sets the vector width in bytes: 32 for AVX2, else 16 (SSE2 pairs).
#ifndef KERN_VEKTORBYTES
#define KERN_VEKTORBYTES 16
#endif
typedef double v4d __attribute__((vector_size(KERN_VEKTORBYTES)));
typedef long long v4l __attribute__((vector_size(KERN_VEKTORBYTES)));

constexpr int kBreite = KERN_VEKTORBYTES / 8;  // lanes of one vector
constexpr int kGruppen = 8 / kBreite;          // independent vectors per call, so the steps overlap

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

struct TSpurenErgebnis
{
    long long schritte[8];
    double s[8];  // |z|^2 when the lane left the disc
    double x[8], y[8];
};

inline v4d Betragsweise(v4d v)
{
    return (v4d)((v4l)v & VollGanz(0x7FFFFFFFFFFFFFFFLL));
}

inline v4d Waehle(v4l maske, v4d ja, v4d nein) { return maske ? ja : nein; }

// One step of formula F; the expressions follow the scalar helpers of escape_time.h term for
// term (order of operations and constants included).
template <int F>
inline void Schritt(v4d &x, v4d &y, v4d &xa, v4d &ya, v4d cx, v4d cy)
{
    const v4d zwei = Voll(2), null = Voll(0);
    if constexpr (F == 0) {
        const v4d xn = x * x - y * y + cx;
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

// Iterates the lanes until each has left the disc (|z|^2 >= grenze, the least square whose
// rounded root reaches the radius) or made nmax steps. A lane that has left keeps iterating
// unseen; its count and |z|^2 stay as they were when it left.
template <int F>
void Iteriere(const double zx[8], const double zy[8], const double cxs[8], const double cys[8],
              int nmax, double grenze, TSpurenErgebnis &e)
{
    v4d x[kGruppen], y[kGruppen], xa[kGruppen], ya[kGruppen], cx[kGruppen], cy[kGruppen],
        s[kGruppen];
    v4l aktiv[kGruppen], n[kGruppen];
    const v4d g = Voll(grenze);
    for (int h = 0; h < kGruppen; ++h) {
        for (int k = 0; k < kBreite; ++k) {
            x[h][k] = zx[kBreite * h + k];
            y[h][k] = zy[kBreite * h + k];
            cx[h][k] = cxs[kBreite * h + k];
            cy[h][k] = cys[kBreite * h + k];
        }
        xa[h] = x[h];
        ya[h] = y[h];
        s[h] = Voll(0);
        n[h] = VollGanz(0);
        aktiv[h] = VollGanz(nmax > 0 ? -1 : 0);
    }
    // x*x and y*y of the current z: |z|^2 is their sum, and formula 0's next step starts
    // from their difference (the same products the scalar step forms).
    v4d xx[kGruppen], yy[kGruppen];
    for (int h = 0; h < kGruppen; ++h) {
        xx[h] = x[h] * x[h];
        yy[h] = y[h] * y[h];
    }
    // Steps in blocks of up to four between the checks whether any lane is still going; a
    // lane that stops inside a block counts no further step.
    for (int i = 0; i < nmax;) {
        const int block = nmax - i < 4 ? nmax - i : 4;
        for (int j = 0; j < block; ++j)
            // Unrolled, so the groups' state stays in registers instead of going through memory
            // at every step.
#pragma GCC unroll 4
            for (int h = 0; h < kGruppen; ++h) {
                if constexpr (F == 0) {
                    const v4d xn = xx[h] - yy[h] + cx[h];
                    y[h] = Voll(2) * x[h] * y[h] + cy[h];
                    x[h] = xn;
                } else {
                    Schritt<F>(x[h], y[h], xa[h], ya[h], cx[h], cy[h]);
                }
                xx[h] = x[h] * x[h];
                yy[h] = y[h] * y[h];
                const v4d q = xx[h] + yy[h];
                n[h] -= aktiv[h];
                s[h] = Waehle(aktiv[h], q, s[h]);
                aktiv[h] &= q < g;
            }
        i += block;
        v4l irgendeine = VollGanz(0);
        for (int h = 0; h < kGruppen; ++h)
            irgendeine |= aktiv[h];
        long long weiter = 0;
        for (int k = 0; k < kBreite; ++k)
            weiter |= irgendeine[k];
        if (!weiter)
            break;
    }
    for (int h = 0; h < kGruppen; ++h)
        for (int k = 0; k < kBreite; ++k) {
            e.schritte[kBreite * h + k] = n[h][k];
            e.s[kBreite * h + k] = s[h][k];
            e.x[kBreite * h + k] = x[h][k];
            e.y[kBreite * h + k] = y[h][k];
        }
}

inline bool IteriereFormel(int F, const double zx[8], const double zy[8], const double cx[8],
                           const double cy[8], int nmax, double grenze, TSpurenErgebnis &e)
{
    switch (F) {
    case 0: Iteriere<0>(zx, zy, cx, cy, nmax, grenze, e); return true;
    case 1: Iteriere<1>(zx, zy, cx, cy, nmax, grenze, e); return true;
    case 2: Iteriere<2>(zx, zy, cx, cy, nmax, grenze, e); return true;
    case 3: Iteriere<3>(zx, zy, cx, cy, nmax, grenze, e); return true;
    case 4: Iteriere<4>(zx, zy, cx, cy, nmax, grenze, e); return true;
    case 5: Iteriere<5>(zx, zy, cx, cy, nmax, grenze, e); return true;
    case 6: Iteriere<6>(zx, zy, cx, cy, nmax, grenze, e); return true;
    default: return false;
    }
}

} // namespace kern_spuren
} // namespace
