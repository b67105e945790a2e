#include "formula/term_evaluator.h"

#include "formula/term_rules.h"

#include <utility>
#include <vector>

namespace termregeln {

long double Datenkurve(int satz, long double x, bool &ok)
{
    const DataSetCurves *kurven = GetDataSetCurves();
    if (!kurven || kurven->PointCount(satz) <= 1 || !(std::fabs(x) <= DBL_MAX))
        return Undefiniert(ok);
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
        return Undefiniert(ok);
    return wert;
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

namespace {

constexpr int Code(int opnr, TOperandform form)
{
    return B_OPS + 8 * (opnr - 1) + form;
}

// The flat form's loop. The value on top of the stack is kept in `acc`.
long double Ausfuehren(const TBefehl *b, const TBefehl *ende, const FELD &feld, bool &okAussen, bool &signumVonNull)
{
    long double stapel[kTermStapelPlaetze];
    int sp = 0;
    long double acc = 0;
    bool ok = true;
    for (; b != ende; ++b) {
        switch (b->code) {
        case B_KONST:
            stapel[sp++] = acc;
            acc = b->K;
            break;
        case B_VAR:
            stapel[sp++] = acc;
            acc = feld[b->I];
            break;
        case B_POT2:
            // Potenz(acc, 2) with its exact product |acc| * |acc|.
            if (acc == 0) {
                acc = 0; // a plain zero, also for -0
                break;
            }
            acc = ProduktPotenz(acc, 2, true, ok);
            break;
        case B_POTN:
            if (acc == 0) {
                acc = b->J ? 0 : Undefiniert(ok);
                break;
            }
            acc = ProduktPotenz(acc, b->N, b->J != 0, ok);
            break;
#define SCHULMATHE_OPERATION(OPNR, ROUTINE)                                                               \
    case Code(OPNR, O_STAPEL):                                                                             \
        --sp;                                                                                              \
        acc = ROUTINE(stapel[sp], acc, ok);                                                                \
        break;                                                                                             \
    case Code(OPNR, O_RECHTS_K):                                                                           \
        acc = ROUTINE(acc, b->K, ok);                                                                      \
        break;                                                                                             \
    case Code(OPNR, O_RECHTS_V):                                                                           \
        acc = ROUTINE(acc, feld[b->I], ok);                                                                \
        break;                                                                                             \
    case Code(OPNR, O_LINKS_K):                                                                            \
        acc = ROUTINE(b->K, acc, ok);                                                                      \
        break;                                                                                             \
    case Code(OPNR, O_LINKS_V):                                                                            \
        acc = ROUTINE(feld[b->I], acc, ok);                                                                \
        break;                                                                                             \
    case Code(OPNR, O_PUSH_VK):                                                                            \
        stapel[sp++] = acc;                                                                                \
        acc = ROUTINE(feld[b->I], b->K, ok);                                                               \
        break;                                                                                             \
    case Code(OPNR, O_PUSH_KV):                                                                            \
        stapel[sp++] = acc;                                                                                \
        acc = ROUTINE(b->K, feld[b->I], ok);                                                               \
        break;                                                                                             \
    case Code(OPNR, O_PUSH_VV):                                                                            \
        stapel[sp++] = acc;                                                                                \
        acc = ROUTINE(feld[b->I], feld[b->J], ok);                                                         \
        break;
            SCHULMATHE_OPERATION(OP_PLUS, Plus)
            SCHULMATHE_OPERATION(OP_MINUS, Minus)
            SCHULMATHE_OPERATION(OP_MAL, Mal)
            SCHULMATHE_OPERATION(OP_DURCH, Durch)
            SCHULMATHE_OPERATION(OP_HOCH, Potenz)
#undef SCHULMATHE_OPERATION
#define SCHULMATHE_FUNKTION(FKTNR)                                                                         \
    case B_FKT + FKTNR:                                                                                    \
        acc = Funktion(FKTNR, acc, ok, signumVonNull);                                                     \
        break;
            SCHULMATHE_FUNKTION(F_ABS) SCHULMATHE_FUNKTION(F_SQR) SCHULMATHE_FUNKTION(F_ROUND)
            SCHULMATHE_FUNKTION(F_TRUNC) SCHULMATHE_FUNKTION(F_SQRT) SCHULMATHE_FUNKTION(F_SIN)
            SCHULMATHE_FUNKTION(F_COS) SCHULMATHE_FUNKTION(F_ATAN) SCHULMATHE_FUNKTION(F_EXP)
            SCHULMATHE_FUNKTION(F_LN) SCHULMATHE_FUNKTION(F_LOG) SCHULMATHE_FUNKTION(F_MINUS)
            SCHULMATHE_FUNKTION(F_TAN) SCHULMATHE_FUNKTION(F_ASIN) SCHULMATHE_FUNKTION(F_COT)
            SCHULMATHE_FUNKTION(F_SINH) SCHULMATHE_FUNKTION(F_COSH) SCHULMATHE_FUNKTION(F_ARSINH)
            SCHULMATHE_FUNKTION(F_ARCOSH) SCHULMATHE_FUNKTION(F_ARTANH) SCHULMATHE_FUNKTION(F_ARCOTH)
            SCHULMATHE_FUNKTION(F_TANH) SCHULMATHE_FUNKTION(F_COTH) SCHULMATHE_FUNKTION(F_ACOS)
            SCHULMATHE_FUNKTION(F_ACOT) SCHULMATHE_FUNKTION(F_GAUSS) SCHULMATHE_FUNKTION(F_SIGN)
            SCHULMATHE_FUNKTION(F_HS) SCHULMATHE_FUNKTION(F_CEIL) SCHULMATHE_FUNKTION(F_FAK)
            SCHULMATHE_FUNKTION(F_SPLINE_DATA) SCHULMATHE_FUNKTION(F_SPLINE_DATB)
            SCHULMATHE_FUNKTION(F_SPLINE_DATC) SCHULMATHE_FUNKTION(F_SPLINE_DATD)
            SCHULMATHE_FUNKTION(F_ERF) SCHULMATHE_FUNKTION(F_GAMMA)
#undef SCHULMATHE_FUNKTION
        default:
            acc = Undefiniert(ok);
        }
    }
    if (!ok)
        okAussen = false;
    return acc;
}

} // namespace

long double FUNKTIONSWERT(const FUNKTIONRec &F, const FELD &feld, bool &OK, bool &SignumVonNull)
{
    SignumVonNull = false;
    OK = true;
    const std::vector<TBefehl> &befehle = F.Programm.Befehle;
    if (befehle.empty() || F.Programm.Stapelbedarf > kTermStapelPlaetze) {
        OK = false;
        return 0;
    }
    const long double wert = Ausfuehren(befehle.data(), befehle.data() + befehle.size(), feld, OK, SignumVonNull);
    return OK ? wert : 0;
}
