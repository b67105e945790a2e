// The standard normal distribution: its distribution function, its density and the inverse of
// the distribution function by Newton's method (quantiles for the test page).
#pragma once

// Phi(z) = (1 + erf(z / sqrt 2)) / 2, with erf from the formula library.
double NormalCdf(double z);

// Phi(x) - p.
double NormalCdfMinusP(double x, double p);

// phi(x) = exp(-x^2 / 2) / sqrt(2 pi).
double NormalDensity(double x);

// The x with Phi(x) = p by Newton's method from 0, stopping once |Phi(x) - p| < 1e-14.
// -1111111 when the iteration has not reached that within 110 steps. When schritte is given it
// receives the number of Newton steps taken.
double InverseNormalCdf(double p, int *schritte = nullptr);

// The result of InverseNormalCdf that reports no convergence.
inline constexpr double kKeineKonvergenz = -1111111;
