/*
 * Checks plane geometry functions against results that can be worked out by hand, from vector
 * arithmetic through position tests to triangles and angles. Points are compared through
 * ErwartePunkt, which takes plain and optional vectors alike. Degenerate input stands beside the
 * ordinary cases, and the 3-4-5 triangle returns in several tests because its centres, radii and
 * altitude feet are short fractions.
 */
#include "formula/trigonometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// A plain TVector converts to the optional on the call. ASSERT_TRUE leaves only this helper, so an
// empty result is never dereferenced and the calling test goes on.
void ErwartePunkt(const std::optional<TVector> &ist, double x, double y, double toleranz = 1e-9)
{
    ASSERT_TRUE(ist.has_value());
    EXPECT_NEAR(ist->X, x, toleranz);
    EXPECT_NEAR(ist->Y, y, toleranz);
}

TEST(Trigonometry, VectorHelpers)
{
    const TVector A = BildeVektor(3, 4);
    const TVector B = BildeVektor(1, -2);
    ErwartePunkt(AddiereVektoren(A, B), 4, 2);
    ErwartePunkt(SubtrahiereVektoren(A, B), 2, 6);
    ErwartePunkt(GibVerbindungsvektor(A, B), -2, -6);
    ErwartePunkt(MultipliziereVektor(A, -2), -6, -8);
    ErwartePunkt(DividiereVektor(A, 2), 1.5, 2);
    // A divisor of 0 hands the vector back unchanged; likewise the zero vector below normalises to
    // itself.
    ErwartePunkt(DividiereVektor(A, 0), 3, 4);
    EXPECT_DOUBLE_EQ(GibVektorlaenge(A), 5);
    ErwartePunkt(NormiereVektor(A), 0.6, 0.8);
    ErwartePunkt(NormiereVektor({0, 0}), 0, 0);
    ErwartePunkt(GibNormalenvektor(A), 4, -3);
}

TEST(Trigonometry, VectorFromTexts)
{
    ErwartePunkt(LiesVektor("1,5", "-2"), 1.5, -2);
    ErwartePunkt(LiesVektor("3/4", "2.5"), 0.75, 2.5);
    // Either text unreadable: the zero vector.
    ErwartePunkt(LiesVektor("2", "x"), 0, 0);
    ErwartePunkt(LiesVektor("", "2"), 0, 0);
}

TEST(Trigonometry, Collinearity)
{
    // The third point misses the line y = x by 0.0004 in Y and passes, by 0.002 and fails. The 3D
    // check is coarser: 0.01 passes, 0.1 fails.
    EXPECT_TRUE(PruefeKollinear(0, 0, 1, 1, 2, 2.0004));
    EXPECT_FALSE(PruefeKollinear(0, 0, 1, 1, 2, 2.002));
    EXPECT_TRUE(PruefeKollinear3D(0, 0, 0, 1, 1, 1, 2, 2, 2.01));
    EXPECT_FALSE(PruefeKollinear3D(0, 0, 0, 1, 1, 1, 2, 2, 2.1));

    // Both flags are outputs and start opposite to what is expected, so a call that left them
    // alone would fail. For the second call flag1 is set again, while flag2 is still true.
    bool flag1 = true, flag2 = false;
    EXPECT_TRUE(PruefeKollinear4(flag1, flag2, 0, 0, 1, 1, 2, 2, -3, -3));
    EXPECT_FALSE(flag1);
    EXPECT_TRUE(flag2);
    flag1 = true;
    EXPECT_FALSE(PruefeKollinear4(flag1, flag2, 0, 0, 1, 1, 2, 2, 3, 4));
    EXPECT_FALSE(flag1);
    EXPECT_FALSE(flag2);
}

TEST(Trigonometry, PointOnLine)
{
    struct Fall {
        TVector P, A, B;
        bool aufGerade;
    };
    // Nearly vertical and horizontal lines need their own rule: in the first case the parameters
    // would be 0.005 / 0.009 = 0.56 and 7 / 5 = 1.4, far apart although the point is close to the
    // line. A NaN coordinate has to come out as not on the line.
    const Fall faelle[] = {
        {{0.005, 7}, {0, 0}, {0.009, 5}, true},   // vertical within 0.01
        {{0.02, 7}, {0, 0}, {0, 5}, false},
        {{7, -0.009}, {0, 0}, {5, 0}, true},      // horizontal
        {{7, 0.02}, {0, 0}, {5, 0.005}, false},
        {{3, 3.2}, {0, 0}, {1, 1}, false},        // the parameters 3 and 3.2 differ by 0.2
        {{3, 3.05}, {0, 0}, {1, 1}, true},
        {{-2, -2.05}, {0, 0}, {1, 1}, true},      // beyond the segment
        {{1, 0}, {0, 0}, {1, 1}, false},
        {{NAN, 0}, {0, 0}, {1, 1}, false},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.P.X << " " << f.P.Y);
        EXPECT_EQ(PruefePunktAufGerade(f.P, f.A, f.B), f.aufGerade);
    }
}

