// The term language: a definition text such as "f(x) = x^2" or "k(t,a,b)=a*t+b" parsed into an
// expression tree that the term evaluator (term_evaluator.h) walks.
#pragma once

#include "formula/term_program.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// Node kinds of the expression tree.
enum TART : std::uint8_t {
    ST_FUNKTION = 0, // built-in function FKTNR applied to ARG
    OPERATION = 1,   // binary operation OPNR on OP1 (left) and OP2 (right)
    VARIABLE = 2,    // variable VARNR of the head
    KONSTANTE = 3,   // number or constant KWERT
};

// A reference to a node: its index in the node store of the owning FUNKTIONRec.
using ZEIGER = int;
constexpr ZEIGER KEIN_KNOTEN = -1;

// Operation numbers of OPERATION nodes.
enum : int { OP_PLUS = 1, OP_MINUS = 2, OP_MAL = 3, OP_DURCH = 4, OP_HOCH = 5 };

// Function numbers of ST_FUNKTION nodes (1..36).
enum : int {
    F_ABS = 1, F_SQR, F_ROUND, F_TRUNC, F_SQRT, F_SIN, F_COS, F_ATAN, F_EXP, F_LN, F_LOG,
    F_MINUS, F_TAN, F_ASIN, F_COT, F_SINH, F_COSH, F_ARSINH, F_ARCOSH, F_ARTANH, F_ARCOTH,
    F_TANH, F_COTH, F_ACOS, F_ACOT, F_GAUSS, F_SIGN, F_HS, F_CEIL, F_FAK,
    F_SPLINE_DATA, F_SPLINE_DATB, F_SPLINE_DATC, F_SPLINE_DATD, F_ERF, F_GAMMA,
};

// One node of the expression tree; which fields count depends on ART. Laid out to take 48
// bytes: a term of 100,000 functions has 300,000 nodes.
struct KNOTEN {
    long double KWERT = 0;  // KONSTANTE: the value in extended precision
    int FKTNR = 0;          // ST_FUNKTION: function number 1..36
    int OPNR = 0;           // OPERATION: 1 +, 2 -, 3 *, 4 /, 5 ^
    int VARNR = 0;          // VARIABLE: 1-based index into the head's variables
    ZEIGER ARG = KEIN_KNOTEN; // ST_FUNKTION: the argument
    ZEIGER OP1 = KEIN_KNOTEN; // OPERATION: left operand
    ZEIGER OP2 = KEIN_KNOTEN; // OPERATION: right operand
    // VARIABLE: the name as read, cut to 3 characters (the rest zero); nothing evaluates it.
    std::array<char16_t, 3> VARNAME{};
    TART ART = KONSTANTE;
};

// The variable values handed to the evaluator in head order: variable k of the head
// (VARNR k) is entry k - 1.
using FELD = std::array<long double, 11>;

// One parsed definition. Copying copies the whole tree.
struct FUNKTIONRec {
    QString NAME;                    // name of the head, at most 6 characters
    QString GLEICH;                  // the definition text without blanks
    ZEIGER BAUM = KEIN_KNOTEN;       // root of the expression tree (none before the first success)
    std::array<QString, 11> VFELD;   // variable names in head order, each at most 3 characters
    int VANZAHL = 0;                 // number of variables in the head, 1..11
    std::vector<KNOTEN> Knoten;      // the node store that ZEIGER values index
    TTermProgramm Programm;          // the tree at BAUM compiled into its flat form
};

// The deepest nesting of brackets a term may have (a function's argument is a bracket, so this
// bounds nested functions too). The parser refuses a deeper term with the error at the bracket
// that passes the bound (at the function name when the bracket is a function's argument), so no
// term can exhaust the machine stack of the parser, and the evaluator's stack stays small.
inline constexpr int kMaxTermTiefe = 256;

// Parses the definition text S into F. Afterwards OK tells success; FehlerOrt is 0 on success and
// otherwise the 1-based position of the error in S with its blanks removed; Unstetig is true when
// the term (or a name tried as a function name in the head) uses a function with jumps or kinks.
// On failure F.BAUM keeps its previous tree, except when a complete expression was read and only
// unread characters remain, where it holds that expression; either way F must not be evaluated.
// Whenever F.BAUM changes, F.Programm is compiled anew from it.
void ANALYSE(FUNKTIONRec &F, const QString &S, int &FehlerOrt, bool &Unstetig, bool &OK);

// The number of the built-in function called `name` (matched without regard to case), or 0.
// `unstetig` is set when the function has jumps or kinks.
int FUNKTIONSNUMMER(const QString &name, bool &unstetig);

// True when c may start or continue a name in a term.
bool IstBuchstabe(QChar c);
