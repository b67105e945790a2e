#include "document/document_globals.h"
#include "painter/line_primitives.h"
#include "painter/painter_sections.h"
#include "painter_fixture.h"

#include "platform/canvas.h"
#include "platform/core/numbers.h"

namespace {

// Plane geometry drawn into a picture of 20 pixels per centimetre, one unit per cm.
class PlaneGeometry : public PainterTest
{
protected:
    void SetUp() override
    {
        PainterTest::SetUp();
        Fenster(-5, 10, 10, -5, 300, 300);
        separator_ = DecimalSeparator();
        SetDecimalSeparator(QLatin1Char('.'));
    }
    void TearDown() override
    {
        SetDecimalSeparator(separator_);
        PainterTest::TearDown();
    }

    // Record index shown with these corners.
    TVieleck &Vieleck(int index, std::initializer_list<std::pair<double, double>> ecken)
    {
        TVieleck &v = Vielecke[index];
        v.Mode = 1;
        v.ecken = int(ecken.size());
        int i = 1;
        for (const auto &[x, y] : ecken) {
            v.Punkt[i].xStr = QString::number(x);
            v.Punkt[i].yStr = QString::number(y);
            ++i;
        }
        v.gefuellt = 1;
        return v;
    }

    TColor Farbe(double x, double y)
    {
        return bild_->Canvas.Pixels(GibBildX(*kontext_, x), GibBildY(*kontext_, y));
    }

    // Pixels of colour c in the whole picture.
    int Anzahl(TColor c)
    {
        int n = 0;
        for (int y = 0; y < Bild().height(); ++y)
            for (int x = 0; x < Bild().width(); ++x)
                n += bild_->Canvas.Pixels(x, y) == c;
        return n;
    }

