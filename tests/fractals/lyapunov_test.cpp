#include "fractals/lyapunov.h"

#include "fractals/fractal_colours.h"
#include "fractals/fractal_raster.h"
#include "fractals/lyapunov_examples.h"
#include "formula/extended_sine.h"
#include "formula/function_object.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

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

// ln|D| of a summed step; -1000 for D = 0.
double LnBetragDirekt(long double D)
{
    const double d = double(D);
    return D == 0 ? -1000.0 : d != 0 ? std::log(std::fabs(d)) : double(std::log(std::fabs(D)));
}

// The exponent of any map as its definition reads, step by step: every sine computed afresh,
// ln|D| added at every summed step, no pass remembered, the divergence tests of every map.
// Map 2 takes N of 1 or 2 only (r^N as repeated products). Map 1 takes the program's long
// double sine and cosine, whose accuracy has its own tests.
double ExponentDirekt(const TLjapunowAbbildung &abb, const QString &S, int n1, int n2, long double rb,
                      long double ra, long double rc)
{
    long double x = abb.art == 2 ? (long double)double(abb.x0) : abb.x0;
    double summe = 0;
    FELD werte{};
    for (int pass = 0; pass < n1 + n2; ++pass) {
        const bool summieren = pass >= n1;
        for (QChar ch : S) {
            if (!(x > -1e10L && x < 1e10L))
                break;
            const long double r = ch == QLatin1Char('a') ? ra : ch == QLatin1Char('c') ? rc : rb;
            long double D = 0;
            if (abb.art == 0) {
                x = r * x * (1 - x);
                D = r - 2 * r * x;
            } else if (abb.art == 1) {
                const long double s = SinusErweitert(x + r);
                x = abb.k1 * s * s;
                D = KosinusErweitert(x + r) * 2 * abb.k1 * SinusErweitert(x + r);
            } else if (abb.art == 2) {
                long double potenz = 1;
                for (int k = 0; k < abb.N; ++k)
                    potenz *= r;
                const double y = double(x + potenz);
                const double periode = abb.M * std::numbers::pi;
                const double s = std::sin(y);
                x = double(abb.k2 * s * s + r * (GibRestReell(periode, y) < periode / 2 ? abb.A : abb.B));
                D = std::cos(y) * 2 * abb.k2 * s;
            } else {
                werte[0] = x;
                werte[1] = r;
                abb.f->SetzeWertDerVariablen(werte);
                if (!abb.f->GibErgebnisDefiniert())
                    return LjapunowDivergiert;
                if (summieren) {
                    abb.g->SetzeWertDerVariablen(werte);
                    if (!abb.g->GibErgebnisDefiniert())
                        return LjapunowDivergiert;
                    D = abb.g->GibErgebnis();
                }
                x = abb.f->GibErgebnis();
            }
            if (summieren)
                summe += LnBetragDirekt(D);
        }
        if (!summieren && (x < -1e10L || std::isnan(x)))
            return LjapunowDivergiert;
    }
    return summe / n2 / double(S.size());
}

bool Bitgleich(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The logistic map with the given start value.
TLjapunowAbbildung Logistisch(long double x0)
{
    TLjapunowAbbildung abb;
    abb.x0 = x0;
    return abb;
}

} // namespace

