#include "platform/bitmap.h"
#include "platform/slider_scale.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The k scale of the page "Bin." for n = 10, and the logarithmic α scale of the page "Test".
void AlsKSkala(TScale &s, double high)
{
    s.resize(303, 18);
    s.RangeLow = -0.5;
    s.RangeHigh = high;
    s.MinTicks = 2;
    s.Margins = {15, 0, 11, 14};
}

void AlsAlphaSkala(TScale &s)
{
    s.resize(245, 22);
    s.RangeLow = 0.1;
    s.RangeHigh = 20;
    s.Logarithmic = true;
    s.MinTicks = 3;
    s.Margins = {15, 2, 8, 15};
}

TEST(SliderScale, ConversionsAreInverseLinearAndLogarithmic)
{
    TScale lin;
    AlsKSkala(lin, 10.5);
    // The ends of the range sit on the margins.
    EXPECT_EQ(lin.ConvertToPixelCoords(-0.5), 11);
    EXPECT_EQ(lin.ConvertToPixelCoords(10.5), 303 - 1 - 14);
    EXPECT_DOUBLE_EQ(lin.ConvertPixelToScale(11), -0.5);
    EXPECT_DOUBLE_EQ(lin.ConvertPixelToScale(288), 10.5);
    for (int k = 0; k <= 10; ++k)
        EXPECT_EQ(std::lround(lin.ConvertPixelToScale(lin.ConvertToPixelCoords(k))), k) << k;
    for (int x = 11; x <= 288; ++x)
        EXPECT_EQ(lin.ConvertToPixelCoords(lin.ConvertPixelToScale(x)), x) << x;

    TScale log;
    AlsAlphaSkala(log);
    EXPECT_EQ(log.ConvertToPixelCoords(0.1), 8);
    EXPECT_EQ(log.ConvertToPixelCoords(20), 245 - 1 - 15);
    // Equal ratios take equal lengths: 0.1..1 and 1..10 are one decade each.
    EXPECT_NEAR(log.ConvertToPixelCoords(1) - log.ConvertToPixelCoords(0.1),
                log.ConvertToPixelCoords(10) - log.ConvertToPixelCoords(1), 1);
    EXPECT_NEAR(log.ConvertPixelToScale(log.ConvertToPixelCoords(2)), 2, 0.05);
    for (int x = 8; x <= 229; ++x)
        EXPECT_EQ(log.ConvertToPixelCoords(log.ConvertPixelToScale(x)), x) << x;
    // Out of range the conversion goes on past the ends.
    EXPECT_LT(log.ConvertToPixelCoords(0.09), 8);
    EXPECT_GT(lin.ConvertToPixelCoords(11), 288);
}

TEST(SliderScale, TicksOfTheKScaleFollowTheRange)
{
    TScale s;
    AlsKSkala(s, 10.5);
    const auto ticks = s.Ticks();
    int ganze = 0;
    for (const TScaleTick &t : ticks) {
        EXPECT_GE(t.Value, -0.5);
        EXPECT_LE(t.Value, 10.5);
        EXPECT_EQ(t.ChartX, s.ConvertToPixelCoords(t.Value));
        EXPECT_EQ(t.Kind, sctXB);
        // Ticks of the top kind hang down from the base line at the top margin.
        EXPECT_EQ(t.ChartY, 15 + (t.Short ? s.ShortTickLength : s.LongTickLength));
        if (!t.Short)
            ++ganze;
    }
    EXPECT_EQ(ganze, 11); // every integer 0..10 gets a long tick

    // A scale of the bottom kind has its ticks standing up from the bottom edge.
    s.ScaleType = sctXT;
    for (const TScaleTick &t : s.Ticks())
        EXPECT_EQ(t.ChartY, 17 - (t.Short ? s.ShortTickLength : s.LongTickLength));

    // Wide ranges keep long ticks apart; the long step is a round number.
    struct Fall
    {
        double high;
        double schritt;
    } faelle[] = {{1500.5, 200}, {2000.5, 200}, {5000.5, 500}, {100000.5, 10000}};
    for (const Fall &f : faelle) {
        s.RangeHigh = f.high;
        double erster = -1, zweiter = -1;
        for (const TScaleTick &t : s.Ticks())
            if (!t.Short) {
                (erster < 0 ? erster : zweiter) = t.Value;
                if (zweiter >= 0)
                    break;
            }
        EXPECT_DOUBLE_EQ(zweiter - erster, f.schritt) << f.high;
    }

    // MinTicks wins over the spacing: a short range still shows three long ticks.
    TScale eng;
    eng.resize(60, 22);
    eng.RangeLow = 0;
    eng.RangeHigh = 1;
    eng.MinTicks = 3;
    int lange = 0;
    for (const TScaleTick &t : eng.Ticks())
        lange += !t.Short;
    EXPECT_GE(lange, 3);
}

