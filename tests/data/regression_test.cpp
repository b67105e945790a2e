/*
 * Checks the fitting, formatting and axis calculations on plain values, without windows. Satz
 * turns number pairs into a data record of texts; Fitte loads that record into a curve object and
 * runs the requested kind on it, and the tests compare the finished term, the quality or the
 * message number. Loading and calculating are two steps that need the same kind, so tests that use
 * them separately set it twice. A stopped result carries a message number and no usable term. The
 * axis tests pass units and edges by reference and read back the changed values.
 */
#include "data/axis_fitting.h"
#include "data/logistic_growth.h"
#include "data/regression.h"
#include "platform/core/numbers.h"
#include "shell/text_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// German texts and the comma as separator for the test, restored afterwards.
class Regression : public ::testing::Test {
protected:
    void SetUp() override
    {
        trenner = DecimalSeparator();
        WaehleSprache(0);
        // Set explicitly, because Satz writes its numbers with a comma and the expected terms
        // contain one.
        SetDecimalSeparator(QLatin1Char(','));
    }
    void TearDown() override { SetDecimalSeparator(trenner); }

    // Builds a data set as the grid would hold it, with numbers as text.
    static TDatenRecord Satz(const std::vector<std::pair<double, double>> &paare)
    {
        TDatenRecord s;
        TPunkte kopf;
        // Entry 0 is the column heading; the pairs start at index 1.
        kopf.xStr = QStringLiteral("x");
        kopf.yStr = QStringLiteral("y");
        s.Punkt.append(kopf);
        for (const auto &[x, y] : paare) {
            TPunkte p;
            // 17 significant digits bring a double back unchanged, so exact data stay exact
            // through the text.
            p.xStr = QString::number(x, 'g', 17).replace(QLatin1Char('.'), QLatin1Char(','));
            p.yStr = QString::number(y, 'g', 17).replace(QLatin1Char('.'), QLatin1Char(','));
            s.Punkt.append(p);
        }
        return s;
    }

    static std::vector<std::pair<double, double>> Tabelle(const std::function<double(double)> &f,
                                                         std::vector<double> xs)
    {
        std::vector<std::pair<double, double>> v;
        for (double x : xs)
            v.emplace_back(x, f(x));
        return v;
    }

    // Loads and fits in one go. The degree index counts from 0, so the default of 2 means degree
    // 3. S goes in as a value even when it is 0, unlike the nullopt used by the polynomial and
    // spline tests that load for themselves.
    static TRegressionsergebnis Fitte(TFitArt art, const TDatenRecord &satz, int gradIndex = 2, double S = 0)
    {
        TCurveFit fit;
        LadeRegressionsdaten(satz, art, S, fit);
        TRegressionsauftrag a;
        a.art = art;
        a.gradIndex = gradIndex;
        a.S = S;
        return BerechneRegression(a, fit);
    }

    QChar trenner;
};

TEST_F(Regression, CoefficientsFollowTheChosenFormatAndSign)
{
    // The default format rounds to four significant digits, 4.94264123 to 4,943, and drops
    // trailing zeros.
    TZahlformat stellen;
    EXPECT_EQ(KoeffizientMitVorzeichen(0.5, true, stellen), QStringLiteral("0,5"));
    // A term that is not the first gets its sign set apart by a space, and zero counts as
    // positive. A leading term has a minus directly before the number and no plus.
    EXPECT_EQ(KoeffizientMitVorzeichen(0.5, false, stellen), QStringLiteral("+ 0,5"));
    EXPECT_EQ(KoeffizientMitVorzeichen(-3, false, stellen), QStringLiteral("- 3"));
    EXPECT_EQ(KoeffizientMitVorzeichen(0, false, stellen), QStringLiteral("+ 0"));
    EXPECT_EQ(KoeffizientMitVorzeichen(-3, true, stellen), QStringLiteral("-3"));
    // Brackets are for negative numbers, as in the exponent of x^(-1,5).
    EXPECT_EQ(KoeffizientInKlammern(-1.5, stellen), QStringLiteral("(-1,5)"));
    EXPECT_EQ(KoeffizientInKlammern(1.5, stellen), QStringLiteral("1,5"));
    EXPECT_EQ(FormatiereKoeffizient(4.94264123, stellen), QStringLiteral("4,943"));
    // With false, the last number sets fixed decimals instead, and these are padded: 2 becomes
    // 2,00.
    TZahlformat dezimal{false, 4, 2};
    EXPECT_EQ(FormatiereKoeffizient(4.94264123, dezimal), QStringLiteral("4,94"));
    EXPECT_EQ(FormatiereKoeffizient(2, dezimal), QStringLiteral("2,00"));
}

