// The animator tick: auto-rotation of the 3D views, the pixel conversions, the mouse readout,
// following the graph, the dispatch to the preview sections and the frame they share.
#include "preview_window_fixture.h"

#include "support/preview_sections.h"

#include "functions/trace_parameter_window.h"
#include "geometry2d/paint_box_input.h"
#include "geometry2d/preview_readout.h"
#include "geometry2d/preview_tick.h"
#include "geometry2d/tool_modes.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/plot3d.h"
#include "platform/status_bar.h"
#include "platform/view3d/turnable_view.h"
#include "windows/paint_box.h"
#include "windows/tool_numbers.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSlider>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace {

// A view that records what the animator does to it.
class Ansicht : public TDrehbareAnsicht
{
public:
    double w[3] = {0, 0, 0};
    std::vector<std::string> protokoll;
    double Blickwinkel(TBlickachse a) const override { return w[int(a)]; }
    void SetzeBlickwinkel(TBlickachse a, double winkel) override
    {
        w[int(a)] = winkel;
        protokoll.push_back(std::string("set") + "XYZ"[int(a)]);
    }
    void SetzeBlickwinkel(double x, double y, double z) override
    {
        w[0] = x, w[1] = y, w[2] = z;
        protokoll.push_back("setXYZ");
    }
    void SetzeMalsperre(bool ja) override { protokoll.push_back(ja ? "sperre" : "frei"); }
};

TEST(Autorotation, SurfaceChartTurnsByItsCodeAndWrapsByTheValueReadBack)
{
    TPlot3D chart;
    chart.SetViewAngles(66, 135);
    for (int i = 0; i < 1800; ++i)
        DreheFlaechendiagramm(chart, 1);
    // 1800 ticks of 0.2 degrees: one full turn, always inside 0 .. 360.
    EXPECT_NEAR(chart.ViewAngleZ(), 135, 1e-6);
    EXPECT_DOUBLE_EQ(chart.ViewAngleX(), 66);
    for (int i = 0; i < 700; ++i) {
        DreheFlaechendiagramm(chart, 2);
        ASSERT_GE(chart.ViewAngleZ(), 0);
        ASSERT_LT(chart.ViewAngleZ(), 360);
    }

    const struct
    {
        int code;
        double x, z; // after one tick from (10, 20)
    } faelle[] = {{1, 10, 19.8}, {2, 10, 19.6}, {-1, 9.8, 20}, {-2, 9.6, 20}, {-3, 10.2, 19.8}, {-6, 10.4, 19.6},
                  {0, 10, 20}, {-4, 10, 20}, {3, 10, 20}};
    for (const auto &f : faelle) {
        Ansicht a;
        a.w[0] = 10, a.w[2] = 20;
        DreheFlaechendiagramm(a, f.code);
        EXPECT_NEAR(a.w[0], f.x, 1e-12) << f.code;
        EXPECT_NEAR(a.w[2], f.z, 1e-12) << f.code;
    }
    // The diagonal turn renders once: painting is held back around both angles.
    Ansicht a;
    a.w[0] = 359.9, a.w[2] = 0.1;
    DreheFlaechendiagramm(a, -3);
    EXPECT_EQ(a.protokoll, (std::vector<std::string>{"sperre", "setX", "setX", "setZ", "setZ", "frei"}));
    EXPECT_NEAR(a.w[0], 0.1, 1e-9);
    EXPECT_NEAR(a.w[2], 359.9, 1e-9);
}

TEST(Autorotation, ViewerTurnsTheOtherWayInXAndAlwaysWritesTheStoredAngles)
{
    const struct
    {
        int code;
        double x, z; // after one tick from (359.9, 0.1)
        const char *gesetzt;
    } faelle[] = {{1, 359.9, 359.9, "setZ"}, {2, 359.9, 359.7, "setZ"}, {-1, 0.1, 0.1, "setX"},
                  {-2, 0.3, 0.1, "setX"},   {-3, 359.7, 359.9, "setXYZ"}, {-6, 359.5, 359.7, "setXYZ"}};
    for (const auto &f : faelle) {
        Ansicht a;
        a.w[0] = 359.9, a.w[1] = 7, a.w[2] = 0.1;
        double x = -1, z = -1;
        DreheRaumbetrachter(a, f.code, x, z);
        EXPECT_NEAR(a.w[0], f.x, 1e-9) << f.code;
        EXPECT_NEAR(a.w[2], f.z, 1e-9) << f.code;
        EXPECT_DOUBLE_EQ(a.w[1], 7) << f.code;
        EXPECT_EQ(a.protokoll, std::vector<std::string>{f.gesetzt}) << f.code;
        EXPECT_NEAR(x, f.x, 1e-9) << f.code;
        EXPECT_NEAR(z, f.z, 1e-9) << f.code;
    }
    // Code 0 turns nothing, yet the angles are written back.
    Ansicht a;
    a.w[0] = 294, a.w[2] = 45;
    double x = 0, z = 0;
    DreheRaumbetrachter(a, 0, x, z);
    EXPECT_TRUE(a.protokoll.empty());
    EXPECT_EQ(x, 294);
    EXPECT_EQ(z, 45);
}

