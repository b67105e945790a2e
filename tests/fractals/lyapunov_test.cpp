#include "fractals/lyapunov.h"

#include "fractals/fractal_colours.h"
#include "formula/function_object.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

TEST(Ljapunow, LogistischeAbbildung)
{
    // a = b = 2: x0 = 0.5 is a fixed point with D = 0, so every step subtracts 1000.
    EXPECT_DOUBLE_EQ(BerechneLjapunowLogistisch(QStringLiteral("ab"), 15, 25, 2, 2), -1000);
    // a = b = 4.5: the orbit falls below -1e10 during the warm-up.
    EXPECT_EQ(BerechneLjapunowLogistisch(QStringLiteral("ab"), 15, 25, 4.5, 4.5),
              LjapunowDivergiert);
    TFarbschema s;
    s.farben = GibFarbpreset(1);
    EXPECT_EQ(GibLjapunowFarbe(s, 100, 0, 100, 0,
                               BerechneLjapunowLogistisch(QStringLiteral("ab"), 15, 25, 4.5, 4.5)),
              16770790u);
    // r = 2.5 has the attracting fixed point 0.6 with D = -0.5: lambda = ln 0.5.
    EXPECT_NEAR(BerechneLjapunowLogistisch(QStringLiteral("ba"), 200, 50, 2.5, 2.5), std::log(0.5),
                1e-9);
}

TEST(Ljapunow, FolgeUndDritterParameter)
{
    // With equal parameters the letters make no difference, and bba divides by 3 n2.
    const double ab = BerechneLjapunowLogistisch(QStringLiteral("ab"), 20, 40, 3.2, 3.2);
    EXPECT_NEAR(BerechneLjapunowLogistisch(QStringLiteral("bba"), 20, 40, 3.2, 3.2), ab, 1e-3);
    // The letter c takes rc: "abc" with c = a = b equals "ab" in the limit.
    EXPECT_NEAR(BerechneLjapunowLogistischC(QStringLiteral("abc"), 20, 40, 3.2, 3.2, 3.2), ab, 1e-3);
    EXPECT_NE(BerechneLjapunowLogistischC(QStringLiteral("abc"), 20, 40, 3.2, 3.2, 3.9),
              BerechneLjapunowLogistischC(QStringLiteral("abc"), 20, 40, 3.2, 3.2, 3.2));
}

TEST(Ljapunow, UngueltigeEingabenGebenDivergiert)
{
    // n2 below 1 and an empty sequence from a document would divide by zero.
    EXPECT_EQ(BerechneLjapunowLogistisch(QStringLiteral("ab"), 15, 0, 3, 3), LjapunowDivergiert);
    EXPECT_EQ(BerechneLjapunowLogistisch(QString(), 15, 25, 3, 3), LjapunowDivergiert);
    // Map 3 with f undefined at a step (ln of a negative value).
    TFunktion f, g;
    f.SetzeGleichung(QStringLiteral("f(x,r) = ln(x - 1)"));
    g.SetzeGleichung(QStringLiteral("g(x,r) = 1/(x - 1)"));
    TLjapunowAbbildung eigen;
    eigen.art = 3;
    eigen.f = &f;
    eigen.g = &g;
    EXPECT_EQ(BerechneLjapunow(eigen, QStringLiteral("ab"), 15, 25, 3, 3, 0), LjapunowDivergiert);
    // Map 3 without its functions.
    TLjapunowAbbildung ohne;
    ohne.art = 3;
    EXPECT_EQ(BerechneLjapunow(ohne, QStringLiteral("ab"), 15, 25, 3, 3, 0), LjapunowDivergiert);
}

TEST(Ljapunow, EigeneFormelGleichtDerLogistischen)
{
    TFunktion f, g;
    f.SetzeGleichung(QStringLiteral("f(x,r) = r*x*(1-x)"));
    g.SetzeGleichung(QStringLiteral("g(x,r) = r-2*r*x"));
    TLjapunowAbbildung eigen;
    eigen.art = 3;
    eigen.f = &f;
    eigen.g = &g;
    // Map 3 takes D at the old x, map 0 at the new one; for a fixed point both agree.
    EXPECT_NEAR(BerechneLjapunow(eigen, QStringLiteral("ab"), 300, 50, 2.5, 2.5, 0),
                std::log(0.5), 1e-6);
}

TEST(Ljapunow, SinusAbbildungenUndRest)
{
    EXPECT_DOUBLE_EQ(GibRestReell(3, 7.5), 1.5);
    EXPECT_DOUBLE_EQ(GibRestReell(3, -7.5), -1.5);
    TLjapunowAbbildung sinus1;
    sinus1.art = 1;
    TLjapunowAbbildung sinus2;
    sinus2.art = 2;
    for (const TLjapunowAbbildung &abb : {sinus1, sinus2}) {
        const double l = BerechneLjapunow(abb, QStringLiteral("ba"), 15, 25, 2.3, 3.1, 0);
        EXPECT_TRUE(std::isfinite(l)) << abb.art;
        EXPECT_NE(l, LjapunowDivergiert) << abb.art;
    }
}

