// Lyapunov diagrams: the exponent of a one-dimensional map whose parameter r switches between
// a, b (and c) in the order of a letter sequence, for the four maps of the map combo.
// Pure maths; no widget.
#pragma once

#include <QString>

class TFunktion;

// The map and its constants (records 47..49 of the fractal settings).
struct TLjapunowAbbildung
{
    int art = 0;       // 0 logistic, 1 sine square simple, 2 sine square with two slopes, 3 own
    long double x0 = 0.5;
    double k1 = 1.95;  // factor of map 1
    double k2 = 2.5;   // factor of map 2
    double A = 0.0, B = 0.25; // slopes of map 2
    int N = 1;         // exponent of map 2
    int M = 1;         // period multiple of map 2
    // Map 3: f(x,r) and its derivative g(x,r); owned by the calling thread.
    TFunktion *f = nullptr;
    TFunktion *g = nullptr;
};

// b - a * Trunc(b / a).
double GibRestReell(double a, double b);

// The exponent for the sequence S with the parameters ra, rb, rc (rc for the letter c): n1
// warm-up passes, then the mean of ln|D| over n2 passes. LjapunowDivergiert when the orbit
// falls below -1e10 or is not a number during the warm-up, when n2 < 1 or S has no letter, and
// (map 3) when f or g is undefined at a step.
double BerechneLjapunow(const TLjapunowAbbildung &abb, const QString &S, int n1, int n2,
                        long double rb, long double ra, long double rc);

// The exponents of two points (parameters rb[k], ra[k]), each as BerechneLjapunow gives it; the
// logistic map steps both orbits side by side, so one's steps fill the other's waits.
void BerechneLjapunowZwei(const TLjapunowAbbildung &abb, const QString &S, int n1, int n2,
                          const long double rb[2], const long double ra[2], long double rc,
                          double lambda[2]);

// The named kernels of the four maps, without and with the letter c.
double BerechneLjapunowLogistisch(const QString &S, int n1, int n2, long double rb,
                                  long double ra);
double BerechneLjapunowLogistischC(const QString &S, int n1, int n2, long double rb,
                                   long double ra, long double rc);
