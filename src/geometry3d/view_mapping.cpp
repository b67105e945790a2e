/*
 * Turns space points of the 3D view into drawing-plane centimetres and those into canvas
 * positions, and supplies the axis extents, grid pens and number texts that the drawing routines
 * share. A space point goes through Projiziere3D first, whose result is in centimetres, and then
 * through GibBildX3D and GibBildY3D, which apply the window and scale held in the painter's
 * context. The extents are stored in that context as a snapshot, so they must be computed again
 * after the window or the type changes. Colours and line styles are derived from the settings on
 * each call.
 */
#include "geometry3d/view_mapping.h"

#include "axes/caption_renderer.h"
#include "painter/line_primitives.h"
#include "platform/colors.h"
#include "platform/core/number_text.h"
#include "platform/core/numbers.h"

QPointF Projiziere3D(double x1, double x2, double x3, double faktor, double faktory)
{
    // Both coordinates lose the same amount, which puts the x1-axis on the diagonal: with both
    // factors 1, x1 = 4 lands at (-2, -2).
    const double vorn = x1 / (2 * faktor);
    return {x2 / faktor - vorn, x3 / faktory - vorn};
}

int GibBildX3D(const TZeichenkontext &k, long double x)
{
    return k.Fenster.GibBildX(x, k.Bildmassstab(), -1);
}

int GibBildY3D(const TZeichenkontext &k, long double y)
{
    return k.Fenster.GibBildY(y, k.Bildmassstab(), -1);
}

QPoint GibBild3D(const TZeichenkontext &k, long double x, long double y)
{
    return {GibBildX3D(k, x), GibBildY3D(k, y)};
}

TAchsenbereich3D BerechneAchsenbereich3D(int Typ, int u1, int u2, int v1, int v2)
{
    if (Typ < 0 || Typ > 2)
        return {v2, v1, u1, u2, v2, v1};
    // Integer division truncates towards zero, as the extents require.
    const int h = v2 / 2;
    // The window -8, 8, 6, -6 gives h = -3 and the extents -3, 3, -5, 5, -3, 3. For an odd v2 =
    // -5, h is -2 and the diagonal runs from -3 to 2, so x1Hinten - x1Vorn equals -v2 in either
    // case. The drawing routines rely on this and on x2Rechts + x1Vorn = u2 + v2.
    return {v2 - h, (-v2) / 2, u1 - v2 + h, u2 + h, h, v1 + h};
}

void BerechneAchsenbereich3D(TZeichenkontext &k, int Typ)
{
    const TMassstab &m = k.Fenster;
    k.Achsenbereich3D = BerechneAchsenbereich3D(Typ, m.u1, m.u2, m.v1, m.v2);
}

namespace {

QChar Zeichen(const QString &text, int i)
{
    // A grid code that is too short yields a null character, which falls into the default branch
    // of the callers instead of reading past the end.
    return i < text.size() ? text.at(i) : QChar();
}

} // namespace

TColor Gitterfarbe3D(const TMalEinstellungen &e)
{
    if (!e.farbig)
        return clBlack;
    switch (Zeichen(e.linemode, 1).toLatin1()) {
    case 'a': return e.clFarbe[1];
    case 'b': return e.clFarbe[2];
    case 'c': return e.clFarbe[3];
    case 'd': return 0xB4B4F0;
    case 'e': return 0xA3E0A3;
    default: return e.clFarbe[0];
    }
}

TColor HellerGitterton3D(const TMalEinstellungen &e)
{
    if (!e.farbig)
        return clBlack;
    switch (Zeichen(e.linemode, 1).toLatin1()) {
    case 'a': return ColorAdjustLuma(e.clFarbe[1], 70);
    case 'b': return ColorAdjustLuma(e.clFarbe[2], 35);
    case 'c': return ColorAdjustLuma(e.clFarbe[3], 90);
    case 'd': return 0xB4B4F0;
    case 'e': return 0xA3E0A3;
    // This fixed grey replaces clFarbe[0], so the two colour functions differ here, while they
    // agree for the letters d and e.
    default: return 0xB4B4B4;
    }
}