TEST(Ljapunow, LogistischeSchleifeGibtDieWerteDerDefinition)
{
    // The logistic loop takes one logarithm per block of steps, so its sum may differ from the
    // step-by-step one in the last bits, never more; D = 0 (the fixed point 0.5 of r = 2) and a
    // diverging orbit give their values exactly. Stable, chaotic and escaping parameters, with
    // and without the third letter; from x0 = 0.3, r = 2 runs into 0.5 (D = 0); r = 1e30
    // leaves the bounds at once with a huge D; with a = b = 1e-30 every D is about 1e-30, whose
    // products over a block would fall below the range of a double.
    for (long double x0 : {0.5L, 0.3L})
        for (const char *folge : {"ab", "bbbbbbaaaaaa", "bababc", "a"})
            for (long double b : {2.0L, 2.5L, 3.2L, 3.83L, 4.0L, 4.2L, 1e30L, 1e-30L})
                for (long double a : {2.0L, 3.57L, 3.99L, 4.5L, 1e-30L}) {
                    const QString S = QString::fromLatin1(folge);
                    const double l = BerechneLjapunow(Logistisch(x0), S, 10, 30, b, a, 3.7L);
                    const double erwartet = ExponentDirekt(Logistisch(x0), S, 10, 30, b, a, 3.7L);
                    const auto text = [&] {
                        return QStringLiteral("%1 %2 %3 %4: %5 %6")
                            .arg(folge)
                            .arg(double(x0))
                            .arg(double(b))
                            .arg(double(a))
                            .arg(l, 0, 'g', 17)
                            .arg(erwartet, 0, 'g', 17)
                            .toStdString();
                    };
                    if (erwartet == LjapunowDivergiert || erwartet == -1000.0)
                        EXPECT_TRUE(Bitgleich(l, erwartet)) << text();
                    else
                        EXPECT_NEAR(l, erwartet, 1e-12 * std::max(1.0, std::fabs(erwartet))) << text();
                }
}

TEST(Ljapunow, WiederkehrendeDurchlaeufeGebenDieWerteDerDefinition)
{
    // An orbit that settles on a cycle (of one or more passes) is taken from its remembered
    // passes: the sine and own maps must still give the step-by-step exponent bit for bit, for
    // attracting, chaotic and (own map) escaping orbits, in the warm-up and in the sum.
    TLjapunowAbbildung sinus1;
    sinus1.art = 1;
    sinus1.x0 = 0;
    TLjapunowAbbildung sinus2;
    sinus2.art = 2;
    sinus2.k2 = 2.75;
    sinus2.A = 0.2;
    sinus2.B = 0;
    sinus2.x0 = 0.5;
    TLjapunowAbbildung sinus2N = sinus2;
    sinus2N.k2 = 1.8;
    sinus2N.A = 0;
    sinus2N.B = 1.5;
    sinus2N.N = 2;
    TFunktion f, g, fWachsend, gWachsend;
    f.SetzeGleichung(QStringLiteral("f(x,r) = r*x*(1-x)"));
    g.SetzeGleichung(QStringLiteral("g(x,r) = r-2*r*x"));
    fWachsend.SetzeGleichung(QStringLiteral("f(x,r) = x*x + r"));
    gWachsend.SetzeGleichung(QStringLiteral("g(x,r) = 2*x"));
    TLjapunowAbbildung eigen;
    eigen.art = 3;
    eigen.x0 = 0.5;
    eigen.f = &f;
    eigen.g = &g;
    TLjapunowAbbildung wachsend = eigen;
    wachsend.f = &fWachsend;
    wachsend.g = &gWachsend;
    struct TFall
    {
        const TLjapunowAbbildung *abb;
        const char *folge;
        std::vector<long double> werte; // for b and a
    };
    const std::vector<TFall> faelle = {
        {&sinus1, "aaaaaaaaaabbbbbbbbbb", {0.17L, 0.2L, 0.26L, 2.76L, 2.8L, 2.82L}},
        {&sinus1, "ab", {0.5L, 1.0L, 1.6L, 2.3L, 3.1L}},
        {&sinus2, "aaabbb", {0.29L, 0.4L, 0.55L, 0.76L}},
        {&sinus2N, "bbbaaa", {0.2L, 0.45L, 0.7L, 0.9L}},
        {&eigen, "ab", {2.5L, 3.2L, 3.5L, 3.83L, 3.9L, 4.0L}},
        {&wachsend, "ab", {-1.5L, -1.0L, 0.2L, 5.0L}},
    };
    for (const TFall &fall : faelle)
        for (int n1 : {1, 60})
            for (long double b : fall.werte)
                for (long double a : fall.werte) {
                    const QString S = QString::fromLatin1(fall.folge);
                    const double l = BerechneLjapunow(*fall.abb, S, n1, 100, b, a, 0);
                    const double erwartet = ExponentDirekt(*fall.abb, S, n1, 100, b, a, 0);
                    EXPECT_TRUE(Bitgleich(l, erwartet))
                        << fall.abb->art << " " << fall.folge << " " << n1 << " " << double(b) << " "
                        << double(a) << ": " << l << " " << erwartet;
                }
}

