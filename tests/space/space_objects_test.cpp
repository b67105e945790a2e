#include "space_test_support.h"

#include "space/space_objects.h"
#include "space/space_presets.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr TColor kRot = 0x0000FF, kBlau = 0xFF0000, kGruen = 0x00FF00, kGrau = 0x808080;

bool Bei(const TPunkt3D &p, double x, double y, double z)
{
    return std::abs(p.x - x) < 1e-9 && std::abs(p.y - y) < 1e-9 && std::abs(p.z - z) < 1e-9;
}

int Anzahl(const TRot3D &v, bool linien)
{
    return int(std::count_if(v.Items().begin(), v.Items().end(),
                             [&](const TRot3DEintrag &e) { return e.istLinie == linien; }));
}

// A scene of scale 1 around the viewer; the object's records are written per test.
class RaumObjekte : public RaumTest
{
protected:
    void SetUp() override
    {
        RaumTest::SetUp();
        szene.viewer = &viewer;
    }

    // Record pair of a kind with three terms; one colour, lines, thin, red and grey.
    TFunktionSpeicher &Objekt(int art, const char *x, const char *y, const char *z)
    {
        Art(art);
        A = RaumRecordIndex(art);
        TFunktionSpeicher &r1 = Raumfunktionen[A], &r2 = Raumfunktionen[A + 1];
        r1 = r2 = TFunktionSpeicher{};
        r1.Gleichung = QString::fromUtf8(x);
        r1.Zustand = QString::fromUtf8(y);
        r2.Gleichung = QString::fromUtf8(z);
        r1.id = 1;
        r1.checked = true;
        r1.Farbe = kRot;
        r1.Farbe2 = kGrau;
        r1.Farbe3 = kBlau;
        r1.TrackbarFposition = 1;
        r2.id = 2;
        r2.Staerke = 1;
        return r1;
    }
    TFunktionSpeicher &R2() { return Raumfunktionen[A + 1]; }
    // A surface over u0..u1 in nu steps and v0..v1 in nv steps, coloured along u.
    TFunktionSpeicher &Flaeche(const char *x, const char *y, const char *z, double u0, double u1,
                               int nu, double v0, double v1, int nv)
    {
        TFunktionSpeicher &r = Objekt(raOberflaechen, x, y, z);
        r.Tvon = u0;
        r.Tbis = u1;
        r.mode = nu;
        R2().avon = v0;
        R2().abis = v1;
        R2().mode = nv;
        r.id = 2;
        return r;
    }
    void Zeichne() { ZeichneRaumobjekt(szene, Raumart()); }

    TRot3D viewer;
    TRaumszene szene;
    int A = 45;
};

} // namespace

TEST_F(RaumObjekte, CurveOfThousandStepsHas1001PointsAnd1000Segments)
{
    TFunktionSpeicher &r = Objekt(raParameter, "cos(t)", "sin(t)", "t");
    r.Tvon = 0;
    r.Tbis = 2 * std::numbers::pi;
    r.mode = 1000;
    Zeichne();
    ASSERT_EQ(viewer.ItemCount(), 1000);
    EXPECT_EQ(Anzahl(viewer, false), 0);
    // Consecutive segments join; the model's z enters the viewer negated.
    EXPECT_TRUE(Bei(viewer.Items().front().a, 1, 0, 0));
    EXPECT_TRUE(Bei(viewer.Items().back().b, 1, 0, -2 * std::numbers::pi));
    for (std::size_t k = 1; k < viewer.Items().size(); ++k)
        ASSERT_TRUE(Bei(viewer.Items()[k].a, viewer.Items()[k - 1].b.x, viewer.Items()[k - 1].b.y,
                        viewer.Items()[k - 1].b.z));
    EXPECT_EQ(viewer.Items()[500].farbe, kRot);
    EXPECT_EQ(viewer.Items()[500].breite, 1);

    // No steps: only the start point, a move for lines, one mark for marks.
    r.mode = 0;
    viewer.Clear();
    Zeichne();
    EXPECT_EQ(viewer.ItemCount(), 0);
    r.Staerke = 1;
    r.checked = false;
    Zeichne();
    ASSERT_EQ(viewer.ItemCount(), 1);
    EXPECT_FALSE(viewer.Items()[0].istLinie);
    EXPECT_EQ(viewer.Items()[0].code, 1);
    EXPECT_TRUE(Bei(viewer.Items()[0].a, 1, 0, 0));
}

