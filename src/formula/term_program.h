// The flat form of a parsed term: the tree of term_parser.h compiled once into a list of
// instructions over a value stack, which the evaluator (term_evaluator.h) runs in one loop
// without recursion or allocation. Constants are folded, and the common shapes (an operand
// that is a number or a variable, whole-number powers, a square) become single instructions.
#pragma once

#include <cstdint>
#include <vector>

// Instruction codes. The value on top of the stack lives in an accumulator; "push" codes first
// move the accumulator onto the stack and then load a new value into it.
enum TBefehlscode : std::uint8_t {
    B_KONST,  // push K
    B_VAR,    // push the value of variable I
    B_POT2,   // acc := acc^2 (the exact square under the power rule)
    B_POTN,   // acc := acc^N, N whole in 1..64; J = 1 for a positive exponent, 0 for a negative one
    B_VAR_POT2, // push (variable I)^2
    B_VAR_POTN, // push (variable I)^N, N and J as for B_POTN
    B_POT3,     // acc := acc^3
    B_VAR_POT3, // push (variable I)^3
    // The five operations in kOperandformen operand forms each,
    // B_OPS + kOperandformen * (operation - 1) + form.
    B_OPS,
    B_FKT = B_OPS + 5 * 8,  // B_FKT + function number: acc := function(acc) (squared when J = 1)
    B_FKTV = B_FKT + 37,    // B_FKTV + function number: push function(variable I) (squared when J = 1)
    B_ENDE = B_FKTV + 37,
};

// The operand forms of an operation (left operand L, right operand R).
enum TOperandform : std::uint8_t {
    O_STAPEL,     // L popped from the stack, R the accumulator
    O_RECHTS_K,   // L the accumulator, R the number K
    O_RECHTS_V,   // L the accumulator, R variable I
    O_LINKS_K,    // L the number K, R the accumulator
    O_LINKS_V,    // L variable I, R the accumulator
    O_PUSH_VK,    // push L op R with L variable I, R the number K
    O_PUSH_KV,    // push L op R with L the number K, R variable I
    O_PUSH_VV,    // push L op R with L variable I, R variable J
};

inline constexpr int kOperandformen = 8;
static_assert(O_PUSH_VV + 1 == kOperandformen && B_FKT == B_OPS + 5 * kOperandformen);

struct TBefehl {
    std::uint8_t code = B_KONST;
    std::uint8_t I = 0; // a variable index 0..10
    std::uint8_t J = 0; // a second variable index, the sign of a whole exponent, or for a
                        // function 1 when its value is squared (under the power rule)
    std::uint8_t N = 0; // a whole exponent, or for a function 1 when its argument's sign is
                        // changed first (the sign change's own rule included)
    long double K = 0;  // a number
};

// A compiled term: its instructions and the stack depth they need. An empty list (no term, or
// a tree the compiler refused) evaluates as undefined.
struct TTermProgramm {
    std::vector<TBefehl> Befehle;
    int Stapelbedarf = 0;
    // No instruction calls a library routine (only numbers, variables, + - * /, whole powers,
    // abs, sqr, sqrt and the sign change): the evaluator runs such a term in a leaner loop.
    bool Aufruffrei = false;
    // The variable of a term that is nothing but its square (x^2), else -1: the evaluator
    // reaches it first.
    std::int8_t Quadratvariable = -1;
};

// The value stack of one evaluation lives on the machine stack with this many places; the
// parser's nesting bound keeps every term well below it.
inline constexpr int kTermStapelPlaetze = 1024;
