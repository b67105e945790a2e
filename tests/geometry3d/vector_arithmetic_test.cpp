// Vector and plane arithmetic of space geometry.
#include "geometry3d/vector_arithmetic.h"

#include "platform/core/numbers.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Checks vector operations, text conversion, plane equations and point-to-plane distances against
// values worked out by hand. Exact comparison is the norm, and ErwarteVektor allows a small
// tolerance where rounding enters. The tests share no data of their own, but the decimal separator
// is global state, so the text test swaps it through a TTrenner, which remembers the previous
// character and puts it back when its scope ends.
class TTrenner
{
public:
    // The member initialiser runs before the body, so vorher_ holds the separator that was in
    // force before the switch.
    explicit TTrenner(QChar z) : vorher_(DecimalSeparator()) { SetDecimalSeparator(z); }
    // This also runs when an ASSERT leaves the test early, so later tests get the old separator
    // back.
    ~TTrenner() { SetDecimalSeparator(vorher_); }

private:
    QChar vorher_;
};

void ErwarteVektor(const TVektor &v, double x, double y, double z)
{
    EXPECT_NEAR(v.X, x, 1e-12);
    EXPECT_NEAR(v.Y, y, 1e-12);
    EXPECT_NEAR(v.Z, z, 1e-12);
}

} // namespace

TEST(Vektorrechnung, GrundoperationenUndNormierung)
{
    const TVektor A{1, 2, 3}, B{4, 5, 6};
    EXPECT_EQ(AddiereVektoren3D(A, B), (TVektor{5, 7, 9}));
    EXPECT_EQ(SubtrahiereVektoren3D(A, B), (TVektor{-3, -3, -3}));
    EXPECT_EQ(MultipliziereVektor3D(A, 2), (TVektor{2, 4, 6}));
    // 1*4 + 2*5 + 3*6 = 32. The cross product below starts with 2*6 - 3*5 = -3, and swapping A and
    // B would flip its signs.
    EXPECT_EQ(GibSkalarprodukt3D(A, B), 32);
    EXPECT_EQ(GibKreuzprodukt3D(A, B), (TVektor{-3, 6, -3}));
    EXPECT_EQ(GibVektorlaenge3D({3, 0, 4}), 5);
    ErwarteVektor(NormiereVektor3D({3, 0, 4}), 0.6, 0, 0.8);
    // A zero vector has no direction and comes back unchanged, where dividing by its length would
    // give NaN.
    EXPECT_EQ(NormiereVektor3D({0, 0, 0}), (TVektor{0, 0, 0}));
    // The plain dot product decides: 2e-5 is not orthogonal.
    EXPECT_FALSE(PruefeOrthogonal3D({1000, 0, 0}, {2e-8, 1, 0}));
    EXPECT_TRUE(PruefeOrthogonal3D({1, 0, 0}, {0, 5, 0}));
    EXPECT_TRUE(PruefeGleichLang3D({3, 4, 0}, {0, 0, 5}));
    // The first point becomes S and the differences to the other two become U and V, so the way
    // back yields S + V = (1|3|1) at index 2.
    const TParameterform p = BerechneParameterformAusPunkten3D({1, 1, 1}, {2, 1, 1}, {1, 3, 1});
    EXPECT_EQ(p.U, (TVektor{1, 0, 0}));
    EXPECT_EQ(p.V, (TVektor{0, 2, 0}));
    EXPECT_EQ(BerechnePunkteAusParameterform3D(p.S, p.U, p.V)[2], (TVektor{1, 3, 1}));
}