TEST_F(RaumObjekte, DownwardRangeStartsTheGradientAtTheStartValue)
{
    // A line in equal steps: formula 1 colours by step number, from entry 0 to entry 17.
    TFunktionSpeicher &r = Objekt(raParameter, "t", "0", "0");
    r.Tvon = 1;
    r.Tbis = 0;
    r.mode = 10;
    r.id = 2;
    Zeichne();
    ASSERT_EQ(viewer.ItemCount(), 10);
    EXPECT_TRUE(Bei(viewer.Items().front().a, 1, 0, 0));
    EXPECT_TRUE(Bei(viewer.Items().back().b, 0, 0, 0));
    EXPECT_EQ(viewer.Items().front().farbe, kRot);
    EXPECT_EQ(viewer.Items().back().farbe, kBlau);
    EXPECT_EQ(viewer.Items()[1].farbe, Raumfarbverlauf[2]); // Round(1/9*17) = 2
}

TEST_F(RaumObjekte, UndefinedAndFarAwayPointsAreSkippedAndBridged)
{
    TFunktionSpeicher &r = Objekt(raParameter, "1/t", "0", "0");
    r.Tvon = -1;
    r.Tbis = 1;
    r.mode = 2;
    Zeichne();
    ASSERT_EQ(viewer.ItemCount(), 1);
    EXPECT_TRUE(Bei(viewer.Items()[0].a, -1, 0, 0));
    EXPECT_TRUE(Bei(viewer.Items()[0].b, 1, 0, 0));

    // A diverging sequence runs all steps but is drawn only below the size bound of 1e7.
    viewer.Clear();
    TFunktionSpeicher &f = Objekt(raFolgen, "10*x", "0", "0");
    f.Xvon = 1;
    f.mode = 10;
    f.Staerke = 1;
    Zeichne();
    EXPECT_EQ(Anzahl(viewer, false), 7); // 1, 10, ..., 1e6
    EXPECT_EQ(Raumvariablen[0], 1e10L);
    szene.sX = 0.001; // the bound is taken in the viewer's units
    viewer.Clear();
    Zeichne();
    EXPECT_EQ(Anzahl(viewer, false), 10);
}

TEST_F(RaumObjekte, LinesStartAtTheirFirstVisiblePoint)
{
    // The curve's start t = 0 is undefined: nothing joins the scene's last line to the curve.
    TFunktionSpeicher &r = Objekt(raParameter, "ln(t)", "0", "0");
    r.Tvon = 0;
    r.Tbis = 1;
    r.mode = 2;
    viewer.Line(5, 5, 5, 7, 7, 7);
    Zeichne();
    ASSERT_EQ(viewer.ItemCount(), 2);
    EXPECT_TRUE(Bei(viewer.Items()[1].a, std::log(0.5), 0, 0));
    EXPECT_TRUE(Bei(viewer.Items()[1].b, 0, 0, 0));

    // A surface line whose first grid point is undefined begins at the next one.
    viewer.Clear();
    Flaeche("sqrt(u-1)+u", "v", "0", 0, 2, 2, 0, 1, 1);
    Zeichne();
    // u-lines at u = 1 and u = 2 (u = 0 is undefined throughout), then two v-lines from u = 1.
    ASSERT_EQ(viewer.ItemCount(), 8);
    for (const TRot3DEintrag &e : viewer.Items())
        EXPECT_GE(e.a.x, 1.0);
}

