#include "space_test_support.h"

#include "platform/core/numbers.h"
#include "space/space_scene.h"

#include <QImage>

#include <algorithm>

namespace {

// Writes the ranges of the kind's second record.
void Bereiche(int art, double x0, double x1, double y0, double y1, double z0, double z1)
{
    TFunktionSpeicher &r = Raumfunktionen[RaumRecordIndex(art) + 1];
    r.Xvon = x0, r.Xbis = x1, r.yvon = y0, r.ybis = y1, r.Tvon = z0, r.Tbis = z1;
}

bool Gleich(const TPunkt3D &a, double x, double y, double z)
{
    return std::abs(a.x - x) < 1e-6 && std::abs(a.y - y) < 1e-6 && std::abs(a.z - z) < 1e-6;
}

// The items that are lines from (x1,y1,z1) to (x2,y2,z2).
int Linien(const TRot3D &v, double x1, double y1, double z1, double x2, double y2, double z2)
{
    return int(std::count_if(v.Items().begin(), v.Items().end(), [&](const TRot3DEintrag &e) {
        return e.istLinie && Gleich(e.a, x1, y1, z1) && Gleich(e.b, x2, y2, z2);
    }));
}

std::vector<TRot3DEintrag> Marken(const TRot3D &v)
{
    std::vector<TRot3DEintrag> marken;
    for (const TRot3DEintrag &e : v.Items())
        if (!e.istLinie)
            marken.push_back(e);
    return marken;
}

// Restores the program's decimal separator.
struct Trenner
{
    QChar alt = DecimalSeparator();
    explicit Trenner(QChar neu) { SetDecimalSeparator(neu); }
    ~Trenner() { SetDecimalSeparator(alt); }
};

class RaumSzene : public RaumTest
{
protected:
    void SetUp() override
    {
        RaumTest::SetUp();
        SetzeZurueckRaumansicht();
        viewer.resize(800, 600);
        viewer.Magnification = 0.33;
        s.Art = raParameter;
        s.GitterXY = false;
    }
    TRot3D viewer;
    TRaumszenenSchalter s;
};

} // namespace

TEST(RaumTeilung, TickStepsAndIndexRanges)
{
    const struct {
        double lo, hi, m;
        int first, last, gfirst, glast;
    } faelle[] = {
        {0, 10, 1, 1, 9, 0, 10},        // m = 10 leaves too few ticks
        {-30, 30, 10, -2, 2, -3, 3},    // n = 2, but -3 and 3 lie at the ends
        {-5, 55, 10, 0, 5, 0, 5},       // 55/10 rounds to 6 (beyond), so 5
        {0, 1, 0.1, 1, 9, 0, 10},
        {-0.03, 0.03, 0.01, -2, 2, -3, 3},
        {2, 3, 0.1, 21, 29, 20, 30},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.lo << ".." << f.hi);
        const TTeilung t = BerechneTeilung(f.lo, f.hi);
        EXPECT_NEAR(t.m, f.m, 1e-15);
        EXPECT_EQ(t.first, f.first);
        EXPECT_EQ(t.last, f.last);
        EXPECT_EQ(t.gfirst, f.gfirst);
        EXPECT_EQ(t.glast, f.glast);
    }
}

TEST(RaumZahlen, DecimalTickInGermanSitsAroundItsTick)
{
    // -2.5 with "," and sA = +1: minus at +120, "2" at +40, "," at -35, "5" at -115.
    const auto marken = ZahlMarken(-2.5, false, 1, 90, QLatin1Char(','));
    ASSERT_EQ(marken.size(), 4u);
    auto Marke = [&](int code) {
        return *std::find_if(marken.begin(), marken.end(), [code](const TZiffernmarke &z) { return z.code == code; });
    };
    EXPECT_EQ(Marke(173).entlang, 120);
    EXPECT_EQ(Marke(202).entlang, 40);
    EXPECT_EQ(Marke(184).entlang, -35);
    EXPECT_EQ(Marke(205).entlang, -115);
    EXPECT_EQ(Marke(184).hoehe, 2 * (50 + 10 * 0.5));
    EXPECT_EQ(Marke(205).hoehe, 120);
    // The other side mirrors every offset.
    for (const TZiffernmarke &z : ZahlMarken(-2.5, false, -1, 90, QLatin1Char(',')))
        EXPECT_EQ(z.entlang, -Marke(z.code).entlang);
    // A point separator is the middle dot, its height following the tilt.
    const auto punkt = ZahlMarken(0.5, false, 1, 0, QLatin1Char('.'));
    ASSERT_EQ(punkt.size(), 3u);
    EXPECT_EQ(punkt[1].code, 183);
    EXPECT_EQ(punkt[1].hoehe, 2 * 93.0);
}