TEST(Trigonometry, PointBetween)
{
    // Only the X range of AB decides here, ends included, so (1, 5) counts as between although it
    // is off the line. Lying on the line is a separate question.
    EXPECT_TRUE(PruefePunktZwischen({1, 5}, {0, 0}, {2, 0}));
    EXPECT_TRUE(PruefePunktZwischen({2, 0}, {0, 0}, {2, 0}));
    EXPECT_FALSE(PruefePunktZwischen({3, 0}, {0, 0}, {2, 0}));
    // Vertical AB: the Y coordinates decide.
    EXPECT_TRUE(PruefePunktZwischen({9, 1}, {0, 0}, {0, 2}));
    EXPECT_FALSE(PruefePunktZwischen({0, -1}, {0, 0}, {0, 2}));
}

TEST(Trigonometry, PointInPolygon)
{
    const TVPolygon offen = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // The repeated first corner adds an edge of length zero, which must not change the answer; nor
    // may the reversed direction below.
    const TVPolygon geschlossen = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
    const TVPolygon rueckwaerts = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (const TVPolygon *poly : {&offen, &geschlossen, &rueckwaerts}) {
        EXPECT_TRUE(PruefePunktImPolygon({0.5, 0.5}, *poly));
        EXPECT_FALSE(PruefePunktImPolygon({2, 2}, *poly));
        EXPECT_FALSE(PruefePunktImPolygon({-0.5, 0.5}, *poly));
    }
    // A concave polygon: the notch of an L is outside.
    const TVPolygon L = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    EXPECT_TRUE(PruefePunktImPolygon({0.5, 1.5}, L));
    EXPECT_FALSE(PruefePunktImPolygon({1.5, 1.5}, L));
    EXPECT_FALSE(PruefePunktImPolygon({0.5, 0.5}, TVPolygon{}));
}

TEST(Trigonometry, TriangleFromSides)
{
    double umfang = -1, flaeche = -1;
    bool existiert = false;
    TVector A, B, C;
    // A is the origin and B is (c, 0), so C has x = (16 + 25 - 9) / (2 * 5) = 3.2 and y = sqrt(16
    // - 3.2^2) = 2.4.
    BerechneDreieckAusSeiten(3, 4, 5, umfang, flaeche, existiert, A, B, C);
    ASSERT_TRUE(existiert);
    EXPECT_DOUBLE_EQ(umfang, 12);
    EXPECT_DOUBLE_EQ(flaeche, 6);
    ErwartePunkt(A, 0, 0);
    ErwartePunkt(B, 5, 0);
    ErwartePunkt(C, 3.2, 2.4);
    // The sides come out as given: |BC| = a, |CA| = b.
    EXPECT_NEAR(GibVektorlaenge(GibVerbindungsvektor(B, C)), 3, 1e-12);
    EXPECT_NEAR(GibVektorlaenge(GibVerbindungsvektor(C, A)), 4, 1e-12);

    struct Seiten {
        double a, b, c;
    };
    // In the first three the long side equals the sum of the others, each time in another place,
    // so the inequality must be strict for all sides. The outputs still hold the 3-4-5 results at
    // first, which shows that a failed call resets them.
    for (const Seiten s : {Seiten{1, 2, 3}, Seiten{3, 1, 2}, Seiten{2, 3, 1}, Seiten{0, 0, 0},
                           Seiten{1, 1, 5}}) {
        SCOPED_TRACE(testing::Message() << s.a << " " << s.b << " " << s.c);
        BerechneDreieckAusSeiten(s.a, s.b, s.c, umfang, flaeche, existiert, A, B, C);
        EXPECT_FALSE(existiert);
        EXPECT_EQ(umfang, 0);
        EXPECT_EQ(flaeche, 0);
        ErwartePunkt(B, 0, 0);
        ErwartePunkt(C, 0, 0);
    }
}

// The right triangle (0, 0), (4, 0), (0, 3) with the sides a = 5, b = 3, c = 4.
class RechtwinkligesDreieck : public testing::Test
{
protected:
    const TVector A{0, 0};
    const TVector B{4, 0};
    const TVector C{0, 3};
};

TEST_F(RechtwinkligesDreieck, Centres)
{
    ErwartePunkt(BerechneInkreismittelpunkt(A, B, C), 1, 1);
    ErwartePunkt(BerechneUmkreismittelpunkt(A, B, C), 2, 1.5);
    ErwartePunkt(BerechneSchwerpunkt(A, B, C), 4.0 / 3, 1);
    // The altitudes meet at the right angle A, and the Feuerbach centre lies halfway from there to
    // the circumcentre (2, 1.5).
    ErwartePunkt(BerechneHoehenschnittpunkt(A, B, C), 0, 0, 1e-6);
    ErwartePunkt(BerechneFeuerbachmittelpunkt(A, B, C), 1, 0.75, 1e-6);
}

