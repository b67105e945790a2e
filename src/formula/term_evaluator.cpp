/*
 * Evaluates a term for given variable values in two ways: KNOTENWERT walks the node tree, and
 * FunktionswertAllgemein runs the flat instruction list of the same record. The flat path handles
 * a lone power directly and otherwise picks an instance of Ausfuehren by stack need and by whether
 * the program calls outside routines. Both paths take the arithmetic rules from termregeln and
 * report an undefined result through the ok flag instead of an exception. Datenkurve stands apart
 * and supplies values of curves fitted to a data set.
 */
#include "formula/term_evaluator.h"

#include "formula/term_rules.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

namespace termregeln {

// Reads the curve of data set satz at x. On false, ergebnis is left untouched, so a caller must
// look at the return value first.
bool Datenkurve(int satz, long double x, long double &ergebnis)
{
    const DataSetCurves *kurven = GetDataSetCurves();
    // A curve needs at least two points. The range test is written in negated form so that NaN
    // fails it too, and it guarantees that the narrowing to double below stays finite.
    if (!kurven || kurven->PointCount(satz) <= 1 || !(std::fabs(x) <= DBL_MAX))
        return false;
    const double xd = double(x);
    const double glaettung = kurven->SmoothingFactor(satz);
    bool gueltig = true;
    double wert;
    // The smoothing factor selects the curve: exactly 0 takes the cubic spline, exactly 1 the
    // fitted line k * x + d, anything else the smoothed spline, which alone can clear gueltig.
    if (glaettung == 0) {
        wert = kurven->CubicSpline(satz, xd);
    } else if (glaettung == 1) {
        double k = 0, d = 0, qualitaet = 0;
        kurven->CalcLinFit(satz, k, d, qualitaet);
        wert = double((long double)k * xd + d);
    } else {
        double qualitaet = 0;
        wert = kurven->SmoothedSpline(satz, xd, qualitaet, gueltig);
    }
    if (!gueltig || !std::isfinite(wert))
        return false;
    ergebnis = wert;
    return true;
}

} // namespace termregeln

using namespace termregeln;

// Evaluates the tree below knoten with an explicit stack, so the nesting depth of a term does not
// use up the call stack. A finished subtree leaves exactly one value on werte, which is why the
// last entry is the result. Neither ok nor signumVonNull is initialised here; the caller has to do
// it.
long double KNOTENWERT(const FUNKTIONRec &F, ZEIGER knoten, const FELD &feld, bool &ok, bool &signumVonNull)
{
    // Post-order walk: a node is taken up once to schedule its operands (left operand on top,
    // so it is evaluated first) and once more to combine their values.
    std::vector<std::pair<ZEIGER, bool>> offen{{knoten, false}};
    std::vector<long double> werte;
    const auto anzahl = F.Knoten.size();
    while (!offen.empty()) {
        const auto [z, operandenFertig] = offen.back();
        offen.pop_back();
        // An index outside the node list counts as an undefined operand. It still pushes a value,
        // because the parent node will take one from werte.
        if (z < 0 || std::size_t(z) >= anzahl) {
            werte.push_back(Undefiniert(ok));
            continue;
        }
        const KNOTEN &k = F.Knoten[std::size_t(z)];
        switch (k.ART) {
        case KONSTANTE:
            werte.push_back(k.KWERT);
            break;
        case VARIABLE:
            // VARNR counts from 1, so variable 1 is feld[0].
            werte.push_back(k.VARNR < 1 || k.VARNR > int(feld.size()) ? Undefiniert(ok)
                                                                        : feld[std::size_t(k.VARNR - 1)]);
            break;
        case OPERATION:
            if (!operandenFertig) {
                // The node goes back below its operands and is met again once both are done. For 7
                // - 2, werte holds 7 and 2 by then; r takes the 2, l reads the 7, and the 5
                // overwrites it.
                offen.push_back({z, true});
                offen.push_back({k.OP2, false});
                offen.push_back({k.OP1, false});
            } else {
                const long double r = werte.back();
                werte.pop_back();
                const long double l = werte.back();
                werte.back() = Operation(k.OPNR, l, r, ok);
            }
            break;
        case ST_FUNKTION:
            if (!operandenFertig) {
                offen.push_back({z, true});
                offen.push_back({k.ARG, false});
            } else {
                // One operand in, one value out: the argument is replaced in place.
                werte.back() = Funktion(k.FKTNR, werte.back(), ok, signumVonNull);
            }
            break;
        default:
            werte.push_back(Undefiniert(ok));
        }
    }
    return werte.back();
}