TEST_F(Regression, FreeFallParabolaGivesTheKnownTermAndQuality)
{
    const double t[] = {0.3045, 0.3034, 0.3032, 0.2847, 0.2860, 0.2851, 0.2679, 0.2682, 0.2674, 0.2494, 0.2484, 0.2458,
                        0.2255, 0.2279, 0.2308, 0.2039, 0.2028, 0.2014, 0.1757, 0.1739, 0.1753, 0, 0, 0};
    const double s[] = {0.45, 0.40, 0.35, 0.30, 0.25, 0.20, 0.15, 0};
    std::vector<std::pair<double, double>> paare;
    for (int i = 0; i < 24; ++i)
        paare.emplace_back(t[i], s[i / 3]);
    const TRegressionsergebnis e = Fitte(TFitArt::Parabel, Satz(paare));
    ASSERT_FALSE(e.angehalten);
    // Falling from rest follows half of g times t squared, so 2 * 4.943 = 9.886 comes close to g.
    EXPECT_EQ(e.fukstr, QStringLiteral("f(x) = 4,943*x^2 - 0,01691*x + 0,0001356"));
    EXPECT_EQ(e.naehstr, QStringLiteral("Parabel"));
    // The tolerance is half a unit of the seventh decimal, the last one that the quality text
    // shows.
    EXPECT_NEAR(e.guete, 0.9995303, 5e-8);
    EXPECT_EQ(Guetetext(e.guete), QStringLiteral("Anpassung: 0,9995303"));
}

TEST_F(Regression, ExactDataGiveTheTermsOfEachKind)
{
    // The values start above 0 because several kinds take ln(x), divide by x or raise it to a
    // negative power.
    const std::vector<double> xs{0.5, 1, 2, 3, 4, 5};
    struct Fall {
        TFitArt art;
        std::function<double(double)> f;
        const char *term;
    };
    // The constants are chosen so that the functions stay defined and positive where a logarithm
    // of y is needed. The Gauss curve gets smallest at x = 5 with exp(-18), about 1.5e-8.
    const Fall faelle[] = {
        {TFitArt::Gerade, [](double x) { return 2 * x - 1; }, "f(x) = 2*x - 1"},
        {TFitArt::Parabel, [](double x) { return 2 * x * x - 3 * x + 0.5; }, "f(x) = 2*x^2 - 3*x + 0,5"},
        {TFitArt::Potenz, [](double x) { return 2 * std::pow(x, -1.5); }, "f(x) = 2*x^(-1,5)"},
        {TFitArt::Exponential, [](double x) { return 3 * std::exp(-0.5 * x); }, "f(t) = 3*exp(-0,5*t)"},
        {TFitArt::Hoerl, [](double x) { return 2 * std::pow(1.1, x) * std::pow(x, -0.3); }, "f(x) = 2 * 1,1^x * x^(-0,3)"},
        {TFitArt::Gauss, [](double x) { return std::exp(-(x - 2) * (x - 2) / 0.5); }, "f(x) = 1*exp( -(x - 2)^2 / 0,5 )"},
        {TFitArt::Logarithmus, [](double x) { return 2 * std::log(x) + 1; }, "f(x) = 2*ln(x) + 1"},
        {TFitArt::ReziLog, [](double x) { return 1 / (2 * std::log(x) + 3); }, "f(x) = 1/(2*ln(x) + 3)"},
        {TFitArt::Hyperbel, [](double x) { return 2 / x - 1; }, "f(x) = 2/x - 1"},
        {TFitArt::ReziHyperbel, [](double x) { return x / (2 * x + 1); }, "f(x) = x/(2*x + 1)"},
        {TFitArt::ReziGerade, [](double x) { return 1 / (2 * x + 1); }, "f(x) = 1/(2*x + 1)"},
    };
    for (const Fall &fall : faelle) {
        const TRegressionsergebnis e = Fitte(fall.art, Satz(Tabelle(fall.f, xs)));
        EXPECT_FALSE(e.angehalten) << fall.term;
        EXPECT_EQ(e.fukstr, QString::fromUtf8(fall.term));
        EXPECT_NEAR(e.guete, 1, 1e-9) << fall.term;
    }
}