TEST_F(RechtwinkligesDreieck, Radii)
{
    EXPECT_NEAR(BerechneInkreisradius(A, B, C).value(), 1, 1e-12);
    EXPECT_NEAR(BerechneUmkreisradius(A, B, C).value(), 2.5, 1e-12);
    EXPECT_NEAR(BerechneFeuerbachradius(A, B, C).value(), 1.25, 1e-12);
}

TEST_F(RechtwinkligesDreieck, AltitudeFeet)
{
    // From A onto the hypotenuse BC: the projection of A, (36/25, 48/25).
    ErwartePunkt(BerechneHoehenfusspunktA(A, B, C), 1.44, 1.92);
    // From B onto AC and from C onto AB: the right angle's vertex A.
    ErwartePunkt(BerechneHoehenfusspunktB(A, B, C), 0, 0);
    ErwartePunkt(BerechneHoehenfusspunktC(A, B, C), 0, 0);
}

TEST(Trigonometry, AltitudeFootOutsideTheSide)
{
    // An obtuse angle at B: the foot from C lies on AB beyond B.
    const TVector A{0, 0}, B{2, 0}, C{3, 2};
    ErwartePunkt(BerechneHoehenfusspunktC(A, B, C), 3, 0);
    // An orientation with C below AB gives the foot on the line as well.
    ErwartePunkt(BerechneHoehenfusspunktC(A, B, TVector{1, -2}), 1, 0);
}

TEST(Trigonometry, CentresOfAnEquilateralTriangleCoincide)
{
    const TVector A{0, 0}, B{2, 0}, C{1, std::sqrt(3.0)};
    const double y = std::sqrt(3.0) / 3;
    ErwartePunkt(BerechneSchwerpunkt(A, B, C), 1, y);
    ErwartePunkt(BerechneInkreismittelpunkt(A, B, C), 1, y);
    ErwartePunkt(BerechneUmkreismittelpunkt(A, B, C), 1, y);
    ErwartePunkt(BerechneHoehenschnittpunkt(A, B, C), 1, y);
}

TEST(Trigonometry, WeightsSummingToZeroGiveNoPoint)
{
    const TVector A{1, 2}, B{3, 4}, C{5, 6};
    // The weights sum to 1 - 2 + 1 = 0, which leaves nothing to divide by.
    EXPECT_FALSE(BerechneGewichtetenPunkt(A, B, C, 1, -2, 1).has_value());
    ErwartePunkt(BerechneGewichtetenPunkt(A, B, C, 1, 0, 1), 3, 4);
}

TEST(Trigonometry, CoincidingVerticesGiveNoCentreRadiusOrFoot)
{
    const TVector P{1, 1};
    EXPECT_FALSE(BerechneInkreismittelpunkt(P, P, P).has_value());
    EXPECT_FALSE(BerechneUmkreismittelpunkt(P, P, P).has_value());
    EXPECT_FALSE(BerechneHoehenschnittpunkt(P, P, P).has_value());
    EXPECT_FALSE(BerechneFeuerbachmittelpunkt(P, P, P).has_value());
    EXPECT_FALSE(BerechneInkreisradius(P, P, P).has_value());
    EXPECT_FALSE(BerechneUmkreisradius(P, P, P).has_value());
    EXPECT_FALSE(BerechneHoehenfusspunktC(P, P, P).has_value());
    // The centroid needs no angles.
    ErwartePunkt(BerechneSchwerpunkt(P, P, P), 1, 1);
    // Collinear vertices have no circumcircle.
    EXPECT_FALSE(BerechneUmkreisradius({0, 0}, {1, 0}, {2, 0}).has_value());
}

TEST(Trigonometry, Angles)
{
    // The middle point is the vertex, and the angle runs counterclockwise from the first arm to
    // the second: swapping the arms turns 90 into 270 instead of -90.
    EXPECT_NEAR(BerechneWinkelGrad(1, 0, 0, 0, 0, 1), 90, 1e-4);
    EXPECT_NEAR(BerechneWinkelGrad(0, 1, 0, 0, 1, 0), 270, 1e-4);
    EXPECT_NEAR(BerechneWinkelGrad(2, 1, 1, 1, 0, 1), 180, 1e-4);
    EXPECT_NEAR(BerechneWinkelGrad(1, 0, 0, 0, 1, 1), 45, 1e-4);
    EXPECT_EQ(BerechneWinkelGrad(1, 0, 0, 0, 3, 0), 0);
    EXPECT_FLOAT_EQ(BerechneWinkel(1, 0, 0, 0, 0, -1), static_cast<float>(-std::numbers::pi / 2));
    // Seen from the vertex (1, 1) the arms are (2, 0) and (0, 3), hence 0 and 2 * 3 = 6.
    EXPECT_EQ(GibSkalarprodukt(3, 1, 1, 1, 1, 4), 0);
    EXPECT_EQ(GibKreuzprodukt(3, 1, 1, 1, 1, 4), 6);
}

} // namespace