// The flat form's loop. The value on top of the stack is kept in `acc`, the two below it in
// s1 (next) and s2, the rest in `stapel`: a short term keeps all its values in registers.
namespace {

// The instructions that call nothing outside: numbers, variables, the four basic operations,
// whole powers and the functions abs, sqr, sqrt and the sign change.
#define SCHULMATHE_AUFRUFFREIE_FAELLE                                                                              \
    case B_KONST:                                                                                                  \
        schiebe();                                                                                                 \
        acc = b->K;                                                                                                \
        break;                                                                                                     \
    case B_VAR:                                                                                                    \
        schiebe();                                                                                                 \
        acc = feld[b->I];                                                                                          \
        break;                                                                                                     \
    case B_POT2:                                                                                                   \
        acc = Quadrat(acc, ok);                                                                                    \
        break;                                                                                                     \
    case B_POTN:                                                                                                   \
        acc = GanzeHochzahl(acc, *b, ok);                                                                          \
        break;                                                                                                     \
    case B_VAR_POT2:                                                                                               \
        schiebe();                                                                                                 \
        acc = Quadrat(feld[b->I], ok);                                                                             \
        break;                                                                                                     \
    case B_POT3:                                                                                                   \
        acc = Kubus(acc, ok);                                                                                      \
        break;                                                                                                     \
    case B_VAR_POT3:                                                                                               \
        schiebe();                                                                                                 \
        acc = Kubus(feld[b->I], ok);                                                                               \
        break;                                                                                                     \
    case B_VAR_POTN:                                                                                               \
        schiebe();                                                                                                 \
        acc = GanzeHochzahl(feld[b->I], *b, ok);                                                                   \
        break;                                                                                                     \
        SCHULMATHE_OPERATION(1, Plus)                                                                              \
        SCHULMATHE_OPERATION(2, Minus)                                                                             \
        SCHULMATHE_OPERATION(3, Mal)                                                                               \
        SCHULMATHE_OPERATION(4, Durch)                                                                             \
        SCHULMATHE_FUNKTION(F_ABS)                                                                                 \
        SCHULMATHE_FUNKTION(F_SQR)                                                                                 \
        SCHULMATHE_FUNKTION(F_SQRT)                                                                                \
        SCHULMATHE_FUNKTION(F_MINUS)

// Generates the eight operand forms of operation N, whose codes lie in blocks of kOperandformen.
// The STAPEL form takes its left operand from below the top; the RECHTS and LINKS forms combine
// the top with a constant or variable on the named side, which matters for minus and division; the
// PUSH forms start a new value from two direct operands. (x+1)*(y+2) can thus run as two PUSH_VK
// additions and one STAPEL product, where nimm returns x+1. The list above may use this macro
// before its definition because names are expanded at the point of use.
#define SCHULMATHE_OPERATION(N, ROUTINE)                                                                           \
    case B_OPS + kOperandformen * (N - 1) + O_STAPEL: {                                                            \
        const long double l = nimm();                                                                              \
        acc = ROUTINE(l, acc, ok);                                                                                 \
        break;                                                                                                     \
    }                                                                                                              \
    case B_OPS + kOperandformen * (N - 1) + O_RECHTS_K:                                                            \
        acc = ROUTINE(acc, b->K, ok);                                                                              \
        break;                                                                                                     \
    case B_OPS + kOperandformen * (N - 1) + O_RECHTS_V:                                                            \
        acc = ROUTINE(acc, feld[b->I], ok);                                                                        \
        break;                                                                                                     \
    case B_OPS + kOperandformen * (N - 1) + O_LINKS_K:                                                             \
        acc = ROUTINE(b->K, acc, ok);                                                                              \
        break;                                                                                                     \
    case B_OPS + kOperandformen * (N - 1) + O_LINKS_V:                                                             \
        acc = ROUTINE(feld[b->I], acc, ok);                                                                        \
        break;                                                                                                     \
    case B_OPS + kOperandformen * (N - 1) + O_PUSH_VK:                                                             \
        schiebe();                                                                                                 \
        acc = ROUTINE(feld[b->I], b->K, ok);                                                                       \
        break;                                                                                                     \
    case B_OPS + kOperandformen * (N - 1) + O_PUSH_KV:                                                             \
        schiebe();                                                                                                 \
        acc = ROUTINE(b->K, feld[b->I], ok);                                                                       \
        break;                                                                                                     \
    case B_OPS + kOperandformen * (N - 1) + O_PUSH_VV:                                                             \
        schiebe();                                                                                                 \
        acc = ROUTINE(feld[b->I], feld[b->J], ok);                                                                 \
        break;

// A function instruction can carry two extras: N not 0 changes the sign of the argument first, and
// J not 0 squares the result afterwards. With x = -9, sqrt(-x) squared goes 9, 3, 9 in one
// instruction. B_FKT replaces the top, while B_FKTV pushes the function of a variable.
#define SCHULMATHE_FUNKTION(N)                                                                                     \
    case int(B_FKT) + (N):                                                                                         \
        acc = Funktion(N, Argument(acc, *b, ok, SignumVonNull), ok, SignumVonNull);                                \
        acc = b->J ? Quadrat(acc, ok) : acc;                                                                       \
        break;                                                                                                     \
    case int(B_FKTV) + (N):                                                                                        \
        schiebe();                                                                                                 \
        acc = Funktion(N, Argument(feld[b->I], *b, ok, SignumVonNull), ok, SignumVonNull);                         \
        acc = b->J ? Quadrat(acc, ok) : acc;                                                                       \
        break;

// A function whose rule may call into the library. The x87 registers do not survive a call, so
// the values below the top that are in use go to memory before it and come back after it (see
// Ausfuehren).
#define SCHULMATHE_AUFRUF_FUNKTION(N)                                                                              \
    case int(B_FKT) + (N):                                                                                         \
        rette();                                                                                                   \
        acc = Funktion(N, Argument(acc, *b, ok, SignumVonNull), ok, SignumVonNull);                                \
        hole();                                                                                                    \
        acc = b->J ? Quadrat(acc, ok) : acc;                                                                       \
        break;                                                                                                     \
    case int(B_FKTV) + (N):                                                                                        \
        schiebe();                                                                                                 \
        rette();                                                                                                   \
        acc = Funktion(N, Argument(feld[b->I], *b, ok, SignumVonNull), ok, SignumVonNull);                         \
        hole();                                                                                                    \
        acc = b->J ? Quadrat(acc, ok) : acc;                                                                       \
        break;

// x^2 under the power rule: a plain zero for 0 (also for -0), else the exact square. A square
// inside the range every rule accepts is taken as it is, before the test for zero.
[[gnu::always_inline]] inline long double Quadrat(long double x, bool &ok)
{
    // For x = 3 the 9 is returned at once. Zero, very small and very large squares fall through,
    // and so does NaN, since it fails both comparisons.
    const long double p = x * x;
    if (p > 0x1p-126L && p < 0x1p127L) [[likely]]
        return p;
    return x == 0 ? 0 : ProduktPotenz(x, 2, true, ok);
}

// A function instruction's argument: x, or its sign changed under the sign change's rule.
[[gnu::always_inline]] inline long double Argument(long double x, const TBefehl &b, bool &ok, bool &signumVonNull)
{
    return b.N ? Funktion(F_MINUS, x, ok, signumVonNull) : x;
}

// x^3 under the power rule.
[[gnu::always_inline]] inline long double Kubus(long double x, bool &ok)
{
    return x == 0 ? 0 : ProduktPotenz(x, 3, true, ok);
}

// x^(±N) for the whole exponent of instruction b.
[[gnu::always_inline]] inline long double GanzeHochzahl(long double x, const TBefehl &b, bool &ok)
{
    // J not 0 means a positive exponent here, unlike in function instructions, where it asks for
    // squaring. Zero to a negative power would divide by zero and is therefore undefined.
    return x == 0 ? (b.J ? 0 : Undefiniert(ok)) : ProduktPotenz(x, b.N, b.J != 0, ok);
}

// Runs the instructions b..ende with a value stack of `Plaetze` places (at least the program's
// need). `Aufruffrei` tells that every instruction is one of SCHULMATHE_AUFRUFFREIE_FAELLE: that
// loop calls nothing and needs no saved registers.
template <int Plaetze, bool Aufruffrei>
long double Ausfuehren(const TBefehl *b, const TBefehl *const ende, const FELD &feld, bool &OK, bool &SignumVonNull)
{
    // sp counts the values below the top; it starts at -1 because the first instruction pushes
    // the empty accumulator, which thus never goes to memory.
    long double stapel[Plaetze];
    int sp = -1;
    long double acc = 0, s1 = 0, s2 = 0;
    // The loop works on this local flag and writes OK only on failure, so the caller must have set
    // OK to true beforehand.
    bool ok = true;
    // Makes room for a new top. With v1 to v4 pushed in turn, the push for v4 finds sp = 2, stores
    // v1 in stapel[0] and leaves v2 in s2 and v3 in s1. Below sp = 2, s2 holds nothing in use and
    // is not stored.
    const auto schiebe = [&]() __attribute__((always_inline)) {
        if (sp >= 2)
            stapel[sp - 2] = s2;
        s2 = s1;
        s1 = acc;
        ++sp;
    };
    // Removes the value just below the top and returns it; acc stays as it is. It needs sp >= 1.
    // The refill from stapel uses the lowered sp, which makes it the mirror image of schiebe.
    const auto nimm = [&]() __attribute__((always_inline)) {
        const long double l = s1;
        s1 = s2;
        --sp;
        if (sp >= 2)
            s2 = stapel[sp - 2];
        return l;
    };
    // (The helpers are always inlined: a call would put sp, s1 and s2 in memory.)
    // Around a call: s1 and s2 go to their places in `stapel` as far as they are in use, and are
    // read back afterwards. As both are written anew after the call, the compiler keeps nothing
    // across it, and a term with nothing below the top stores nothing.
    const auto rette = [&]() __attribute__((always_inline)) {
        // The value k places below the top belongs in stapel[sp - k]; schiebe and nimm use the
        // same numbering. sp must not change between rette and hole, or the values come back from
        // the wrong places.
        if (sp >= 1)
            stapel[sp - 1] = s1;
        if (sp >= 2)
            stapel[sp - 2] = s2;
    };
    const auto hole = [&]() __attribute__((always_inline)) {
        s1 = sp >= 1 ? stapel[sp - 1] : 0;
        s2 = sp >= 2 ? stapel[sp - 2] : 0;
    };
    // Gives the power the same signature as Plus or Mal, so that it fits the operation macro. In
    // the STAPEL form nimm has already taken l off, so just the values still waiting below are
    // saved.
    const auto PotenzMitAufruf = [&](long double l, long double r, bool &ok) __attribute__((always_inline)) {
        rette();
        const long double w = Potenz(l, r, ok);
        hole();
        return w;
    };
    for (; b != ende; ++b) {
        if constexpr (Aufruffrei) {
            switch (b->code) {
                SCHULMATHE_AUFRUFFREIE_FAELLE
            default:
                // No check happens here: a program marked Aufruffrei that contains any other code
                // is undefined behaviour. Whoever changes the case list must keep the setting of
                // that mark in step.
                __builtin_unreachable();
            }
        } else {
            switch (b->code) {
                // Functions 1, 2, 5 and 12 are missing from the numbers below because the
                // call-free list already covers them; naming one twice would give a duplicate case
                // label and not compile.
                SCHULMATHE_AUFRUFFREIE_FAELLE
                SCHULMATHE_OPERATION(5, PotenzMitAufruf)
                SCHULMATHE_AUFRUF_FUNKTION(3) SCHULMATHE_AUFRUF_FUNKTION(4)
                SCHULMATHE_AUFRUF_FUNKTION(6) SCHULMATHE_AUFRUF_FUNKTION(7) SCHULMATHE_AUFRUF_FUNKTION(8)
                SCHULMATHE_AUFRUF_FUNKTION(9) SCHULMATHE_AUFRUF_FUNKTION(10) SCHULMATHE_AUFRUF_FUNKTION(11)
                SCHULMATHE_AUFRUF_FUNKTION(13) SCHULMATHE_AUFRUF_FUNKTION(14) SCHULMATHE_AUFRUF_FUNKTION(15)
                SCHULMATHE_AUFRUF_FUNKTION(16) SCHULMATHE_AUFRUF_FUNKTION(17) SCHULMATHE_AUFRUF_FUNKTION(18)
                SCHULMATHE_AUFRUF_FUNKTION(19) SCHULMATHE_AUFRUF_FUNKTION(20) SCHULMATHE_AUFRUF_FUNKTION(21)
                SCHULMATHE_AUFRUF_FUNKTION(22) SCHULMATHE_AUFRUF_FUNKTION(23) SCHULMATHE_AUFRUF_FUNKTION(24)
                SCHULMATHE_AUFRUF_FUNKTION(25) SCHULMATHE_AUFRUF_FUNKTION(26) SCHULMATHE_AUFRUF_FUNKTION(27)
                SCHULMATHE_AUFRUF_FUNKTION(28) SCHULMATHE_AUFRUF_FUNKTION(29) SCHULMATHE_AUFRUF_FUNKTION(30)
                SCHULMATHE_AUFRUF_FUNKTION(31) SCHULMATHE_AUFRUF_FUNKTION(32) SCHULMATHE_AUFRUF_FUNKTION(33)
                SCHULMATHE_AUFRUF_FUNKTION(34) SCHULMATHE_AUFRUF_FUNKTION(35) SCHULMATHE_AUFRUF_FUNKTION(36)
            case B_FKT:
                // Function number 0 does not exist: undefined, as in the tree walk.
                acc = Undefiniert(ok);
                break;
            case B_FKTV:
                // The push is needed although the result is undefined, because later instructions
                // count on this place in the stack.
                schiebe();
                acc = Undefiniert(ok);
                break;
            default:
                __builtin_unreachable();
            }
        }
    }
    // Whatever acc holds after an undefined step is meaningless, so 0 is returned in its place.
    if (!ok) {
        OK = false;
        return 0;
    }
    return acc;
}

#undef SCHULMATHE_AUFRUFFREIE_FAELLE
#undef SCHULMATHE_OPERATION
#undef SCHULMATHE_FUNKTION
#undef SCHULMATHE_AUFRUF_FUNKTION
// The cases above mix plain numbers with named constants. This ties the two together, so that
// renumbering one of these functions stops the build instead of sending an instruction to the
// wrong rule.
static_assert(F_ABS == 1 && F_SQR == 2 && F_SQRT == 5 && F_MINUS == 12 && F_GAMMA == 36);

} // namespace

