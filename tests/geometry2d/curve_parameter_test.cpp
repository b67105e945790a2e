// Curves with a parameter without a window: the curve point and its neighbours for each row
// kind, the slope between the neighbours, and the parameter scale's mapping and snapping.
#include "geometry2d/curve_parameter.h"

#include "platform/core/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double pi = std::numbers::pi;

TTermwert Term(double (*f)(double))
{
    return [f](double v) -> std::optional<long double> { return f(v); };
}

// A term that notes where it is evaluated and is undefined below 0.
struct TProtokoll
{
    std::vector<double> stellen;
    TTermwert term()
    {
        return [this](double v) -> std::optional<long double> {
            stellen.push_back(v);
            if (v < 0)
                return std::nullopt;
            return 2 * v;
        };
    }
};

} // namespace

TEST(Kurvenparameter, PointOfEachKindWithItsUnitsAndDefinedness)
{
    const TTermwert zwei = Term([](double) { return 2.0; });
    const TTermwert id = Term([](double v) { return v; });
    const TTermwert quadrat = Term([](double v) { return v * v; });

    // Polar r = 2 at t = 0.5 (the angle pi/2): (0, 2), the tiny cosine written as 0.
    TKurvenpunkt p = MarkierterKurvenpunkt(1, 0.5, zwei, {});
    EXPECT_EQ(p.x, 0);
    EXPECT_NEAR(p.y, 2, 1e-12);
    EXPECT_TRUE(p.Definiert());
    // Without the zeroing the cosine's rest stays.
    EXPECT_NE(Kurvenpunkt(1, 0.5, zwei, {}).x, 0);

    // Kind 2 counts in multiples of pi, kind 3 as it is.
    p = MarkierterKurvenpunkt(2, 1, id, quadrat);
    EXPECT_DOUBLE_EQ(p.x, pi);
    EXPECT_DOUBLE_EQ(p.y, pi * pi);
    p = MarkierterKurvenpunkt(3, 1.5, id, quadrat);
    EXPECT_DOUBLE_EQ(p.x, 1.5);
    EXPECT_DOUBLE_EQ(p.y, 2.25);

    // Kind 4 (surface) has no point.
    p = MarkierterKurvenpunkt(4, 1, id, quadrat);
    EXPECT_FALSE(p.xDefiniert || p.yDefiniert);

    // An undefined coordinate: its flag false and NaN, the other one as it is; the polar y
    // follows r.
    TProtokoll pr;
    p = MarkierterKurvenpunkt(3, -1, id, pr.term());
    EXPECT_TRUE(p.xDefiniert);
    EXPECT_FALSE(p.yDefiniert);
    EXPECT_FALSE(p.Definiert());
    EXPECT_TRUE(std::isnan(p.y));
    p = MarkierterKurvenpunkt(1, -1, pr.term(), {});
    EXPECT_FALSE(p.xDefiniert || p.yDefiniert);

    // A term that throws counts as undefined.
    const TTermwert wirft = [](double) -> std::optional<long double> { throw std::runtime_error("x"); };
    EXPECT_FALSE(MarkierterKurvenpunkt(3, 1, wirft, id).xDefiniert);
}