TEST(Pixelumrechnung, EdgesRoundingAndValuesThatDoNotFit)
{
    TMassstab m;
    m.u1 = -5, m.u2 = 6, m.v1 = 7, m.v2 = -2;
    m.faktor = 2, m.faktory = 0.5;
    m.rechts = 549, m.unten = 449;
    EXPECT_EQ(GibPixelX(m, m.u1 * m.faktor), 0);
    EXPECT_EQ(GibPixelX(m, m.u2 * m.faktor), m.rechts);
    EXPECT_EQ(GibPixelY(m, m.v1 * m.faktory), 0);
    EXPECT_EQ(GibPixelY(m, m.v2 * m.faktory), m.unten);
    int px = 0, py = 0;
    GibPixelpunkt(m, px, py, 0, 0);
    EXPECT_EQ(px, GibPixelX(m, 0));
    EXPECT_EQ(py, GibPixelY(m, 0));
    // Halves to even.
    m.u1 = 0, m.u2 = 10, m.rechts = 5, m.faktor = 1;
    EXPECT_EQ(GibPixelX(m, 1), 0);  // 0.5
    EXPECT_EQ(GibPixelX(m, 3), 2);  // 1.5
    EXPECT_EQ(GibPixelX(m, 5), 2);  // 2.5
    EXPECT_EQ(GibPixelX(m, 7), 4);  // 3.5
    EXPECT_EQ(GibPixelX(m, -1), 0); // -0.5
    for (long double w : {std::numeric_limits<long double>::quiet_NaN(), (long double)1e300, -1e300L,
                          std::numeric_limits<long double>::infinity(), 1e10L}) {
        EXPECT_EQ(GibPixelX(m, w), INT_MIN) << double(w);
        EXPECT_EQ(GibPixelY(m, w), INT_MIN) << double(w);
    }
    EXPECT_EQ(RundePixel(2147483647.4L), INT_MAX);
    EXPECT_EQ(RundePixel(-2147483648.0L), INT_MIN);
}

TEST(Mausanzeige, DecimalsAndOpeningTexts)
{
    const int dezimalen[5] = {0, 1, 1, 2, 3}, graph[5] = {2, 2, 2, 3, 4};
    for (int p = 0; p <= 4; ++p) {
        EXPECT_EQ(Anzeigedezimalen(p), dezimalen[p]) << p;
        EXPECT_EQ(Graphdezimalen(p), graph[p]) << p;
    }
    const std::map<int, const char *> faelle = {
        {2, "P("},    {9, "S("},    {7, "M("},    {71, "R("},   {58, "A("},   {581, "B("},  {1010, "A("},
        {1011, "B("}, {1052, "C("}, {1057, "C("}, {1071, "B("}, {3300, "A("}, {3100, "S("}, {2100, "S("},
        {2200, "M("}, {2101, "T("}, {2201, "R("}, {2102, "U("}, {2202, "P("}, {2203, "Q("}, {2503, "D("},
        {2403, "D("}, {2504, "E("}, {2507, "H("}, {529, "C("},  {3, "T("},    {1, ""},      {6, ""},
        {5013, "D("}, {5014, "E("}};
    for (const auto &[modus, text] : faelle)
        EXPECT_EQ(Eroeffnungstext(modus, true), QString::fromLatin1(text)) << modus;
    EXPECT_EQ(Eroeffnungstext(4, true), QStringLiteral("B("));
    EXPECT_EQ(Eroeffnungstext(4, false), QStringLiteral("N("));
}

