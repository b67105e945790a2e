// Sine and cosine of a long double, inline for loops that take many of them (the term
// language's circular functions, the sine maps of the Lyapunov diagrams). The maths library's
// long double routines spend most of their time in a reduction made for any argument and in
// polynomials that wait on each term. Here the argument is reduced by the nearest multiple n of
// pi/2, with pi/2 cut into pieces whose products with n are exact, and the sine and cosine of
// the rest r come from their Taylor series: the first terms in long double, the small ones
// (below 2^-14 of the result) in double, the sine's and the cosine's side by side in one SSE2
// register. The error stays below one unit in the last place of a long double (the tests
// measure it against quad precision). Outside [2^-32, 2^20], and for infinities and NaN, the
// maths library's routines are used.
#pragma once

#include <emmintrin.h>

#include <cmath>
#include <cstring>

namespace erweiterter_sinus {

// pi/2 cut into pieces (from pi by Machin's formula in integer arithmetic, 400 bits; rounded to
// the width, subtracted, repeated). All are doubles, loaded in one step.
// For |x| < 2^11 (n below 2^11): three pieces of 53 bits, pi/2 within 2^-163; the products of
// the first two with n have at most 64 bits and are exact.
inline constexpr double kKleinC1 = 0x3243f6a8885a3p-49;
inline constexpr double kKleinC2 = 0x11a62633145c07p-106;
inline constexpr double kKleinC3 = -0x7c65dadfb63efp-160;
inline constexpr long double kKleinGrenze = 0x1p11L;
// For |x| <= 2^20 (n up to 2^20): three pieces of 44 bits and one of 53, pi/2 within 2^-197.
inline constexpr double kC1 = 0xc90fdaa2217p-43;
inline constexpr double kC2 = -0xe7b9676733bp-88;
inline constexpr double kC3 = 0xb80dc1cd129p-135;
inline constexpr double kC4 = 0x93822299f31dp-189;
inline constexpr long double kGrenze = 0x1p20L;
inline constexpr double kZweiDurchPi = 0x1.45f306dc9c883p-1; // 2/pi (a double suffices for n)
// Adding and subtracting 1.5 * 2^63 rounds a long double below 2^62 to the nearest integer (in
// the rounding to nearest, which the program never changes).
inline constexpr double kRunden = 0x3p62;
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
// rl a few units of rh's last place at most), and n mod 4. For 2^-32 <= |x| <= 2^20. x - n C1
// is exact (x and n C1 lie within a factor of two of each other, or n = 0); the rounding errors
// of the next subtractions go into rl.
[[gnu::always_inline]] inline unsigned Reduziere(long double x, long double &rh, long double &rl)
{
    // The sum's unit in the last place is 1: the low bits of its significand are those of n
    // (taken from memory: a conversion to an integer would switch the rounding mode twice).
    const long double m = x * (long double)kZweiDurchPi + (long double)kRunden;
    unsigned long long bits;
    std::memcpy(&bits, &m, sizeof bits);
    const long double n = m - (long double)kRunden;
    if (std::fabs(x) < kKleinGrenze) [[likely]] {
        long double e;
        ZweiSumme(x - n * kKleinC1, -(n * kKleinC2), rh, e);
        rl = e - n * kKleinC3;
    } else {
        long double s1, e1, e2;
        ZweiSumme(x - n * kC1, -(n * kC2), s1, e1);
        ZweiSumme(s1, -(n * kC3), rh, e2);
        rl = (e1 + e2) - n * kC4;
    }
    return unsigned(bits) & 3u;
}

// The Taylor series of sin r = r + r^3 p(r^2) and cos r = 1 - r^2/2 + r^4 q(r^2):
// p(z) = -1/3! + z/5! - z^2/7! + z^3 Ts(z), q(z) = 1/4! - z/6! + z^2 Tq(z), with the small
// tails Ts(z) = 1/9! - z/11! + ... + z^6/21! and Tq(z) = 1/8! - z/10! + ... + z^6/20! in double
// (their terms are below 2^-14 of the result; the first term left out, r^23/23! or r^24/24!,
// below 2^-80 relative for |r| <= pi/4). The pair (Ts, Tq) in Estrin's order: pairs of terms
// joined with z^2 and z^4, so that they are not summed one after the other.
[[gnu::always_inline]] inline __m128d Schwaenze(long double z)
{
    // Lane 0 the sine's, lane 1 the cosine's coefficients, lowest power first.
    alignas(16) static constexpr double c[7][2] = {
        {double(kKehrwert<9>), double(kKehrwert<8>)},     {double(-kKehrwert<11>), double(-kKehrwert<10>)},
        {double(kKehrwert<13>), double(kKehrwert<12>)},   {double(-kKehrwert<15>), double(-kKehrwert<14>)},
        {double(kKehrwert<17>), double(kKehrwert<16>)},   {double(-kKehrwert<19>), double(-kKehrwert<18>)},
        {double(kKehrwert<21>), double(kKehrwert<20>)}};
    const auto k = [](int i) { return _mm_load_pd(c[i]); };
    const __m128d z1 = _mm_set1_pd(double(z));
    const __m128d z2 = _mm_mul_pd(z1, z1);
    const __m128d z4 = _mm_mul_pd(z2, z2);
    const __m128d e0 = _mm_add_pd(k(0), _mm_mul_pd(k(1), z1));
    const __m128d e1 = _mm_add_pd(k(2), _mm_mul_pd(k(3), z1));
    const __m128d e2 = _mm_add_pd(k(4), _mm_mul_pd(k(5), z1));
    const __m128d f0 = _mm_add_pd(e0, _mm_mul_pd(z2, e1));
    const __m128d f1 = _mm_add_pd(e2, _mm_mul_pd(z2, k(6)));
    return _mm_add_pd(f0, _mm_mul_pd(z4, f1));
}

// sin(rh + rl) = rh + rh^3 p(rh^2) + rl (1 - rh^2/2), rl entering through rl cos(rh); the
// large first term rh is added last. z = rh^2, ts = Ts(z).
[[gnu::always_inline]] inline long double SinusRest(long double rh, long double rl, long double z, double ts)
{
    // What does not wait for the tail is summed first: rh^3 (-1/3! + z/5!) and the low part.
    const long double u = z * rh;
    const long double frueh = u * (-kKehrwert<3> + z * kKehrwert<5>) + rl * (1 - 0.5L * z);
    return rh + (frueh + (u * (z * z)) * (-(long double)double(kKehrwert<7>) + z * ts));
}

// cos(rh + rl) = 1 - rh^2/2 + rh^4 q(rh^2) - rh rl; tq = Tq(z). 1 - rh^2/2 is formed with
// its rounding error kept, and rh^2 with its own (rh split into two halves of 32 bits, whose
// products are exact), since near pi/4 each would cost a quarter unit.
[[gnu::always_inline]] inline long double KosinusRest(long double rh, long double rl, long double z, double tq)
{
    constexpr long double kTeiler = 0x1p32L + 1;
    const long double g = rh * kTeiler;
    const long double h = g - (g - rh);
    const long double t = rh - h;
    const long double zFehler = ((h * h - z) + 2 * h * t) + t * t;
    const long double q = (kKehrwert<4> - z * kKehrwert<6>) + (z * z) * tq;
    const long double hz = 0.5L * z;
    const long double w = 1 - hz;
    return w + (((1 - w) - hz) + ((z * z) * q - (rh * rl + 0.5L * zFehler)));
}

// sin x, or cos x = sin(x + pi/2), alone: the polynomial of the quadrant only.
template <bool kosinus>
[[gnu::always_inline]] inline long double Einzeln(long double x)
{
    const long double b = std::fabs(x);
    if (!(b >= kWinzig && b <= kGrenze)) [[unlikely]]
        return kosinus ? std::cos(x) : std::sin(x);
    long double rh, rl;
    const unsigned q = Reduziere(x, rh, rl) + (kosinus ? 1u : 0u);
    const long double z = rh * rh;
    const __m128d t = Schwaenze(z);
    const long double w = (q & 1u) ? KosinusRest(rh, rl, z, _mm_cvtsd_f64(_mm_unpackhi_pd(t, t)))
                                   : SinusRest(rh, rl, z, _mm_cvtsd_f64(t));
    return (q & 2u) ? -w : w;
}

} // namespace erweiterter_sinus

