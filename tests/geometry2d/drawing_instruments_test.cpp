// Set square, ruler and compasses: which parts they draw for a length, which side their body
// lies on, the label disc, the compasses' hinge, colour and ring.
#include "axes/scale.h"
#include "geometry2d/drawing_instruments.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using T = TInstrumentteil;

// 50 pixels a centimetre and a world unit; world (0, 14) on pixel (0, 0).
class Instrumente : public ::testing::Test
{
protected:
    Instrumente() : lage{m, 13, 1.0, true, false, 1, 0, 0}
    {
        m.u1 = 0, m.u2 = 20, m.v1 = 14, m.v2 = 0;
        m.rechts = 1000, m.unten = 700;
        bild.Canvas.Brush.Color = clWhite;
        bild.Canvas.FillRect(TRect{0, 0, 1000, 700});
    }

    // The set square's or ruler's parts with the zero on world (10, 7), the edge towards
    // (12, 7) unless given.
    std::vector<TInstrumentstrich> Geodreieck(TInstrumentangaben a)
    {
        std::vector<TInstrumentstrich> striche;
        ZeichneGeodreieck(bild.Canvas, lage, a, [&](const TInstrumentstrich &s) { striche.push_back(s); });
        return striche;
    }
    std::vector<TInstrumentstrich> Lineal(TInstrumentangaben a)
    {
        std::vector<TInstrumentstrich> striche;
        ZeichneLineal(bild.Canvas, lage, a, [&](const TInstrumentstrich &s) { striche.push_back(s); });
        return striche;
    }
    std::vector<TInstrumentstrich> Zirkel(double xs, double ys, double xm, double ym)
    {
        std::vector<TInstrumentstrich> striche;
        ZeichneZirkel(bild.Canvas, lage, xs, ys, xm, ym, [&](const TInstrumentstrich &s) { striche.push_back(s); });
        return striche;
    }
    static TInstrumentangaben Angaben(int laenge, bool seite = true)
    {
        TInstrumentangaben a;
        a.Text = QStringLiteral("AB");
        a.xZiel = 12, a.yZiel = 7, a.xNull = 10, a.yNull = 7;
        a.Seite = seite;
        a.Laenge = laenge;
        return a;
    }
    static std::vector<TInstrumentstrich> Nur(const std::vector<TInstrumentstrich> &s, T teil)
    {
        std::vector<TInstrumentstrich> r;
        std::copy_if(s.begin(), s.end(), std::back_inserter(r), [teil](const TInstrumentstrich &x) { return x.teil == teil; });
        return r;
    }
    QRgb Farbe(int x, int y)
    {
        bild.Canvas.EndPaint();
        return bild.Image().pixel(x, y) & 0xFFFFFF;
    }

    TMassstab m;
    TInstrumentlage lage;
    TBitmap bild{1000, 700, 96};
};

TEST_F(Instrumente, SetSquareDrawsHatchingScaleAndDiscByItsLength)
{
    const struct
    {
        int laenge;
        std::size_t schraffur;
        std::vector<QString> zahlen; // each on both halves
        bool schild;
    } faelle[] = {
        {6, 3, {"0", "1", "2"}, true},
        {5, 2, {"0", "1"}, false},
        {1, 0, {}, false},
        {10, 5, {"0", "1", "2", "3", "4"}, true},
    };
    for (const auto &f : faelle) {
        const auto s = Geodreieck(Angaben(f.laenge));
        EXPECT_EQ(Nur(s, T::Schraffur).size(), f.schraffur) << f.laenge;
        std::map<QString, int> zahlen;
        for (const auto &z : Nur(s, T::Zahl))
            ++zahlen[z.text];
        std::map<QString, int> erwartet;
        for (const QString &z : f.zahlen)
            erwartet[z] = 2;
        EXPECT_EQ(zahlen, erwartet) << f.laenge;
        EXPECT_EQ(Nur(s, T::Zentimeterstrich).size(), 2 * f.zahlen.size()) << f.laenge;
        EXPECT_EQ(Nur(s, T::Schild).size(), f.schild ? 1u : 0u) << f.laenge;
        // The degree scale from both halves and its band are there at any length.
        EXPECT_EQ(Nur(s, T::Gradstrich).size(), 2u * (91 + 19 + 10)) << f.laenge;
        EXPECT_EQ(Nur(s, T::Gradband).size(), 10u) << f.laenge;
    }
    // Without the scale only the band and the disc remain.
    TInstrumentangaben a = Angaben(10);
    a.MitSkala = false;
    const auto s = Geodreieck(a);
    EXPECT_EQ(Nur(s, T::Gradband).size() + Nur(s, T::Schild).size() + Nur(s, T::Schildtext).size(), s.size());
    EXPECT_EQ(Nur(s, T::Gradband).size(), 10u);
}

