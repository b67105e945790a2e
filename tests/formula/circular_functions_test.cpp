#include "formula/circular_functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#if SCHULMATHE_QUADMATH
#include <quadmath.h>
#endif

using kreisfunktionen::Kosinus;
using kreisfunktionen::Sinus;
using kreisfunktionen::SinusKosinus;

namespace {

// Distance in units of the last place of the C library's value (which is itself good to
// about one and a half units).
long double Einheiten(long double wert, long double bibliothek)
{
    const long double einheit = std::nextafter(std::fabs(bibliothek), INFINITY) - std::fabs(bibliothek);
    return std::fabs(wert - bibliothek) / einheit;
}

void ErwarteWieBibliothek(long double x)
{
    long double s, c;
    SinusKosinus(x, s, c);
    EXPECT_LE(Einheiten(Sinus(x), std::sin(x)), 3) << "sin " << static_cast<double>(x);
    EXPECT_LE(Einheiten(Kosinus(x), std::cos(x)), 3) << "cos " << static_cast<double>(x);
    EXPECT_EQ(s, Sinus(x)) << static_cast<double>(x);
    EXPECT_EQ(c, Kosinus(x)) << static_cast<double>(x);
}

} // namespace

TEST(CircularFunctions, AgreeWithTheLibraryOverEveryRangeAndQuadrant)
{
    std::mt19937_64 zufall(7);
    for (long double weite : {1.0L, 10.0L, 1000.0L, 1e6L, 9.9e7L}) {
        std::uniform_real_distribution<long double> verteilung(-weite, weite);
        for (int i = 0; i < 4000; ++i)
            ErwarteWieBibliothek(verteilung(zufall));
    }
    // Each quadrant, both signs, the borders of the direct range and of the reduced range.
    for (long double x : {0.0L, 0.5L, 0.785398L, 0.7854L, 1.0L, 2.0L, 3.0L, 4.0L, 5.0L, 6.0L, 7.0L,
                          99999999.0L, 100000001.0L, 1e12L})
        for (long double v : {x, -x})
            ErwarteWieBibliothek(v);
}

TEST(CircularFunctions, NearMultiplesOfAHalfPiKeepEveryBit)
{
    // Where the reduction cancels, the result must still be right to the last places: these
    // are the zeros of sine and cosine that graphs and tables show.
    const long double halbPi = 1.570796326794896619231321691639751442L;
    for (long double k : {1.0L, 2.0L, 3.0L, 4.0L, 100.0L, 12345.0L, 6e7L}) {
        long double x = k * halbPi;
        for (int schritt = 0; schritt < 3; ++schritt) {
            ErwarteWieBibliothek(x);
            x = std::nextafter(x, INFINITY);
        }
    }
    EXPECT_EQ(Sinus(3.141592653589793238462643383279502884L), std::sin(3.141592653589793238462643383279502884L));
}

TEST(CircularFunctions, OddAndEvenAndOutsideValuesPassThrough)
{
    for (long double x : {0.3L, 2.5L, 40.0L, 7e5L}) {
        EXPECT_EQ(Sinus(-x), -Sinus(x));
        EXPECT_EQ(Kosinus(-x), Kosinus(x));
    }
    EXPECT_TRUE(std::isnan(Sinus(NAN)));
    EXPECT_TRUE(std::isnan(Kosinus(INFINITY)));
    EXPECT_EQ(Sinus(0.0L), 0.0L);
    EXPECT_EQ(Kosinus(0.0L), 1.0L);
}

#if SCHULMATHE_QUADMATH
namespace {

// |v - ref| in units of the last place of ref rounded to a long double.
double EinheitenGegenQuad(long double v, __float128 ref)
{
    const long double gerundet = (long double)ref;
    if (gerundet == 0)
        return v == 0 ? 0.0 : INFINITY;
    int e;
    std::frexp(gerundet, &e);
    const __float128 d = (__float128(v) - ref) / __float128(std::ldexp(1.0L, e - 64));
    return double(d < 0 ? -d : d);
}

} // namespace

TEST(CircularFunctions, AboveTwoToTheTwentyWithinOneUnitUpToTheBound)
{
    // From 2^20 to 1e8 the rest after the multiples of pi/2 is not rounded before the
    // polynomials: within one unit in the last place against quad precision, with 64 random bits
    // in each argument and the long doubles around multiples of pi/4 (where the rest cancels or
    // the quadrant changes).
    std::mt19937_64 zufall(115);
    std::uniform_real_distribution<double> grob(0, 1);
    std::vector<long double> werte;
    for (long double von : {0x1p20L, 1e6L, 1e7L, 5e7L}) {
        const long double bis = von == 5e7L ? 1e8L : von * 10;
        for (int i = 0; i < 40000; ++i) {
            const long double t = (long double)grob(zufall) + (long double)grob(zufall) * 0x1p-53L;
            werte.push_back(von + (bis - von) * t);
        }
    }
    const __float128 pi = 4 * atanq(__float128(1));
    for (long long k : {(1LL << 22) + 1, 1273239LL, 12345677LL, 127323953LL}) {
        long double oben = (long double)(__float128(k) * pi / 4), unten = oben;
        for (int s = 0; s < 5; ++s) {
            werte.push_back(oben);
            werte.push_back(unten);
            oben = nextafterl(oben, INFINITY);
            unten = nextafterl(unten, 0);
        }
    }
    double sinusMax = 0, kosinusMax = 0;
    long double sinusWo = 0, kosinusWo = 0;
    for (long double x : werte)
        for (long double v : {x, -x}) {
            long double s, c;
            SinusKosinus(v, s, c);
            ASSERT_EQ(s, Sinus(v));
            ASSERT_EQ(c, Kosinus(v));
            if (const double e = EinheitenGegenQuad(s, sinq(__float128(v))); e > sinusMax) {
                sinusMax = e;
                sinusWo = v;
            }
            if (const double e = EinheitenGegenQuad(c, cosq(__float128(v))); e > kosinusMax) {
                kosinusMax = e;
                kosinusWo = v;
            }
        }
    char wo[80];
    std::snprintf(wo, sizeof wo, "%.21Lg / %.21Lg", sinusWo, kosinusWo);
    EXPECT_LE(sinusMax, 1.0) << wo;
    EXPECT_LE(kosinusMax, 1.0) << wo;
}
#endif