// sin x and cos x in long double, from one reduction; each equals SinusErweitert's and
// KosinusErweitert's.
[[gnu::always_inline]] inline void SinusCosinusErweitert(long double x, long double &s, long double &c)
{
    using namespace erweiterter_sinus;
    const long double b = std::fabs(x);
    if (!(b >= kWinzig && b <= kGrenze)) [[unlikely]] {
        s = std::sin(x);
        c = std::cos(x);
        return;
    }
    long double rh, rl;
    const unsigned q = Reduziere(x, rh, rl);
    const long double z = rh * rh;
    const __m128d t = Schwaenze(z);
    const long double sr = SinusRest(rh, rl, z, _mm_cvtsd_f64(t));
    const long double cr = KosinusRest(rh, rl, z, _mm_cvtsd_f64(_mm_unpackhi_pd(t, t)));
    // sin(r + n pi/2) and cos(r + n pi/2) by the quadrant n mod 4.
    const long double s0 = (q & 1u) ? cr : sr, c0 = (q & 1u) ? sr : cr;
    s = (q & 2u) ? -s0 : s0;
    c = ((q + 1u) & 2u) ? -c0 : c0;
}

// sin x in long double.
[[gnu::always_inline]] inline long double SinusErweitert(long double x)
{
    return erweiterter_sinus::Einzeln<false>(x);
}

// cos x in long double (the cosine of SinusCosinusErweitert).
[[gnu::always_inline]] inline long double KosinusErweitert(long double x)
{
    return erweiterter_sinus::Einzeln<true>(x);
}