TEST_F(Instrumente, SeiteTurnsTheSetSquareOverItsHypotenuse)
{
    // Horizontal hypotenuse on row 350: with Seite the apex lies below, 5 cm from the middle.
    const auto unten = Geodreieck(Angaben(10, true));
    const auto oben = Geodreieck(Angaben(10, false));
    const QPoint apexUnten = Nur(unten, T::Winkellinie).front().b;
    const QPoint apexOben = Nur(oben, T::Winkellinie).front().b;
    EXPECT_EQ(apexUnten, QPoint(500, 350 + 250));
    EXPECT_EQ(apexOben, QPoint(500, 350 - 250));
    // Every tick of the one is the mirror image of a tick of the other.
    const auto spiegel = [](QPoint p) { return QPoint(p.x(), 700 - p.y()); };
    const auto ticksOben = Nur(oben, T::Gradstrich);
    for (const auto &t : Nur(unten, T::Gradstrich)) {
        const bool gefunden = std::any_of(ticksOben.begin(), ticksOben.end(), [&](const TInstrumentstrich &o) {
            return (o.a - spiegel(t.a)).manhattanLength() <= 2 && (o.b - spiegel(t.b)).manhattanLength() <= 2;
        });
        ASSERT_TRUE(gefunden) << t.a.x() << "," << t.a.y();
    }
    // The numbers read from H1 towards H2: upright on one side, turned over on the other.
    for (const auto &z : Nur(unten, T::Zahl))
        EXPECT_EQ(z.winkel, 0);
    for (const auto &z : Nur(oben, T::Zahl))
        EXPECT_EQ(z.winkel, 180);
    // The body shows on its side only: the hatching in light blue below, white above.
    bild.Canvas.FillRect(TRect{0, 0, 1000, 700});
    Geodreieck(Angaben(10, true));
    const auto schraffur = Nur(unten, T::Schraffur).front();
    EXPECT_GT(schraffur.a.y(), 350);
    EXPECT_EQ(Farbe((schraffur.a.x() + schraffur.b.x()) / 2, schraffur.a.y()), 0xA6CAF0u);
    EXPECT_EQ(Farbe(500, 2 * 350 - schraffur.a.y()), 0xFFFFFFu);
}

TEST_F(Instrumente, VerticalDirectionStandsTheHypotenuseUpright)
{
    TInstrumentangaben a = Angaben(8);
    a.xZiel = 10, a.yZiel = 9; // straight above the zero
    const auto s = Geodreieck(a);
    const TInstrumentstrich kante = Nur(s, T::Umriss).front(); // H1 to H2
    EXPECT_EQ(kante.a.x(), 500);
    EXPECT_EQ(kante.b.x(), 500);
    EXPECT_EQ(std::abs(kante.a.y() - kante.b.y()), 400);
    const QPoint apex = Nur(s, T::Winkellinie).front().b;
    EXPECT_EQ(apex.y(), 350);
    EXPECT_EQ(std::abs(apex.x() - 500), 200);
}

TEST_F(Instrumente, LabelDiscSizeFollowsItsTexts)
{
    // Two texts: radius 0.7 cm; the second alone leaves the disc empty at that radius.
    for (const bool ersterText : {true, false}) {
        TInstrumentangaben a = Angaben(10);
        a.Text = ersterText ? QStringLiteral("5") : QString();
        a.Text2 = QStringLiteral("90°");
        const auto s = Geodreieck(a);
        const auto schild = Nur(s, T::Schild);
        ASSERT_EQ(schild.size(), 1u);
        EXPECT_EQ(std::abs(schild[0].b.x() - schild[0].a.x()), 2 * 35);
        EXPECT_EQ(Nur(s, T::Schildtext).size(), ersterText ? 2u : 0u);
    }
    TInstrumentangaben a = Angaben(10);
    a.Text2.clear();
    const auto schild = Nur(Geodreieck(a), T::Schild);
    EXPECT_EQ(std::abs(schild[0].b.x() - schild[0].a.x()), 2 * 28); // L(0.57) = 28.5, halves to even
    // The disc's middle lies C / 2 cm towards the apex.
    const QPoint mitte = (schild[0].a + schild[0].b) / 2;
    EXPECT_EQ(mitte.x(), 500);
    EXPECT_EQ(Farbe(mitte.x() + 20, mitte.y()), 0xFFFFD5u);
    // The measurements hidden: no disc.
    lage.schildErlaubt = false;
    EXPECT_TRUE(Nur(Geodreieck(Angaben(10)), T::Schild).empty());
}

