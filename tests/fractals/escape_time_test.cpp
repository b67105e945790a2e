#include "fractals/escape_time.h"
#include "fractals/fractal_raster_kern.h"

#include "formula/complex_parser.h"
#include "formula/function_object.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

namespace {

struct TErgebnis
{
    bool ok;
    double Zaehler, Betrag2;
};

TErgebnis Iteriere(TComplex z0, TComplex c, int nmax, int R, int formel,
                   const TFormeleditorZugang *editor = nullptr)
{
    TErgebnis e{false, -7, -7};
    e.ok = IteriereFraktalpunkt(z0, c, nmax, R, formel, 2.0, e.Zaehler, e.Betrag2, editor);
    return e;
}

} // namespace

TEST(Fluchtzeit, MandelbrotEntkommtMitGeglaettetemZaehler)
{
    // Moduli 2, 6, 38, 1446: the loop ends after four steps.
    const TErgebnis e = Iteriere({0, 0}, {2, 0}, 200, 128, 0);
    ASSERT_TRUE(e.ok);
    EXPECT_NEAR(e.Zaehler, 4 + std::log(std::log(128.0) / std::log(1446.0)) / std::log(2.0), 1e-12);
    EXPECT_NEAR(e.Zaehler, 3.4153327, 1e-7);
    EXPECT_EQ(e.Betrag2, -7) << "Betrag2 is not written for an escaping point";
}

TEST(Fluchtzeit, PunktDerBleibtZaehltNmaxPlusEins)
{
    const TErgebnis e = Iteriere({0, 0}, {0, 0}, 200, 128, 0);
    EXPECT_EQ(e.Zaehler, 201);
    EXPECT_EQ(e.Betrag2, 0);
    // nmax = 0: no step at all.
    const TErgebnis null = Iteriere({3, 4}, {0, 0}, 0, 128, 0);
    EXPECT_EQ(null.Zaehler, 1);
    EXPECT_EQ(null.Betrag2, 25);
}

TEST(Fluchtzeit, KleinerRadiusGibtEndlichenZaehler)
{
    // A bailout radius of 1 or less from a document would make the count NaN; it counts as 2.
    for (int R : {1, 0, -5}) {
        const TErgebnis e = Iteriere({0, 0}, {2, 0}, 200, R, 0);
        ASSERT_TRUE(e.ok);
        EXPECT_TRUE(std::isfinite(e.Zaehler)) << R;
        EXPECT_EQ(e.Zaehler, Iteriere({0, 0}, {2, 0}, 200, 2, 0).Zaehler);
    }
}

TEST(Fluchtzeit, ErsteSchritteDerFormeln)
{
    // One step (nmax = 1) of each formula from z0 with c, compared with the final |z|^2.
    struct Fall
    {
        int formel;
        TComplex z0, c;
        double betrag2;
    };
    const Fall faelle[] = {
        {0, {0, 0}, {0.5, 0.5}, 0.5},          // z^2 + c
        {1, {0.5, 0}, {0, 0}, 0.015625},       // z^3
        {2, {0.5, 0}, {0, 0}, 0.00390625},     // z^4
        {3, {0, 0.5}, {0, 0}, 0.0625},         // conj(z)^2 = (-0.25, 0)
        {4, {0, 0}, {1, 0}, 1.0},              // Burning Ship: -c
        {6, {0, 0}, {0.5, 0}, 0.25},           // Manowar
    };
    for (const Fall &f : faelle)
        EXPECT_DOUBLE_EQ(Iteriere(f.z0, f.c, 1, 128, f.formel).Betrag2, f.betrag2) << f.formel;
}

