// The prompt box of the construction tools, drawn into a picture of pinned size and density:
// its frame, and the colours inside lit and unlit entries.
#include "geometry2d/prompt_box.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/core/numbers.h"
#include "shell/settings_record.h"
#include "shell/text_table.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {

// These are plain RGB values with the alpha byte zero. QImage::pixel also returns alpha, so each
// read in this fixture masks with 0xFFFFFF before it compares.
constexpr QRgb kGelb = 0xFFFFD2, kWeiss = 0xFFFFFF, kSchwarz = 0x000000, kGruen = 0x008000, kRot = 0xFF0000,
               kBlau = 0x0000FF, kGrau = 0x808080, kFuchsia = 0xFF00FF, kHellgrau = 0xE1E1E1, kHellgruen = 0xBEFFBE;

// Each test gets its own bitmap and picks pixels out of it by looking up an entry's text in the
// layout, so no test holds fixed coordinates for the entries.
class Eingabekasten : public ::testing::Test
{
protected:
    // The language is global state and the expected titles are German, which is index 0 here.
    void SetUp() override { WaehleSprache(0); }
    // One test switches to language 1; putting it back here also works when an ASSERT leaves a
    // test early.
    void TearDown() override { WaehleSprache(0); }

    // Draws the box of `l` on white and lays it out with the same measures.
    TEingabekasten Zeichne(const TKastenlage &l)
    {
        bild.SetSize(500, 160);
        ZeichneModusanzeige(bild.Canvas, l, false);
        TCanvas &c = bild.Canvas;
        // The measuring callbacks change only the font style, so size and family are those the
        // drawing has just left on the canvas. Measured before the drawing, the cells could miss
        // the drawn text.
        return BaueEingabekasten(l, {[&c](const QString &s, bool fett) {
                                         c.Font.Style = fett ? fsBold : 0;
                                         return c.TextWidth(s);
                                     },
                                     [&c](bool fett) {
                                         c.Font.Style = fett ? fsBold : 0;
                                         return c.TextHeight(QStringLiteral("A"));
                                     }});
    }
    // The colours inside the cell of a text (its width, one line high, a pixel in from the edges).
    std::set<QRgb> Farben(const TEingabekasten &k, const QString &text)
    {
        // The text must match exactly, blanks included, and the first match wins. A set is enough
        // because the checks ask only whether a colour occurs, not how often.
        std::set<QRgb> f;
        for (const TKastentext &t : k.texte)
            if (t.text == text) {
                TCanvas &c = bild.Canvas;
                // The width depends on the style, so the entry's own weight has to be set before
                // measuring.
                c.Font.Style = t.fett ? fsBold : 0;
                const int w = c.TextWidth(t.text), h = c.TextHeight(t.text);
                const QImage &b = bild.Image();
                // The inset keeps neighbouring cells and the frame out of the sample: a text at x
                // = 6 that is 10 wide is read from x = 7 to 14.
                for (int y = t.y + 1; y < t.y + h - 1; ++y)
                    for (int x = t.x + 1; x < t.x + w - 1; ++x)
                        f.insert(b.pixel(x, y) & 0xFFFFFF);
                return f;
            }
        // This failure does not stop the test. The empty set then satisfies every "colour is
        // absent" check, so this message is what tells a missing text from a wrong colour.
        ADD_FAILURE() << "no text " << text.toStdString();
        return f;
    }
    // A colour in the set within a small distance (the glyphs' edges are smoothed).
    static bool Enthaelt(const std::set<QRgb> &f, QRgb farbe)
    {
        // The distance is taken per channel, so all three must lie within 24 in the same pixel. A
        // glyph core drawn as 0x0A0A0A still counts as black, a half-covered edge does not.
        for (QRgb p : f)
            if (std::abs(qRed(p) - qRed(farbe)) <= 24 && std::abs(qGreen(p) - qGreen(farbe)) <= 24
                && std::abs(qBlue(p) - qBlue(farbe)) <= 24)
                return true;
        return false;
    }
    // Lit: the text colour on white, no box colour. Unlit: the colour on the light-yellow box.
    void Hell(const TEingabekasten &k, const char *text, QRgb farbe)
    {
        // The text colour is matched with tolerance, the fills exactly, because a flat fill is not
        // smoothed.
        const auto f = Farben(k, QString::fromUtf8(text));
        EXPECT_TRUE(Enthaelt(f, farbe)) << text;
        EXPECT_TRUE(f.count(kWeiss)) << text;
        EXPECT_FALSE(f.count(kGelb)) << text;
    }
    // The reverse of Hell: the fill has to be there and pure white must not. The fill is light
    // yellow unless the caller passes another one.
    void Dunkel(const TEingabekasten &k, const char *text, QRgb farbe, QRgb grund = kGelb)
    {
        const auto f = Farben(k, QString::fromUtf8(text));
        EXPECT_TRUE(Enthaelt(f, farbe)) << text;
        EXPECT_TRUE(f.count(grund)) << text;
        EXPECT_FALSE(f.count(kWeiss)) << text;
    }
    QRgb Pixel(int x, int y) { return bild.Image().pixel(x, y) & 0xFFFFFF; }

