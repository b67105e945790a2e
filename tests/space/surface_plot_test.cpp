/*
 * These tests follow a row's formula into the surface chart: sampled to a grid, coloured, framed
 * by ranges and a z window, and steered by the panel's edits, sliders and buttons. Tests on
 * Flaeche and FlaechenBereich call the functions directly, while those on FlaechenPanel work the
 * widgets of the graph window and read the chart and Plot3dSpeicher afterwards. The validity table
 * OKArray lies outside the chart and is shared by the tests, so the fixture saves it before a test
 * and writes it back after. Grid indexes start at 1, and the first index runs along x.
 */
#include "space_test_support.h"

#include "formula/function_object.h"
#include "platform/plot3d.h"
#include "space/surface_panel.h"
#include "space/surface_plot.h"
#include "support/both_windows.h"
#include "platform/core/numbers.h"

#include <QImage>
#include <QLineEdit>
#include <QSlider>
#include <QToolButton>

#include <cmath>
#include <numbers>
#include <vector>

// The surface of a row of kind "Plot": the chart, a row, and the grid table as it was.
class Flaeche : public RaumTest
{
protected:
    void SetUp() override
    {
        RaumTest::SetUp();
        // OKArray outlives a test, so its flags are saved cell by cell, with j running fastest.
        // TearDown must walk the table in the same order.
        for (int i = 1; i <= FlaecheGrenzeGitter; ++i)
            for (int j = 1; j <= FlaecheGrenzeGitter; ++j)
                ok.push_back(OKArray(i, j));
        // With 25 cells over -3.5 to 3.5 the step is 7/25 = 0.28. Samples sit half a step inside
        // the range, so the first is at -3.5 + 0.14 = -3.36.
        chart.RangeXLow = chart.RangeYLow = -3.5;
        chart.RangeXHigh = chart.RangeYHigh = 3.5;
        // An unticked row yields a grid of undefined points, so the row has to be ticked before
        // anything is sampled.
        zeile.SetzeChecked(true);
    }
    void TearDown() override
    {
        // k counts through the saved flags in the order SetUp pushed them. Another loop order
        // would give cells the flags of their neighbours.
        std::size_t k = 0;
        for (int i = 1; i <= FlaecheGrenzeGitter; ++i)
            for (int j = 1; j <= FlaecheGrenzeGitter; ++j)
                OKArray(i, j) = ok[k++];
        RaumTest::TearDown();
    }
    void Gleichung(const char *text) { zeile.SetzeGleichung(QString::fromUtf8(text)); }

    TPlot3D chart;
    TFunktion zeile;
    // Holds one flag for each cell of the table, up to FlaecheGrenzeGitter in both directions,
    // whatever grid size a test uses.
    std::vector<char> ok;
};

TEST_F(Flaeche, SamplesCellCentresAndClampsValues)
{
    // The factor 10 tells the two indexes apart: cell (25, 1) must be 3.36 - 33.6 = -30.24, while
    // a grid with x and y exchanged would hold +30.24 there.
    Gleichung("f(x,y) = x + 10*y");
    ErzeugeGitter(chart, 25, 25, &zeile);
    ASSERT_EQ(chart.GridMat.Spalten(), 25);
    ASSERT_EQ(chart.GridMat.Zeilen(), 25);
    // No sample lies on a bound: the first is at -3.36, the last at 3.36.
    EXPECT_NEAR(chart.GridMat(1, 1), -3.36 - 33.6, 1e-12);
    EXPECT_NEAR(chart.GridMat(25, 1), 3.36 - 33.6, 1e-12);
    EXPECT_NEAR(chart.GridMat(1, 25), -3.36 + 33.6, 1e-12);
    EXPECT_TRUE(OKArray(1, 1) && OKArray(25, 25));
    // Ranges in either order: the first sample is always half a step from RangeXLow.
    std::swap(chart.RangeXLow, chart.RangeXHigh);
    // With the bounds exchanged the step becomes -0.28, so sampling starts at 3.5 - 0.14 = 3.36
    // and runs downwards.
    ErzeugeGitter(chart, 25, 25, &zeile);
    EXPECT_NEAR(chart.GridMat(1, 1), 3.36 - 33.6, 1e-12);

    // Values are cut to the range -10000 to 10000. The 3 by 2 grid also has unequal sides, so an
    // exchange of columns and rows would show.
    for (const auto &[term, wert] : {std::pair{"f(x,y) = 10^6", 10000.0}, std::pair{"f(x,y) = -10^6", -10000.0}}) {
        Gleichung(term);
        ErzeugeGitter(chart, 3, 2, &zeile);
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 2; ++j)
                EXPECT_EQ(chart.GridMat(i, j), wert) << term;
    }
}

