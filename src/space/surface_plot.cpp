/*
 * Samples a function of x and y onto the chart's height grid and derives the axis ranges, z
 * window, colour scale and magnification. The preset and range functions write each setting to the
 * chart and to the TPlot3DSpeicher record together, so the two stay equal. A preset resamples
 * through ErzeugeGitter; the range and z-window setters do not, so after a new x or y range the
 * heights stay old until ErzeugeGitter runs. Undefined points are kept in one table shared by the
 * whole program, which describes the latest sampling.
 */
#include "space/surface_plot.h"

#include "document/record_types.h"
#include "formula/function_object.h"
#include "formula/term_evaluator.h"
#include "formula/term_parser.h"
#include "platform/core/numbers.h"
#include "space/range_edit_text.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>
#include <vector>

namespace {

std::vector<char> &OkFeld()
{
    static std::vector<char> feld(std::size_t(FlaecheGrenzeGitter) * FlaecheGrenzeGitter, 0);
    return feld;
}

} // namespace

bool &OKArray(int i, int j)
{
    static_assert(sizeof(bool) == sizeof(char));
    // Indices are 1-based and clamped, so index 0 reads or writes the edge entry 1. The row stride
    // is the fixed limit, not the current yres, so a point's place does not depend on the
    // resolution.
    const int ii = std::clamp(i, 1, FlaecheGrenzeGitter), jj = std::clamp(j, 1, FlaecheGrenzeGitter);
    return reinterpret_cast<bool &>(
        OkFeld()[std::size_t(ii - 1) * FlaecheGrenzeGitter + std::size_t(jj - 1)]);
}

void BegrenzeGittergroesse(int &xres, int &yres)
{
    // One bad size resets both: 45 by 0 becomes the start grid in both directions.
    if (xres < 1 || xres > FlaecheGrenzeGitter || yres < 1 || yres > FlaecheGrenzeGitter)
        xres = yres = FlaecheStartgitter;
}

void ErzeugeGitter(TPlot3D &chart, int xres, int yres, const TFunktion *f)
{
    BegrenzeGittergroesse(xres, yres);
    FUNKTIONRec funki;
    bool ok = false;
    if (f && f->GibGleichungOK()) {
        int fehlerOrt = 0;
        bool unstetig = false;
        // The equation is parsed once, before the loops; a null or faulty function leaves ok false
        // and ends in the branch that marks every point undefined.
        ANALYSE(funki, f->GibGleichung(), fehlerOrt, unstetig, ok);
    }
    chart.SetSuppressPaint(true);
    chart.GridMat.Resize(xres, yres);
    if (ok && f->GibChecked()) {
        FELD werte{};
        // Slots 0 and 1 take x and y for each point; slots 2 to 10 stay constant during the
        // sampling.
        for (int k = 2; k <= 10; ++k)
            werte[std::size_t(k)] = f->GibVakut(k);
        const long double xl = chart.RangeXLow, xh = chart.RangeXHigh;
        const long double yl = chart.RangeYLow, yh = chart.RangeYHigh;
        for (int i = 1; i <= xres; ++i)
            for (int j = 1; j <= yres; ++j) {
                // Samples sit at cell centres, so the range ends are never hit: for -5 to 5 with
                // 25 points the first x is -4.8 and the last 4.8.
                werte[0] = xl + ((i - 0.5L) * (xh - xl)) / xres;
                werte[1] = yl + ((j - 0.5L) * (yh - yl)) / yres;
                bool definiert = false, signum = false;
                long double z = 0;
                // A failing evaluation costs only this point; the rest of the grid is still
                // sampled.
                try {
                    z = FUNKTIONSWERT(funki, werte, definiert, signum);
                } catch (const std::exception &) {
                    definiert = false;
                }
                definiert = definiert && !std::isnan(z);
                OKArray(i, j) = definiert;
                // An undefined point keeps the 0 from the resize, so only OKArray tells it from a
                // true height 0. Infinite values pass the NaN test and are cut to 10000 or -10000.
                if (definiert)
                    chart.GridMat(i, j) = double(std::clamp(z, -10000.0L, 10000.0L));
            }
    } else {
        for (int i = 1; i <= xres; ++i)
            for (int j = 1; j <= yres; ++j)
                OKArray(i, j) = false; // GridMat is all 0 after the resize
    }
    chart.SetSuppressPaint(false);
}

