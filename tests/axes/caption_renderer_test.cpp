#include "axes/caption_renderer.h"

#include "painting_fixture.h"

#include <gtest/gtest.h>

namespace {

// A 10 x 10 cm view at 50 pixels per cm; the anchor (2, 2) cm lies at pixel (100, 100).
class CaptionRenderer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BereiteZeichnenVor();
        m = Massstab(0, 10, 10, 0, 500, 500);
        schrift.Name = QStringLiteral("Tahoma");
        schrift.Size = 10;
        schrift.Color = clBlack;
    }

    TBeschriftungsUmfeld Umfeld(double faktor = 50) { return TBeschriftungsUmfeld{m, faktor, -faktor}; }

    // Ink of a caption drawn by the general renderer at the anchor (2, 2) cm.
    QRect Tinte(const QString &text, bool links = false, bool mitte = false, int art = 0,
                const QString &vorsatz = QString(), const QString &index = QString())
    {
        TBitmap bild(501, 501);
        const TBeschriftungsUmfeld u = Umfeld();
        SchreibeHochTiefText(bild.Canvas, u, vorsatz, text, 2, 2, index, schrift, links, mitte, art);
        return DunklerBereich(bild.Image(), QRect(0, 0, 501, 501));
    }

    TMassstab m;
    TFont schrift;
};

TEST_F(CaptionRenderer, BaseSizeKeepsCentimetresAtEveryScale)
{
    struct Fall
    {
        double faktor, zoll, dpi;
        int groesse;
    };
    // Round(0.0264 cm * 10 * pixels per cm / zollfaktor / DPIFaktor)
    const Fall faelle[] = {{37.8, 1, 1, 10}, {50, 1, 1, 13}, {100, 1, 1, 26}, {100, 1, 2, 13}, {100, 1.27, 1, 20}};
    for (const Fall &f : faelle) {
        m.zollfaktor = f.zoll;
        TBitmap bild(600, 600);
        TBeschriftungsUmfeld u = Umfeld(f.faktor);
        u.DPIFaktor = f.dpi;
        SchreibeAchsenText(bild.Canvas, u, QStringLiteral("x"), schrift, 1, 1, false, false);
        EXPECT_EQ(bild.Canvas.Font.Size, f.groesse) << f.faktor << " " << f.zoll << " " << f.dpi;
        SchreibeHochTiefText(bild.Canvas, u, QString(), QStringLiteral("x"), 1, 1, QString(), schrift, false, false, 0);
        EXPECT_EQ(bild.Canvas.Font.Size, f.groesse);
    }
}

TEST_F(CaptionRenderer, SuperscriptsStayAtTheTopAndSubscriptsGoDown)
{
    const QRect normal = Tinte(QStringLiteral("xa"));
    const QRect hoch = Tinte(QStringLiteral("xa<h>2</h>"));
    const QRect tief = Tinte(QStringLiteral("xa<t>2</t>"));
    ASSERT_FALSE(normal.isEmpty());
    EXPECT_GT(hoch.right(), normal.right());
    EXPECT_GT(tief.right(), normal.right());
    EXPECT_LE(hoch.bottom(), normal.bottom());
    EXPECT_GT(tief.bottom(), hoch.bottom() + 2);
    EXPECT_LE(hoch.top(), normal.top() + 1);
    // unbalanced and unknown tags are written as text
    const QRect literal = Tinte(QStringLiteral("xa</h>2"));
    EXPECT_GT(literal.width(), hoch.width() + 10);
}

TEST_F(CaptionRenderer, PlacementAroundTheAnchor)
{
    // default: starts at the anchor, its top on it
    const QRect rechts = Tinte(QStringLiteral("Wert"));
    EXPECT_NEAR(rechts.left(), 100, 3);
    EXPECT_GE(rechts.top(), 100);
    // left flag: ends at the anchor, centred vertically
    const QRect links = Tinte(QStringLiteral("Wert"), true);
    EXPECT_NEAR(links.right(), 100, 4);
    EXPECT_LT(links.top(), 100);
    EXPECT_GT(links.bottom(), 100);
    // centre flag: centred horizontally, top on the anchor
    const QRect mitte = Tinte(QStringLiteral("Wert"), false, true);
    EXPECT_NEAR(mitte.center().x(), 100, 3);
    EXPECT_GE(mitte.top(), 100);
    // Art -11 centres in both directions whatever the flags say
    const QRect zentriert = Tinte(QStringLiteral("Wert"), true, false, -11);
    EXPECT_NEAR(zentriert.center().x(), 100, 3);
    EXPECT_NEAR(zentriert.center().y(), 100, 4);
}

TEST_F(CaptionRenderer, AxisCaptionsMeasureTinyRunsAtTheSmallBoldSize)
{
    // Right-aligned at the anchor: the start lies one measured width left of it, so a tiny
    // run starts the caption where a superscript of the same text does, though it is drawn
    // smaller.
    const auto tinte = [this](const char *text) {
        TBitmap bild(501, 501);
        SchreibeAchsenText(bild.Canvas, Umfeld(), QString::fromLatin1(text), schrift, 2, 2, false, true);
        return DunklerBereich(bild.Image(), QRect(0, 0, 501, 501));
    };
    const QRect hoch = tinte("v<h>222</h>");
    for (const char *klein : {"v<hh>222</hh>", "v<ht>222</ht>"}) {
        const QRect r = tinte(klein);
        EXPECT_NEAR(r.left(), hoch.left(), 1) << klein;
        EXPECT_LT(r.right(), hoch.right()) << klein;
    }
}