TEST(RaumZahlen, PlainIntegersAndNumbersTooLongToShow)
{
    const auto zwoelf = ZahlMarken(12, false, 1, 0, QLatin1Char(','));
    ASSERT_EQ(zwoelf.size(), 2u);
    EXPECT_EQ(zwoelf[0].code, 202); // position 0 is the rightmost digit
    EXPECT_EQ(zwoelf[1].code, 201);
    EXPECT_EQ(zwoelf[0].entlang, -40);
    EXPECT_EQ(zwoelf[1].entlang, 40);
    EXPECT_EQ(ZahlMarken(1234567890, false, 1, 0, QLatin1Char(',')).size(), 10u);
    // Without its leading digits a number would show a wrong value: it is left out.
    EXPECT_TRUE(ZahlMarken(12345678901.0, false, 1, 0, QLatin1Char(',')).empty());
    EXPECT_TRUE(ZahlMarken(0.123456789, false, 1, 0, QLatin1Char(',')).empty());
    EXPECT_TRUE(ZahlMarken(1e-7, false, 1, 0, QLatin1Char(',')).empty());
    // z numbers: beside the axis on its -y side; a minus nearest the axis when sC = 1.
    const auto z = ZahlMarken(-3, true, 1, 0, QLatin1Char(','));
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[0].entlang, -40 + 50 * -2.5);
    EXPECT_EQ(z[1].code, 173);
    EXPECT_GT(z[1].entlang, z[0].entlang);
}

TEST(RaumTextgroesse, RoundsAndStaysWithinOneTo255)
{
    EXPECT_EQ(RaumTextgroesse(0.33, 1), 10);
    EXPECT_EQ(RaumTextgroesse(0.5, 1), 14);   // 14.5 rounds to even
    EXPECT_EQ(RaumTextgroesse(10, 1), 255);   // 290 would wrap as a byte
    EXPECT_EQ(RaumTextgroesse(0.001, 1), 1);
    EXPECT_EQ(RaumTextgroesse(std::nan(""), 1), 1);
}

TEST_F(RaumSzene, GuardKeepsItemsAndAnEmptyRangeEmptiesTheViewer)
{
    viewer.Line(1, 2, 3, 4, 5, 6);
    s.Zeichnen = false;
    Bereiche(raParameter, 0, 10, 0, 10, 0, 10);
    ZeichneRaummodul(viewer, s);
    EXPECT_EQ(viewer.ItemCount(), 1);
    s.Zeichnen = true;
    Bereiche(raParameter, 3, 3 + 1e-9, 0, 10, 0, 10);
    ZeichneRaummodul(viewer, s);
    EXPECT_EQ(viewer.ItemCount(), 0);
    EXPECT_EQ(Plot3dSpeicher2.RangeyHigh, 10); // the ranges are stored first
}

TEST_F(RaumSzene, RangesSetScaleOriginAndTheRecordsRanges)
{
    Bereiche(raParameter, 10, -10, 0, 4, -5, 55);
    ZeichneRaummodul(viewer, s);
    EXPECT_EQ(Plot3dSpeicher2.RangeXHigh, 10);
    EXPECT_EQ(Plot3dSpeicher2.RangeXlow, -10);
    EXPECT_EQ(viewer.OriginX, 0);
    EXPECT_EQ(viewer.OriginY, 2 * 1000.0);
    EXPECT_NEAR(viewer.OriginZ, -50 * (4000.0 / 60) / 2, 1e-9);
    // The kind picks its pair: kind 3 reads record 42.
    s.Art = raAttraktoren;
    Bereiche(raAttraktoren, -30, 30, -30, 30, 0, 50);
    ZeichneRaummodul(viewer, s);
    EXPECT_EQ(Plot3dSpeicher2.RangezHigh, 50);
}

