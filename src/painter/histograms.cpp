// The histogram forms of the data sets: sticks, columns of fixed, unit or automatic width, and
// the automatic class histogram of sets whose rows are class-boundary pairs.
#include "document/document_globals.h"
#include "painter/data_set_rules.h"
#include "painter/histogram_columns.h"
#include "painter/line_primitives.h"
#include "painter/painter_sections.h"
#include "platform/canvas.h"
#include "platform/core/number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Colour of class or row j (from 1 in sorted order). A cycle that a damaged document leaves
// empty or pointing outside the colour array falls back to the first cycle entry.
TColor Saeulenfarbe(const TDatenRecord &satz, int j)
{
    if (satz.Einfarbig)
        return satz.HistoFarbe;
    if (satz.Farbwiederholung < 1)
        return satz.HistoFarbArray[0];
    // Startfarbe and j both count from 1, hence the 2 taken off: Startfarbe 3 with
    // Farbwiederholung 5 gives row 1 entry 2 and row 4 entry 0 again. The remainder of a negative
    // sum is not positive in C++, so the test below is needed for a Startfarbe below 1.
    const int i = (satz.Startfarbe + j - 2) % satz.Farbwiederholung;
    if (i < 0 || i > 20)
        return satz.HistoFarbArray[0];
    return satz.HistoFarbArray[i];
}

