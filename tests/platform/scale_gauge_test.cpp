/*
 * Checks a 201 by 22 pixel gauge from two sides. For the drawing, it is painted into a bitmap and
 * probed at columns that the gauge itself converts from scale values. For the mouse, an event goes
 * through Qt's dispatch and the two callbacks log their order.
 */
#include "platform/bitmap.h"
#include "platform/scale_gauge.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

TEST(ScaleGauge, ValueStaysInsideTheRangeAndIsDrawnAsABarFromZero)
{
    TScaleGauge g;
    g.resize(201, 22);
    g.SetValue(250);
    EXPECT_EQ(g.Value(), 100);
    g.SetValue(-1e9);
    EXPECT_EQ(g.Value(), -100);
    // The -100 expected here is both the value held before and the low end of the range, so
    // ignoring NaN and clamping it down would both pass.
    g.SetValue(std::nan(""));
    EXPECT_EQ(g.Value(), -100);
    // Narrowing the range pulls the stored -100 up to the new low end, -10, without another
    // SetValue.
    g.SetRange(-10, 10);
    EXPECT_EQ(g.Value(), -10);
    g.SetRange(-100, 100);

    g.SetValue(50);
    TBitmap bild(201, 22);
    g.RenderGauge(bild.Canvas);
    const QImage &img = bild.Image();
    const QColor balken(51, 153, 255), grund(240, 240, 240);
    const int null = g.ConvertToPixelCoords(0), wert = g.ConvertToPixelCoords(50);
    // The probes lie halfway along the bar and 3 pixels past each end, clear of rounding at its
    // edges.
    EXPECT_EQ(QColor(img.pixel((null + wert) / 2, 8)), balken);
    EXPECT_EQ(QColor(img.pixel(wert + 3, 8)), grund);
    EXPECT_EQ(QColor(img.pixel(null - 3, 8)), grund);
    // A negative value: the bar lies left of zero.
    g.SetValue(-50);
    TBitmap links(201, 22);
    g.RenderGauge(links.Canvas);
    EXPECT_EQ(QColor(links.Image().pixel(g.ConvertToPixelCoords(-25), 8)), balken);
    EXPECT_EQ(QColor(links.Image().pixel(g.ConvertToPixelCoords(25), 8)), grund);
}

TEST(ScaleGauge, MouseMovesReportPixelsThenScaleValues)
{
    TScaleGauge g;
    g.resize(201, 22);
    std::vector<std::string> folge;
    int px = -1;
    double wert = 0;
    Qt::MouseButtons knoepfe;
    g.OnMouseMove = [&](TScale *, Qt::MouseButtons, int x, int) {
        folge.push_back("pixel");
        px = x;
    };
    g.OnMouseMoveInGauge = [&](TScaleGauge *, bool drin, Qt::MouseButtons k, double pos) {
        folge.push_back(drin ? "drin" : "draussen");
        wert = pos;
        knoepfe = k;
    };
    QMouseEvent e(QEvent::MouseMove, QPointF(150, 10), QPointF(150, 10), Qt::NoButton, Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(&g, &e);
    EXPECT_EQ(folge, (std::vector<std::string>{"pixel", "drin"}));
    EXPECT_EQ(px, 150);
    EXPECT_NEAR(wert, g.ConvertPixelToScale(150), 1e-12);
    EXPECT_TRUE(knoepfe & Qt::LeftButton);
}
