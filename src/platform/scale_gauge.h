// A scale gauge: a slider scale with a value, drawn as a bar from zero to the value above the
// ticks. The owner moves the value; the gauge reports the mouse in pixels and in scale units.
// The colour density of the surface chart uses it in the main window, the graph window and the
// function overview.
#pragma once

#include "platform/slider_scale.h"

class TScaleGauge : public TScale
{
public:
    explicit TScaleGauge(QWidget *parent = nullptr);

    double Min() const { return RangeLow; }
    double Max() const { return RangeHigh; }
    // A new range keeps the value within it.
    void SetRange(double min, double max);
    double Value() const { return wert; }
    // Kept within Min .. Max (NaN gives Min); repaints.
    void SetValue(double v);

    TColor BarColor = RGBColor(51, 153, 255);

    // Every mouse move over the gauge, after OnMouseMove (pixels): whether the mouse is inside
    // the gauge, the buttons held and the scale value under the mouse.
    std::function<void(TScaleGauge *sender, bool inGauge, Qt::MouseButtons buttons, double rMousePos)>
        OnMouseMoveInGauge;

    // Paints the scale and the value bar.
    void RenderGauge(TCanvas &canvas);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    double wert = 0;
};
