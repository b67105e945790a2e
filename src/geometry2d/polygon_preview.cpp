#include "geometry2d/polygon_preview.h"

#include "document/record_types.h"
#include "formula/trigonometry.h"
#include "geometry2d/corner_marks.h"
#include "platform/core/color.h"

#include <array>

namespace {

struct TEckfarben
{
    TColor linie, fuellung;
};

// Corner A .. H: green, orange, red, magenta, blue, navy, lavender, lime.
constexpr std::array<TEckfarben, 8> kEckfarben = {{
    {RGBColor(0, 128, 0), RGBColor(213, 245, 213)},
    {RGBColor(255, 128, 0), RGBColor(255, 223, 190)},
    {RGBColor(255, 0, 0), RGBColor(255, 213, 213)},
    {RGBColor(255, 0, 255), RGBColor(255, 213, 255)},
    {RGBColor(0, 0, 255), RGBColor(213, 213, 255)},
    {RGBColor(0, 0, 128), RGBColor(169, 169, 215)},
    {RGBColor(128, 128, 192), RGBColor(217, 217, 236)},
    {RGBColor(0, 255, 0), RGBColor(229, 255, 229)},
}};

// The angle at corner i from the ray towards corner `nach` counter-clockwise to the ray
// towards corner `vor`.
double Winkel(const TFlagge &f, int nach, int i, int vor)
{
    const QPointF P = GibEcke(f, nach), V = GibEcke(f, i), Q = GibEcke(f, vor);
    return BerechneWinkelGrad(P.x(), P.y(), V.x(), V.y(), Q.x(), Q.y());
}

} // namespace

QPointF GibEcke(const TFlagge &f, int i)
{
    switch (i) {
    case 1: return {f.x, f.y};
    case 2: return {f.x2, f.y2};
    case 3: return {f.x3, f.y3};
    case 4: return {f.x4, f.y4};
    case 5: return {f.x5, f.y5};
    case 6: return {f.x6, f.y6};
    case 7: return {f.x7, f.y7};
    default: return {f.x8, f.y8};
    }
}

void SetzeEcke(TFlagge &f, int i, QPointF p)
{
    double *x[] = {&f.x, &f.x2, &f.x3, &f.x4, &f.x5, &f.x6, &f.x7, &f.x8};
    double *y[] = {&f.y, &f.y2, &f.y3, &f.y4, &f.y5, &f.y6, &f.y7, &f.y8};
    const int k = std::clamp(i, 1, 8) - 1;
    *x[k] = p.x();
    *y[k] = p.y();
}

double &Eckwinkel(TFlagge &f, int i)
{
    double *w[] = {&f.winkel1, &f.winkel2, &f.winkel3, &f.winkel4, &f.winkel5, &f.winkel6, &f.winkel7, &f.winkel8};
    return *w[std::clamp(i, 1, 8) - 1];
}

QString &Eckwinkeltext(TFlagge &f, int i)
{
    QString *t[] = {&f.winkel1s, &f.winkel2s, &f.winkel3s, &f.winkel4s, &f.winkel5s, &f.winkel6s, &f.winkel7s, &f.winkel8s};
    return *t[std::clamp(i, 1, 8) - 1];
}

TColor Eckfarbe(int i)
{
    return kEckfarben[std::size_t(std::clamp(i, 1, 8) - 1)].linie;
}

TColor Sektorfuellung(int i)
{
    return kEckfarben[std::size_t(std::clamp(i, 1, 8) - 1)].fuellung;
}

bool ImFangquadrat(QPoint maus, QPoint ecke, int d)
{
    return ecke.x() - d < maus.x() && maus.x() < ecke.x() + d && ecke.y() - d < maus.y() && maus.y() < ecke.y() + d;
}

TVielecktakt BerechneVielecktakt(TFlagge &f, const TVielecklage &l)
{
    TVielecktakt t;
    const int n = l.n;
    const bool letzte = n == 7; // 2507: the eighth corner closes the polygon
    const bool nahe = ImFangquadrat(l.pixelMaus, l.pixelA, l.S);
    f.drin = 0;
    SetzeEcke(f, n + 1, l.maus);
    if (l.geometrieII) {
        for (int i = 2; i <= n; ++i)
            Eckwinkel(f, i) = Winkel(f, i + 1, i, i - 1);
        if (letzte) {
            f.winkel8 = Winkel(f, 1, 8, 7);
            f.winkel1 = Winkel(f, 2, 1, 8);
        }
        // The capture replaces the moving corner by A whatever the polyline option says.
        if (nahe) {
            f.drin = n;
            SetzeEcke(f, n + 1, GibEcke(f, 1));
            Eckwinkel(f, n) = Winkel(f, n + 1, n, n - 1);
        }
        const bool ringsum = letzte && !l.streckenzug && f.drin == 0;
        if (ringsum)
            t.sektoren.push_back(1);
        for (int i = 2; i <= n; ++i)
            t.sektoren.push_back(i);
        if (ringsum)
            t.sektoren.push_back(8);
        Eckwinkeltext(f, n) = Winkeltext(Eckwinkel(f, n));
        if (letzte)
            f.winkel8s = Winkeltext(f.winkel8);
    }
    if (!l.streckenzug) {
        t.ringGross = ImFangquadrat(l.pixelMaus, l.pixelA, 2 * l.S);
        t.ringKlein = nahe;
    }
    if (nahe)
        f.drin = l.streckenzug ? 0 : n;
    if (f.drin != 0) {
        SetzeEcke(f, n + 1, GibEcke(f, 1));
        Eckwinkel(f, n) = Winkel(f, n + 1, n, n - 1);
        Eckwinkeltext(f, n) = Winkeltext(Eckwinkel(f, n));
    }
    t.drin = f.drin;
    return t;
}
