/*
 * Holds the rules by which data rows are read, accepted and marked. The line and marker painters
 * take the same path: DatenGesperrt, then LiesKorrigierteDatenzeile for each row, then the canvas
 * column through PruefeDatenpunktSichtbar, so both treat a row alike. The logarithm and margin
 * switches come from the global Achsenreserve, not from the context. Reading is not free of side
 * effects, as it can rewrite the number texts stored in the document.
 */
#include "painter/data_set_rules.h"

#include "document/document_globals.h"
#include "document/module_numbers.h"
#include "painter/line_primitives.h"
#include "platform/canvas.h"
#include "platform/core/number_text.h"
#include "platform/core/numbers.h"

#include <algorithm>
#include <cmath>

bool IstLogX()
{
    return Achsenreserve[15].Art == 1;
}

bool IstLogY()
{
    return Achsenreserve[16].Art == 1;
}

bool IstRand2cm()
{
    return Achsenreserve[16].c;
}

// The logarithm switches count for data rows only where this holds: in mDaten, and in mFunktionen
// for a Funktionsart divisible by 4, such as 0 or 4. Elsewhere rows are read linearly even if
// IstLogX is true.
bool LogAchsenModus(const TZeichenkontext &k)
{
    const TMalEinstellungen &e = k.Einstellungen;
    return (e.Modul == mFunktionen && e.Funktionsart % 4 == 0) || e.Modul == mDaten;
}

bool DatenGesperrt(const TZeichenkontext &k)
{
    return k.Einstellungen.Modul == mStochastik && k.Einstellungen.StochastikSeite < 2;
}

namespace {

// A number text of one axis, as a logarithm when that axis is logarithmic.
std::optional<double> LiesAchswert(const QString &text, bool logarithmisch)
{
    const std::optional<long double> wert = TextToFloat(text);
    if (!wert || !std::isfinite(double(*wert)))
        return std::nullopt;
    if (!logarithmisch)
        return double(*wert);
    // Zero and negative numbers have no logarithm, so the row is dropped instead of passing on an
    // infinite or undefined value. The text 1000 gives 3.
    if (*wert <= 0)
        return std::nullopt;
    return double(std::log10(*wert));
}

void KorrigiereText(QString &text, QChar fremd, QChar eigen)
{
    // Replaces the first foreign separator only: with a decimal comma, 2.5 becomes 2,5, while a
    // second point in the text would stay.
    const qsizetype i = text.indexOf(fremd);
    if (i >= 0)
        text[i] = eigen;
}

} // namespace

std::optional<QPointF> LiesDatenzeile(const TZeichenkontext &k, const TPunkte &zeile)
{
    const bool log = LogAchsenModus(k);
    const std::optional<double> x = LiesAchswert(zeile.xStr, log && IstLogX());
    const std::optional<double> y = LiesAchswert(zeile.yStr, log && IstLogY());
    if (!x || !y)
        return std::nullopt;
    return QPointF(*x, *y);
}

void Trennzeichenkorrektur(TPunkte &zeile)
{
    const bool komma = DecimalSeparator() == QLatin1Char(',');
    const QChar fremd = komma ? QLatin1Char('.') : QLatin1Char(',');
    const QChar eigen = komma ? QLatin1Char(',') : QLatin1Char('.');
    KorrigiereText(zeile.xStr, fremd, eigen);
    KorrigiereText(zeile.yStr, fremd, eigen);
}

// On a logarithmic axis the text is tested as it stands, so a row rejected there keeps its text
// unchanged. After that the separators are corrected in the caller's row itself, and the row is
// read again from the corrected text.
std::optional<QPointF> LiesKorrigierteDatenzeile(const TZeichenkontext &k, TPunkte &zeile)
{
    if (LogAchsenModus(k)) {
        if (IstLogX() && !LiesAchswert(zeile.xStr, true))
            return std::nullopt;
        if (IstLogY() && !LiesAchswert(zeile.yStr, true))
            return std::nullopt;
    }
    Trennzeichenkorrektur(zeile);
    return LiesDatenzeile(k, zeile);
}

double LinkerStreifen()
{
    return (IstLogX() || IstLogY()) && IstRand2cm() ? 2.2 : 1.2;
}

