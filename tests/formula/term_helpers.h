// Small helpers shared by the formula tests: parse a definition and evaluate it.
#pragma once

#include "formula/angle_mode.h"
#include "formula/term_evaluator.h"
#include "formula/term_parser.h"

#include <QString>

#include <initializer_list>
#include <optional>

struct ParseResult {
    FUNKTIONRec f;
    int fehlerOrt = 0;
    bool unstetig = false;
    bool ok = false;
};

inline ParseResult Parse(const QString &text)
{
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
    const long double w = FUNKTIONSWERT(r.f, feld, ok, signum);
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
