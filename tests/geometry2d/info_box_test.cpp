// The info box of the construction preview: the measures it leaves for the clicks and the
// colours of its rows, drawn into a picture of pinned size and density.
#include "document/record_types.h"
#include "geometry2d/info_box.h"
#include "geometry2d/preview_context.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/core/numbers.h"
#include "shell/text_table.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr QRgb kRot = 0xFF0000, kBlau = 0x0000FF, kGruen = 0x008000, kGrau = 0x808080, kWeiss = 0xFFFFFF;

class Infokasten : public ::testing::Test
{
protected:
    void SetUp() override
    {
        trenner_ = DecimalSeparator();
        SetDecimalSeparator(QLatin1Char(','));
        WaehleSprache(0);
        bild.Canvas.Font.Size = 10;
        lage.H = 300;
    }
    void TearDown() override { SetDecimalSeparator(trenner_); }

    void Zeichne() { ZeichneInfokasten(&bild.Canvas, k, f, lage); }
    int h() { return bild.Canvas.TextHeight(Sprachtext(215)); }
    // Whether a pixel near `farbe` lies in the rows' band between x0 and x1.
    bool FarbeIn(QRgb farbe, int x0, int x1, int y0, int y1)
    {
        const QImage &b = bild.Image();
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const QRgb p = b.pixel(x, y);
                if (std::abs(qRed(p) - qRed(farbe)) <= 30 && std::abs(qGreen(p) - qGreen(farbe)) <= 30
                    && std::abs(qBlue(p) - qBlue(farbe)) <= 30)
                    return true;
            }
        return false;
    }
    // Row i (1 = top) of an n-row box.
    bool Zeile(int i, int n, QRgb farbe, int x0 = 12, int x1 = 400)
    {
        const int oben = 300 - 8 - (n - i + 1) * h();
        return FarbeIn(farbe, x0, x1, oben + 1, oben + h() - 1);
    }
    QRgb Pixel(int x, int y) { return bild.Image().pixel(x, y) & 0xFFFFFF; }

    TBitmap bild{400, 300, 96};
    TVorschaukontext k;
    TFlagge f;
    TInfolage lage;

private:
    QChar trenner_;
};

TEST_F(Infokasten, SegmentLengthByVariantAndTheFrameOfOneRow)
{
    lage.modus = 1021;
    lage.geometrie = true;
    lage.varianteII = true;
    f.x2 = 3, f.y2 = 4;
    Zeichne();
    EXPECT_EQ(k.Messtext, QStringLiteral("d = 5,00"));
    EXPECT_EQ(f.merks, k.Messtext);
    EXPECT_EQ(f.radius, 5);
    EXPECT_EQ(f.radiuss, QStringLiteral("5,00"));
    EXPECT_TRUE(Zeile(1, 1, kGruen));
    EXPECT_EQ(Pixel(5, 300 - 11 - h()), kBlau);
    EXPECT_EQ(Pixel(20, 300 - 6), kBlau);
    EXPECT_EQ(Pixel(20, 300 - 4), kWeiss);
    lage.varianteII = false;
    Zeichne();
    EXPECT_EQ(k.Messtext, QStringLiteral("d = 5,0"));
    // The line tool's second point: the same measure in grey.
    bild.SetSize(400, 300);
    lage.modus = 1011;
    Zeichne();
    EXPECT_TRUE(Zeile(1, 1, kGrau));
    EXPECT_FALSE(Zeile(1, 1, kGruen));
    // The first corner of an angle or arc resets the sweep direction.
    f.richtung = 1;
    lage.modus = 2201;
    Zeichne();
    EXPECT_EQ(f.richtung, 0);
    EXPECT_EQ(k.Messtext, QStringLiteral("r = 5,0"));
}

TEST_F(Infokasten, CircleShowsCentreAndRadiusAndComputesWhileHidden)
{
    lage.modus = 71;
    lage.geometrie = true;
    f.x = 1, f.y = 2, f.radius = 2.5;
    Zeichne();
    EXPECT_EQ(k.Messtext, QStringLiteral("r = 2,5"));
    bild.Canvas.Font.Style = 0;
    const int mitte = 12 + bild.Canvas.TextWidth(QStringLiteral("M(1|2)   "));
    EXPECT_TRUE(Zeile(1, 1, kGruen, 12, mitte));
    EXPECT_FALSE(Zeile(1, 1, kRot, 12, mitte));
    EXPECT_TRUE(Zeile(1, 1, kRot, mitte, 400));
    EXPECT_EQ(Pixel(5, 300 - 11 - h()), kGruen);
    bild.SetSize(400, 300);
    k = {};
    lage.ausgeblendet = true;
    Zeichne();
    EXPECT_EQ(k.Messtext, QStringLiteral("r = 2,5"));
    EXPECT_EQ(Pixel(5, 300 - 11 - h()), kWeiss);
}

