// The curves with a parameter (polar curves, the two kinds of parametric curves, surfaces) as
// the tangent and trace-point tools see them: the point of the curve for a parameter t, its
// neighbours at t -/+ 0.0001 and the slope between them, and the parameter scale near the
// bottom of the drawing that turns the mouse column into t. Plain functions of the row's
// kind, range and terms, so they work without a window.
#pragma once

#include <QString>

#include <functional>
#include <optional>

// The value of one of the row's terms at a value of its variable (the family parameter
// already fixed); empty where the term is undefined.
using TTermwert = std::function<std::optional<long double>(double variable)>;

// Whether the parameter of row kind `art` counts in multiples of pi: the polar curve (1), the
// parametric curve of kind 2 and the surface (4); the parametric curve of kind 3 counts t
// as it is.
bool ParameterInPi(int art);

// The parameter range of row kind `art`: the parametric curve of kind 3 runs over its own x
// range (xvon .. xbis), the other kinds over bvon .. bbis of the row.
struct TParameterbereich
{
    double von = 0, bis = 0;
};
TParameterbereich Parameterbereich(int art, double bvon, double bbis, double xvon, double xbis);

// A point of the curve; a coordinate that is not defined holds NaN.
struct TKurvenpunkt
{
    double x = 0, y = 0;
    bool xDefiniert = false, yDefiniert = false;
    bool Definiert() const { return xDefiniert && yDefiniert; }
};

// The point C(t): the polar curve r = erste(pi t) at the angle pi t; the parametric curves
// (erste(v), zweite(v)) with v = pi t for kind 2 and v = t for kind 3. Kind 4 and any other
// kind has no point (nothing defined). The polar y is defined with r.
TKurvenpunkt Kurvenpunkt(int art, double t, const TTermwert &erste, const TTermwert &zweite);

// The point the tools mark: C(t) with coordinates below 1e-8 in size written as 0.
TKurvenpunkt MarkierterKurvenpunkt(int art, double t, const TTermwert &erste, const TTermwert &zweite);

// The neighbours C(t - 0.0001) and C(t + 0.0001), as they come.
struct TNachbarpunkte
{
    TKurvenpunkt minus, plus;
};
TNachbarpunkte Nachbarpunkte(int art, double t, const TTermwert &erste, const TTermwert &zweite);

// The slope of the tangent through the neighbours, (y+ - y-) / (x+ - x-), or of the normal,
// -(x+ - x-) / (y+ - y-); where the divisor is 1e-5 or less in size (a vertical tangent, a
// horizontal one for the normal, or a neighbour not defined) the slope is 1e8 and not usable.
struct TKurvensteigung
{
    double m = 1e8;
    bool ok = false;
};
TKurvensteigung Kurvensteigung(const TNachbarpunkte &n, bool tangente);

// The parameter scale from column L to column Rt for the range von .. bis.
struct TParameterskala
{
    int L = 0, Rt = 0;
    double von = 0, bis = 0;
};
// Whether the range is empty (von = bis, or not a number): the scale then gives t = von at
// every column and has no meaningful curve point.
bool SkalaLeer(const TParameterskala &s);
// t at the column, the column held to L .. Rt first.
double SkalaParameter(const TParameterskala &s, int spalte);
// t snapped by the snap slider's position: 0 whole numbers, 1 halves, 2 tenths, 3 hundredths,
// 4 thousandths (halves of the step to even).
double RasteParameter(double t, int raste);
// The column of t on the scale (L for an empty range).
int SkalaSpalte(const TParameterskala &s, double t);

// A scale label: v in the general format with `stellen` digits and `exponent` exponent digits,
// followed by " π" when the parameter counts in multiples of pi.
QString Parametertext(double v, bool inPi, int stellen, int exponent);
