/*
 * Projects points onto circles, labels them, picks the set square's side, and registers eight
 * drawing routines by rank, each wrapped so that it receives a TVorschaubild built from the tick's
 * context.
 */
#include "geometry2d/preview_angle_tools.h"

#include "geometry2d/preview_section_kit.h"
#include "geometry2d/tool_modes.h"
#include "platform/core/number_text.h"
#include "platform/core/numbers.h"

#include <cmath>

QPointF Kreispunkt(QPointF m, double radius, QPointF p)
{
    const QPointF d = p - m;
    const double q = d.x() * d.x() + d.y() * d.y();
    // The limit applies to the squared distance. Because the comparison is negated, a NaN distance
    // returns m as well.
    if (!(q > 1e-6))
        return m;
    return m + d * (radius / std::sqrt(q));
}

QString Kreispunktname(QChar buchstabe, QPointF q, bool nurBuchstabe)
{
    if (nurBuchstabe)
        return QString(buchstabe);
    const auto zahl = [](double v) {
        // When rounding yields no result, the unrounded value is written instead.
        const std::optional<std::int64_t> r = TryRound(v * 1000.0L);
        return FloatToTextGeneral(r ? *r / 1000.0L : (long double)v, 3, 3);
    };
    return QString(buchstabe) + QLatin1Char('(') + zahl(q.x()) + QLatin1Char('|') + zahl(q.y()) + QLatin1Char(')');
}

bool Geodreieckseite(bool linksrum, QPointF scheitel, QPointF maus)
{
    const bool r = maus.x() > scheitel.x() || (maus.x() == scheitel.x() && maus.y() > scheitel.y());
    return linksrum ? r : !r;
}

void InstalliereWinkelvorschau()
{
    const struct
    {
        int rang;
        void (*zeichne)(TVorschaubild &);
    } abschnitte[] = {
        {1, ZeichneGeodreieckAnlegen}, {2, ZeichneGeodreieckMessen}, {3, ZeichneGeodreieckSchenkel},
        {12, ZeichneBogenanfang},      {13, ZeichneBogenende},       {14, ZeichneWinkelOeffnen},
        {15, ZeichneZweiEcken},        {16, ZeichneErsteEcke},
    };
    for (const auto &a : abschnitte)
        SetzeVorschau(a.rang, [z = a.zeichne](TVorschaukontext &k) { Vorschaubild(k, z); });
}
