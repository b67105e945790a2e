// The preview of line, segment, ray and vector after their first click: the figure from A to
// the mouse, the values it leaves for the closing click, the ruler with the live length.
#include "preview_window_fixture.h"

#include "document/document_globals.h"
#include "geometry2d/drawing_instruments.h"
#include "geometry2d/two_point_preview.h"
#include "platform/canvas.h"
#include "shell/text_table.h"

namespace {

constexpr QRgb kGruen = 0x008000, kRot = 0xFF0000, kSchild = 0xFFFFD5;

class Zweipunktvorschau : public VorschauFensterTest
{
protected:
    void SetUp() override
    {
        VorschauFensterTest::SetUp();
        raste_ = Graphik->TrackBar3->value();
        Graphik->TrackBar3->setValue(2);
        Graphik->Geodreieckein = false;
    }
    void TearDown() override
    {
        Graphik->TrackBar3->setValue(raste_);
        VorschauFensterTest::TearDown();
    }
    // The first click at (x, y) and the value of the second step.
    static void Erster(int modus, double x, double y)
    {
        Modusnummer = modus;
        Flagge.x = x;
        Flagge.y = y;
        Graphik->altmovex = -3;
    }

private:
    int raste_ = 2;
};

TEST(Zweipunktrechnung, RayReachesPastThePaintBoxByTheLargerFactorAndShrinksOnAsPixel)
{
    const struct
    {
        double dx, dy, faktor;
    } faelle[] = {
        {100, 0, 550 / 100.0 + 1},  // on A's row
        {0, 50, 450 / 50.0 + 1},    // on A's column
        {100, 50, 450 / 50.0 + 1},  // the larger of the two
        {300, 10, 450 / 10.0 + 1},
        {0.05, 0.1, 0},             // on A's pixel: the point alone
    };
    for (const auto &f : faelle)
        EXPECT_DOUBLE_EQ(Strahlfaktor(f.dx, f.dy, 550, 450), f.faktor) << f.dx << " " << f.dy;
}

TEST(Zweipunktrechnung, ArrowHeadIsAQuarterCentimetreLongAndATenthEitherSide)
{
    // Horizontal vector of 2 units at one unit a centimetre (plus the 0.1 under the root).
    const auto s = Vektorspitze(0, 0, 2, 0, 1, 1);
    const double L = std::sqrt(4.1);
    EXPECT_EQ(s[0], QPointF(2, 0));
    EXPECT_NEAR(s[1].x(), 2 - 0.5 / L, 1e-12);
    EXPECT_NEAR(s[1].y(), -0.2 / L, 1e-12);
    EXPECT_NEAR(s[2].y(), 0.2 / L, 1e-12);
    // A zero vector gives three coinciding points.
    const auto n = Vektorspitze(1, 1, 1, 1, 2, 3);
    EXPECT_EQ(n[1], n[0]);
    EXPECT_EQ(n[2], n[0]);
}

TEST_F(Zweipunktvorschau, FigureRunsFromAToTheMouseAndLeavesItsPointForTheClick)
{
    // A (0|4) on pixel (250, 150), the mouse (2|2) on (350, 250).
    const struct
    {
        int modus;
        bool vorMaus, hinterA; // drawn past the mouse, behind A
    } faelle[] = {{1021, false, false}, {1031, true, false}, {1011, true, true}};
    for (const auto &f : faelle) {
        Erster(f.modus, 0, 4);
        Graphik->mOK = false;
        Graphik->Steigungm = 0;
        Tick(2, 2);
        EXPECT_DOUBLE_EQ(Flagge.x2, 2) << f.modus;
        EXPECT_DOUBLE_EQ(Flagge.y2, 2) << f.modus;
        EXPECT_TRUE(Graphik->mOK) << f.modus;
        EXPECT_DOUBLE_EQ(Graphik->Steigungm, -1) << f.modus;
        EXPECT_TRUE(Nahe({300, 200}, kGruen)) << f.modus;
        EXPECT_EQ(Nahe({400, 300}, kGruen), f.vorMaus) << f.modus;
        EXPECT_EQ(Nahe({200, 100}, kGruen), f.hinterA) << f.modus;
        // A red dot at the mouse, A's name in green right of it.
        EXPECT_EQ(Bild(351, 251), kRot) << f.modus;
        bool name = false;
        for (int y = 136; y < 160; ++y)
            for (int x = 262; x < 280; ++x)
                name = name || Bild(x, y) == kGruen;
        EXPECT_TRUE(name) << f.modus;
        EXPECT_EQ(Graphik->Anzeige, QStringLiteral("B(2,0|2,0)"));
    }
}

TEST_F(Zweipunktvorschau, MouseOnAsWorldXDrawsAVerticalLineAndKeepsTheSlope)
{
    Erster(1011, 1, 4);
    Graphik->Steigungm = 7;
    Tick(1, 2);
    EXPECT_DOUBLE_EQ(Graphik->Steigungm, 7);
    for (int y : {20, 100, 330})
        EXPECT_TRUE(Nahe({300, y}, kGruen)) << y;
    EXPECT_FALSE(Nahe({320, 20}, kGruen, 3));
}

TEST_F(Zweipunktvorschau, VectorHasAnArrowHeadAndARingWhereTheOthersHaveADot)
{
    // A (0|4), tip (2|2) on (350, 250): the head's flank beside the shaft, the ring open.
    for (int modus : {1041, 1021}) {
        Erster(modus, 0, 4);
        Tick(2, 2);
        const bool vektor = modus == 1041;
        EXPECT_EQ(Bild(339, 245) == kGruen, vektor) << modus;
        EXPECT_EQ(Bild(351, 251) == kRot, !vektor) << modus;
        EXPECT_EQ(Bild(346, 250), kRot) << modus; // the mark's left edge
    }
}

TEST_F(Zweipunktvorschau, WithTheSetSquareTheRulerShowsTheLengthInTheVariantsFormat)
{
    Graphik->TrackBar3->setValue(4);
    // The mouse (-2|2) 3.14159 left of A: the ruler runs leftwards with its body above the
    // edge, its disc 4.5 cm along and 0.55 cm up, about pixel (82, 222) under the length.
    const struct
    {
        bool geometrieEinfach;
        const char *laenge;
    } faelle[] = {{false, "3,14"}, {true, "3,1"}};
    for (const auto &f : faelle) {
        Einstellungen.GeometrieEinfach = f.geometrieEinfach;
        Graphik->Geodreieckein = true;
        Erster(1021, -2 + 3.14159, 2);
        Tick(-2, 2);
        EXPECT_NEAR(Flagge.radius, 3.14159, 1e-12);
        EXPECT_EQ(Flagge.radiuss, QString::fromLatin1(f.laenge));
        EXPECT_EQ(Bild(82, 231), kSchild);
        EXPECT_NE(Bild(82, 265), kSchild); // nothing below the edge
    }
    Graphik->Geodreieckein = false;
    Erster(1021, -2 + 3.14159, 2);
    Tick(-2, 2);
    EXPECT_NE(Bild(82, 231), kSchild);
}

} // namespace

