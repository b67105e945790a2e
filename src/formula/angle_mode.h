// Where the term evaluator learns whether the trigonometric functions take degrees: the main
// window's angle button and its module tab. The main window registers itself once it exists;
// until then (and in tests that register nothing) angles are radians.
#pragma once

// What the main window tells the evaluator. Both are read afresh at each evaluation of an
// angle-dependent function.
class AngleModeSource {
public:
    virtual ~AngleModeSource() = default;
    // True while the angle button is down (degrees selected).
    virtual bool AngleButtonDown() const = 0;
    // The module tab index, 0 "Funktionen" .. 6 "Fraktale".
    virtual int ModuleTabIndex() const = 0;
};

// Registers the source (nullptr unregisters it). The source must outlive its registration.
void SetAngleModeSource(const AngleModeSource *source);

namespace anglemode_intern {
extern const AngleModeSource *quelle;
bool GradAusQuelle();
} // namespace anglemode_intern

// True when the degree rule holds: the angle button is down and the module tab is
// 0 "Funktionen", 2 "Stochastik" or 3 "Daten". Inline: without a source it costs the evaluator
// of a trigonometric function no call.
inline bool DegreesApply()
{
    return anglemode_intern::quelle && anglemode_intern::GradAusQuelle();
}
