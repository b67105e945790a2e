/*
 * Turns values of the extent and unit controls into changes of the scale, and units back into
 * texts. The setters check their argument before writing, so a refused width or height leaves the
 * scale untouched; the two unit tables are reached through one clamped index. Copying changed
 * extents into the plane or space pair is a separate call to MerkeBreite or MerkeHoehe.
 */
#include "axes/scale_controls.h"

#include "document/document_bounds.h"
#include "platform/core/number_text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;

constexpr double XFaktoren[] = {0.01, 0.1, 0.2, 0.25, 0.5, 1, Pi / 3, Pi / 2, 2, Pi, 4, 5, 10, 50, 100};
constexpr double YFaktoren[] = {0.001, 0.01, 0.1, 0.25, 0.5, 1, 2, 2.5, 5, 10, 50, 100, 500, 1000, 10000};

int Tabellenindex(int position)
{
    // Both tables need one entry per slider position, 15 for -4 to 10; position 5 gives index 9,
    // which is Pi in the x table.
    return std::clamp(position, EinheitMin, EinheitMax) - EinheitMin;
}

bool Nahe(double a, double b)
{
    // The tolerance is absolute: 3.141 counts as Pi, 3.14 does not.
    return std::fabs(a - b) < 0.001;
}

} // namespace

QStringList AusdehnungsItemsCm()
{
    QStringList items;
    for (int cm = kKleinsteAusdehnung; cm <= kGroessteAusdehnung; ++cm)
        items << QString::number(cm);
    return items;
}

QStringList AusdehnungsItemsZoll()
{
    QStringList items;
    for (int cm = kKleinsteAusdehnung; cm <= kGroessteAusdehnung; ++cm)
        items << (cm % 2 ? QStringLiteral("%1.5").arg(cm / 2) : QString::number(cm / 2));
    return items;
}

bool SetzeBreite(TMassstab &m, int breite)
{
    if (breite < kKleinsteAusdehnung || breite > kGroessteAusdehnung)
        return false;
    m.u2 = m.u1 + breite;
    return true;
}

bool SetzeHoehe(TMassstab &m, int hoehe)
{
    if (hoehe < kKleinsteAusdehnung || hoehe > kGroessteAusdehnung)
        return false;
    m.v1 = m.v2 + hoehe;
    // With v2 = -8 and hoehe = 5 the top would be -3; the edges become 1 and -4, still 5 apart.
    if (m.v1 <= 0) {
        m.v1 = 1;
        m.v2 = 1 - hoehe;
    }
    return true;
}

void VerschiebeAnsicht(TMassstab &m, TPfeil pfeil)
{
    // The extents move against the picture: a larger u1 lowers x - u1, so a fixed point appears
    // further left.
    switch (pfeil) {
    case TPfeil::Links: ++m.u1; ++m.u2; break;
    case TPfeil::Rechts: --m.u1; --m.u2; break;
    case TPfeil::Oben: --m.v1; --m.v2; break;
    case TPfeil::Unten: ++m.v1; ++m.v2; break;
    }
}

void MerkeBreite(TMassstab &m, bool raum3D)
{
    (raum3D ? m.u13D : m.u12D) = m.u1;
    (raum3D ? m.u23D : m.u22D) = m.u2;
}

void MerkeHoehe(TMassstab &m, bool raum3D)
{
    (raum3D ? m.v13D : m.v12D) = m.v1;
    (raum3D ? m.v23D : m.v22D) = m.v2;
}

double FaktorDerXPosition(int position)
{
    return XFaktoren[Tabellenindex(position)];
}

double FaktorDerYPosition(int position)
{
    return YFaktoren[Tabellenindex(position)];
}

QString XEinheitText(int position, double faktor)
{
    // Here the position alone decides; faktor is not compared.
    switch (position) {
    case 2: return QStringLiteral("Pi/3");
    case 3: return QStringLiteral("Pi/2");
    case 5: return QStringLiteral("Pi");
    default: break;
    }
    if (Nahe(faktor, Pi / 4))
        return QStringLiteral("Pi/4");
    return FloatToText(faktor);
}

QString YEinheitText(double faktory)
{
    if (Nahe(faktory, Pi))
        return QStringLiteral("Pi");
    if (Nahe(faktory, Pi / 2))
        return QStringLiteral("Pi/2");
    if (Nahe(faktory, Pi / 3))
        return QStringLiteral("Pi/3");
    if (Nahe(faktory, Pi / 4))
        return QStringLiteral("Pi/4");
    return FloatToText(faktory);
}
