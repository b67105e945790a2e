#include "axes/scale.h"
#include "windows/graph_layout.h"

#include <gtest/gtest.h>

namespace {

TEST(Freiflaeche, StartsBelowTheTopRowAndRightOfTheToolStrip)
{
    TFreiflaecheEingabe e;
    e.troupbox1 = QRect(8, 2, 290, 84);
    e.clientBreite = 707;
    e.statusBarOben = 668;
    e.tabLinksBreite = 58;
    e.interaktiv = true;
    TFreiflaeche f = BerechneFreiflaeche(e);
    EXPECT_EQ(f.oben, 2 + 84 + 8);
    EXPECT_EQ(f.links, 8 + 8 + 58);
    EXPECT_EQ(f.breite, 707 - 8 - 74 - 10);
    EXPECT_EQ(f.hoehe, 668 - 8 - 94 - 10);

    e.interaktiv = false;
    f = BerechneFreiflaeche(e);
    EXPECT_EQ(f.links, 8);

    // The module tabs at the left edge narrow the margin.
    e.tabSet1Sichtbar = true;
    e.tabSet1Breite = 5;
    f = BerechneFreiflaeche(e);
    EXPECT_EQ(f.oben, 2 + 84 + 3);

    e.statusBarOben = 50;
    EXPECT_EQ(BerechneFreiflaeche(e).hoehe, 1);
}

// A narrow margin (the module tabs of "Vollbild" beside the window's edge) still leaves the
// upper arrow below the top row and the controls under the drawing above the status bar.
TEST(Freiflaeche, KeepsTheArrowsAndTheButtonsUnderTheDrawingClearOfTheBars)
{
    TFreiflaecheEingabe e;
    e.troupbox1 = QRect(30, 43, 290, 105);
    e.clientBreite = 1500;
    e.statusBarOben = 900;
    e.tabSet1Sichtbar = true;
    e.tabSet1Breite = 20;
    e.pfeilHoehe = 17;
    e.untenHoehe = 20;
    const TFreiflaeche f = BerechneFreiflaeche(e);
    const int T = f.oben + 4; // the drawing's top when it takes the whole height
    EXPECT_GE(T - e.pfeilHoehe, 43 + 105);
    EXPECT_LE(T + f.hoehe + e.untenHoehe, e.statusBarOben);
    // A wide margin keeps the formula's own places.
    e.tabSet1Sichtbar = false;
    const TFreiflaeche g = BerechneFreiflaeche(e);
    EXPECT_EQ(g.oben, 43 + 105 + 30);
    EXPECT_EQ(g.hoehe, 900 - 30 - g.oben - 10);
}

TEST(Freiflaeche, LeavesRoomForTheLeftArrowBesideTheToolStrip)
{
    TFreiflaecheEingabe e;
    e.troupbox1 = QRect(8, 2, 290, 84);
    e.clientBreite = 707;
    e.statusBarOben = 668;
    e.tabLinksBreite = 58;
    e.pfeilBreite = 15;
    e.interaktiv = true;
    // The drawing area starts 4 pixels right of the free area; the arrow stands left of it
    // and must clear the strip's right edge at 8 + 58.
    const int L = BerechneFreiflaeche(e).links + 4;
    EXPECT_GT(L - e.pfeilBreite, 8 + 58);
    // Without the strip the arrow stays inside the window.
    e.interaktiv = false;
    EXPECT_GE(BerechneFreiflaeche(e).links + 4 - e.pfeilBreite, 0);
    // The right arrow, just right of the widest drawing area, stays inside the window too.
    for (const bool strip : {false, true}) {
        e.interaktiv = strip;
        const TFreiflaeche f = BerechneFreiflaeche(e);
        EXPECT_LE(f.links + 4 + f.breite + e.pfeilBreite, e.clientBreite) << strip;
    }
    // A narrow arrow changes nothing of the rule.
    e.interaktiv = true;
    e.pfeilBreite = 0;
    EXPECT_EQ(BerechneFreiflaeche(e).links, 8 + 8 + 58);
}

TEST(Zeichenflaeche, KeepsTheAspectAndCentres)
{
    // 13 x 9 in 700 x 400: e = 1.444 < 1.75, full height, centred horizontally.
    const TFreiflaeche f{10, 20, 700, 400};
    const QRect box = BerechneZeichenflaeche(13.0 / 9.0, f);
    EXPECT_EQ(box.height(), 400);
    EXPECT_EQ(box.width(), 578);
    EXPECT_EQ(box.top(), 20 + 4);
    EXPECT_EQ(box.left(), 61 + 10 + 4);  // Round((700 - 577.8) / 2) = 61

    // Relatively wider picture: full width, centred vertically.
    const QRect breit = BerechneZeichenflaeche(4.0, f);
    EXPECT_EQ(breit.width(), 700);
    EXPECT_EQ(breit.height(), 175);
    EXPECT_EQ(breit.left(), 10 + 4);
    EXPECT_EQ(breit.top(), 132 + 4);  // Round(112.5 + 20) = 132: halves go to even
}

TEST(Zeichenflaeche, SmallFreeAreaGivesTenByTen)
{
    EXPECT_EQ(BerechneZeichenflaeche(1.0, {0, 0, 24, 300}).size(), QSize(10, 10));
    EXPECT_EQ(BerechneZeichenflaeche(1.0, {0, 0, 300, 24}).size(), QSize(10, 10));
    EXPECT_EQ(BerechneZeichenflaeche(1.0, {0, 0, -40, 1}).size(), QSize(10, 10));
    EXPECT_EQ(BerechneZeichenflaeche(1.0, {0, 0, 25, 25}).size(), QSize(25, 25));
}

TEST(Massstab, UnusableExtentsFallBackToTheStartExtents)
{
    struct TFall
    {
        int u1, u2, v1, v2;
        bool vergroessert;
        int eu1, eu2, ev1, ev2;
    };
    const TFall faelle[] = {
        {-5, 6, 3, 3, false, -5, 6, 7, -2},   // equal top and bottom
        {2, 2, 7, -2, false, -5, 6, 7, -2},   // equal left and right
        {6, -5, 7, -2, true, -6, 7, 7, -2},   // reversed horizontally
        {-5, 6, -2, 7, false, -5, 6, 7, -2},  // reversed vertically
        {-1, 30, 20, -4, false, -1, 30, 20, -4},  // usable: unchanged
        {-2147483647 - 1, 2147483647, 2147483647, -2147483647 - 1, false,
         -2147483647 - 1, 2147483647, 2147483647, -2147483647 - 1},  // huge but usable
    };
    for (const TFall &f : faelle) {
        TMassstab m;
        m.u1 = f.u1;
        m.u2 = f.u2;
        m.v1 = f.v1;
        m.v2 = f.v2;
        m.KorrigiereAusdehnung(f.vergroessert);
        EXPECT_EQ(m.u1, f.eu1);
        EXPECT_EQ(m.u2, f.eu2);
        EXPECT_EQ(m.v1, f.ev1);
        EXPECT_EQ(m.v2, f.ev2);
        EXPECT_GT(m.Seitenverhaeltnis(), 0.0);
    }
}

TBegleiterEingabe Eingabe()
{
    TBegleiterEingabe e;
    e.box = QRect(100, 100, 550, 450);  // 11 x 9 units of 50 pixels
    e.u1 = -5;
    e.u2 = 6;
    e.v1 = 7;
    e.v2 = -2;
    e.knoepfe = GibKnopfgroessen(false);
    e.panelTouch = QSize(120, 26);
    e.panelStreckenzug = QSize(80, 20);
    return e;
}

TEST(Begleiter, ScaleBarUnderTheBoxOneUnitOrOneInch)
{
    TBegleiterEingabe e = Eingabe();
    TBegleiter b = BerechneBegleiter(e);
    EXPECT_EQ(b.shape6, QRect(650 - 51, 556, 51, 3));
    EXPECT_EQ(b.cm3, QRect(599 - 38 - 2, 550, 38, 16));
    EXPECT_EQ(b.youtube.topLeft(), QPoint(b.cm3.left() - 45, b.cm3.top()));
    EXPECT_EQ(b.geo.topLeft(), QPoint(b.youtube.left() - 39, b.cm3.top()));

    e.zoll = true;
    e.gross = true;
    b = BerechneBegleiter(e);
    EXPECT_EQ(b.shape6.width(), 102);
    EXPECT_EQ(b.shape6.height(), 4);

    e.youtubeRechts = true;
    b = BerechneBegleiter(e);
    EXPECT_EQ(b.youtube.left(), 650 - 45);
}

TEST(Begleiter, ShiftArrowsFollowTheAxes)
{
    TBegleiterEingabe e = Eingabe();
    TBegleiter b = BerechneBegleiter(e);
    // x-axis 7 units below the top: 7/9 * 450 = 350.
    EXPECT_EQ(b.pfeilr, QRect(650, 100 + 350 - 11 - 1, 15, 23));
    EXPECT_EQ(b.pfeill.topLeft(), QPoint(100 - 15, b.pfeilr.top()));
    // y-axis 5 units right of the left edge: 250.
    EXPECT_EQ(b.pfeilo, QRect(100 + 250 - 11, 100 - 15, 23, 15));
    EXPECT_EQ(b.pfeilu.topLeft(), QPoint(b.pfeilo.left(), 550));

    // x-axis above the visible area: one unit below the top edge.
    e.v1 = 0;
    e.v2 = -9;
    b = BerechneBegleiter(e);
    EXPECT_EQ(b.pfeilr.top(), 100 + 50 - 11 - 1);
    // x-axis below: one unit above the bottom edge.
    e.v1 = 12;
    e.v2 = 3;
    b = BerechneBegleiter(e);
    EXPECT_EQ(b.pfeilr.top(), 100 + 400 - 11 - 1);
    // y-axis right of the area: one unit left of the right edge.
    e.u1 = -14;
    e.u2 = -3;
    b = BerechneBegleiter(e);
    EXPECT_EQ(b.pfeilo.left(), 100 + 500 - 11);
}

// A drawing 3, 4 or 5 cm wide left of the origin has its down arrow one unit inside its right
// edge: the scale bar, its label and the buttons beside them stand left of the arrow, the bar
// still one unit long.
TEST(Begleiter, TheScaleBarOfANarrowDrawingKeepsOffTheDownArrow)
{
    for (const int breite : {3, 4, 5}) {
        TBegleiterEingabe e = Eingabe();
        e.box = QRect(100, 100, 50 * breite, 450);
        e.u1 = -6;
        e.u2 = -6 + breite;
        const TBegleiter b = BerechneBegleiter(e);
        for (const QRect &r : {b.shape6, b.cm3, b.youtube, b.geo})
            EXPECT_FALSE(r.intersects(b.pfeilu)) << breite << " cm";
        EXPECT_EQ(b.shape6.width(), 51) << breite << " cm";
        EXPECT_LT(b.cm3.right(), b.shape6.left()) << breite << " cm";
    }
    // A drawing whose arrow lies clear of the bar keeps the bar at its right edge.
    const TBegleiter b = BerechneBegleiter(Eingabe());
    EXPECT_EQ(b.shape6.right(), 649);
}

TEST(Begleiter, HugeExtentsGiveAOnePixelScaleBar)
{
    TBegleiterEingabe e = Eingabe();
    e.u1 = -2147483647 - 1;
    e.u2 = 2147483647;
    e.v1 = 2147483647;
    e.v2 = -2147483647 - 1;
    const TBegleiter b = BerechneBegleiter(e);
    EXPECT_EQ(b.shape6.width(), 1);
    EXPECT_GE(b.pfeilr.top(), 100 - 12);
    EXPECT_LE(b.pfeilr.top(), 550);
}

TEST(Begleiter, ArrowsAtTheCornersWithoutAxes)
{
    TBegleiterEingabe e = Eingabe();
    e.achsenSichtbar = false;
    const TBegleiter b = BerechneBegleiter(e);
    EXPECT_EQ(b.rechteck1, QRect(100, 85, 23, 15));
    EXPECT_EQ(b.rechteck2, QRect(100, 550, 23, 16));
    EXPECT_EQ(b.pfeilr.topLeft(), QPoint(650, 550 - 23));
    EXPECT_EQ(b.pfeilo.topLeft(), QPoint(100 + 23, 85));
    EXPECT_EQ(b.pfeilu.topLeft(), QPoint(123, 550));
    EXPECT_EQ(b.panelTouch.topLeft(), QPoint(650 - 120, 100 - 26 + 1));
    EXPECT_EQ(b.panelStreckenzug.topLeft(), QPoint(650 - 80 - 5, 105));
}

TEST(Gitterfeld, LinemodeSelectsButtonStyleAndSwatch)
{
    const TGitterzeile *z = GibGitterzeile(QChar('7'));
    ASSERT_NE(z, nullptr);
    EXPECT_STREQ(z->knopf, "SpeedButton2");
    EXPECT_EQ(z->strichIndex, 1);
    EXPECT_TRUE(z->strichAktiv);
    z = GibGitterzeile(QChar('5'));
    ASSERT_NE(z, nullptr);
    EXPECT_STREQ(z->knopf, "SpeedButton6");
    EXPECT_FALSE(z->strichAktiv);
    EXPECT_EQ(GibGitterzeile(QChar('x')), nullptr);
    EXPECT_STREQ(GibGitterfarbfeld(QChar(' ')), "Shape2");
    EXPECT_STREQ(GibGitterfarbfeld(QChar('d')), "Shape1");
    EXPECT_EQ(GibGitterfarbfeld(QChar('z')), nullptr);
}

} // namespace