TEST(Mausanzeige, TextsAndStatusPanelByValue)
{
    const auto breite = [](const QString &t) { return int(t.size()) * 6; };
    SetDecimalSeparator(QLatin1Char(','));
    TMauslage l;
    l.modus = 1020;
    l.raste = 4;
    l.xMaus = 2.4;
    l.yMaus = -1;
    TMausanzeige a = BerechneMausanzeige(l, {}, breite);
    EXPECT_EQ(a.L, QStringLiteral("2,400"));
    EXPECT_EQ(a.R, QStringLiteral("-1,000"));
    EXPECT_EQ(a.Anzeige, QStringLiteral("A(2,400|-1,000)"));
    EXPECT_TRUE(a.statusSetzen);
    EXPECT_EQ(a.status, QStringLiteral(" A(2,400|-1,000)"));
    EXPECT_EQ(a.statusbreite, std::max(17 * 7 - 2, breite(a.status) + 12));
    // Snap position 0: whole numbers; the panel's smallest width by position.
    l.raste = 0;
    a = BerechneMausanzeige(l, {}, [](const QString &) { return 0; });
    EXPECT_EQ(a.L, QStringLiteral("2"));
    EXPECT_EQ(a.statusbreite, 68);
    l.modus = 3;
    l.raste = 1;
    l.yMaus = 1.234;
    a = BerechneMausanzeige(l, {}, [](const QString &) { return 0; });
    EXPECT_EQ(a.R, QStringLiteral("1,23"));
    EXPECT_EQ(a.statusbreite, 89);
    // Undefined graph: three dashes between blanks.
    l.modus = 4;
    l.definiert = false;
    a = BerechneMausanzeige(l, {}, breite);
    EXPECT_EQ(a.Anzeige, QStringLiteral("B(2,4| --- )"));
    // Logarithmic x: ten to the power, in the general form.
    l = {};
    l.modus = 2;
    l.xMaus = 2;
    l.logX = true;
    EXPECT_EQ(BerechneMausanzeige(l, {}, breite).L, QStringLiteral("100"));
    // A value with no rule of its own keeps the texts; mode 6 leaves the panel alone.
    l = {};
    l.modus = 6;
    TMausanzeige bisher;
    bisher.L = QStringLiteral("x");
    bisher.R = QStringLiteral("y");
    bisher.Anzeige = QStringLiteral("z");
    a = BerechneMausanzeige(l, bisher, breite);
    EXPECT_EQ(a.R, QStringLiteral("y"));
    EXPECT_EQ(a.Anzeige, QStringLiteral("z"));
    EXPECT_FALSE(a.statusSetzen);
    // The parabola assistants read their vertex.
    l.modus = 93;
    l.mein_b = 1.5;
    l.mein_c = -2;
    a = BerechneMausanzeige(l, {}, breite);
    EXPECT_EQ(a.Anzeige, QStringLiteral("S(1,5|-2,0)"));
    l.modus = 9;
    EXPECT_EQ(BerechneMausanzeige(l, {}, breite).R, QStringLiteral("0"));
    // The short label: only the letter, the status bar keeps the full text.
    l = {};
    l.modus = 1011;
    l.achsenSichtbar = false;
    a = BerechneMausanzeige(l, {}, breite);
    EXPECT_EQ(a.Anzeige, QStringLiteral("B"));
    EXPECT_EQ(a.status, QStringLiteral(" B(0,0|0,0)"));
    l.modus = 3;
    EXPECT_EQ(BerechneMausanzeige(l, {}, breite).Anzeige, QStringLiteral("T(0,0|0,00)"));
    l.modus = 3;
    l.raumgeometrie = true;
    EXPECT_EQ(BerechneMausanzeige(l, {}, breite).Anzeige, QStringLiteral("T"));
    // 3D tools: "3D".
    l = {};
    l.modus = 5013;
    a = BerechneMausanzeige(l, {}, breite);
    EXPECT_EQ(a.Anzeige, QStringLiteral("3D"));
    EXPECT_EQ(a.status, QStringLiteral(" 3D"));
    EXPECT_EQ(a.statusbreite, breite(QStringLiteral(" 3D")) + 12);
}

