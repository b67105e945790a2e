#include "formula/extended_sine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#if SCHULMATHE_QUADMATH
#include <quadmath.h>
#endif

namespace {

#if SCHULMATHE_QUADMATH
// The reference in quad precision (113 bits), far beyond a long double's 64.
using TReferenz = __float128;
TReferenz RefSinus(long double x) { return sinq(TReferenz(x)); }
TReferenz RefKosinus(long double x) { return cosq(TReferenz(x)); }
TReferenz RefPi() { return 4 * atanq(TReferenz(1)); }
constexpr double kGrenzeUlp = 0.9;
#else
// Without quad precision (a compiler that lacks it) the maths library's long double routines,
// themselves within a unit: the bound is widened by that.
using TReferenz = long double;
TReferenz RefSinus(long double x) { return std::sin(x); }
TReferenz RefKosinus(long double x) { return std::cos(x); }
TReferenz RefPi() { return 3.14159265358979323846264338327950288L; }
constexpr double kGrenzeUlp = 1.9;
#endif

// |v - ref| in units of the last place of ref rounded to a long double.
double UlpFehler(long double v, TReferenz ref)
{
    const long double gerundet = (long double)ref;
    if (gerundet == 0)
        return v == 0 ? 0.0 : std::numeric_limits<double>::infinity();
    int e;
    std::frexp(gerundet, &e);
    const TReferenz ulp = TReferenz(std::ldexp(1.0L, e - 64));
    const TReferenz d = (TReferenz(v) - ref) / ulp;
    return double(d < 0 ? -d : d);
}

bool Bitgleich(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

struct TBereich
{
    const char *name;
    std::vector<long double> werte;
};

// Arguments by range, each also negated.
std::vector<TBereich> Bereiche()
{
    std::mt19937_64 zufall(20261214);
    const auto gleich = [&](long double von, long double bis, int anzahl) {
        std::vector<long double> w;
        std::uniform_real_distribution<double> grob(0, 1);
        for (int i = 0; i < anzahl; ++i) {
            // 64 random bits of the significand, not just a double's 53.
            const long double t = (long double)grob(zufall) + (long double)grob(zufall) * 0x1p-53L;
            w.push_back(von + (bis - von) * t);
        }
        return w;
    };
    // The long doubles nearest to k pi/4 and their neighbours up to four places away: the
    // reduction cancels there (k even) or the quadrant changes (k odd).
    std::vector<long double> vielfache;
    for (long long k : {1LL, 2LL, 3LL, 4LL, 5LL, 6LL, 7LL, 8LL, 12LL, 63LL, 64LL, 4095LL, 4096LL, 4097LL, 1000001LL,
                        (1LL << 22) - 2, (1LL << 22) - 1})
    {
        const long double x = (long double)(TReferenz(k) * RefPi() / 4);
        long double oben = x, unten = x;
        vielfache.push_back(x);
        for (int s = 0; s < 4; ++s) {
            oben = nextafterl(oben, INFINITY);
            unten = nextafterl(unten, 0);
            vielfache.push_back(oben);
            vielfache.push_back(unten);
        }
    }
    std::vector<TBereich> b = {
        {"tiny", {0x1p-60L, 1e-15L, 0x1p-32L, nextafterl(0x1p-32L, 0), 3e-10L, 1e-5L, 0.001L}},
        {"below pi/4", gleich(0, 0.7854L, 20000)},
        {"the map's range", gleich(-1, 8, 60000)},
        {"near multiples of pi/4", vielfache},
        {"up to 2^11", gleich(8, 0x1p11L, 20000)},
        {"2^11 to 2^20", gleich(0x1p11L, 0x1p20L, 40000)},
        {"bounds", {nextafterl(0x1p11L, 0), 0x1p11L, nextafterl(0x1p11L, INFINITY), nextafterl(0x1p20L, 0), 0x1p20L,
                    nextafterl(0x1p20L, INFINITY), 1e7L, 1e19L, 1e300L, 1e4000L}},
    };
    for (TBereich &bereich : b) {
        const std::size_t n = bereich.werte.size();
        for (std::size_t i = 0; i < n; ++i)
            bereich.werte.push_back(-bereich.werte[i]);
    }
    return b;
}

} // namespace

TEST(SinusErweitert, GenauAufEineStelleGegenHoehereGenauigkeit)
{
    // The largest error of the sine and the cosine against the reference, by range: within one
    // unit in the last place everywhere, the map's range included. The sine of the pair is the
    // sine alone bit for bit (the sine map takes either for the same step).
    for (const TBereich &bereich : Bereiche()) {
        double sinusMax = 0, kosinusMax = 0;
        long double sinusWo = 0, kosinusWo = 0;
        int ungleich = 0;
        for (long double x : bereich.werte) {
            long double s, c;
            SinusCosinusErweitert(x, s, c);
            ungleich += !Bitgleich(s, SinusErweitert(x)) || !Bitgleich(c, KosinusErweitert(x));
            if (const double e = UlpFehler(s, RefSinus(x)); !(e <= sinusMax)) {
                sinusMax = e;
                sinusWo = x;
            }
            if (const double e = UlpFehler(c, RefKosinus(x)); !(e <= kosinusMax)) {
                kosinusMax = e;
                kosinusWo = x;
            }
        }
        const auto text = [&](long double wo) {
            char puffer[64];
            std::snprintf(puffer, sizeof puffer, "%.21Lg", wo);
            return std::string(bereich.name) + " at " + puffer;
        };
        EXPECT_LE(sinusMax, kGrenzeUlp) << "sine, " << text(sinusWo);
        EXPECT_LE(kosinusMax, kGrenzeUlp) << "cosine, " << text(kosinusWo);
        EXPECT_EQ(ungleich, 0) << bereich.name;
    }
}

TEST(SinusErweitert, NullUnendlichUndNaN)
{
    // The sign of zero stays; infinities and NaN give NaN as the maths library does.
    long double s, c;
    SinusCosinusErweitert(-0.0L, s, c);
    EXPECT_TRUE(std::signbit(s));
    EXPECT_EQ(s, 0);
    EXPECT_EQ(c, 1);
    EXPECT_FALSE(std::signbit(SinusErweitert(0.0L)));
    for (long double x : {INFINITY, -INFINITY, NAN}) {
        SinusCosinusErweitert(x, s, c);
        EXPECT_TRUE(std::isnan(s)) << double(x);
        EXPECT_TRUE(std::isnan(c)) << double(x);
        EXPECT_TRUE(std::isnan(SinusErweitert(x))) << double(x);
    }
}