TEST(Fluchtzeit, BurningShipUndManowarImEinzelnen)
{
    // Burning Ship subtracts c: with c = (1, 0.5) the first step gives (-1, -0.5) and the
    // second (1, 0.5)^2 - c = (-0.25, 0.5); adding c would give (1.75, 1.5).
    EXPECT_DOUBLE_EQ(Iteriere({0, 0}, {1, 0}, 1, 128, 4).Betrag2, 1.0);
    EXPECT_DOUBLE_EQ(Iteriere({0, 0}, {1, 0.5}, 2, 128, 4).Betrag2, 0.3125);
    // Manowar with c = 0.5: 0.5, then 0.25 + 0 + 0.5 = 0.75, then 0.5625 + 0.5 + 0.5.
    EXPECT_DOUBLE_EQ(Iteriere({0, 0}, {0.5, 0}, 2, 128, 6).Betrag2, 0.75 * 0.75);
    EXPECT_DOUBLE_EQ(Iteriere({0, 0}, {0.5, 0}, 3, 128, 6).Betrag2, 1.5625 * 1.5625);
}

TEST(Fluchtzeit, MagnetAmPolEntkommtSofort)
{
    // 2z + c - 2 = 0 at z = 0, c = 2: the quotient is (1e12, 1e12) and the point escapes.
    const TErgebnis e = Iteriere({0, 0}, {2, 0}, 200, 128, 5);
    ASSERT_TRUE(e.ok);
    EXPECT_LT(e.Zaehler, 1.0);
}

TEST(Fluchtzeit, KomplexeHilfen)
{
    const TComplex pol = DividiereKomplex({3, 4}, {0, 0});
    EXPECT_EQ(pol.x, 1e12);
    EXPECT_EQ(pol.y, 1e12);
    const TComplex kehr = GibKomplexKehrwert({0, 0});
    EXPECT_EQ(kehr.x, 1e12);
    EXPECT_EQ(kehr.y, 1e12);
    const TComplex q = DividiereKomplex({1, 2}, {3, 4});
    EXPECT_DOUBLE_EQ(q.x, 11.0 / 25);
    EXPECT_DOUBLE_EQ(q.y, 2.0 / 25);
    const TComplex k = GibKomplexKehrwert({0, 2});
    EXPECT_DOUBLE_EQ(k.y, -0.5);
    EXPECT_DOUBLE_EQ(GibKomplexBetrag({3, 4}), 5);
}

TEST(Fluchtzeit, EditorformelGleichtMandelbrotImErstenSchritt)
{
    TCQParser parser;
    parser.ParseC(QStringLiteral("z^2+a+c"));
    TFormeleditorZugang editor{&parser, nullptr, nullptr, false};
    // a is the z before the current one: z1 = 0 + 0 + c, z2 = z1^2 + z0 + c, z3 = z2^2 + z1 + c.
    const TComplex c{0.25, 0.125};
    EXPECT_DOUBLE_EQ(Iteriere({0, 0}, c, 1, 128, 7, &editor).Betrag2,
                     Iteriere({0, 0}, c, 1, 128, 0).Betrag2);
    const TComplex z1 = c;
    const TComplex z2 = AddiereKomplex(QuadriereKomplex(z1), c);
    const TComplex z3 = AddiereKomplex(AddiereKomplex(QuadriereKomplex(z2), z1), c);
    EXPECT_DOUBLE_EQ(Iteriere({0, 0}, c, 2, 128, 7, &editor).Betrag2, GibKomplexBetragQuadrat(z2));
    EXPECT_DOUBLE_EQ(Iteriere({0, 0}, c, 3, 128, 7, &editor).Betrag2, GibKomplexBetragQuadrat(z3));
}

TEST(Fluchtzeit, EditorfehlerLaesstAusgabenUnveraendert)
{
    TCQParser kaputt;
    kaputt.ParseC(QStringLiteral("z^2+("));
    TFormeleditorZugang editor{&kaputt, nullptr, nullptr, false};
    const TErgebnis e = Iteriere({0, 0}, {0.1, 0}, 50, 128, 7, &editor);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.Zaehler, -7);
    EXPECT_EQ(e.Betrag2, -7);
    EXPECT_FALSE(Iteriere({0, 0}, {0.1, 0}, 50, 128, 7).ok) << "formula 7 without its objects";

    // The real pair: ln(x) is undefined at the start value 0.
    TFunktion xneu, yneu;
    xneu.SetzeGleichung(QStringLiteral("xneu(x,y,cx,cy) = ln(x) + cx"));
    yneu.SetzeGleichung(QStringLiteral("yneu(x,y,cx,cy) = -2*x*y + cy"));
    TFormeleditorZugang paar{nullptr, &xneu, &yneu, true};
    EXPECT_FALSE(Iteriere({0, 0}, {0.1, 0}, 50, 128, 7, &paar).ok);
}

