// The markers of the free points of plane geometry (points 1..10 and 21..40), the last section
// of pass 0.
#include "document/document_globals.h"
#include "formula/pi_fraction_text.h"
#include "painter/data_set_rules.h"
#include "painter/line_primitives.h"
#include "painter/painter_sections.h"
#include "platform/canvas.h"
#include "platform/core/number_text.h"

#include <cmath>

namespace {

// A coordinate of a point: log10 of the plain number on a logarithmic axis in effect (no pi
// forms there), else LiesZahl.
double LiesPunktkoordinate(const QString &text, bool logarithmisch)
{
    if (logarithmisch) {
        const std::optional<long double> wert = TextToFloat(text);
        if (!wert || !(*wert > 0) || !std::isfinite(double(*wert)))
            throw TZeichenfehler();
        return double(std::log10(*wert));
    }
    const std::optional<double> wert = LiesZahl(text);
    if (!wert || !std::isfinite(*wert))
        throw TZeichenfehler();
    return *wert;
}

// Marker form of the shared shapes for a point's fuell (1 cross, 2 ring, 3 dot, 4 square).
int Markenform(int fuell)
{
    switch (fuell) {
    case 1:
    case 2:
    case 3:
        return fuell;
    case 4:
        return 5;
    default:
        return 0;
    }
}

void ZeichnePunkt(TZeichenkontext &k, int i)
{
    TPunkte &p = Punkte[i];
    p.punktgezeichnet = false;
    if (p.id == 1 || p.xStr.isEmpty() || p.yStr.isEmpty())
        return;
    try {
        const bool log = LogAchsenModus(k);
        const double x = LiesPunktkoordinate(p.xStr, log && IstLogX()) / k.Fenster.faktor;
        const double y = LiesPunktkoordinate(p.yStr, log && IstLogY()) / k.Fenster.faktory;
        k.Canvas.Brush.Color = clWhite;
        if (!PruefeDatenpunktSichtbar(k, GibBildX(k, x), i <= 10))
            return;
        const TColor farbe = k.Einstellungen.farbig ? p.Farbe : clBlack;
        if (ZeichneMarkenform(k, Markenform(p.fuell), x, y, farbe, false))
            p.punktgezeichnet = true;
    } catch (const TZeichenfehler &) {
    }
    k.Canvas.Brush.Color = clWhite;
}

} // namespace

void ZeichnePunkte(TZeichenkontext &k)
{
    for (int i = 1; i <= 10; ++i)
        ZeichnePunkt(k, i);
    for (int i = 21; i <= 40; ++i)
        ZeichnePunkt(k, i);
}
