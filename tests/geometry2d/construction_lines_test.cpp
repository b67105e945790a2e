// The geometry of the perpendicular, parallel, perpendicular bisector and midpoint previews:
// the fields of Flagge their closing clicks read.
#include "document/record_types.h"
#include "geometry2d/construction_lines.h"
#include "geometry2d/info_box.h"
#include "platform/core/number_text.h"
#include "platform/core/numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

class Konstruktionslinien : public ::testing::Test
{
protected:
    void SetUp() override
    {
        trenner_ = DecimalSeparator();
        SetDecimalSeparator(QLatin1Char(','));
        f.x6s = f.y6s = QStringLiteral("alt");
    }
    void TearDown() override { SetDecimalSeparator(trenner_); }

    void Basis(double xA, double yA, double xB, double yB)
    {
        f.x = xA, f.y = yA, f.x2 = xB, f.y2 = yB;
    }
    // The slope of the line the closing click builds from two point texts.
    static double Steigung(const QString &x1, const QString &y1, const QString &x2, const QString &y2)
    {
        return (TextToFloat(y2).value() - TextToFloat(y1).value()) / (TextToFloat(x2).value() - TextToFloat(x1).value());
    }

    TFlagge f;

private:
    QChar trenner_;
};

TEST_F(Konstruktionslinien, PerpendicularFootAndTheSecondPointWhenCLiesOnTheBaseLine)
{
    // C off the line y = x: the foot of (2, 0) is (1, 1); the second point stays as it was.
    Basis(0, 0, 2, 2);
    ASSERT_EQ(BerechneSenkrechte(f, QStringLiteral("2"), QStringLiteral("0")), -1.0);
    EXPECT_EQ(f.m, 1);
    EXPECT_EQ(f.b, 0);
    EXPECT_EQ(f.b2, 2);
    EXPECT_NEAR(f.x3, 1, 1e-12);
    EXPECT_NEAR(f.y3, 1, 1e-12);
    EXPECT_EQ(f.x4, 2);
    EXPECT_EQ(f.y4, 0);
    EXPECT_EQ(f.xs + QLatin1Char('|') + f.ys, QStringLiteral("1|1"));
    EXPECT_EQ(f.x3s + QLatin1Char('|') + f.y3s, QStringLiteral("2|0"));
    EXPECT_EQ(f.x6s, QStringLiteral("alt"));

    // C on the line is its own foot: a point 100 units along the perpendicular is offered.
    ASSERT_TRUE(BerechneSenkrechte(f, QStringLiteral("1"), QStringLiteral("1")));
    EXPECT_EQ(f.xs + QLatin1Char('|') + f.ys, QStringLiteral("1|1"));
    EXPECT_EQ(f.x6s + QLatin1Char('|') + f.y6s, QStringLiteral("101|-99"));
    EXPECT_DOUBLE_EQ(Steigung(f.x3s, f.y3s, f.x6s, f.y6s), -1);
}

