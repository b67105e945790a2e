/*
 * Checks the curve fits and splines of a data set against curves whose parameters are known. Pairs
 * are entered one by one into a fit object; its methods then return coefficients and a quality
 * through reference parameters, where 1 means an exact fit. Unsuitable data is reported in
 * different ways: the two- and three-parameter kinds and the smoothing spline throw a typed error,
 * the polynomial returns false, and the interpolating spline gives NaN. The last test goes through
 * the hook of the formula engine, which turns such an error into an invalid result.
 */
#include "data/curve_fit.h"
#include "data/data_set_stats.h"
#include "formula/data_set_curves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

struct Paar {
    double x, y;
};

TCurveFit Mit(const std::vector<Paar> &paare)
{
    TCurveFit f;
    for (const Paar &p : paare)
        f.EnterStatValue(p.x, p.y);
    return f;
}

// Samples g at the given places, so a fit of the same kind must find the constants of g again.
TCurveFit Aus(const std::vector<double> &xs, const std::function<double(double)> &g)
{
    TCurveFit f;
    for (double x : xs)
        f.EnterStatValue(x, g(x));
    return f;
}

TEST(CurveFit, ExactDataOfTheTwoParameterKindsGiveTheirCoefficientsAndQualityOne)
{
    struct Fall {
        const char *name;
        std::vector<double> xs;
        std::function<double(double)> g;
        // A member pointer lets one loop run all these kinds, since they share the same three
        // output parameters.
        void (TCurveFit::*fit)(double &, double &, double &) const;
        double a, b;
    };
    const std::vector<double> positiv{1, 2, 3, 5};
    // The expected a and b are the constants in the lambda, in the order in which the fit returns
    // them: 3 * exp(-0.5 t) gives 3 and -0.5, x / (2x + 3) gives 2 and 3. The hyperbola may use a
    // negative x, but no sample lies at 0, where it is undefined.
    const Fall faelle[] = {
        {"exponential", {1, 2, 3}, [](double t) { return 3 * std::exp(-0.5 * t); },
         &TCurveFit::CalcExponentialFit, 3, -0.5},
        {"power", positiv, [](double x) { return 2 * std::pow(x, -1.5); }, &TCurveFit::CalcPowerFit,
         2, -1.5},
        {"log", positiv, [](double x) { return 1.5 * std::log(x) - 2; }, &TCurveFit::CalcLogFit, 1.5,
         -2},
        {"reciprocal log", {2, 3, 5, 7}, [](double x) { return 1 / (0.5 * std::log(x) + 1); },
         &TCurveFit::CalcReciLogFit, 0.5, 1},
        {"hyperbola", {-2, 1, 2, 4}, [](double x) { return 4 / x + 1; }, &TCurveFit::CalcHyperbolFit,
         4, 1},
        {"reciprocal hyperbola", positiv, [](double x) { return x / (2 * x + 3); },
         &TCurveFit::CalcReciHyperbolFit, 2, 3},
        {"reciprocal line", positiv, [](double x) { return 1 / (0.25 * x + 1); },
         &TCurveFit::CalcReciLinFit, 0.25, 1},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const TCurveFit f = Aus(fall.xs, fall.g);
        double a = 0, b = 0, q = 0;
        (f.*fall.fit)(a, b, q);
        EXPECT_NEAR(a, fall.a, 1e-9);
        EXPECT_NEAR(b, fall.b, 1e-9);
        EXPECT_NEAR(q, 1, 1e-12);
    }
}