TEST_F(CaptionRenderer, PlacementFlags)
{
    TBitmap bild(501, 501);
    bool sonderfall = true;
    TBeschriftungsUmfeld u = Umfeld();
    u.Sonderfall = &sonderfall;
    SchreibeHochTiefText(bild.Canvas, u, QString(), QStringLiteral("a"), 2, 2, QString(), schrift, false, true, 0);
    EXPECT_TRUE(sonderfall);
    SchreibeAchsenText(bild.Canvas, u, QStringLiteral("a"), schrift, 2, 2, false, true);
    EXPECT_TRUE(sonderfall);
    SchreibeHochTiefText(bild.Canvas, u, QString(), QStringLiteral("a"), 2, 2, QString(), schrift, false, false, 0);
    EXPECT_FALSE(sonderfall);
    sonderfall = true;
    SchreibeAchsenText(bild.Canvas, u, QStringLiteral("a"), schrift, 2, 2, false, false);
    EXPECT_FALSE(sonderfall);
    // with SonderDrueber the centred caption stands above the anchor
    u.SonderDrueber = true;
    TBitmap drueber(501, 501);
    SchreibeHochTiefText(drueber.Canvas, u, QString(), QStringLiteral("Wert"), 2, 2, QString(), schrift, false, true, 0);
    EXPECT_LE(DunklerBereich(drueber.Image(), QRect(0, 0, 501, 501)).bottom(), 101);
}

TEST_F(CaptionRenderer, BarsOverSegmentsAndArrowsOverVectors)
{
    const QRect ohne = Tinte(QStringLiteral("AB"), false, false, -25);
    const QRect balken = Tinte(QStringLiteral("AB"), false, false, 25);
    // the bar runs along the caption's top row, over the whole text
    TBitmap mitBalken(501, 501);
    SchreibeHochTiefText(mitBalken.Canvas, Umfeld(), QString(), QStringLiteral("AB"), 2, 2, QString(), schrift, false,
                         false, 25);
    EXPECT_LE(balken.top(), 100);
    EXPECT_GE(balken.width(), ohne.width());
    EXPECT_GE(Dunkel(mitBalken.Image(), QRect(ohne.left(), 100, ohne.width(), 1)), ohne.width() - 1);
    // a vector's arrow head is filled in the caption colour even with the colour option off
    schrift.Color = clRed;
    TBitmap bild(501, 501);
    TBeschriftungsUmfeld u = Umfeld();
    u.farbig = false;
    SchreibeHochTiefText(bild.Canvas, u, QString(), QStringLiteral("AB"), 2, 2, QString(), schrift, false, false, 15);
    int rot = 0;
    const QImage &b = bild.Image();
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if ((b.pixel(x, y) & 0xFFFFFF) == 0xFF0000u)
                ++rot;
    EXPECT_GT(rot, 0);
    // the letters themselves are black
    TBitmap text(501, 501);
    SchreibeHochTiefText(text.Canvas, u, QString(), QStringLiteral("AB"), 2, 2, QString(), schrift, false, false, 0);
    EXPECT_GT(Dunkel(text.Image(), QRect(0, 0, 501, 501)), 20);
}

TEST_F(CaptionRenderer, PrefixAndIndexWidenTheCaption)
{
    const QRect text = Tinte(QStringLiteral("AB"));
    const QRect mit = Tinte(QStringLiteral("AB"), false, false, 0, QStringLiteral("P"), QStringLiteral("1"));
    EXPECT_LE(mit.left(), text.left());
    EXPECT_GT(mit.right(), text.right() + 8);
    EXPECT_GT(mit.bottom(), text.bottom());
}

TEST_F(CaptionRenderer, EmptyCaptionDrawsNothingAndRestoresTheMappingMode)
{
    TBitmap bild(501, 501);
    bild.Canvas.SetMapMode(MM_HIMETRIC);
    SchreibeHochTiefText(bild.Canvas, Umfeld(), QString(), QString(), 2, 2, QString(), schrift, false, false, 0);
    EXPECT_EQ(bild.Canvas.MapMode(), MM_HIMETRIC);
    SchreibeAchsenText(bild.Canvas, Umfeld(), QString(), schrift, 2, 2, true, false);
    EXPECT_EQ(bild.Canvas.MapMode(), MM_HIMETRIC);
    EXPECT_EQ(Gezeichnet(bild.Image(), QRect(0, 0, 501, 501)), 0);
}

TEST_F(CaptionRenderer, MarkupWithMoreRunsThanSlotsStillDraws)
{
    QString text;
    for (int i = 0; i < 20; ++i)
        text += QStringLiteral("a<h>%1</h>").arg(i % 10);
    const QRect r = Tinte(text);
    EXPECT_FALSE(r.isEmpty());
    EXPECT_GT(r.width(), 200);
}

TEST_F(CaptionRenderer, RotatedAxisCaptionReadsUpwardsCentredOnTheAnchor)
{
    TBitmap bild(501, 501);
    SchreibeAchsenTextGedreht(bild.Canvas, Umfeld(), QStringLiteral("Weg in m"), schrift, 2, 5);
    const QRect r = DunklerBereich(bild.Image(), QRect(0, 0, 501, 501));
    EXPECT_GT(r.height(), 2 * r.width());
    EXPECT_NEAR(r.center().y(), 250, 4);
    EXPECT_EQ(bild.Canvas.Font.Orientation, 0);
}

} // namespace
