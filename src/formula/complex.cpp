#include "formula/complex.h"

#include <cfloat>
#include <cmath>
#include <numbers>

namespace {

using Ext = long double;

constexpr Ext Pi = std::numbers::pi_v<long double>;

// True when v can be stored as a double: finite and within the double range.
bool PasstInDouble(Ext v)
{
    return std::fabs(v) <= static_cast<Ext>(DBL_MAX);
}

// Stores an extended result without a guard: a part beyond the double range becomes infinite.
TComplex Speichere(Ext re, Ext im)
{
    return TComplex{static_cast<double>(re), static_cast<double>(im)};
}

// Stores an extended result of a guarded routine: `ersatz` when a part cannot be stored.
TComplex SpeichereGeprueft(Ext re, Ext im, TComplex ersatz = KomplexFehler)
{
    if (!PasstInDouble(re) || !PasstInDouble(im))
        return ersatz;
    return Speichere(re, im);
}

Ext Betrag(TComplex w)
{
    const Ext x = w.x;
    const Ext y = w.y;
    return std::sqrt(x * x + y * y);
}

// The angle of (x, y) in (-pi, pi]: arctan |y/x| placed in the quadrant of (x, y);
// 0 for w = 0 and pi on the negative real axis (also for y = -0).
Ext Winkel(TComplex w)
{
    const Ext x = w.x;
    const Ext y = w.y;
    if (y == 0)
        return x < 0 ? Pi : 0;
    if (x == 0)
        return y > 0 ? Pi / 2 : -Pi / 2;
    const Ext t = std::atan(std::fabs(y / x));
    if (x > 0)
        return y > 0 ? t : -t;
    return y > 0 ? Pi - t : -(Pi - t);
}

void SinCos(Ext t, Ext &s, Ext &c)
{
    ::sincosl(t, &s, &c);
}

} // namespace

void SinhCoshReal(long double t, long double &sinhT, long double &coshT)
{
    const Ext halb = std::exp(t) / 2;
    if (!PasstInDouble(halb)) {
        sinhT = coshT = KomplexFehlerwert;
        return;
    }
    const double h = static_cast<double>(halb);
    const Ext kehrwert = 1 / (4 * static_cast<Ext>(h));
    if (h == 0 || !PasstInDouble(kehrwert)) {
        sinhT = coshT = KomplexFehlerwert;
        return;
    }
    sinhT = h - kehrwert;
    coshT = h + kehrwert;
}

namespace {

// The parts every trigonometric and hyperbolic routine combines: the real hyperbolic pair of
// one argument and sine and cosine of the other.
struct Teile {
    Ext sinh, cosh, sin, cos;
};

Teile BerechneTeile(Ext hyperbolisch, Ext trigonometrisch)
{
    Teile t;
    SinhCoshReal(hyperbolisch, t.sinh, t.cosh);
    SinCos(trigonometrisch, t.sin, t.cos);
    return t;
}

} // namespace

TComplex CAdd(TComplex u, TComplex v)
{
    return Speichere(static_cast<Ext>(u.x) + v.x, static_cast<Ext>(u.y) + v.y);
}

TComplex CSub(TComplex u, TComplex v)
{
    return Speichere(static_cast<Ext>(u.x) - v.x, static_cast<Ext>(u.y) - v.y);
}

TComplex CMul(TComplex u, TComplex v)
{
    const Ext ux = u.x, uy = u.y, vx = v.x, vy = v.y;
    return Speichere(ux * vx - uy * vy, uy * vx + ux * vy);
}

TComplex CDiv(TComplex u, TComplex v)
{
    const Ext ux = u.x, uy = u.y, vx = v.x, vy = v.y;
    const Ext d = vx * vx + vy * vy;
    if (d == 0)
        return KomplexFehler;
    return SpeichereGeprueft((vx * ux + vy * uy) / d, (vx * uy - vy * ux) / d);
}