TEST_F(Flaeche, UndefinedPointsKeepTheirValueAndAreMarked)
{
    Gleichung("f(x,y) = 1/x");
    ErzeugeGitter(chart, 25, 25, &zeile);
    // Column 13 is the middle of 25: -3.5 + 12.5 * 0.28 = 0, where 1/x has no value. Column 12
    // lies at -0.28 and is defined.
    for (int j = 1; j <= 25; ++j) {
        EXPECT_FALSE(OKArray(13, j)) << j; // x = 0 exactly
        EXPECT_TRUE(OKArray(12, j));
    }
    EXPECT_NEAR(chart.GridMat(1, 1), 1 / -3.36, 1e-12);
}

TEST_F(Flaeche, SwitchedOffOrInvalidRowGivesAFlatUndefinedGrid)
{
    // The + 1 keeps every sample of this first grid away from zero, so the zeros expected later
    // must have been written by the second sampling.
    Gleichung("f(x,y) = x*y + 1");
    ErzeugeGitter(chart, 10, 10, &zeile);
    zeile.SetzeChecked(false);
    ErzeugeGitter(chart, 10, 10, &zeile);
    for (int i = 1; i <= 10; ++i)
        for (int j = 1; j <= 10; ++j) {
            EXPECT_FALSE(OKArray(i, j));
            EXPECT_EQ(chart.GridMat(i, j), 0.0);
        }
    zeile.SetzeChecked(true);
    // The open bracket makes the formula unreadable. The row is ticked again, so the text alone
    // causes the undefined points.
    Gleichung("f(x,y) = x*(");
    ErzeugeGitter(chart, 10, 10, &zeile);
    EXPECT_FALSE(OKArray(5, 5));
    // A null row is allowed and gives the same flat, undefined grid as a row that is switched off.
    ErzeugeGitter(chart, 4, 4, nullptr);
    EXPECT_FALSE(OKArray(1, 1));
    EXPECT_EQ(chart.GridMat(1, 1), 0.0);
}

TEST_F(Flaeche, GridSizesBeyondTheTableBecomeTheStartSize)
{
    Gleichung("f(x,y) = 1");
    // Each pair has one size outside 1 to 500. Both sizes then fall back to 25, the valid one too:
    // 0 by 10 becomes 25 by 25, not 25 by 10.
    for (const auto &[x, y] : {std::pair{0, 10}, std::pair{501, 10}, std::pair{10, -3}, std::pair{10, 1000}}) {
        ErzeugeGitter(chart, x, y, &zeile);
        EXPECT_EQ(chart.GridMat.Spalten(), 25) << x << " " << y;
        EXPECT_EQ(chart.GridMat.Zeilen(), 25);
    }
    // 500 and 1 are the outermost sizes still taken as given, here in one grid.
    ErzeugeGitter(chart, 500, 1, &zeile);
    EXPECT_EQ(chart.GridMat.Spalten(), 500);
    EXPECT_EQ(chart.GridMat.Zeilen(), 1);
    EXPECT_THROW(chart.GridMat(0, 1), std::out_of_range);
}

