#include "geometry2d/construction_lines.h"

#include "document/record_types.h"
#include "geometry2d/info_box.h"
#include "geometry2d/preview_context.h"
#include "platform/core/number_text.h"

#include <cmath>

namespace {

std::optional<double> Wert(const QString &text)
{
    const std::optional<long double> w = TextToFloat(text);
    if (!w || !std::isfinite(double(*w)))
        return std::nullopt;
    return double(*w);
}

// Base line AB, C from the readout and the foot of the perpendicular with slope m2 through C.
bool Fusspunkt(TFlagge &f, double m2, const QString &anzeigeL, const QString &anzeigeR)
{
    const std::optional<double> xC = Wert(anzeigeL), yC = Wert(anzeigeR);
    if (!xC || !yC)
        return false;
    f.m = Vorschausteigung(f.x, f.y, f.x2, f.y2).value_or(kSenkrechteSteigung);
    f.b = f.y2 - f.m * f.x2;
    f.m2 = m2;
    f.x3 = f.x4 = *xC;
    f.y3 = f.y4 = *yC;
    f.b2 = f.y3 - m2 * f.x3;
    f.x3 = std::abs(f.m - m2) > 1e-8 ? (f.b2 - f.b) / (f.m - m2) : kSenkrechteSteigung;
    f.y3 = m2 * f.x3 + f.b2;
    return true;
}

} // namespace

std::optional<double> Vorschausteigung(double xP, double yP, double xQ, double yQ)
{
    if (std::abs(xP - xQ) <= 1e-8)
        return std::nullopt;
    return (yP - yQ) / (xP - xQ);
}

QString Punkttext4(double wert)
{
    return FloatToTextGeneral(wert, 4, 3);
}

QString Punkttextvoll(double wert)
{
    return FloatToText(wert);
}

QString BeschriftungVonC(bool achsenBeschriftet, double x, double y)
{
    if (!achsenBeschriftet)
        return QStringLiteral("C");
    return QStringLiteral("C(") + Punkttextvoll(x) + QLatin1Char('|') + Punkttextvoll(y) + QLatin1Char(')');
}

std::optional<double> BerechneSenkrechte(TFlagge &f, const QString &anzeigeL, const QString &anzeigeR)
{
    const double m2 = std::abs(f.y - f.y2) > 1e-8 ? -(f.x - f.x2) / (f.y - f.y2) : kSenkrechteZuWaagrechter;
    if (!Fusspunkt(f, m2, anzeigeL, anzeigeR))
        return std::nullopt;
    f.x3s = anzeigeL;
    f.y3s = anzeigeR;
    // The foot is written in full: C may lie a thousandth from the base line, and a foot rounded
    // to four digits would turn the stored line F-C by many degrees.
    f.xs = Punkttextvoll(f.x3);
    f.ys = Punkttextvoll(f.y3);
    // C on the base line is its own foot: the closing click then needs another point of the
    // perpendicular.
    const auto gleich = [](const QString &a, const QString &b) {
        const std::optional<double> wa = Wert(a), wb = Wert(b);
        return wa && wb && std::abs(*wa - *wb) < 1e-8;
    };
    if (gleich(f.xs, f.x3s) && gleich(f.ys, f.y3s)) {
        f.x6s = Punkttextvoll(f.x3 + 100);
        f.y6s = Punkttextvoll(100 * m2 + f.y3);
    }
    return m2;
}

std::optional<double> BerechneParallele(TFlagge &f, const QString &anzeigeL, const QString &anzeigeR)
{
    const std::optional<double> m = Vorschausteigung(f.x, f.y, f.x2, f.y2);
    const double steigung = m.value_or(kSenkrechteSteigung);
    const double m2 = std::abs(steigung) >= 1e-8 ? -1 / steigung : kSenkrechteSteigung;
    if (!Fusspunkt(f, m2, anzeigeL, anzeigeR))
        return std::nullopt;
    f.x3s = anzeigeL;
    f.y3s = anzeigeR;
    // The second point is written in full: four significant digits would turn C + (1, m) of a
    // steep parallel into another slope (3 + 10000 as "1E004").
    f.xs = Punkttextvoll(f.x4 + 1);
    f.ys = Punkttextvoll(f.y4 + f.m);
    if (std::abs(Wert(f.ys).value_or(0)) > 1e9) {
        f.xs = f.x3s;
        f.ys = Punkttextvoll(f.y4 + 1);
    }
    return f.m;
}

double BerechneMittelsenkrechte(TFlagge &f, double xMaus, double yMaus)
{
    f.x2 = xMaus;
    f.y2 = yMaus;
    const double m = std::abs(f.y - yMaus) > 1e-8 ? -(f.x - xMaus) / (f.y - yMaus) : kSenkrechteSteigung;
    f.m = m;
    const double xMitte = (xMaus + f.x) / 2, yMitte = (yMaus + f.y) / 2;
    f.x3 = xMitte + 10;
    f.y3 = yMitte + 10 * m;
    f.x3s = Punkttext4(f.x3);
    f.y3s = Punkttext4(f.y3);
    f.xs = Punkttextvoll(xMitte);
    f.ys = Punkttextvoll(yMitte);
    return m;
}

void BerechneMittelpunkt(TFlagge &f, double xMaus, double yMaus, const TInfolage &lage)
{
    f.x2 = xMaus;
    f.y2 = yMaus;
    f.radius = std::hypot(xMaus - f.x, yMaus - f.y);
    f.radiuss = Laengentext(f.radius, lage);
    f.xs = Punkttextvoll((xMaus + f.x) / 2);
    f.ys = Punkttextvoll((yMaus + f.y) / 2);
}
