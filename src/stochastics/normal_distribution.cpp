/*
 * Evaluates the standard normal curve through BerechneErf and inverts its distribution function by
 * Newton steps, each dividing the remaining error from NormalCdfMinusP by the slope from
 * NormalDensity.
 */
#include "stochastics/normal_distribution.h"

#include "formula/gamma_and_erf.h"

#include <cmath>

double NormalCdf(double z)
{
    const long double wurzel2 = std::sqrt(2.0L);
    return double((1 + (long double)BerechneErf(double(z / wurzel2))) * 0.5L);
}

double NormalCdfMinusP(double x, double p)
{
    const long double wurzel2 = std::sqrt(2.0L);
    return double((1 + (long double)BerechneErf(double(x / wurzel2))) * 0.5L - p);
}

double NormalDensity(double x)
{
    const long double zweiPi = 6.283185307179586477L;
    const long double faktor = 1 / std::sqrt(zweiPi);
    return double(faktor * std::exp(-0.5L * ((long double)x * x)));
}

double InverseNormalCdf(double p, int *schritte)
{
    constexpr long double kToleranz = 1e-14L;
    constexpr int kHoechstzahl = 110;
    double x = 0;
    double f = NormalCdfMinusP(0, p);
    int anzahl = 0;
    // The negated test keeps a NaN error iterating until the count reaches 111, which is then
    // reported as kKeineKonvergenz; p = 0.5 still takes one step.
    do {
        x = x - f / NormalDensity(x);
        f = NormalCdfMinusP(x, p);
        ++anzahl;
    } while (!(std::fabs((long double)f) < kToleranz) && anzahl <= kHoechstzahl);
    if (schritte)
        *schritte = anzahl;
    return anzahl <= kHoechstzahl ? x : kKeineKonvergenz;
}
