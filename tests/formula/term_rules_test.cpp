// The value rules take shortcuts for ordinary operands (ranges in which no bound can be reached);
// these cases check that the shortcuts change no result: each operation against its bound written
// out plainly, for operands on both sides of every shortcut's edge and of every bound.
#include "formula/term_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace {

using Ergebnis = std::optional<long double>;

Ergebnis Erwartet(long double l, long double r, int opnr)
{
    const long double al = std::fabs(l), ar = std::fabs(r);
    switch (opnr) {
    case OP_PLUS:
        if ((l > 0) == (r > 0) && !(ar < 1e37L - al))
            return std::nullopt;
        return l + r;
    case OP_MINUS:
        if ((l > 0) != (r > 0) && !(ar < 1e37L - al))
            return std::nullopt;
        return l - r;
    case OP_MAL:
        if (r == 0 || l == 0)
            return 0.0L;
        if (ar > 1 ? al < 1e37L / ar : al > 1e-37L / ar)
            return l * r;
        return std::nullopt;
    case OP_DURCH:
        if (r == 0)
            return std::nullopt;
        if (l == 0)
            return 0.0L;
        if (ar > 1 ? al > ar * 1e-37L : al < ar * 1e37L && ar > 1e-27L)
            return l / r;
        return std::nullopt;
    }
    return std::nullopt;
}

Ergebnis Gerechnet(long double l, long double r, int opnr)
{
    bool ok = true;
    const long double w = termregeln::Operation(opnr, l, r, ok);
    if (!ok)
        return std::nullopt;
    return w;
}

// Magnitudes at and around the edges of the shortcuts (2^-126, 2^-59, 2^59, 2^120, 2^127) and
// of the bounds (1e-37, 1e-27, 1e-18, 1e18, 1e37), with their neighbours.
std::vector<long double> Betraege()
{
    std::vector<long double> w = {0, 1, 0.5L, 3};
    for (const long double kante : {0x1p-126L, 0x1p-59L, 0x1p59L, 0x1p120L, 0x1p127L, 1e-37L, 1e-27L, 1e-18L, 1e18L,
                                    1e37L, 1e-19L, 1e19L, 1e36L, 5e36L, 1e-36L}) {
        w.push_back(kante);
        w.push_back(std::nextafter(kante, 0.0L));
        w.push_back(std::nextafter(kante, HUGE_VALL));
    }
    return w;
}

} // namespace

TEST(TermRules, ShortcutsOfTheFourOperationsKeepEveryBound)
{
    const std::vector<long double> betraege = Betraege();
    for (const int opnr : {OP_PLUS, OP_MINUS, OP_MAL, OP_DURCH}) {
        for (const long double bl : betraege) {
            for (const long double br : betraege) {
                for (const long double l : {bl, -bl}) {
                    for (const long double r : {br, -br}) {
                        const Ergebnis soll = Erwartet(l, r, opnr);
                        const Ergebnis ist = Gerechnet(l, r, opnr);
                        ASSERT_EQ(ist.has_value(), soll.has_value())
                            << "operation " << opnr << " of " << double(l) << " and " << double(r);
                        if (soll) {
                            EXPECT_EQ(*ist, *soll) << "operation " << opnr << " of " << double(l) << " and "
                                                   << double(r);
                        }
                    }
                }
            }
        }
    }
}

TEST(TermRules, ShortcutOfWholePowersKeepsTheRangeOfThePowerRule)
{
    // |l|^n just inside and just outside e^-800 .. e^100 (positive exponent) and e^-100 .. e^800
    // (negative exponent), and around the shortcut's edges 2^-126 and 2^127.
    struct Fall {
        long double basis;
        int n;
        bool positiv;
        bool definiert;
    };
    const Fall faelle[] = {
        {0x1p63L, 2, true, true},       // 2^126
        {0x1p64L, 2, true, true},       // 2^128: beyond the shortcut, below e^100
        {0x1p72L, 2, true, true},       // 2^144 < e^100 = 2^144.27
        {0x1p73L, 2, true, false},      // 2^146 > e^100
        {0x1p-63L, 2, true, true},      // 2^-126
        {0x1p-64L, 2, true, true},      // 2^-128: below the shortcut, inside
        {0x1p-72L, 2, false, true},     // 2^-144 > e^-100 = 2^-144.27
        {0x1p-73L, 2, false, false},    // 2^-146 < e^-100
        {0x1p-576L, 2, true, true},     // 2^-1152 > e^-800 = 2^-1154.2
        {0x1p-578L, 2, true, false},    // 2^-1156 < e^-800
        {0x1p576L, 2, false, true},     // 2^1152 < e^800
        {0x1p578L, 2, false, false},    // 2^1156 > e^800
        {-3, 3, true, true},
    };
    for (const Fall &f : faelle) {
        bool ok = true;
        const long double w = termregeln::ProduktPotenz(f.basis, f.n, f.positiv, ok);
        EXPECT_EQ(ok, f.definiert) << double(f.basis) << "^" << (f.positiv ? "" : "-") << f.n;
        if (ok && f.definiert) {
            const long double p = f.basis * f.basis * (f.n == 3 ? f.basis : 1);
            EXPECT_EQ(w, f.positiv ? p : 1 / p);
        }
    }
}

TEST(TermRules, FunctionValuesBeyondTheExtendedRangeAreUndefined)
{
    for (const auto &fall : std::vector<std::pair<int, long double>>{
             {F_GAMMA, 1800}, {F_SINH, 11354.9L}, {F_COSH, -11354.9L}, {F_EXP, 10000}}) {
        const int fktnr = fall.first;
        const long double x = fall.second;
        bool ok = true, signum = false;
        const long double w = termregeln::Funktion(fktnr, x, ok, signum);
        const long double roh = [&] {
            bool ok2 = true;
            return termregeln::FunktionRoh(fktnr, x, ok2, signum);
        }();
        EXPECT_EQ(ok, std::isfinite(roh)) << fktnr << " at " << double(x);
        if (ok) {
            EXPECT_EQ(w, roh);
        }
    }
}
