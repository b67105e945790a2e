/*
 * Maps values to pixel columns and derives ticks, painting and mouse reports from that mapping.
 * Anteil gives a value's fraction of the axis, which ConvertToPixelCoords stretches between the
 * margins; ConvertPixelToScale goes the other way. Render works the ticks out anew on each call,
 * so changed settings show at the next paint, but assigning a setting does not itself request one.
 */
#include "platform/slider_scale.h"

#include <QMouseEvent>
#include <QPaintEvent>

#include <algorithm>
#include <cmath>

TScale::TScale(QWidget *parent) : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
}

int TScale::LinksPixel() const { return Margins.Left; }

// Stays at least one pixel right of the left end, so ConvertPixelToScale never divides by zero in
// a very narrow widget.
int TScale::RechtsPixel() const { return std::max(Margins.Left + 1, width() - 1 - Margins.Right); }

int TScale::Grundlinie() const
{
    return ScaleType == sctXB ? Margins.Top : height() - 1 - Margins.Bottom;
}

double TScale::Anteil(double value) const
{
    if (Logarithmic) {
        if (RangeLow <= 0 || RangeHigh <= RangeLow)
            return 0;
        // Zero and negative values have no logarithm; they land far to the left, where
        // ConvertToPixelCoords limits them to -1e6.
        if (value <= 0)
            return -1e9;
        return std::log(value / RangeLow) / std::log(RangeHigh / RangeLow);
    }
    if (RangeHigh == RangeLow)
        return 0;
    return (value - RangeLow) / (RangeHigh - RangeLow);
}

int TScale::ConvertToPixelCoords(double value) const
{
    const double x = LinksPixel() + Anteil(value) * (RechtsPixel() - LinksPixel());
    return static_cast<int>(std::lround(std::clamp(x, -1e6, 1e6)));
}

double TScale::ConvertPixelToScale(int x) const
{
    // Not limited to 0..1, so pixels beyond the ends extrapolate. Halfway along, f is 0.5: a
    // linear range 0..100 gives 50, a logarithmic range 1..100 gives 10.
    const double f = double(x - LinksPixel()) / (RechtsPixel() - LinksPixel());
    if (Logarithmic) {
        if (RangeLow <= 0 || RangeHigh <= RangeLow)
            return RangeLow;
        return RangeLow * std::pow(RangeHigh / RangeLow, f);
    }
    return RangeLow + f * (RangeHigh - RangeLow);
}

