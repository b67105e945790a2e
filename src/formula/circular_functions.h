// Sine and cosine in 80-bit precision for the term language. The C library reduces every
// argument beyond pi/4 with its general multi-word reduction, which costs three times the
// polynomial itself; arguments below 1e8 are reduced here by pi/2 in three pieces instead
// (exact for these sizes), and the library's polynomial does the rest. Arguments close to a
// multiple of pi/2, where the reduction cancels, and all larger ones go to the library as
// they are, so the result never loses more than the last bit against it.
#pragma once

namespace kreisfunktionen {

long double Sinus(long double x);
long double Kosinus(long double x);
// Both at once, from one reduction.
void SinusKosinus(long double x, long double &s, long double &c);

} // namespace kreisfunktionen
