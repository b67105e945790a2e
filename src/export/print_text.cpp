/*
 * Draws tables, header texts and marked-up captions on a page canvas. Tables and header texts turn
 * their page point into device pixels first and then draw under a TGeraetetext, which holds the
 * canvas in pixel mode until it goes out of scope. Captions take another path: the layout is
 * packed into a scale and a surroundings object, and the shared caption renderer does the drawing.
 * Mapping mode and font resolution are put back after tables and header texts, but pen, brush and
 * font keep the last values set.
 */
#include "export/print_text.h"

#include "platform/core/numbers.h"

#include <algorithm>

namespace {

// Device dots per inch of the canvas's target.
int GeraeteDpi(TCanvas &c)
{
    const TMapMode alt = c.MapMode();
    c.SetMapMode(MM_HIMETRIC);
    // 2540 units of 0.01 mm are one inch, so the converted x is the resolution; the lower bound of
    // 1 keeps it from being zero.
    const int dpi = std::max(1, int(Round(c.LPtoDP(QPoint(2540, 0)).x())));
    c.SetMapMode(alt);
    return dpi;
}

} // namespace

// The initialisers save the old mode and resolution before the body changes either, so the
// destructor can restore both.
TGeraetetext::TGeraetetext(TCanvas &c) : c_(c), modus_(c.MapMode()), ppi_(c.PixelsPerInch())
{
    dpi_ = GeraeteDpi(c);
    c_.SetMapMode(MM_TEXT);
    c_.SetPixelsPerInch(dpi_);
}

TGeraetetext::~TGeraetetext()
{
    c_.SetMapMode(modus_);
    c_.SetPixelsPerInch(ppi_);
}

namespace {

QPoint Geraetepunkt(TCanvas &c, long long x, long long y)
{
    // The point is converted under its own mapping mode, so the result does not depend on the mode
    // the caller has set.
    const TMapMode alt = c.MapMode();
    c.SetMapMode(MM_HIMETRIC);
    const QPoint p = c.LPtoDP(QPoint(int(x), int(y)));
    c.SetMapMode(alt);
    return p;
}

} // namespace

std::optional<TTabellenbereich> GibTabellenbereich(const TDruckgitter &g, double skalaX,
                                                   int ersteZeile, int letzteZeile,
                                                   int ersteSpalte, int letzteSpalte)
{
    TTabellenbereich b{std::max(0, ersteZeile), letzteZeile, std::max(0, ersteSpalte), letzteSpalte};
    if (b.letzteZeile < 0 || b.letzteZeile >= g.RowCount)
        b.letzteZeile = g.RowCount - 1;
    if (b.letzteSpalte < 0 || b.letzteSpalte >= g.ColCount)
        b.letzteSpalte = g.ColCount - 1;
    if (b.ersteZeile > b.letzteZeile)
        std::swap(b.ersteZeile, b.letzteZeile);
    if (b.ersteSpalte > b.letzteSpalte)
        std::swap(b.ersteSpalte, b.letzteSpalte);
    // In a grid without rows the last row becomes -1 and the swap moves it to the front, where the
    // test for negative indices rejects it; columns behave alike.
    if (skalaX <= 0 || b.ersteZeile >= g.RowCount || b.ersteSpalte >= g.ColCount || b.ersteZeile < 0
        || b.ersteSpalte < 0)
        return std::nullopt;
    return b;
}