    QChar separator_;
};

TEST_F(PlaneGeometry, CornerMeasuresOfASquareInBothOrientations)
{
    TVieleck &v = Vieleck(30, {{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    ZeichneVielecke(Kontext(false));
    for (int i = 1; i <= 4; ++i) {
        EXPECT_NEAR(v.Punkt[i].winkelP, 90, 1e-5) << i;
        EXPECT_NE(v.Punkt[i].winkelP, 90.0) << i; // single precision leaves its trace
        EXPECT_DOUBLE_EQ(v.Punkt[i].laengeP, 2) << i;
        EXPECT_FALSE(v.Punkt[i].merke) << i;
    }
    TVieleck &w = Vieleck(31, {{0, 0}, {0, 2}, {2, 2}, {2, 0}});
    ZeichneVielecke(Kontext(false));
    for (int i = 1; i <= 4; ++i) {
        EXPECT_NEAR(w.Punkt[i].winkelP, 90, 1e-5) << i;
        EXPECT_TRUE(w.Punkt[i].merke) << i;
    }
    // A concave corner: 270 degrees at corner 4.
    TVieleck &u = Vieleck(32, {{0, 0}, {2, 1}, {0, 2}, {1, 1}});
    ZeichneVielecke(Kontext(false));
    EXPECT_NEAR(u.Punkt[4].winkelP, 270, 1e-4);
}

TEST_F(PlaneGeometry, CentroidIsMarkedAndStoredAsText)
{
    TVieleck &v = Vieleck(40, {{0, 0}, {6, 0}, {0, 3}});
    v.Farbe = clBlack;
    v.Punkt[4].fuell = 5;
    v.Punkt[4].Ort = 2;
    v.Punkt[4].Farbe = clRed;
    ZeichneVielecke(Kontext(false));
    EXPECT_EQ(v.Punkt[4].xStr, QStringLiteral("2"));
    EXPECT_EQ(v.Punkt[4].yStr, QStringLiteral("1"));
    EXPECT_EQ(Farbe(2, 1), clRed);
    const int X = GibBildX(*kontext_, 2), Y = GibBildY(*kontext_, 1);
    int rot = 0;
    for (int y = Y - 2; y <= Y + 2; ++y)
        for (int x = X - 2; x <= X + 2; ++x)
            rot += bild_->Canvas.Pixels(x, y) == clRed;
    EXPECT_EQ(rot, 3); // two strokes through the centre, each leaving out its end pixel
    EXPECT_EQ(Farbe(2, 1.15), clWhite);
    EXPECT_EQ(Farbe(2.15, 1), clWhite);
    EXPECT_TRUE(v.Figurgezeichnet);
}

TEST_F(PlaneGeometry, EulerLineIsLeftOutForAnEquilateralTriangle)
{
    TVieleck &v = Vieleck(41, {{0, 0}, {4, 0}, {2, 2 * std::sqrt(3.0)}});
    v.Winkel[5].fuell = 5;
    v.Winkel[5].Farbe = clRed;
    v.Winkel[6].fuell = 5;
    v.Winkel[6].Farbe = clBlue;
    ZeichneVielecke(Kontext(false));
    EXPECT_EQ(Anzahl(clRed), 0);
    EXPECT_GT(Anzahl(clBlue), 0); // the incircle is drawn

    // A right triangle has an Euler line through its circumcentre (2 | 1.5) and A.
    Fenster(-5, 10, 10, -5, 300, 300);
    Vielecke[41] = TVieleck();
    TVieleck &w = Vieleck(42, {{0, 0}, {4, 0}, {0, 3}});
    w.Winkel[5].fuell = 5;
    w.Winkel[5].Farbe = clRed;
    w.Winkel[5].art2 = 2;
    ZeichneVielecke(Kontext(false));
    EXPECT_EQ(Farbe(1, 0.75), clRed);
}

TEST_F(PlaneGeometry, RecordsWithMoreThanEightCornersAreSkipped)
{
    TVieleck &v = Vieleck(33, {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {3, 3}, {2, 4}, {1, 4}, {0, 3},
                               {-1, 2}, {-1, 1}, {-1, 0.5}, {-0.5, 0}});
    v.Farbe = clRed;
    v.Punkt[1].fuell = 5;
    ASSERT_EQ(v.ecken, 12);
    ZeichneVielecke(Kontext(false));
    ZeichneVielecke(Kontext(true));
    EXPECT_FALSE(v.Figurgezeichnet);
    EXPECT_EQ(Gezeichnet(Bild(), Bild().rect()), 0);
}

TEST_F(PlaneGeometry, DrawnFlagOnlyWhenSomethingWasDrawn)
{
    // No corners at all: nothing is drawn, so the captions must not label it.
    TVieleck &leer = Vieleck(34, {{0, 0}, {1, 0}, {0, 1}});
    leer.ecken = 0;
    // An angle with both legs and its marks hidden draws nothing either.
    TVieleck &winkel = Vieleck(10, {{0, 0}, {1, 0}, {0, 1}});
    // A triangle with its outline is drawn.
    TVieleck &dreieck = Vieleck(43, {{3, 3}, {5, 3}, {3, 5}});
    // A record with a coordinate that is no number is skipped; the next is drawn.
    TVieleck &falsch = Vieleck(35, {{0, 0}, {1, 0}, {0, 1}});
    falsch.Punkt[2].yStr = QStringLiteral("abc");
    ZeichneVielecke(Kontext(false));
    EXPECT_FALSE(leer.Figurgezeichnet);
    EXPECT_FALSE(winkel.Figurgezeichnet);
    EXPECT_TRUE(dreieck.Figurgezeichnet);
    EXPECT_FALSE(falsch.Figurgezeichnet);
    winkel.zeigschenkel1 = 1;
    ZeichneVielecke(Kontext(false));
    EXPECT_TRUE(winkel.Figurgezeichnet);
}

TEST_F(PlaneGeometry, WhiteFillsAreStoredAsNearWhite)
{
    Ellipsen[1].Farbe = clWhite;
    Ellipsen[1].Radius = QStringLiteral("1");
    Ellipsen[1].rechts = QStringLiteral("1");
    Ellipsen[1].oben = QStringLiteral("1");
    Punkte[11].xStr = QStringLiteral("2");
    Punkte[11].yStr = QStringLiteral("2");
    Ellipsen[2].Farbe = clRed;
    TVieleck &v = Vieleck(36, {{0, 0}, {1, 0}, {0, 1}});
    v.Farbe2 = clWhite;
    v.gefuellt = 0;
    TZeichenkontext &k = Kontext(false);
    ZeichneKreise(k, false);
    ZeichneVielecke(k);
    EXPECT_EQ(Ellipsen[1].Farbe, 0xFBFBFBu);
    EXPECT_EQ(Ellipsen[2].Farbe, clRed);
    EXPECT_EQ(v.Farbe2, 0xFBFBFBu);
    EXPECT_TRUE(Ellipsen[1].kreisgezeichnet);
    EXPECT_EQ(Farbe(2, 2), 0xFBFBFBu);
    EXPECT_EQ(Farbe(0.2, 0.2), clWhite); // the polygon is painted as read this time
}

TEST_F(PlaneGeometry, CircleLoopsFollowVorneAndTheFillCode)
{
    for (int nr : {1, 2}) {
        Ellipsen[nr].Farbe = nr == 1 ? clRed : clBlue;
        Ellipsen[nr].Radius = QStringLiteral("2");
        Ellipsen[nr].rechts = QStringLiteral("1");
        Ellipsen[nr].oben = QStringLiteral("0.5");
        Punkte[10 + nr].xStr = QString::number(3 * nr);
        Punkte[10 + nr].yStr = QStringLiteral("2");
    }
    Ellipsen[1].unten = true;
    Ellipsen[2].id = 1;
    ZeichneKreise(Kontext(true), true);
    EXPECT_EQ(Farbe(3, 2), clRed);
    EXPECT_EQ(Farbe(3.8, 2), clRed);
    EXPECT_EQ(Farbe(3, 2.7), clWhite); // an ellipse, half as high as wide
    EXPECT_EQ(Farbe(6, 2), clWhite);   // hidden
    ZeichneKreise(Kontext(false), true);
    EXPECT_TRUE(Ellipsen[1].kreisgezeichnet);
    EXPECT_FALSE(Ellipsen[2].kreisgezeichnet);
}

TEST_F(PlaneGeometry, TwoPointFiguresAndTheirBorders)
{
    auto figur = [&](int i, int art, double x1, double y1, double x2, double y2) -> TFigur & {
        TFigur &f = Figuren[i];
        f.Mode = 1;
        f.Art = art;
        f.Farbe = clRed;
        f.Gestrichelt = 2;
        f.Punkt1.xStr = QString::number(x1);
        f.Punkt1.yStr = QString::number(y1);
        f.Punkt2.xStr = QString::number(x2);
        f.Punkt2.yStr = QString::number(y2);
        return f;
    };
    // P1 = P2: nothing, not even the end marks.
    TFigur &gleich = figur(1, 0, 1, 1, 1, 1);
    gleich.Punkt1.fuell = 5;
    ZeichneZweipunktfiguren(Kontext(false));
    EXPECT_FALSE(gleich.liniegezeichnet);
    EXPECT_EQ(Gezeichnet(Bild(), Bild().rect()), 0);

    // A ray starting right of the view and pointing right draws nothing.
    Figuren[1] = TFigur();
    TFigur &weg = figur(2, 2, 12, 2, 14, 2);
    ZeichneZweipunktfiguren(Kontext(false));
    EXPECT_FALSE(weg.liniegezeichnet);
    EXPECT_EQ(Gezeichnet(Bild(), Bild().rect()), 0);
    // Pointing left it reaches the left edge.
    figur(2, 2, 12, 2, 10, 2);
    TZeichenkontext &k = Kontext(false);
    ZeichneZweipunktfiguren(k);
    EXPECT_TRUE(weg.liniegezeichnet);
    EXPECT_EQ(bild_->Canvas.Pixels(1, GibBildY(k, 2)), clRed);
    EXPECT_EQ(Farbe(5, 2), clRed);

    // A ray starting on the top edge and pointing up draws nothing (strict tests).
    Figuren[2] = TFigur();
    Fenster(-5, 10, 10, -5, 300, 300);
    TFigur &oben = figur(3, 2, 1, 10, 1, 12);
    ZeichneZweipunktfiguren(Kontext(false));
    EXPECT_FALSE(oben.liniegezeichnet);

    // A line crosses the whole view; records beyond 80 are never drawn.
    Figuren[3] = TFigur();
    figur(4, 1, 0, 0, 1, 1);
    figur(81, 0, 0, 5, 5, 5);
    TZeichenkontext &k2 = Kontext(false);
    ZeichneZweipunktfiguren(k2);
    EXPECT_EQ(Farbe(-4.5, -4.5), clRed);
    EXPECT_EQ(Farbe(9.5, 9.5), clRed);
    EXPECT_EQ(Farbe(2.5, 5), clWhite);
    EXPECT_FALSE(Figuren[81].liniegezeichnet);
}

TEST_F(PlaneGeometry, SegmentWithArrowHeadsIsShortenedAtBothEnds)
{
    TFigur &f = Figuren[5];
    f.Mode = 1;
    f.Art = 0;
    f.Farbe = clRed;
    f.Punkt1.Farbe = clBlue;
    f.Gestrichelt = 0;
    f.Punkt1.xStr = QStringLiteral("0");
    f.Punkt1.yStr = QStringLiteral("0");
    f.Punkt2.xStr = QStringLiteral("4");
    f.Punkt2.yStr = QStringLiteral("0");
    f.Punkt1.Ort = 3;
    f.Punkt1.fuell = 5;
    f.Punkt2.fuell = 5;
    ZeichneZweipunktfiguren(Kontext(false));
    EXPECT_TRUE(f.liniegezeichnet);
    EXPECT_EQ(Farbe(2, 0), clRed);
    // The heads are filled in the line colour and 0.2 cm wide.
    EXPECT_EQ(Farbe(3.8, 0.05), clRed);
    EXPECT_EQ(Farbe(0.2, -0.05), clRed);
    EXPECT_EQ(Farbe(3.8, 0.2), clWhite);
    EXPECT_EQ(Anzahl(clBlue), 0);
}

TEST_F(PlaneGeometry, PointMarkersAndTheirAcceptance)
{
    auto punkt = [&](int i, const char *x, const char *y, int fuell) -> TPunkte & {
        TPunkte &p = Punkte[i];
        p.xStr = QString::fromLatin1(x);
        p.yStr = QString::fromLatin1(y);
        p.fuell = fuell;
        p.Farbe = clRed;
        return p;
    };
    TPunkte &kreuz = punkt(1, "1", "1", 1);
    TPunkte &versteckt = punkt(2, "2", "2", 3);
    versteckt.id = 1;
    TPunkte &form5 = punkt(3, "3", "3", 5);
    TPunkte &mitte = punkt(11, "4", "4", 3);
    TPunkte &pi = punkt(21, "PI", "1", 3);
    TPunkte &weit = punkt(41, "5", "5", 3);
    ZeichnePunkte(Kontext(false));
    EXPECT_TRUE(kreuz.punktgezeichnet);
    EXPECT_FALSE(versteckt.punktgezeichnet);
    EXPECT_FALSE(form5.punktgezeichnet);
    EXPECT_FALSE(mitte.punktgezeichnet);
    EXPECT_TRUE(pi.punktgezeichnet);
    EXPECT_FALSE(weit.punktgezeichnet);
    EXPECT_EQ(Farbe(3.14159, 1), clRed);

    // A logarithmic y axis in "Funktionen": y = 0 and a pi form are not drawn, texts unchanged.
    Fenster(-5, 10, 10, -5, 300, 300);
    Achsenreserve[16].Art = 1;
    punkt(1, "1", "0", 1);
    punkt(21, "1", "PI/2", 3);
    TPunkte &gut = punkt(22, "1", "100", 3);
    ZeichnePunkte(Kontext(false));
    EXPECT_FALSE(Punkte[1].punktgezeichnet);
    EXPECT_FALSE(Punkte[21].punktgezeichnet);
    EXPECT_EQ(Punkte[21].yStr, QStringLiteral("PI/2"));
    EXPECT_TRUE(gut.punktgezeichnet);
    EXPECT_EQ(Farbe(1, 2), clRed);
}

TEST_F(PlaneGeometry, ObtuseAltitudeExtendsTheSideAndReachesTheOrthocentre)
{
    // A(0|0), B(4|0), C(-1|2): the foot of hc is (-1|0), outside AB; H = (-1|-2.5).
    TVieleck &v = Vieleck(44, {{0, 0}, {4, 0}, {-1, 2}});
    v.Farbe = clBlue;
    v.Linie[4].fuell = 5;
    v.Linie[4].Farbe = clRed;
    v.Linie[4].art2 = 2;
    v.Punkt[5].fuell = 5;
    v.Punkt[5].Ort = 4; // no marker
    TZeichenkontext &k = Kontext(false);
    ZeichneVielecke(k);
    EXPECT_EQ(Farbe(-1, 1), clRed); // the altitude from C to its foot
    int rot = 0, blau = 0;
    for (int y = GibBildY(k, -0.5); y <= GibBildY(k, -2.3); ++y)
        rot += bild_->Canvas.Pixels(GibBildX(k, -1), y) == clRed;
    for (int x = GibBildX(k, -0.9); x <= GibBildX(k, -0.1); ++x)
        blau += bild_->Canvas.Pixels(x, GibBildY(k, 0)) == clBlue;
    EXPECT_GT(rot, 5);  // dashed on to H
    EXPECT_GT(blau, 3); // side AB extended dashed to the foot
    EXPECT_NEAR(v.Punkt[5].xStr.toDouble(), -1, 1e-12);
    EXPECT_NEAR(v.Punkt[5].yStr.toDouble(), -2.5, 1e-12);
}

TEST_F(PlaneGeometry, InteriorAngleMarkLiesInsideTheTriangle)
{
    TVieleck &v = Vieleck(45, {{0, 0}, {4, 0}, {0, 4}});
    v.Schrift3.size = 8; // radius 0.5 cm
    v.Winkel[1].fuell = 5;
    v.Winkel[1].Farbe2 = clRed;
    v.Winkel[1].Farbe = clBlue;
    v.winkelgefuellt = 0;
    ZeichneVielecke(Kontext(false));
    EXPECT_EQ(Farbe(0.2, 0.2), clRed);
    EXPECT_EQ(Farbe(-0.2, -0.2), clWhite);
    EXPECT_EQ(Farbe(0.7, 0.7), clWhite);

    // Transparent sectors come in pass 1 only.
    Fenster(-5, 10, 10, -5, 300, 300);
    v.winkelgefuellt = 2;
    ZeichneVielecke(Kontext(false));
    EXPECT_EQ(Farbe(0.2, 0.2), clWhite);
    ZeichneVielecke(Kontext(true));
    EXPECT_EQ(Farbe(0.2, 0.2), clRed);
}

} // namespace