void SetzeGitterstil3D(TZeichenkontext &k)
{
    const QChar art = Zeichen(k.Einstellungen.linemode, 0);
    TCanvas &c = k.Canvas;
    if (art == QLatin1Char('0') || art == QLatin1Char('1') || art == QLatin1Char('2') || art == QLatin1Char('5')) {
        c.Pen.Style = psSolid;
        c.Pen.Width = GibStiftbreite(k, 10);
        // The brush stays as the caller left it on this path; a caller that needs it clear has to
        // set that itself.
        return;
    }
    c.Pen.Width = 1;
    c.Brush.Color = clWhite;
    c.Brush.Style = bsClear;
    c.Pen.Style = (art == QLatin1Char('6') || art == QLatin1Char('7')) ? psDash : psDot;
}

int Beschriftungsschritt3D(int itemIndex)
{
    switch (itemIndex) {
    case 1: return 2;
    case 2: return 5;
    default: return 1;
    }
}

namespace {

const QString kPi = QStringLiteral("\u03C0");

// m pi: "π", "-π" or the integer followed by "π".
QString Vielfaches(int m)
{
    if (m == 1)
        return kPi;
    if (m == -1)
        return QLatin1Char('-') + kPi;
    return QString::number(m) + kPi;
}

// k pi/n for k not a multiple of n: "π/n", "-π/n", "2π/3", "-2π/3" or k followed by "π/n".
QString Bruch(int k, int n)
{
    const QString nenner = QLatin1Char('/') + QString::number(n);
    // The denominators in use are 2 and 3, both prime, so once the multiples are taken out the
    // fraction is already in lowest terms.
    return Vielfaches(k) + nenner;
}

} // namespace

QString Achsenzahl3D(int k, double faktor, int xEinheitPosition)
{
    switch (xEinheitPosition) {
    case 2:
        // Here k counts thirds of pi and faktor is ignored: k = 3 gives "π", k = 4 gives "4π/3"
        // and k = -3 gives "-π".
        if (k % 3 == 0)
            return Vielfaches(k / 3);
        return Bruch(k, 3);
    case 3:
        if (k % 2 == 0)
            return Vielfaches(k / 2);
        return Bruch(k, 2);
    case 5: return Vielfaches(k);
    default: {
        // With k = 2 and faktor = 0.333 the hundredths are 66.6, rounded to 67, and the label
        // shows 0.67. If the rounding yields no integer, the unrounded product is used.
        const std::optional<std::int64_t> hundertstel = TryRound((long double)k * faktor * 100);
        const long double wert = hundertstel ? (long double)*hundertstel / 100 : (long double)k * faktor;
        return FloatToTextGeneral(wert, 8, 2);
    }
    }
}

QString Hochachsenzahl3D(double wert)
{
    return FloatToTextGeneral(wert, 8, 2);
}

void SchreibeText3D(TZeichenkontext &k, const QString &Text, const TFont &Schrift, double X, double Y,
                    bool Rechts, bool Zentriert)
{
    const TMassstab &m = k.Fenster;
    TBeschriftungsUmfeld u{m};
    u.xFaktor = k.xFaktor;
    u.yFaktor = -k.yFaktor;
    u.farbig = k.Einstellungen.farbig;
    u.DPIFaktor = k.Einstellungen.Raum.DPIFaktor;
    u.xVersatz = k.xVersatz;
    u.yVersatz = k.yVersatz;
    // The same fallback value that GibBildX3D and GibBildY3D pass for a position that cannot be
    // mapped.
    u.Ankerfehler = -1;
    // A print job writes the labels in points at the page's resolution, whatever its device.
    u.Druckergroesse = k.Drucker;
    // The anchor (X, Y) lies b = X - u1 to the right of the left edge and a = v1 - Y below the top.
    SchreibeAchsenText(k.Canvas, u, Text, Schrift, X - m.u1, m.v1 - Y, Zentriert, Rechts);
    // The record is optional and notes the anchor itself, whatever the alignment, so right-aligned
    // or centred text is not listed at its left edge.
    if (k.Textprotokoll)
        k.Textprotokoll->emplace_back(GibBild3D(k, X, Y), Text);
}