const std::array<TGittervorgabe, 6> Gittervorgaben = {{
    {0, "OhneGitter3D", 45, 45, mkMesh, false, &TPlot3DSpeicher::OhneGitter3Ddown},
    {1, "NormalesGitter3D", 45, 45, mkMesh, true, &TPlot3DSpeicher::NormalesGitter3Ddown},
    {2, "GrossesGitter3d", 25, 25, mkMesh, true, &TPlot3DSpeicher::GrossesGitter3ddown},
    {3, "KleinesGitter3D", 55, 55, mkMesh, true, &TPlot3DSpeicher::KleinesGitter3Ddown},
    {4, "NormaleLinien3D", 65, 25, mkWaterfallVert, true, &TPlot3DSpeicher::NormaleLinien3Ddown},
    {5, "KleineLinien3D", 65, 35, mkWaterfallVert, true, &TPlot3DSpeicher::KleineLinien3Ddown},
}};

void WendeGittervorgabeAn(const TGittervorgabe &v, TPlot3D &chart, int &xres, int &yres,
                          const TFunktion *f, bool knopfUnten, TPlot3DSpeicher &p)
{
    chart.SetSuppressPaint(true);
    xres = v.xres;
    yres = v.yres;
    chart.MeshKind = v.art;
    chart.MeshVisible = v.linien;
    ErzeugeGitter(chart, xres, yres, f);
    // ErzeugeGitter ends by allowing painting again, so it is suppressed anew here.
    chart.SetSuppressPaint(true);
    p.XRes = v.xres;
    p.Yres = v.yres;
    p.meshkind = v.code;
    p.meshvisible = v.linien;
    // Only the field of the chosen preset is written; the other five keep their state.
    p.*v.unten = knopfUnten;
    chart.SetSuppressPaint(false);
}

bool LiesFlaechenbereich(const QString &text, QChar trenner, double &wert)
{
    constexpr double pi = std::numbers::pi;
    static const struct
    {
        const char *text;
        double wert;
    } kFormen[] = {
        {"PI", pi},       {"PI/2", pi / 2},   {"PI/3", pi / 3},   {"2*PI", 2 * pi},
        {"2PI", 2 * pi},  {"-PI", -pi},       {"-PI/2", -pi / 2}, {"-PI/3", -pi / 3},
        {"-2*PI", -2 * pi}, {"-2PI", -2 * pi},
    };
    // Upper case lets "pi/2" match, but the whole text must fit a form: "2 * pi" with blanks is
    // refused and wert stays unchanged.
    const QString gross = text.toUpper();
    for (const auto &form : kFormen)
        if (gross == QLatin1String(form.text)) {
            wert = form.wert;
            return true;
        }
    // A pi form with anything around it is no number either.
    if (gross.contains(QLatin1String("PI")))
        return false;
    return LiesBereichszahl(text, trenner, wert);
}

const std::array<const char *, 6> Flaechenbereichsnamen = {"XLow", "XHigh", "YLow", "YHigh", "ZLow", "ZHigh"};