TEST(Vektorrechnung, LesenUndSchreiben)
{
    // Must live until the end of the test, because both the reading and the expected texts below
    // depend on the comma.
    const TTrenner komma(QLatin1Char(','));
    const std::optional<TVektor> v = LiesVektor3D(QStringLiteral("1"), QStringLiteral("-2,5"), QStringLiteral("1/3"));
    ASSERT_TRUE(v);
    EXPECT_EQ(FormatiereVektor3D(*v), QStringLiteral("(1|-2,5|0,33333)"));
    EXPECT_FALSE(LiesVektor3D(QStringLiteral("1"), QString(), QStringLiteral("2")));
    EXPECT_FALSE(LiesVektor3D(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("x")));
    const QString t = FormatiereVektor3D({10000, 0.00001, 0.000001});
    // Drops the parentheses and splits at the bars; the size check then guards the three index
    // accesses.
    const QStringList teile = t.mid(1, t.size() - 2).split(QLatin1Char('|'));
    ASSERT_EQ(teile.size(), 3);
    EXPECT_EQ(teile[0], QStringLiteral("10000"));
    EXPECT_EQ(teile[1], QStringLiteral("0,00001"));
    EXPECT_TRUE(teile[2].contains(QLatin1Char('E')));
    EXPECT_TRUE(FormatiereVektor3D({100000, 0, 0}).contains(QLatin1Char('E')));
    // A negative zero reads "0".
    EXPECT_EQ(FormatiereVektor3D({-0.0, 0, -0.0}), QStringLiteral("(0|0|0)"));
}

TEST(Vektorrechnung, KoordinatenformUndNormalenform)
{
    // Three points and the expected a*x1 + b*x2 + c*x3 = d. In the second row the cross product is
    // (4|4|4) with d = 8, and dividing by the gcd 4 gives 1, 1, 1, 2.
    struct Fall
    {
        TVektor P1, P2, P3;
        double a, b, c, d;
    } faelle[] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 1, 1, 1, 1},
        {{2, 0, 0}, {0, 2, 0}, {0, 0, 2}, 1, 1, 1, 2},
        {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, 0, 0, 1, 0},  // the gcd -1 flips every sign
        {{0.5, 0, 0}, {0.5, 2, 0}, {0.5, 0, 2}, 2, 0, 0, 1},
        {{0.5, 0, 0}, {0, 0.5, 0}, {0, 0, 0.5}, 0.25, 0.25, 0.25, 0.125}, // not integral: unreduced
        {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, 0, 0, 0, 0},  // collinear
        // Beyond the 64-bit range: unreduced, no failure.
        {{0, 0, 0}, {1e19, 0, 0}, {0, 1e19, 0}, 0, 0, 1e38, 0},
    };
    for (const Fall &f : faelle) {
        const TKoordinatenform k = BerechneKoordinatenform3D(f.P1, f.P2, f.P3);
        EXPECT_DOUBLE_EQ(k.a, f.a);
        EXPECT_DOUBLE_EQ(k.b, f.b);
        EXPECT_DOUBLE_EQ(k.c, f.c);
        EXPECT_DOUBLE_EQ(k.d, f.d) << f.a << " " << f.b << " " << f.c;
    }
    // The normal form reduces the normal without d.
    const TNormalenform n = BerechneNormalenform3D({0.5, 0, 0}, {0.5, 2, 0}, {0.5, 0, 2});
    // The cross product (4|0|0) shrinks by 4 here, while the coordinate form of the same points
    // stops at 2, 0, 0, 1 because d = 2 takes part in its gcd.
    EXPECT_EQ(n.Normale, (TVektor{1, 0, 0}));
    EXPECT_EQ(n.Stuetzpunkt, (TVektor{0.5, 0, 0}));
}

