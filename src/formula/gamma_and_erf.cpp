/*
 * Builds the incomplete gamma function from ln Gamma and uses it for erf; binomial values come
 * from the same ln Gamma. BerechneGammaP computes the common prefactor and multiplies it by the
 * series or the continued fraction, whichever suits x. Working with logarithms until the last step
 * keeps large factorials from overflowing.
 */
#include "formula/gamma_and_erf.h"

#include <cmath>

double BerechneLnGamma(double x)
{
    if (x <= 0)
        return 0;
    static const double koeffizienten[6] = {76.18009173, -86.50532033, 24.01409822,
                                            -1.231739516, 0.00120858003, -0.00000536382};
    const long double xe = x;
    long double s = 1;
    for (int i = 0; i < 6; ++i)
        s += koeffizienten[i] / (xe + i);
    const long double wurzelZweiPi = 2.506628274631000502415765284811045253L;
    return double((xe - 0.5L) * std::log(xe + 4.5L) - xe - 4.5L + std::log(wurzelZweiPi * s));
}

double BerechneGammaReihe(double x, double a)
{
    // The first term is 1/a, and each later one is the previous times x/(a+1), x/(a+2) and so on.
    double summe = 1 / a;
    double glied = summe;
    double b = a;
    // Also stops when the sum stops being a finite number, so that arguments outside the
    // intended range cannot loop for ever.
    do {
        b = b + 1;
        glied = glied * x / b;
        summe = summe + glied;
    } while (std::fabs(glied) >= std::fabs(summe) * 1e-8 && std::isfinite(summe));
    return summe;
}

double BerechneGammaKettenbruch(double x, double a)
{
    double gAlt = 0, a0 = 1, a1 = x, b0 = 0, b1 = 1, f = 1, g = 0;
    bool konvergiert = false;
    for (int n = 1; n < 100 && !konvergiert; ++n) {
        const double d = n - a;
        a0 = (a1 + a0 * d) * f;
        b0 = (b1 + b0 * d) * f;
        const double e = n * f;
        a1 = x * a0 + e * a1;
        b1 = x * b0 + e * b1;
        if (a1 != 0) {
            f = 1 / a1;
            // f rescales the next numerators and denominators by 1/a1, which keeps them from
            // growing without bound while their ratio g stays the same.
            g = b1 * f;
            konvergiert = std::fabs((g - gAlt) / g) < 1e-8;
            gAlt = g;
        }
    }
    return g;
}

double BerechneGammaP(double x, double a)
{
    if (x <= 0 || a <= 0)
        return 0;
    const long double h = std::exp((long double)a * std::log((long double)x) - x - BerechneLnGamma(a));
    // Below a + 1 the series converges quickly; from there on the fraction does, and it yields Q,
    // hence the 1 - h * Q.
    if (x < a + 1)
        return double(h * BerechneGammaReihe(x, a));
    return double(1 - h * BerechneGammaKettenbruch(x, a));
}

double BerechneErf(double x)
{
    const double p = BerechneGammaP(x * x, 0.5);
    return x >= 0 ? p : -p;
}

double BerechneLnBinomial(int n, int k)
{
    if (n < 0 || k < 0 || n < k)
        return -1;
    // C(5, 2) becomes ln 120 - ln 2 - ln 6 = ln 10.
    return double((long double)BerechneLnGamma(n + 1.0) - BerechneLnGamma(k + 1.0) - BerechneLnGamma(double(n - k) + 1));
}

double BerechneBinomialWkt(int n, int k, double p)
{
    if (n < 0 || k < 0 || k > n)
        return 0;
    // Both limits are taken out first because log(0) times a zero exponent would give NaN.
    if (p == 0)
        return k == 0 ? 1 : 0;
    if (p == 1)
        return k == n ? 1 : 0;
    return double(std::exp((long double)k * std::log((long double)p) + BerechneLnBinomial(n, k)
                           + (long double)(n - k) * std::log(1 - (long double)p)));
}