void DruckeTabelle(TCanvas &c, const TDruckgitter &g, int x, int y, double skalaX, double skalaY,
                   int ersteZeile, int letzteZeile, int ersteSpalte, int letzteSpalte, QPoint physischerVersatz)
{
    const std::optional<TTabellenbereich> b =
        GibTabellenbereich(g, skalaX, ersteZeile, letzteZeile, ersteSpalte, letzteSpalte);
    if (!b)
        return;
    const QPoint start = Geraetepunkt(c, x, y) + physischerVersatz;
    TGeraetetext text(c);
    const int dpi = text.Dpi();
    // At 600 dpi and scale 1 a cell is 325 by 175 pixels with a text inset of 25.
    const int w = int(Round(39.0L * dpi / 72 * skalaX));
    const int h = int(Round(21.0L * dpi / 72 * skalaY));
    const int rand = int(Round(3.0L * dpi / 72 * skalaX));
    c.Pen.Color = 3355443;
    c.Pen.Width = 1;
    c.Pen.Style = g.Gitterlinien ? psSolid : psClear;
    c.Font.Size = 8;
    c.Font.Color = clBlack;
    c.Font.Orientation = 0;
    int links = start.x() + 1;
    for (int spalte = b->ersteSpalte; spalte <= b->letzteSpalte; ++spalte, links += w) {
        int oben = start.y() + 1;
        for (int zeile = b->ersteZeile; zeile <= b->letzteZeile; ++zeile, oben += h) {
            c.Brush.Style = bsSolid;
            c.Brush.Color = spalte == 0 ? clSilver : clWhite;
            // Each cell is drawn 2 pixels larger than the step to the next, so neighbours overlap
            // instead of leaving gaps.
            c.Rectangle(links, oben, links + w + 2, oben + h + 2);
            const QString inhalt = g.Cells ? g.Cells(spalte, zeile) : QString();
            if (inhalt.isEmpty())
                continue;
            // A clear brush lets the text stand on the cell colour already painted; the next cell
            // sets the solid brush again.
            c.Brush.Style = bsClear;
            c.TextOut(links + rand, oben + 1 + (h - 3 - c.TextHeight(inhalt)) / 2, inhalt);
        }
    }
    c.Brush.Style = bsSolid;
}

void SchreibeAnDruckposition(TCanvas &c, const TDrucklayout &l, const QString &text, TFont schrift,
                             bool farbig, bool mitte, bool rechts, double a, double b)
{
    // u1 and v1 cancel out: a = 1, b = 3 with the header gives the page point (5000, -9000).
    const QPoint p = Geraetepunkt(c, l.TextDruckX(l.u1 + b), l.TextDruckY(l.v1 - a));
    TGeraetetext geraet(c);
    if (!farbig)
        schrift.Color = clBlack;
    c.Font = schrift;
    c.Brush.Color = clWhite;
    c.Brush.Style = bsSolid;
    // Measured only after the resolution and font are set, since the offsets below are in device
    // pixels.
    const int breite = c.TextWidth(text), hoehe = c.TextHeight(text);
    // Centring wins when both flags are set. Only right-aligned text is also centred vertically;
    // otherwise the point is the top edge.
    if (mitte)
        c.TextOut(p.x() - breite / 2, p.y(), text);
    else if (rechts)
        c.TextOut(p.x() - breite, p.y() - hoehe / 2, text);
    else
        c.TextOut(p.x(), p.y(), text);
}

TMassstab GibDruckmassstab(const TDrucklayout &l)
{
    TMassstab m;
    m.u1 = l.u1;
    m.u2 = l.u2;
    m.v1 = l.v1;
    m.v2 = l.v2;
    m.zollfaktor = l.zollfaktor;
    return m;
}

TBildMassstab GibDruckabbildung(const TDrucklayout &l)
{
    // A factor that is not positive counts as 1, which avoids dividing by zero in the offsets.
    const double z = l.zollfaktor > 0 ? l.zollfaktor : 1.0;
    return {1000 * z, 1000 * z, 2 / z, l.Kopfrand() / z};
}

TBeschriftungsUmfeld GibDruckumfeld(const TMassstab &m, const TDrucklayout &l, bool farbig)
{
    const TBildMassstab a = GibDruckabbildung(l);
    TBeschriftungsUmfeld u{m};
    u.xFaktor = a.xFaktor;
    u.yFaktor = a.yFaktor;
    u.xVersatz = a.xVersatz;
    u.yVersatz = a.yVersatz;
    u.farbig = farbig;
    u.Papier = true;
    return u;
}

std::vector<TDrucklauf> SchreibeHochTiefTextDruck(TCanvas &c, const TDrucklayout &l,
                                                  const QString &vorsatz, const QString &text,
                                                  int art, bool mitte, bool rechts, TFont schrift,
                                                  bool farbig, const QString &nachsatz, double a,
                                                  double b, TDruckflags flags)
{
    std::vector<TDrucklauf> gezeichnet;
    const TMassstab m = GibDruckmassstab(l);
    TBeschriftungsUmfeld u = GibDruckumfeld(m, l, farbig);
    // This is a pointer, so when the renderer clears the flag, the caller's own variable changes.
    u.Sonderfall = flags.Sonderfall;
    u.SonderDrueber = flags.SonderDrueber;
    u.Protokoll = &gezeichnet;
    // The renderer takes b, the distance to the right, before a, the distance down, the reverse of
    // this function's order.
    SchreibeHochTiefText(c, u, vorsatz, text, b, a, nachsatz, schrift, rechts, mitte, art);
    return gezeichnet;
}