    TBitmap bild{500, 160, 96};
};

TEST_F(Eingabekasten, TwoPointToolsLightTheNextPoint)
{
    TKastenlage l;
    l.modus = 1010;
    TEingabekasten k = Zeichne(l);
    // The next line indexes the texts, so a box that is not shown has to end the test here.
    ASSERT_TRUE(k.gezeigt);
    EXPECT_EQ(k.texte[0].text, QStringLiteral("Gerade durch zwei Punkte"));
    EXPECT_EQ(k.rahmen.Left, 5);
    EXPECT_EQ(k.rahmen.Top, 5);
    // Frame grey, inside light yellow, outside untouched.
    EXPECT_EQ(Pixel(5, 20), kGrau);
    // The two probes stand just inside and just outside the right edge, and at y = 8, close under
    // the top edge at 5.
    EXPECT_EQ(Pixel(k.rahmen.Right - 3, 8), kGelb);
    EXPECT_EQ(Pixel(k.rahmen.Right + 2, 8), kWeiss);
    Hell(k, "1. Punkt  A ", kGruen);
    Dunkel(k, " 2. Punkt  B ", kSchwarz);
    // The next step of the same tool: the light moves from A to B, and A falls back to black on
    // the box colour.
    l.modus = 1011;
    k = Zeichne(l);
    Dunkel(k, "1. Punkt  A ", kSchwarz);
    Hell(k, " 2. Punkt  B ", kRot);
    // The segment's box is as wide as the two points need, its title bold.
    l.modus = 1021;
    k = Zeichne(l);
    EXPECT_EQ(k.texte[0].text, QStringLiteral("Strecke"));
    EXPECT_TRUE(k.texte[0].fett);
    // TextWidth uses the style the last measuring callback in Zeichne left behind. A call to
    // Farben in between would set another style and change the expected width.
    EXPECT_EQ(k.rahmen.Right, bild.Canvas.TextWidth(QStringLiteral("1. Punkt  A   2. Punkt  B ")) + 19);
}

TEST_F(Eingabekasten, SpaceToolsShowTheCoordinateTemplate)
{
    TKastenlage l;
    l.modus = 5014;
    const TEingabekasten k = Zeichne(l);
    EXPECT_EQ(k.texte[0].text, QStringLiteral("Strecke 3D"));
    EXPECT_EQ(k.zeilen, 3);
    // A finished point is a single blue entry, while the point being entered is split into "B(", "
    // x1 ", " x2 | x3 " and ")", so that one coordinate can be lit alone.
    const auto a = Farben(k, QStringLiteral("A( x1 | x2 | x3 )"));
    EXPECT_TRUE(a.count(kBlau));
    EXPECT_FALSE(a.count(kSchwarz));
    Dunkel(k, "B(", kGrau);
    Hell(k, " x1 ", kGruen);
    Dunkel(k, " x2 | x3 ", kGrau);
    Dunkel(k, ")", kGrau);
    // The point tool's second step lights x2 and x3.
    l.modus = 5003;
    const TEingabekasten p = Zeichne(l);
    EXPECT_EQ(p.texte[0].text, QStringLiteral("Punkt 3D"));
    Dunkel(p, " x1 ", kGrau);
    Hell(p, " x2 | x3 ", kRot);
}

