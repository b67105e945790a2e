/*
 * Checks the pen steps and pixels that drawing the function rows leaves behind, for explicit
 * graphs, families, polar and parametric curves, line styles and reused samples. A test sets up a
 * row and the shared globals, builds a context, calls ZeichneFunktionsgraphen and then reads the
 * steps logged in schritte_ or the picture itself. A step holds a point, a colour and whether a
 * line leads to it; without a line it is a mere move of the pen.
 */
#include "painter/function_graphs.h"
#include "painter/line_primitives.h"
#include "painter_fixture.h"

#include "formula/angle_mode.h"
#include "painter/sample_store.h"
#include "platform/canvas.h"


#include <cmath>
#include <set>

namespace {

using FunctionGraphs = PainterTest;

// Drops the pen moves. Neighbours in the result need not be joined, so tests that compare a step
// with its predecessor walk schritte_ instead.
std::vector<TStiftschritt> Linien(const std::vector<TStiftschritt> &schritte)
{
    std::vector<TStiftschritt> linien;
    for (const TStiftschritt &s : schritte)
        if (s.Linie)
            linien.push_back(s);
    return linien;
}

TEST_F(FunctionGraphs, ParabolaIsSampledAtEveryPixelColumnWithAThinPen)
{
    // 11 cm on 416 pixels: about 37.8 pixels per cm, as on a common screen.
    Fenster(-5, 6, 7, -2, 415, 339);
    Setze(1, QStringLiteral("f(x) = x^2"));
    TZeichenkontext &k = Kontext();
    ZeichneFunktionsgraphen(k);
    // One pixel thick: the column of the vertex holds a single red pixel.
    const QImage &bild = Bild();
    // QImage holds red in the high byte and row colours hold it in the low byte: 0xFF0000 here is
    // the 0x0000FF of the steps. The mask removes alpha.
    int rot = 0;
    for (int y = 0; y < bild.height(); ++y)
        rot += (bild.pixel(GibBildX(k, 0), y) & 0xFFFFFF) == 0xFF0000u;
    EXPECT_EQ(rot, 1);
    std::set<int> spalten;
    for (const TStiftschritt &s : Linien(schritte_)) {
        spalten.insert(s.Punkt.x());
        EXPECT_EQ(s.Farbe, 0x0000FF);
    }
    // The parabola leaves the view at y = 7, near |x| = 2.65. At 2.6 it stands at 6.76, so up to
    // there no column may be missing.
    for (int x = GibBildX(k, -2.6); x <= GibBildX(k, 2.6); ++x)
        EXPECT_TRUE(spalten.count(x)) << x;
    // Each line step goes one column further and lands on y = x^2.
    for (std::size_t i = 1; i < schritte_.size(); ++i) {
        if (!schritte_[i].Linie)
            continue;
        EXPECT_EQ(schritte_[i].Punkt.x(), schritte_[i - 1].Punkt.x() + 1);
        // The column is turned back into x. One row of tolerance suffices only because samples lie
        // on pixel columns: near x = 2.6 the slope is 5.2, so half a column off would already
        // shift the row by more than two.
        const double x = massstab_.u1 + schritte_[i].Punkt.x() / k.xFaktor;
        EXPECT_NEAR(schritte_[i].Punkt.y(), GibBildY(k, x * x), 1.0);
    }
}

TEST_F(FunctionGraphs, PoleSplitsTheHyperbolaIntoTwoBranches)
{
    Setze(1, QStringLiteral("f(x) = 1/x"));
    TZeichenkontext &k = Kontext();
    ZeichneFunktionsgraphen(k);
    const int null = GibBildX(k, 0);
    int links = 0, rechts = 0;
    for (std::size_t i = 1; i < schritte_.size(); ++i) {
        if (!schritte_[i].Linie)
            continue;
        const int von = schritte_[i - 1].Punkt.x();
        const int bis = schritte_[i].Punkt.x();
        EXPECT_FALSE(von < null && bis > null) << von << " " << bis;
        // Stricter than the check above: a line may not even start or end in the pole's column,
        // unless it stays within that column.
        EXPECT_FALSE(von <= null && bis >= null && von != bis) << von << " " << bis;
        (bis < null ? links : rechts)++;
    }
    // Both counts are needed, since the loop would also pass if a branch, or the whole graph, were
    // missing.
    EXPECT_GT(links, 50);
    EXPECT_GT(rechts, 50);
}

TEST_F(FunctionGraphs, RootStartsAtItsFirstDefinedSample)
{
    TFunktion &f = Setze(1, QStringLiteral("f(x) = sqrt(x)"));
    f.SetzeXvon(-5);
    f.SetzeXbis(5);
    TZeichenkontext &k = Kontext();
    ZeichneFunktionsgraphen(k);
    ASSERT_FALSE(schritte_.empty());
    // The range starts at -5, but the root is undefined below 0: not even a pen move may be logged
    // there.
    for (const TStiftschritt &s : schritte_)
        EXPECT_GE(s.Punkt.x(), GibBildX(k, 0));
    EXPECT_LE(schritte_.back().Punkt.x(), GibBildX(k, 5));
    // The last sample may fall one column short of the right end, but not beyond it.
    EXPECT_GE(schritte_.back().Punkt.x(), GibBildX(k, 5) - 1);
}

TEST_F(FunctionGraphs, FamilyMembersAlternateTheTwoColours)
{
    TFunktion &f = Setze(1, QStringLiteral("f(x,a) = a*x"), 0, 0, 0x0000FF, 0xFF0000);
    f.SetzeTvon(-2);
    f.SetzeTbis(2);
    f.SetzeTstep(1);
    ZeichneFunktionsgraphen(Kontext());
    std::vector<int> folge;
    for (const TStiftschritt &s : Linien(schritte_))
        if (folge.empty() || folge.back() != s.Farbe)
            folge.push_back(s.Farbe);
    // a runs through -2, -1, 0, 1 and 2, so the first colour appears three times. Since only
    // changes of colour are collected, the list also shows that the members are drawn one after
    // the other.
    EXPECT_EQ(folge, (std::vector<int>{0x0000FF, 0xFF0000, 0x0000FF, 0xFF0000, 0x0000FF}));
}

TEST_F(FunctionGraphs, FamilyStopsWithinAThousandthBeyondItsEnd)
{
    TFunktion &f = Setze(1, QStringLiteral("f(x,a) = a"));
    f.SetzeTvon(0);
    f.SetzeTbis(1);
    f.SetzeTstep(0.3);
    TZeichenkontext &k = Kontext();
    ZeichneFunktionsgraphen(k);
    std::set<int> zeilen;
    for (const TStiftschritt &s : Linien(schritte_))
        zeilen.insert(s.Punkt.y());
    // The term is the parameter alone, so each member is a horizontal line in one pixel row. After
    // 0.9 the next value would be 1.2, far beyond the end at 1.
    EXPECT_EQ(zeilen, (std::set<int>{GibBildY(k, 0), GibBildY(k, 0.3), GibBildY(k, 0.6),
                                     GibBildY(k, 0.9)}));
}

TEST_F(FunctionGraphs, UnusableFamilyStepsAndHugeRangesDrawNothingAndReturn)
{
    // Steps of 0 and -1 never reach the end, and -2 + 1e-300 is still -2 in double. The fourth
    // case has one member but a range of 2e15, the last one a usable range but 2e15 members.
    struct Fall
    {
        int art;
        double tstep, tvon, tbis, xvon, xbis;
    } faelle[] = {
        {0, 0, -2, 2, -20, 20},
        {0, -1, -2, 2, -20, 20},
        {0, 1e-300, -2, 2, -20, 20},
        {3, 1, 1, 1, -1e15, 1e15},
        {1, 1e-9, -1e6, 1e6, -20, 20},
    };
    for (const Fall &fall : faelle) {
        // Emptied for each case, so that one case that draws does not make the following ones fail
        // too.
        schritte_.clear();
        TFunktion &f = Setze(1, fall.art == 0 || fall.art == 1 ? QStringLiteral("f(x,a) = a*x")
                                                               : QStringLiteral("x(t,a) = a*t"),
                             fall.art);
        Zweitgleichungen[1].mitte = QStringLiteral("y(t) = t");
        Funktionsspeicher[1].bvon = -1;
        Funktionsspeicher[1].bbis = 1;
        f.SetzeTstep(fall.tstep);
        f.SetzeTvon(fall.tvon);
        f.SetzeTbis(fall.tbis);
        f.SetzeXvon(fall.xvon);
        f.SetzeXbis(fall.xbis);
        // A hang here is caught by the test program's time limit.
        ZeichneFunktionsgraphen(Kontext());
        EXPECT_TRUE(schritte_.empty()) << fall.art << " " << fall.tstep;
    }
}

TEST_F(FunctionGraphs, PointStylesDrawDiscsAtWholeXAndJoinThemForStyleEleven)
{
    Fenster(-5, 5, 5, -5, 500, 500);
    Setze(1, QStringLiteral("f(x) = 1"), 0, 9, 0x008000);
    ZeichneFunktionsgraphen(Kontext());
    {
        const QImage &bild = Bild();
        // At 50 pixels per unit, n lies in column 250 + 50 * n and y = 1 in row 250 - 50 = 200.
        // Column 275 stands for x = 0.5, midway between two discs.
        for (int n = -4; n <= 4; ++n)
            EXPECT_EQ(bild.pixel(250 + 50 * n, 200) & 0xFFFFFF, 0x008000u) << n;
        EXPECT_EQ(bild.pixel(275, 200) & 0xFFFFFF, 0xFFFFFFu);
    }
    Fenster(-5, 5, 5, -5, 500, 500);
    Setze(1, QStringLiteral("f(x) = 1"), 0, 10, 0x008000);
    ZeichneFunktionsgraphen(Kontext());
    const QImage &bild = Bild();
    EXPECT_EQ(bild.pixel(275, 200) & 0xFFFFFF, 0x008000u);
    EXPECT_EQ(bild.pixel(250, 200) & 0xFFFFFF, 0x008000u);
}

TEST_F(FunctionGraphs, CurveInMultiplesOfPiRunsOverItsWholeRange)
{
    Setze(1, QStringLiteral("x(t) = cos(t)"), 2);
    Zweitgleichungen[1].mitte = QStringLiteral("y(t) = sin(t)");
    // The range counts in multiples of pi: t runs from -pi to pi, so the curve begins at (-1, 0).
    Funktionsspeicher[1].bvon = -1;
    Funktionsspeicher[1].bbis = 1;
    TZeichenkontext &k = Kontext();
    ZeichneFunktionsgraphen(k);
    ASSERT_GT(schritte_.size(), 100u);
    EXPECT_EQ(schritte_.front().Punkt, QPoint(GibBildX(k, -1), GibBildY(k, 0)));
    EXPECT_FALSE(schritte_.front().Linie);
    std::set<int> spalten;
    for (const TStiftschritt &s : schritte_) {
        // The default view has 10 pixels per cm and its origin at pixel (100, 100), so the unit
        // circle has a radius of 10 pixels.
        EXPECT_NEAR(std::hypot(s.Punkt.x() - 100, s.Punkt.y() - 100), 10, 1.0);
        spalten.insert(s.Punkt.x());
    }
    EXPECT_EQ(*spalten.begin(), 90);
    EXPECT_EQ(*spalten.rbegin(), 110);
}

TEST_F(FunctionGraphs, PolarCurveOfConstantRadiusIsACircle)
{
    Setze(1, QStringLiteral("r(t) = 5"), 1);
    Funktionsspeicher[1].bvon = 0;
    Funktionsspeicher[1].bbis = 2;
    TZeichenkontext &k = Kontext();
    ZeichneFunktionsgraphen(k);
    ASSERT_GT(schritte_.size(), 100u);
    for (const TStiftschritt &s : schritte_)
        EXPECT_NEAR(std::hypot(s.Punkt.x() - 100, s.Punkt.y() - 100), 50, 1.0);
    // Drawing leaves the pen black whatever the row's colour, so that what is drawn next does not
    // inherit it.
    EXPECT_EQ(k.Canvas.Pen.Color, clBlack);
}

TEST_F(FunctionGraphs, HiddenInvalidAndThreeDimensionalModulesDrawNothing)
{
    Setze(1, QStringLiteral("f(x) = x")).SetzeChecked(false);
    // Row 1 is switched off and row 2 lacks the multiplication sign, so each drops out for a
    // reason of its own.
    Setze(2, QStringLiteral("f(x) = 2x"));
    ZeichneFunktionsgraphen(Kontext());
    EXPECT_TRUE(schritte_.empty());
    Setze(1, QStringLiteral("f(x) = x"));
    einstellungen_.Modul = 5;
    ZeichneFunktionsgraphen(Kontext());
    EXPECT_TRUE(schritte_.empty());
    einstellungen_.Modul = 2;
    einstellungen_.StochastikSeite = 1;
    ZeichneFunktionsgraphen(Kontext());
    EXPECT_TRUE(schritte_.empty());
    einstellungen_.StochastikSeite = 3;
    ZeichneFunktionsgraphen(Kontext());
    // The counter-check: the same row does draw on page 3, so the empty results before it came
    // from module 5 and page 1.
    EXPECT_FALSE(schritte_.empty());
}

TEST_F(FunctionGraphs, LogarithmicXAxisSkipsDomainsReachingZero)
{
    Achsenreserve[15].Art = 1;
    TFunktion &f = Setze(1, QStringLiteral("f(x) = x"));
    // 0 has no logarithm. The row is left out as a whole, not cut to its positive part; a start at
    // 1 is enough to bring it back.
    f.SetzeXvon(0);
    f.SetzeXbis(100);
    ZeichneFunktionsgraphen(Kontext());
    EXPECT_TRUE(schritte_.empty());
    f.SetzeXvon(1);
    ZeichneFunktionsgraphen(Kontext());
    EXPECT_FALSE(schritte_.empty());
}

TEST_F(FunctionGraphs, FixedParametersTakeTheRowsCurrentValues)
{
    TFunktion &f = Setze(1, QStringLiteral("f(x,a,b) = a*x+b"), 5);
    // The value comes first, then the parameter's number: a = 0 and b = 3 make the graph the
    // constant 3.
    f.SetzeVakut(0, 1);
    f.SetzeVakut(3, 2);
    TZeichenkontext &k = Kontext();
    ZeichneFunktionsgraphen(k);
    const std::vector<TStiftschritt> linien = Linien(schritte_);
    ASSERT_FALSE(linien.empty());
    for (const TStiftschritt &s : linien)
        EXPECT_EQ(s.Punkt.y(), GibBildY(k, 3));
    EXPECT_EQ(k.Canvas.Brush.Color, clWhite);
}

TEST_F(FunctionGraphs, PrinterCanvasComparesCanvasRowsTheOtherWay)
{
    // A y-up canvas: 100 units per cm, y grows upwards from the top edge's negative.
    Setze(1, QStringLiteral("f(x) = x^2"));
    TZeichenkontext &k = Kontext();
    TZeichenkontext drucker(k.Canvas, massstab_, einstellungen_, true, 10, -10, 0, 0, false);
    // This context is built by hand and not by Kontext, so the log has to be attached here for the
    // steps to reach schritte_.
    drucker.Stiftprotokoll = &schritte_;
    ZeichneFunktionsgraphen(drucker);
    int linien = 0;
    for (std::size_t i = 1; i < schritte_.size(); ++i) {
        if (!schritte_[i].Linie)
            continue;
        ++linien;
        // Above the top edge means a canvas row above 0 here: no line runs there.
        EXPECT_FALSE(schritte_[i - 1].Punkt.y() > 0 && schritte_[i].Punkt.y() > 0);
    }
    // Without line steps the loop above would check nothing and pass.
    EXPECT_GT(linien, 50);
}

// Lengths of the runs of line steps by colour, in steps, after the first run.
std::vector<std::pair<int, int>> Laeufe(const std::vector<TStiftschritt> &schritte)
{
    std::vector<std::pair<int, int>> laeufe;
    for (const TStiftschritt &s : schritte) {
        if (!s.Linie)
            continue;
        // Only a change of colour starts a new run. A pen move is skipped without ending one, so a
        // break in the graph goes unnoticed here.
        if (laeufe.empty() || laeufe.back().first != s.Farbe)
            laeufe.push_back({s.Farbe, 0});
        ++laeufe.back().second;
    }
    // The ends of the graph can cut the first and last run short, so both are dropped. The second
    // test for empty is needed because a single run is already gone by then; one or two runs give
    // an empty list.
    if (!laeufe.empty())
        laeufe.erase(laeufe.begin());
    if (!laeufe.empty())
        laeufe.pop_back();
    return laeufe;
}

TEST_F(FunctionGraphs, DashedExplicitGraphFollowsItsPhaseTable)
{
    // 100 pixels per cm: one step is 0.01 cm. Dashes of 0.23 cm, gaps of 0.12 cm, each
    // phase ending with the first step beyond its length.
    Fenster(-2, 2, 2, -2, 400, 400);
    Setze(1, QStringLiteral("f(x) = 0"), 0, 4, 0x0000FF);
    ZeichneFunktionsgraphen(Kontext());
    const auto laeufe = Laeufe(schritte_);
    ASSERT_GT(laeufe.size(), 6u);
    for (const auto &[farbe, laenge] : laeufe) {
        // Gaps are line steps too, in another colour, which is why they show up as runs. At 0.01
        // cm a step, 0.23 cm is first exceeded by step 24 and 0.12 cm by step 13.
        if (farbe == 0x0000FF)
            EXPECT_NEAR(laenge, 24, 1);
        else
            EXPECT_NEAR(laenge, 13, 1);
    }
}

TEST_F(FunctionGraphs, StyleElevenOnACurveIsADashDotPattern)
{
    Fenster(-2, 2, 2, -2, 400, 400);
    Setze(1, QStringLiteral("x(t) = t"), 3, 10, 0x0000FF);
    Zweitgleichungen[1].mitte = QStringLiteral("y(t) = 0");
    // Kind 3 takes its range from the row's own x limits, whereas kind 2 reads bvon and bbis.
    Zeile(1).SetzeXvon(-1.9);
    Zeile(1).SetzeXbis(1.9);
    ZeichneFunktionsgraphen(Kontext());
    std::vector<int> muster;
    // The sign keeps dashes and gaps apart in one list: drawn runs count positive, gaps negative.
    for (const auto &[farbe, laenge] : Laeufe(schritte_))
        muster.push_back(farbe == 0x0000FF ? laenge : -laenge);
    ASSERT_GE(muster.size(), 8u);
    // Steps of 0.001 cm: dash 0.25, gap 0.1, dot 0.05, gap 0.1 cm, in pixel steps of 10.
    int strich = 0, punkt = 0;
    for (int l : muster) {
        // A dash has about 0.25 / 0.001 = 250 steps and a dot about 50, so 150 separates them
        // clearly.
        if (l > 0)
            (l > 150 ? strich : punkt)++;
        else
            EXPECT_NEAR(-l, 101, 11) << l;
    }
    EXPECT_GE(strich, 2);
    EXPECT_GE(punkt, 2);
}

} // namespace

