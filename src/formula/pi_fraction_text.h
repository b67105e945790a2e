// Number fields with pi and fractions: reading a field text that may be a multiple of pi
// ("2PI", "-PI/2"), a quotient ("3/4") or a constant term ("sqrt(2)"), and writing a number back
// as a multiple of pi or a simple fraction when it is one. Plus three small numeric helpers.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// Reads a number field: one of the pi forms ("PI", "2PI", "-3*PI/4", ... compared after ASCII
// upper-casing), else a quotient "a/b" of two number texts split at the first "/", else a plain
// number text. Number texts may use either "," or "." as the decimal separator. Returns nothing
// for a text that is no number (the empty text included), a division by zero, or a value beyond
// the double range; callers treat that as an invalid field.
std::optional<double> LiesZahl(const QString &text);

// Reads a field that accepts constant terms: a pi form, else the term "f(uzg)=" + text
// evaluated with uzg = 0 (the whole term language, the degree rule included), else a plain
// number text as in LiesZahl. Returns nothing when none of these gives a defined number.
std::optional<double> LiesTerm(const QString &text);

// Text for a number: "Pi", "-Pi/2", "3Pi/4", "1/3", "-5/7", ... when x lies within 1e-5 of a
// multiple of pi or a simple fraction of the list, otherwise the general format with 4
// significant digits and at least 2 exponent digits in the program's decimal separator;
// "0" for a value that has no text (NaN, infinity).
QString FormatierePiBruch(double x);

// x rounded to n decimals (halves to even). A value too large to round is returned unchanged.
double RundeAufStellen(int n, double x);

// Greatest common divisor by Euclid's algorithm with the remainder taking the dividend's sign,
// so the result may be negative (4 and -6 give -2); BerechneGgT(a, 0) = a.
std::int64_t BerechneGgT(std::int64_t a, std::int64_t b);

// The larger of a and b.
int GibMaximum(int a, int b);