TEST_F(Eingabekasten, PolygonLettersAndTheClosingStage)
{
    TKastenlage l;
    l.modus = 2503;
    TEingabekasten k = Zeichne(l);
    EXPECT_EQ(k.texte[0].text, QStringLiteral("Vieleck"));
    const auto a = Farben(k, QStringLiteral("A "));
    // A has a fill of its own here, neither white nor light yellow, so Hell and Dunkel do not fit
    // and the colours are checked directly.
    EXPECT_TRUE(a.count(kHellgruen));
    EXPECT_TRUE(a.count(kSchwarz));
    Hell(k, " D ", kFuchsia);
    // The tolerance cannot mistake the box for these pale letters: red is 0xFF in the fill and
    // 0xE1 in the text, 30 apart and so over the limit of 24.
    for (const char *z : {" E ", " F ", " G ", " H "})
        Dunkel(k, z, kHellgrau);
    Dunkel(k, " C ", kSchwarz);
    // Only the flag changes, the step stays 2503: the title becomes another one and A loses its
    // green fill.
    l.streckenzugmode = true;
    k = Zeichne(l);
    EXPECT_EQ(k.texte[0].text, QStringLiteral("Streckenzug"));
    Dunkel(k, "A ", kSchwarz);
}

TEST_F(Eingabekasten, TitlesByModuleVariantAndLanguage)
{
    TKastenlage l;
    l.modus = 1040;
    EXPECT_EQ(BaueEingabekasten(l, {[](const QString &, bool) { return 10; }, [](bool) { return 12; }}).texte[0].text,
              QStringLiteral("Pfeil"));
    l.geometrieII = true;
    // Made-up measures, 7 pixels a character and 14 or 12 a line, make the rectangles computable
    // by hand and independent of installed fonts.
    const TKastenmass mass{[](const QString &s, bool) { return int(s.size()) * 7; }, [](bool fett) { return fett ? 14 : 12; }};
    EXPECT_EQ(BaueEingabekasten(l, mass).texte[0].text, QStringLiteral("Vektor"));
    // Resetting the whole record keeps the module flag of the previous case from choosing the next
    // title.
    l = {};
    l.modus = 3200;
    EXPECT_EQ(BaueEingabekasten(l, mass).texte[0].text, QStringLiteral("Dreieck: Kongruenzsätze"));
    l.geometrieI = true;
    EXPECT_EQ(BaueEingabekasten(l, mass).texte[0].text, QStringLiteral("Baukasten für Dreiecke"));
    l = {};
    l.modus = 2;
    EXPECT_EQ(BaueEingabekasten(l, mass).texte[0].text, QStringLiteral("Punkt"));
    l.datenpunkte = true;
    EXPECT_EQ(BaueEingabekasten(l, mass).texte[0].text, QStringLiteral("Datenpunkt"));
    // One-row boxes: measured bold, k = 1.
    const TEingabekasten k = BaueEingabekasten(l, mass);
    // "Datenpunkt" has 10 letters, so the right edge is 70 + 19 = 89; the bold line height gives a
    // bottom of 14 + 11 = 25.
    EXPECT_EQ(k.rahmen.Right, 10 * 7 + 19);
    EXPECT_EQ(k.rahmen.Bottom, 14 + 11);
    for (int modus : {1, -1, 3100, 3101, 82, 592})
        EXPECT_FALSE(BaueEingabekasten({modus}, mass).gezeigt) << modus;
    // The texts are looked up when the box is built, so the same call now yields English entries.
    WaehleSprache(1);
    l = {};
    l.modus = 1020;
    const TEingabekasten e = BaueEingabekasten(l, mass);
    EXPECT_EQ(e.texte[0].text, QStringLiteral("Line segment"));
    EXPECT_EQ(e.texte[1].text, QStringLiteral("1. Point  A"));
    // The joined line has 26 characters, which puts the right edge at 26 * 7 + 19 = 201.
    EXPECT_EQ(e.rahmen.Right, int(QStringLiteral("1. Point  A   2. Point  B ").size()) * 7 + 19);
}

