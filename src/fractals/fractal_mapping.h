// The mapping between the pixels of the fractal picture and the plane, free of widgets: the
// plain mapping, the two views of the Lyapunov diagram turned by 45 degrees, the equal-scale
// correction, the window of a zoom rectangle in the turned view, and the windows of the start
// picture and the zoom out.
#pragma once

#include <QPointF>
#include <QString>

// A picture window on a picture of W x H pixels; `drehung` 0 plain, 1 "rechts", 2 "links"
// (only the Lyapunov diagram is turned).
struct TBildabbildung
{
    int W = 1, H = 1;
    double xvon = 0, xbis = 1, yvon = 1, ybis = 0;
    int drehung = 0;
};

// The plane point of pixel (X, Y), honouring the turned view; and the plain mapping.
QPointF GibEbenenpunkt(const TBildabbildung &a, int X, int Y);
QPointF GibEbenenpunktOhneDrehung(const TBildabbildung &a, int X, int Y);
// The pixel of a plane point (plain mapping, rounded halves to even); nothing is thrown for
// points far outside, the coordinates are clamped to the integer range.
QPoint GibBildpunkt(const TBildabbildung &a, double x, double y);

// A window (xvon, xbis, yvon, ybis).
struct TFenster
{
    double xvon = 0, xbis = 0, yvon = 0, ybis = 0;
    bool operator==(const TFenster &) const = default;
};

// Gives both axes the same scale on a picture of W x H pixels, keeping the larger step and
// the centre of the other axis.
TFenster GleicheMassstabAn(TFenster f, int W, int H);

// The window of a zoom rectangle (px1, py1) .. (px2, py2) in the turned view: the rectangle
// is fitted towards a square first.
TFenster GibGedrehtesZoomfenster(const TBildabbildung &a, int px1, int py1, int px2, int py2);

// The start window of a type (41, 42 Mandelbrot and Julia, 43 Lyapunov) before the scale
// correction.
TFenster GibStartfenster(int typ);

// An edge equal to its opposite edge makes every mapping divide by zero.
bool IstFensterGueltig(const TFenster &f);

// The status text of a plane point for the type: "c( x | y )", "z0( x | y )" or
// "P(b|a) = P( x | y )", each number with 14 decimals.
QString GibPunkttext(int typ, QPointF p);
