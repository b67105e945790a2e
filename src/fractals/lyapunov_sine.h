// Sine and cosine of a long double, for the sine maps of the Lyapunov diagrams: their arguments
// lie within a few units, where the maths library's long double routines spend most of their
// time in a reduction made for any argument. Here the argument is reduced by the nearest
// multiple n of pi/2 with pi/2 cut into pieces whose products with n are exact (|x| <= 2^20),
// and the sine and cosine of the rest come from their Taylor series. The error is at most about
// 0.6 units in the last place of a long double (the tests measure it against quad precision).
// Outside [2^-32, 2^20], and for infinities and NaN, the maths library's routines are used.
#pragma once

#include <cmath>
#include <cstring>

namespace lyapunov_sinus {

// pi/2 = C1 + C2 + C3 + C4 within 2^-209. C1, C2 and C3 have 44 significant bits, so their
// products with an n below 2^20 have at most 64 and are exact; C4 carries the rest to 64 bits.
// The pieces were cut from pi (Machin's formula in integer arithmetic, 400 bits) by rounding
// to 44 bits, subtracting and repeating.
inline constexpr long double kC1 = 0xc90fdaa2217p-43L;
inline constexpr long double kC2 = -0xe7b9676733bp-88L;
inline constexpr long double kC3 = 0xb80dc1cd129p-135L;
inline constexpr long double kC4 = (double)0x93822299f31d0083p-205L;
inline constexpr long double kZweiDurchPi = (double)0x517cc1b727220a95p-63L; // 2/pi (a double suffices)
// Adding and subtracting 1.5 * 2^63 rounds a long double below 2^62 to the nearest integer.
inline constexpr long double kRunden = 0x3p62L;
inline constexpr long double kGrenze = 0x1p20L;
inline constexpr long double kWinzig = 0x1p-32L; // below: sin x = x and cos x = 1 after rounding

// 1/k!, computed by the compiler (k! is exact in a long double for k <= 25, the quotient
// rounded once).
constexpr long double Fakultaet(int k) { return k <= 1 ? 1.0L : k * Fakultaet(k - 1); }
template <int k>
inline constexpr long double kKehrwert = 1.0L / Fakultaet(k);

// s + e = a + b exactly.
[[gnu::always_inline]] inline void ZweiSumme(long double a, long double b, long double &s, long double &e)
{
    s = a + b;
    const long double bb = s - a;
    e = (a - (s - bb)) + (b - bb);
}

// The rest r = rh + rl of x after the nearest multiple n of pi/2 (|rh| <= pi/4 plus a little,
// rl a few units of rh's last place at most), and n mod 4. For 2^-32 <= |x| <= 2^20. rh is
// ready after three subtractions; the rounding errors they make go into rl.
[[gnu::always_inline]] inline unsigned Reduziere(long double x, long double &rh, long double &rl)
{
    // The sum's unit in the last place is 1: the low bits of its significand are those of n
    // (taken from memory: a conversion to an integer would switch the rounding mode twice).
    const long double m = x * kZweiDurchPi + kRunden;
    unsigned long long bits;
    std::memcpy(&bits, &m, sizeof bits);
    const long double n = m - kRunden;
    // x - n C1 is exact (x and n C1 lie within a factor of two of each other, or n = 0).
    const long double a = x - n * kC1;
    long double s1, e1, e2;
    ZweiSumme(a, -(n * kC2), s1, e1);
    ZweiSumme(s1, -(n * kC3), rh, e2);
    rl = (e1 + e2) - n * kC4;
    return unsigned(bits) & 3u;
}

// c[0] + c[1] z + ... + c[9] z^9 in Estrin's order (z2 = z^2): five pairs, then the pairs
// joined with z^2, z^4 and z^8, so that the terms are not summed one after the other.
[[gnu::always_inline]] inline long double Polynom10(const long double (&c)[10], long double z, long double z2)
{
    const long double z4 = z2 * z2, z8 = z4 * z4;
    const long double e0 = c[0] + c[1] * z, e1 = c[2] + c[3] * z, e2 = c[4] + c[5] * z,
                      e3 = c[6] + c[7] * z, e4 = c[8] + c[9] * z;
    return (e0 + z2 * e1) + z4 * (e2 + z2 * e3) + z8 * e4;
}

// The Taylor coefficients after the first terms: (-1)^(k+1) / (2k+3)! for the sine,
// (-1)^k / (2k+4)! for the cosine, k = 0 .. 9. The next terms (r^23/23!, r^24/24!) are below
// 2^-80 relative on |r| <= pi/4.
// Rounded to double from the third (second) on: their terms are below 2^-14 relative, so a
// double's 53 bits suffice, and a double is loaded in one step.
#define D(k) (long double)(double)kKehrwert<k>
inline constexpr long double kSinus[10] = {
    -kKehrwert<3>, kKehrwert<5>,   -kKehrwert<7>,  D(9),   -D(11),
    D(13), -D(15), D(17),  -D(19), D(21)};
inline constexpr long double kKosinus[10] = {
    kKehrwert<4>,   -kKehrwert<6>, D(8),   -D(10), D(12),
    -D(14), D(16), -D(18), D(20),  -D(22)};
#undef D

// sin(rh + rl) = rh + rh^3 p(rh^2) + rl (1 - rh^2/2), rl entering through rl cos(rh); the
// large first term rh is added last.
[[gnu::always_inline]] inline long double SinusRest(long double rh, long double rl, long double z, long double z2)
{
    return rh + (rl * (1 - 0.5L * z) + (z * rh) * Polynom10(kSinus, z, z2));
}

// cos(rh + rl) = 1 - rh^2/2 + rh^4 q(rh^2) - rh rl. 1 - rh^2/2 is formed with its rounding
// error kept, and rh^2 with its own (rh split into two halves of 32 bits, whose products are
// exact), since near pi/4 each would cost a quarter unit.
[[gnu::always_inline]] inline long double KosinusRest(long double rh, long double rl, long double z, long double z2)
{
    constexpr long double kTeiler = 0x1p32L + 1;
    const long double g = rh * kTeiler;
    const long double h = g - (g - rh);
    const long double t = rh - h;
    const long double zFehler = ((h * h - z) + 2 * h * t) + t * t;
    const long double hz = 0.5L * z;
    const long double w = 1 - hz;
    return w + (((1 - w) - hz) + (z2 * Polynom10(kKosinus, z, z2) - (rh * rl + 0.5L * zFehler)));
}

} // namespace lyapunov_sinus