TEST(CurveFit, LineParabolaAndPolynomialsRecoverExactCoefficients)
{
    const TCurveFit gerade = Mit({{0, 1}, {1, 3}, {2, 5}});
    double k = 0, d = 0, q = 0;
    gerade.CalcLinFit(k, d, q);
    EXPECT_NEAR(k, 2, 1e-12);
    EXPECT_NEAR(d, 1, 1e-12);
    EXPECT_DOUBLE_EQ(q, 1);

    const TCurveFit parabel = Aus({-1, 0, 1, 2}, [](double x) { return 2 * x * x - 3 * x + 0.5; });
    double a0 = 0, a1 = 0, a2 = 0;
    // Coefficients come back with the constant term first, so a2 belongs to the square.
    parabel.CalcParabolFit(a0, a1, a2, q);
    EXPECT_NEAR(a2, 2, 1e-10);
    EXPECT_NEAR(a1, -3, 1e-10);
    EXPECT_NEAR(a0, 0.5, 1e-10);

    // Degree 8 through nine points far from 0 stays accurate.
    const auto p8 = [](double x) {
        // Sums 1 - 2x + 3x² and so on up to 9x⁸; p carries the current power from one step to the
        // next.
        double s = 0, p = 1;
        for (int i = 0; i <= 8; ++i, p *= x)
            s += (i % 2 ? -1.0 : 1.0) * (i + 1) * p;
        return s;
    };
    const TCurveFit poly = Aus({10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, [&](double x) { return p8(x - 14); });
    std::array<double, 9> c{};
    bool fast = false;
    ASSERT_TRUE(poly.CalcPolyFit(8, c, fast, q));
    EXPECT_NEAR(q, 1, 1e-9);
    for (double x : {10.5, 14.0, 18.5}) {
        // Monomial coefficients cancel heavily here; compare against the size of the terms.
        double wert = 0, groesse = 0, potenz = 1;
        // Evaluates the fit in ascending powers of x itself, not of x - 14, and adds up the
        // absolute terms alongside as the measure for the tolerance.
        for (double ci : c) {
            wert += ci * potenz;
            groesse += std::fabs(ci * potenz);
            potenz *= x;
        }
        EXPECT_NEAR(wert, p8(x - 14), 1e-12 * groesse);
    }
}

TEST(CurveFit, PolynomialReportsFailureInsteadOfAResult)
{
    std::array<double, 9> c{};
    // The starting values 7 and 5 differ from 0, so the zeros expected below must have been
    // written by the failing call.
    c.fill(7);
    bool fast = true;
    double q = 5;
    const TCurveFit drei = Mit({{1, 1}, {2, 4}, {3, 9}});
    EXPECT_FALSE(drei.CalcPolyFit(3, c, fast, q));  // more coefficients than pairs
    EXPECT_EQ(q, 0);
    EXPECT_EQ(c[0], 0);
    // Degrees 0 and 9 are refused as well; the nine coefficients of the array reach up to degree
    // 8.
    EXPECT_FALSE(drei.CalcPolyFit(0, c, fast, q));
    EXPECT_FALSE(drei.CalcPolyFit(9, c, fast, q));
    const TCurveFit gleicheX = Mit({{2, 1}, {2, 4}, {2, 9}});
    EXPECT_FALSE(gleicheX.CalcPolyFit(1, c, fast, q));
    double k = 1, d = 0;
    // With all x equal no slope can be determined. The line fit then returns slope 0, the mean (1
    // + 4 + 9) / 3 as its constant, and quality 0.
    gleicheX.CalcLinFit(k, d, q);
    EXPECT_EQ(q, 0);
    EXPECT_EQ(k, 0);
    EXPECT_DOUBLE_EQ(d, 14.0 / 3);
}

TEST(CurveFit, GaussAndHoerlRecoverTheirParameters)
{
    const TCurveFit gauss =
        Aus({0, 1, 2, 3, 4}, [](double x) { return 1.5 * std::exp(-(x - 2) * (x - 2) / 0.5); });
    double a = 0, m = 0, s = 0, q = 0;
    gauss.CalcGaussFit(a, m, s, q);
    EXPECT_NEAR(a, 1.5, 1e-9);
    EXPECT_NEAR(m, 2, 1e-9);
    // s is the whole divisor in the exponent, exp(-(x - m)² / s), not a standard deviation.
    EXPECT_NEAR(s, 0.5, 1e-9);
    EXPECT_NEAR(q, 1, 1e-12);

    // The curve is a * b^x * x^c, with the results returned in that order. All x are positive,
    // since x = 0 is an error for this kind.
    const TCurveFit hoerl =
        Aus({0.5, 1, 2, 3, 4}, [](double x) { return 2 * std::pow(1.1, x) * std::pow(x, -0.3); });
    double b = 0, c = 0;
    hoerl.CalcHoerlFit(a, b, c, q);
    EXPECT_NEAR(a, 2, 1e-9);
    EXPECT_NEAR(b, 1.1, 1e-9);
    EXPECT_NEAR(c, -0.3, 1e-9);
}

TEST(CurveFit, KindsReportDataOutsideTheirDomain)
{
    using A = TFitFehlerArt;
    struct Fall {
        const char *name;
        std::vector<Paar> paare;
        std::function<void(const TCurveFit &)> fit;
        A art;
    };
    // Wraps a fit with two parameters so that it has the same signature as the lambdas for three
    // parameters in the table.
    const auto zwei = [](void (TCurveFit::*f)(double &, double &, double &) const) {
        return [f](const TCurveFit &o) {
            double a, b, q;
            (o.*f)(a, b, q);
        };
    };
    // All y are positive here, so only the x values can cause the error. Kinds that take the
    // logarithm of x report XNichtPositiv for 0 as well as for negative values; the hyperbola and
    // the two other reciprocal kinds report XNull.
    const std::vector<Paar> mitNull{{0, 1}, {1, 2}, {2, 3}};
    const std::vector<Paar> mitNegativ{{-1, 1}, {1, 2}, {2, 3}};
    const Fall faelle[] = {
        {"hyperbola x=0", mitNull, zwei(&TCurveFit::CalcHyperbolFit), A::XNull},
        {"reciprocal line x=0", mitNull, zwei(&TCurveFit::CalcReciLinFit), A::XNull},
        {"reciprocal hyperbola x=0", mitNull, zwei(&TCurveFit::CalcReciHyperbolFit), A::XNull},
        {"reciprocal log x=0", mitNull, zwei(&TCurveFit::CalcReciLogFit), A::XNichtPositiv},
        {"log x=0", mitNull, zwei(&TCurveFit::CalcLogFit), A::XNichtPositiv},
        {"log x<0", mitNegativ, zwei(&TCurveFit::CalcLogFit), A::XNichtPositiv},
        {"power x<0", mitNegativ, zwei(&TCurveFit::CalcPowerFit), A::XNichtPositiv},
        {"exponential y=0", {{1, 0}, {2, 1}, {3, 2}}, zwei(&TCurveFit::CalcExponentialFit),
         A::YNichtPositiv},
        {"reciprocal line y=0", {{1, 0}, {2, 1}, {3, 2}}, zwei(&TCurveFit::CalcReciLinFit), A::YNull},
        {"gauss y<0", {{1, -1}, {2, 1}, {3, 2}},
         [](const TCurveFit &o) {
             double a, m, s, q;
             o.CalcGaussFit(a, m, s, q);
         },
         A::YNichtPositiv},
        {"hoerl x=0", mitNull,
         [](const TCurveFit &o) {
             double a, b, c, q;
             o.CalcHoerlFit(a, b, c, q);
         },
         A::XNichtPositiv},
        {"gauss one pair", {{1, 1}},
         [](const TCurveFit &o) {
             double a, m, s, q;
             o.CalcGaussFit(a, m, s, q);
         },
         A::ZuWenigDaten},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        try {
            fall.fit(Mit(fall.paare));
            // Reached only if the fit returned normally; the error is expected as an exception,
            // not as a quality of 0.
            ADD_FAILURE() << "no error reported";
        } catch (const TFitFehler &e) {
            EXPECT_EQ(e.Art, fall.art);
        }
    }
}

TEST(CurveFit, InterpolatingSplinePassesThroughThePairsWithTheGivenEnds)
{
    TCurveFit f = Mit({{3, 1}, {0, 0}, {1, 2}, {2, -1}, {5, 4}});  // order of entry does not matter
    // Compares through X(i) and Y(i) of the object, so the check holds whatever order it keeps the
    // pairs in.
    for (int i = 0; i < f.NumData(); ++i)
        EXPECT_NEAR(f.CubicSpline(f.X(i)), f.Y(i), 1e-12);
    // Natural ends: second derivative 0 at both ends.
    const double h = 1e-4;
    const auto zweite = [&](double x) {
        return (f.CubicSpline(x + h) - 2 * f.CubicSpline(x) + f.CubicSpline(x - h)) / (h * h);
    };
    // Measured at h rather than 0, because the difference formula also reads x - h and so stays
    // within the data. The second derivative there is small but not exactly 0, hence the wide
    // tolerance.
    EXPECT_NEAR(zweite(0 + h), 0, 1e-2);
    // A given slope at the left end.
    f.SetSplineNatural1(false);
    f.SetSplineDerivY1(2);
    EXPECT_NEAR((f.CubicSpline(h) - f.CubicSpline(0)) / h, 2, 1e-3);
    EXPECT_NEAR(f.CubicSpline(2), -1, 1e-12);
    // Clamped ends reproduce a cubic exactly.
    TCurveFit kubisch = Aus({0, 1, 2.5, 4}, [](double x) { return x * x * x - x; });
    kubisch.SetSplineNatural1(false);
    kubisch.SetSplineNaturalN(false);
    // The end slopes come from the derivative 3x² - 1, which is -1 at x = 0 and 47 at x = 4.
    kubisch.SetSplineDerivY1(-1);
    kubisch.SetSplineDerivYN(47);
    EXPECT_NEAR(kubisch.CubicSpline(1.7), 1.7 * 1.7 * 1.7 - 1.7, 1e-10);

    // One pair is too few, and two pairs with the same x leave no spline through both. Neither
    // case throws here, unlike the smoothing spline.
    EXPECT_TRUE(std::isnan(Mit({{1, 1}}).CubicSpline(1)));
    EXPECT_TRUE(std::isnan(Mit({{1, 1}, {1, 2}, {2, 3}}).CubicSpline(1.5)));
}

TEST(CurveFit, SmoothingSplineRunsFromInterpolationToTheLine)
{
    const std::vector<Paar> paare{{1, 1.2}, {2, 1.4}, {4, 3.5}, {6, 4.5}, {7, 4.8}, {8, 5.1},
                                  {9, 5.8}, {10, 6.0}};
    TCurveFit f = Mit(paare);
    double q = 0;
    bool gueltig = false;

    // Factor 0 is the interpolating end of the range: the curve meets each pair and the quality is
    // 1.
    f.SetSplineSmoothingFactor(0);
    for (const Paar &p : paare)
        EXPECT_NEAR(f.SmoothedSpline(p.x, q, gueltig), p.y, 1e-10);
    EXPECT_TRUE(gueltig);
    EXPECT_NEAR(q, 1, 1e-12);

    double k = 0, d = 0, qLinie = 0;
    f.CalcLinFit(k, d, qLinie);
    f.SetSplineSmoothingFactor(1);
    // At factor 1 the result is the regression line, also outside the data, which spans 1 to 10;
    // its quality equals that of the line fit.
    for (double x : {0.0, 3.3, 10.0, 12.0})
        EXPECT_NEAR(f.SmoothedSpline(x, q, gueltig), k * x + d, 1e-10);
    EXPECT_NEAR(q, qLinie, 1e-12);

    // Between, the spline moves away from the pairs as the factor grows, and approaches the line.
    double vorher = -1;
    // Both starting values are chosen so that the first factor passes the comparisons; from then
    // on each factor is measured against the one before.
    double abstandLinie = 1e9;
    for (double faktor : {0.01, 0.3, 0.9, 0.999999}) {
        f.SetSplineSmoothingFactor(faktor);
        f.SmoothedSpline(1, q, gueltig);
        EXPECT_TRUE(gueltig);
        EXPECT_LT(q, 1);
        // rest is the sum of squared distances from the pairs, linie the largest distance from the
        // regression line at the pairs.
        double rest = 0, linie = 0;
        for (const Paar &p : paare) {
            const double g = f.SmoothedSpline(p.x, q, gueltig);
            rest += (g - p.y) * (g - p.y);
            linie = std::max(linie, std::fabs(g - (k * p.x + d)));
        }
        EXPECT_GT(rest, vorher);
        EXPECT_LT(linie, abstandLinie);
        vorher = rest;
        abstandLinie = linie;
    }
    EXPECT_LT(abstandLinie, 1e-4);
}

TEST(CurveFit, SmoothingSplineReportsPairsWithTheSameXAndTooFewPairs)
{
    TCurveFit f = Mit({{1, 1}, {2, 5}, {2, 3}, {4, 2}});
    double q = 0;
    bool gueltig = true;
    // The ends 0 and 1 are included because a repeated x must be reported there too, even though a
    // line alone could cope with it.
    for (double faktor : {0.0, 0.5, 1.0}) {
        f.SetSplineSmoothingFactor(faktor);
        try {
            f.SmoothedSpline(1, q, gueltig);
            ADD_FAILURE() << "factor " << faktor;
        } catch (const TFitFehler &e) {
            EXPECT_EQ(e.Art, TFitFehlerArt::GleicheX);
        }
    }
    TCurveFit einer = Mit({{1, 1}});
    einer.SetSplineSmoothingFactor(0.5);
    // A single pair does not throw: the value is 0 and only the flag tells that it is invalid.
    EXPECT_EQ(einer.SmoothedSpline(1, q, gueltig), 0);
    EXPECT_FALSE(gueltig);
}

// The formula engine reads the fit objects through its hook; a fault there is undefined, not
// an exception.
TEST(DataSetCurvesHook, SplineFunctionsReadTheFitObjects)
{
    // The hook and data set 2 are shared with other tests, so both are saved here and put back at
    // the end.
    const DataSetCurves *vorher = GetDataSetCurves();
    RegistriereDatensatzkurven();
    const DataSetCurves *kurven = GetDataSetCurves();
    ASSERT_NE(kurven, nullptr);
    TCurveFit gesichert = Stats(2);
    // A reference, so the assignment below replaces the very object that the hook reads.
    TCurveFit &f = Stats(2);
    f = Mit({{0, 0}, {1, 1}, {1, 3}});
    f.SetSplineSmoothingFactor(0.5);
    bool gueltig = true;
    double q = 0;
    // Two pairs share x = 1, for which a direct call throws GleicheX. Through the hook only the
    // flag turns false, while the count of pairs and the factor remain readable.
    kurven->SmoothedSpline(2, 0.5, q, gueltig);
    EXPECT_FALSE(gueltig);
    EXPECT_EQ(kurven->PointCount(2), 3);
    EXPECT_EQ(kurven->SmoothingFactor(2), 0.5);
    // An index without a data set counts as having no pairs.
    EXPECT_EQ(kurven->PointCount(7), 0);
    f = gesichert;
    SetDataSetCurves(vorher);
}

} // namespace
