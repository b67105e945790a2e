// The figure previews drawn by the animator tick: polygon, quadrilateral, the two kits and
// the perpendicular, parallel, bisector and midpoint, each checked by the values it leaves
// for the next click and by the pixels that show which side a mark covers.
#include "preview_window_fixture.h"

#include "geometry2d/drawing_instruments.h"
#include "geometry2d/figure_previews.h"
#include "geometry2d/kit_preview.h"
#include "geometry2d/paint_box_input.h"
#include "geometry2d/polygon_preview.h"
#include "geometry2d/preview_tick.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "shell/program_start.h"
#include "shell/settings_record.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSlider>
#include <QTimer>

#include <cmath>

namespace {

constexpr QRgb kGruen = 0x008000, kOrange = 0xFF8000, kBlau = 0x0000FF, kRot = 0xFF0000;

// Both windows in "Geometrie" at 50 pixels a unit (world (0, 0) on pixel (250, 350)), the
// figure sections installed; the mouse, the tool value, the variant and the sections restored.
class Figurvorschau : public VorschauFensterTest
{
protected:
    void SetUp() override
    {
        VorschauFensterTest::SetUp();
        einfach_ = Einstellungen.GeometrieEinfach;
        streckenzug_ = Graphik->streckenzugmode;
        steigung_ = Graphik->Steigungm;
        mOK_ = Graphik->mOK;
        Einstellungen.GeometrieEinfach = false;
        Graphik->Geodreieckein = false;
        groesse_ = Graphik->size();
        Graphik->resize(1000, 800);
        Graphik->GraphikResize();
        Massstab();
        S = Vorschauschriftgroesse(*Graphik, Graphik->DPIKorrektur);
        // A white drawing underneath, so no graph or grid line stands where a test looks.
        Zeichenbitmap->Canvas.Brush.Color = clWhite;
        Zeichenbitmap->Canvas.Brush.Style = bsSolid;
        Zeichenbitmap->Canvas.FillRect(TRect{0, 0, Zeichenbitmap->Image().width(), Zeichenbitmap->Image().height()});
        ASSERT_GE(Bildschirmbitmap->Image().width(), 560);
        ASSERT_GE(Bildschirmbitmap->Image().height(), 460);
        Flagge = TFlagge();
    }
    void TearDown() override
    {
        TearDownKit();
        Graphik->resize(groesse_);
        Graphik->GraphikResize();
        Graphik->streckenzugmode = streckenzug_;
        Graphik->Steigungm = steigung_;
        Graphik->mOK = mOK_;
        Einstellungen.GeometrieEinfach = einfach_;
        VorschauFensterTest::TearDown();
    }
    // Moves the mouse onto pixel p, or onto world (x, y), and runs one tick.
    static void Takt(QPoint p)
    {
        Mauszustand.movex = p.x();
        Mauszustand.movey = p.y();
        AnimatorTimer();
    }
    static void Takt(double x, double y) { Tick(x, y); }
    // The corners from world points.
    static void Ecken(std::initializer_list<QPointF> ecken)
    {
        int i = 1;
        for (QPointF p : ecken)
            SetzeEcke(Flagge, i++, p);
    }
    static void Winkeltexte(const char *text)
    {
        for (int i = 1; i <= 8; ++i)
            Eckwinkeltext(Flagge, i) = QLatin1String(text);
    }
    // The pixel r/2 from corner p towards (dx, dy), a direction in world axes.
    QPoint Innen(QPointF ecke, double dx, double dy) const
    {
        const double l = std::hypot(dx, dy), r = (19 * S) / 10 / 2.0;
        const QPoint p = Pixel(ecke.x(), ecke.y());
        return {p.x() + int(std::lround(dx / l * r)), p.y() - int(std::lround(dy / l * r))};
    }

