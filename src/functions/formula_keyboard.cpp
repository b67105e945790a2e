/*
 * Describes an on-screen formula keyboard as data: one table places the buttons on a grid, another
 * says for which function kinds some of them appear. A caller takes the buttons from GibTastatur,
 * turns each into a rectangle with GibTastenplatz and asks IstTasteSichtbar by name whether to
 * show it. Several buttons share a slot in the two top rows, and only the visibility rules keep
 * them from overlapping. The tables are constant, so the functions keep no state and can be called
 * in any order.
 */
#include "functions/formula_keyboard.h"

#include "functions/function_rows.h"

#include <cstdint>

namespace {

// Heads share the four slots of row 0 and the variables the first four of row 1: a kind
// shows at most one button per slot.
const TTaste kTasten[] = {
    {"Bfvonx", "f(x) =", 0, 0, 4},
    {"BFvonxy", "f(x,y) =", 0, 0, 4},
    {"BfvonxPi", "r(φ) =", 0, 0, 4},
    {"xyphi", "x(φ), y(φ)", 0, 0, 4},
    {"xyt", "x,y(t)", 0, 0, 4},
    {"Bzvonxy", "z(x,y) =", 0, 1, 4},
    {"BfvonxtPi", "r(φ,t)=", 0, 1, 4},
    {"xyphia", "x,y(φ,a)", 0, 1, 4},
    {"xyta", "x,y(φ)", 0, 1, 4},
    {"Bfvonxt", "f(x,t) =", 0, 2, 4},
    {"Byvonx", "y(x) =", 0, 3, 4},

    {"Bx", "x", 1, 0, 7},
    {"BxPi", "φ", 1, 0, 7},
    {"phibtn", "φ", 1, 0, 7},
    {"BXPiklein", "φ", 1, 0, 7},
    {"By", "y", 1, 1, 7},
    {"Bt", "t", 1, 1, 7},
    {"abtn", "a", 1, 1, 7},
    {"ByvonxPi", "θ", 1, 2, 7},
    {"tbtn", "t", 1, 2, 7},
    {"Byvonx2Pi", "ω", 1, 3, 7},
    {"BPi", "π", 1, 4, 7},
    {"Be", "e", 1, 5, 7},
    {"BEE", "E", 1, 6, 7},

    {"B7", "7", 2, 0, 7},
    {"B8", "8", 2, 1, 7},
    {"B9", "9", 2, 2, 7},
    {"Bplus", "+", 2, 3, 7},
    {"Bminus", "-", 2, 4, 7},
    {"BKlAuf1", "(", 2, 5, 7},
    {"BKlZu1", ")", 2, 6, 7},
    {"B4", "4", 3, 0, 7},
    {"B5", "5", 3, 1, 7},
    {"B6", "6", 3, 2, 7},
    {"Bmal", "*", 3, 3, 7},
    {"Bmal2", "∙", 3, 4, 7},
    {"BeKlAuf", "[", 3, 5, 7},
    {"BeKlZu", "]", 3, 6, 7},
    {"B1", "1", 4, 0, 7},
    {"B2", "2", 4, 1, 7},
    {"B3", "3", 4, 2, 7},
    {"Bdurch", "/", 4, 3, 7},
    {"Bhoch", "^", 4, 4, 7},
    {"B0", "0", 4, 5, 7},
    {"BKomma", ",", 4, 6, 7},

    {"Bsin", "sin", 5, 0, 6},
    {"Bcos", "cos", 5, 1, 6},
    {"Btan", "tan", 5, 2, 6},
    {"Bcot", "cot", 5, 3, 6},
    {"Bexp", "exp", 5, 4, 6},
    {"Bln", "ln", 5, 5, 6},
    {"Barcsin", "arcsin", 6, 0, 6},
    {"Barccos", "arccos", 6, 1, 6},
    {"Barctan", "arctan", 6, 2, 6},
    {"Barccot", "arccot", 6, 3, 6},
    {"Blog", "log", 6, 4, 6},
    {"Bsqrt", "sqrt", 6, 5, 6},
    {"Bsinh", "sinh", 7, 0, 6},
    {"Bcosh", "cosh", 7, 1, 6},
    {"Btanh", "tanh", 7, 2, 6},
    {"Bcoth", "coth", 7, 3, 6},
    {"Bsqr", "sqr", 7, 4, 6},
    {"Babs", "abs", 7, 5, 6},
    {"Barsinh", "arsinh", 8, 0, 5},
    {"Barcosh", "arcosh", 8, 1, 5},
    {"Bartanh", "artanh", 8, 2, 5},
    {"Barcoth", "arcoth", 8, 3, 5},
    {"Bceil", "ceil", 8, 4, 5},
    {"Bfloor", "Γ", 9, 0, 6},
    {"Bfak", "erf", 9, 1, 6},
    {"Bfak2", "fak", 9, 2, 6},
    {"BGauss", "Gauss", 9, 3, 6},
    {"BRunde", "Runde", 9, 4, 6},
    {"BHeavyside", "Hs", 9, 5, 6},
    {"BBetrag", "Betrag", 10, 0, 4},
    {"BWurzel", "Wurzel", 10, 1, 4},
    {"BQuadrat", "Quadr.", 10, 2, 4},
    {"BSignum", "Signum", 10, 3, 4},
};

// Kind classes of the visibility table: the plain kinds 0, 4, 5 share one column.
enum : std::uint8_t { kEben = 1, kPolar = 2, kKurvePi = 4, kKurve = 8 };

// When a button of the table is shown within the kinds it belongs to.
enum class TBedingung { Immer, Ohne3D, Mit3D, Scharregel };

struct TSichtregel
{
    const char *name;
    // Bit set of the kind classes; a button for two classes joins them, as 2 | 8 = 10 for polar
    // and kKurve.
    std::uint8_t arten;
    TBedingung bedingung;
};

// A button without an entry is visible for every kind, so a new one that shares a slot needs a
// rule here. Each name occurs once, which makes the order of the entries irrelevant.
const TSichtregel kRegeln[] = {
    {"Bfvonx", kEben, TBedingung::Ohne3D},
    {"BFvonxy", kEben, TBedingung::Mit3D},
    {"Bzvonxy", kEben, TBedingung::Mit3D},
    {"Bfvonxt", kEben, TBedingung::Immer},
    {"Byvonx", kEben, TBedingung::Immer},
    {"Bx", kEben, TBedingung::Immer},
    {"Bt", kEben | kPolar, TBedingung::Scharregel},
    {"By", kEben | kPolar, TBedingung::Scharregel},
    {"BfvonxPi", kPolar, TBedingung::Immer},
    {"BxPi", kPolar, TBedingung::Immer},
    {"BfvonxtPi", kPolar, TBedingung::Immer},
    {"ByvonxPi", kPolar, TBedingung::Immer},
    {"Byvonx2Pi", kPolar | kKurve, TBedingung::Immer},
    {"xyphi", kKurvePi, TBedingung::Immer},
    {"xyphia", kKurvePi, TBedingung::Immer},
    {"phibtn", kKurvePi, TBedingung::Immer},
    {"xyt", kKurve, TBedingung::Immer},
    {"BXPiklein", kKurve, TBedingung::Immer},
    {"xyta", kKurve, TBedingung::Immer},
    {"tbtn", kKurve, TBedingung::Immer},
    {"abtn", kKurvePi | kKurve, TBedingung::Immer},
};

std::uint8_t Artklasse(int art)
{
    switch (art) {
    case faPolar: return kPolar;
    case faParameterPi: return kKurvePi;
    case faParameter: return kKurve;
    // Any kind not named above counts as plain, including values added later.
    default: return kEben;
    }
}

// The family rule of the variables t and y.
bool Scharregel(bool istT, const TTastenlage &lage)
{
    // Without a family t is hidden, and y appears only for non-polar kinds on tab index 3.
    if (!lage.schar) {
        if (istT || lage.art == faPolar)
            return false;
        return lage.reiter == 3;
    }
    // With a family exactly one of the two is shown, since they share a slot: t when flaeche is
    // false, y when it is true.
    return istT != lage.flaeche;
}

} // namespace