TEST(Graphfolge, TangentNormalAndTheirValidity)
{
    const auto quadrat = [](const std::array<long double, 11> &w) -> std::optional<long double> { return w[0] * w[0]; };
    TVorschaukontext k;
    k.xMaus = 1;
    EXPECT_TRUE(FolgeGraph(k, 4, true, false, quadrat));
    EXPECT_NEAR(k.mVorschau, 2, 1e-9);
    EXPECT_NEAR(k.bVorschau, -0.999999, 1e-9);
    EXPECT_NEAR(k.yMaus, 1, 1e-12);
    EXPECT_TRUE(k.Definiert && k.DefiniertPlus && k.DefiniertMinus);
    k = {};
    k.xMaus = 1;
    EXPECT_TRUE(FolgeGraph(k, 4, false, false, quadrat));
    EXPECT_NEAR(k.mVorschau, -0.5, 1e-9);
    EXPECT_NEAR(k.bVorschau, 1.497501, 1e-9);
    // The normal of a horizontal tangent has no slope; the secant keeps its mOK.
    k = {};
    EXPECT_FALSE(FolgeGraph(k, 4, false, false, quadrat));
    k = {};
    EXPECT_TRUE(FolgeGraph(k, 581, false, false, quadrat));

    // Undefined at x, or at a neighbour: no mOK, and no slope built from a missing value.
    const auto wurzel = [](const std::array<long double, 11> &w) -> std::optional<long double> {
        if (w[0] < 0)
            return std::nullopt;
        return std::sqrt(w[0]);
    };
    const struct
    {
        double x;
        bool definiert, plus, minus;
    } faelle[] = {{-2, false, false, false}, {0, true, true, false}, {-0.0005, false, true, false}, {4, true, true, true}};
    for (const auto &f : faelle) {
        TVorschaukontext w;
        w.xMaus = f.x;
        const bool ok = FolgeGraph(w, 4, true, false, wurzel);
        EXPECT_EQ(ok, f.definiert && f.plus && f.minus) << f.x;
        EXPECT_EQ(w.Definiert, f.definiert) << f.x;
        EXPECT_EQ(w.DefiniertPlus, f.plus) << f.x;
        EXPECT_EQ(w.DefiniertMinus, f.minus) << f.x;
        if (!f.minus) {
            EXPECT_EQ(w.mVorschau, 0) << f.x;
        }
    }
    // An evaluation that throws counts as undefined.
    TVorschaukontext w;
    EXPECT_FALSE(FolgeGraph(w, 3, true, false, [](const std::array<long double, 11> &) -> std::optional<long double> {
        throw std::runtime_error("kaputt");
    }));
    // On a logarithmic x axis f is read at 10^x.
    w = {};
    w.xMaus = 2;
    FolgeGraph(w, 3, true, true, quadrat);
    EXPECT_NEAR(w.yMaus, 10000, 1e-6);
    // A typed family parameter that is no number counts as 0.
    EXPECT_EQ(LiesScharparameter(QStringLiteral("-")), 0);
    EXPECT_EQ(LiesScharparameter(QStringLiteral("-2")), -2);
    EXPECT_EQ(LiesScharparameter(QString()), 0);
}

TEST(Vorschaurahmen, FontSizeAndPenWidthsFollowTheScale)
{
    TMassstab m;
    m.u1 = -5, m.u2 = 6, m.rechts = 549;
    // 549 / 11 pixels per cm: 0.26928 cm are 13.4 pixels.
    EXPECT_EQ(Vorschauschriftgroesse(m, 1), 13);
    EXPECT_EQ(Vorschauschriftgroesse(m, 2), 27);
    m.zollfaktor = 1.27;
    EXPECT_EQ(Vorschauschriftgroesse(m, 1), 11);
    m.rechts = 0;
    EXPECT_EQ(Vorschauschriftgroesse(m, 1), 0);
    EXPECT_EQ(Vorschaustift(2.8, 13, 1), 3);
    EXPECT_EQ(Vorschaustift(1.35, 13, 1), 1);
    EXPECT_EQ(Vorschaustift(1.8, 25, 1.27), 5);
}

TEST(Vorschaurahmen, TurnedTextRunsUpwardsAndTheFontIsUprightAfterwards)
{
    TBitmap b(200, 200, 96);
    b.Canvas.Font.Size = 12;
    SchreibeTextGedreht(b.Canvas, 90, 100, 150, QStringLiteral("Lineal 12345"));
    EXPECT_EQ(b.Canvas.Font.Orientation, 0);
    EXPECT_EQ(b.Canvas.Font.Size, 12);
    const QImage &bild = b.Image();
    int links = 200, rechts = -1, oben = 200, unten = -1;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            if (qGray(bild.pixel(x, y)) < 128) {
                links = std::min(links, x), rechts = std::max(rechts, x);
                oben = std::min(oben, y), unten = std::max(unten, y);
            }
    ASSERT_GE(rechts, 0);
    EXPECT_GT(unten - oben, 3 * (rechts - links));
    EXPECT_LE(unten, 150);
}

