// A slider scale: a number line the user clicks or drags on, drawn through paint hooks.
//
// The scale converts between values and pixel columns (linear or logarithmic), chooses its
// ticks from a minimum count, and reports every tick it draws, so the owner writes the labels
// it wants. It draws no numbers of its own. Several windows use the same scale: the distribution
// pages of the main window and the floating stochastics settings dialog.
#pragma once

#include "platform/canvas.h"

#include <QWidget>

#include <functional>
#include <vector>

// Where the scale's base line lies: sctXB at the top with the ticks hanging down (the scale of
// an x axis at the bottom of a chart), sctXT at the bottom with the ticks standing up.
enum TScaleType { sctXB, sctXT };

// The labels: none at all, or those that the tick hook writes (the user's texts).
enum TScaleLabelType { ftNoFigs, ftUserText };

struct TScaleMargins
{
    int Top = 0, Bottom = 0, Left = 0, Right = 0;
};

// One tick as the scale draws it.
struct TScaleTick
{
    double Value = 0; // scale value
    int ChartX = 0;   // pixel column
    int ChartY = 0;   // pixel row of the tick's free end
    bool Short = false;
    TScaleType Kind = sctXB; // top or bottom kind (the scale's type)
};

class TScale : public QWidget
{
public:
    explicit TScale(QWidget *parent = nullptr);

    // --- settings -------------------------------------------------------------------------
    double RangeLow = 0, RangeHigh = 1;
    bool Logarithmic = false; // needs 0 < RangeLow < RangeHigh
    TScaleType ScaleType = sctXB;
    int MinTicks = 2;         // at least this many long ticks
    bool ShortTicks = true;   // short ticks between the long ones
    int DecPlaces = 0;        // kept for the owner's labels
    TScaleLabelType LabelType = ftNoFigs;
    TScaleMargins Margins;
    bool ShowBaseLine = true;
    bool Transparent = true;  // no ground of its own
    TColor Color = clWhite;   // the ground when not transparent
    TColor ScaleColor = clBlack;
    int LongTickLength = 5, ShortTickLength = 3;
    int MinTickSpacing = 20;  // pixels between long ticks, unless MinTicks needs them closer
    bool ReportShortTicks = false; // OnScaleTickDrawn hears of the short ticks too

    // --- conversions (exact inverses up to the rounding to whole pixels) ------------------
    int ConvertToPixelCoords(double value) const;
    double ConvertPixelToScale(int x) const;

    // The ticks in drawing order (every long and short tick inside the range).
    std::vector<TScaleTick> Ticks() const;

    // --- hooks --------------------------------------------------------------------------
    std::function<void(TScale *sender, TCanvas &canvas)> OnBeforeScaleRendered;
    std::function<void(TScale *sender, TCanvas &canvas)> OnAfterScaleRendered;
    // Every long tick as it is drawn (and the short ones with ReportShortTicks).
    std::function<void(TScale *sender, TCanvas &canvas, TScaleType kind, double value, int chartX,
                       int chartY)>
        OnScaleTickDrawn;
    // Mouse press and move, with the buttons held and the pixel position.
    std::function<void(TScale *sender, Qt::MouseButtons buttons, int x, int y)> OnMouseDown;
    std::function<void(TScale *sender, Qt::MouseButtons buttons, int x, int y)> OnMouseMove;

    // Paints the whole scale (ground, hooks, base line, ticks) on canvas, whose origin is the
    // scale's top left corner; paintEvent does this on the widget.
    void Render(TCanvas &canvas);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    int LinksPixel() const;
    int RechtsPixel() const;
    int Grundlinie() const;
    // Position of value on the axis as a fraction 0..1 of its length (outside for values out
    // of range).
    double Anteil(double value) const;
};