std::span<const TTaste> GibTastatur()
{
    return kTasten;
}

int GibTastaturzeilen()
{
    // Has to match the table, whose rows run from 0 to 10.
    return 11;
}

QRect GibTastenplatz(const TTaste &taste, int breite, int hoehe)
{
    // Multiplying before dividing gives neighbours a common edge and lets the last column end
    // exactly at `breite`. For width 200 and 7 columns, column 0 spans 0 to 28 and column 1 spans
    // 28 to 57; the widths 27 and 28 leave one pixel as a gap. `raster` must not be 0.
    const int links = taste.spalte * breite / taste.raster;
    const int rechts = (taste.spalte + 1) * breite / taste.raster;
    return {links, taste.zeile * hoehe, rechts - links - 1, hoehe - 1};
}

bool IstTasteSichtbar(const QString &name, const TTastenlage &lage)
{
    for (const TSichtregel &r : kRegeln) {
        // The comparison is exact and case-sensitive, which matters for names as close as "Bfvonx"
        // and "BFvonxy".
        if (name != QLatin1String(r.name))
            continue;
        // The kind is tested before the condition. "Byvonx2Pi" carries 10: faParameter gives 10 &
        // 8 = 8 and goes on, faParameterPi gives 10 & 4 = 0 and is hidden.
        if (!(r.arten & Artklasse(lage.art)))
            return false;
        switch (r.bedingung) {
        case TBedingung::Immer: return true;
        case TBedingung::Ohne3D: return !lage.flaeche;
        case TBedingung::Mit3D: return lage.flaeche;
        case TBedingung::Scharregel: return Scharregel(name == QLatin1String("Bt"), lage);
        }
    }
    // Digits, operators and function names have no rule and end up here.
    return true;
}