// --- the tick in the windows ---------------------------------------------------------------

class Animatortakt : public WerkzeugTest
{
protected:
    void SetUp() override
    {
        WerkzeugTest::SetUp();
        maus_ = Mauszustand;
        modus_ = Modusnummer;
        vorschau_ = std::make_unique<TVorschauSicherung>();
        Modul(mGeometrie);
        Massstab();
    }
    // One world unit is exactly 50 pixels: (2.3, 4.3) lies on (365, 135). Set again after
    // anything that lays the window out.
    static void Massstab() { SetzeVorschaumassstab(); }
    void TearDown() override
    {
        vorschau_.reset();
        Modusnummer = modus_;
        Mauszustand = maus_;
        WerkzeugTest::TearDown();
    }

    static void Maus(int x, int y)
    {
        Mauszustand.movex = x;
        Mauszustand.movey = y;
    }

    int gezeichnet = 0;

private:
    TMauszustand maus_;
    int modus_ = 1;
    std::unique_ptr<TVorschauSicherung> vorschau_;
};

TEST_F(Animatortakt, ReadoutIsWrittenWithoutAPreviewSectionSoTheFirstClickIsTaken)
{
    TGraphik &g = *Graphik;
    Modusnummer = 1020;
    g.AnzeigeL.clear();
    g.AnzeigeR.clear();
    Maus(365, 135); // world (2.3, 4.3)
    for (const auto &[raste, l, r] : {std::tuple{1, "2,5", "4,5"}, std::tuple{3, "2,30", "4,30"}, std::tuple{0, "2", "4"}}) {
        g.TrackBar3->setValue(raste);
        AnimatorTimer();
        EXPECT_EQ(g.AnzeigeL, QString::fromLatin1(l)) << raste;
        EXPECT_EQ(g.AnzeigeR, QString::fromLatin1(r)) << raste;
    }
    EXPECT_EQ(g.Anzeige, QStringLiteral("A(2|4)"));
    EXPECT_EQ(g.StatusBar1->Text(0), QStringLiteral(" A(2|4)"));
    // The first click of the segment is taken now.
    PaintBox1MouseDown(g.PaintBox1, Qt::LeftButton, Qt::LeftButton, 365, 135);
    EXPECT_EQ(Modusnummer, 1021);
    EXPECT_EQ(Flagge.xs, QStringLiteral("2"));
    Massstab();

    // Axis labels off: the label shows the letter, the status bar the whole point.
    Modusnummer = 1011;
    g.CB3->setChecked(false);
    AnimatorTimer();
    EXPECT_EQ(g.Anzeige, QStringLiteral("B"));
    EXPECT_EQ(g.StatusBar1->Text(0), QStringLiteral(" B(2|4)"));
    g.CB3->setChecked(true);
    Modusnummer = 5013;
    AnimatorTimer();
    EXPECT_EQ(g.Anzeige, QStringLiteral("3D"));
    EXPECT_EQ(g.StatusBar1->Text(0), QStringLiteral(" 3D"));
}

TEST_F(Animatortakt, TangentWhereTheGraphIsUndefinedShowsDashesAndRefusesTheClick)
{
    TGraphik &g = *Graphik;
    Modul(mFunktionen);
    Massstab();
    AktuelleFunktion->SetzeGleichung(QStringLiteral("f(x) = sqrt(x)"));
    Modusnummer = 4;
    g.TangentenModus = true;
    g.TrackBar3->setValue(2);
    Maus(150, 135); // x = -2
    g.mOK = true;
    AnimatorTimer();
    EXPECT_EQ(g.AnzeigeR, QStringLiteral(" --- "));
    EXPECT_EQ(g.Anzeige, QStringLiteral("B(-2,0| --- )"));
    EXPECT_FALSE(g.mOK);
    Maus(450, 135); // x = 4
    AnimatorTimer();
    EXPECT_EQ(g.AnzeigeR, QStringLiteral("2,00"));
    EXPECT_TRUE(g.mOK);
    // At x = 0 the left neighbour is undefined: no tangent, though f(0) is.
    Maus(250, 135);
    AnimatorTimer();
    EXPECT_EQ(g.AnzeigeR, QStringLiteral("0,00"));
    EXPECT_FALSE(g.mOK);
}