TEST_F(RaumSzene, AxisAboveZeroRunsFromTheOriginBelowZeroToTheFarEndWithoutArrow)
{
    Bereiche(raParameter, 1, 5, -5, -1, -10, 10);
    ZeichneRaummodul(viewer, s);
    // x: 1..5, sX = 1000, oX = 3000: origin to 120 before the box end, with arrowhead.
    EXPECT_EQ(Linien(viewer, 4880, 0, 0, 0, 0, 0), 1);
    EXPECT_EQ(Linien(viewer, 4880, 0, 46, 5000, 0, 0), 1);
    // y: -5..-1, oY = -3000: origin to the far end, no arrowhead.
    EXPECT_EQ(Linien(viewer, 0, 0, 0, 0, -5000, 0), 1);
    EXPECT_EQ(Linien(viewer, 0, -1120, 46, 0, -1000, 0), 0);
    // z: across the box (scene z reversed), arrowhead at the top.
    EXPECT_EQ(Linien(viewer, 0, 0, 2000, 0, 0, -1880), 1);
    EXPECT_EQ(Linien(viewer, 0, 46, -1880, 0, 0, -2000), 1);
}

TEST_F(RaumSzene, AxisNamesShowTheirFirstCharacterOnly)
{
    Bereiche(raParameter, -2, 2, -2, 2, -2, 2);
    Plot3dSpeicher2.AxNamex = "";
    Plot3dSpeicher2.AxNamey = "Weg";
    ZeichneRaummodul(viewer, s);
    const auto marken = Marken(viewer);
    EXPECT_EQ(std::count_if(marken.begin(), marken.end(), [](const auto &m) { return Gleich(m.a, 0, 2104, -16); }), 1);
    EXPECT_TRUE(std::any_of(marken.begin(), marken.end(), [](const auto &m) { return m.code == 'W'; }));
    EXPECT_FALSE(std::any_of(marken.begin(), marken.end(), [](const auto &m) { return Gleich(m.a, 2104, 0, -16); }));
    EXPECT_TRUE(std::any_of(marken.begin(), marken.end(), [](const auto &m) { return m.code == 'z'; }));
}

TEST_F(RaumSzene, TicksOfZeroToTenAndTheGridWithHalfSteps)
{
    Bereiche(raParameter, 0, 10, -1000, 1000, -1000, 1000);
    s.GitterXY = true;
    ZeichneRaummodul(viewer, s);
    // x ticks 2, 4, 6, 8 get marks (sX = 400, step 1).
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(Linien(viewer, i * 400.0, 0, 40, i * 400.0, 0, -40), i % 2 == 0 ? 1 : 0) << i;
    // Grid across x: 1..10 whole (0 lies on the axis), then 0.5..9.5.
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(Linien(viewer, i * 400.0, -2000, 0, i * 400.0, 2000, 0), i == 0 ? 0 : 1) << i;
    EXPECT_EQ(Linien(viewer, 0.5 * 400, -2000, 0, 0.5 * 400, 2000, 0), 1);
    // With grids the axes and ticks are drawn 2 wide, the grid 1 wide.
    for (const TRot3DEintrag &e : viewer.Items()) {
        if (e.istLinie && Gleich(e.a, 800, 0, 40)) {
            EXPECT_EQ(e.breite, 2);
        } else if (e.istLinie && Gleich(e.a, 800, -2000, 0)) {
            EXPECT_EQ(e.breite, 1);
        }
    }
}

TEST_F(RaumSzene, WithoutAxesNoNumbersAndGridsIncludeZero)
{
    Bereiche(raParameter, 0, 10, -1000, 1000, -1000, 1000);
    s.Achsen = false;
    s.Zahlen = true;
    s.GitterXY = true;
    ZeichneRaummodul(viewer, s);
    EXPECT_TRUE(Marken(viewer).empty());
    EXPECT_EQ(Linien(viewer, 0, 0, 0, 0, -2000, 0), 0);
    EXPECT_EQ(Linien(viewer, 0, -2000, 0, 0, 2000, 0), 1);
}

TEST_F(RaumSzene, UncolouredSceneIsBlackColouredTakesTheMeshColour)
{
    Bereiche(raParameter, -5, 5, -5, 5, -5, 5);
    Plot3dSpeicher2.ColorMesh = RGBColor(0, 128, 0);
    s.GitterXZ = true;
    ZeichneRaummodul(viewer, s);
    for (const TRot3DEintrag &e : viewer.Items())
        EXPECT_EQ(e.farbe, RGBColor(0, 128, 0));
    s.Farbig = false;
    ZeichneRaummodul(viewer, s);
    ASSERT_GT(viewer.ItemCount(), 50);
    for (const TRot3DEintrag &e : viewer.Items())
        EXPECT_EQ(e.farbe, clBlack);
}

