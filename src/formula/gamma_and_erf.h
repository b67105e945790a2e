// Special functions: ln Gamma, the regularised incomplete gamma function, erf, and binomial
// coefficients and probabilities. All take and return doubles and compute inside in extended
// precision (the series and the continued fraction keep their running values in doubles).
#pragma once

// ln Gamma(x) by a six-term Lanczos series for x > 0; 0 for x <= 0.
double BerechneLnGamma(double x);

// The power series of P(a, x) without its prefactor; meant for x < a + 1.
double BerechneGammaReihe(double x, double a);

// The continued fraction of Q(a, x) = 1 - P(a, x) without its prefactor (at most 99 steps).
double BerechneGammaKettenbruch(double x, double a);

// The regularised lower incomplete gamma function P(a, x); 0 for x <= 0 or a <= 0.
// Note the order: x first, a second.
double BerechneGammaP(double x, double a);

// The error function erf(x).
double BerechneErf(double x);

// ln of the binomial coefficient C(n, k); -1 when n < 0, k < 0 or n < k.
double BerechneLnBinomial(int n, int k);

// The binomial probability C(n, k) p^k (1 - p)^(n - k); 0 when k < 0 or k > n; p = 0 and p = 1
// give the exact limits (1 for k = 0, resp. k = n, otherwise 0).
double BerechneBinomialWkt(int n, int k, double p);