// sin x in long double.
[[gnu::always_inline]] inline long double SinusErweitert(long double x)
{
    using namespace lyapunov_sinus;
    const long double b = std::fabs(x);
    if (!(b >= kWinzig && b <= kGrenze)) [[unlikely]]
        return std::sin(x);
    long double rh, rl;
    const unsigned q = Reduziere(x, rh, rl);
    const long double z = rh * rh, z2 = z * z;
    const long double w = (q & 1u) ? KosinusRest(rh, rl, z, z2) : SinusRest(rh, rl, z, z2);
    return (q & 2u) ? -w : w;
}

// sin x and cos x in long double, from one reduction.
[[gnu::always_inline]] inline void SinusCosinusErweitert(long double x, long double &s, long double &c)
{
    using namespace lyapunov_sinus;
    const long double b = std::fabs(x);
    if (!(b >= kWinzig && b <= kGrenze)) [[unlikely]] {
        s = std::sin(x);
        c = std::cos(x);
        return;
    }
    long double rh, rl;
    const unsigned q = Reduziere(x, rh, rl);
    const long double z = rh * rh, z2 = z * z;
    const long double sr = SinusRest(rh, rl, z, z2), cr = KosinusRest(rh, rl, z, z2);
    // sin(r + n pi/2) and cos(r + n pi/2) by the quadrant n mod 4.
    const long double s0 = (q & 1u) ? cr : sr, c0 = (q & 1u) ? sr : cr;
    s = (q & 2u) ? -s0 : s0;
    c = ((q + 1u) & 2u) ? -c0 : c0;
}

// cos x in long double (the cosine of SinusCosinusErweitert).
inline long double KosinusErweitert(long double x)
{
    long double s, c;
    SinusCosinusErweitert(x, s, c);
    return c;
}
