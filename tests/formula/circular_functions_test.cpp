#include "formula/circular_functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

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