TEST(Ljapunow, BilderGleichenDenenDerSchrittweisenRechnung)
{
    // The pictures of the default view and of examples of every map, coloured from the
    // step-by-step exponents, pixel for pixel: the last bits in which the logistic loop's
    // exponents may differ change no colour.
    struct TAnsicht
    {
        TLjapunowbild bild;
        int breite, hoehe;
    };
    std::vector<TAnsicht> ansichten;
    TLjapunowbild standard;
    standard.farben.farben = GibFarbpreset(1);
    ansichten.push_back({standard, 200, 140});
    for (const TLjapunowbeispiel &b : GibLjapunowbeispiele()) {
        if (b.nummer == 24 || b.nummer == 28 || b.nummer == 40 || b.nummer == -2)
            ansichten.push_back({GibLjapunowbeispielbild(b), 100, 70});
        else if (b.nummer == 31 || b.nummer == 49)
            ansichten.push_back({GibLjapunowbeispielbild(b), 40, 28});
    }
    ASSERT_EQ(ansichten.size(), 7u);
    for (const TAnsicht &v : ansichten) {
        const TLjapunowbild &a = v.bild;
        QImage bild(v.breite, v.hoehe, QImage::Format_RGB32);
        ZeichneLjapunowRaster(a, bild, nullptr, 0);
        TFunktion f, g;
        TLjapunowAbbildung abb = a.abbildung;
        if (abb.art == 3) {
            f.SetzeGleichung(QStringLiteral("f(x,r) = ") + a.fText);
            g.SetzeGleichung(QStringLiteral("g(x,r) = ") + a.gText);
            abb.f = &f;
            abb.g = &g;
        }
        const TFarbtafel farben = TFarbtafel::Ljapunow(a.farben, a.Pn, a.On, a.Pp, a.Op);
        int abweichend = 0;
        for (int x = 0; x < v.breite; ++x)
            for (int y = 0; y < v.hoehe; ++y) {
                double bp, ap;
                GibLjapunowParameter(a, v.breite, v.hoehe, x, y, bp, ap);
                const std::uint32_t farbe =
                    farben.Ljapunowfarbe(ExponentDirekt(abb, a.folge, a.n1, a.n2, bp, ap, a.rc));
                const QRgb erwartet =
                    qRgb(int(farbe & 0xFF), int((farbe >> 8) & 0xFF), int((farbe >> 16) & 0xFF));
                abweichend += bild.pixel(x, y) != erwartet;
            }
        EXPECT_EQ(abweichend, 0) << "map " << a.abbildung.art << " \"" << a.folge.toStdString() << "\"";
    }
}

TEST(Ljapunow, ZweiPunkteGebenDieWerteDerEinzelnen)
{
    // Pairs of stable, chaotic and escaping parameters (one orbit leaves the bounds while the
    // other stays), with and without the letter c, from three start values, for the logistic
    // and the sine map. With "b" and b = 2 the first logistic orbit stays at 0.5 (D = 0 at
    // every step) or runs into it from 0.3 (D too small for a block's product).
    const long double werte[] = {2.0L, 2.5L, 3.2L, 3.83L, 3.99L, 4.0L, 4.3L};
    for (int art : {0, 1})
        for (long double x0 : {0.5L, 0.123L, 0.3L})
            for (const char *folge : {"ab", "bbbbbbaaaaaa", "bababc", "a", "b"})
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
                            EXPECT_TRUE(Bitgleich(lambda[k], einzeln))
                                << art << " " << folge << " " << double(b0) << " " << double(a1) << " point " << k
                                << ": " << lambda[k] << " " << einzeln;
                            // The sine map's pair ends one orbit while the other goes on, or
                            // sums one while the other settles: still the definition's value.
                            if (art == 1)
                                EXPECT_TRUE(Bitgleich(lambda[k], ExponentDirekt(abb, S, 10, 30, rb[k], ra[k], 3.6L)))
                                    << folge << " " << double(b0) << " " << double(a1) << " point " << k;
                        }
                    }
}
