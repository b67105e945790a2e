// Sine and cosine in 80-bit precision for the term language. Arguments up to 2^20 take the
// inline routines of formula/extended_sine.h. Larger ones below 1e8 are reduced here by pi/2 in
// three pieces (exact for these sizes), the rest kept as a sum of two long doubles, and go
// through the same polynomials; arguments within 2^-10 of a multiple of pi/2, where the
// reduction cancels, and all from 1e8 on go to the C library as they are. Below 1e8 every
// result is within one unit in the last place (the tests measure it against quad precision).
#pragma once

namespace kreisfunktionen {

long double Sinus(long double x);
long double Kosinus(long double x);
// Both at once, from one reduction.
void SinusKosinus(long double x, long double &s, long double &c);

} // namespace kreisfunktionen
