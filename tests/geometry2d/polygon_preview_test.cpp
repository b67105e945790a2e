// The preview of polygons and of the quadrilateral: the values one tick leaves in Flagge for
// the next click (the moving corner, drin, the angles and their texts) and the interior-angle
// marks whichever way the corners were clicked.
#include "document/record_types.h"
#include "geometry2d/corner_marks.h"
#include "geometry2d/preview_sectors.h"
#include "geometry2d/polygon_preview.h"
#include "platform/core/numbers.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

class Vielecktakt : public ::testing::Test
{
protected:
    void SetUp() override
    {
        trenner_ = DecimalSeparator();
        SetDecimalSeparator(QLatin1Char(','));
        for (int i = 1; i <= 8; ++i)
            Eckwinkeltext(f, i) = QStringLiteral("alt");
    }
    void TearDown() override { SetDecimalSeparator(trenner_); }

    // Corners from world points; A lies on pixel (100, 100) and the mouse `dx`, `dy` pixels
    // off it (S = 10), unless a test says otherwise.
    void Ecken(std::initializer_list<QPointF> ecken)
    {
        int i = 1;
        for (QPointF p : ecken)
            SetzeEcke(f, i++, p);
        l.n = i - 1;
    }
    TVielecktakt Takt(QPointF maus, int dx = 200, int dy = 200)
    {
        l.maus = maus;
        l.pixelA = {100, 100};
        l.pixelMaus = {100 + dx, 100 + dy};
        return BerechneVielecktakt(f, l);
    }

    TFlagge f;
    TVielecklage l{3, {}, {}, {}, 10, true, false};

private:
    QChar trenner_;
};

TEST_F(Vielecktakt, CaptureSquareIsStrictAndNeverWithSizeZero)
{
    const QPoint A(100, 100);
    for (const QPoint d : {QPoint(10, 0), QPoint(-10, 0), QPoint(0, 10), QPoint(0, -10), QPoint(10, 10)})
        EXPECT_FALSE(ImFangquadrat(A + d, A, 10)) << d.x() << "," << d.y();
    EXPECT_TRUE(ImFangquadrat(A + QPoint(9, -9), A, 10));
    EXPECT_FALSE(ImFangquadrat(A, A, 0));
}

TEST_F(Vielecktakt, MovingCornerAnglesAndTextsAwayFromA)
{
    // A square clicked counter-clockwise: the sectors at B and C are its interior angles.
    Ecken({{0, 0}, {4, 0}, {4, 4}});
    const TVielecktakt t = Takt({0, 4});
    EXPECT_EQ(GibEcke(f, 4), QPointF(0, 4));
    EXPECT_EQ(f.drin, 0);
    EXPECT_FALSE(t.ringGross || t.ringKlein);
    EXPECT_NEAR(f.winkel2, 90, 1e-4);
    EXPECT_NEAR(f.winkel3, 90, 1e-4);
    EXPECT_EQ(t.sektoren, (std::vector<int>{2, 3}));
    EXPECT_EQ(f.winkel3s, QStringLiteral("90,0"));
    EXPECT_EQ(f.winkel2s, QStringLiteral("alt")); // only the last placed corner's text

    // Clicked clockwise: the reflex side, texts above 180.
    Ecken({{0, 0}, {0, 4}, {4, 4}});
    Takt({4, 0});
    EXPECT_NEAR(f.winkel2, 270, 1e-4);
    EXPECT_EQ(f.winkel3s, QStringLiteral("270,0"));
}