TEST(Vektorrechnung, AbstandUndPunktInEbene)
{
    const TVektor A{2, 0, 0}, B{0, 2, 0}, C{0, 0, 2};
    // The plane is x1 + x2 + x3 = 2, so the origin lies 2/sqrt(3) away; (1|1|0) sums to 2 and is
    // in it, (1|1|1) sums to 3 and is not.
    EXPECT_NEAR(GibAbstandPunktEbene3D(A, B, C, {0, 0, 0}), 2 / std::sqrt(3.0), 1e-12);
    EXPECT_TRUE(PruefePunktInEbene3D(A, B, C, {1, 1, 0}));
    EXPECT_FALSE(PruefePunktInEbene3D(A, B, C, {1, 1, 1}));
    // Collinear points: distance 0 and every point "in the plane".
    for (const TVektor &Q : {TVektor{0, 0, 0}, TVektor{5, -3, 7}}) {
        EXPECT_EQ(GibAbstandPunktEbene3D({1, 1, 1}, {2, 2, 2}, {3, 3, 3}, Q), 0);
        EXPECT_TRUE(PruefePunktInEbene3D({1, 1, 1}, {2, 2, 2}, {3, 3, 3}, Q));
    }
}

TEST(Vektorrechnung, EbenenpunkteAusKoordinatenform)
{
    // The order of the expected points matters, since they are compared by index. For 1, 2, 3, 1
    // the intercepts 1/3 and 1/2 are not integral but 1/1 is, so the first point lies on the x1
    // axis; for 3, 7, 7, 1 none is integral and the x3 axis is used.
    struct Fall
    {
        double a, b, c, d;
        TPunkttripel erwartet;
    } faelle[] = {
        {1, 1, 1, 2, {TVektor{0, 0, 2}, TVektor{1, 0, 1}, TVektor{0, 1, 1}}},
        {1, 2, 3, 1, {TVektor{1, 0, 0}, TVektor{-1, 1, 0}, TVektor{-2, 0, 1}}},
        {2, 0, 0, 1, {TVektor{0.5, 0, 0}, TVektor{0.5, 2, 0}, TVektor{0.5, 0, 2}}},
        {3, 7, 7, 1, {TVektor{0, 0, 1.0 / 7}, TVektor{7, 0, 1.0 / 7 - 3}, TVektor{0, 7, 1.0 / 7 - 7}}},
    };
    for (const Fall &f : faelle) {
        const std::optional<TPunkttripel> q = BerechneEbenenpunkteAusKoordinatenform3D(f.a, f.b, f.c, f.d);
        ASSERT_TRUE(q);
        for (int i = 0; i < 3; ++i)
            ErwarteVektor((*q)[std::size_t(i)], f.erwartet[std::size_t(i)].X, f.erwartet[std::size_t(i)].Y,
                          f.erwartet[std::size_t(i)].Z);
    }
    EXPECT_FALSE(BerechneEbenenpunkteAusKoordinatenform3D(0, 0, 0, 5));
    // The intercept test cuts towards zero: just below 3 is not integral (the x1 axis with its
    // integral intercept wins), just above it is (the x3 axis comes first).
    const double unter = 3 - 1e-10, ueber = 3 + 1e-10;
    EXPECT_EQ((*BerechneEbenenpunkteAusKoordinatenform3D(unter, 0, 1, unter))[0], (TVektor{1, 0, 0}));
    EXPECT_EQ((*BerechneEbenenpunkteAusKoordinatenform3D(ueber, 0, 1, ueber))[0], (TVektor{0, 0, ueber}));
    // Not finite: no points instead of a fault.
    EXPECT_FALSE(BerechneEbenenpunkteAusKoordinatenform3D(0, 0, 1e-7, std::numeric_limits<double>::max()));

    // The arguments are the support point and the normal; (0|0|2) through (1|1|1) is the plane x3
    // = 1, and the support point stays the first of the triple.
    const std::optional<TPunkttripel> r = BerechneParameterformAusNormalenform3D({1, 1, 1}, {0, 0, 2});
    ASSERT_TRUE(r);
    EXPECT_EQ((*r)[0], (TVektor{1, 1, 1}));
    for (const TVektor &p : *r)
        EXPECT_EQ(p.Z, 1);
    EXPECT_FALSE(BerechneParameterformAusNormalenform3D({1, 1, 1}, {0, 0, 0}));
}