TEST_F(Flaeche, PresetsSetGridMeshAndRecord)
{
    Gleichung("f(x,y) = x");
    struct Fall
    {
        int xres, yres;
        TMeshKind art;
        bool linien;
    };
    // One line for each entry of Gittervorgaben, in the same order, since k indexes both tables.
    const Fall faelle[] = {{45, 45, mkMesh, false}, {45, 45, mkMesh, true}, {25, 25, mkMesh, true},
                           {55, 55, mkMesh, true},  {65, 25, mkWaterfallVert, true}, {65, 35, mkWaterfallVert, true}};
    for (std::size_t k = 0; k < 6; ++k) {
        // A fresh record for each preset keeps the flag of the preset before from satisfying the
        // check on `unten`.
        TPlot3DSpeicher p;
        int x = 0, y = 0;
        // x and y start at 0 and are filled by the call, so the sizes checked below come from the
        // preset.
        WendeGittervorgabeAn(Gittervorgaben[k], chart, x, y, &zeile, true, p);
        EXPECT_EQ(x, faelle[k].xres) << k;
        EXPECT_EQ(y, faelle[k].yres) << k;
        EXPECT_EQ(chart.GridMat.Spalten(), faelle[k].xres);
        EXPECT_EQ(chart.MeshKind, faelle[k].art);
        EXPECT_EQ(chart.MeshVisible, faelle[k].linien);
        // The record keeps the index of the preset, not the TMeshKind: presets 1 and 2 both draw
        // mkMesh but are stored as 1 and 2.
        EXPECT_EQ(p.meshkind, int(k));
        EXPECT_EQ(p.XRes, faelle[k].xres);
        EXPECT_EQ(p.Yres, faelle[k].yres);
        EXPECT_EQ(p.meshvisible, faelle[k].linien);
        // `unten` is a pointer to a member of the record, so this reads the flag belonging to the
        // preset just applied.
        EXPECT_TRUE(p.*Gittervorgaben[k].unten);
        // Painting must be on again after a preset, or the chart would no longer show later
        // changes.
        EXPECT_FALSE(chart.SuppressPaint());
    }
}

TEST(FlaechenBereich, RangeTexts)
{
    const double pi = std::numbers::pi;
    struct Fall
    {
        const char *text;
        QChar trenner;
        bool gueltig;
        double wert;
    };
    // Multiples of pi are read only in certain forms, in upper or lower case: 2pi and pi/2 pass,
    // 3pi and pi/4 do not. Numbers must use the separator handed in, so "1,5" is valid with a
    // comma and refused with a point. A leading space or an empty text is refused too.
    const Fall faelle[] = {
        {"pi", '.', true, pi},      {"Pi/2", '.', true, pi / 2}, {"-PI/3", '.', true, -pi / 3},
        {"2pi", '.', true, 2 * pi}, {"-2*pi", ',', true, -2 * pi}, {"1.5", '.', true, 1.5},
        {"1,5", ',', true, 1.5},    {"-0.25", '.', true, -0.25},
        {"pi/4", '.', false, 0},    {" pi", '.', false, 0},     {"3pi", '.', false, 0},
        {"", '.', false, 0},        {"1,5", '.', false, 0},     {"x", '.', false, 0},
    };
    for (const Fall &f : faelle) {
        double wert = 0;
        EXPECT_EQ(LiesFlaechenbereich(QString::fromUtf8(f.text), f.trenner, wert), f.gueltig) << f.text;
        if (f.gueltig)
            EXPECT_DOUBLE_EQ(wert, f.wert) << f.text;
    }
}