TEST(Kurvenparameter, NeighboursLieAWholeTenThousandthAwayAndGiveTheSlope)
{
    TProtokoll pr;
    const TNachbarpunkte n = Nachbarpunkte(2, 1, pr.term(), pr.term());
    ASSERT_EQ(pr.stellen.size(), 4u);
    EXPECT_DOUBLE_EQ(pr.stellen[0], pi * (1 - 0.0001));
    EXPECT_DOUBLE_EQ(pr.stellen[2], pi * (1 + 0.0001));
    EXPECT_NEAR(n.plus.x - n.minus.x, 2 * pi * 0.0002, 1e-12);

    // The unit circle x = cos t, y = sin t (kind 3): at t = pi/4 the tangent falls with slope
    // -1 and the normal rises with 1; at t = 0 the tangent is vertical, at t = pi/2 the normal
    // is (its neighbours' y agree to 1e-8).
    const TTermwert c = Term([](double v) { return std::cos(v); });
    const TTermwert s = Term([](double v) { return std::sin(v); });
    const struct
    {
        double t;
        bool tangente;
        double m;
        bool ok;
    } faelle[] = {
        {pi / 4, true, -1, true}, {pi / 4, false, 1, true}, {0, true, 1e8, false}, {pi / 2, false, 1e8, false},
        {pi / 2, true, 0, true},  {0, false, 0, true},
    };
    for (const auto &f : faelle) {
        const TKurvensteigung k = Kurvensteigung(Nachbarpunkte(3, f.t, c, s), f.tangente);
        EXPECT_EQ(k.ok, f.ok) << f.t << " " << f.tangente;
        EXPECT_NEAR(k.m, f.m, 1e-6) << f.t << " " << f.tangente;
    }
    // A neighbour that is not defined gives no slope.
    TProtokoll halb;
    EXPECT_FALSE(Kurvensteigung(Nachbarpunkte(3, 0, halb.term(), halb.term()), true).ok);
}

TEST(Kurvenparameter, ScaleMapsClampsAndSurvivesAnEmptyRange)
{
    const TParameterskala s{50, 550, -5, 5};
    EXPECT_DOUBLE_EQ(SkalaParameter(s, 300), 0); // the middle tick
    EXPECT_DOUBLE_EQ(SkalaParameter(s, 10), -5); // left of the scale: the start
    EXPECT_DOUBLE_EQ(SkalaParameter(s, 900), 5);
    EXPECT_DOUBLE_EQ(SkalaParameter(s, 100), -4);
    EXPECT_EQ(SkalaSpalte(s, 0), 300);
    EXPECT_EQ(SkalaSpalte(s, -5), 50);
    EXPECT_EQ(SkalaSpalte(s, 2.5), 425);
    EXPECT_FALSE(SkalaLeer(s));

    // Equal ends, or a scale without width: t is the start everywhere, its column the start.
    for (const TParameterskala &leer : {TParameterskala{50, 550, 2, 2}, TParameterskala{50, 50, 0, 1},
                                        TParameterskala{50, 550, std::nan(""), 1}}) {
        EXPECT_TRUE(SkalaLeer(leer));
        EXPECT_EQ(SkalaSpalte(leer, 3), 50);
        const double t = SkalaParameter(leer, 300);
        EXPECT_TRUE(t == leer.von || std::isnan(leer.von));
    }
}

TEST(Kurvenparameter, SnapStepsByTheSliderPosition)
{
    const struct
    {
        double t;
        int raste;
        double erwartet;
    } faelle[] = {
        {1.37, 0, 1},      {2.5, 0, 2},      {-1.6, 0, -2},     // whole numbers, halves to even
        {1.37, 1, 1.5},    {1.2, 1, 1},      {1.8, 1, 2},       {-1.3, 1, -1.5}, {-1.2, 1, -1}, {0.25, 1, 0},
        {1.37, 2, 1.4},    {1.337, 3, 1.34}, {1.3337, 4, 1.334},
    };
    for (const auto &f : faelle)
        EXPECT_NEAR(RasteParameter(f.t, f.raste), f.erwartet, 1e-12) << f.t << " " << f.raste;
}

TEST(Kurvenparameter, LabelsInMultiplesOfPiOnlyWhereTheKindCountsSo)
{
    const QChar vorher = DecimalSeparator();
    SetDecimalSeparator(QLatin1Char(','));
    EXPECT_TRUE(ParameterInPi(1));
    EXPECT_TRUE(ParameterInPi(2));
    EXPECT_FALSE(ParameterInPi(3));
    EXPECT_EQ(Parametertext(2, true, 3, 2), QStringLiteral("2 π"));
    EXPECT_EQ(Parametertext(-5, false, 3, 2), QStringLiteral("-5"));
    EXPECT_EQ(Parametertext(0.125, false, 8, 0), QStringLiteral("0,125"));
    EXPECT_EQ(Parametertext(12345, false, 3, 2), QStringLiteral("1,23E04"));
    SetDecimalSeparator(vorher);
}