void SetzeFlaechenbereich(TPlot3D &c, TFlaechenbereich welcher, double wert, const QString &text,
                          TPlot3DSpeicher &p)
{
    c.SetSuppressPaint(true);
    switch (welcher) {
    case fbXLow: c.RangeXLow = wert; p.RangeXlow = wert; p.RangeXlowS = text; break;
    case fbXHigh: c.RangeXHigh = wert; p.RangeXHigh = wert; p.RangeXHighS = text; break;
    case fbYLow: c.RangeYLow = wert; p.Rangeylow = wert; p.RangeylowS = text; break;
    case fbYHigh: c.RangeYHigh = wert; p.RangeyHigh = wert; p.RangeyHighS = text; break;
    case fbZLow:
        c.RangeZLow = wert;
        c.ColorScaleLow = std::min(c.RangeZLow, c.RangeZHigh);
        // The Anzeige field and the text keep the entered limit, while SetzeZFenster later
        // overwrites only Rangezlow.
        p.Rangezlow = p.RangezlowAnzeige = wert;
        p.RangezlowS = text;
        p.ColorScaleLow = c.ColorScaleLow;
        break;
    case fbZHigh:
        c.RangeZHigh = wert;
        c.ColorScaleHigh = std::max(c.RangeZLow, c.RangeZHigh);
        p.RangezHigh = p.RangezHighAnzeige = wert;
        p.RangezHighS = text;
        p.ColorScalehigh = c.ColorScaleHigh;
        break;
    }
    // Must follow the switch, since the decimals depend on the new span; abs allows a low end
    // above the high end.
    c.DecPlaceX = p.DecPlaceX = DezimalstellenFuerSpanne(std::abs(c.RangeXLow - c.RangeXHigh));
    c.DecPlaceY = p.DecPlaceY = DezimalstellenFuerSpanne(std::abs(c.RangeYLow - c.RangeYHigh));
    c.DecPlaceZ = p.DecPlaceZ = DezimalstellenFuerSpanne(std::abs(c.RangeZLow - c.RangeZHigh));
    c.SetSuppressPaint(false);
}

TZFenster BerechneZFenster(double H, double L, int Z, int K, double G)
{
    // Z scales the range about its centre in percent, then K shifts it by K - 1 percent of the
    // scaled span. H = 10, L = -10, Z = 50, K = 11 gives -5 to 5, shifted by 1 to -4 to 6.
    const double c = (H + L) / 2;
    const double h1 = c + (H - c) * Z / 100, l1 = c + (L - c) * Z / 100;
    const double f = (h1 - l1) * (K - 1) / 100;
    const double zHigh = h1 + f, zLow = l1 + f, m = c + f;
    TZFenster e;
    e.zHigh = zHigh;
    e.zLow = zLow;
    e.dezimalstellen = DezimalstellenFuerSpanne(std::abs(zHigh - zLow));
    // The colour range shrinks about the shifted centre as G grows: G = 0 keeps the full window, G
    // = 100 leaves 5/105 of it. Dividing by 105 keeps the factor above zero up to G = 100.
    e.farbeHigh = m + (std::max(zLow, zHigh) - m) * (105 - G) / 105;
    e.farbeLow = m + (std::min(zLow, zHigh) - m) * (105 - G) / 105;
    return e;
}

void SetzeZFenster(TPlot3D &c, const TZFenster &f, TPlot3DSpeicher &p)
{
    c.SetSuppressPaint(true);
    c.DecPlaceZ = p.DecPlaceZ = f.dezimalstellen;
    c.RangeZLow = p.Rangezlow = f.zLow;
    c.RangeZHigh = p.RangezHigh = f.zHigh;
    c.ColorScaleHigh = p.ColorScalehigh = f.farbeHigh;
    c.ColorScaleLow = p.ColorScaleLow = f.farbeLow;
    c.SetSuppressPaint(false);
}

double FlaechenLupe(int breite, int hoehe, int position)
{
    // A higher position gives a smaller magnification: with a shorter side of 530, position 201
    // gives 1 and 401 gives 0.
    return std::min(breite, hoehe) / 530.0 * (401 - position) / 200.0;
}

int FlaechenLupenposition(int breite, int hoehe, double lupe)
{
    // Inverse of FlaechenLupe; the minimum of 1 prevents a division by zero for an empty chart.
    // The result is not limited: magnification 3 at 530 gives -199.
    const double kurz = std::max(1, std::min(breite, hoehe));
    return int(std::nearbyint(401 - lupe * 530 / kurz * 200));
}
