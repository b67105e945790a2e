// Complex arithmetic behind the user-defined fractal formulas: the value type TComplex and one
// routine per operation and function the complex formula parser can put into a formula tree.
//
// Every routine computes in extended precision and stores each result part as a double.
// The guarded routines (CDiv and the transcendental ones) never let an arithmetic fault out:
// where they fail (division by zero, a part beyond the double range, an invalid operation)
// they yield the error value (1e11, 1e11), which makes a fractal iteration diverge at once.
// The plain routines (CAdd, CSub, CMul, CSqr, ...) have no guard: an overflow there leaves an
// infinite or NaN part, which the caller treats as an arithmetic error.
#pragma once

// A complex number x + iy.
struct TComplex {
    double x = 0.0;
    double y = 0.0;
};

// A quaternion; declared for completeness, nothing computes with it.
struct TQuat {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double w = 0.0;
};

using PComplex = const TComplex *;
// A unary complex routine.
using PCUFunc = TComplex (*)(TComplex x);
// A binary complex routine of the left operand x and the right operand y.
using PCFunc = TComplex (*)(TComplex x, TComplex y);

// The error value of the guarded routines: both parts 1e11.
inline constexpr double KomplexFehlerwert = 1e11;
inline constexpr TComplex KomplexFehler{KomplexFehlerwert, KomplexFehlerwert};

// u + v.
TComplex CAdd(TComplex u, TComplex v);
// u - v.
TComplex CSub(TComplex u, TComplex v);
// u * v.
TComplex CMul(TComplex u, TComplex v);
// u / v; the error value when v = 0 or a part leaves the double range.
TComplex CDiv(TComplex u, TComplex v);

// (x, -y).
TComplex CConj(TComplex w);
// (x, 0).
TComplex CRe(TComplex w);
// (0, y): the imaginary part stays in place as i*y.
TComplex CIm(TComplex w);
// (|w|, 0).
TComplex CAbs(TComplex w);
// (arg w, 0), the angle in (-pi, pi]; 0 for w = 0.
TComplex CArg(TComplex w);
// w^2 = (x^2 - y^2, 2xy).
TComplex CSqr(TComplex w);
// The principal square root.
TComplex CSqrt(TComplex w);

// e^w; the error value on an arithmetic error.
TComplex CExp(TComplex w);
// (ln |w|, arg w); (0, 0) on an arithmetic error, so ln 0 gives 0.
TComplex CLn(TComplex w);

// Trigonometric and hyperbolic functions; each yields the error value on an arithmetic error.
TComplex CSin(TComplex w);
TComplex CCos(TComplex w);
TComplex CSinh(TComplex w);
TComplex CCosh(TComplex w);
TComplex CTan(TComplex w);
TComplex CCotan(TComplex w);
TComplex CTanh(TComplex w);
TComplex CCotanh(TComplex w);

// u raised to v: e^(v ln u) for a non-real v, otherwise |u|^r (cos r*theta, sin r*theta)
// with r = Re v and theta = arg u (the principal value).
TComplex CPower(TComplex u, TComplex v);

// The power operator "^" of the formulas: the square of u when v is exactly 2 (taken by
// CSqr), otherwise CPower(u, v).
TComplex CPowOp(TComplex u, TComplex v);

// The real hyperbolic pair of t. When e^t/2 underflows to 0 or it or its reciprocal leaves
// the double range, both results are 1e11 (the callers go on computing with them).
void SinhCoshReal(long double t, long double &sinhT, long double &coshT);