// The rows 1 .. n-1 sorted by the number of their x text, rows with equal x (and rows whose x
// is no number, placed last) in stored order.
std::vector<TPunkte> SortierteZeilen(const TDatenRecord &satz)
{
    std::vector<std::pair<long double, TPunkte>> zeilen;
    for (qsizetype i = 1; i < satz.Punkt.size(); ++i) {
        const std::optional<long double> x = TextToFloat(satz.Punkt[i].xStr);
        // NaN must not become a sort key: it compares false with everything, which breaks the
        // strict order std::stable_sort relies on.
        zeilen.emplace_back(x && !std::isnan(double(*x)) ? *x
                                                         : std::numeric_limits<long double>::infinity(),
                            satz.Punkt[i]);
    }
    std::stable_sort(zeilen.begin(), zeilen.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<TPunkte> ergebnis;
    for (auto &z : zeilen)
        ergebnis.push_back(std::move(z.second));
    return ergebnis;
}

bool Leer(const TPunkte &z)
{
    return z.xStr.isEmpty() || z.yStr.isEmpty();
}

void Saeule(TZeichenkontext &k, const TDatenRecord &satz, double xL, double xR, double y,
            TColor farbe, double d)
{
    if (satz.DreiD == 0)
        ZeichneSaeule(k, xL, xR, y, farbe, satz);
    else
        ZeichneSaeule3D(k, xL, xR, y, farbe, d, satz);
}

// Takes the sorted rows in twos: the first two bound class 1, the next two class 2. The height
// comes from the first row of a pair, yet the second must be readable too. The integer division
// leaves out a last unpaired row, and a skipped class still uses up its colour number.
void Klassenhistogramm(TZeichenkontext &k, const TDatenRecord &satz,
                       const std::vector<TPunkte> &zeilen)
{
    const int klassen = int(zeilen.size()) / 2;
    for (int j = 1; j <= klassen; ++j) {
        try {
            const TPunkte &a = zeilen[std::size_t(2 * j - 2)];
            const TPunkte &b = zeilen[std::size_t(2 * j - 1)];
            if (Leer(a) || Leer(b))
                continue;
            const std::optional<QPointF> pa = LiesDatenzeile(k, a);
            const std::optional<QPointF> pb = LiesDatenzeile(k, b);
            if (!pa || !pb)
                continue;
            Saeule(k, satz, pa->x(), pb->x(), pa->y(), Saeulenfarbe(satz, j),
                   k.Fenster.faktor / 2);
        } catch (const TZeichenfehler &) {
        }
        k.Canvas.Brush.Color = clWhite;
    }
}

// Runs from the data point towards y = 0 and stops 0.03 cm before it on the side of the value. A
// TZeichenfehler from GibBildX is left to ZeichneSatz, which skips the row.
void Stab(TZeichenkontext &k, const TDatenRecord &satz, const QPointF &p, TColor farbe)
{
    TCanvas &c = k.Canvas;
    const TMassstab &f = k.Fenster;
    c.Pen.Color = k.Einstellungen.farbig ? farbe : clBlack;
    c.Pen.Width = GibStiftbreite(k, 60);
    c.Pen.Style = psSolid;
    c.Brush.Color = clWhite;
    const int X = GibBildX(k, p.x() / f.faktor);
    const int Y = GibBildY(k, p.y() / f.faktory);
    if (PruefeDatenpunktSichtbar(k, X) && f.faktor > 0 && f.faktory > 0) {
        c.MoveTo(X, Y);
        c.LineTo(X, GibBildY(k, p.y() > 0 ? 0.03 : -0.03));
    }
    (void)satz;
}

void ZeichneSatz(TZeichenkontext &k, const TDatenRecord &satz, int s)
{
    const bool log = LogAchsenModus(k);
    const int n = int(satz.Punkt.size()); // rows 1 .. n-1
    double hb = 0;
    switch (satz.HistoForm) {
    case 2:
        // hb is half the column width in x units. HistoBreite is in centimetres: 2 at a faktor of
        // 3 gives 3, a column 6 units wide.
        hb = satz.HistoBreite / 2 * k.Fenster.faktor;
        break;
    case 3:
        hb = log && IstLogX() ? std::log10(2.0) / 2 : 0.5;
        break;
    case 4:
        hb = 0.5;
        break;
    }
    const std::vector<TPunkte> zeilen = SortierteZeilen(satz);
    if (satz.HistoNur && Achsenreserve[s + 1].n != 1) {
        Klassenhistogramm(k, satz, zeilen);
        k.Canvas.Brush.Color = clWhite;
        return;
    }
    // The x of each sorted row (logarithm while it applies); nothing where it cannot be read.
    std::vector<std::optional<double>> xs;
    for (const TPunkte &z : zeilen) {
        const std::optional<QPointF> p = Leer(z) ? std::nullopt : LiesDatenzeile(k, z);
        // Unreadable rows get an entry too, so that xs and zeilen share their indices.
        xs.push_back(p ? std::optional<double>(p->x()) : std::nullopt);
    }
    const int r = n - 1;
    // Depth of 3D columns: half the column width, in form 4 half the mean width. For x = 1, 2, 3,
    // 4 the span 3 plus half the first and half the last gap is 4; divided by 4 rows and by 2 that
    // gives 0.5.
    double d = hb;
    if (satz.HistoForm == 4) {
        // Has to be tested first: front() on an empty vector is undefined, and xs[1] needs a
        // second row.
        if (r <= 1)
            d = 0.5;
        else if (log && (IstLogX() || IstLogY()))
            d = std::log10(2.0);
        else if (xs.front() && xs.back() && xs[1] && xs[std::size_t(r - 2)])
            d = ((*xs.back() - *xs.front()) + std::fabs(*xs[1] - *xs.front()) / 2
                 + std::fabs(*xs.back() - *xs[std::size_t(r - 2)]) / 2)
                / r / 2;
        else
            d = 0.5;
    }
    for (int i = 1; i <= r; ++i) {
        const TPunkte &zeile = zeilen[std::size_t(i - 1)];
        if (Leer(zeile))
            continue;
        try {
            const std::optional<QPointF> p = LiesDatenzeile(k, zeile);
            if (!p)
                throw TZeichenfehler();
            const TColor farbe = Saeulenfarbe(satz, i);
            const double x = p->x();
            if (satz.HistoForm == 1) {
                // Draws a stick in one pass: pass 1 for a transparent set, else pass 0.
                if (k.Durchgang == satz.Histotransparent)
                    Stab(k, satz, *p, farbe);
            } else if (satz.HistoForm >= 2 && satz.HistoForm <= 4) {
                // Form 4 puts the borders midway between neighbours, and the outer columns mirror
                // their inner half: x = 1, 2, 4 gives 0.5 to 1.5, 1.5 to 3 and 3 to 5. The
                // mirroring for i == 1 must follow the setting of hbR. A neighbour without a
                // readable x leaves 0.5 on that side; an equal x gives 0 there.
                double hbL = hb, hbR = hb;
                if (satz.HistoForm == 4) {
                    auto xVon = [&](int j) { return xs[std::size_t(j - 1)]; };
                    if (i > 1 && xVon(i - 1))
                        hbL = (x - *xVon(i - 1)) / 2;
                    if (i == r)
                        hbR = hbL;
                    if (i < r && xVon(i + 1))
                        hbR = (*xVon(i + 1) - x) / 2;
                    if (i == 1)
                        hbL = hbR;
                }
                Saeule(k, satz, x - hbL, x + hbR, p->y(), farbe, d);
            }
        } catch (const TZeichenfehler &) {
        }
        k.Canvas.Brush.Color = clWhite;
    }
    k.Canvas.Brush.Color = clWhite;
}

} // namespace

void ZeichneHistogramme(TZeichenkontext &k)
{
    if (DatenGesperrt(k))
        return;
    for (int s = 0; s <= 3; ++s) {
        const TDatenRecord &satz = Datensaetze[s];
        // An empty Punkt stops here, so ZeichneSatz finds at least row 0 and its r cannot become
        // negative.
        if (satz.Punkt.isEmpty() || !satz.PunktZeigeDat)
            continue;
        if (k.Durchgang && !satz.Histotransparent)
            continue;
        ZeichneSatz(k, satz, s);
    }
}