// Evaluates the flat program of F. Both output flags are reset at the start, so a caller need not
// prepare them. feld must cover the variable indexes used in the program, which count from 0 and
// are not checked here.
long double FunktionswertAllgemein(const FUNKTIONRec &F, const FELD &feld, bool &OK, bool &SignumVonNull)
{
    SignumVonNull = false;
    OK = true;
    const TBefehl *b = F.Programm.Befehle.data();
    const TBefehl *const ende = b + F.Programm.Befehle.size();
    // These instructions would push once and finish, so the result needs no stack, and the stack
    // need is not consulted.
    if (ende - b == 1 && (b->code == B_VAR_POT2 || b->code == B_VAR_POT3 || b->code == B_VAR_POTN)) {
        // A lone whole power of a variable (x^2, x^3, x^n): the same rule, without the loop.
        const long double x = feld[b->I];
        bool ok = true;
        const long double w = b->code == B_VAR_POT2 ? Quadrat(x, ok)
                              : b->code == B_VAR_POT3 ? Kubus(x, ok)
                                                      : GanzeHochzahl(x, *b, ok);
        OK = ok;
        return ok ? w : 0;
    }
    // An empty program must be caught here: the loop would run zero times and return its initial 0
    // as a defined value. A need beyond the largest stack would write past the array.
    if (b == ende || F.Programm.Stapelbedarf > kTermStapelPlaetze) {
        OK = false;
        return 0;
    }
    // A need of 16 still fits the small array, 17 takes the large one. The large instance exists
    // just in the general form, which also handles call-free programs, so Aufruffrei is asked
    // after this test.
    if (F.Programm.Stapelbedarf > 16)
        return Ausfuehren<kTermStapelPlaetze, false>(b, ende, feld, OK, SignumVonNull);
    if (F.Programm.Aufruffrei)
        return Ausfuehren<16, true>(b, ende, feld, OK, SignumVonNull);
    return Ausfuehren<16, false>(b, ende, feld, OK, SignumVonNull);
}