TEST_F(RaumSzene, DefaultViewNumbersReadLeftToRightAndZPointsUp)
{
    const Trenner komma(QLatin1Char(','));
    Bereiche(raParameter, 0, 40, 0, 40, 0, 40);
    ZeichneRaummodul(viewer, s);
    const TProjektion3D p = viewer.Projektion(viewer.size());
    // Tick 20 (step 1, every fifth tick numbered): its "2" stands left of its "0".
    auto Bildx = [&](double x, double y, double z, int code) {
        for (const TRot3DEintrag &e : viewer.Items())
            if (!e.istLinie && e.code == code && std::abs(e.a.x - x) <= 200 && std::abs(e.a.y - y) <= 200
                && std::abs(e.a.z - z) <= 200)
                return p.Bild(e.a).x();
        ADD_FAILURE() << "no mark " << code;
        return 0.0;
    };
    const TTeilung t = BerechneTeilung(0, 40);
    ASSERT_EQ(t.m, 1);
    const double P = 20 * 100.0; // tick 20 at 20 * sX * m
    EXPECT_LT(Bildx(P, 0, 120, 202), Bildx(P, 0, 120, 200));
    EXPECT_LT(Bildx(0, P, 120, 202), Bildx(0, P, 120, 200));
    // z points up: the z arrowhead's tip lies above the origin on screen.
    EXPECT_LT(p.Bild({0, 0, viewer.OriginZ - 2000}).y(), p.Bild({0, 0, 0}).y());
}

TEST_F(RaumSzene, GermanHalfReadsZeroCommaFiveOnScreen)
{
    const Trenner komma(QLatin1Char(','));
    Bereiche(raParameter, 0, 3, -1000, 1000, -1000, 1000);
    ZeichneRaummodul(viewer, s);
    const TProjektion3D p = viewer.Projektion(viewer.size());
    const double P = 5 * 4000.0 / 3 * 0.1; // tick 5 of step 0.1 (every fifth numbered)
    std::vector<std::pair<double, int>> zeichen;
    for (const TRot3DEintrag &e : Marken(viewer))
        if (std::abs(e.a.x - P) < 200 && e.a.y == 0 && e.a.z > 0)
            zeichen.push_back({p.Bild(e.a).x(), e.code});
    std::sort(zeichen.begin(), zeichen.end());
    ASSERT_EQ(zeichen.size(), 3u);
    EXPECT_EQ(zeichen[0].second, 200);
    EXPECT_EQ(zeichen[1].second, 184);
    EXPECT_EQ(zeichen[2].second, 205);
}

TEST_F(RaumSzene, RenderedViewerShowsBackgroundBoxAndAxes)
{
    Bereiche(raParameter, -5, 5, -5, 5, -5, 5);
    UebertrageRaumansichtInBetrachter(viewer);
    EXPECT_NEAR(viewer.Magnification, 600 / 585.0 * (541 - 409) / 400.0, 1e-12);
    EXPECT_EQ(viewer.BoundBoxStyle, bbFaces);
    ZeichneRaummodul(viewer, s);
    const QImage bild = viewer.Bild();
    // A corner shows the background of scheme 1 (white), the centre a rear face of the box.
    EXPECT_EQ(bild.pixelColor(2, 2), QColor(255, 255, 255));
    const QPoint mitte = viewer.Projektion(viewer.size()).Bild({viewer.OriginX + 1000, viewer.OriginY - 1000, 0}).toPoint();
    EXPECT_NE(bild.pixelColor(mitte), QColor(255, 255, 255));
    // The z axis is drawn in the mesh colour of scheme 1, grey 128.
    const QPointF oben = viewer.Projektion(viewer.size()).Bild({0, 0, -1500});
    bool grau = false;
    for (int dx = -1; dx <= 1; ++dx)
        grau |= bild.pixelColor(oben.toPoint() + QPoint(dx, 0)) == QColor(128, 128, 128);
    EXPECT_TRUE(grau);
}
