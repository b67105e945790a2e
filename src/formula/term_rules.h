// The value rules of the term language: the five operations with their bounds, the power rule
// and the built-in functions. The flat evaluator, the reference tree walk and constant folding
// all apply exactly these routines, so all three give the same bits. Internal to the formula
// library.
#pragma once

#include "formula/angle_mode.h"
#include "formula/circular_functions.h"
#include "formula/data_set_curves.h"
#include "formula/gamma_and_erf.h"
#include "formula/math_constants.h"
#include "formula/term_parser.h"
#include "platform/core/numbers.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

namespace termregeln {

constexpr long double kGross = 1e37L;
constexpr long double kKlein = 1e-37L;
// The bounds -800 < y < 100 of the power rule read as bounds on the power itself, for the
// exact product of whole exponents.
inline const long double kExp100 = std::exp(100.0L);
inline const long double kExp800 = std::exp(800.0L);
inline const long double kExpMinus100 = std::exp(-100.0L);
inline const long double kExpMinus800 = std::exp(-800.0L);

// Whole exponents up to this size are multiplied out exactly; larger ones go through
// e^(ln|L| * R) like every other exponent, whose error does not grow with the exponent.
constexpr int kGroessterProduktExponent = 64;

inline long double Undefiniert(bool &ok)
{
    ok = false;
    return 0;
}

// The bounds below are written so that the usual operands pass with few comparisons against
// numbers a float holds exactly (an 80-bit constant costs a slow load on every use); the exact
// bound decides only outside those ranges, so every result stays what the exact bound gives.

// Below 2^120 in magnitude both, no sum or difference comes near the bound 1e37.
constexpr long double kSummandFrei = 0x1p120L;
// Factors, dividends and divisors in 2^-59 .. 2^59 pass the bounds of * and / without their
// divisions.
constexpr long double kFaktorFreiOben = 0x1p59L;
constexpr long double kFaktorFreiUnten = 0x1p-59L;

inline bool SummandenFrei(long double l, long double r)
{
    return std::fabs(l) < kSummandFrei && std::fabs(r) < kSummandFrei;
}

inline bool FaktorenFrei(long double l, long double r)
{
    const long double al = std::fabs(l), ar = std::fabs(r);
    return al < kFaktorFreiOben && ar < kFaktorFreiOben && al > kFaktorFreiUnten && ar > kFaktorFreiUnten;
}

inline long double Plus(long double l, long double r, bool &ok)
{
    if (SummandenFrei(l, r))
        return l + r;
    if ((l > 0) == (r > 0) && !(std::fabs(r) < kGross - std::fabs(l)))
        return Undefiniert(ok);
    return l + r;
}

inline long double Minus(long double l, long double r, bool &ok)
{
    if (SummandenFrei(l, r))
        return l - r;
    if ((l > 0) != (r > 0) && !(std::fabs(r) < kGross - std::fabs(l)))
        return Undefiniert(ok);
    return l - r;
}

inline long double Mal(long double l, long double r, bool &ok)
{
    if (FaktorenFrei(l, r))
        return l * r;
    if (r == 0 || l == 0)
        return 0;
    if (std::fabs(r) > 1 ? std::fabs(l) < kGross / std::fabs(r) : std::fabs(l) > kKlein / std::fabs(r))
        return l * r;
    return Undefiniert(ok);
}

inline long double Durch(long double l, long double r, bool &ok)
{
    if (FaktorenFrei(l, r))
        return l / r;
    if (r == 0)
        return Undefiniert(ok);
    if (l == 0)
        return 0;
    if (std::fabs(r) > 1 ? std::fabs(l) > std::fabs(r) * kKlein
                         : std::fabs(l) < std::fabs(r) * kGross && std::fabs(r) > 1e-27L)
        return l / r;
    return Undefiniert(ok);
}

// b^n for 1 <= n <= 64 by repeated squaring; overflow and underflow end at inf or 0, which the
// caller's bounds reject.
inline long double GanzePotenz(long double b, int n)
{
    // The usual small exponents without the loop, multiplied in the loop's order.
    if (n == 2)
        return b * b;
    if (n == 3)
        return b * (b * b);
    long double p = 1;
    for (; n > 0; n >>= 1) {
        if (n & 1)
            p *= b;
        b *= b;
    }
    return p;
}

// l^r for l != 0 and a whole |r| = n in 1..64, positiv telling r > 0: the exact product, so
// that 3^2 is exactly 9 (through e^y it would be a hair below, and trunc(x^2) at 3 would give
// 8). The bound -800 < y < 100 on y = ln|l| * r reads as a bound on |l|^n.
inline long double ProduktPotenz(long double l, int n, bool positiv, bool &ok)
{
    const long double p = GanzePotenz(std::fabs(l), n);
    // 2^-126 .. 2^127 lies inside both ranges.
    const bool imBereich = (p > 0x1p-126L && p < 0x1p127L)
        || (positiv ? p > kExpMinus800 && p < kExp100 : p > kExpMinus100 && p < kExp800);
    if (!imBereich)
        return Undefiniert(ok);
    const long double betrag = positiv ? p : 1 / p;
    return l < 0 && (n & 1) ? -betrag : betrag;
}

// The exponent r as a whole number 1..64 for the exact product, or 0.
inline int ProduktExponent(long double r)
{
    const long double betragR = std::fabs(r);
    if (betragR >= 1 && betragR <= kGroessterProduktExponent && betragR == std::trunc(betragR))
        return int(betragR);
    return 0;
}

inline long double Potenz(long double l, long double r, bool &ok)
{
    if (l == 0)
        return r > 0 ? 0 : Undefiniert(ok);
    if (const int n = ProduktExponent(r))
        return ProduktPotenz(l, n, r > 0, ok);
    const long double y = std::log(std::fabs(l)) * r;
    if (!(y > -800 && y < 100))
        return Undefiniert(ok);
    if (l > 0)
        return std::exp(y);
    // A negative base needs a whole exponent: |r| rounded (halves to even) in extended
    // precision, its parity taken there too, so exponents beyond any 64-bit integer still
    // have a sign ((-1)^(1E20) = 1).
    const long double betragR = std::fabs(r);
    const long double n = std::rint(betragR);
    if (!(n >= 1 && std::fabs(betragR - n) < 1e-8L))
        return Undefiniert(ok);
    return std::fmod(n, 2.0L) == 0 ? std::exp(y) : -std::exp(y);
}

inline long double Operation(int opnr, long double l, long double r, bool &ok)
{
    switch (opnr) {
    case OP_PLUS:
        return Plus(l, r, ok);
    case OP_MINUS:
        return Minus(l, r, ok);
    case OP_MAL:
        return Mal(l, r, ok);
    case OP_DURCH:
        return Durch(l, r, ok);
    case OP_HOCH:
        return Potenz(l, r, ok);
    }
    return Undefiniert(ok);
}

// The square root of x >= 0, correctly rounded like sqrtl. On x86 one instruction: the library
// call that std::sqrt keeps for setting errno would make every caller save its registers.
inline long double Wurzel(long double x)
{
#if defined(__x86_64__) || defined(__i386__)
    asm("fsqrt" : "+t"(x));
    return x;
#else
    return std::sqrt(x);
#endif
}

// x read as an angle: degrees when the degree rule holds, else radians.
inline long double Bogenmass(long double x, bool grad)
{
    return grad ? x / 180 * kPi : x;
}

// The curve of data set `satz` (0..3) at x into `wert`; false where it is undefined.
bool Datenkurve(int satz, long double x, long double &wert);

// Function number `fktnr` applied to x, before the check for a finite result. Always inlined:
// called with a constant number, the switch reduces to the one function.
[[gnu::always_inline]] inline long double FunktionRoh(int fktnr, long double x, bool &ok, bool &signumVonNull)
{
    switch (fktnr) {
    case F_ABS:
        return std::fabs(x);
    case F_SQR:
        return std::fabs(x) < 1e19L ? x * x : Undefiniert(ok);
    case F_ROUND:
        return std::fabs(x) < 2147483647.0L ? (long double)Round(x + 1e-11L) : Undefiniert(ok);
    case F_TRUNC:
        return std::fabs(x) < 2147483647.0L ? std::trunc(x) : Undefiniert(ok);
    case F_SQRT:
        return x >= 0 ? Wurzel(x) : Undefiniert(ok);
    case F_SIN:
    case F_COS:
    case F_TAN:
    case F_COT: {
        const bool grad = DegreesApply();
        if (!(std::fabs(x) < (grad ? 1e9L : 1e8L)))
            return Undefiniert(ok);
        const long double a = Bogenmass(x, grad);
        if (fktnr == F_SIN)
            return kreisfunktionen::Sinus(a);
        if (fktnr == F_COS)
            return kreisfunktionen::Kosinus(a);
        long double s, c;
        kreisfunktionen::SinusKosinus(a, s, c);
        if (fktnr == F_TAN)
            return c != 0 ? s / c : Undefiniert(ok);
        return s != 0 ? c / s : Undefiniert(ok);
    }
    case F_ATAN:
    case F_ACOT: {
        const bool grad = DegreesApply();
        if (!(std::fabs(x) < (grad ? 1e9L : 1e8L)))
            return Undefiniert(ok);
        long double w = std::atan(x);
        if (fktnr == F_ACOT)
            w = kPi / 2 - w;
        return grad ? w * 180 / kPi : w;
    }
    case F_ASIN:
    case F_ACOS: {
        if (!(std::fabs(x) < 1))
            return Undefiniert(ok);
        long double w = std::atan(x / std::sqrt(1 - x * x));
        if (fktnr == F_ACOS)
            w = kPi / 2 - w;
        return DegreesApply() ? w * 180 / kPi : w;
    }
    case F_EXP:
        return x > -500001 && x < 10001 ? std::exp(x) : Undefiniert(ok);
    case F_LN:
        return x > 0 ? std::log(x) : Undefiniert(ok);
    case F_LOG:
        return x > 0 ? std::log(x) / std::log(10.0L) : Undefiniert(ok);
    case F_MINUS:
        return x * -1;
    case F_SINH:
        return std::fabs(x) < 11355 ? (std::exp(x) - std::exp(-x)) / 2 : Undefiniert(ok);
    case F_COSH:
        return std::fabs(x) < 11355 ? (std::exp(x) + std::exp(-x)) / 2 : Undefiniert(ok);
    case F_ARSINH: {
        if (!(x < 1e2465L))
            return Undefiniert(ok);
        const long double a = std::sqrt(x * x + 1) + x;
        return a > 0 ? std::log(a) : Undefiniert(ok);
    }
    case F_ARCOSH: {
        if (!(x > 1 && x < 1e2465L))
            return Undefiniert(ok);
        const long double a = std::sqrt(x * x - 1) + x;
        return a > 0 ? std::log(a) : Undefiniert(ok);
    }
    case F_ARTANH:
        return std::fabs(x) < 1 ? std::log((1 + x) / (1 - x)) / 2 : Undefiniert(ok);
    case F_ARCOTH:
        return std::fabs(x) > 1 ? std::log((x + 1) / (x - 1)) / 2 : Undefiniert(ok);
    case F_TANH:
    case F_COTH: {
        if (std::fabs(x) < 11355) {
            const long double ep = std::exp(x);
            const long double em = std::exp(-x);
            if (std::fabs(ep - em) > 1e-17L)
                return fktnr == F_TANH ? (ep - em) / (ep + em) : (ep + em) / (ep - em);
        }
        if (fktnr == F_TANH && std::fabs(x) < 1e-17L)
            return 0;
        return Undefiniert(ok);
    }
    case F_GAUSS: {
        const std::optional<std::int64_t> t = TryTrunc(x);
        if (!t)
            return Undefiniert(ok);
        const long double tl = (long double)*t;
        if (x >= 0 || std::fabs(tl - x) < 1e-17L)
            return tl;
        return tl - 1;
    }
    case F_SIGN:
        if (x > 1e-8L)
            return 1;
        if (x < -1e-8L)
            return -1;
        signumVonNull = true;
        return 0;
    case F_HS:
        return x > 0 ? 1 : 0;
    case F_CEIL: {
        const std::optional<std::int64_t> t = TryTrunc(x >= 0 ? x + 0.99999999999999L : x);
        return t ? (long double)*t : Undefiniert(ok);
    }
    case F_FAK: {
        if (!(x >= -0.5L && x <= 16.49999L))
            return Undefiniert(ok);
        const std::int64_t n = Round(x);
        std::int64_t produkt = 1;
        for (std::int64_t i = 2; i <= n; ++i)
            produkt *= i;
        return (long double)produkt;
    }
    case F_SPLINE_DATA:
    case F_SPLINE_DATB:
    case F_SPLINE_DATC:
    case F_SPLINE_DATD: {
        long double wert = 0;
        return Datenkurve(fktnr - F_SPLINE_DATA, x, wert) ? wert : Undefiniert(ok);
    }
    case F_ERF:
        if (!(std::fabs(x) <= DBL_MAX))
            return Undefiniert(ok);
        return BerechneErf(double(x));
    case F_GAMMA: {
        if (!(x > 0 && x <= DBL_MAX))
            return Undefiniert(ok);
        return std::exp((long double)BerechneLnGamma(double(x)));
    }
    }
    return Undefiniert(ok);
}

// Whether a function's value is finite wherever its bounds let it be computed: sin and cos of
// |x| < 1e9, atan and acot, asin and acos of |x| < 1 (1 - x*x stays above 0), e^x for
// -500001 < x < 10001. Their check below is left out.
constexpr bool ImmerEndlich(int fktnr)
{
    return fktnr == F_SIN || fktnr == F_COS || fktnr == F_ATAN || fktnr == F_ACOT || fktnr == F_ASIN
           || fktnr == F_ACOS || fktnr == F_EXP;
}

// Function number `fktnr` applied to x. Where an intermediate step overflows (x^2 inside arsinh
// of a huge negative x, the continued fraction inside erf of a huge x, gamma beyond the
// extended range), the value is undefined.
[[gnu::always_inline]] inline long double Funktion(int fktnr, long double x, bool &ok, bool &signumVonNull)
{
    const long double w = FunktionRoh(fktnr, x, ok, signumVonNull);
    if (ImmerEndlich(fktnr))
        return w;
    // w - w is 0 exactly for a finite w and NaN for an infinite or NaN one: the same test as
    // isfinite, without loading the largest long double from memory.
    return w - w == 0 ? w : Undefiniert(ok);
}

// Whether a function's value depends on nothing but its argument, so a constant argument may
// be folded once: not the angle functions (the degree rule is read at each evaluation), not
// SIGN (it reports through its flag) and not the data-set curves.
inline bool IstReineFunktion(int fktnr)
{
    switch (fktnr) {
    case F_SIN:
    case F_COS:
    case F_TAN:
    case F_COT:
    case F_ATAN:
    case F_ACOT:
    case F_ASIN:
    case F_ACOS:
    case F_SIGN:
    case F_SPLINE_DATA:
    case F_SPLINE_DATB:
    case F_SPLINE_DATC:
    case F_SPLINE_DATD:
        return false;
    }
    return fktnr >= F_ABS && fktnr <= F_GAMMA;
}

} // namespace termregeln