// A point C clicked a few thousandths from the base line: the stored line from the foot F to C
// stands at right angles to the base, whatever the slope of the base line.
TEST_F(Konstruktionslinien, PerpendicularCloseToItsBaseLineIsStoredAtRightAngles)
{
    const struct
    {
        const char *name;
        double xA, yA, xB, yB;
    } basen[] = {
        {"slope 0", 0, 0, 10, 0},         {"slope 0,37", 0, 0, 10, 3.7}, {"slope 1", -1, -1, 4, 4},
        {"slope -2,5", 1, 2, 3, -3},       {"vertical", 2, 0, 2, 10},
    };
    const auto winkel = [](double ux, double uy, double vx, double vy) {
        const double c = std::abs(ux * vx + uy * vy) / (std::hypot(ux, uy) * std::hypot(vx, vy));
        return std::acos(std::min(1.0, c)) * 180 / std::numbers::pi;
    };
    for (const auto &b : basen) {
        const double lx = b.xB - b.xA, ly = b.yB - b.yA, l = std::hypot(lx, ly);
        for (const double d : {0.001, 0.002, 0.005, 0.01}) {
            for (const double t : {0.3, 0.61}) {
                // C at distance d from the line, on the snap grid of 1/1000 as the readout gives it.
                const double x = std::round((b.xA + t * lx - d * ly / l) * 1000) / 1000;
                const double y = std::round((b.yA + t * ly + d * lx / l) * 1000) / 1000;
                const QString xC = FloatToText(x), yC = FloatToText(y);
                ASSERT_GT(std::abs((x - b.xA) * ly - (y - b.yA) * lx) / l, 0.0004) << b.name << " " << d;
                Basis(b.xA, b.yA, b.xB, b.yB);
                ASSERT_TRUE(BerechneSenkrechte(f, xC, yC)) << b.name;
                const double vx = TextToFloat(f.x3s).value() - TextToFloat(f.xs).value();
                const double vy = TextToFloat(f.y3s).value() - TextToFloat(f.ys).value();
                EXPECT_NEAR(winkel(lx, ly, vx, vy), 90, 0.01)
                    << b.name << ": C = " << (xC + QLatin1Char('|') + yC).toStdString() << ", F = "
                    << (f.xs + QLatin1Char('|') + f.ys).toStdString();
            }
        }
    }
    // The case that was stored 20 degrees off: F is no longer "5,123|1,896".
    Basis(0, 0, 10, 3.7);
    ASSERT_TRUE(BerechneSenkrechte(f, QStringLiteral("5,123"), QStringLiteral("1,897")));
    EXPECT_NE(f.xs, QStringLiteral("5,123"));
    EXPECT_NEAR(Steigung(f.xs, f.ys, f.x3s, f.y3s), -1 / 0.37, 1e-6);
}

TEST_F(Konstruktionslinien, PerpendicularOfAHorizontalOrVerticalBaseLine)
{
    // Horizontal AB: the perpendicular's slope is 1e9, its foot straight below C.
    Basis(0, 0, 4, 0);
    EXPECT_EQ(BerechneSenkrechte(f, QStringLiteral("1"), QStringLiteral("3")), 1e9);
    EXPECT_EQ(f.m2, 1e9);
    EXPECT_NEAR(f.x3, 1, 1e-8);
    EXPECT_NEAR(f.y3, 0, 1e-6);
    EXPECT_NEAR(TextToFloat(f.xs).value(), 1, 1e-8);
    // Vertical AB: the base line's slope is 1e10, the perpendicular horizontal through C.
    Basis(0, 0, 0, 2);
    EXPECT_EQ(BerechneSenkrechte(f, QStringLiteral("3"), QStringLiteral("1")), 0.0);
    EXPECT_EQ(f.m, 1e10);
    EXPECT_NEAR(f.x3, 0, 1e-9);
    EXPECT_EQ(f.ys, QStringLiteral("1"));
}

TEST_F(Konstruktionslinien, ParallelWritesItsSecondPointInFull)
{
    const struct
    {
        double xB, yB;
        const char *xC, *yC;
        const char *xs, *ys;
        double steigung;
    } faelle[] = {
        {2, 1, "1", "1", "2", "1,5", 0.5},
        // Steep: four significant digits would have stored 10003 as 1E004, a line of slope 9997.
        {1, 10000, "0", "3", "1", "10003", 10000},
        {-3, -0.03, "0,5", "0,25", "1,5", "0,26", 0.01},
    };
    for (const auto &c : faelle) {
        Basis(0, 0, c.xB, c.yB);
        const std::optional<double> m = BerechneParallele(f, QLatin1String(c.xC), QLatin1String(c.yC));
        ASSERT_TRUE(m) << c.xs;
        EXPECT_EQ(f.xs, QLatin1String(c.xs));
        EXPECT_EQ(f.ys, QLatin1String(c.ys));
        EXPECT_EQ(f.x3s + QLatin1Char('|') + f.y3s, QLatin1String(c.xC) + QLatin1Char('|') + QLatin1String(c.yC));
        EXPECT_NEAR(Steigung(f.x3s, f.y3s, f.xs, f.ys), c.steigung, 1e-9) << c.ys;
    }
    // The foot of C on AB: (1, 1) onto y = x/2 is (1.2, 0.6).
    Basis(0, 0, 2, 1);
    BerechneParallele(f, QStringLiteral("1"), QStringLiteral("1"));
    EXPECT_EQ(f.m2, -2);
    EXPECT_NEAR(f.x3, 1.2, 1e-12);
    EXPECT_NEAR(f.y3, 0.6, 1e-12);
}