TEST_F(Instrumente, RulerIsTheSameWhateverLengthAndItsDiscFollowsTheVariant)
{
    const auto zehn = Lineal(Angaben(10));
    const auto drei = Lineal(Angaben(3));
    ASSERT_EQ(zehn.size(), drei.size());
    for (std::size_t i = 0; i < zehn.size(); ++i)
        EXPECT_TRUE(zehn[i].a == drei[i].a && zehn[i].b == drei[i].b) << i;
    const auto zahlen = Nur(zehn, T::Zahl);
    ASSERT_EQ(zahlen.size(), 10u);
    EXPECT_EQ(zahlen.front().text, QStringLiteral("0"));
    EXPECT_EQ(zahlen.back().text, QStringLiteral("9"));
    // The scale runs from the zero towards the target, 9 cm of it.
    const auto cm = Nur(zehn, T::Zentimeterstrich);
    EXPECT_EQ(cm.front().a, QPoint(500, 350));
    EXPECT_EQ(cm.back().a, QPoint(950, 350));
    EXPECT_EQ(Nur(zehn, T::Millimeterstrich).size(), 91u);
    for (const bool ohneGitter : {false, true}) {
        lage.ohneGitter = ohneGitter;
        const auto schild = Nur(Lineal(Angaben(10)), T::Schild);
        ASSERT_EQ(schild.size(), 1u);
        EXPECT_EQ(std::abs(schild[0].b.x() - schild[0].a.x()), ohneGitter ? 2 * 14 : 2 * 17); // L(0.35) lies just below 17.5
    }
    // The ruler leaves pen width 1 in its colour and a solid white brush.
    EXPECT_EQ(bild.Canvas.Pen.Width, 1);
    EXPECT_EQ(bild.Canvas.Pen.Color, kHimmelblau);
    EXPECT_EQ(bild.Canvas.Brush.Style, bsSolid);
    EXPECT_EQ(bild.Canvas.Brush.Color, TColor(clWhite));
}

TEST_F(Instrumente, CompassesStandUpOverOnePointAndRingTheMouseInTheCircleTools)
{
    lage.pxMaus = 200, lage.pyMaus = 200;
    // Needle and pencil on (10|7): the hinge 3 cm straight above.
    auto s = Zirkel(10, 7, 10, 7);
    auto scheibe = Nur(s, T::Zirkel).back();
    EXPECT_EQ((scheibe.a + scheibe.b) / 2, QPoint(500, 350 - 150));
    // Needle and pencil apart on one row: above their middle.
    s = Zirkel(8, 7, 12, 7);
    scheibe = Nur(s, T::Zirkel).back();
    EXPECT_EQ((scheibe.a + scheibe.b) / 2, QPoint(500, 200));
    // Apart on one column: left of it.
    s = Zirkel(10, 5, 10, 9);
    scheibe = Nur(s, T::Zirkel).back();
    EXPECT_EQ((scheibe.a + scheibe.b) / 2, QPoint(350, 350));

    const struct
    {
        int modus;
        bool ring;
        TColor farbe;
    } faelle[] = {{7, true, 0x008000},     {71, true, 0x008000},    {2200, true, 0x008000}, {2203, true, 0x0080FF},
                  {1021, false, 0x008000}, {2102, false, 0x008000}, {6, false, 0x008000}};
    for (const auto &f : faelle) {
        lage.modus = f.modus;
        const auto ring = Nur(Zirkel(10, 7, 12, 7), T::Ring);
        ASSERT_EQ(ring.size(), f.ring ? 1u : 0u) << f.modus;
        if (f.ring)
            EXPECT_EQ(ring[0].farbe, f.farbe) << f.modus;
    }
    // Orange on the picture too, left edge of the ring at the mouse.
    bild.Canvas.Brush.Color = clWhite;
    bild.Canvas.FillRect(TRect{0, 0, 1000, 700});
    lage.modus = 2203;
    Zirkel(10, 7, 12, 7);
    EXPECT_EQ(Farbe(196, 200), 0xFF8000u);
    EXPECT_EQ(Farbe(200, 200), 0xFFFFFFu);
}

} // namespace
