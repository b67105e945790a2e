// The preview of the triangle and quadrilateral kits: the figure hung at the mouse, the
// texts the click that lays it down reads, the second triangle's colours and its label.
#include "document/record_types.h"
#include "geometry2d/kit_preview.h"
#include "platform/colors.h"
#include "platform/core/numbers.h"

#include <gtest/gtest.h>

namespace {

class Baukastenvorschau : public ::testing::Test
{
protected:
    void SetUp() override
    {
        trenner_ = DecimalSeparator();
        SetDecimalSeparator(QLatin1Char(','));
    }
    void TearDown() override { SetDecimalSeparator(trenner_); }

    static QString Ecken(const TFlagge &f)
    {
        return QStringList{f.xs, f.ys, f.x2s, f.y2s, f.x3s, f.y3s, f.x4s, f.y4s, f.x5s, f.y5s, f.x6s, f.y6s}.join(QLatin1Char(' '));
    }

    TFlagge f;

private:
    QChar trenner_;
};

TEST_F(Baukastenvorschau, QuadrilateralHangsAtTheMouseByItsOffsets)
{
    f.x5 = 3, f.y5 = 0, f.x6 = 3, f.y6 = 3, f.x7 = 0, f.y7 = 3;
    HaengeViereckAn(f, {1, 1});
    EXPECT_EQ(Ecken(f), QStringLiteral("1 1 4 1 4 4 1 4    "));
    EXPECT_EQ(f.x4, 1);
    EXPECT_EQ(f.y4, 4);
    HaengeViereckAn(f, {-0.5, 12345.6});
    EXPECT_EQ(f.xs + QLatin1Char('|') + f.ys + QLatin1Char('|') + f.y3s, QStringLiteral("-0,5|1,235E004|1,235E004"));
}

TEST_F(Baukastenvorschau, SecondTriangleSharesBOrAByTheCase)
{
    f.x5 = 4, f.y5 = 0, f.x6 = 1, f.y6 = 2;     // B - A, C - A
    f.x52 = 3, f.y52 = 1, f.x62 = 2, f.y62 = -1; // B' - A', C' - A'
    const struct
    {
        int fall;
        const char *texte;
    } faelle[] = {
        {1, "1 1 5 1 2 3 2 0 5 1 4 -1"}, // B' = B
        {2, "1 1 5 1 2 3 2 0 5 1 4 -1"},
        {4, "1 1 5 1 2 3 2 0 5 1 4 -1"},
        {3, "1 1 5 1 2 3 1 1 4 2 3 0"}, // A' = A
        {5, "1 1 5 1 2 3 1 1 4 2 3 0"},
    };
    for (const auto &c : faelle) {
        f.fall = c.fall;
        HaengeDreieckAn(f, {1, 1});
        EXPECT_EQ(Ecken(f), QLatin1String(c.texte)) << c.fall;
    }
    EXPECT_EQ(f.x3Zus, 3);
    EXPECT_EQ(f.y3Zus, 0);

    // The angles: A from AB to AC, C from CA to CB, B from BC to BA.
    f.x5 = 4, f.y5 = 0, f.x6 = 0, f.y6 = 3;
    HaengeDreieckAn(f, {0, 0});
    BerechneDreieckswinkel(f);
    EXPECT_EQ(f.winkel1s, QStringLiteral("90,0"));
    EXPECT_EQ(f.winkel2s, QStringLiteral("53,1"));
    EXPECT_EQ(f.winkel3s, QStringLiteral("36,9"));
}

TEST(Baukastenfarben, SecondTriangleIsLighterBy50OnTheHlsScale)
{
    const struct
    {
        TColor farbe, heller;
    } faelle[] = {
        {RGBColor(0, 128, 0), RGBColor(0, 234, 0)},
        {RGBColor(255, 0, 0), RGBColor(255, 106, 106)},
        {RGBColor(0, 0, 255), RGBColor(106, 106, 255)},
        {RGBColor(192, 192, 192), RGBColor(245, 245, 245)},
        {RGBColor(250, 250, 250), RGBColor(255, 255, 255)},
    };
    for (const auto &c : faelle)
        EXPECT_EQ(Zweitfarbe(c.farbe), c.heller) << std::hex << c.farbe;
    // The same routine the painter lightens its faces with.
    EXPECT_EQ(Zweitfarbe(0x3366CC), ColorAdjustLuma(0x3366CC, 50));
}

TEST(Baukastenbeschriftung, LabelOfTheSecondSolutionByCase)
{
    const QPoint A2(100, 100), B2(200, 100), C2(150, 50);
    const int H = 16;
    const struct
    {
        int fall;
        const char *text;
        int x, y;
    } faelle[] = {
        {1, "A'", 94, 103}, {2, "C'", 158, 34}, {5, "C'", 158, 34}, {4, "C'", 134, 34},
        {6, "C'", 134, 34}, {3, "B'", 196, 103}, {0, nullptr, 0, 0}, {7, nullptr, 0, 0},
    };
    for (const auto &c : faelle) {
        const TZweitbeschriftung b = GibZweitbeschriftung(c.fall, A2, B2, C2, H);
        EXPECT_EQ(b.text ? std::string(b.text) : std::string(), c.text ? std::string(c.text) : std::string()) << c.fall;
        if (c.text) {
            EXPECT_EQ(b.x, c.x) << c.fall;
            EXPECT_EQ(b.y, c.y) << c.fall;
        }
    }
}

} // namespace