namespace {

TEST_F(Zweipunktvorschau, ASegmentIsDrawnClickByClickAndEndsInItsDialog)
{
    TGraphik &g = *Graphik;
    for (int p = 1; p <= 20; ++p)
        g.ZweipunktS[std::size_t(p)] = 0;
    const auto marken = g.ZweipunktS;
    Modusnummer = 1020;
    const QPoint A = Pixel(0, 4), B = Pixel(2, 2);
    Tick(0, 4);
    PaintBox1MouseDown(g.PaintBox1, Qt::LeftButton, Qt::LeftButton, A.x(), A.y());
    ASSERT_EQ(Modusnummer, 1021);
    Massstab(); // the press redrew the window at its own scale
    Tick(2, 2);
    EXPECT_TRUE(Nahe({300, 200}, kGruen));
    PaintBox1MouseDown(g.PaintBox1, Qt::LeftButton, Qt::LeftButton, B.x(), B.y());
    EXPECT_EQ(Modusnummer, 1020);
    EXPECT_EQ(Figuren[1].Punkt1.xStr + QLatin1Char('|') + Figuren[1].Punkt1.yStr, QStringLiteral("0,0|4,0"));
    EXPECT_EQ(Figuren[1].Punkt2.xStr + QLatin1Char('|') + Figuren[1].Punkt2.yStr, QStringLiteral("2,0|2,0"));
    EXPECT_EQ(g.ZweipunktS[1], 1);
    EXPECT_EQ(zweipunkt[0]->tsIndex, 1);
    g.ZweipunktS = marken;
}

} // namespace

namespace {

TEST_F(Zweipunktvorschau, OnALogarithmicYAxisTheFigureWorksWithTheAxisValue)
{
    Modul(mFunktionen);
    Massstab();
    Achsenreserve[16].Art = 1;
    Erster(1021, 0, 4);
    Tick(2, 2);
    EXPECT_DOUBLE_EQ(Flagge.y2, 2); // not 10^2
    EXPECT_TRUE(Nahe({300, 200}, kGruen));
    Achsenreserve[16].Art = 0;
    Erster(1021, 0, 4);
    Tick(2, 2);
    EXPECT_DOUBLE_EQ(Flagge.y2, 2);
}

} // namespace

namespace {

// The prompt box over the preview: its title is written in bold on the live drawing, as wide
// in ink as the bold measure of the drawing's canvas (not as the regular one).
TEST_F(Zweipunktvorschau, PromptBoxTitleIsBoldOnTheLiveDrawing)
{
    Erster(1021, 1, 1);
    Tick(3, 2);
    Bildschirmbitmap->Canvas.EndPaint();
    const QImage &bild = Bildschirmbitmap->Image();
    TCanvas &c = Bildschirmbitmap->Canvas;
    const QString titel = Sprachtext(579);
    c.Font.Name = QStringLiteral("Tahoma");
    c.Font.Size = 10;
    c.Font.Style = 0;
    const int normal = c.TextWidth(titel), hoehe = c.TextHeight(titel);
    c.Font.Style = fsBold;
    const int fett = c.TextWidth(titel);
    ASSERT_GT(fett, normal + 3);
    // The ink of the title row: the columns with a dark pixel from x = 12 on.
    int links = -1, rechts = -1;
    for (int x = 12; x < 12 + fett + 20 && x < bild.width(); ++x)
        for (int y = 8; y < 8 + hoehe; ++y)
            if (qGray(bild.pixel(x, y)) < 100) {
                links = links < 0 ? x : links;
                rechts = x;
                break;
            }
    ASSERT_GE(links, 0);
    const int tinte = rechts - links + 1;
    EXPECT_NEAR(tinte, fett, 2) << "regular would be " << normal;
}

} // namespace
