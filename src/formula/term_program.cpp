// Compiling a term tree into its flat form (term_program.h).
#include "formula/term_evaluator.h"

#include "formula/term_rules.h"

#include <algorithm>
#include <utility>

using namespace termregeln;

namespace {

constexpr int Code(int opnr, TOperandform form)
{
    return B_OPS + kOperandformen * (opnr - 1) + form;
}

bool IstKonstante(const TBefehl &b)
{
    return b.code == B_KONST;
}

bool IstVariable(const TBefehl &b)
{
    return b.code == B_VAR;
}

bool IstBlatt(const TBefehl &b)
{
    return IstKonstante(b) || IstVariable(b);
}

TBefehl Konstante(long double wert)
{
    TBefehl b;
    b.code = B_KONST;
    b.K = wert;
    return b;
}

// Whether an instruction runs without calling a library routine.
bool RuftNichts(const TBefehl &b)
{
    if (b.code < B_OPS + kOperandformen * (OP_HOCH - 1))
        return true;
    if (b.code < B_FKT)
        return false;
    const int fktnr = b.code < B_FKTV ? b.code - B_FKT : b.code - B_FKTV;
    return fktnr == F_ABS || fktnr == F_SQR || fktnr == F_SQRT || fktnr == F_MINUS;
}

// Emits the instructions of one tree in post-order, folding and fusing as it goes. Each
// finished subtree is a contiguous stretch of `befehle`; `anfaenge` holds the starts of the
// stretches whose values are still waiting for their parent node.
class Uebersetzer {
public:
    std::vector<TBefehl> befehle;
    std::vector<std::size_t> anfaenge;

    void Blatt(const TBefehl &b)
    {
        anfaenge.push_back(befehle.size());
        befehle.push_back(b);
    }

    void Funktion(int fktnr)
    {
        const std::size_t argument = anfaenge.back();
        if (befehle.size() - argument == 1 && IstKonstante(befehle.back()) && IstReineFunktion(fktnr)) {
            bool ok = true, signum = false;
            const long double wert = termregeln::Funktion(fktnr, befehle.back().K, ok, signum);
            if (ok) {
                befehle.back() = Konstante(wert);
                return;
            }
        }
        if (befehle.size() - argument == 1 && IstVariable(befehle.back())) {
            befehle.back().code = std::uint8_t(B_FKTV + fktnr);
            return;
        }
        // A sign change as the argument's last step (exp(-b*x)) is done by the function's own
        // instruction, before the function.
        TBefehl &letzter = befehle.back();
        const bool vorzeichen = letzter.code == int(B_FKT) + F_MINUS || letzter.code == int(B_FKTV) + F_MINUS;
        if (vorzeichen && letzter.J == 0 && letzter.N == 0) {
            letzter.code = std::uint8_t((letzter.code == int(B_FKT) + F_MINUS ? int(B_FKT) : int(B_FKTV)) + fktnr);
            letzter.N = 1;
            return;
        }
        TBefehl b;
        b.code = std::uint8_t(B_FKT + fktnr);
        befehle.push_back(b);
    }