std::vector<TScaleTick> TScale::Ticks() const
{
    std::vector<TScaleTick> ticks;
    const int basis = Grundlinie();
    const int richtung = ScaleType == sctXB ? 1 : -1;
    auto neu = [&](double v, bool kurz) {
        TScaleTick t;
        t.Value = v;
        t.ChartX = ConvertToPixelCoords(v);
        t.ChartY = basis + richtung * (kurz ? ShortTickLength : LongTickLength);
        t.Short = kurz;
        t.Kind = ScaleType;
        ticks.push_back(t);
    };
    // Written as a negation so that a NaN limit is rejected too.
    if (!(RangeHigh > RangeLow) || !std::isfinite(RangeLow) || !std::isfinite(RangeHigh))
        return ticks;
    const double laenge = RechtsPixel() - LinksPixel();

    if (Logarithmic) {
        if (RangeLow <= 0)
            return ticks;
        // Whole decades around the range are tried and the surplus skipped: 3..200 tries decades 0
        // to 3 and gets long ticks at 5, 10, 20, 50, 100 and 200. The relative tolerance keeps a
        // tick that rounding pushes just past an end.
        const int von = static_cast<int>(std::floor(std::log10(RangeLow)));
        const int bis = static_cast<int>(std::ceil(std::log10(RangeHigh)));
        for (int k = von; k <= bis; ++k)
            for (int m = 1; m <= 9; ++m) {
                const double v = m * std::pow(10.0, k);
                if (v < RangeLow * (1 - 1e-12) || v > RangeHigh * (1 + 1e-12))
                    continue;
                const bool lang = m == 1 || m == 2 || m == 5;
                if (lang || ShortTicks)
                    neu(v, !lang);
            }
        return ticks;
    }

    // The long step: the smallest of 1, 2, 5 times a power of ten that keeps the long ticks
    // MinTickSpacing pixels apart, made smaller while fewer than MinTicks fit into the range.
    const double proEinheit = laenge / (RangeHigh - RangeLow);
    const double mantissen[3] = {1, 2, 5};
    // For 0..100 over 240 pixels the start is 1000; the walk passes 500, 200, 100, 50 and 20 to
    // 10, which is 24 pixels wide, and goes back to 10 because 5 would give only 12.
    int exponent = static_cast<int>(std::floor(std::log10(RangeHigh - RangeLow))) + 1;
    int mi = 0;
    auto schritt = [&] { return mantissen[mi] * std::pow(10.0, exponent); };
    auto kleiner = [&] {
        if (mi == 0) {
            mi = 2;
            --exponent;
        } else {
            --mi;
        }
    };
    // Walk down from a step longer than the range to the last one still wide enough.
    for (int i = 0; i < 60; ++i) {
        const int altMi = mi, altExp = exponent;
        kleiner();
        if (schritt() * proEinheit < MinTickSpacing) {
            mi = altMi;
            exponent = altExp;
            break;
        }
    }
    // Counts the multiples of s within the range: -100..100 with s = 50 gives 2 - (-2) + 1 = 5.
    // The 1e-9 keeps a multiple lying exactly on an end despite rounding.
    auto anzahl = [&](double s) {
        return std::floor(RangeHigh / s + 1e-9) - std::ceil(RangeLow / s - 1e-9) + 1;
    };
    // MinTicks outranks the pixel spacing here; the bound of 60 ends the search when the count
    // cannot be reached.
    for (int i = 0; i < 60 && anzahl(schritt()) < MinTicks; ++i)
        kleiner();
    const double lang = schritt();
    // A step of 2 splits into four parts and steps of 1 or 5 into five, so short ticks also fall
    // on round values. Parts narrower than 3 pixels are dropped.
    int teile = ShortTicks ? (mi == 1 ? 4 : 5) : 1;
    if (lang / teile * proEinheit < 3)
        teile = 1;
    const double kurz = lang / teile;
    // Ticks are whole multiples of the short step, so no rounding error adds up. With a long step
    // of 10 and five parts, i = 10 is the long tick 20 and i = 11 the short tick 22.
    const auto erster = static_cast<long long>(std::ceil(RangeLow / kurz - 1e-9));
    const auto letzter = static_cast<long long>(std::floor(RangeHigh / kurz + 1e-9));
    if (letzter - erster > 100000)
        return ticks;
    for (long long i = erster; i <= letzter; ++i)
        neu(static_cast<double>(i) * kurz, i % teile != 0);
    return ticks;
}

void TScale::Render(TCanvas &canvas)
{
    if (!Transparent) {
        canvas.Brush.Color = Color;
        canvas.Brush.Style = bsSolid;
        canvas.FillRect(TRect{0, 0, width(), height()});
    }
    if (OnBeforeScaleRendered)
        OnBeforeScaleRendered(this, canvas);
    canvas.Pen = TPen{};
    canvas.Pen.Color = ScaleColor;
    const int basis = Grundlinie();
    if (ShowBaseLine) {
        canvas.MoveTo(LinksPixel(), basis);
        canvas.LineTo(RechtsPixel() + 1, basis);
    }
    for (const TScaleTick &t : Ticks()) {
        // The pen is set again for each tick because OnScaleTickDrawn may have changed it while
        // writing a label.
        canvas.Pen = TPen{};
        canvas.Pen.Color = ScaleColor;
        canvas.MoveTo(t.ChartX, basis);
        canvas.LineTo(t.ChartX, t.ChartY);
        if (OnScaleTickDrawn && (!t.Short || ReportShortTicks))
            OnScaleTickDrawn(this, canvas, t.Kind, t.Value, t.ChartX, t.ChartY);
    }
    if (OnAfterScaleRendered)
        OnAfterScaleRendered(this, canvas);
}

QSize TScale::sizeHint() const { return {245, 22}; }

void TScale::paintEvent(QPaintEvent *)
{
    TPaintDeviceTarget ziel(this);
    TCanvas canvas(&ziel);
    Render(canvas);
    canvas.EndPaint();
}

void TScale::mousePressEvent(QMouseEvent *event)
{
    if (OnMouseDown)
        OnMouseDown(this, event->buttons(), event->position().toPoint().x(),
                    event->position().toPoint().y());
}

void TScale::mouseMoveEvent(QMouseEvent *event)
{
    if (OnMouseMove)
        OnMouseMove(this, event->buttons(), event->position().toPoint().x(),
                    event->position().toPoint().y());
}