    // Whether a pixel of colour `farbe` lies in the rectangle from p to p + (w, h).
    static bool FarbeIn(QPoint p, int w, int h, QRgb farbe)
    {
        for (int y = p.y(); y <= p.y() + h; ++y)
            for (int x = p.x(); x <= p.x() + w; ++x)
                if (Bild({x, y}) == farbe)
                    return true;
        return false;
    }
    // The quadrilateral kit's type as its combo box `w` shows it.
    void Viereckart(int art)
    {
        if (!kit_) {
            kit_ = std::make_unique<QWidget>();
            auto *w = new QComboBox(kit_.get());
            w->setObjectName(QStringLiteral("w"));
            for (int i = 0; i < 7; ++i)
                w->addItem(QString::number(i));
            MeldeFormularAn(QStringLiteral("VierecksbaukastenDlg"), kit_.get());
        }
        kit_->findChild<QComboBox *>(QStringLiteral("w"))->setCurrentIndex(art);
    }
    void TearDownKit()
    {
        if (kit_)
            MeldeFormularAn(QStringLiteral("VierecksbaukastenDlg"), nullptr);
        kit_.reset();
    }

    int S = 0;

private:
    std::unique_ptr<QWidget> kit_;
    bool einfach_ = false, streckenzug_ = false, mOK_ = true;
    double steigung_ = 0;
    QSize groesse_;
};

TEST_F(Figurvorschau, QuadrilateralMarksItsInteriorAnglesWhicheverWayItWasClicked)
{
    ASSERT_GT(S, 4);
    const QRgb hellgruen = 0xD5FFD5, hellorange = 0xFFDFBE, hellblau = 0xD5D5FF, hellrot = 0xFFD5D5;
    Modusnummer = 2403;
    Ecken({{0, 0}, {4, 0}, {4, 3}});
    Takt(0, 3);
    EXPECT_EQ(Flagge.x4, 0);
    EXPECT_EQ(Flagge.y4, 3);
    EXPECT_TRUE(Graphik->mOK);
    for (const QString *t : {&Flagge.winkel1s, &Flagge.winkel2s, &Flagge.winkel3s, &Flagge.winkel4s})
        EXPECT_EQ(*t, QStringLiteral("90,0"));
    // The sides green, orange, blue, red; each mark inside its corner.
    EXPECT_EQ(Bild(Pixel(2, 0)), kGruen);
    EXPECT_EQ(Bild(Pixel(4, 1.5)), kOrange);
    EXPECT_EQ(Bild(Pixel(2, 3)), kBlau);
    EXPECT_EQ(Bild(Pixel(0, 1.5)), kRot);
    EXPECT_EQ(Bild(Innen({0, 0}, 1, 1)), hellgruen);
    EXPECT_EQ(Bild(Innen({4, 0}, -1, 1)), hellorange);
    EXPECT_EQ(Bild(Innen({4, 3}, -1, -1)), hellblau);
    EXPECT_EQ(Bild(Innen({0, 3}, 1, -1)), hellrot);
    EXPECT_NE(Bild(Innen({0, 0}, -1, -1)), hellgruen);

    // Clockwise: every w is 270, yet the marks lie inside and read 90.
    Ecken({{0, 0}, {0, 3}, {4, 3}});
    Takt(4, 0);
    EXPECT_NEAR(Flagge.winkel1, 270, 1e-3);
    EXPECT_NEAR(Flagge.winkel3, 270, 1e-3);
    for (const QString *t : {&Flagge.winkel1s, &Flagge.winkel2s, &Flagge.winkel3s, &Flagge.winkel4s})
        EXPECT_EQ(*t, QStringLiteral("90,0"));
    EXPECT_EQ(Bild(Innen({0, 0}, 1, 1)), hellgruen);
    EXPECT_NE(Bild(Innen({0, 0}, -1, -1)), hellgruen);
    EXPECT_EQ(Bild(Innen({4, 0}, -1, 1)), hellrot);

    // Geometrie I: no marks and no texts written; the figure still drawn.
    Einstellungen.GeometrieEinfach = true;
    Winkeltexte("alt");
    Ecken({{0, 0}, {4, 0}, {4, 3}});
    Takt(0, 3);
    EXPECT_EQ(Flagge.winkel1s, QStringLiteral("alt"));
    EXPECT_EQ(Flagge.winkel4s, QStringLiteral("alt"));
    EXPECT_NE(Bild(Innen({0, 0}, 1, 1)), hellgruen);
    EXPECT_EQ(Bild(Pixel(2, 0)), kGruen);
}

TEST_F(Figurvorschau, PolygonCapturesAOnlyInsideTheSquareOfSizeS)
{
    Modusnummer = 2503;
    Ecken({{0, 0}, {4, 0}, {4, 4}});
    const QPoint A = Pixel(0, 0);
    Takt(A + QPoint(S, 0)); // on the border: no capture, the mouse text shown in D's colour
    EXPECT_EQ(Flagge.drin, 0);
    EXPECT_NE(QPointF(Flagge.x4, Flagge.y4), QPointF(0, 0));
    const auto mausText = [this](QPoint maus) { return FarbeIn(maus + QPoint(12, -S), 6 * S, 2 * S, 0xFF00FF); };
    EXPECT_TRUE(mausText(A + QPoint(S, 0)));

    Takt(A + QPoint(S - 1, 1 - S));
    EXPECT_EQ(Flagge.drin, 3);
    EXPECT_EQ(QPointF(Flagge.x4, Flagge.y4), QPointF(0, 0));
    EXPECT_EQ(Flagge.winkel3s, QStringLiteral("45,0"));
    EXPECT_FALSE(mausText(A + QPoint(S - 1, 1 - S)));
    // The last side runs back to A, the green ring lies under the yellow dot at A.
    EXPECT_EQ(Bild(Pixel(2, 2)), 0xFF0000u);
    EXPECT_EQ(Bild(A + QPoint(-S / 2 - 1, S / 2)), 0x00ED54u);
    // The click now closes the polygon with three corners.
    PaintBox1MouseDown(Graphik->PaintBox1, Qt::LeftButton, Qt::LeftButton, A.x() + S - 1, A.y() + 1 - S);
    EXPECT_EQ(Flagge.ecken, 3);

    // Polyline: no rings, nothing captured.
    Modusnummer = 2503;
    Graphik->streckenzugmode = true;
    Flagge.ecken = 0;
    Ecken({{0, 0}, {4, 0}, {4, 4}});
    Takt(A + QPoint(1, 1));
    EXPECT_EQ(Flagge.drin, 0);
    EXPECT_NE(Bild(A + QPoint(-S / 2 - 1, S / 2)), 0x00ED54u);
    EXPECT_NE(Bild(A + QPoint(-S - 2, S)), 0xFFFF93u);
}

TEST_F(Figurvorschau, PolygonSectorsFollowTheClickingSenseAndSkipNearlyFullAngles)
{
    const QRgb hellorange = 0xFFDFBE, hellrot = 0xFFD5D5;
    Modusnummer = 2503;
    // Counter-clockwise: the sector at B inside the square.
    Ecken({{0, 0}, {4, 0}, {4, 4}});
    Takt(0, 4);
    EXPECT_EQ(Bild(Innen({4, 0}, -1, 1)), hellorange);
    EXPECT_NE(Bild(Innen({4, 0}, 1, -1)), hellorange);
    // Clockwise: outside, and the text above 180.
    Ecken({{0, 0}, {0, 4}, {4, 4}});
    Takt(4, 0);
    EXPECT_EQ(Flagge.winkel3s, QStringLiteral("270,0"));
    EXPECT_EQ(Bild(Innen({0, 4}, -1, 1)), hellorange);
    EXPECT_NE(Bild(Innen({0, 4}, 1, -1)), hellorange);
    // D almost straight below C: 359.6 degrees at C would be a whole disc, it is left out
    // (the text is still written).
    const int raste = Graphik->TrackBar3->value();
    Graphik->TrackBar3->setValue(3);
    Ecken({{0, 0}, {4, 0}, {4, 4}});
    Takt(4.04, -1.9);
    Graphik->TrackBar3->setValue(raste);
    EXPECT_EQ(Flagge.winkel3s, QStringLiteral("359,6"));
    EXPECT_NE(Bild(Innen({4, 4}, -1, 0)), hellrot);
    EXPECT_NE(Bild(Innen({4, 4}, 1, 0)), hellrot);
}

TEST_F(Figurvorschau, EighthCornerCapturedClosesAHeptagon)
{
    Modusnummer = 2507;
    Ecken({{2, 0}, {3, 1}, {3, 2}, {2, 3}, {0, 3}, {-1, 2}, {-1, 1}});
    const QPoint A = Pixel(2, 0);
    Takt(0, -1);
    // Not captured: sectors at A and H, the closing side H-A in lime.
    EXPECT_EQ(Bild(Innen({2, 0}, -1, 1)), 0xD5F5D5u);
    EXPECT_EQ(Bild(Pixel(1, -0.5)), 0x00FF00u);
    EXPECT_NE(Bild(A + QPoint(1, -40)), 0xF0C800u);
    Takt(A + QPoint(1, 1));
    EXPECT_EQ(Flagge.drin, 7);
    EXPECT_EQ(QPointF(Flagge.x8, Flagge.y8), QPointF(2, 0));
    EXPECT_NE(Bild(Innen({2, 0}, -1, 1)), 0xD5F5D5u);
    EXPECT_NE(Bild(Pixel(1, -0.5)), 0x00FF00u);
    EXPECT_EQ(Bild(A + QPoint(1, -40)), 0xF0C800u); // the pen stands on A
    // G-A closes it in G's colour.
    EXPECT_EQ(Bild(Pixel(0.5, 0.5)), 0x8080C0u);
}

TEST_F(Figurvorschau, QuadrilateralKitMarksByTypeAndVariant)
{
    const QRgb fastweiss = 0xFAFAFA, hellgruen = 0xD5FFD5;
    Modusnummer = 3300;
    Flagge.viereckOK = 1;
    // "Rechteck" 4 x 2 in Geometrie II: four grey marks of 90 degrees.
    Viereckart(1);
    Flagge.x5 = 4, Flagge.y5 = 0, Flagge.x6 = 4, Flagge.y6 = 2, Flagge.x7 = 0, Flagge.y7 = 2;
    Takt(0, 0);
    EXPECT_TRUE(Graphik->mOK);
    EXPECT_EQ(Flagge.x3s + QLatin1Char('|') + Flagge.y3s, QStringLiteral("4|2"));
    for (const QString *t : {&Flagge.winkel1s, &Flagge.winkel2s, &Flagge.winkel3s, &Flagge.winkel4s})
        EXPECT_EQ(*t, QStringLiteral("90,0"));
    EXPECT_EQ(Bild(Innen({0, 0}, 1, 1)), fastweiss);
    EXPECT_EQ(Bild(Innen({4, 2}, -1, -1)), fastweiss);

    // "Raute" in Geometrie I: only the given angle at A, in green.
    Einstellungen.GeometrieEinfach = true;
    Viereckart(2);
    Winkeltexte("alt");
    Flagge.x5 = 3, Flagge.y5 = 0, Flagge.x6 = 4.5, Flagge.y6 = 2.598, Flagge.x7 = 1.5, Flagge.y7 = 2.598;
    Takt(0, 0);
    EXPECT_EQ(Bild(Innen({0, 0}, 2, 1)), hellgruen);
    EXPECT_NE(Bild(Innen({3, 0}, 0, 1)), fastweiss);
    EXPECT_EQ(Flagge.winkel1s, QStringLiteral("60,0"));
    EXPECT_EQ(Flagge.winkel2s, QStringLiteral("alt"));

    // A reflex corner at D: its mark covers the reflex interior, the text is above 180.
    Einstellungen.GeometrieEinfach = false;
    Viereckart(4);
    Flagge.x5 = 4, Flagge.y5 = 0, Flagge.x6 = 4, Flagge.y6 = 3, Flagge.x7 = 3, Flagge.y7 = 1;
    Takt(0, 0);
    EXPECT_EQ(Flagge.winkel4s, QStringLiteral("225,0"));
    EXPECT_EQ(Bild(Innen({3, 1}, 2, -1)), fastweiss);
    EXPECT_NE(Bild(Innen({3, 1}, -2, 1)), fastweiss);
    // The trapezium's given angle at B: black on silver.
    EXPECT_EQ(Bild(Innen({4, 0}, -1, 1)), 0xC0C0C0u);

    // "Trapez" in Geometrie I: the mark at B and the purple height at the left end of the short side.
    Einstellungen.GeometrieEinfach = true;
    Flagge.x5 = 4, Flagge.y5 = 0, Flagge.x6 = 3, Flagge.y6 = 2, Flagge.x7 = 1, Flagge.y7 = 2;
    Takt(0, 0);
    EXPECT_EQ(Bild(Innen({4, 0}, -2, 1)), 0xC0C0C0u);
    EXPECT_NE(Bild(Innen({0, 0}, 2, 1)), fastweiss);
    EXPECT_EQ(Bild(Pixel(3, 1)), 0x800080u);
    // "Drachenviereck": the diagonals AC blue and BD green.
    Viereckart(6);
    Flagge.x5 = 2, Flagge.y5 = -1, Flagge.x6 = 4, Flagge.y6 = 0, Flagge.x7 = 2, Flagge.y7 = 1;
    Takt(0, 0);
    EXPECT_EQ(Bild(Pixel(1, 0)), 0x0000FFu);
    EXPECT_EQ(Bild(Pixel(2, 0.5)), 0x008000u);

    // No figure: dashes and the crossed-out pen.
    Flagge.viereckOK = 0;
    Takt(1, 1);
    EXPECT_EQ(Flagge.winkel3s, QStringLiteral("--- "));
    EXPECT_TRUE(FarbeIn(Pixel(1, 1) + QPoint(-4, -57), 11, 57, 0xFF0000));
}

TEST_F(Figurvorschau, TriangleKitHangsBothSolutionsTheSecondLighter)
{
    Modusnummer = 3200;
    Flagge.dreieckOK = 2;
    Flagge.fall = 3;
    Flagge.x5 = 4, Flagge.y5 = 0, Flagge.x6 = 1, Flagge.y6 = 3;
    Flagge.x52 = 2, Flagge.y52 = 2, Flagge.x62 = 1, Flagge.y62 = 3;
    for (int i = 0; i < 6; ++i)
        Flagge.Farbe[i] = RGBColor(0, 128, 0), Flagge.BFarbe[i] = RGBColor(200, 200, 255);
    Flagge.Farbe[2] = RGBColor(255, 0, 0);
    Takt(0, 0);
    EXPECT_EQ(QPointF(Flagge.xZus, Flagge.yZus), QPointF(0, 0)); // A' = A
    EXPECT_EQ(Flagge.x5s + QLatin1Char('|') + Flagge.y5s, QStringLiteral("2|2"));
    EXPECT_EQ(Flagge.winkel3s, QStringLiteral("45,0"));
    // c = AB red, A'B' in the lighter red; the marks inside each corner.
    EXPECT_EQ(Bild(Pixel(2, 0)), 0xFF0000u);
    EXPECT_EQ(Bild(Pixel(1, 1)), QRgb(ColorToQColor(Zweitfarbe(RGBColor(255, 0, 0))).rgb() & 0xFFFFFF));
    EXPECT_EQ(Bild(Innen({4, 0}, -2, 1)), 0xC8C8FFu);
    // "B'" below and left of B'.
    EXPECT_TRUE(FarbeIn(Pixel(2, 2) + QPoint(-4, 0), 16, 2 * S, 0x000000));

    Flagge.dreieckOK = 0;
    Takt(1, 1);
    for (const QString *t : {&Flagge.winkel1s, &Flagge.winkel2s, &Flagge.winkel3s})
        EXPECT_EQ(*t, QStringLiteral("--- "));
    EXPECT_TRUE(FarbeIn(Pixel(1, 1) + QPoint(-4, -57), 11, 57, 0xFF0000));
    EXPECT_NE(Bild(Pixel(3, 1)), 0xFF0000u);
}

TEST_F(Figurvorschau, PerpendicularParallelBisectorAndMidpointFollowTheMouse)
{
    // Perpendicular with C on the base line: its own foot, a second point 100 units along.
    Modusnummer = 1052;
    Flagge.x2 = 2, Flagge.y2 = 2;
    Takt(1, 1);
    EXPECT_EQ(Flagge.x6s + QLatin1Char('|') + Flagge.y6s, QStringLiteral("101|-99"));
    // A horizontal base line: the perpendicular is drawn vertical through C.
    Flagge.x2 = 4, Flagge.y2 = 0;
    Takt(1, 3);
    EXPECT_EQ(Flagge.m2, 1e9);
    EXPECT_EQ(Bild(Pixel(1, 5.5)), 0xFF0000u);
    EXPECT_EQ(Bild(Pixel(1, -1.5)), 0xFF0000u);

    // Parallel of a vertical base line: C + (0, 1); a steep one keeps its slope.
    Modusnummer = 1057;
    Flagge.x2 = 0, Flagge.y2 = 2;
    Takt(3, 1);
    EXPECT_EQ(Flagge.xs + QLatin1Char('|') + Flagge.ys, QStringLiteral("3,0|2"));
    Flagge.x2 = 1, Flagge.y2 = 10000;
    Takt(0, 3);
    EXPECT_EQ(Flagge.xs + QLatin1Char('|') + Flagge.ys, QStringLiteral("1|10003"));

    // Bisector with the mouse level with A: vertical through the midpoint.
    Modusnummer = 1061;
    Flagge.x = 1, Flagge.y = 2;
    Takt(3, 2);
    EXPECT_EQ(Flagge.m, 1e10);
    EXPECT_EQ(Bild(Pixel(2, 5.5)), 0xFF0000u);
    EXPECT_EQ(Bild(Pixel(2, -1)), 0xFF0000u);

    // Midpoint: the red dot and the pen at the midpoint, the flag at the mouse.
    Modusnummer = 1071;
    Flagge.x = 0, Flagge.y = 0;
    Takt(4, 2);
    EXPECT_EQ(Flagge.xs + QLatin1Char('|') + Flagge.ys, QStringLiteral("2|1"));
    EXPECT_EQ(Bild(Pixel(2, 1) + QPoint(1, 1)), 0xFF0000u);
    EXPECT_EQ(Bild(Pixel(2, 1) + QPoint(1, -40)), 0xF0C800u);
    EXPECT_NE(Bild(Pixel(4, 2) + QPoint(1, -40)), 0xF0C800u);
    EXPECT_EQ(Bild(Pixel(4, 2) + QPoint(2, -28)), 0xDC0000u); // the flag's cloth
    EXPECT_TRUE(FarbeIn(Pixel(2, 1) + QPoint(4, -S), 3 * S, 2 * S, 0xFF0000)); // "M" right of it
}

TEST_F(Figurvorschau, WithTheInstrumentsOnTheSetSquareLiesAlongTheConstructionLine)
{
    // Pixels of the scheme colour within 3 units of world (x, y).
    const auto Schema = [](double x, double y, TColor farbe) {
        const QRgb rgb = ColorToQColor(farbe).rgb() & 0xFFFFFF;
        int n = 0;
        const QPoint p = Pixel(x, y);
        for (int py = p.y() - 150; py <= p.y() + 150; ++py)
            for (int px = p.x() - 150; px <= p.x() + 150; ++px)
                if (Bildschirmbitmap->Image().valid(px, py) && Bild({px, py}) == rgb)
                    ++n;
        return n;
    };
    const struct
    {
        int modus;
        double xB, yB, xMaus, yMaus, xNull, yNull;
        TColor schema;
    } faelle[] = {
        {1052, 4, 2, 1, 3, 2, 1, kMintgruen},      // the middle on the foot of C
        {1057, 4, 2, 1, 3, 1, 3, kHimmelblau},     // on C
        {1061, 0, 0, 4, 2, 2, 1, kMintgruen},      // on the midpoint of A and the mouse
        {1071, 0, 0, 4, 2, 2, 1, kHimmelblau},
    };
    for (const auto &f : faelle) {
        Modusnummer = f.modus;
        Flagge.x = 0, Flagge.y = 0, Flagge.x2 = f.xB, Flagge.y2 = f.yB;
        Graphik->Geodreieckein = false;
        Takt(f.xMaus, f.yMaus);
        EXPECT_EQ(Schema(f.xNull, f.yNull, f.schema), 0) << f.modus;
        Graphik->Geodreieckein = true;
        Takt(f.xMaus + 0.02, f.yMaus);
        Takt(f.xMaus, f.yMaus);
        EXPECT_GT(Schema(f.xNull, f.yNull, f.schema), 50) << f.modus;
    }
}

} // namespace
