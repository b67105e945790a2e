// Picture sizes, the megapixel label, the metafile size and width line, and the file name and
// format a save-as entry makes of the chosen name.
#include "export/picture_rules.h"

#include "platform/core/numbers.h"

#include <gtest/gtest.h>

namespace {

// Tests whose expected texts contain a decimal comma use this fixture. The separator is a
// process-wide setting that GibMegapixelText is not given as a parameter, so the previous one is
// kept in vorher and put back for the tests that follow.
class MitKomma : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vorher = DecimalSeparator();
        SetDecimalSeparator(QLatin1Char(','));
    }
    void TearDown() override { SetDecimalSeparator(vorher); }
    QChar vorher;
};

// The last factor scales the extent before the resolution is applied: 20 · 1.27 · 200 = 5080, plus
// one gives 5081. The height is worked out the same way, 15 · 1.27 · 200 + 1 = 3811.
TEST(Bildregeln, BitmapSizeIsRoundedExtentTimesResolutionPlusOne)
{
    const struct
    {
        int w, h, p;
        double zoll;
        QSize groesse;
    } faelle[] = {
        {20, 15, 130, 1.0, {2601, 1951}},
        {20, 15, 65, 1.0, {1301, 976}},
        {20, 15, 200, 1.27, {5081, 3811}},
        {12, 8, 500, 1.0, {6001, 4001}},
    };
    for (const auto &f : faelle) {
        const std::optional<QSize> g = GibBildgroesse(f.w, f.h, f.p, f.zoll);
        // Stops before g is dereferenced if no size came back.
        ASSERT_TRUE(g) << f.w << "x" << f.h << "@" << f.p;
        EXPECT_EQ(g->width(), f.groesse.width()) << f.p << " " << f.zoll;
        EXPECT_EQ(g->height(), f.groesse.height()) << f.p << " " << f.zoll;
    }
    // 2,000,000,000 · 500 is 10^12, far more than an int can hold, so the result must be empty and
    // not a wrapped number.
    EXPECT_FALSE(GibBildgroesse(2000000000LL, 1, 500, 1.0)) << "beyond the pixel range";
}

// 20 · 50 by 15 · 50. An ordinary bitmap of the same rule would be 1001 x 751.
TEST(Bildregeln, FractalCopyHasFiftyPixelsPerCentimetreWithoutExtraPixel)
{
    EXPECT_EQ(GibFraktalKopiegroesse(20, 15, 1.0), QSize(1000, 750));
}

TEST_F(MitKomma, MegapixelLabelIsCutToOneDecimal)
{
    // 5200 · 3900 = 20.28 million; rounding would give 20,3.
    EXPECT_EQ(GibMegapixelText(20, 15, 260), QStringLiteral("20,2"));
    // 1300 · 975 = 1.2675 million, again cut and not rounded up to 1,3.
    EXPECT_EQ(GibMegapixelText(20, 15, 65), QStringLiteral("1,2"));
    EXPECT_EQ(GibMegapixelText(20, 15, 130), QStringLiteral("5"));  // 5.07 cut to 5.0
    EXPECT_EQ(GibMegapixelText(30, 30, 500), QStringLiteral("225"));
}

TEST_F(MitKomma, MetafileSizeAndWidthLine)
{
    EXPECT_EQ(GibMetadateigroesse(12, 8, 1.0), QSize(12040, 8040));
    EXPECT_EQ(GibMetadateigroesse(20, 15, 1.0), QSize(20040, 15040));
    // The factor applies to the extent but not to the margin of 40: 10 · 1.27 · 1000 + 40 = 12740.
    EXPECT_EQ(GibMetadateigroesse(10, 10, 1.27), QSize(12740, 12740));
    const QString breite = QStringLiteral("Breite:");
    // The separator is passed in here, and the centimetre line adds 0.07 to the width: 12 becomes
    // 12,07.
    EXPECT_EQ(GibMetadateiBreitenzeile(breite, "12", "cm", false, QLatin1Char(',')),
              QStringLiteral("Breite:    12,07 cm"));
    EXPECT_EQ(GibMetadateiBreitenzeile(breite, "10", "inch", true, QLatin1Char(',')),
              QStringLiteral("Breite:    103 inch"));
    EXPECT_EQ(GibMetadateiBreitenzeile(breite, "5", "inch", true, QLatin1Char(',')),
              QStringLiteral("Breite:    5.03 inch"));
}

// An extension the entry accepts is kept, whatever its case, and decides the format; otherwise one
// is appended. Only the PNG entry lets the checked format choose that extension, while the bitmap
// and JPEG entries append their own unless the 3D flag is set.
TEST(Bildregeln, SaveNameGetsItsExtensionBeforeTheFormatIsChosen)
{
    using E = TSpeichereintrag;
    using F = TBildformat;
    const TFormatwahl png{false, true, false, false};
    const TFormatwahl jpg{true, false, false, false};
    const TFormatwahl bmp{false, false, true, false};
    // With nothing checked the PNG entry falls back to .png.
    const TFormatwahl keiner{};
    // The last flag outranks the checked JPEG: "raum" becomes an SVG even through the JPEG entry,
    // .bmp is still accepted, and "raum.jpg" gets .svg appended.
    const TFormatwahl dreiD{true, false, false, true};
    // "ordner.v2/bild" is in the table because the dot belongs to the folder: only the part after
    // the last slash may count as having an extension.
    const struct
    {
        const char *gewaehlt;
        E eintrag;
        TFormatwahl wahl;
        const char *name;
        F format;
    } faelle[] = {
        {"bild", E::Png, png, "bild.png", F::Png},
        {"bild.gif", E::Png, png, "bild.gif.png", F::Png},
        {"x.jpeg", E::Png, png, "x.jpeg", F::Jpeg},
        {"X.JPEG", E::Png, png, "X.JPEG", F::Jpeg},
        {"a.Png", E::Png, jpg, "a.Png", F::Png},
        {"a.bmp", E::Png, png, "a.bmp", F::Bmp},
        {"bild", E::Png, jpg, "bild.jpg", F::Jpeg},
        {"bild", E::Png, bmp, "bild.bmp", F::Bmp},
        {"bild", E::Png, keiner, "bild.png", F::Png},
        {"bild", E::Bitmap, png, "bild.bmp", F::Bmp},      // wrote nothing before
        {"bild.png", E::Bitmap, png, "bild.png.bmp", F::Bmp}, // not an extension of this entry
        {"bild", E::Jpeg, keiner, "bild.jpg", F::Jpeg},
        {"bild.jpeg", E::Jpeg, bmp, "bild.jpeg", F::Jpeg},
        {"ordner.v2/bild", E::Bitmap, keiner, "ordner.v2/bild.bmp", F::Bmp},
        {"raum", E::Jpeg, dreiD, "raum.svg", F::Svg},
        {"raum.bmp", E::Png, dreiD, "raum.bmp", F::Bmp},
        {"raum.jpg", E::Png, dreiD, "raum.jpg.svg", F::Svg},
    };
    for (const auto &f : faelle) {
        const QString erwartet = QString::fromUtf8(f.name);
        const TSpeicherziel z = GibSpeicherziel(QString::fromUtf8(f.gewaehlt), f.eintrag, f.wahl);
        // Name and format are checked separately, since a correct name could still be paired with
        // the wrong encoder.
        EXPECT_EQ(z.name, erwartet) << f.gewaehlt;
        EXPECT_EQ(z.format, f.format) << f.gewaehlt;
    }
}

} // namespace