TEST_F(Animatortakt, SectionsRunInTheirOrderAndOnlyAfterTheMouseMovedOrWhatTheyDrawChanged)
{
    TGraphik &g = *Graphik;
    std::vector<int> laeufe;
    for (int rang : {26, 36, 38, 44})
        SetzeVorschau(rang, [&laeufe, rang, &g](TVorschaukontext &k) {
            laeufe.push_back(rang);
            BeginneVorschaubild(g, k);
            ZeigeVorschaubild(g);
        });
    Modusnummer = 1011;
    Maus(300, 200);
    g.altmovex = -3;
    for (int i = 0; i < 5; ++i)
        AnimatorTimer();
    EXPECT_EQ(laeufe, std::vector<int>{26}); // at rest no frame follows the first
    Maus(301, 200);
    AnimatorTimer();
    g.altmovex = -1000; // a sentinel draws once more
    AnimatorTimer();
    AnimatorTimer();
    EXPECT_EQ(laeufe, (std::vector<int>{26, 26, 26}));
    // Before the first click the tool redraws without a move, but only while what it draws
    // changes: after the tool value, then the construction state changed, its frame (and one
    // more, which reads the readout the first wrote) and none at rest.
    const auto Ruhig = [&laeufe] {
        laeufe.clear();
        for (int i = 0; i < 3; ++i)
            AnimatorTimer();
        const std::vector<int> bisher = laeufe;
        for (int i = 0; i < 5; ++i)
            AnimatorTimer();
        EXPECT_EQ(laeufe, bisher);
        return bisher;
    };
    Modusnummer = 1010;
    for (const bool flagge : {false, true}) {
        if (flagge)
            Flagge.x += 1;
        const std::vector<int> frames = Ruhig();
        EXPECT_FALSE(frames.empty()) << flagge;
        EXPECT_LE(frames.size(), 2u) << flagge;
        EXPECT_EQ(std::count(frames.begin(), frames.end(), 44), std::ptrdiff_t(frames.size())) << flagge;
    }
    // The tangent section of explicit rows, not the one of curves; a family redraws at rest
    // when its parameter changed.
    laeufe.clear();
    Modul(mFunktionen);
    AktuelleFunktion->SetzeGleichung(QStringLiteral("f(x) = x^2"));
    Modusnummer = 4;
    AnimatorTimer();
    AnimatorTimer();
    EXPECT_EQ(laeufe, std::vector<int>{36});
    std::unique_ptr<TTraceParam> trace(new TTraceParam);
    trace->Edit->setText(QStringLiteral("1"));
    Form1->Zustand = QStringLiteral(" Funktionenschar ");
    AnimatorTimer();
    AnimatorTimer();
    EXPECT_EQ(laeufe, (std::vector<int>{36, 36}));
    trace->Edit->setText(QStringLiteral("2"));
    AnimatorTimer();
    AnimatorTimer();
    Form1->Zustand = QStringLiteral(" Funktion ");
    EXPECT_EQ(laeufe, (std::vector<int>{36, 36, 36}));
    // A value no family owns draws nothing.
    laeufe.clear();
    Modusnummer = 82;
    AnimatorTimer();
    EXPECT_TRUE(laeufe.empty());
}