TEST(Fluchtzeit, ReellesPaarGleichtMandelbrot)
{
    TFunktion xneu, yneu;
    xneu.SetzeGleichung(QStringLiteral("xneu(x,y,cx,cy) = x*x - y*y + cx"));
    yneu.SetzeGleichung(QStringLiteral("yneu(x,y,cx,cy) = 2*x*y + cy"));
    TFormeleditorZugang paar{nullptr, &xneu, &yneu, true};
    for (TComplex c : {TComplex{0.3, 0.5}, TComplex{-1.2, 0.1}, TComplex{0.1, 0.1}}) {
        const TErgebnis a = Iteriere({0, 0}, c, 100, 128, 7, &paar);
        const TErgebnis b = Iteriere({0, 0}, c, 100, 128, 0);
        EXPECT_NEAR(a.Zaehler, b.Zaehler, 1e-9);
    }
}

TEST(Fluchtzeit, VektorkernGleichtDemSkalarenBitFuerBit)
{
    // Every built-in formula, every vector path the processor has, runs shorter than one
    // vector group and runs whose points need very different counts (so lanes take new points
    // while others go on), points inside and outside the set in both argument orders, a radius
    // whose square is not where the root reaches it, and limits 0 and 1.
    std::vector<TKernPfad> pfade{TKernPfad::Sse2};
    for (TKernPfad p : {TKernPfad::Avx2, TKernPfad::Avx512})
        if (GibKernPfad() >= p)
            pfade.push_back(p);
    for (TKernPfad pfad : pfade)
        for (int formel = 0; formel <= 6; ++formel)
            for (int R : {2, 3, 128})
                for (int nmax : {0, 1, 7, 200})
                    for (int anzahl : {3, 83})
                        for (bool julia : {false, true}) {
                            std::vector<double> zx(anzahl), zy(anzahl), cx(anzahl), cy(anzahl);
                            for (int j = 0; j < anzahl; ++j) {
                                const TComplex p{-2.45 + 3.55 * ((j * 37) % 83) / 83.0,
                                                 1.4 - 2.8 * ((j * 17) % 83) / 83.0};
                                const TComplex z0 = julia ? p : TComplex{0, 0};
                                const TComplex c = julia ? TComplex{-0.73967, 0.15778} : p;
                                zx[j] = z0.x;
                                zy[j] = z0.y;
                                cx[j] = c.x;
                                cy[j] = c.y;
                            }
                            std::vector<double> Z(anzahl), B(anzahl, -1.0);
                            std::unique_ptr<bool[]> blieb(new bool[anzahl]);
                            IteriereFraktalReihe(anzahl, zx.data(), zy.data(), cx.data(), cy.data(),
                                                 nmax, R, formel, 2.0, Z.data(), B.data(),
                                                 blieb.get(), pfad);
                            for (int j = 0; j < anzahl; ++j) {
                                double z = -2, b = -1;
                                IteriereFraktalpunkt({zx[j], zy[j]}, {cx[j], cy[j]}, nmax, R, formel,
                                                     2.0, z, b);
                                const auto wo = testing::Message()
                                                << "path " << int(pfad) << " formula " << formel
                                                << " R " << R << " nmax " << nmax << " julia "
                                                << julia << " point " << j << " of " << anzahl;
                                EXPECT_EQ(std::memcmp(&z, &Z[j], sizeof z), 0) << wo;
                                EXPECT_EQ(std::memcmp(&b, &B[j], sizeof b), 0) << wo;
                                EXPECT_EQ(blieb[j], z >= nmax + 1) << wo;
                            }
                        }
}
