/*
 * Computes points and slopes of polar and parametric curves and maps the parameter to and from the
 * columns of a scale. Kurvenpunkt is the base for marked points and for the neighbour pair from
 * which Kurvensteigung takes its slope. Undefined values travel as NaN, with a flag per
 * coordinate.
 */
#include "geometry2d/curve_parameter.h"

#include "functions/function_rows.h"
#include "platform/core/number_text.h"
#include "platform/core/numbers.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double kKeinWert = std::numeric_limits<double>::quiet_NaN();

// The term's value, NaN where it is undefined or its evaluation failed.
double Wert(const TTermwert &term, double v, bool &definiert)
{
    definiert = false;
    if (!term)
        return kKeinWert;
    // An exception from the term counts as undefined, so callers need no handling of their own.
    try {
        if (const std::optional<long double> w = term(v)) {
            definiert = true;
            return double(*w);
        }
    } catch (...) {
    }
    return kKeinWert;
}

} // namespace

bool ParameterInPi(int art)
{
    return art != faParameter;
}

TParameterbereich Parameterbereich(int art, double bvon, double bbis, double xvon, double xbis)
{
    return art == faParameter ? TParameterbereich{xvon, xbis} : TParameterbereich{bvon, bbis};
}

TKurvenpunkt Kurvenpunkt(int art, double t, const TTermwert &erste, const TTermwert &zweite)
{
    TKurvenpunkt p;
    p.x = p.y = kKeinWert;
    const double v = ParameterInPi(art) ? std::numbers::pi * t : t;
    if (art == faPolar) {
        // The first term alone gives the radius, so both coordinates share its flag. For t = 0.5
        // the angle is π/2, and r = 2 gives about (0, 2).
        const double r = Wert(erste, v, p.xDefiniert);
        p.yDefiniert = p.xDefiniert;
        p.x = r * std::cos(v);
        p.y = r * std::sin(v);
    } else if (art == faParameterPi || art == faParameter) {
        p.x = Wert(erste, v, p.xDefiniert);
        p.y = Wert(zweite, v, p.yDefiniert);
    }
    return p;
}

TKurvenpunkt MarkierterKurvenpunkt(int art, double t, const TTermwert &erste, const TTermwert &zweite)
{
    TKurvenpunkt p = Kurvenpunkt(art, t, erste, zweite);
    // Clears rounding noise such as cos(π/2), about 6e-17; NaN fails the comparison and stays NaN.
    if (std::abs(p.x) < 1e-8)
        p.x = 0;
    if (std::abs(p.y) < 1e-8)
        p.y = 0;
    return p;
}

TNachbarpunkte Nachbarpunkte(int art, double t, const TTermwert &erste, const TTermwert &zweite)
{
    return {Kurvenpunkt(art, t - 0.0001, erste, zweite), Kurvenpunkt(art, t + 0.0001, erste, zweite)};
}

TKurvensteigung Kurvensteigung(const TNachbarpunkte &n, bool tangente)
{
    const double dx = n.plus.x - n.minus.x, dy = n.plus.y - n.minus.y;
    // Written so that a NaN difference fails the test as well.
    if (tangente && std::abs(dx) > 1e-5)
        return {dy / dx, std::isfinite(dy / dx)};
    // The normal divides by dy, so it fails where the tangent is horizontal. For dx = 0.0002 and
    // dy = 0.0004 the tangent slope is 2 and the normal slope -0.5.
    if (!tangente && std::abs(dy) > 1e-5)
        return {-dx / dy, std::isfinite(-dx / dy)};
    return {};
}

bool SkalaLeer(const TParameterskala &s)
{
    // The negated comparison makes NaN ends count as empty too. Both conversions rely on this test
    // to avoid dividing by zero.
    return !(std::abs(s.bis - s.von) > 0) || s.Rt <= s.L;
}

double SkalaParameter(const TParameterskala &s, int spalte)
{
    if (SkalaLeer(s))
        return s.von;
    // Columns beyond the scale give its end values. With L = 10, Rt = 110 and the range 0 to 2,
    // column 60 gives 1.
    const int cM = std::clamp(spalte, s.L, s.Rt);
    return s.von + (s.bis - s.von) * (cM - s.L) / (s.Rt - s.L);
}

double RasteParameter(double t, int raste)
{
    if (!std::isfinite(t))
        return t;
    if (raste == 1) {
        // Snaps to halves: 2.3 becomes 2.5, 2.2 becomes 2, and -2.3 becomes -2.5 because floor
        // gives -3.
        const double f = std::abs(t - std::trunc(t));
        return f > 0.25 && f < 0.75 ? std::floor(t) + 0.5 : double(Round(t));
    }
    const double q = raste <= 0 ? 1 : raste == 2 ? 10 : raste == 3 ? 100 : 1000;
    const std::optional<std::int64_t> r = TryRound((long double)q * t);
    return r ? double(*r) / q : t;
}

int SkalaSpalte(const TParameterskala &s, double t)
{
    if (SkalaLeer(s))
        return s.L;
    // The result is not held within L..Rt: on the scale from 10 to 110 for 0 to 2, t = 3 gives
    // column 160.
    const std::optional<std::int64_t> c = TryRound(s.L + (t - s.von) * (s.Rt - s.L) / (s.bis - s.von));
    return c ? int(std::clamp<std::int64_t>(*c, INT_MIN, INT_MAX)) : s.L;
}

QString Parametertext(double v, bool inPi, int stellen, int exponent)
{
    return FloatToTextGeneral(v, stellen, exponent) + (inPi ? QStringLiteral(" π") : QString());
}