TEST_F(Animatortakt, TheFrameSurvivesThePaintEventAndHonoursTheClickAnimation)
{
    TGraphik &g = *Graphik;
    g.show();
    g.GraphikResize();
    QCoreApplication::processEvents();
    g.u1 = -5, g.u2 = 6, g.v1 = 7, g.v2 = -2;
    SetzeVorschau(26, [&g](TVorschaukontext &k) {
        BeginneVorschaubild(g, k);
        Bildschirmbitmap->Canvas.Pen.Color = clRed;
        Bildschirmbitmap->Canvas.Pen.Width = 1;
        Bildschirmbitmap->Canvas.MoveTo(10, 10);
        Bildschirmbitmap->Canvas.LineTo(40, 10);
        ZeigeVorschaubild(g);
    });
    Modusnummer = 1011;
    Maus(100, 100);
    g.altmovex = -3;
    AnimatorTimer();
    EXPECT_EQ(g.altmovex, 100);
    EXPECT_EQ(g.altmovey, 100);
    g.PaintBox1->repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(g.PaintBox1->Angezeigt().pixel(20, 10) & 0xFFFFFF, 0xFF0000u);
    // While a click animation owns the paint box the frame is drawn but not shown.
    g.GraphikResize();
    g.Animation = true;
    Maus(101, 100);
    AnimatorTimer();
    EXPECT_NE(g.PaintBox1->Angezeigt().pixel(20, 10) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(Bildschirmbitmap->Image().pixel(20, 10) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(g.altmovex, 101);
    g.Animation = false;
}

// The triangle tool before its first click draws its frame without a move of the pointer, but a
// pointer at rest costs the tick, not a frame: a new frame comes only for a new picture of the
// drawing (which shows no preview), a changed construction state, a moved pointer, or the end of
// a click animation. (Each tick showed a new frame: up to 14 % of a core at rest.)
TEST_F(Animatortakt, AToolBeforeItsFirstClickShowsANewFrameOnlyWhenItWouldDiffer)
{
    TGraphik &g = *Graphik;
    g.show();
    g.GraphikResize();
    QCoreApplication::processEvents();
    Massstab();
    TPaintBox &box = *g.PaintBox1;
    // The picture the paint box shows after a change and two ticks (the frame, and one more
    // that reads the readout the first wrote): no tick after them shows another.
    const auto Ruhig = [&box] {
        AnimatorTimer();
        AnimatorTimer();
        const quint64 bild = box.Bildnummer();
        for (int i = 0; i < 10; ++i)
            AnimatorTimer();
        EXPECT_EQ(box.Bildnummer(), bild);
        return bild;
    };
    Modusnummer = mdDreieck;
    Maus(300, 200);
    g.altmovex = -3;
    quint64 bild = Ruhig();
    const QImage vorschau = box.Angezeigt();
    EXPECT_EQ(g.altmovex, 300);

    // The drawing redrawn shows no preview; the next tick shows the same frame again.
    g.GraphikResize();
    Massstab();
    EXPECT_NE(box.Angezeigt(), vorschau);
    EXPECT_NE(Ruhig(), bild);
    EXPECT_EQ(box.Angezeigt(), vorschau);
    bild = box.Bildnummer();

    // So does a paint event that composes the picture anew (an exposure).
    QCoreApplication::processEvents();
    box.repaint();
    EXPECT_NE(box.Bildnummer(), bild);
    EXPECT_NE(Ruhig(), bild);
    EXPECT_EQ(box.Angezeigt(), vorschau);
    bild = box.Bildnummer();

    // The construction state changed from elsewhere (a kit computes its figure into it).
    Flagge.x5 += 1;
    EXPECT_NE(Ruhig(), bild);
    bild = box.Bildnummer();

    // The pointer moved.
    Maus(340, 200);
    EXPECT_NE(Ruhig(), bild);
    EXPECT_NE(box.Angezeigt(), vorschau);
    bild = box.Bildnummer();

    // While a click animation owns the paint box nothing is shown; at its end the frame is.
    g.Animation = true;
    Flagge.x6 += 1;
    EXPECT_EQ(Ruhig(), bild);
    g.Animation = false;
    EXPECT_NE(Ruhig(), bild);
}

// A tool waiting with the pointer at rest: the timer stops after a few ticks that changed
// nothing, and starts again with the user's input anywhere (a kit's field) and with a new
// picture of the drawing; a timer the program stopped itself stays stopped. A moving pointer
// keeps it running.
TEST_F(Animatortakt, TheTickRestsWithThePointerAndWakesWithInputOrANewPicture)
{
    TGraphik &g = *Graphik;
    g.show();
    g.GraphikResize();
    QCoreApplication::processEvents();
    Massstab();
    Modusnummer = mdDreieck;
    const auto ruht = [&g] {
        g.Animator->start();
        for (int i = 0; i < 10 && g.Animator->isActive(); ++i)
            AnimatorTimer();
        return !g.Animator->isActive();
    };
    Maus(300, 200);
    ASSERT_TRUE(ruht()) << "the tick never rests";

    // A moving pointer: every tick sees it move.
    g.Animator->start();
    for (int i = 0; i < 10; ++i) {
        Maus(300 + i, 200);
        AnimatorTimer();
    }
    EXPECT_TRUE(g.Animator->isActive());

    // A key typed anywhere (here into a field of the main window) wakes it.
    ASSERT_TRUE(ruht());
    QKeyEvent taste(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    QLineEdit feld;
    QCoreApplication::sendEvent(&feld, &taste);
    EXPECT_TRUE(g.Animator->isActive()) << "a key left the tick at rest";

    // A new picture of the drawing wakes it.
    ASSERT_TRUE(ruht());
    g.GraphikResize();
    g.PaintBox1->repaint();
    EXPECT_TRUE(g.Animator->isActive()) << "a new picture left the tick at rest";

    // Stopped by the program (another module, a dialog that holds the view): input does not
    // start it.
    ASSERT_TRUE(ruht());
    g.Animator->start();
    AnimatorTimer();
    g.Animator->stop();
    QCoreApplication::sendEvent(&feld, &taste);
    EXPECT_FALSE(g.Animator->isActive());

    // Without a tool that previews there is nothing to wake for.
    ASSERT_TRUE(ruht());
    Modusnummer = mdKeiner;
    QCoreApplication::sendEvent(&feld, &taste);
    EXPECT_FALSE(g.Animator->isActive());
}

TEST_F(Animatortakt, InTheSpaceModuleTheTickTurnsTheViewerAndShowsItsAngles)
{
    TGraphik &g = *Graphik;
    int gezeigt = 0;
    TDienstErsatz ersatz(&TDienste::ZeigeBlickwinkel, std::function<void()>([&gezeigt] { ++gezeigt; }));
    Modul(mRaummodul);
    ASSERT_TRUE(g.Rot3D1);
    g.Animator->stop();
    g.Rot3D1->SetViewAngles(100, 0, 50);
    Plot3dSpeicher2.rotzahl = 0;
    Modusnummer = 1011;
    AnimatorTimer();
    EXPECT_EQ(g.Rot3D1->GetViewAngleZ(), 50);
    EXPECT_EQ(Plot3dSpeicher2.ViewAngleX, 100);
    EXPECT_EQ(Plot3dSpeicher2.ViewAngleZ, 50);
    EXPECT_EQ(gezeigt, 1);
    Plot3dSpeicher2.rotzahl = 1;
    AnimatorTimer();
    EXPECT_NEAR(g.Rot3D1->GetViewAngleZ(), 49.8, 1e-9);
    EXPECT_NEAR(Plot3dSpeicher2.ViewAngleZ, 49.8, 1e-9);
    EXPECT_EQ(gezeigt, 2);
}

} // namespace

namespace {

TEST_F(Animatortakt, PromptBoxOverTheRestoredDrawingUnlessRechteck1IsDown)
{
    TGraphik &g = *Graphik;
    g.GraphikResize();
    Modusnummer = 1020;
    g.modeanzeige();
    EXPECT_EQ(Bildschirmbitmap->Image().pixel(7, 7) & 0xFFFFFF, 0xFFFFD2u);
    const bool pruefbar = g.Rechteck1->isCheckable();
    g.Rechteck1->setCheckable(true);
    g.Rechteck1->setChecked(true);
    g.modeanzeige();
    EXPECT_EQ(Bildschirmbitmap->Image(), Zeichenbitmap->Image());
    EXPECT_EQ(Bildschirmbitmap->Canvas.Brush.Style, bsSolid);
    EXPECT_EQ(Bildschirmbitmap->Canvas.Brush.Color, 0xFFFFFFu);
    g.Rechteck1->setChecked(false);
    g.Rechteck1->setCheckable(pruefbar);
    // No tool, no box.
    Modusnummer = 1;
    g.modeanzeige();
    EXPECT_EQ(Bildschirmbitmap->Image(), Zeichenbitmap->Image());
}

} // namespace

namespace {

TEST_F(Animatortakt, AFamilyParameterThatIsNoNumberCountsAsZeroAndStaysAsTyped)
{
    TGraphik &g = *Graphik;
    std::unique_ptr<TTraceParam> trace(new TTraceParam);
    Modul(mFunktionen);
    Massstab();
    AktuelleFunktion->SetzeGleichung(QStringLiteral("f(x,a) = a*x^2"));
    Form1->Zustand = QStringLiteral(" Funktionenschar ");
    Modusnummer = 3;
    g.TrackBar3->setValue(2);
    Maus(350, 135); // x = 2
    trace->Edit->setText(QStringLiteral("-"));
    AnimatorTimer();
    EXPECT_EQ(trace->Edit->text(), QStringLiteral("-"));
    EXPECT_EQ(g.AnzeigeR, QStringLiteral("0,00"));
    trace->Edit->setText(QStringLiteral("-2"));
    AnimatorTimer();
    EXPECT_EQ(g.AnzeigeR, QStringLiteral("-8,00"));
    Form1->Zustand = QStringLiteral(" Funktion ");
}

} // namespace
