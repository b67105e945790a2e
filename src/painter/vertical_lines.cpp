// The vertical lines x = c (Senkrechten 1..16), drawn in pass 0 from a lower to an upper
// y value. Lines in the strip beside a y axis at the edge of the view are left out and marked
// `outside` for the captions. The stored texts are never rewritten here.
#include "document/document_globals.h"
#include "formula/pi_fraction_text.h"
#include "painter/function_evaluation.h"
#include "painter/line_primitives.h"
#include "painter/painter_sections.h"
#include "painter/vertical_strip.h"
#include "platform/canvas.h"

#include <algorithm>
#include <cmath>

namespace {

long double Lies(const QString &text)
{
    const std::optional<double> wert = LiesZahl(text);
    if (!wert || !std::isfinite(*wert))
        throw TZeichenfehler();
    return *wert;
}

long double Logarithmus(long double wert)
{
    if (!(wert > 0))
        throw TZeichenfehler();
    return std::log10(wert);
}

// Older versions stored the lower bound 0.000001 in place of -100 while a logarithmic y axis
// was on; such a bound stands for -100.
bool IstAlteLogUntergrenze(long double wert)
{
    return std::fabs(wert - 0.000001L) <= 1e-8L;
}

// Dash and gap of line style Art in canvas units (0 and 0 for solid styles); each at least 1
// so that a pattern always advances.
std::pair<int, int> Muster(TZeichenkontext &k, int Art)
{
    const int null = GibBildY(k, 0);
    auto laenge = [&](long double cm) { return std::max(1, std::abs(null - GibBildY(k, cm))); };
    if (Art == 3 || Art == 5 || Art == 7)
        return {laenge(0.05L), laenge(0.05L)};
    if (Art == 4 || Art == 6 || Art == 8)
        return {laenge(0.25L), laenge(0.1L)};
    return {0, 0};
}

// Dashes of length d and white gaps of length g from the lower end Ya up to Yb (Ya > Yb on
// the canvas); whole periods below or above the visible rows are passed over, so a line that
// reaches far beyond the view costs no more than one across it.
void ZeichneGemustert(TZeichenkontext &k, int X, long long Ya, long long Yb, int d, int g,
                      TColor farbe, long long sichtOben, long long sichtUnten)
{
    const long long periode = d + g;
    long long y = Ya;
    if (y > sichtUnten + periode)
        y -= (y - sichtUnten) / periode * periode;
    const long long ende = std::max(Yb, sichtOben - periode);
    k.Canvas.MoveTo(X, int(y));
    do {
        y = std::max(y - d, ende);
        k.Canvas.Pen.Color = farbe;
        k.Canvas.LineTo(X, int(y));
        if (y > ende) {
            y -= g;
            k.Canvas.Pen.Color = clWhite;
            k.Canvas.LineTo(X, int(y));
        }
    } while (y > ende);
    k.Canvas.Pen.Color = farbe;
}

void ZeichneSenkrechte(TZeichenkontext &k, TGerade &s)
{
    const TMassstab &m = k.Fenster;
    const TLogAchsen log = GibLogAchsen(k.Einstellungen.Modul, k.Einstellungen.Funktionsart);
    const TColor farbe = k.Einstellungen.farbig ? s.Farbe : clBlack;
    k.Canvas.Pen.Color = farbe;
    k.Canvas.Pen.Style = psSolid;
    k.Canvas.Pen.Width = GibStiftbreite(k, GibLinienbreite(s.Art));
    const auto [d, g] = Muster(k, s.Art);

    long double x = Lies(s.xgleichStr);
    long double yvon = Lies(s.yvonStr);
    long double ybis = Lies(s.ybisStr);
    if (IstAlteLogUntergrenze(yvon))
        yvon = -100;
    if (log.x)
        x = Logarithmus(x);
    if (log.y) {
        // The default lower bound -100 starts a line on a logarithmic axis at 10^-4.
        if (yvon == -100)
            yvon = 0.0001L;
        yvon = Logarithmus(yvon);
        ybis = Logarithmus(ybis);
    }
    const int X = GibBildX(k, x / m.faktor);
    const int Y1 = GibBildY(k, yvon / m.faktory);
    const int Y2 = GibBildY(k, ybis / m.faktory);

    switch (PruefeSenkrechtenStreifen(k, X)) {
    case TStreifenpruefung::KeinKandidat:
        return;
    case TStreifenpruefung::ImRand:
        s.outside = true;
        return;
    case TStreifenpruefung::Zeichnen:
        break;
    }

    if (d == 0) {
        k.Canvas.MoveTo(X, Y1);
        k.Canvas.LineTo(X, Y2);
        return;
    }
    const int oben = GibBildY(k, m.v1), unten = GibBildY(k, m.v2);
    ZeichneGemustert(k, X, std::max(Y1, Y2), std::min(Y1, Y2), d, g, farbe,
                     std::min(oben, unten), std::max(oben, unten));
}

} // namespace

void ZeichneSenkrechten(TZeichenkontext &k)
{
    for (int i = 1; i <= 16; ++i)
        Senkrechten[i].outside = false;
    for (int i = 1; i <= 16; ++i) {
        TGerade &s = Senkrechten[i];
        if (s.id == 1 || s.xgleichStr.isEmpty())
            continue;
        try {
            ZeichneSenkrechte(k, s);
        } catch (const TZeichenfehler &) {
            s.outside = false;
        }
    }
    k.Canvas.Pen.Color = clBlack;
}