TComplex CConj(TComplex w)
{
    return TComplex{w.x, -w.y};
}

TComplex CRe(TComplex w)
{
    return TComplex{w.x, 0.0};
}

TComplex CIm(TComplex w)
{
    return TComplex{0.0, w.y};
}

TComplex CAbs(TComplex w)
{
    return Speichere(Betrag(w), 0);
}

TComplex CArg(TComplex w)
{
    return Speichere(Winkel(w), 0);
}

TComplex CSqr(TComplex w)
{
    const Ext x = w.x, y = w.y;
    return Speichere(x * x - y * y, 2 * x * y);
}

TComplex CSqrt(TComplex w)
{
    const Ext r = std::sqrt(Betrag(w));
    Ext s, c;
    SinCos(Winkel(w) / 2, s, c);
    return Speichere(r * c, r * s);
}

TComplex CExp(TComplex w)
{
    const Ext e = std::exp(static_cast<Ext>(w.x));
    Ext s, c;
    SinCos(w.y, s, c);
    return SpeichereGeprueft(e * c, e * s);
}

TComplex CLn(TComplex w)
{
    const Ext betrag = Betrag(w);
    if (betrag == 0)
        return TComplex{0.0, 0.0};
    return SpeichereGeprueft(std::log(betrag), Winkel(w), TComplex{0.0, 0.0});
}

TComplex CSin(TComplex w)
{
    const Teile t = BerechneTeile(w.y, w.x);
    return SpeichereGeprueft(t.sin * t.cosh, t.cos * t.sinh);
}

TComplex CCos(TComplex w)
{
    const Teile t = BerechneTeile(w.y, w.x);
    return SpeichereGeprueft(t.cos * t.cosh, -t.sin * t.sinh);
}

TComplex CSinh(TComplex w)
{
    const Teile t = BerechneTeile(w.x, w.y);
    return SpeichereGeprueft(t.sinh * t.cos, t.cosh * t.sin);
}

TComplex CCosh(TComplex w)
{
    const Teile t = BerechneTeile(w.x, w.y);
    return SpeichereGeprueft(t.cosh * t.cos, t.sinh * t.sin);
}

TComplex CTan(TComplex w)
{
    const Teile t = BerechneTeile(2 * static_cast<Ext>(w.y), 2 * static_cast<Ext>(w.x));
    const Ext nenner = t.cos + t.cosh;
    return SpeichereGeprueft(t.sin / nenner, t.sinh / nenner);
}

TComplex CCotan(TComplex w)
{
    const Teile t = BerechneTeile(2 * static_cast<Ext>(w.y), 2 * static_cast<Ext>(w.x));
    const Ext nenner = t.cosh - t.cos;
    return SpeichereGeprueft(t.sin / nenner, -t.sinh / nenner);
}

TComplex CTanh(TComplex w)
{
    const Teile t = BerechneTeile(2 * static_cast<Ext>(w.x), 2 * static_cast<Ext>(w.y));
    const Ext nenner = t.cosh + t.cos;
    return SpeichereGeprueft(t.sinh / nenner, t.sin / nenner);
}

// The imaginary part keeps the sign of sin 2y.
TComplex CCotanh(TComplex w)
{
    const Teile t = BerechneTeile(2 * static_cast<Ext>(w.x), 2 * static_cast<Ext>(w.y));
    const Ext nenner = t.cosh - t.cos;
    return SpeichereGeprueft(t.sinh / nenner, t.sin / nenner);
}

TComplex CPower(TComplex u, TComplex v)
{
    if (v.y != 0)
        return CExp(CMul(v, CLn(u)));
    const Ext r = v.x;
    const Ext p = std::pow(Betrag(u), r);
    Ext s, c;
    SinCos(r * Winkel(u), s, c);
    return Speichere(p * c, p * s);
}

TComplex CPowOp(TComplex u, TComplex v)
{
    if (v.x == 2 && v.y == 0)
        return CSqr(u);
    return CPower(u, v);
}