TEST_F(RaumObjekte, AttractorDrawsFromThePointAfterItsLeadingSteps)
{
    TFunktionSpeicher &r = Objekt(raAttraktoren, "1", "0", "0");
    r.Tstep = 1;
    r.Modus = 80;
    r.mode = 3;
    Zeichne();
    ASSERT_EQ(viewer.ItemCount(), 3);
    EXPECT_TRUE(Bei(viewer.Items()[0].a, 80, 0, 0)); // the 81st point of the trajectory
    EXPECT_TRUE(Bei(viewer.Items()[2].b, 83, 0, 0));
}

TEST_F(RaumObjekte, RegionsSplitTheCrossingSegmentAtThePlane)
{
    TFunktionSpeicher &r = Objekt(raParameter, "t", "2*t", "3*t");
    r.Tvon = -1;
    r.Tbis = 1;
    r.mode = 1;
    r.id = 3;
    struct Fall
    {
        int ebene;
        TPunkt3D K;
    };
    // "yz" splits at x = 0, "xz" at y = 0, "xy" at z = 0; here all three cross at the origin.
    for (const Fall &f : {Fall{1, {0, 0, 0}}, Fall{2, {0, 0, 0}}, Fall{3, {0, 0, 0}}}) {
        SCOPED_TRACE(f.ebene);
        R2().Staerke = f.ebene;
        viewer.Clear();
        Zeichne();
        ASSERT_EQ(viewer.ItemCount(), 2);
        EXPECT_TRUE(Bei(viewer.Items()[0].a, -1, -2, 3));
        EXPECT_TRUE(Bei(viewer.Items()[0].b, f.K.x, f.K.y, f.K.z));
        EXPECT_EQ(viewer.Items()[0].farbe, kGrau);
        EXPECT_TRUE(Bei(viewer.Items()[1].b, 1, 2, -3));
        EXPECT_EQ(viewer.Items()[1].farbe, kRot);
    }
    // The other way round: Farbe up to the plane, then Farbe2.
    R2().Staerke = 1;
    r.Tvon = 1;
    r.Tbis = -1;
    viewer.Clear();
    Zeichne();
    ASSERT_EQ(viewer.ItemCount(), 2);
    EXPECT_EQ(viewer.Items()[0].farbe, kRot);
    EXPECT_EQ(viewer.Items()[1].farbe, kGrau);

    // Marks take the colour of their side.
    r.Staerke = 1;
    r.mode = 2;
    viewer.Clear();
    Zeichne();
    ASSERT_EQ(viewer.ItemCount(), 3);
    EXPECT_EQ(viewer.Items()[0].farbe, kRot);  // x = 1
    EXPECT_EQ(viewer.Items()[1].farbe, kRot);  // x = 0 is not negative
    EXPECT_EQ(viewer.Items()[2].farbe, kGrau); // x = -1
}

TEST_F(RaumObjekte, NoCrossingTowardsAnUndefinedPoint)
{
    // At t = 1 the y term is undefined and arrives as 0: no segment to a false crossing.
    TFunktionSpeicher &r = Objekt(raParameter, "t", "sqrt(0.5-t)", "0");
    r.Tvon = -1;
    r.Tbis = 1;
    r.mode = 1;
    r.id = 3;
    Zeichne();
    EXPECT_EQ(viewer.ItemCount(), 0);
}

TEST_F(RaumObjekte, UncolouredDrawsEveryModeBlack)
{
    TFunktionSpeicher &r = Objekt(raParameter, "t", "t^2", "0");
    r.Tvon = -1;
    r.Tbis = 1;
    r.mode = 20;
    szene.Farbig = false;
    for (int modus : {1, 2, 3}) {
        for (int stil : {0, 1}) {
            r.id = modus;
            r.Staerke = stil;
            viewer.Clear();
            Zeichne();
            ASSERT_GT(viewer.ItemCount(), 0);
            for (const TRot3DEintrag &e : viewer.Items())
                ASSERT_EQ(e.farbe, clBlack) << modus << " " << stil;
        }
    }
}