TEST(FlaechenBereich, RangesSetPlacesRecordAndColourScale)
{
    TPlot3D c;
    TPlot3DSpeicher p;
    c.RangeZLow = -2;
    c.RangeZHigh = 2;
    // The places follow the width of the range: 0 to 0.4 needs two decimals, while the z range 5
    // to 30 further down needs none.
    SetzeFlaechenbereich(c, fbXLow, 0, QStringLiteral("0"), p);
    SetzeFlaechenbereich(c, fbXHigh, 0.4, QStringLiteral("0.4"), p);
    EXPECT_EQ(c.DecPlaceX, 2);
    EXPECT_EQ(p.DecPlaceX, 2);
    EXPECT_EQ(p.RangeXHigh, 0.4);
    EXPECT_EQ(p.RangeXHighS, QStringLiteral("0.4"));
    // A low bound above the high one is kept; the colour scale takes the smaller.
    SetzeFlaechenbereich(c, fbZLow, 5, QStringLiteral("5"), p);
    EXPECT_EQ(c.RangeZLow, 5);
    EXPECT_EQ(c.ColorScaleLow, 2);
    EXPECT_EQ(p.RangezlowAnzeige, 5);
    // The new high bound puts the z range in order again, and the upper end of the colour scale
    // follows to 30, in the chart and in the record.
    SetzeFlaechenbereich(c, fbZHigh, 30, QStringLiteral("30"), p);
    EXPECT_EQ(c.ColorScaleHigh, 30);
    EXPECT_EQ(p.ColorScalehigh, 30);
    EXPECT_EQ(c.DecPlaceZ, 0);
}

TEST(FlaechenBereich, ZWindowAndColourScaleFromSliders)
{
    struct Fall
    {
        double H, L;
        int Z, K;
        double G, zLow, zHigh, fLow, fHigh;
    };
    // Z stretches the window in percent, so 300 turns -10 to 10 into -30 to 30. K shifts it from
    // its rest position 1: 51 lifts that window by 30, to 0 to 60. G changes the colour scale
    // only: -100 widens 10.5 to 20.5, and 100 narrows 2 to about 0.095. Reversed bounds stay
    // reversed in z but are sorted for the colours.
    const Fall faelle[] = {
        {10.5, -10.5, 100, 1, 0, -10.5, 10.5, -10.5, 10.5},
        {10.5, -10.5, 100, 1, -100, -10.5, 10.5, -20.5, 20.5},
        {10, -10, 300, 1, 0, -30, 30, -30, 30},
        {10, -10, 300, 51, 0, 0, 60, 0, 60},
        {10, -10, 20, 1, 100, -2, 2, -2.0 * 5 / 105, 2.0 * 5 / 105},
        {-10, 10, 100, 1, 0, 10, -10, -10, 10}, // typed the other way round
    };
    for (const Fall &f : faelle) {
        const TZFenster e = BerechneZFenster(f.H, f.L, f.Z, f.K, f.G);
        EXPECT_NEAR(e.zLow, f.zLow, 1e-12);
        EXPECT_NEAR(e.zHigh, f.zHigh, 1e-12);
        EXPECT_NEAR(e.farbeLow, f.fLow, 1e-12);
        EXPECT_NEAR(e.farbeHigh, f.fHigh, 1e-12);
    }
    EXPECT_EQ(BerechneZFenster(0.2, 0, 100, 1, 0).dezimalstellen, 2);
}

TEST(FlaechenBereich, MagnificationFromSlider)
{
    // The shorter side counts, measured against 530 pixels: 800 by 530 gives 1 at the rest
    // position 201. Position 1 doubles the factor, so 400 by 1060 gives 400 / 530 * 2, about 1.51.
    EXPECT_DOUBLE_EQ(FlaechenLupe(800, 530, 201), 1.0);
    EXPECT_DOUBLE_EQ(FlaechenLupe(400, 1060, 1), 400.0 / 530 * 2);
    EXPECT_EQ(FlaechenLupenposition(800, 530, 1.0), 201);
    // The inverse: with a side of 530, the factor 0.5 lies 100 positions beyond 201.
    EXPECT_EQ(FlaechenLupenposition(530, 530, 0.5), 301);
    TPlot3D c;
    // The chart itself limits the magnification to 0.1 to 5. The far end of the slider lands on
    // the lower limit, and 9 is cut to 5.
    c.SetMagnification(FlaechenLupe(530, 530, 485));
    EXPECT_DOUBLE_EQ(c.Magnification(), 0.1);
    c.SetMagnification(9);
    EXPECT_DOUBLE_EQ(c.Magnification(), 5.0);
}

