// Evaluation of a parsed term (term_parser.h) for one set of variable values, in extended
// precision. Every operation checks its operands against fixed bounds; an undefined point gives
// the value 0 with the ok flag cleared, never a floating-point trap or an exception. Evaluation
// allocates nothing.
#pragma once

#include "formula/term_parser.h"

// Evaluates F.BAUM with the variable values `feld`. OK tells whether the value is defined (the
// result is 0 when it is not, and for a record without a tree); SignumVonNull is set when SIGN
// met an argument within 1e-8 of zero.
long double FUNKTIONSWERT(const FUNKTIONRec &F, const FELD &feld, bool &OK, bool &SignumVonNull);

// Evaluates the subtree `knoten` of F. `ok` is only ever cleared; `signumVonNull` only set.
long double KNOTENWERT(const FUNKTIONRec &F, ZEIGER knoten, const FELD &feld, bool &ok, bool &signumVonNull);