TEST_F(RaumObjekte, GradientIndexStaysInTheTable)
{
    const struct
    {
        long double J;
        int k;
    } faelle[] = {{0, 0}, {10, 17}, {5, 8}, {-50, 0}, {60, 17}, {NAN, 0}, {INFINITY, 0}};
    for (const auto &f : faelle)
        EXPECT_EQ(RaumVerlaufsindex(f.J, 0, 10), f.k) << double(f.J);
    EXPECT_EQ(RaumVerlaufsindex(3, 1, 1), 0);
    // Round halves to even: 17/34*17 = 8.5 gives 8, 51/34*... for 9.5 gives 10.
    EXPECT_EQ(RaumVerlaufsindex(0.5L, 0, 1), 8);
    EXPECT_EQ(RaumVerlaufsindex(9.5L / 17, 0, 1), 10);
}

TEST_F(RaumObjekte, StepsStopAtTheLimitLeadingStepsIncluded)
{
    TFunktionSpeicher &r = Objekt(raFolgen, "x+1", "0", "0");
    r.Modus = int(RaumGrenzeSchritte) - 10;
    r.mode = 2000000000;
    Zeichne();
    EXPECT_EQ(viewer.ItemCount(), 10);
    EXPECT_EQ(r.mode, 2000000000); // the stored count stays as given
}

TEST_F(RaumObjekte, TermThatDoesNotParseClearsTheViewer)
{
    for (int art : {raParameter, raOberflaechen, raFolgen, raAttraktoren}) {
        TFunktionSpeicher &r = Objekt(art, "sin(", "0", "0");
        r.mode = 3;
        R2().mode = 3;
        viewer.Line(0, 0, 0, 1, 1, 1);
        Zeichne();
        EXPECT_EQ(viewer.ItemCount(), 0) << art;
    }
}

TEST_F(RaumObjekte, SquarePresetDraws41LinesEachWayInOneColour)
{
    Art(raOberflaechen);
    SetzeRaumbeispiel(13);
    Zeichne();
    ASSERT_EQ(viewer.ItemCount(), 2 * 41 * 41);
    const TColor farbe = Raumfunktionen[47].Farbe;
    int anfaenge = 0;
    for (const TRot3DEintrag &e : viewer.Items()) {
        ASSERT_EQ(e.farbe, farbe);
        anfaenge += Bei(e.a, e.b.x, e.b.y, e.b.z);
    }
    EXPECT_EQ(anfaenge, 82); // each line begins with a segment of no length
}

TEST_F(RaumObjekte, TorusLinesAndGridLimits)
{
    Art(raOberflaechen);
    SetzeRaumbeispiel(17);
    ASSERT_EQ(Raumfunktionen[47].mode, 50);
    ASSERT_EQ(Raumfunktionen[48].mode, 25);
    Zeichne();
    ASSERT_EQ(viewer.ItemCount(), 51 * 26 + 26 * 51);
    // The first u-line runs along v at u = 0: 26 points, the first v-line along u: 51 points.
    const auto &e = viewer.Items();
    EXPECT_TRUE(Bei(e[0].a, 30, 0, -0));
    EXPECT_TRUE(Bei(e[25].b, 30, 0, 0));
    EXPECT_TRUE(Bei(e[26].a, 30 * std::cos(2 * std::numbers::pi / 50), 30 * std::sin(2 * std::numbers::pi / 50), 0));

    // No steps, or more grid points than the limit: the viewer is cleared, box and axes too.
    const struct
    {
        int nu, nv;
    } leer[] = {{0, 25}, {50, 0}, {-3, 5}, {100000, 100000}, {999, 1000}};
    for (const auto &f : leer) {
        Raumfunktionen[47].mode = f.nu;
        Raumfunktionen[48].mode = f.nv;
        viewer.Line(0, 0, 0, 1, 1, 1);
        Zeichne();
        EXPECT_EQ(viewer.ItemCount(), 0) << f.nu << " " << f.nv;
    }
}