TEST_F(Vielecktakt, InsideTheCaptureSquareThePolygonClosesOnA)
{
    Ecken({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    const TVielecktakt t = Takt({0.1, 0.1}, 4, -3);
    EXPECT_EQ(f.drin, 4);
    EXPECT_EQ(t.drin, 4);
    EXPECT_TRUE(t.ringGross && t.ringKlein);
    EXPECT_EQ(GibEcke(f, 5), QPointF(0, 0)); // the moving corner E holds A
    EXPECT_NEAR(f.winkel4, 90, 1e-4);         // at D from A to C
    EXPECT_EQ(f.winkel4s, QStringLiteral("90,0"));
    // Within 2S but not S: only the large ring, no capture.
    const TVielecktakt t2 = Takt({0.3, 0.3}, 15, 0);
    EXPECT_TRUE(t2.ringGross);
    EXPECT_FALSE(t2.ringKlein);
    EXPECT_EQ(f.drin, 0);
    EXPECT_EQ(GibEcke(f, 5), QPointF(0.3, 0.3));
}

TEST_F(Vielecktakt, PolylineNeverCapturesButItsAngleStillRefersToA)
{
    l.streckenzug = true;
    Ecken({{0, 0}, {4, 0}, {4, 4}});
    const TVielecktakt t = Takt({0.1, 0.1}, 2, 2);
    EXPECT_EQ(f.drin, 0);
    EXPECT_FALSE(t.ringGross || t.ringKlein);
    EXPECT_EQ(GibEcke(f, 4), QPointF(0, 0));
    EXPECT_NEAR(f.winkel3, 45, 1e-4);
    // In Geometrie I the moving corner stays at the mouse.
    l.geometrieII = false;
    Takt({0.1, 0.1}, 2, 2);
    EXPECT_EQ(GibEcke(f, 4), QPointF(0.1, 0.1));
    EXPECT_EQ(f.drin, 0);
}

TEST_F(Vielecktakt, GeometrieIWritesNoAnglesExceptOnCapture)
{
    l.geometrieII = false;
    Ecken({{0, 0}, {4, 0}, {4, 4}});
    f.winkel2 = -1;
    const TVielecktakt t = Takt({0, 4});
    EXPECT_TRUE(t.sektoren.empty());
    EXPECT_EQ(f.winkel2, -1);
    EXPECT_EQ(f.winkel3s, QStringLiteral("alt"));
    Takt({0.1, 0.1}, 1, 1);
    EXPECT_EQ(f.drin, 3);
    EXPECT_EQ(f.winkel3s, QStringLiteral("45,0"));
    EXPECT_EQ(f.winkel2, -1);
}

TEST_F(Vielecktakt, TheSeventhCornerAddsSectorsAtAAndHUnlessCaptured)
{
    // A regular heptagon shape: seven corners counter-clockwise around the origin.
    Ecken({{2, 0}, {3, 1}, {3, 2}, {2, 3}, {0, 3}, {-1, 2}, {-1, 1}});
    const TVielecktakt t = Takt({0, 0});
    EXPECT_EQ(t.sektoren, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(GibEcke(f, 8), QPointF(0, 0));
    EXPECT_NEAR(f.winkel8, 135, 1e-4); // at H from A to G
    EXPECT_EQ(f.winkel8s, QStringLiteral("135,0"));
    EXPECT_NEAR(f.winkel1, 135, 1e-4); // at A from B to H
    EXPECT_EQ(f.winkel7s, QStringLiteral("135,0"));

    // Captured: a heptagon closed by G-A, no sectors at A and H; winkel8s keeps the angle at
    // the mouse computed before the capture.
    const TVielecktakt z = Takt({2.1, 0.1}, 3, 3);
    EXPECT_EQ(z.drin, 7);
    EXPECT_EQ(z.sektoren, (std::vector<int>{2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(GibEcke(f, 8), QPointF(2, 0));
    EXPECT_EQ(f.winkel7s, QStringLiteral("108,4")); // at G from A to F
    EXPECT_EQ(f.winkel8s, Vorschauwinkeltext(f.winkel8));
    // The polyline keeps the sectors at A and H out as well.
    l.streckenzug = true;
    EXPECT_EQ(Takt({0, 0}).sektoren, (std::vector<int>{2, 3, 4, 5, 6, 7}));
}

TEST(Eckmarken, TheMarkCoversTheInteriorWhicheverWayTheCornersRun)
{
    const auto Marke = [](std::array<TVector, 4> q, int ecke) {
        const TVector &V = q[std::size_t(ecke)];
        const TVector &P = q[std::size_t((ecke + 1) % 4)], &Q = q[std::size_t((ecke + 3) % 4)];
        const double w = BerechneWinkelGrad(P.X, P.Y, V.X, V.Y, Q.X, Q.Y);
        return std::pair{w, BestimmeEckmarke(V, P, Q, w, TVPolygon(q.begin(), q.end()))};
    };
    // Counter-clockwise: w is the interior angle, the mark runs from P to Q.
    for (int i = 0; i < 4; ++i) {
        const auto [w, m] = Marke({{{0, 0}, {4, 0}, {4, 3}, {0, 3}}}, i);
        EXPECT_NEAR(w, 90, 1e-4) << i;
        EXPECT_TRUE(m.vonP) << i;
        EXPECT_NEAR(m.innen, 90, 1e-4) << i;
    }
    // Clockwise: w is 270 everywhere, the mark turns round and the text is 90.
    for (int i = 0; i < 4; ++i) {
        const auto [w, m] = Marke({{{0, 0}, {0, 3}, {4, 3}, {4, 0}}}, i);
        EXPECT_NEAR(w, 270, 1e-4) << i;
        EXPECT_FALSE(m.vonP) << i;
        EXPECT_EQ(Vorschauwinkeltext(m.innen), QStringLiteral("90,0")) << i;
    }
    // A reflex corner D inside the triangle ABC: its 225 degrees are the interior, both ways.
    auto [w, m] = Marke({{{0, 0}, {4, 0}, {4, 3}, {3, 1}}}, 3);
    EXPECT_NEAR(w, 225, 1e-4);
    EXPECT_TRUE(m.vonP);
    EXPECT_EQ(Vorschauwinkeltext(m.innen), QStringLiteral("225,0"));
    std::tie(w, m) = Marke({{{0, 0}, {3, 1}, {4, 3}, {4, 0}}}, 1);
    EXPECT_NEAR(w, 135, 1e-4);
    EXPECT_FALSE(m.vonP);
    EXPECT_EQ(Vorschauwinkeltext(m.innen), QStringLiteral("225,0"));
}

} // namespace
