#include "axes/axis_painter.h"

#include "painting_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The default view of the graph window: 13 x 9 cm at 50 pixels per cm.
class AxisPainter : public ::testing::Test
{
protected:
    void SetUp() override { BereiteZeichnenVor(); }

    // Draws on a fresh bitmap of the scale's paint-box size with the screen factors.
    QImage Zeichne(const TMassstab &m, const TAchsenEinstellungen &e, bool bildschirm = true)
    {
        TBitmap bild(m.rechts + 1, m.unten + 1);
        ergebnis = ZeichneKoordinatensystem(bild.Canvas, m, e, bildschirm, double(m.rechts) / (m.u2 - m.u1),
                                            double(m.unten) / (m.v2 - m.v1));
        return bild.Image();
    }

    int Spalte(const TMassstab &m, double x) const { return m.GibBildX(x, m.BildschirmMassstab()); }
    int Zeile(const TMassstab &m, double y) const { return m.GibBildY(y, m.BildschirmMassstab()); }

    TAchsenErgebnis ergebnis;
};

TEST_F(AxisPainter, DefaultAxesStandWhereTheMappingPutsThem)
{
    const TMassstab m = Massstab(-6, 7, 7, -2, 650, 450);
    const QImage bild = Zeichne(m, TAchsenEinstellungen());
    const int x0 = Spalte(m, 0), y0 = Zeile(m, 0);
    ASSERT_EQ(x0, 300);
    ASSERT_EQ(y0, 350);
    // The y axis: a dark line through column 300 from just below the arrow to the bottom edge,
    // measured between the ticks, with nothing dark two pixels beside it.
    for (double y = -1.5; y <= 6.5; y += 1.0) {
        const int r = Zeile(m, y);
        EXPECT_GT(Dunkel(bild, QRect(x0 - 1, r, 3, 1)), 0) << "y " << y;
        EXPECT_EQ(Dunkel(bild, QRect(x0 - 4, r, 2, 1)), 0) << "y " << y;
        EXPECT_EQ(Dunkel(bild, QRect(x0 + 3, r, 2, 1)), 0) << "y " << y;
    }
    // The x axis: a dark line along row 350, clear of it above (the numbers stand below).
    for (double x = -5.5; x <= 6.5; x += 1.0) {
        const int s = Spalte(m, x);
        EXPECT_GT(Dunkel(bild, QRect(s, y0 - 1, 1, 3)), 0) << "x " << x;
        EXPECT_EQ(Dunkel(bild, QRect(s, y0 - 5, 1, 3)), 0) << "x " << x;
    }
    // Ticks cross the axes on whole centimetres, 0.08 cm (4 pixels) to each side.
    EXPECT_GT(Dunkel(bild, QRect(Spalte(m, 3), y0 - 4, 1, 2)), 0);
    EXPECT_GT(Dunkel(bild, QRect(x0 + 3, Zeile(m, 2), 1, 1)), 0);
    // Arrow heads at the top of the y axis and the right end of the x axis.
    EXPECT_GT(Dunkel(bild, QRect(x0 - 4, Zeile(m, 6.85), 9, 1)), 4);
    EXPECT_GT(Dunkel(bild, QRect(Spalte(m, 6.85), y0 - 4, 1, 9)), 4);
    // Number labels: "1" under the x axis at 1 cm, "1" left of the y axis at 1 cm, none right of it.
    EXPECT_GT(Dunkel(bild, QRect(Spalte(m, 1) - 6, y0 + 5, 12, 16)), 0);
    EXPECT_GT(Dunkel(bild, QRect(x0 - 20, Zeile(m, 1) - 8, 14, 16)), 0);
    EXPECT_EQ(Dunkel(bild, QRect(x0 + 6, Zeile(m, 1) - 8, 14, 5)), 0);
    // The grid of half centimetres in silver, away from the axes.
    EXPECT_EQ(bild.pixel(Spalte(m, -3.5), Zeile(m, 4.25)) & 0xFFFFFF, 0xC0C0C0u);
    EXPECT_EQ(bild.pixel(Spalte(m, -3.25), Zeile(m, 4.5)) & 0xFFFFFF, 0xC0C0C0u);
    EXPECT_EQ(bild.pixel(Spalte(m, -3.25), Zeile(m, 4.25)) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_TRUE(ergebnis.Gezeichnet);
    EXPECT_TRUE(ergebnis.Lage.xNulldrin);
}

TEST_F(AxisPainter, SpaceGeometryModuleDrawsNothing)
{
    const TMassstab m = Massstab(-6, 7, 7, -2, 650, 450);
    TAchsenEinstellungen e;
    e.GraphikModul = 5;
    e.linemode = QStringLiteral("0 ");
    const QImage bild = Zeichne(m, e);
    EXPECT_EQ(Gezeichnet(bild, bild.rect()), 0);
    EXPECT_FALSE(ergebnis.Gezeichnet);
}

TEST_F(AxisPainter, BorderFrameOnlyOnScreen)
{
    const TMassstab m = Massstab(-6, 7, 7, -2, 650, 450);
    TAchsenEinstellungen e;
    e.linemode = QStringLiteral("0 ");
    const QImage schirm = Zeichne(m, e, true);
    EXPECT_EQ(schirm.pixel(0, 200) & 0xFFFFFF, 0xC0C0C0u);
    EXPECT_EQ(schirm.pixel(200, 450) & 0xFFFFFF, 0xC0C0C0u);
    const QImage export_ = Zeichne(m, e, false);
    EXPECT_EQ(export_.pixel(0, 200) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(export_.pixel(200, 450) & 0xFFFFFF, 0xFFFFFFu);
    // no grid either way
    EXPECT_EQ(Gezeichnet(schirm, QRect(Spalte(m, -4.6), Zeile(m, 4.6), 40, 40)), 0);
}

TEST_F(AxisPainter, GridStyles)
{
    const TMassstab m = Massstab(-6, 7, 7, -2, 650, 450);
    TAchsenEinstellungen e;
    e.clFarbe = {0x123456, 0x6363B1, 0xC0C0C0, 0x6E6E6E};
    // "a": horizontal solid lines every cm in clFarbe1 (colour letter blank), no vertical lines
    e.linemode = QStringLiteral("a ");
    QImage bild = Zeichne(m, e);
    EXPECT_EQ(bild.pixel(Spalte(m, -3.5), Zeile(m, 4)) & 0xFFFFFF, 0x563412u);
    EXPECT_EQ(bild.pixel(Spalte(m, -3), Zeile(m, 4.5)) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(bild.pixel(Spalte(m, -3.5), Zeile(m, 4.5)) & 0xFFFFFF, 0xFFFFFFu);
    // "2" with letter "d": 1 cm in both directions, light red
    e.linemode = QStringLiteral("2d");
    bild = Zeichne(m, e);
    EXPECT_EQ(bild.pixel(Spalte(m, -3), Zeile(m, 4.5)) & 0xFFFFFF, 0xF0B4B4u);
    EXPECT_EQ(bild.pixel(Spalte(m, -3.5), Zeile(m, 4)) & 0xFFFFFF, 0xF0B4B4u);
    // colour option off: the grid turns black whatever the letter
    e.farbig = false;
    bild = Zeichne(m, e);
    EXPECT_EQ(bild.pixel(Spalte(m, -3), Zeile(m, 4.5)) & 0xFFFFFF, 0u);
    // millimetre paper: fine lines every mm in silver, coarse ones every 0.5 cm; fine lines stay
    // silver with the colour option off
    e.linemode = QStringLiteral("5 ");
    bild = Zeichne(m, e);
    EXPECT_EQ(bild.pixel(Spalte(m, -3.3), Zeile(m, 4.45)) & 0xFFFFFF, 0xC0C0C0u);
    EXPECT_EQ(bild.pixel(Spalte(m, -3.5), Zeile(m, 4.45)) & 0xFFFFFF, 0u);
    e.farbig = true;
    bild = Zeichne(m, e);
    EXPECT_EQ(bild.pixel(Spalte(m, -3.5), Zeile(m, 4.45)) & 0xFFFFFF, 0x808080u);
    EXPECT_EQ(bild.pixel(Spalte(m, -3.45), Zeile(m, 4.45)) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(AxisPainter, AxesNearTheEdgesGetBreakMarks)
{
    // u1 = 2: the y axis stands at x = 3, the x axis has dashes at 2.15..2.26, 2.55..2.66,
    // 2.95..3.06 and its line starts at 3.27.
    const TMassstab m = Massstab(2, 12, 7, -2, 500, 450);
    TAchsenEinstellungen e;
    e.linemode = QStringLiteral("0 ");
    const QImage bild = Zeichne(m, e);
    const int y0 = Zeile(m, 0);
    EXPECT_EQ(ergebnis.Lage.yAchseBeiX, 3);
    EXPECT_GT(Dunkel(bild, QRect(Spalte(m, 3), Zeile(m, 2.5), 2, 1)), 0);
    for (double x : {2.2, 2.6, 3.0, 3.5, 5.5})
        EXPECT_GT(Dunkel(bild, QRect(Spalte(m, x), y0 - 1, 1, 3)), 0) << x;
    for (double x : {2.4, 2.8, 3.17})
        EXPECT_EQ(Dunkel(bild, QRect(Spalte(m, x), y0 - 1, 1, 3)), 0) << x;
}

// The origin's label "0" stands left below the axes' crossing, also where an axis moved 1 cm
// inside the edge because its zero lies outside the picture: x = 0 inside, left of and right
// of the picture (a narrow 3 cm drawing among them), with y = 0 inside and below it.
TEST_F(AxisPainter, TheOriginLabelStandsAtTheCrossingOfTheAxes)
{
    TAchsenEinstellungen e;
    e.linemode = QStringLiteral("0 ");
    const struct
    {
        const char *wo;
        int u1, u2;
        int yAchse; // where the y axis stands
    } spalten[] = {{"x = 0 inside", -6, 7, 0},
                   {"x = 0 left of the picture", 2, 10, 3},
                   {"x = 0 right of the picture", -10, -3, -4},
                   {"x = 0 right of a 3 cm picture", -6, -3, -4}};
    const struct
    {
        int v1, v2;
        int xAchse; // where the x axis stands
    } zeilen[] = {{7, -2, 0}, {8, 2, 3}};
    for (const auto &s : spalten)
        for (const auto &z : zeilen) {
            const TMassstab m = Massstab(s.u1, s.u2, z.v1, z.v2, 50 * (s.u2 - s.u1), 50 * (z.v1 - z.v2));
            const QImage bild = Zeichne(m, e);
            const std::string fall = std::string(s.wo) + (z.xAchse == 0 ? ", y = 0 inside" : ", y = 0 below");
            ASSERT_EQ(ergebnis.Lage.yAchseBeiX, s.yAchse) << fall;
            ASSERT_EQ(ergebnis.Lage.xAchseBeiY, z.xAchse) << fall;
            const double x = s.yAchse, y = z.xAchse;
            const QRect platz(Spalte(m, x - 0.45), Zeile(m, y - 0.12), Spalte(m, x - 0.1) - Spalte(m, x - 0.45),
                              Zeile(m, y - 0.5) - Zeile(m, y - 0.12));
            EXPECT_GT(Dunkel(bild, platz), 0) << fall;
        }
}

TEST_F(AxisPainter, StochasticsTreeDrawsGridAndFirstFrameOnly)
{
    const TMassstab m = Massstab(-6, 7, 7, -2, 650, 450);
    TAchsenEinstellungen e;
    e.linemode = QStringLiteral("0 ");
    e.Modul = 2;
    e.StochastikSeite = 0;
    const QImage bild = Zeichne(m, e);
    EXPECT_EQ(Dunkel(bild, bild.rect()), 0);
    EXPECT_EQ(bild.pixel(0, 200) & 0xFFFFFF, 0xC0C0C0u);
}

TEST_F(AxisPainter, HiddenAxesAndNumbers)
{
    const TMassstab m = Massstab(-6, 7, 7, -2, 650, 450);
    TAchsenEinstellungen e;
    e.linemode = QStringLiteral("0 ");
    e.yAchse.id = 0;
    QImage bild = Zeichne(m, e);
    const int x0 = Spalte(m, 0), y0 = Zeile(m, 0);
    // no y line, no y ticks, no y numbers
    EXPECT_EQ(Dunkel(bild, QRect(x0 - 30, 0, 60, y0 - 20)), 0);
    // hidden x numbers without the ticks option: no x ticks
    e.yAchse.id = 1;
    e.xZahlenOrt = 10;
    bild = Zeichne(m, e);
    EXPECT_EQ(Dunkel(bild, QRect(Spalte(m, 3), y0 - 4, 1, 2)), 0);
    EXPECT_EQ(Dunkel(bild, QRect(Spalte(m, 1) - 6, y0 + 5, 12, 16)), 0);
    e.xAchse.Art = 1;
    bild = Zeichne(m, e);
    EXPECT_GT(Dunkel(bild, QRect(Spalte(m, 3), y0 - 4, 1, 2)), 0);
}

TEST_F(AxisPainter, XCaptionBelowTheAxisEndsLeftOfTheArrow)
{
    const TMassstab m = Massstab(-6, 7, 7, -2, 650, 450);
    TAchsenEinstellungen e;
    e.linemode = QStringLiteral("0 ");
    e.xZahlenOrt = 10;
    e.xTitelOrt = 1;
    e.xTitel = QStringLiteral("x<t>1</t>");
    const QImage bild = Zeichne(m, e);
    const int y0 = Zeile(m, 0);
    const QRect titel = DunklerBereich(bild, QRect(Spalte(m, 5), y0 + 6, 650 - Spalte(m, 5), 40));
    ASSERT_FALSE(titel.isEmpty());
    EXPECT_LE(titel.right(), Spalte(m, 6.9) + 1);
    EXPECT_GE(titel.right(), Spalte(m, 6.9) - 6);
    EXPECT_NEAR(titel.center().y(), Zeile(m, -0.34), 6);
    // nothing above the axis at the arrow
    EXPECT_EQ(Dunkel(bild, QRect(Spalte(m, 5), y0 - 30, 650 - Spalte(m, 5) - 20, 24)), 0);
    // "Mitte": one caption centred near the bottom edge, none at the arrow
    e.xTitelMitte = true;
    e.xTitel = QStringLiteral("Zeit");
    const QImage mitte = Zeichne(m, e);
    EXPECT_EQ(Dunkel(mitte, QRect(Spalte(m, 5), y0 + 6, 650 - Spalte(m, 5), 40)), 0);
    const QRect unten = DunklerBereich(mitte, QRect(310, Zeile(m, -1.3), 341, 451 - Zeile(m, -1.3)));
    ASSERT_FALSE(unten.isEmpty());
    EXPECT_NEAR(unten.center().x(), Spalte(m, 1.05), 6);
}

TEST_F(AxisPainter, OpaqueNumbersCoverTheGrid)
{
    // Millimetre paper runs under the label "1" below the x axis; an opaque label clears it.
    const TMassstab m = Massstab(-6, 7, 7, -2, 650, 450);
    TAchsenEinstellungen e;
    e.linemode = QStringLiteral("5 ");
    auto silber = [](const QImage &bild, const QRect &r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if ((bild.pixel(x, y) & 0xFFFFFF) == 0xC0C0C0u)
                    ++n;
        return n;
    };
    const QRect zelle(Spalte(m, 1) - 3, Zeile(m, 0) + 6, 7, 8);
    EXPECT_EQ(silber(Zeichne(m, e), zelle), 0);
    e.xZahlen.vorne = false;
    EXPECT_GT(silber(Zeichne(m, e), zelle), 0);
}

TEST_F(AxisPainter, LogarithmicYAxisMarksDecades)
{
    // 5 cm per decade from 10^0 on: v2 = -1, v1 = 15; faktory = 1/5.
    TMassstab m = Massstab(-6, 7, 15, -1, 650, 800);
    m.faktory = 0.2;
    TAchsenEinstellungen e;
    e.linemode = QStringLiteral("0 ");
    e.yLog = true;
    e.DekadeY = QStringLiteral("5");
    const QImage bild = Zeichne(m, e);
    EXPECT_EQ(ergebnis.Lage.xAchseBeiY, 0);
    const int x0 = Spalte(m, 0);
    auto strich = [&](double y) { return Dunkel(bild, QRect(x0 + 3, Zeile(m, y), 1, 1)) > 0; };
    for (double w : {5.0, 10.0})
        EXPECT_TRUE(strich(w)) << w;
    for (int w : {0, 5, 10})
        for (int k : {2, 3, 5, 7})
            EXPECT_TRUE(strich(w + 5 * std::log10(double(k)))) << w << " " << k;
    // no tick at k = 4, 6, 8, 9 and none above 14.23 (the top 0.3 cm stay free)
    EXPECT_FALSE(strich(5 + 5 * std::log10(4.0)));
    EXPECT_FALSE(strich(5 + 5 * std::log10(6.0)));
    EXPECT_FALSE(strich(14.6));
    EXPECT_FALSE(strich(7.5));
    // labels left of the axis at the decades 10 and 100, and at 1 on the x axis
    for (double w : {5.0, 10.0})
        EXPECT_GT(Dunkel(bild, QRect(x0 - 30, Zeile(m, w) - 6, 24, 12)), 0) << w;
    EXPECT_GT(Dunkel(bild, QRect(x0 - 20, Zeile(m, 0) - 14, 14, 14)), 0);
    // no "0" at the origin of the logarithmic axis: nothing left of it below the x axis
    EXPECT_EQ(Dunkel(bild, QRect(x0 - 30, Zeile(m, 0) + 3, 26, 16)), 0);
}

TEST_F(AxisPainter, LogarithmicYAxisInGeometryStaysLinear)
{
    TMassstab m = Massstab(-6, 7, 15, -1, 650, 800);
    TAchsenEinstellungen e;
    e.linemode = QStringLiteral("0 ");
    e.yLog = true;
    e.Modul = 4;
    const QImage bild = Zeichne(m, e);
    const int x0 = Spalte(m, 0);
    // linear ticks on every whole centimetre
    EXPECT_GT(Dunkel(bild, QRect(x0 + 3, Zeile(m, 7), 1, 1)), 0);
    EXPECT_GT(Dunkel(bild, QRect(x0 + 3, Zeile(m, 14), 1, 1)), 0);
}

TEST_F(AxisPainter, LogarithmicXGridDrawsTheDecadeThatStartsOutsideTheView)
{
    // u1 = -3 with 5 cm per decade: the decade starting at -5 has its lines k = 3 .. 9 inside.
    const TMassstab m = Massstab(-3, 10, 7, -2, 650, 450);
    TAchsenEinstellungen e;
    e.linemode = QStringLiteral("2d");
    e.xLog = true;
    e.DekadeX = QStringLiteral("5");
    const QImage bild = Zeichne(m, e);
    const int zeile = Zeile(m, 4.5);
    auto linie = [&](double x) { return (bild.pixel(Spalte(m, x), zeile) & 0xFFFFFF) == 0xF0B4B4u; };
    for (int k = 3; k <= 9; ++k)
        EXPECT_TRUE(linie(-5 + 5 * std::log10(double(k)))) << k;
    for (int k : {2, 3, 5})
        EXPECT_TRUE(linie(5 * std::log10(double(k)))) << k;
    EXPECT_TRUE(linie(5.0));
    EXPECT_FALSE(linie(-2.3));
    EXPECT_FALSE(linie(0.5));
    // horizontal lines stay linear, every cm
    EXPECT_EQ(bild.pixel(Spalte(m, 0.5), Zeile(m, 4)) & 0xFFFFFF, 0xF0B4B4u);
}

TEST_F(AxisPainter, ScreenAndExportDrawTheSameProportions)
{
    // The same view at 50 and at 100 pixels per cm: the label "1" under the x axis at 1 cm
    // doubles in height.
    const TAchsenEinstellungen e = [] {
        TAchsenEinstellungen s;
        s.linemode = QStringLiteral("0 ");
        return s;
    }();
    const TMassstab klein = Massstab(-6, 7, 7, -2, 650, 450);
    const TMassstab gross = Massstab(-6, 7, 7, -2, 1300, 900);
    const QImage a = Zeichne(klein, e);
    const QImage b = Zeichne(gross, e);
    const QRect ra = DunklerBereich(a, QRect(Spalte(klein, 1) - 10, Zeile(klein, 0) + 4, 20, 20));
    const QRect rb = DunklerBereich(b, QRect(Spalte(gross, 1) - 20, Zeile(gross, 0) + 8, 40, 40));
    ASSERT_FALSE(ra.isEmpty());
    ASSERT_FALSE(rb.isEmpty());
    EXPECT_NEAR(double(rb.height()) / ra.height(), 2.0, 0.25);
}

} // namespace


// A row of numbers too long for their centimetre (the k axis of a binomial distribution with
// n = 10^6: six digits at 500 per cm on a 96 dpi screen) shows every 2nd, 5th, ... position
// only, each number clear of the next; short numbers keep every position.
TEST_F(AxisPainter, XNumbersTooLongForTheirCentimetreAreThinnedToRoundSteps)
{
    struct TFall
    {
        const char *name;
        int u1, u2;
        double faktor;
        int schrittMindestens, schrittHoechstens;
    };
    const TFall faelle[] = {
        {"one digit", -6, 7, 1, 1, 1},
        {"six digits at 500 per cm", 990, 1003, 500, 2, 5},
        {"seven digits at 1000 per cm", 1990, 2003, 1000, 2, 10},
    };
    for (const TFall &f : faelle) {
        SCOPED_TRACE(f.name);
        // 13 cm at 38 pixels per cm, as the graph window on a 96 dpi screen.
        TMassstab m = Massstab(f.u1, f.u2, 7, -2, 13 * 38, 9 * 38);
        m.faktor = f.faktor;
        TBitmap bild(m.rechts + 1, m.unten + 1);
        std::vector<TTextEintrag> texte;
        TAchsenZiel ziel;
        ziel.Bildschirm = true;
        ziel.xFaktor = double(m.rechts) / (m.u2 - m.u1);
        ziel.yFaktor = double(m.unten) / (m.v2 - m.v1);
        ziel.Protokoll = &texte;
        ZeichneKoordinatensystem(bild.Canvas, m, TAchsenEinstellungen(), ziel);
        // The x axis at y = 0 lies inside the view; its numbers stand in the row below it (the
        // origin's "0" at the axes' crossing is no position of the row).
        const int y0 = Zeile(m, 0);
        std::vector<TTextEintrag> zahlen;
        for (const TTextEintrag &t : texte)
            if (t.ort.y() > y0 && t.ort.y() < y0 + 20 && t.text != QLatin1String("0"))
                zahlen.push_back(t);
        std::sort(zahlen.begin(), zahlen.end(), [](const auto &a, const auto &b) { return a.ort.x() < b.ort.x(); });
        ASSERT_GE(zahlen.size(), 2u);
        for (std::size_t k = 1; k < zahlen.size(); ++k)
            EXPECT_GT(zahlen[k].ort.x(), zahlen[k - 1].ort.x() + zahlen[k - 1].ausdehnung.width())
                << zahlen[k - 1].text.toStdString() << " runs into " << zahlen[k].text.toStdString();
        // Round values at one step apart: whole multiples of the step times the unit.
        const double schritt = (zahlen[1].text.toDouble() - zahlen[0].text.toDouble()) / f.faktor;
        EXPECT_GE(schritt, f.schrittMindestens);
        EXPECT_LE(schritt, f.schrittHoechstens);
        for (const TTextEintrag &z : zahlen) {
            const double position = z.text.toDouble() / f.faktor;
            EXPECT_EQ(std::fmod(position, schritt), 0) << z.text.toStdString();
        }
    }
}