TEST(SliderScale, LogarithmicTicksAtOneTwoFive)
{
    TScale s;
    AlsAlphaSkala(s);
    std::vector<double> lang;
    int kurz = 0;
    for (const TScaleTick &t : s.Ticks())
        t.Short ? ++kurz : (lang.push_back(t.Value), 0);
    const std::vector<double> erwartet = {0.1, 0.2, 0.5, 1, 2, 5, 10, 20};
    ASSERT_EQ(lang.size(), erwartet.size());
    for (size_t i = 0; i < erwartet.size(); ++i)
        EXPECT_NEAR(lang[i], erwartet[i], 1e-12);
    EXPECT_EQ(kurz, 6 + 6); // 0.3, 0.4, 0.6 .. 0.9 and 3, 4, 6 .. 9
}

TEST(SliderScale, RenderRunsTheHooksInOrderAndDrawsTheBaseLine)
{
    TScale s;
    AlsKSkala(s, 10.5);
    std::vector<std::string> folge;
    int ticks = 0;
    s.OnBeforeScaleRendered = [&](TScale *, TCanvas &c) {
        folge.push_back("vor");
        c.Brush.Color = clRed;
        c.Pen.Color = clRed;
        c.Rectangle(0, 0, 5, 18);
    };
    s.OnScaleTickDrawn = [&](TScale *sender, TCanvas &, TScaleType kind, double, int, int) {
        EXPECT_EQ(sender, &s);
        EXPECT_EQ(kind, sctXB);
        if (ticks++ == 0)
            folge.push_back("tick");
    };
    s.OnAfterScaleRendered = [&](TScale *, TCanvas &) { folge.push_back("nach"); };
    TBitmap bild(303, 18);
    s.Render(bild.Canvas);
    EXPECT_EQ(folge, (std::vector<std::string>{"vor", "tick", "nach"}));
    // Only the long ticks are reported unless the short ones are asked for.
    int lange = 0;
    for (const TScaleTick &t : s.Ticks())
        lange += !t.Short;
    EXPECT_EQ(ticks, lange);
    s.ReportShortTicks = true;
    ticks = 0;
    TBitmap alle(303, 18);
    s.Render(alle.Canvas);
    EXPECT_EQ(ticks, int(s.Ticks().size()));
    s.ReportShortTicks = false;
    const QImage &img = bild.Image();
    EXPECT_EQ(QColor(img.pixel(2, 5)), QColor(Qt::red));
    EXPECT_EQ(QColor(img.pixel(150, 15)), QColor(Qt::black)); // base line
    EXPECT_EQ(QColor(img.pixel(150, 5)), QColor(Qt::white));  // transparent ground

    // Not transparent: the ground is filled first, the hook paints over it.
    s.Transparent = false;
    s.Color = clBlue;
    s.OnBeforeScaleRendered = nullptr;
    TBitmap zwei(303, 18);
    s.Render(zwei.Canvas);
    EXPECT_EQ(QColor(zwei.Image().pixel(150, 5)), QColor(Qt::blue));
}

} // namespace
