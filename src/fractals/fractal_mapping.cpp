/*
 * Turns pixels into plane points and back, and derives new plane windows from a zoom rectangle or
 * a picture size. The functions keep no state: each result depends on its arguments alone. Pixel
 * rows count downwards, so a window normally has yvon above ybis and a negative y step, which the
 * signs in the window formulas rely on. The turned zoom sends its four corners through
 * GibEbenenpunkt, so a change to that mapping also changes the zoom windows.
 */
#include "fractals/fractal_mapping.h"

#include "platform/core/number_text.h"
#include "platform/core/numbers.h"

#include <QPoint>

#include <algorithm>
#include <cmath>

QPointF GibEbenenpunktOhneDrehung(const TBildabbildung &a, int X, int Y)
{
    return {a.xvon + X * (a.xbis - a.xvon) / a.W, a.yvon + Y * (a.ybis - a.yvon) / a.H};
}

QPointF GibEbenenpunkt(const TBildabbildung &a, int X, int Y)
{
    if (a.drehung != 1 && a.drehung != 2)
        return GibEbenenpunktOhneDrehung(a, X, Y);
    // The shorter side L spans the whole window: in view 1 on a square picture, pixel (0, 0) gives
    // xvon at mid-height and (L, L) gives xbis at mid-height.
    const int W = a.W, H = a.H;
    const int L = std::min(W, H);
    const double sx = (a.xbis - a.xvon) / (2.0 * L);
    const double sy = (a.ybis - a.yvon) * W / (2.0 * L * H);
    int Xs = X, Ys = Y;
    if (a.drehung == 1) {
        if (H < W)
            Xs = X - (W - H) / 2;
        else
            Ys = Y - (H - W) / 2;
        return {a.xvon + sx * (Xs + Ys), (a.yvon + a.ybis) / 2 + sy * (Ys - Xs)};
    }
    if (H < W) {
        Xs = X - (3 * (W - H)) / 4;
        Ys = Y - (W - H) / 3;
    } else {
        Xs = X + (H - W) / 2;
    }
    return {(a.xvon + a.xbis) / 2 + sx * (Xs - Ys), a.yvon + sy * (Xs + Ys)};
}

QPoint GibBildpunkt(const TBildabbildung &a, double x, double y)
{
    // Equal window edges divide by zero; the non-finite result becomes pixel 0, and the clamp
    // keeps the conversion to int defined.
    const auto runde = [](double v) {
        return int(std::clamp<long double>(Round(std::isfinite(v) ? v : 0), -1e9, 1e9));
    };
    return {runde((x - a.xvon) * a.W / (a.xbis - a.xvon)), runde((y - a.yvon) * a.H / (a.ybis - a.yvon))};
}

TFenster GleicheMassstabAn(TFenster f, int W, int H)
{
    const double dx = (f.xbis - f.xvon) / W;
    const double dy = (f.ybis - f.yvon) / H;
    // Steps are compared by size because dy is normally negative. For -2.32..2.32 by 1.6..-1.6 on
    // 400 x 400, dx = 0.0116 wins, ybis becomes -3.04, d is -0.72, and y ends as 2.32..-2.32.
    if (std::abs(dy) >= std::abs(dx)) {
        const double xbis = f.xvon - W * dy;
        const double d = (xbis - f.xbis) / 2;
        f.xvon -= d;
        f.xbis = xbis - d;
    } else {
        const double ybis = f.yvon - H * dx;
        const double d = (ybis - f.ybis) / 2;
        f.yvon -= d;
        f.ybis = ybis - d;
    }
    return f;
}

TFenster GibGedrehtesZoomfenster(const TBildabbildung &a, int px1, int py1, int px2, int py2)
{
    int dX = px2 - px1, dY = py2 - py1;
    // Widens the short side on both ends: in a landscape picture 40 x 100 gets h = 50 and becomes
    // 144 x 100. Corners must come ordered, left to right and top to bottom.
    if (a.W >= a.H && dX < dY) {
        const int h = dY / 2;
        px1 -= h + 2;
        px2 += h + 2;
        dX = px2 - px1;
    } else if (a.W < a.H && dX > dY) {
        const int h = dX / 2;
        py1 -= h + 2;
        py2 += h + 2;
        dY = py2 - py1;
    }
    const long double r = dY == 0 ? 1.0L : (long double)dX / dY;
    const QPointF A = GibEbenenpunkt(a, px1, py1), B = GibEbenenpunkt(a, px2, py2),
                  C = GibEbenenpunkt(a, px1, py2), D = GibEbenenpunkt(a, px2, py1);
    // At r = 1 the window is the upright box around the tilted square: A gives the left edge in
    // view 1, D the right edge in view 2.
    TFenster f;
    if (a.drehung == 1) {
        if (r >= 1) {
            f.xvon = double(A.x() + (D.x() - A.x()) * (r - 1) / (2 * r));
            f.xbis = f.xvon + 2 * (B.x() - D.x());
            f.yvon = double(A.y() + (r / 2 + 1 / r - 0.5L) * (A.y() - C.y()));
            f.ybis = double(f.yvon - 2 * (D.y() - B.y()) / r);
        } else {
            f.xvon = double(A.x() + 0.5L * (1 / r - 1) * (D.x() - A.x()));
            f.xbis = f.xvon + 2 * (D.x() - A.x());
            f.yvon = double(D.y() + 0.5L * (1 / r - 1) * (B.y() - C.y()));
            f.ybis = f.yvon - 2 * (D.y() - B.y());
        }
    } else {
        constexpr long double siebenDrittel = 7.0L / 3.0L, einsEins = 1.1L;
        if (r >= 1) {
            f.xbis = double(D.x() - siebenDrittel * (r - 1) / (4 * r) * (D.x() - A.x()));
            f.xvon = double(f.xbis - 2 * (D.x() - A.x()) / r);
            f.yvon = double(A.y() - einsEins * (r - 1) * (A.y() - C.y()));
            f.ybis = double(f.yvon - 2 * (D.y() - B.y()) / r);
        } else {
            f.xbis = double(D.x() - 0.5L * (1 / r - 1) * (D.x() - A.x()));
            f.xvon = f.xbis - 2 * (D.x() - A.x());
            f.yvon = double(D.y() + ((1 / r + 1) / (2 / r)) * (D.y() - B.y()));
            f.ybis = f.yvon - 2 * (D.y() - B.y());
        }
    }
    return f;
}

TFenster GibStartfenster(int typ)
{
    if (typ == 43)
        return {2, 4, 4, 2};
    return {-2.32, 2.32, 1.6, -1.6};
}

bool IstFensterGueltig(const TFenster &f)
{
    // The finite tests are needed as well, since NaN compares unequal to everything.
    return f.xvon != f.xbis && f.yvon != f.ybis && std::isfinite(f.xvon) && std::isfinite(f.xbis)
           && std::isfinite(f.yvon) && std::isfinite(f.ybis);
}

QString GibPunkttext(int typ, QPointF p)
{
    const QString x = FloatToTextFixed(p.x(), 16, 14), y = FloatToTextFixed(p.y(), 16, 14);
    const QString mitte = x + QStringLiteral(" | ") + y + QStringLiteral(" )");
    if (typ == 42)
        return QStringLiteral("z0( ") + mitte;
    if (typ == 43)
        return QStringLiteral("P(b|a) = P( ") + mitte;
    return QStringLiteral("c( ") + mitte;
}
