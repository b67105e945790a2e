// Evaluation of a parsed term (term_parser.h) for one set of variable values, in extended
// precision. Every operation checks its operands against fixed bounds; an undefined point gives
// the value 0 with the ok flag cleared, never a floating-point trap or an exception.
//
// ANALYSE compiles each tree once into its flat form (term_program.h); FUNKTIONSWERT runs that
// form in one loop, without recursion and without allocation. KNOTENWERT walks the tree itself,
// also without recursion, and serves as the reference the flat form must match bit for bit.
#pragma once

#include "formula/term_parser.h"

#include <cstdint>
#include <cstring>
#include <limits>

// FUNKTIONSWERT without the square's shortcut.
long double FunktionswertAllgemein(const FUNKTIONRec &F, const FELD &feld, bool &OK, bool &SignumVonNull);

// Evaluates F with the variable values `feld`. OK tells whether the value is defined (the
// result is 0 when it is not, and for a record without a tree); SignumVonNull is set when SIGN
// met an argument within 1e-8 of zero.
//
// A term that is nothing but the square of a variable (x^2) is evaluated here, in the caller,
// while 2^-62 <= |x| < 2^62: its square then lies inside the range every rule accepts. Read
// from the exponent of the stored value, without a comparison of extended numbers.
inline long double FUNKTIONSWERT(const FUNKTIONRec &F, const FELD &feld, bool &OK, bool &SignumVonNull)
{
    static_assert(std::numeric_limits<long double>::digits == 64, "x87 extended format");
    SignumVonNull = false;
    OK = true;
    if (const int v = F.Programm.Quadratvariable; v >= 0) {
        std::uint16_t vorzeichenExponent;
        std::memcpy(&vorzeichenExponent, reinterpret_cast<const char *>(&feld[std::size_t(v)]) + 8,
                    sizeof vorzeichenExponent);
        if (std::uint16_t((vorzeichenExponent & 0x7fff) - (0x3fff - 62)) < 124) [[likely]] {
            const long double x = feld[std::size_t(v)];
            return x * x;
        }
    }
    return FunktionswertAllgemein(F, feld, OK, SignumVonNull);
}

// Evaluates the subtree `knoten` of F by walking the tree with a stack of its own (it allocates).
// `ok` is only ever cleared; `signumVonNull` only set.
long double KNOTENWERT(const FUNKTIONRec &F, ZEIGER knoten, const FELD &feld, bool &ok, bool &signumVonNull);

// Compiles the tree at F.BAUM into F.Programm (ANALYSE calls it). A tree the compiler cannot
// take (a node index out of range, a variable number outside 1..11, more stack than the
// evaluator has) leaves an empty program, which evaluates as undefined.
void UebersetzeTerm(FUNKTIONRec &F);

// Whether the compiled term reads a data-set curve (SPLINE_DATA .. SPLINE_DATD), whose values can
// change while the term stays the same.
bool NutztDatensatzkurven(const FUNKTIONRec &F);
