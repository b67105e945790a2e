#include "formula/term_evaluator.h"

#include "formula/term_rules.h"

#include <utility>
#include <vector>

namespace termregeln {

bool Datenkurve(int satz, long double x, long double &ergebnis)
{
    const DataSetCurves *kurven = GetDataSetCurves();
    if (!kurven || kurven->PointCount(satz) <= 1 || !(std::fabs(x) <= DBL_MAX))
        return false;
    const double xd = double(x);
    const double glaettung = kurven->SmoothingFactor(satz);
    bool gueltig = true;
    double wert;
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
            werte.push_back(k.VARNR < 1 || k.VARNR > int(feld.size()) ? Undefiniert(ok)
                                                                        : feld[std::size_t(k.VARNR - 1)]);
            break;
        case OPERATION:
            if (!operandenFertig) {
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
                werte.back() = Funktion(k.FKTNR, werte.back(), ok, signumVonNull);
            }
            break;
        default:
            werte.push_back(Undefiniert(ok));
        }
    }
    return werte.back();
}

// The flat form's loop. The value on top of the stack is kept in `acc`; each instruction jumps
// straight to the code of the next one through a table of label addresses.
namespace {

// Runs the instructions b..ende with a value stack of `Plaetze` places (at least the program's
// need): a small stack for the usual short term keeps the machine stack frame small.
template <int Plaetze>
long double Ausfuehren(const TBefehl *b, const TBefehl *const ende, const FELD &feld, bool &OK, bool &SignumVonNull)
{

#define SCHULMATHE_OPERATIONSZIELE(N) &&op##N##_0, &&op##N##_1, &&op##N##_2, &&op##N##_3, &&op##N##_4, &&op##N##_5, &&op##N##_6, &&op##N##_7
#define SCHULMATHE_FUNKTIONSZIELE(P)                                                                               \
    &&P##0, &&P##1, &&P##2, &&P##3, &&P##4, &&P##5, &&P##6, &&P##7, &&P##8, &&P##9, &&P##10, &&P##11, &&P##12,     \
        &&P##13, &&P##14, &&P##15, &&P##16, &&P##17, &&P##18, &&P##19, &&P##20, &&P##21, &&P##22, &&P##23, &&P##24, \
        &&P##25, &&P##26, &&P##27, &&P##28, &&P##29, &&P##30, &&P##31, &&P##32, &&P##33, &&P##34, &&P##35, &&P##36
    static const void *const ziele[B_ENDE] = {
        &&konst, &&var, &&pot2, &&potn, &&varPot2, &&varPotn,
        SCHULMATHE_OPERATIONSZIELE(1), SCHULMATHE_OPERATIONSZIELE(2), SCHULMATHE_OPERATIONSZIELE(3),
        SCHULMATHE_OPERATIONSZIELE(4), SCHULMATHE_OPERATIONSZIELE(5),
        SCHULMATHE_FUNKTIONSZIELE(fkt), SCHULMATHE_FUNKTIONSZIELE(fktv),
    };
#undef SCHULMATHE_OPERATIONSZIELE
#undef SCHULMATHE_FUNKTIONSZIELE
    static_assert(B_OPS == 6 && B_FKT == B_OPS + 40 && B_FKTV == B_FKT + 37 && B_ENDE == B_FKTV + 37);

    long double stapel[Plaetze];
    int sp = 0;
    long double acc = 0;
    bool ok = true;
#define SCHULMATHE_WEITER                                                                                          \
    if (++b == ende)                                                                                               \
        goto fertig;                                                                                               \
    goto *ziele[b->code]

    goto *ziele[b->code];
konst:
    stapel[sp++] = acc;
    acc = b->K;
    SCHULMATHE_WEITER;
var:
    stapel[sp++] = acc;
    acc = feld[b->I];
    SCHULMATHE_WEITER;
pot2:
    // Potenz(acc, 2): a plain zero for 0 (also for -0), else the exact square.
    acc = acc == 0 ? 0 : ProduktPotenz(acc, 2, true, ok);
    SCHULMATHE_WEITER;
potn:
    acc = acc == 0 ? (b->J ? 0 : Undefiniert(ok)) : ProduktPotenz(acc, b->N, b->J != 0, ok);
    SCHULMATHE_WEITER;
varPot2:
    stapel[sp++] = acc;
    acc = feld[b->I];
    acc = acc == 0 ? 0 : ProduktPotenz(acc, 2, true, ok);
    SCHULMATHE_WEITER;
varPotn:
    stapel[sp++] = acc;
    acc = feld[b->I];
    acc = acc == 0 ? (b->J ? 0 : Undefiniert(ok)) : ProduktPotenz(acc, b->N, b->J != 0, ok);
    SCHULMATHE_WEITER;

#define SCHULMATHE_OPERATION(N, ROUTINE)                                                                           \
    op##N##_0 : --sp;                                                                                              \
    acc = ROUTINE(stapel[sp], acc, ok);                                                                            \
    SCHULMATHE_WEITER;                                                                                             \
    op##N##_1 : acc = ROUTINE(acc, b->K, ok);                                                                      \
    SCHULMATHE_WEITER;                                                                                             \
    op##N##_2 : acc = ROUTINE(acc, feld[b->I], ok);                                                                \
    SCHULMATHE_WEITER;                                                                                             \
    op##N##_3 : acc = ROUTINE(b->K, acc, ok);                                                                      \
    SCHULMATHE_WEITER;                                                                                             \
    op##N##_4 : acc = ROUTINE(feld[b->I], acc, ok);                                                                \
    SCHULMATHE_WEITER;                                                                                             \
    op##N##_5 : stapel[sp++] = acc;                                                                                \
    acc = ROUTINE(feld[b->I], b->K, ok);                                                                           \
    SCHULMATHE_WEITER;                                                                                             \
    op##N##_6 : stapel[sp++] = acc;                                                                                \
    acc = ROUTINE(b->K, feld[b->I], ok);                                                                           \
    SCHULMATHE_WEITER;                                                                                             \
    op##N##_7 : stapel[sp++] = acc;                                                                                \
    acc = ROUTINE(feld[b->I], feld[b->J], ok);                                                                     \
    SCHULMATHE_WEITER;
    static_assert(O_STAPEL == 0 && O_RECHTS_K == 1 && O_RECHTS_V == 2 && O_LINKS_K == 3 && O_LINKS_V == 4
                  && O_PUSH_VK == 5 && O_PUSH_KV == 6 && O_PUSH_VV == 7);
    SCHULMATHE_OPERATION(1, Plus)
    SCHULMATHE_OPERATION(2, Minus)
    SCHULMATHE_OPERATION(3, Mal)
    SCHULMATHE_OPERATION(4, Durch)
    SCHULMATHE_OPERATION(5, Potenz)
#undef SCHULMATHE_OPERATION

#define SCHULMATHE_FUNKTION(N)                                                                                     \
    fkt##N : acc = Funktion(N, acc, ok, SignumVonNull);                                                            \
    SCHULMATHE_WEITER;                                                                                             \
    fktv##N : stapel[sp++] = acc;                                                                                  \
    acc = Funktion(N, feld[b->I], ok, SignumVonNull);                                                              \
    SCHULMATHE_WEITER;
    SCHULMATHE_FUNKTION(1) SCHULMATHE_FUNKTION(2) SCHULMATHE_FUNKTION(3) SCHULMATHE_FUNKTION(4)
    SCHULMATHE_FUNKTION(5) SCHULMATHE_FUNKTION(6) SCHULMATHE_FUNKTION(7) SCHULMATHE_FUNKTION(8)
    SCHULMATHE_FUNKTION(9) SCHULMATHE_FUNKTION(10) SCHULMATHE_FUNKTION(11) SCHULMATHE_FUNKTION(12)
    SCHULMATHE_FUNKTION(13) SCHULMATHE_FUNKTION(14) SCHULMATHE_FUNKTION(15) SCHULMATHE_FUNKTION(16)
    SCHULMATHE_FUNKTION(17) SCHULMATHE_FUNKTION(18) SCHULMATHE_FUNKTION(19) SCHULMATHE_FUNKTION(20)
    SCHULMATHE_FUNKTION(21) SCHULMATHE_FUNKTION(22) SCHULMATHE_FUNKTION(23) SCHULMATHE_FUNKTION(24)
    SCHULMATHE_FUNKTION(25) SCHULMATHE_FUNKTION(26) SCHULMATHE_FUNKTION(27) SCHULMATHE_FUNKTION(28)
    SCHULMATHE_FUNKTION(29) SCHULMATHE_FUNKTION(30) SCHULMATHE_FUNKTION(31) SCHULMATHE_FUNKTION(32)
    SCHULMATHE_FUNKTION(33) SCHULMATHE_FUNKTION(34) SCHULMATHE_FUNKTION(35) SCHULMATHE_FUNKTION(36)
#undef SCHULMATHE_FUNKTION
    // Function number 0 does not exist: undefined, as in the tree walk.
fkt0:
    acc = Undefiniert(ok);
    SCHULMATHE_WEITER;
fktv0:
    stapel[sp++] = acc;
    acc = Undefiniert(ok);
    SCHULMATHE_WEITER;
#undef SCHULMATHE_WEITER

fertig:
    if (!ok) {
        OK = false;
        return 0;
    }
    return acc;
}

} // namespace

long double FUNKTIONSWERT(const FUNKTIONRec &F, const FELD &feld, bool &OK, bool &SignumVonNull)
{
    SignumVonNull = false;
    OK = true;
    const TBefehl *b = F.Programm.Befehle.data();
    const TBefehl *const ende = b + F.Programm.Befehle.size();
    if (b == ende || F.Programm.Stapelbedarf > kTermStapelPlaetze) {
        OK = false;
        return 0;
    }
    if (F.Programm.Stapelbedarf <= 16)
        return Ausfuehren<16>(b, ende, feld, OK, SignumVonNull);
    return Ausfuehren<kTermStapelPlaetze>(b, ende, feld, OK, SignumVonNull);
}