// The chart seen from straight above: the plane z = x in two colours runs from the low colour
// at the low-x edge to the high colour at the high-x edge.
TEST_F(Flaeche, TwoColourPlaneRunsFromLowToHighColour)
{
    Gleichung("f(x,y) = x");
    // The colour scale spans the same -3.5 to 3.5 as x. The outermost samples at -3.36 and 3.36
    // lie two percent inside it, so the colours are nearly pure and the limits 200 and 55 leave
    // room.
    chart.RangeZLow = chart.ColorScaleLow = -3.5;
    chart.RangeZHigh = chart.ColorScaleHigh = 3.5;
    chart.ColorLow = clRed;
    chart.ColorHigh = clBlue;
    chart.ColorCodingMode = ccmTwoColors;
    // Mesh, box, axis labels and captions are off, because the scan below takes any pixel that is
    // not white for a cell.
    chart.MeshVisible = false;
    chart.BoundBoxStyle = bbNone;
    chart.VisibleXCoords = chart.VisibleYCoords = chart.VisibleZCoords = false;
    chart.CaptionX = chart.CaptionY = chart.CaptionZ = QString();
    chart.resize(600, 600);
    chart.SetViewAngles(0, 270); // from above, x to the right
    ErzeugeGitter(chart, 25, 25, &zeile);
    const QImage bild = chart.Bild();
    // Scan the middle row for the leftmost and rightmost cell pixels.
    const int y = bild.height() / 2;
    // -1 stands for no cell found. The assertion on `links` stops the test on a blank picture
    // before a pixel is read from a wrong place.
    int links = -1, rechts = -1;
    for (int x = 0; x < bild.width(); ++x)
        if (bild.pixel(x, y) != qRgb(255, 255, 255)) {
            if (links < 0)
                links = x;
            rechts = x;
        }
    ASSERT_GE(links, 0);
    ASSERT_GT(rechts - links, 200);
    // Reading three pixels inside the edge avoids border pixels that may be mixed with the
    // background.
    const QColor l(bild.pixel(links + 3, y)), r(bild.pixel(rechts - 3, y));
    EXPECT_GT(l.red(), 200);
    EXPECT_LT(l.blue(), 55);
    EXPECT_GT(r.blue(), 200);
    EXPECT_LT(r.red(), 55);

    // A handler that leaves every cell out leaves the background alone.
    chart.OnBeforeRenderPolygon = [](int, int, bool &erledigt, TColor &) { erledigt = true; };
    const QImage leer = chart.Bild();
    for (int x = 0; x < leer.width(); x += 7)
        EXPECT_EQ(leer.pixel(x, y), qRgb(255, 255, 255)) << x;
}

TEST(FlaechenFarbe, ThreeColoursPassTheMiddle)
{
    EXPECT_EQ(Farbkodierung(0, -1, 1, ccmThreeColors, clRed, clLime, clBlue), clLime);
    // A value outside the scale takes the colour of the nearer end.
    EXPECT_EQ(Farbkodierung(-5, -1, 1, ccmThreeColors, clRed, clLime, clBlue), clRed);
    // On the scale from 1 down to -1 the value 5 lies beyond the low end, (5 - 1) / (-1 - 1) = -2,
    // so it gets the low colour.
    EXPECT_EQ(Farbkodierung(5, 1, -1, ccmTwoColors, clRed, clLime, clBlue), clRed); // reversed scale
    EXPECT_EQ(Farbkodierung(0.5, 0, 1, ccmTwoColors, RGBColor(0, 0, 0), 0, RGBColor(200, 100, 0)),
              RGBColor(100, 50, 0));
}