TEST_F(Eingabekasten, StepsWithBarsAndTheGraphToolsQuoteTheEquation)
{
    const TKastenmass mass{[](const QString &s, bool) { return int(s.size()) * 7; }, [](bool fett) { return fett ? 14 : 12; }};
    TKastenlage l;
    l.modus = 91;
    TEingabekasten k = BaueEingabekasten(l, mass);
    EXPECT_EQ(k.zeilen, 4);
    ASSERT_EQ(k.balken.size(), 1u);
    // The bar lies behind row 2.
    EXPECT_EQ(k.balken[0], (TRect{6, 2 * 14 + 8, int(Sprachtext(543).size()) * 7 + 17, 3 * 14 + 8}));
    // Entry colours keep blue in the high byte, the reverse of QRgb: the same number is kRot in
    // the pixel checks above.
    EXPECT_EQ(k.texte[2].farbe, 0xFF0000u); // row 2 blue
    EXPECT_EQ(k.texte[1].farbe, 0u);

    l = {};
    l.modus = 4;
    l.F = QStringLiteral("f(x) = x^2");
    k = BaueEingabekasten(l, mass);
    EXPECT_EQ(k.texte[0].text, QStringLiteral("Tangente"));
    EXPECT_EQ(k.texte[1].text, QStringLiteral("an  f(x) = x^2"));
    // A family on a parametric row: the second equation and the parameter on row 2.
    l.funktionsart = 2;
    l.parameter = true;
    l.G = QStringLiteral("y(t) = t");
    l.P = QStringLiteral("2");
    k = BaueEingabekasten(l, mass);
    EXPECT_EQ(k.texte[1].text, QStringLiteral("an  f(x) = x^2  und"));
    EXPECT_EQ(k.texte[2].text, QStringLiteral("y(t) = t  mit Parameter 2"));
    EXPECT_EQ(k.zeilen, 3);
    // The normal on a parametric row has fixed rows.
    l.tangentenModus = false;
    k = BaueEingabekasten(l, mass);
    // The regular height of 12 counts here, not the bold 14: the bottom is 57, below the second
    // row that starts at 42.
    EXPECT_EQ(k.rahmen.Bottom, 12 + 45);
    EXPECT_EQ(k.texte[1].y, 25);
    EXPECT_EQ(k.texte[2].y, 42);
    // The trace point with an invalid equation: the title alone.
    l = {};
    l.modus = 3;
    l.gleichungOK = false;
    k = BaueEingabekasten(l, mass);
    EXPECT_EQ(k.texte.size(), 1u);
    EXPECT_EQ(k.texte[0].text, QStringLiteral("Tracepunkt"));
}

TEST_F(Eingabekasten, TheCanvasStateTheSectionsRelyOn)
{
    // The canvas state has to come out the same whether or not the box is drawn, so both cases run
    // through the same checks.
    for (bool aus : {false, true}) {
        bild.SetSize(300, 100);
        // Values the routine must not leave standing; with the defaults the checks below could
        // pass without any reset.
        bild.Canvas.Pen.Width = 7;
        bild.Canvas.Font.Size = 30;
        TKastenlage l;
        l.modus = 1020;
        ZeichneModusanzeige(bild.Canvas, l, aus);
        EXPECT_EQ(bild.Canvas.Font.Size, 10);
        EXPECT_EQ(bild.Canvas.Pen.Width, 1);
        EXPECT_EQ(bild.Canvas.Brush.Style, bsSolid);
        EXPECT_EQ(bild.Canvas.Brush.Color, 0xFFFFFFu);
        // Hidden by Rechteck1: nothing drawn.
        EXPECT_EQ(Pixel(20, 20), aus ? kWeiss : kGelb) << aus;
    }
}

} // namespace
