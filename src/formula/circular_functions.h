// Sine and cosine in 80-bit precision for the term language. Arguments up to 2^20 take the
// inline routines of formula/extended_sine.h (within a unit of the last place). Larger ones
// below 1e8 are reduced here by pi/2 in three pieces (exact for these sizes), and the C
// library's polynomial does the rest, which spares its general multi-word reduction; there,
// arguments close to a multiple of pi/2, where the reduction cancels, and all larger ones go
// to the library as they are, so the result never loses more than the last bit against it.
#pragma once

namespace kreisfunktionen {

long double Sinus(long double x);
long double Kosinus(long double x);
// Both at once, from one reduction.
void SinusKosinus(long double x, long double &s, long double &c);

} // namespace kreisfunktionen
