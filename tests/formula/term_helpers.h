// Small helpers shared by the formula tests: parse a definition and evaluate it.
#pragma once

#include "formula/angle_mode.h"
#include "formula/term_evaluator.h"
#include "formula/term_parser.h"

#include "support/fuzz_seeds.h"

#include <QString>

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <optional>

struct ParseResult {
    FUNKTIONRec f;
    int fehlerOrt = 0;
    bool unstetig = false;
    bool ok = false;
};

// True when both long doubles have the same bits (sign of zero included).
inline bool SameBits(long double a, long double b)
{
    return std::memcmp(&a, &b, 10) == 0;
}

// Evaluates F through its flat form (FUNKTIONSWERT) and through the reference tree walk
// (KNOTENWERT) and records a test failure unless value and both flags agree bit for bit.
// Returns what FUNKTIONSWERT gave.
inline long double FlatAndTreeAgree(const FUNKTIONRec &f, const FELD &feld, bool &ok, bool &signum)
{
    const long double flach = FUNKTIONSWERT(f, feld, ok, signum);
    bool baumOk = true, baumSignum = false;
    long double baum = KNOTENWERT(f, f.BAUM, feld, baumOk, baumSignum);
    if (!baumOk)
        baum = 0;
    EXPECT_TRUE(SameBits(flach, baum) && ok == baumOk && signum == baumSignum)
        << f.GLEICH.toStdString() << " at x=" << double(feld[0]) << ": flat " << double(flach) << " ok " << ok
        << " sign " << signum << ", tree " << double(baum) << " ok " << baumOk << " sign " << baumSignum;
    return flach;
}

inline ParseResult Parse(const QString &text)
{
    SchreibeFuzzSaat("term", text);
    ParseResult r;
    ANALYSE(r.f, text, r.fehlerOrt, r.unstetig, r.ok);
    return r;
}

// The value of a definition at the given variable values, nothing when it does not parse or
// is undefined there.
inline std::optional<long double> Value(const QString &text, std::initializer_list<long double> values = {})
{
    const ParseResult r = Parse(text);
    if (!r.ok)
        return std::nullopt;
    FELD feld{};
    int i = 0;
    for (long double v : values)
        feld[std::size_t(i++)] = v;
    bool ok = false, signum = false;
    const long double w = FlatAndTreeAgree(r.f, feld, ok, signum);
    if (!ok)
        return std::nullopt;
    return w;
}

// An angle source for tests: registers itself while it lives.
class TestAngleMode : public AngleModeSource {
public:
    TestAngleMode(bool down, int tab) : down_(down), tab_(tab) { SetAngleModeSource(this); }
    ~TestAngleMode() override { SetAngleModeSource(nullptr); }
    bool AngleButtonDown() const override { return down_; }
    int ModuleTabIndex() const override { return tab_; }

private:
    bool down_;
    int tab_;
};