namespace {

// The sine-square map 1 step by step as its definition reads: three sines and a cosine per
// summed step, nothing remembered.
double SinusquadratDirekt(const QString &S, int n1, int n2, long double rb, long double ra, double k1,
                          long double x0)
{
    long double x = x0;
    double summe = 0;
    for (int pass = 0; pass < n1 + n2; ++pass)
        for (QChar ch : S) {
            if (!(x > -1e10L && x < 1e10L))
                break;
            const long double r = ch == QLatin1Char('a') ? ra : rb;
            const long double s = std::sin(x + r);
            x = k1 * s * s;
            const long double D = std::cos(x + r) * 2 * k1 * std::sin(x + r);
            if (pass >= n1) {
                const double d = double(D);
                summe += D == 0 ? -1000.0 : d != 0 ? std::log(std::fabs(d)) : double(std::log(std::fabs(D)));
            }
        }
    return summe / n2 / double(S.size());
}

// The logistic map 0 as its definition reads, with the divergence tests of every map.
double LogistischDirekt(const QString &S, int n1, int n2, long double rb, long double ra, long double rc)
{
    long double x = 0.5L;
    double summe = 0;
    for (int pass = 0; pass < n1 + n2; ++pass) {
        for (QChar ch : S) {
            if (!(x > -1e10L && x < 1e10L))
                break;
            const long double r = ch == QLatin1Char('a') ? ra : ch == QLatin1Char('c') ? rc : rb;
            x = r * x * (1 - x);
            const long double D = r - 2 * r * x;
            if (pass >= n1) {
                const double d = double(D);
                summe += D == 0 ? -1000.0 : d != 0 ? std::log(std::fabs(d)) : double(std::log(std::fabs(D)));
            }
        }
        if (pass < n1 && (x < -1e10L || std::isnan(x)))
            return LjapunowDivergiert;
    }
    return summe / n2 / double(S.size());
}

} // namespace

TEST(Ljapunow, LogistischeSchleifeGibtDieWerteDerDefinition)
{
    // Stable, chaotic and escaping parameters, with and without the third letter.
    for (const char *folge : {"ab", "bbbbbbaaaaaa", "bababc", "a"})
        for (long double b : {2.5L, 3.2L, 3.83L, 4.0L, 4.2L})
            for (long double a : {2.0L, 3.57L, 3.99L, 4.5L}) {
                const QString S = QString::fromLatin1(folge);
                const double l = BerechneLjapunowLogistischC(S, 10, 30, b, a, 3.7L);
                const double erwartet = LogistischDirekt(S, 10, 30, b, a, 3.7L);
                EXPECT_EQ(std::memcmp(&l, &erwartet, sizeof l), 0)
                    << folge << " " << double(b) << " " << double(a) << ": " << l << " " << erwartet;
            }
}

TEST(Ljapunow, SinusquadratGibtDieWerteDerDefinition)
{
    // Runs of equal letters reuse the sine of the previous step; mixed sequences and equal
    // parameters for a and b must give the same exponents bit for bit.
    TLjapunowAbbildung abb;
    abb.art = 1;
    for (const char *folge : {"aaaaaaaaaabbbbbbbbbb", "ab", "abba", "a"})
        for (double k1 : {1.7, 1.95, 2.6})
            for (double b : {0.17, 0.26, 1.0})
                for (double a : {2.76, 2.82, 1.0}) {
                    abb.k1 = k1;
                    abb.x0 = 0.5;
                    const QString S = QString::fromLatin1(folge);
                    const double l = BerechneLjapunow(abb, S, 7, 9, b, a, 0);
                    const double erwartet = SinusquadratDirekt(S, 7, 9, b, a, k1, 0.5);
                    EXPECT_EQ(std::memcmp(&l, &erwartet, sizeof l), 0)
                        << folge << " " << k1 << " " << b << " " << a << ": " << l << " " << erwartet;
                }
}

TEST(Ljapunow, ZweiPunkteGebenDieWerteDerEinzelnen)
{
    // Pairs of stable, chaotic and escaping parameters (one orbit leaves the bounds while the
    // other stays), with and without the letter c, from two start values, and for a map
    // without a paired loop.
    const long double werte[] = {2.5L, 3.2L, 3.83L, 3.99L, 4.0L, 4.3L};
    for (int art : {0, 1})
        for (long double x0 : {0.5L, 0.123L})
            for (const char *folge : {"ab", "bbbbbbaaaaaa", "bababc", "a"})
                for (long double b0 : werte)
                    for (long double a1 : werte) {
                        TLjapunowAbbildung abb;
                        abb.art = art;
                        abb.x0 = x0;
                        const QString S = QString::fromLatin1(folge);
                        const long double rb[2] = {b0, 3.7L}, ra[2] = {3.1L, a1};
                        double lambda[2];
                        BerechneLjapunowZwei(abb, S, 10, 30, rb, ra, 3.6L, lambda);
                        for (int k = 0; k < 2; ++k) {
                            const double einzeln = BerechneLjapunow(abb, S, 10, 30, rb[k], ra[k], 3.6L);
                            EXPECT_EQ(std::memcmp(&lambda[k], &einzeln, sizeof einzeln), 0)
                                << art << " " << folge << " " << double(b0) << " " << double(a1) << " point " << k
                                << ": " << lambda[k] << " " << einzeln;
                        }
                    }
}
