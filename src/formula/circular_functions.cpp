#include "formula/circular_functions.h"

#include "formula/extended_sine.h"

#include <cmath>

namespace kreisfunktionen {
namespace {

constexpr long double kZweiDurchPi = 0x517cc1b727220a95p-63L;
// pi/2 = kP1 + kP2 + kP3 to some 140 bits. kP1 and kP2 hold 37 bits each, so that n * kP1 and
// n * kP2 are exact for every n below 2^27.
constexpr long double kP1 = 0x6487ed511p-34L;
constexpr long double kP2 = 0x5a308d313p-73L;
constexpr long double kP3 = 0x6628b80dc1cd129p-135L;
// 1e8 * 2/pi lies below 2^27.
constexpr long double kGrenze = 1e8L;
// Below this remainder the three pieces no longer give all 64 bits.
constexpr long double kKleinsterRest = 0x1p-10L;

// To the nearest whole number (ties to even). On x86 one instruction, where the library's
// nearbyint saves and restores the whole floating-point environment.
inline long double Runde(long double x)
{
#if defined(__x86_64__) || defined(__i386__)
    asm("frndint" : "+t"(x));
    return x;
#else
    return std::nearbyint(x);
#endif
}

// x = n * pi/2 + rh + rl with |rh| about pi/4 at most and rl below half a unit of rh's last
// place; q = n mod 4. For |x| beyond the inline routines' range; false where the library must
// reduce itself.
inline bool Reduziere(long double x, long double &rh, long double &rl, unsigned &q)
{
    if (!(std::fabs(x) < kGrenze))
        return false;
    const long double n = Runde(x * kZweiDurchPi);
    // x - n * kP1 and n * kP2 are exact; the rounding errors of the differences are carried
    // along into rl, so the rest is never rounded before the polynomials see it.
    const long double t = x - n * kP1;
    const long double p2 = n * kP2;
    const long double hoch = t - p2;
    const long double tief = (t - hoch) - p2;
    erweiterter_sinus::ZweiSumme(hoch, tief - n * kP3, rh, rl);
    if (std::fabs(rh) < kKleinsterRest)
        return false;
    q = static_cast<unsigned>(static_cast<long long>(n) & 3);
    return true;
}

// sin or cos of rh + rl by the quadrant q (the cosine is the sine one quadrant on).
inline long double Quadrant(long double rh, long double rl, unsigned q)
{
    using namespace erweiterter_sinus;
    const long double z = rh * rh;
    const __m128d t = Schwaenze(z);
    const long double w = (q & 1u) ? KosinusRest(rh, rl, z, _mm_cvtsd_f64(_mm_unpackhi_pd(t, t)))
                                   : SinusRest(rh, rl, z, _mm_cvtsd_f64(t));
    return (q & 2u) ? -w : w;
}

} // namespace

long double Sinus(long double x)
{
    if (std::fabs(x) <= erweiterter_sinus::kGrenze)
        return SinusErweitert(x);
    long double rh, rl;
    unsigned q;
    if (!Reduziere(x, rh, rl, q))
        return std::sin(x);
    return Quadrant(rh, rl, q);
}

long double Kosinus(long double x)
{
    if (std::fabs(x) <= erweiterter_sinus::kGrenze)
        return KosinusErweitert(x);
    long double rh, rl;
    unsigned q;
    if (!Reduziere(x, rh, rl, q))
        return std::cos(x);
    return Quadrant(rh, rl, q + 1u);
}

void SinusKosinus(long double x, long double &s, long double &c)
{
    if (std::fabs(x) <= erweiterter_sinus::kGrenze) {
        SinusCosinusErweitert(x, s, c);
        return;
    }
    long double rh, rl;
    unsigned q;
    if (!Reduziere(x, rh, rl, q)) {
        s = std::sin(x);
        c = std::cos(x);
        return;
    }
    s = Quadrant(rh, rl, q);
    c = Quadrant(rh, rl, q + 1u);
}

} // namespace kreisfunktionen
