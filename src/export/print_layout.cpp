/*
 * Converts graph centimetres to page units for the 2D print and places the rows of the function
 * list. The graph transforms scale by the inch factor, while the text transforms do not; both add
 * 2 cm at the left. The tall-graph test decides the top margin, which enters DruckY, so changing
 * it moves the whole graph. The function list depends on the row flags alone.
 */
#include "export/print_layout.h"

#include "platform/core/numbers.h"

bool TDrucklayout::GraphZuHoch() const
{
    // With z = 1 the limit is 14 cm, with z = 1.3 it is 14 / (1.3 + 0.1) = 10 cm.
    const long double z = zollfaktor;
    return (v1 - v2) > 14.0L / (z + (z - 1) / 3);
}

int TDrucklayout::Kopfrand() const
{
    if (!kopf || GraphZuHoch())
        return 2;
    return geometrie ? 5 : 8;
}

long long TDrucklayout::DruckX(double x) const
{
    const long double z = zollfaktor;
    // Dividing the margin by z first cancels the scaling, so x = u1 lands on 2000 for every
    // positive z.
    return Round(z * ((2 / z + (x - u1)) * 1000));
}

long long TDrucklayout::DruckY(long double y) const
{
    const long double z = zollfaktor;
    const std::optional<std::int64_t> r = TryRound(z * ((y - v1 - Kopfrand() / z) * 1000));
    return r ? *r : 1000000;
}

long long TDrucklayout::TextDruckX(double x) const
{
    return Round((static_cast<long double>(x) - u1 + 2) * 1000);
}

long long TDrucklayout::TextDruckY(long double y) const
{
    const std::optional<std::int64_t> r = TryRound((y - v1 - Kopfbezug()) * 1000);
    return r ? *r : 1000000;
}

std::vector<TListenzeile> GibFunktionsliste(const bool (&gueltig)[10], const bool (&parametrisch)[10],
                                            bool &ueberschrift)
{
    int n = 0;
    bool mitParametern = false;
    for (int k = 1; k <= 9; ++k) {
        n += gueltig[k] ? 1 : 0;
        mitParametern = mitParametern || parametrisch[k];
    }
    ueberschrift = !(mitParametern && n >= 4);
    std::vector<TListenzeile> liste;
    if (!mitParametern) {
        int k = 0;
        for (int zeile = 1; zeile <= 9; ++zeile) {
            if (!gueltig[zeile])
                continue;
            ++k;
            // k counts valid rows only, so gaps close up; the fifth lands at 1.2 + 3.5 = 4.7,
            // level with the first.
            liste.push_back({zeile, k <= 4 ? QPointF(2, 4 + 0.7 * k) : QPointF(10, 1.2 + 0.7 * k), false});
        }
        return liste;
    }
    if (n < 4) {
        double p = n > 1 ? 4.5 : 4.2;
        for (int zeile = 1; zeile <= 9; ++zeile) {
            if (!gueltig[zeile])
                continue;
            p -= 1.1;
            liste.push_back({zeile, QPointF(2, 8 - p), false});
            if (parametrisch[zeile])
                liste.push_back({zeile, QPointF(2, 8 - p + (n == 1 ? 0.7 : 0.5)), true});
        }
        return liste;
    }
    double p = 5.3;
    int gelistet = 0;
    for (int zeile = 1; zeile <= 9 && gelistet < 8; ++zeile) {
        if (!gueltig[zeile])
            continue;
        ++gelistet;
        p -= 1.05;
        // p runs 4.25, 3.2, 2.15, 1.1, 0.05: the fifth row opens the right column at 3.8 - 0.05 =
        // 3.75, level with the first.
        const QPointF ort = p > 0.5 ? QPointF(2, 8 - p) : QPointF(10, 3.8 - p);
        liste.push_back({zeile, ort, false});
        if (parametrisch[zeile])
            liste.push_back({zeile, ort + QPointF(0, 0.45), true});
    }
    return liste;
}