TEST_F(Regression, OnePairStopsEveryKindWithItsMessage)
{
    const TDatenRecord satz = Satz({{1, 2}});
    const std::pair<TFitArt, int> faelle[] = {
        {TFitArt::Gerade, 1421}, {TFitArt::Polynom, 1421}, {TFitArt::Spline, 1421}, {TFitArt::Parabel, 1422},
        {TFitArt::Gauss, 1422}, {TFitArt::Hoerl, 1422}, {TFitArt::Exponential, 1422}, {TFitArt::Potenz, 1422},
        {TFitArt::ReziLog, 1422}, {TFitArt::Logarithmus, 1422}, {TFitArt::ReziHyperbel, 1422},
        {TFitArt::Hyperbel, 1422}, {TFitArt::ReziGerade, 1422}, {TFitArt::Logistisch, 1422}};
    for (const auto &[art, text] : faelle) {
        // The limit of 10 lies above the y of 2, so the logistic kind stops for the number of
        // pairs and not for its limit.
        const TRegressionsergebnis e = Fitte(art, satz, 4, 10);
        EXPECT_TRUE(e.angehalten);
        EXPECT_EQ(e.meldungstext, text);
        // A stopped fit leaves the bare beginning, even for kinds that otherwise write f(t) or
        // y(t). The caller has to look at angehalten before using the term.
        EXPECT_EQ(e.fukstr, QStringLiteral("f(x) = "));
    }
    // The degree box jumps to degree 3 when no degree fits.
    EXPECT_EQ(Fitte(TFitArt::Polynom, satz, 4).gradIndex, 2);
}

TEST_F(Regression, PolynomialDegreeIsCappedByThePairsAndRaisesTheDigits)
{
    const TDatenRecord satz = Satz(Tabelle([](double x) { return x * x * x - x; }, {0, 1, 2, 3}));
    // Index 4 asks for degree 5, but four pairs determine degree 3 at most, which is index 2.
    const TRegressionsergebnis e = Fitte(TFitArt::Polynom, satz, 4);
    ASSERT_FALSE(e.angehalten);
    EXPECT_EQ(e.gradIndex, 2);
    EXPECT_EQ(e.naehstr, QStringLiteral("Polynom Grad 3"));
    EXPECT_EQ(e.format.stell, 4);

    TCurveFit fit;
    // Seven pairs leave room for degree 4, so index 3 is not lowered and the test sees just the
    // change of digits.
    LadeRegressionsdaten(Satz(Tabelle([](double x) { return x * x; }, {0, 1, 2, 3, 4, 5, 6})), TFitArt::Polynom,
                         std::nullopt, fit);
    TRegressionsauftrag a;
    a.art = TFitArt::Polynom;
    a.gradIndex = 3;
    a.format = {false, 4, 2};
    const TRegressionsergebnis d = BerechneRegression(a, fit);
    // The two decimals asked for are raised to four. The data are a plain parabola, so the x^4
    // coefficient comes out as zero and is still written.
    EXPECT_EQ(d.format.dezimal, 4);
    EXPECT_TRUE(d.fukstr.startsWith(QStringLiteral("f(x) = 0,0000*x^4 ")));
}

TEST_F(Regression, PolynomialThatCannotBeSolvedStopsWithAMessage)
{
    // Three pairs on one x value: the fit fails and must not empty the row.
    const TRegressionsergebnis e = Fitte(TFitArt::Polynom, Satz({{1, 1}, {1, 2}, {1, 3}}), 1);
    EXPECT_TRUE(e.angehalten);
    EXPECT_EQ(e.meldungstext, 327);
}

TEST_F(Regression, DomainErrorsOfTheKindsAreCaught)
{
    const TDatenRecord negativ = Satz({{-1, 2}, {1, 3}, {2, 4}});
    // The exponential kind refuses a negative x just like the power kind, with the same message.
    EXPECT_EQ(Fitte(TFitArt::Exponential, negativ).meldungstext, 1424);
    EXPECT_EQ(Fitte(TFitArt::Potenz, negativ).meldungstext, 1424);
    EXPECT_EQ(Fitte(TFitArt::Logarithmus, negativ).meldungstext, 1426);
    const TDatenRecord null = Satz({{0, 2}, {1, 3}, {2, 4}});
    EXPECT_EQ(Fitte(TFitArt::Hyperbel, null).meldungstext, 1427);
    EXPECT_EQ(Fitte(TFitArt::Gauss, Satz({{0, -2}, {1, 3}, {2, 4}})).meldungstext, 1425);
    // Two pairs share x = 1, and a spline needs distinct x values.
    EXPECT_EQ(Fitte(TFitArt::Spline, Satz({{1, 2}, {1, 3}, {2, 4}})).meldungstext, 1428);
    // x = 0 is taken as 1e-10 by the exponential kind, so that fit runs.
    const TRegressionsergebnis e =
        Fitte(TFitArt::Exponential, Satz(Tabelle([](double x) { return 3 * std::exp(-0.5 * x); }, {0, 1, 2, 3})));
    EXPECT_FALSE(e.angehalten);
    // The shift of 1e-10 at x = 0 is far too small to show in four digits.
    EXPECT_EQ(e.fukstr, QStringLiteral("f(t) = 3*exp(-0,5*t)"));
    // y = 0 is taken as 1e-14 by the Gauss kind.
    EXPECT_FALSE(Fitte(TFitArt::Gauss, Satz({{0, 0}, {1, 3}, {2, 4}, {3, 1}})).angehalten);
}