    void Operation(int opnr)
    {
        const std::size_t rechts = anfaenge.back();
        anfaenge.pop_back();
        const std::size_t links = anfaenge.back();
        const bool rechtsBlatt = befehle.size() - rechts == 1 && IstBlatt(befehle[rechts]);
        const bool linksBlatt = rechts - links == 1 && IstBlatt(befehle[links]);

        const bool ganzePotenz = opnr == OP_HOCH && rechtsBlatt && IstKonstante(befehle[rechts])
            && ProduktExponent(befehle[rechts].K) != 0;
        if (rechtsBlatt && linksBlatt && !(ganzePotenz && IstVariable(befehle[links]))) {
            const TBefehl l = befehle[links];
            const TBefehl r = befehle[rechts];
            befehle.resize(links);
            if (IstKonstante(l) && IstKonstante(r)) {
                bool ok = true;
                const long double wert = termregeln::Operation(opnr, l.K, r.K, ok);
                if (ok) {
                    befehle.push_back(Konstante(wert));
                    return;
                }
                // Undefined for every value: keep it for the evaluation to report.
                befehle.push_back(l);
                RechterOperand(opnr, r);
                return;
            }
            TBefehl b;
            if (IstVariable(l) && IstKonstante(r)) {
                b.code = std::uint8_t(Code(opnr, O_PUSH_VK));
                b.I = l.I;
                b.K = r.K;
            } else if (IstKonstante(l)) {
                b.code = std::uint8_t(Code(opnr, O_PUSH_KV));
                b.K = l.K;
                b.I = r.I;
            } else {
                b.code = std::uint8_t(Code(opnr, O_PUSH_VV));
                b.I = l.I;
                b.J = r.I;
            }
            befehle.push_back(b);
            return;
        }
        if (rechtsBlatt) {
            const TBefehl r = befehle.back();
            befehle.pop_back();
            RechterOperand(opnr, r, linksBlatt);
            return;
        }
        if (linksBlatt) {
            // The left operand is read after the right one is computed; reading a number or a
            // variable has no effect on anything else, so the order does not matter.
            const TBefehl l = befehle[links];
            befehle.erase(befehle.begin() + std::ptrdiff_t(links));
            TBefehl b;
            b.code = std::uint8_t(Code(opnr, IstKonstante(l) ? O_LINKS_K : O_LINKS_V));
            b.I = l.I;
            b.K = l.K;
            befehle.push_back(b);
            return;
        }
        TBefehl b;
        b.code = std::uint8_t(Code(opnr, O_STAPEL));
        befehle.push_back(b);
    }

private:
    // Appends "acc op r" for a leaf r; `linksBlatt` tells that the left operand is the one
    // instruction before.
    void RechterOperand(int opnr, const TBefehl &r, bool linksBlatt = false)
    {
        TBefehl b;
        if (IstKonstante(r) && opnr == OP_HOCH) {
            if (const int n = ProduktExponent(r.K)) {
                const bool quadrat = n == 2 && r.K > 0;
                const bool kubus = n == 3 && r.K > 0;
                b.N = std::uint8_t(n);
                b.J = r.K > 0 ? 1 : 0;
                if (linksBlatt && IstVariable(befehle.back())) {
                    b.I = befehle.back().I;
                    b.code = quadrat ? B_VAR_POT2 : kubus ? B_VAR_POT3 : B_VAR_POTN;
                    befehle.back() = b;
                    return;
                }
                // The square of a function's value (sin(x)^2) is taken by the function's own
                // instruction.
                if (quadrat && !befehle.empty() && befehle.back().code >= B_FKT && befehle.back().J == 0) {
                    befehle.back().J = 1;
                    return;
                }
                b.code = quadrat ? B_POT2 : kubus ? B_POT3 : B_POTN;
                befehle.push_back(b);
                return;
            }
        }
        b.code = std::uint8_t(Code(opnr, IstKonstante(r) ? O_RECHTS_K : O_RECHTS_V));
        b.I = r.I;
        b.K = r.K;
        befehle.push_back(b);
    }
};

// The stack places the instructions need: every push takes one, every operation on the stack
// gives one back.
int Stapelbedarf(const std::vector<TBefehl> &befehle)
{
    int sp = 0, hoechstens = 0;
    for (const TBefehl &b : befehle) {
        const int form = b.code >= B_OPS && b.code < B_FKT ? (b.code - B_OPS) % kOperandformen : -1;
        if (b.code == B_KONST || b.code == B_VAR || b.code == B_VAR_POT2 || b.code == B_VAR_POTN || b.code == B_VAR_POT3
            || b.code >= B_FKTV || form >= O_PUSH_VK)
            ++sp;
        else if (form == O_STAPEL)
            --sp;
        hoechstens = std::max(hoechstens, sp);
    }
    return hoechstens;
}

} // namespace

bool NutztDatensatzkurven(const FUNKTIONRec &F)
{
    for (const TBefehl &b : F.Programm.Befehle) {
        for (const int basis : {int(B_FKT), int(B_FKTV)})
            if (b.code >= basis + F_SPLINE_DATA && b.code <= basis + F_SPLINE_DATD)
                return true;
    }
    return false;
}

void UebersetzeTerm(FUNKTIONRec &F)
{
    F.Programm = TTermProgramm{};
    Uebersetzer u;
    u.befehle.reserve(F.Knoten.size());
    // Post-order without recursion: a node is taken up once to schedule its operands (the left
    // one on top) and once more to emit itself.
    std::vector<std::pair<ZEIGER, bool>> offen{{F.BAUM, false}};
    const std::size_t anzahl = F.Knoten.size();
    std::size_t schritte = 0;
    while (!offen.empty()) {
        const auto [z, operandenFertig] = offen.back();
        offen.pop_back();
        // Every node of a tree is taken up at most twice; more means a shared or cyclic node.
        if (z < 0 || std::size_t(z) >= anzahl || ++schritte > 2 * anzahl)
            return;
        const KNOTEN &k = F.Knoten[std::size_t(z)];
        switch (k.ART) {
        case KONSTANTE:
            u.Blatt(Konstante(k.KWERT));
            break;
        case VARIABLE: {
            if (k.VARNR < 1 || k.VARNR > int(FELD().size()))
                return;
            TBefehl b;
            b.code = B_VAR;
            b.I = std::uint8_t(k.VARNR - 1);
            u.Blatt(b);
            break;
        }
        case OPERATION:
            if (k.OPNR < OP_PLUS || k.OPNR > OP_HOCH)
                return;
            if (!operandenFertig) {
                offen.push_back({z, true});
                offen.push_back({k.OP2, false});
                offen.push_back({k.OP1, false});
            } else {
                u.Operation(k.OPNR);
            }
            break;
        case ST_FUNKTION:
            if (k.FKTNR < F_ABS || k.FKTNR > F_GAMMA)
                return;
            if (!operandenFertig) {
                offen.push_back({z, true});
                offen.push_back({k.ARG, false});
            } else {
                u.Funktion(k.FKTNR);
            }
            break;
        default:
            return;
        }
    }
    const int bedarf = Stapelbedarf(u.befehle);
    if (bedarf > kTermStapelPlaetze)
        return;
    F.Programm.Befehle = std::move(u.befehle);
    F.Programm.Stapelbedarf = bedarf;
    F.Programm.Aufruffrei = std::all_of(F.Programm.Befehle.begin(), F.Programm.Befehle.end(), RuftNichts);
    if (F.Programm.Befehle.size() == 1 && F.Programm.Befehle[0].code == B_VAR_POT2)
        F.Programm.Quadratvariable = std::int8_t(F.Programm.Befehle[0].I);
}