// The panel in the graph window, on the current row.
class FlaechenPanel : public Flaeche
{
protected:
    void SetUp() override
    {
        Flaeche::SetUp();
        // The separator is global and tests change it, so it is remembered before the first change
        // and put back in TearDown.
        trenner = DecimalSeparator();
        // The windows have to exist before the current row and the chart in Graphik are used
        // below.
        ErzeugeBeideFenster(false);
        AktuelleFunktion->SetzeGleichung(QStringLiteral("f(x,y) = x*y"));
        AktuelleFunktion->SetzeChecked(true);
        Graphik->Plot3D1->resize(600, 500);
        ErzeugeFlaechenleiste(*Graphik);
        FlaecheErzeugeGitter(*Graphik);
    }
    void TearDown() override
    {
        LoescheBeideFenster();
        SetDecimalSeparator(trenner);
        // The colour density is global as well. Left at -100 by one test, it would widen the
        // colour scale in the next.
        SetzeFarbdichte(0);
        Flaeche::TearDown();
    }
    // Finds a widget by its object name. A missing one is reported but null is still returned,
    // because the ASSERT macros need a void function, so the caller then dereferences null.
    template <class T> static T *E(const char *name)
    {
        T *w = Graphik->findChild<T *>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static TPlot3D &C() { return *Graphik->Plot3D1; }
    QChar trenner;
};

TEST_F(FlaechenPanel, RangeEditsReadPiSeparatorAndRejectOtherForms)
{
    SetDecimalSeparator(QLatin1Char('.'));
    auto *xHigh = E<QLineEdit>("XHigh");
    xHigh->setText(QStringLiteral("pi"));
    EXPECT_DOUBLE_EQ(C().RangeXHigh, std::numbers::pi);
    EXPECT_EQ(C().GridMat.Spalten(), Graphik->XREs);
    // A refused text colours the field and leaves the range at the last valid value, here pi.
    for (const char *falsch : {"pi/4", " pi"}) {
        xHigh->setText(QString::fromUtf8(falsch));
        EXPECT_TRUE(xHigh->styleSheet().contains(QStringLiteral("#ffe6c8"))) << falsch;
        EXPECT_DOUBLE_EQ(C().RangeXHigh, std::numbers::pi) << falsch;
    }
    SetDecimalSeparator(QLatin1Char(','));
    auto *yLow = E<QLineEdit>("YLow");
    // A point typed while the comma is the separator is replaced in the field itself, and the
    // value is then read as 1.5.
    yLow->setText(QStringLiteral("1.5"));
    EXPECT_EQ(yLow->text(), QStringLiteral("1,5"));
    EXPECT_DOUBLE_EQ(C().RangeYLow, 1.5);
    EXPECT_TRUE(yLow->styleSheet().contains(QStringLiteral("#ffffff")));
    E<QLineEdit>("XLow")->setText(QStringLiteral("0"));
    xHigh->setText(QStringLiteral("0,4"));
    EXPECT_EQ(C().DecPlaceX, 2);
}

TEST_F(FlaechenPanel, NewZBoundResetsSlidersWithoutResampling)
{
    auto *z = E<QSlider>("TrackBarZ"), *zhoch = E<QSlider>("TrackBarZhoch");
    z->setValue(250);
    zhoch->setValue(30);
    const double vorher = C().GridMat(3, 4);
    // The new formula is a probe: if editing a z bound sampled the row again, cell (3, 4) would
    // turn into 7.
    AktuelleFunktion->SetzeGleichung(QStringLiteral("f(x,y) = 7"));
    SetDecimalSeparator(QLatin1Char('.'));
    E<QLineEdit>("ZHigh")->setText(QStringLiteral("10.5"));
    E<QLineEdit>("ZLow")->setText(QStringLiteral("-10.5"));
    // At 100 and 1 the sliders neither stretch nor shift, so the window equals the bounds just
    // typed.
    EXPECT_EQ(z->value(), 100);
    EXPECT_EQ(zhoch->value(), 1);
    EXPECT_EQ(C().GridMat(3, 4), vorher);
    EXPECT_DOUBLE_EQ(C().ColorScaleLow, -10.5);
    EXPECT_DOUBLE_EQ(C().ColorScaleHigh, 10.5);
    // Density -100 widens the colour scale from 10.5 to 20.5, as in the second case of the z
    // window table.
    SetzeFarbdichte(-100);
    FlaecheZFensterGeaendert(*Graphik);
    EXPECT_DOUBLE_EQ(C().ColorScaleLow, -20.5);
    EXPECT_DOUBLE_EQ(C().ColorScaleHigh, 20.5);
    EXPECT_DOUBLE_EQ(Plot3dSpeicher.ColorScalehigh, 20.5);
}

TEST_F(FlaechenPanel, PresetsAndSlidersFollowClicksButNotWhileResetting)
{
    E<QToolButton>("KleineLinien3D")->click();
    EXPECT_EQ(Graphik->XREs, 65);
    EXPECT_EQ(Graphik->YRes, 35);
    EXPECT_EQ(Plot3dSpeicher.meshkind, 5);
    EXPECT_TRUE(Plot3dSpeicher.KleineLinien3Ddown);
    EXPECT_EQ(C().MeshKind, mkWaterfallVert);

    // While this flag is set, clicks and slider moves change the widgets but neither the chart nor
    // the record, so 65 and preset 5 stay.
    Graphik->resetmode3D = true;
    E<QToolButton>("KleinesGitter3D")->click();
    E<QSlider>("TrackBarV")->setValue(1);
    Graphik->resetmode3D = false;
    EXPECT_EQ(Graphik->XREs, 65);
    EXPECT_EQ(Plot3dSpeicher.meshkind, 5);

    // The slider already stands at 1 from the ignored move, and Qt sends no signal for an
    // unchanged value. The detour over 100 makes the second call a real change.
    E<QSlider>("TrackBarV")->setValue(100);
    E<QSlider>("TrackBarV")->setValue(1);
    const double kurz = std::min(C().width(), C().height());
    EXPECT_DOUBLE_EQ(C().Magnification(), kurz / 530 * 2);
    E<QToolButton>("ButtV")->click();
    EXPECT_EQ(E<QSlider>("TrackBarV")->value(), 201);
    EXPECT_DOUBLE_EQ(C().Magnification(), kurz / 530);
}

// Every cell touching an undefined point is hidden: a cell drawn from a stale value would
// show a spike.
TEST_F(FlaechenPanel, UndefinedPointHidesTheFourCellsAroundIt)
{
    // Marking all points defined first ensures that the single point cleared below is the only
    // reason for a hidden cell.
    for (int i = 1; i <= Graphik->XREs; ++i)
        for (int j = 1; j <= Graphik->YRes; ++j)
            OKArray(i, j) = true;
    OKArray(5, 7) = false;
    // Calls the handler that the panel put on the chart, just as the drawing does for each cell,
    // and returns whether the cell is left out.
    const auto versteckt = [](int cx, int cy) {
        bool erledigt = false;
        TColor farbe = 0;
        C().OnBeforeRenderPolygon(cx, cy, erledigt, farbe);
        return erledigt;
    };
    // Cell (cx, cy) has its corners at columns cx and cx + 1 and rows cy and cy + 1. Point (5, 7)
    // is therefore a corner of cells 4 and 5 across and 6 and 7 up, while (3, 7) ends at column 4
    // and stays visible.
    for (auto [cx, cy] : {std::pair{5, 7}, {4, 6}, {4, 7}, {5, 6}})
        EXPECT_TRUE(versteckt(cx, cy)) << cx << "," << cy;
    for (auto [cx, cy] : {std::pair{3, 7}, {5, 8}, {6, 6}, {1, 1}})
        EXPECT_FALSE(versteckt(cx, cy)) << cx << "," << cy;
}