namespace {

// The clauses of the horizontal acceptance test on the left edge L and right edge R of what
// is drawn (L = R for a point), with the strip t at the left edge.
bool PruefeWaagerecht(const TZeichenkontext &k, int L, int R, double t)
{
    const TMassstab &f = k.Fenster;
    const bool achsen = k.Einstellungen.AchsenSichtbar;
    // The clauses depend on where zero lies. With u1 = 2, axes visible and t = 1.2, the left edge
    // must be right of 3.2, clear of the strip; a window wholly below zero keeps 1.2 free on the
    // right instead. With zero inside, touching the window within 0.05 is enough. A logarithmic x
    // axis accepts everything.
    const bool g = (f.u1 >= 0 && f.u2 > 0 && achsen && L > GibBildX(k, f.u1 + t))
                   || (f.u2 <= 0 && f.u1 < 0 && achsen && R < GibBildX(k, f.u2 - 1.2))
                   || (f.u1 >= 0 && f.u2 > 0 && !achsen && R > GibBildX(k, f.u1 - 0.05))
                   || (f.u2 <= 0 && f.u1 < 0 && !achsen && L < GibBildX(k, f.u2 + 0.05))
                   || (f.u1 < 0 && f.u2 > 0 && R >= GibBildX(k, f.u1 - 0.05)
                       && L <= GibBildX(k, f.u2 + 0.05))
                   || IstLogX();
    const int hilf = k.HilfreserveC;
    // A second test for the left strip, needed when zero lies just inside the window. With u1 =
    // -0.3 and hilf = 0 the sum is 0.2, so the left edge must be right of 0.9; from u1 = -0.5
    // downwards the strip is not kept free.
    const bool h = f.u1 + 0.5 + hilf <= 0 || L > GibBildX(k, f.u1 + 1.2 + hilf) || IstLogX();
    return g && h;
}

} // namespace

bool PruefeDatenpunktSichtbar(const TZeichenkontext &k, int X, bool ohneRand2cm)
{
    return PruefeWaagerecht(k, X, X, ohneRand2cm ? 1.2 : LinkerStreifen());
}

bool PruefeSaeuleSichtbar(const TZeichenkontext &k, int XL, int XR)
{
    // A scale of zero or less rejects the column before anything is mapped. Where the strip
    // applies, XL decides, so a column that begins inside it is dropped whole.
    return k.Fenster.faktor > 0 && k.Fenster.faktory > 0
           && PruefeWaagerecht(k, XL, XR, LinkerStreifen());
}

bool ZeichneMarkenform(TZeichenkontext &k, int form, long double x, long double y, TColor farbe,
                       bool ringOffen)
{
    // An unknown form returns before pen and brush are touched, and the false tells the caller
    // that nothing was drawn.
    if (form < 1 || form > 5)
        return false;
    TCanvas &c = k.Canvas;
    c.Pen.Color = farbe;
    c.Pen.Width = GibStiftbreite(k, 40);
    c.Pen.Style = psSolid;
    c.Brush.Color = clWhite;
    c.Brush.Style = bsSolid;
    // The box of a shape from (x + a, y - a) to (x - b, y + b), in canvas order.
    auto kasten = [&](long double a, long double b) {
        // The corners are sorted because a larger y normally means a smaller canvas row, and TRect
        // is filled as left, top, right, bottom.
        const int x1 = GibBildX(k, x + a), x2 = GibBildX(k, x - b);
        const int y1 = GibBildY(k, y - a), y2 = GibBildY(k, y + b);
        return TRect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    };
    switch (form) {
    case 1:
        c.MoveTo(GibBildX(k, x + 0.07), GibBildY(k, y - 0.07));
        c.LineTo(GibBildX(k, x - 0.07), GibBildY(k, y + 0.07));
        c.MoveTo(GibBildX(k, x + 0.07), GibBildY(k, y + 0.07));
        c.LineTo(GibBildX(k, x - 0.07), GibBildY(k, y - 0.07));
        break;
    case 2:
        // An open ring lets what lies beneath show through. The style goes back to solid
        // afterwards, so later fills are not left clear.
        if (ringOffen)
            c.Brush.Style = bsClear;
        c.Ellipse(kasten(0.07, 0.07));
        c.Brush.Style = bsSolid;
        break;
    case 3:
        c.Brush.Color = farbe;
        c.Ellipse(kasten(0.07, 0.07));
        break;
    case 4:
        c.Brush.Color = farbe;
        c.Pen.Color = clBlack;
        c.Pen.Width = GibStiftbreite(k, 15);
        c.Ellipse(kasten(0.08, 0.08));
        break;
    case 5:
        c.Brush.Color = farbe;
        // The unequal offsets give a square of side 0.10 whose middle lies 0.01 right of and below
        // the point.
        c.Rectangle(kasten(0.06, 0.04));
        break;
    }
    c.Brush.Color = clWhite;
    return true;
}