TEST_F(Konstruktionslinien, ParallelOfAVerticalOrHorizontalBaseLine)
{
    Basis(0, 0, 0, 2);
    BerechneParallele(f, QStringLiteral("3"), QStringLiteral("1"));
    EXPECT_EQ(f.m, 1e10);
    EXPECT_EQ(f.xs + QLatin1Char('|') + f.ys, QStringLiteral("3|2"));
    EXPECT_NEAR(f.x3, 0, 1e-9); // the foot lies on the y axis
    EXPECT_NEAR(f.y3, 1, 1e-9);

    Basis(0, 0, 4, 0);
    BerechneParallele(f, QStringLiteral("1"), QStringLiteral("3"));
    EXPECT_EQ(f.m2, 1e10);
    EXPECT_EQ(f.xs + QLatin1Char('|') + f.ys, QStringLiteral("2|3"));
}

TEST_F(Konstruktionslinien, AReadoutThatIsNoNumberWritesNothing)
{
    Basis(0, 0, 2, 1);
    f.xs = QStringLiteral("vorher");
    EXPECT_FALSE(BerechneSenkrechte(f, QStringLiteral(" --- "), QStringLiteral("1")));
    EXPECT_FALSE(BerechneParallele(f, QStringLiteral("1"), QString()));
    EXPECT_EQ(f.xs, QStringLiteral("vorher"));
    EXPECT_EQ(f.x3s, QString());
}

TEST_F(Konstruktionslinien, PointCIsNamedWithItsCoordinatesOnlyWhileTheAxesAreLabelled)
{
    EXPECT_EQ(BeschriftungVonC(true, 1.5, -2), QStringLiteral("C(1,5|-2)"));
    EXPECT_EQ(BeschriftungVonC(false, 1.5, -2), QStringLiteral("C"));
}

TEST_F(Konstruktionslinien, BisectorAndMidpoint)
{
    Basis(0, 0, 0, 0);
    EXPECT_EQ(BerechneMittelsenkrechte(f, 2, 2), -1);
    EXPECT_EQ(f.x2, 2);
    EXPECT_EQ(f.x3s + QLatin1Char('|') + f.y3s, QStringLiteral("11|-9"));
    EXPECT_EQ(f.xs + QLatin1Char('|') + f.ys, QStringLiteral("1|1"));
    // The mouse level with A: a vertical bisector through the midpoint.
    Basis(1, 2, 0, 0);
    EXPECT_EQ(BerechneMittelsenkrechte(f, 5, 2), 1e10);
    EXPECT_EQ(f.xs + QLatin1Char('|') + f.ys, QStringLiteral("3|2"));
    EXPECT_EQ(f.x3s + QLatin1Char('|') + f.y3s, QStringLiteral("13|1E011"));
    // Full texts: a midpoint of 1/3 keeps its digits.
    Basis(0, 0, 0, 0);
    BerechneMittelsenkrechte(f, 2.0 / 3, 0.5);
    EXPECT_EQ(f.xs, QStringLiteral("0,333333333333333"));

    TInfolage lage;
    lage.modus = 1071;
    lage.geometrie = lage.varianteII = true;
    Basis(1, 1, 0, 0);
    BerechneMittelpunkt(f, 4, 5, lage);
    EXPECT_EQ(f.x2, 4);
    EXPECT_EQ(f.y2, 5);
    EXPECT_EQ(f.radius, 5);
    EXPECT_EQ(f.radiuss, QStringLiteral("5,00"));
    EXPECT_EQ(f.xs + QLatin1Char('|') + f.ys, QStringLiteral("2,5|3"));
    lage.varianteII = false;
    BerechneMittelpunkt(f, 4, 5, lage);
    EXPECT_EQ(f.radiuss, QStringLiteral("5,0"));
}

} // namespace