TEST_F(Regression, SplineNamesTheSetAndTheFactor)
{
    const TDatenRecord satz = Satz({{0, 1}, {1, 3}, {2, 2}, {3, 5}});
    TCurveFit fit;
    LadeRegressionsdaten(satz, TFitArt::Spline, std::nullopt, fit);
    TRegressionsauftrag a;
    a.art = TFitArt::Spline;
    // Sets count from 0: 1 is DatB.
    a.satz = 1;
    TRegressionsergebnis e = BerechneRegression(a, fit);
    EXPECT_EQ(e.fukstr, QStringLiteral("f(x) = Spline_DatB(x)"));
    EXPECT_EQ(e.naehstr, QStringLiteral("Spline"));
    // Without a factor the spline runs through the pairs themselves, so nothing is left over.
    EXPECT_NEAR(e.guete, 1, 1e-12);
    // 250000 of 1000000 is a factor of 0.25. The same curve object is used again, and the
    // calculation writes the factor into it.
    a.splinePosition = 250000;
    e = BerechneRegression(a, fit);
    EXPECT_EQ(e.naehstr, QStringLiteral("B-Spline Fak. 0,25"));
    EXPECT_DOUBLE_EQ(fit.SplineSmoothingFactor(), 0.25);
}

TEST_F(Regression, LogisticGrowthForAGivenLimit)
{
    const TDatenRecord satz = Satz({{0, 2}, {1, 5}, {2, 12}, {3, 25}, {4, 40}, {5, 48}});
    const TRegressionsergebnis e = Fitte(TFitArt::Logistisch, satz, 2, 50);
    ASSERT_FALSE(e.angehalten);
    EXPECT_TRUE(e.logistisch);
    EXPECT_GT(e.k, 0);
    EXPECT_GT(e.y0, 0);
    EXPECT_LT(e.y0, 50);
    // Half the limit: 50 / 2.
    EXPECT_DOUBLE_EQ(e.yW, 25);
    // Solving y(t) = S / (1 + (S / y0 - 1) * exp(-k * S * t)) for y = S / 2 gives this time. It
    // needs y0 between 0 and S, or the logarithm has no value.
    EXPECT_NEAR(e.tW, std::log(50 / e.y0 - 1) / (e.k * 50), 1e-12);
    EXPECT_TRUE(e.fukstr.startsWith(QStringLiteral("y(t) = ")));
    EXPECT_TRUE(e.fukstr.contains(QStringLiteral("+ ")));
    EXPECT_TRUE(e.fukstr.endsWith(QStringLiteral("*t))")));
    EXPECT_EQ(e.naehstr, QStringLiteral("Logistisches Wachstum"));

    const TDatenRecord fallend = Satz({{0, 48}, {1, 40}, {2, 25}, {3, 12}});
    EXPECT_EQ(Fitte(TFitArt::Logistisch, fallend, 2, 50).meldungstext, 1948);

    // Pairs the logarithm cannot take are reported once each.
    TCurveFit fit;
    std::vector<int> meldungen;
    // With S = 50, y = 0 would divide by zero in ln(S / y - 1), and y = 60 would give a negative
    // argument. The third pair is fine.
    LadeRegressionsdaten(Satz({{0, 0}, {1, 60}, {2, 5}}), TFitArt::Logistisch, 50.0, fit, &meldungen);
    EXPECT_EQ(meldungen, (std::vector<int>{1946, 1947}));
    // The reported pairs still count, so the caller has to act on the messages and cannot rely on
    // the number of pairs.
    EXPECT_EQ(fit.NumData(), 3);
}