namespace {

// Degrees for the angle functions while it lives.
class Gradmass : public AngleModeSource
{
public:
    // The destructor sets the source to null, not back to an earlier one, so two of these must not
    // be nested.
    Gradmass() { SetAngleModeSource(this); }
    ~Gradmass() override { SetAngleModeSource(nullptr); }
    bool AngleButtonDown() const override { return true; }
    int ModuleTabIndex() const override { return 0; }
};

// A row that counts its evaluations.
class ZaehlendeFunktion : public TFunktion
{
public:
    int auswertungen = 0;
    // Counts each setting of the variables as one evaluation. The call to the base class must
    // stay, or the term would not receive its values.
    void SetzeWertDerVariablen(const FELD &werte) override
    {
        ++auswertungen;
        TFunktion::SetzeWertDerVariablen(werte);
    }
};

// Leaves out colour and line flag, so that drawings in different colours can be compared as equal.
std::vector<QPoint> Stiftpunkte(const std::vector<TStiftschritt> &schritte)
{
    std::vector<QPoint> punkte;
    for (const TStiftschritt &s : schritte)
        punkte.push_back(s.Punkt);
    return punkte;
}

} // namespace

TEST_F(FunctionGraphs, RedrawWithOnlyNewColoursReusesTheSamples)
{
    // The stored samples outlive a single drawing. Starting empty keeps samples of earlier tests
    // from lowering the counts below.
    VergissAbtastwerte();
    ZaehlendeFunktion f;
    Funktionszeilen[2] = &f;
    f.SetzeGleichung(QStringLiteral("f(x,a) = a*x^2"));
    f.SetzeZustand(QStringLiteral(" Funktionenschar "));
    f.SetzeTvon(1);
    f.SetzeTbis(2);
    f.SetzeTstep(1);
    f.SetzeChecked(true);
    f.SetzeFarbe(0x0000FF);
    // Log and counter restart with each call, so what is read afterwards belongs to the latest
    // drawing alone.
    auto zeichne = [&] {
        schritte_.clear();
        f.auswertungen = 0;
        ZeichneFunktionsgraphen(Kontext());
        return Stiftpunkte(schritte_);
    };
    const std::vector<QPoint> erst = zeichne();
    // Two members, a = 1 and a = 2, with a sample for about every pixel column: a count this high
    // shows that nothing was replayed.
    ASSERT_GT(f.auswertungen, 300);

    // Another colour and line style: the same points, one evaluation per member only (it
    // leaves the row's result as the last sample would).
    f.SetzeFarbe(0x00FF00);
    f.SetzeStaerke(2);
    EXPECT_EQ(zeichne(), erst);
    EXPECT_EQ(f.auswertungen, 2);
    EXPECT_EQ(schritte_.front().Farbe, 0x00FF00);
    EXPECT_TRUE(f.GibErgebnisDefiniert());

    // A new term, another parameter value or the degree rule each evaluate afresh.
    f.SetzeGleichung(QStringLiteral("f(x,a) = a*x^2+1"));
    EXPECT_NE(zeichne(), erst);
    EXPECT_GT(f.auswertungen, 300);
    // A third member: the first two replay, only the new one is evaluated.
    f.SetzeTbis(3);
    // Must be read before the next drawing resets the counter. It still covers two fully evaluated
    // members, so half of it is the cost of one; the expected sum is 2 for the replayed members
    // plus one full member.
    const int proMitglied = f.auswertungen / 2;
    zeichne();
    EXPECT_EQ(f.auswertungen, 2 + proMitglied);
    f.SetzeGleichung(QStringLiteral("f(x,a,b) = a*x^2+b"));
    zeichne();
    // The family varies only a, while b is kept in the row. The drawing before has filled the
    // store, so a high count now can only come from the new value of b.
    f.SetzeVakut(2, 2);
    zeichne();
    EXPECT_GT(f.auswertungen, 300);
    f.SetzeGleichung(QStringLiteral("f(x,a) = sin(x)"));
    zeichne();
    {
        // Equation and parameters stay as they were; only the angle rule differs while grad lives.
        // Samples stored under the former rule must not be replayed.
        Gradmass grad;
        zeichne();
        EXPECT_GT(f.auswertungen, 300);
    }
    // f is local to this test, so the row table must let go of it before it is destroyed.
    Funktionszeilen[2] = nullptr;
    VergissAbtastwerte();
}
