// The previews of the set square, the angle and the arc and of the first corners of every
// figure: one tick with Flagge and the mouse set, then the fields and texts it wrote and the
// pixels where the side of a mark matters.
#include "preview_window_fixture.h"

#include "geometry2d/preview_angle_tools.h"
#include "geometry2d/preview_elements.h"
#include "geometry2d/preview_marks.h"
#include "geometry2d/preview_readout.h"
#include "geometry2d/preview_sectors.h"
#include "geometry2d/preview_tick.h"
#include "shell/settings_record.h"
#include "windows/paint_box.h"

#include <cmath>
#include <numbers>

namespace {

// A colour as the frame's pixels are compared (no alpha).
constexpr QRgb Rgb(int r, int g, int b)
{
    return qRgb(r, g, b) & 0xFFFFFF;
}
constexpr QRgb kOrange = Rgb(255, 128, 0);

// The shared preview window, larger and shown so every mark lies inside the frame, with the
// instruments off, "Geometrie II", the finest snap step and the info box hidden.
class Winkelvorschau : public VorschauFensterTest
{
protected:
    void SetUp() override
    {
        VorschauFensterTest::SetUp();
        TGraphik &g = *Graphik;
        einfach_ = Einstellungen.GeometrieEinfach;
        groesse_ = g.size();
        sichtbar_ = g.isVisible();
        raste_ = g.TrackBar3->value();
        g.show();
        g.resize(1000, 800);
        g.GraphikResize();
        QCoreApplication::processEvents();
        Massstab();
        g.Geodreieckein = false;
        Einstellungen.GeometrieEinfach = false;
        g.TrackBar3->setValue(4); // snap to 1/1000
        // The info box stays hidden, so it covers nothing that is checked here.
        pruefbar_ = g.Rechteck2->isCheckable();
        g.Rechteck2->setCheckable(true);
        g.Rechteck2->setChecked(true);
    }
    void TearDown() override
    {
        TGraphik &g = *Graphik;
        g.resize(groesse_);
        g.setVisible(sichtbar_);
        g.GraphikResize();
        g.TrackBar3->setValue(raste_);
        g.Rechteck2->setChecked(false);
        g.Rechteck2->setCheckable(pruefbar_);
        Einstellungen.GeometrieEinfach = einfach_;
        VorschauFensterTest::TearDown();
    }
    // The mouse on world (x, y), then one tick that draws (the mouse counts as moved).
    static void Takt(double x, double y)
    {
        Graphik->altmovex = -1000;
        Tick(x, y);
    }
    static int S() { return Vorschauschriftgroesse(*Graphik, Graphik->DPIKorrektur); }
    // The point at distance r from pixel m in direction `grad` (counter-clockwise on the screen).
    static QPoint Strahl(QPoint m, double r, double grad)
    {
        const double b = grad * std::numbers::pi / 180;
        return m + QPoint(int(std::lround(r * std::cos(b))), -int(std::lround(r * std::sin(b))));
    }
    // How many of the points at radius r about m, every 5 degrees from `von` to `bis`, show
    // `farbe` within a pixel.
    static int Bogenpunkte(QPoint m, double r, int von, int bis, QRgb farbe)
    {
        int n = 0;
        for (int w = von; w <= bis; w += 5)
            n += Nahe(Strahl(m, r, w), farbe) ? 1 : 0;
        return n;
    }
    // How many pixels of the frame show `farbe`.
    static int Zaehle(QRgb farbe)
    {
        const QImage &bild = Bildschirmbitmap->Image();
        int n = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                n += (bild.pixel(x, y) & 0xFFFFFF) == farbe ? 1 : 0;
        return n;
    }
    static void Winkel(double sx, double sy, double tx, double ty, int richtung)
    {
        Flagge.x = sx, Flagge.y = sy, Flagge.x2 = tx, Flagge.y2 = ty;
        Flagge.richtung = richtung;
    }

private:
    QSize groesse_;
    bool sichtbar_ = false, einfach_ = false, pruefbar_ = false;
    int raste_ = 0;
};

TEST_F(Winkelvorschau, SetSquareMeasuresTheAngleSweptFromTheFirstLeg)
{
    // The tool is chosen through its (hidden) menu item of the graph window.
    QAction *punkt = Graphik->findChild<QAction *>(QStringLiteral("Geodreieck1"));
    ASSERT_NE(punkt, nullptr);
    punkt->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(Modusnummer, 3100);
    Massstab();

    Modusnummer = 3102;
    Winkel(0, 0, 1, 0, 1);
    const struct
    {
        double x, y;
        int richtung;
        const char *text;
    } runde[] = {{-1, 1, 2, "135,0"}, {-1, -1, 3, "225,0"}, {1, -1, 4, "315,0"}, {1, 1, 1, "45,0"}};
    for (const auto &r : runde) {
        Takt(r.x, r.y);
        EXPECT_EQ(Flagge.richtung, r.richtung) << r.text;
        EXPECT_TRUE(Flagge.linksrum);
        EXPECT_EQ(Flagge.winkel1s, QString::fromLatin1(r.text));
        EXPECT_DOUBLE_EQ(Flagge.x3, r.x);
        EXPECT_DOUBLE_EQ(Flagge.y3, r.y);
    }
    // A jump from 45 to 200 degrees between two frames keeps the sense.
    Takt(-2.2, -0.8); // 199.98 degrees
    EXPECT_EQ(Flagge.richtung, 1);
    EXPECT_EQ(Flagge.winkel1s, QStringLiteral("200,0"));

    // The arc covers the swept side: counter-clockwise above the leg, clockwise below it.
    const QPoint s = Pixel(0, 0);
    const double r = Winkelbogenradius(S());
    Winkel(0, 0, 1, 0, 0);
    Takt(1, 1);
    EXPECT_GE(Bogenpunkte(s, r, 10, 35, kOrange), 5);
    EXPECT_EQ(Bogenpunkte(s, r, 60, 300, kOrange), 0);
    Winkel(0, 0, 1, 0, 0);
    Takt(1, -1);
    EXPECT_EQ(Flagge.richtung, -1);
    EXPECT_FALSE(Flagge.linksrum);
    EXPECT_EQ(Flagge.winkel1s, QStringLiteral("45,0"));
    EXPECT_GE(Bogenpunkte(s, r, 325, 350, kOrange), 5);
    EXPECT_EQ(Bogenpunkte(s, r, 60, 300, kOrange), 0);

    // Within 0.6 degrees of the leg: no arc either way, the text still written.
    // (The mouse moves in whole pixels of 0.02 units: 2 pixels up over 230 is 0.498 degrees.)
    for (const auto &[y, richtung] : {std::pair{0.04, 1}, std::pair{-0.04, -1}}) {
        Winkel(0, 0, 1, 0, richtung);
        Takt(4.6, y);
        EXPECT_EQ(Flagge.winkel1s, QStringLiteral("0,5")) << y;
        EXPECT_EQ(Flagge.richtung, richtung) << y;
        EXPECT_EQ(Bogenpunkte(s, r, 5, 355, kOrange), 0) << y;
    }
}

TEST_F(Winkelvorschau, SetSquarePlacingRedrawsAtRestTheFirstLegOnlyAfterAMove)
{
    Takt(1, 2);
    Modusnummer = 3100;
    Flagge.x = 99;
    AnimatorTimer(); // the mouse at rest
    EXPECT_DOUBLE_EQ(Flagge.x, 1);
    EXPECT_DOUBLE_EQ(Flagge.y, 2);

    Modusnummer = 3101;
    Flagge.x = 0, Flagge.y = 0;
    Takt(3, 4);
    EXPECT_DOUBLE_EQ(Flagge.x2, 3);
    EXPECT_DOUBLE_EQ(Flagge.y2, 4);
    Flagge.x2 = 99;
    AnimatorTimer();
    EXPECT_DOUBLE_EQ(Flagge.x2, 99);
}

TEST_F(Winkelvorschau, AngleOpensInTheSenseTheMouseTurns)
{
    Modusnummer = 2102;
    Winkel(0, 0, 2, 0, 0);
    Takt(1, 1);
    EXPECT_EQ(Flagge.richtung, 1);
    Takt(-0.06, 0.34); // 100.01 degrees
    EXPECT_EQ(Flagge.richtung, 2);
    EXPECT_TRUE(Flagge.linksrum);
    EXPECT_EQ(Flagge.winkel1s, QStringLiteral("100,0"));
    EXPECT_DOUBLE_EQ(Flagge.x3, -0.06);

    // Entering with the mouse in the second or third quarter decides nothing yet.
    for (const auto &[x, y] : {std::pair{-1.0, 1.0}, std::pair{-1.0, -1.0}}) {
        Winkel(0, 0, 2, 0, 0);
        Takt(x, y);
        EXPECT_EQ(Flagge.richtung, 0) << y;
        EXPECT_TRUE(Flagge.linksrum);
    }
    // Clockwise from the start: 350 fixes the sense, the swept angle is shown.
    Winkel(0, 0, 2, 0, 0);
    Takt(0.34, -0.06);
    EXPECT_EQ(Flagge.richtung, -1);
    EXPECT_EQ(Flagge.winkel1s, QStringLiteral("10,0"));
    // The mark is an arc; with the instruments a light orange sector under the set square.
    const QRgb hellorange = Rgb(255, 228, 202);
    const QPoint s = Pixel(0, 0);
    const double r = Winkelbogenradius(S());
    EXPECT_GE(Bogenpunkte(s, r, 355, 355, kOrange), 1);
    EXPECT_EQ(Zaehle(hellorange), 0);
    Graphik->Geodreieckein = true;
    Winkel(0, 0, 2, 0, 0);
    Takt(1, 2);
    EXPECT_GT(Zaehle(hellorange), 100);
    EXPECT_EQ(Bild(Strahl(s, r * 0.5, 30)), hellorange);
    EXPECT_NE(Bild(Strahl(s, r * 0.5, 200)), hellorange);
}

TEST_F(Winkelvorschau, WithTheInfoBoxHiddenAnAngleAfterAnArcStillStartsUndecided)
{
    TGraphik &g = *Graphik;
    Modusnummer = 2100;
    // The readout at the point, then the arc's leftover (the one-point frame's info box
    // resets it, the click must not rely on that), then the click.
    const auto klick = [&](double x, double y) {
        const QPoint p = Pixel(x, y);
        Mauszustand.movex = p.x(), Mauszustand.movey = p.y();
        AnimatorTimer();
        Flagge.richtung = -2;
        PaintBox1MouseDown(g.PaintBox1, Qt::LeftButton, Qt::LeftButton, p.x(), p.y());
        Massstab();
    };
    klick(0, 0);
    ASSERT_EQ(Modusnummer, 2101);
    klick(2, 0);
    ASSERT_EQ(Modusnummer, 2102);
    Takt(0.52, 0.3); // 29.98 degrees
    EXPECT_EQ(Flagge.winkel1s, QStringLiteral("30,0"));
    EXPECT_TRUE(Flagge.linksrum);
}

TEST_F(Winkelvorschau, ArcStartPointLiesOnTheCircleTowardsTheMouse)
{
    Modusnummer = 2202;
    Flagge.x = Flagge.y = 0;
    Flagge.x2 = 0, Flagge.y2 = -2; // the radius click
    Flagge.radius = 2;
    Takt(10, 0);
    EXPECT_DOUBLE_EQ(Flagge.x8, 2);
    EXPECT_DOUBLE_EQ(Flagge.y8, 0);
    EXPECT_DOUBLE_EQ(Flagge.x7, 10);
    EXPECT_TRUE(Graphik->mOK);
    Takt(3, 4);
    EXPECT_DOUBLE_EQ(Flagge.x8, 1.2);
    EXPECT_DOUBLE_EQ(Flagge.y8, 1.6);

    EXPECT_EQ(Kreispunktname(QLatin1Char('R'), {2, 0}, false), QStringLiteral("R(2|0)"));
    EXPECT_EQ(Kreispunktname(QLatin1Char('R'), {1.2, 1.6}, false), QStringLiteral("R(1,2|1,6)"));
    EXPECT_EQ(Kreispunktname(QLatin1Char('T'), {std::sqrt(2.0), -0.00049}, false), QStringLiteral("T(1,41|0)"));
    EXPECT_EQ(Kreispunktname(QLatin1Char('R'), {2, 0}, true), QStringLiteral("R"));
    // The mouse on the centre: the centre itself.
    EXPECT_EQ(Kreispunkt({1, 1}, 2, {1.0005, 1}), QPointF(1, 1));

    // The coordinates stand right of R outside "Geometrie I", the letter alone inside it: the
    // frame differs from the drawing behind it there or not.
    const auto rechtsVonR = [&] {
        const QPoint r = Pixel(1.2, 1.6);
        int n = 0;
        for (int x = r.x() + 40; x < r.x() + 80; ++x)
            for (int y = r.y() - 25; y < r.y() + 5; ++y)
                n += Bild({x, y}) != (Zeichenbitmap->Image().pixel(x, y) & 0xFFFFFF) ? 1 : 0;
        return n;
    };
    Takt(6, 8); // R(1,2|1,6); the dotted line to the mouse rises steeply
    EXPECT_GT(rechtsVonR(), 0);
    Einstellungen.GeometrieEinfach = true;
    Takt(6, 8);
    EXPECT_EQ(rechtsVonR(), 0);
}

TEST_F(Winkelvorschau, ArcEndFollowsTheTurningOfTheMouseOnTheCircleOfWorldUnits)
{
    const auto start = [] {
        Modusnummer = 2203;
        Flagge.x = Flagge.y = 0;
        Flagge.radius = 2;
        Flagge.x2 = 2, Flagge.y2 = 0;
        Flagge.richtung = 0;
    };
    start();
    Takt(3, 3);
    EXPECT_NEAR(Flagge.x8, std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(Flagge.y8, std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(Flagge.winkel1, 45, 1e-4);
    EXPECT_EQ(Flagge.richtung, 1);
    EXPECT_EQ(Flagge.winkel1s, QStringLiteral("45,0"));
    Takt(-3, 3);
    EXPECT_NEAR(Flagge.winkel1, 135, 1e-4);
    EXPECT_EQ(Flagge.richtung, 2);
    EXPECT_EQ(Flagge.winkel1s, QStringLiteral("135,0"));
    // Clockwise first: the eighth below R.
    start();
    Takt(3, -3);
    EXPECT_EQ(Flagge.richtung, -1);
    EXPECT_FALSE(Flagge.linksrum);
    EXPECT_EQ(Flagge.winkel1s, QStringLiteral("45,0"));
    const QPoint m = Pixel(0, 0);
    EXPECT_GE(Bogenpunkte(m, 100, 320, 340, kOrange), 3);
    EXPECT_EQ(Bogenpunkte(m, 100, 10, 300, kOrange), 0);
    // Straight up first: no test fires.
    start();
    Takt(0, 3);
    EXPECT_EQ(Flagge.richtung, 0);
    EXPECT_TRUE(Flagge.linksrum);
    EXPECT_EQ(Flagge.winkel1s, QStringLiteral("90,0"));

    // y at half the scale of x: the circle of radius 2 is 200 pixels wide and 100 high; the
    // origin stays on (250, 350) and the mouse straight above it.
    Graphik->v1 = 14, Graphik->v2 = -4;
    start();
    Takt(0, 3);
    const QPoint mitte(GibPixelX(*Graphik, 0), GibPixelY(*Graphik, 0));
    ASSERT_EQ(mitte, QPoint(250, 350));
    EXPECT_NEAR(Flagge.winkel1, 90, 1e-4);
    const double w = std::sqrt(0.5);
    EXPECT_TRUE(Nahe(mitte + QPoint(int(std::lround(100 * w)), -int(std::lround(50 * w))), kOrange));
    EXPECT_TRUE(Nahe(mitte + QPoint(0, -50), kOrange) || Nahe(mitte + QPoint(2, -50), kOrange));
    EXPECT_FALSE(Nahe(mitte + QPoint(int(std::lround(100 * w)), -int(std::lround(100 * w))), kOrange));
}

TEST_F(Winkelvorschau, TriangleShowsItsInteriorAnglesWhicheverWayItWasClicked)
{
    const QRgb fuellungA = Rgb(255, 213, 213);
    const struct
    {
        double bx, by, cx, cy;
        const char *alpha, *beta, *gamma;
    } faelle[] = {{4, 0, 1, 3, "71,6", "45,0", "63,4"}, {1, 3, 4, 0, "71,6", "63,4", "45,0"}};
    for (const auto &f : faelle) {
        Modusnummer = 2302;
        Flagge.x = Flagge.y = 0;
        Flagge.x2 = f.bx, Flagge.y2 = f.by;
        Takt(f.cx, f.cy);
        EXPECT_EQ(Flagge.winkel1s, QString::fromLatin1(f.alpha)) << f.bx;
        EXPECT_EQ(Flagge.winkel3s, QString::fromLatin1(f.beta)) << f.bx;
        EXPECT_EQ(Flagge.winkel2s, QString::fromLatin1(f.gamma)) << f.bx;
        EXPECT_NEAR(Flagge.winkel1 + Flagge.winkel2 + Flagge.winkel3, 180, 1e-3);
        for (double w : {Flagge.winkel1, Flagge.winkel2, Flagge.winkel3})
            EXPECT_LE(w, 180);
        // A's sector lies inside the triangle (its bisector runs at about 36 degrees).
        const double r = Sektorradius(S());
        const QPoint a = Pixel(0, 0);
        EXPECT_EQ(Bild(Strahl(a, r * 0.6, 36)), fuellungA) << f.bx;
        EXPECT_NE(Bild(Strahl(a, r * 0.6, 216)), fuellungA) << f.bx;
        EXPECT_NE(Bild(Strahl(a, r * 0.6, 300)), fuellungA) << f.bx;
    }
    // C on the line through A and B: a half disc at B (which half follows the single-precision
    // angle, 180 and a little), nothing at A and C.
    Flagge.x = Flagge.y = 0;
    Flagge.x2 = 2, Flagge.y2 = 0;
    Takt(4, 0);
    EXPECT_EQ(Flagge.winkel3s, QStringLiteral("180,0"));
    EXPECT_EQ(Flagge.winkel1s, QStringLiteral("0,0"));
    EXPECT_EQ(Flagge.winkel2s, QStringLiteral("0,0"));
    const QRgb fuellungB = Rgb(213, 213, 255);
    const double r = Sektorradius(S());
    const QPoint b = Pixel(2, 0);
    const auto gefuellt = [&](QPoint p, std::initializer_list<int> winkel) {
        int n = 0;
        for (int w : winkel)
            n += Bild(Strahl(p, r * 0.6, w)) == fuellungB ? 1 : 0;
        return n;
    };
    const int oben = gefuellt(b, {30, 60, 120, 150}), unten = gefuellt(b, {210, 240, 300, 330});
    EXPECT_EQ(oben + unten, 4);
    EXPECT_TRUE(oben == 0 || unten == 0);
    for (int w : {30, 150, 210, 330}) {
        EXPECT_NE(Bild(Strahl(Pixel(0, 0), r * 0.6, w)), fuellungA) << w;
        EXPECT_NE(Bild(Strahl(Pixel(4, 0), r * 0.6, w)), Rgb(213, 255, 213)) << w;
    }
}

TEST_F(Winkelvorschau, QuadrilateralAndPolygonShowTheRawAngleAtBOnlyInGeometrieII)
{
    const QRgb fuellung = Rgb(255, 223, 190);
    for (int modus : {2402, 2502}) {
        Modusnummer = modus;
        Flagge.x = Flagge.y = 0;
        Flagge.x2 = 2, Flagge.y2 = 0;
        Flagge.winkel3s = QStringLiteral("alt");
        Einstellungen.GeometrieEinfach = false;
        Takt(2, -2); // clockwise: the reflex angle
        EXPECT_EQ(Flagge.winkel3s, QStringLiteral("270,0")) << modus;
        EXPECT_DOUBLE_EQ(Flagge.x3, 2);
        const double r = Sektorradius(S());
        const QPoint b = Pixel(2, 0);
        EXPECT_EQ(Bild(Strahl(b, r * 0.6, 45)), fuellung) << modus;
        EXPECT_NE(Bild(Strahl(b, r * 0.6, 225)), fuellung) << modus;
        // Geometrie I: no sector and no angle text.
        Einstellungen.GeometrieEinfach = true;
        Flagge.winkel3s = QStringLiteral("alt");
        Takt(2, -2.5);
        EXPECT_EQ(Flagge.winkel3s, QStringLiteral("alt")) << modus;
        EXPECT_NE(Bild(Strahl(b, r * 0.6, 45)), fuellung) << modus;
    }
}

TEST_F(Winkelvorschau, FirstPointStepDrawsTheSegmentWithPinOrCompassesForTheArc)
{
    TGraphik &g = *Graphik;
    for (int modus : {2101, 2201, 2301, 2401, 2501}) {
        Modusnummer = modus;
        Flagge.x = 0, Flagge.y = 0;
        Takt(3, 4);
        EXPECT_DOUBLE_EQ(Flagge.x2, 3) << modus;
        EXPECT_DOUBLE_EQ(Flagge.y2, 4) << modus;
        EXPECT_DOUBLE_EQ(Flagge.radius, 5) << modus;
    }
    // The arc's centre: the pin at the centre and the flag at the mouse without the
    // instruments; the compasses instead of both with them.
    const QImage &fahne = Fahnenbild();
    const QPoint m = Pixel(0, 0), maus = Pixel(3, 4);
    const QPoint tuch(7, 5), kopf(10, 2); // a pixel of the flag's cloth and of the pin's head
    const auto bilder = [&] {
        return std::pair{Bild(maus + tuch - QPoint(4, 33)) == (fahne.pixel(tuch) & 0xFFFFFF),
                         Bild(m + kopf - QPoint(6, 9)) == (Nagelbild().pixel(kopf) & 0xFFFFFF)};
    };
    // The compasses' hinge disc has a colour of its own.
    const auto gelenk = [] { return Zaehle(Rgb(206, 225, 247)); };
    Modusnummer = 2201;
    Takt(3, 4);
    EXPECT_EQ(bilder(), std::pair(true, true));
    EXPECT_EQ(gelenk(), 0);
    g.Geodreieckein = true;
    Takt(3, 4);
    EXPECT_EQ(bilder(), std::pair(false, false));
    EXPECT_GT(gelenk(), 0);
}

TEST(Geodreieckseite, TheScaleFacesTheSweptAngle)
{
    const QPointF s(1, 1);
    EXPECT_TRUE(Geodreieckseite(true, s, {2, 0}));
    EXPECT_FALSE(Geodreieckseite(true, s, {0, 5}));
    EXPECT_TRUE(Geodreieckseite(true, s, {1, 2}));  // straight above
    EXPECT_FALSE(Geodreieckseite(true, s, {1, 0})); // straight below
    EXPECT_FALSE(Geodreieckseite(false, s, {2, 0}));
    EXPECT_TRUE(Geodreieckseite(false, s, {0, 5}));
}

} // namespace