TEST_F(Regression, OptimalLimitIsFoundNearTheTrueOne)
{
    // Exact logistic data with S = 100.
    std::vector<std::pair<double, double>> paare;
    // The curve starts at 100 * 2 / 100 = 2 and reaches about 92.5 at t = 8, so the limit has to
    // be inferred from data that stay below it.
    for (int t = 0; t <= 8; ++t)
        paare.emplace_back(t, 100 * 2 / (2 + 98 * std::exp(-0.8 * t)));
    const TDatenRecord satz = Satz(paare);
    const std::optional<double> S = SucheOptimalesS(satz);
    ASSERT_TRUE(S.has_value());
    // The search approximates the limit, hence the wide tolerance.
    EXPECT_NEAR(*S, 100, 0.2);
    // A limit of 50 lies below the largest values, so there is no quality to give.
    EXPECT_FALSE(BerechneLogistischeGuete(satz, 50).has_value());
    EXPECT_FALSE(SucheOptimalesS(Satz({{0, 1}, {1, 0}, {2, 3}})).has_value());
}

TEST(Achsenanpassung, ReadableUnitsAndEdges)
{
    // The first seven go up to the next step of 1, 2, 2.5, 5 or 10 times a power of ten; 123456
    // goes to 120000 instead.
    const std::pair<double, double> einheiten[] = {{0.9, 1}, {1.3, 2}, {2.4, 2.5}, {3, 5}, {6, 10}, {0.03, 0.05},
                                                    {60000, 100000}, {123456, 120000}};
    for (const auto &[roh, lesbar] : einheiten)
        EXPECT_DOUBLE_EQ(LesbareEinheit(roh), lesbar) << roh;

    double fy = 1, fx = 1;
    int v1 = 14, v2 = -1, u1 = -1, u2 = 19;
    // The y axis comes first because the x call takes the finished y unit as its last argument.
    // For y, 14 * 0.25 = 3.5 would miss the 5, while 14 * 0.5 = 7 covers it.
    AchseAnpassen('y', 0, 5, fy, v1, v2);
    AchseAnpassen('x', 0, 8, fx, u1, u2, fy);
    EXPECT_DOUBLE_EQ(fy, 0.5);
    EXPECT_DOUBLE_EQ(fx, 0.5);
    EXPECT_EQ(std::pair(u1, u2), std::pair(-1, 19));
    EXPECT_EQ(std::pair(v1, v2), std::pair(14, -1));

    // Data left of the origin: the axis is centred on them.
    fx = 1, u1 = -1, u2 = 19;
    AchseAnpassen('x', -50, -10, fx, u1, u2, 0.5);
    // In units of 2.5 the data run from -50 / 2.5 = -20 to -10 / 2.5 = -4, which fits into the
    // width of 20 once the edges move left.
    EXPECT_DOUBLE_EQ(fx, 2.5);
    EXPECT_EQ(u2 - u1, 20);
    EXPECT_LE(u1, -20);
    EXPECT_GE(u2, -4);

    // Long y labels leave 2 cm.
    fx = 1, u1 = -1, u2 = 19;
    AchseAnpassen('x', 0, 8, fx, u1, u2, 0.025);
    // The small y unit of 0.025 needs more decimals in its labels, so the left edge moves from -1
    // to -2.
    EXPECT_EQ(u1, -2);
}

TEST(Achsenanpassung, EmptyRangesStillGiveAUnit)
{
    // One x value and all y 0 once divided by a unit of 0.
    double fx = 1, fy = 1;
    int u1 = -1, u2 = 19, v1 = 14, v2 = -1;
    AchseAnpassen('x', 3, 3, fx, u1, u2, 1);
    AchseAnpassen('y', 0, 0, fy, v1, v2);
    EXPECT_GT(fx, 0);
    EXPECT_GT(fy, 0);
    EXPECT_TRUE(std::isfinite(fx) && std::isfinite(fy));
    // The edges may move, but the width of 20 and the height of 15 have to stay.
    EXPECT_EQ(u2 - u1, 20);
    EXPECT_EQ(v1 - v2, 15);
}

TEST(Achsenanpassung, LogarithmicAxis)
{
    const std::optional<TLogAchse> a = BerechneLogAchse(3, 4000, 20);
    // 3 lies above 10^0 and 4000 below 10^4, which makes four decades. They share 20 - 1 = 19, so
    // one decade gets 19 / 4 = 4.75.
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(a->exponent, 0);
    EXPECT_DOUBLE_EQ(a->cmProDekade, 4.75);
    EXPECT_EQ(a->position, 3);
    // Zero has no logarithm, so there is no axis to return.
    EXPECT_FALSE(BerechneLogAchse(0, 10, 20).has_value());
    EXPECT_DOUBLE_EQ(Histogrammrand(3, 1, 0.25, 1, 6, 6), 0.5);
    EXPECT_DOUBLE_EQ(Histogrammrand(4, 1, 0.25, 1, 6, 4), 1);
}

} // namespace