TEST_F(Infokasten, VerticalLineLinesAndParabolas)
{
    lage.modus = 5;
    lage.anzeigeL = QStringLiteral("1,5");
    Zeichne();
    EXPECT_EQ(k.Gleichung, QStringLiteral("x = 1,5"));
    EXPECT_TRUE(Zeile(1, 1, kGruen));
    // The normal without slope.
    bild.SetSize(400, 300);
    lage.modus = 4;
    lage.mOK = false;
    lage.tangentenModus = false;
    Zeichne();
    EXPECT_EQ(k.Gleichung, QStringLiteral(" Normale nicht definiert"));
    EXPECT_TRUE(Zeile(1, 1, kBlau));
    // A parabola: two rows from H - 11 - 2h to H - 5, the equation red, the normal form grey;
    // the standard parabola 109 blue over red.
    for (int modus : {91, 109}) {
        bild.SetSize(400, 300);
        lage.modus = modus;
        lage.parabel = {1, 0, 1};
        Zeichne();
        const bool blau = modus == 109;
        EXPECT_EQ(Pixel(5, 300 - 11 - 2 * h()), blau ? kBlau : kRot) << modus;
        EXPECT_EQ(Pixel(5, 300 - 11 - 2 * h() - 1), kWeiss) << modus;
        EXPECT_EQ(Pixel(30, 300 - 6), blau ? kBlau : kRot) << modus;
        EXPECT_TRUE(Zeile(1, 2, blau ? kBlau : kRot)) << modus;
        EXPECT_TRUE(Zeile(2, 2, blau ? kRot : kGrau)) << modus;
        EXPECT_EQ(k.Normalform, QStringLiteral("y = x² -2x +1"));
    }
}

TEST_F(Infokasten, QuadrilateralKitColoursItsSidesByType)
{
    lage.modus = 3300;
    lage.geometrie = true;
    lage.varianteII = true;
    lage.viereckart = 1; // "Rechteck"
    f.x = 0, f.y = 0, f.x2 = 4, f.y2 = 0, f.x3 = 4, f.y3 = 3, f.x4 = 0, f.y4 = 3;
    f.merks = QStringLiteral("a = 4,00");
    Zeichne();
    EXPECT_EQ(f.merks2, QStringLiteral("b = 3,00"));
    // The box showed side c; the two-point step after it leaves side a for the click.
    EXPECT_EQ(k.Messtext, QStringLiteral("a = 4,00"));
    bild.Canvas.Font.Size = 10;
    bild.Canvas.Font.Style = 0;
    const int w = bild.Canvas.TextWidth(QStringLiteral("y = x² +0,693"));
    const QRgb erwartet[4] = {kRot, kBlau, kRot, kBlau};
    for (int j = 0; j < 4; ++j) {
        EXPECT_TRUE(Zeile(1, 2, erwartet[j], 12 + j * w, 12 + (j + 1) * w)) << j;
        EXPECT_FALSE(Zeile(1, 2, erwartet[j] == kRot ? kBlau : kRot, 12 + j * w, 12 + (j + 1) * w)) << j;
    }
    EXPECT_EQ(f.merks, QStringLiteral("a = 4,00"));
    EXPECT_EQ(f.radiuss, QStringLiteral("4,00"));
}

TEST_F(Infokasten, PolygonSidesAndTheClosingSide)
{
    lage.modus = 2507;
    lage.geometrie = true;
    f.x = 0, f.y = 0, f.x7 = 1, f.y7 = 1, f.x8 = 1, f.y8 = 4;
    Zeichne();
    EXPECT_EQ(k.Messtext, QStringLiteral("g = 3,0"));
    EXPECT_EQ(f.radiuss, QStringLiteral("4,1")); // the closing side from P8 to P1
    lage.modus = 2302;
    f.x2 = 2, f.y2 = 0, f.x3 = 2, f.y3 = 2;
    Zeichne();
    EXPECT_EQ(k.Messtext, QStringLiteral("a = 2,0"));
    EXPECT_EQ(f.radius, std::hypot(2, 2));
    lage.modus = 2402;
    Zeichne();
    EXPECT_EQ(f.merks2, QStringLiteral("b = 2,0"));
}

TEST_F(Infokasten, TriangleKitShowsItsSidesAndInVariantIIItsAngles)
{
    lage.modus = 3200;
    lage.geometrie = true;
    f.a = 3, f.b = 4, f.c = 5;
    f.winkel1s = QStringLiteral("36,87");
    f.winkel2s = QStringLiteral("90");
    f.winkel3s = QStringLiteral("53,13");
    const TColor farben[6] = {0x0000FF, 0xFF0000, 0x008000, 0x0000FF, 0xFF0000, 0x008000};
    for (int i = 0; i < 6; ++i)
        f.Farbe[i] = farben[i];
    Zeichne();
    bild.Canvas.Font.Style = 0;
    int w = bild.Canvas.TextWidth(QStringLiteral("a = 3,12345"));
    EXPECT_EQ(Pixel(5, 300 - 11 - h()), kBlau); // one row in variant I
    EXPECT_TRUE(Zeile(1, 1, kRot, 12, 12 + w));
    EXPECT_TRUE(Zeile(1, 1, kBlau, 12 + w, 12 + 2 * w));
    EXPECT_TRUE(Zeile(1, 1, kGruen, 12 + 2 * w, 12 + 3 * w));
    bild.SetSize(400, 300);
    lage.varianteII = true;
    Zeichne();
    w = bild.Canvas.TextWidth(QStringLiteral("a = 3,123456789"));
    EXPECT_EQ(Pixel(5, 300 - 11 - 2 * h()), kBlau);
    EXPECT_TRUE(Zeile(2, 2, kRot, 12, 12 + w));
    EXPECT_TRUE(Zeile(2, 2, kGruen, 12 + 2 * w, 12 + 3 * w));
    // The angle texts pass through Messtext: the last one stays.
    EXPECT_EQ(k.Messtext, QStringLiteral("γ = 90°"));
    // Outside the "Geometrie" module the kit shows no box.
    bild.SetSize(400, 300);
    lage.geometrie = false;
    Zeichne();
    EXPECT_EQ(Pixel(5, 300 - 11 - h()), kWeiss);
}

} // namespace