TEST_F(RaumObjekte, PlaneAlongUColoursEveryLineFromEntry0To17)
{
    TFunktionSpeicher &r = Flaeche("u", "v", "0", 0, 1, 10, 0, 1, 4);
    Zeichne();
    ASSERT_EQ(viewer.ItemCount(), 11 * 5 + 5 * 11);
    // The v-lines come second and walk u: entry of position i is Round((i-1)/9*17).
    for (int j = 0; j <= 4; ++j) {
        const auto erster = viewer.Items().begin() + 55 + j * 11;
        EXPECT_EQ(erster->farbe, kRot);                // copied from position 1
        EXPECT_EQ((erster + 1)->farbe, kRot);
        EXPECT_EQ((erster + 2)->farbe, Raumfarbverlauf[2]);
        EXPECT_EQ((erster + 10)->farbe, kBlau);
    }
    // Along v the same plane is coloured on the u-lines.
    r.id = 3;
    viewer.Clear();
    Zeichne();
    EXPECT_EQ(viewer.Items()[0].farbe, kRot);
    EXPECT_EQ(viewer.Items()[4].farbe, kBlau);
}

TEST_F(RaumObjekte, OverflowingSurfaceMeasureTakesEntry0)
{
    // Formula 4 grows as e^(sqrt(distance)): steps this long overflow.
    TFunktionSpeicher &r = Flaeche("u^4", "v", "0", 0, 10000, 4, 0, 1, 1);
    r.TrackbarFposition = 4;
    szene.sX = 1e-12;
    Zeichne();
    ASSERT_EQ(viewer.ItemCount(), 5 * 2 + 2 * 5);
    for (const TRot3DEintrag &e : viewer.Items())
        EXPECT_EQ(e.farbe, kRot);
}

TEST_F(RaumObjekte, SceneShowsTheCurveInItsColours)
{
    SetzeRaumbeispiel(2); // a segment in red and grey by the sign of z
    Art(raParameter);
    viewer.resize(400, 400);
    viewer.Magnification = 0.1;
    SetzeRaumobjektZeichner(ZeichneRaumobjekt);
    TRaumszenenSchalter s;
    s.Zahlen = s.Achsen = s.GitterXY = false;
    ZeichneRaummodul(viewer, s);
    const QImage bild = viewer.grab().toImage();
    int rot = 0, grau = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb p = bild.pixel(x, y);
            rot += p == qRgb(255, 0, 0);
            grau += p == qRgb(128, 128, 128);
        }
    EXPECT_GT(rot, 20);
    EXPECT_GT(grau, 20);
}

TEST_F(RaumObjekte, CurvesAndSurfacesMeasureDistancesDifferently)
{
    // Steps of length 1, 4 and 9: formula 1 of a curve measures e^(sqrt(length)) and puts the
    // middle step at entry 5; formula 1 of a surface measures the length itself: entry 6.
    TFunktionSpeicher &k = Objekt(raParameter, "t*(t+1)*(2*t+1)/6", "0", "0");
    k.Tvon = 0;
    k.Tbis = 3;
    k.mode = 3;
    k.id = 2;
    Zeichne();
    ASSERT_EQ(viewer.ItemCount(), 3);
    EXPECT_EQ(viewer.Items()[1].farbe, Raumfarbverlauf[5]);

    viewer.Clear();
    Flaeche("u*(u+1)*(2*u+1)/6", "v", "0", 0, 3, 3, 0, 1, 1);
    Zeichne();
    ASSERT_EQ(viewer.ItemCount(), 4 * 2 + 2 * 4);
    EXPECT_EQ(viewer.Items()[8 + 2].farbe, Raumfarbverlauf[6]); // first v-line, grid point u = 2
    EXPECT_NE(Raumfarbverlauf[5], Raumfarbverlauf[6]);
}
