/*
 * Adds a clamped value to the scale and paints it as a bar over the scale's own drawing. SetRange
 * and SetValue repaint; RenderGauge places the bar through the scale's value-to-pixel conversion,
 * so bar and ticks agree. Mouse moves go back to the owner, which decides whether to call
 * SetValue.
 */
#include "platform/scale_gauge.h"

#include <QMouseEvent>

#include <algorithm>
#include <cmath>

TScaleGauge::TScaleGauge(QWidget *parent) : TScale(parent)
{
    RangeLow = -100;
    RangeHigh = 100;
    ScaleType = sctXT;
    Transparent = false;
    Color = RGBColor(240, 240, 240);
    ScaleColor = RGBColor(96, 96, 96);
    MinTicks = 4;
    MinTickSpacing = 12;
    LongTickLength = 4;
    ShortTickLength = 2;
    Margins = {0, 1, 3, 3};
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

void TScaleGauge::SetRange(double min, double max)
{
    RangeLow = std::min(min, max);
    RangeHigh = std::max(min, max);
    SetValue(wert);
}

void TScaleGauge::SetValue(double v)
{
    wert = std::isnan(v) ? RangeLow : std::clamp(v, RangeLow, RangeHigh);
    update();
}

void TScaleGauge::RenderGauge(TCanvas &canvas)
{
    // The scale goes first, because its opaque ground would cover the bar.
    Render(canvas);
    // The bar from zero (or the nearer end of the range) to the value, above the ticks.
    const double null = std::clamp(0.0, RangeLow, RangeHigh);
    const int a = ConvertToPixelCoords(null), b = ConvertToPixelCoords(wert);
    // At height 22 the base line is row 20, long ticks reach row 16 and unten is 15.
    const int unten = std::max(3, height() - 1 - Margins.Bottom - LongTickLength - 1);
    canvas.Brush.Color = BarColor;
    canvas.Brush.Style = bsSolid;
    if (a != b)
        canvas.FillRect(TRect{std::min(a, b), 2, std::max(a, b) + 1, unten});
    canvas.Pen = TPen{};
    canvas.Pen.Color = ScaleColor;
    canvas.MoveTo(a, 1);
    canvas.LineTo(a, unten);
}

void TScaleGauge::paintEvent(QPaintEvent *)
{
    TPaintDeviceTarget ziel(this);
    TCanvas canvas(&ziel);
    RenderGauge(canvas);
    canvas.EndPaint();
}

void TScaleGauge::mouseMoveEvent(QMouseEvent *event)
{
    TScale::mouseMoveEvent(event);
    if (OnMouseMoveInGauge) {
        // During a drag outside the gauge the reported value can lie beyond the range; SetValue
        // clamps it.
        const QPoint ort = event->position().toPoint();
        OnMouseMoveInGauge(this, rect().contains(ort), event->buttons(), ConvertPixelToScale(ort.x()));
    }
}
