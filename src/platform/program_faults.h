// Faults that must not vanish. In drawing, a coordinate that cannot be mapped onto the canvas
// is designed to happen (TZeichenfehler): the section that maps it skips the object or the
// point. Any other fault in drawing code is a fault of the program: it ends its section too, so that the rest
// of the picture is drawn, but it is reported as a warning beginning with "drawing fault",
// which the test programs turn into a failure. A handler that goes on after a fault of its own
// steps reports it the same way, as a "program fault".
#pragma once

#include <QtGlobal>

#include <stdexcept>

// A coordinate that cannot be mapped onto the canvas (too large to round); the section that
// maps it skips the object or the point.
class TZeichenfehler : public std::runtime_error
{
public:
    TZeichenfehler() : std::runtime_error("coordinate outside the canvas range") {}
};

// Reports a fault in the drawing section `wo` that is not a TZeichenfehler.
inline void MeldeZeichenfehler(const char *wo, const std::exception &e)
{
    qWarning("drawing fault in %s: %s", wo, e.what());
}

// Runs one drawing section `wo`. True when it ran to its end; false when a TZeichenfehler or
// another fault ended it (the latter reported).
template <class F>
bool Zeichenabschnitt(const char *wo, F &&abschnitt)
{
    try {
        abschnitt();
        return true;
    } catch (const TZeichenfehler &) {
    } catch (const std::exception &e) {
        MeldeZeichenfehler(wo, e);
    }
    return false;
}

// Reports a fault that ended some steps of `wo` while the program goes on.
inline void MeldeProgrammfehler(const char *wo, const std::exception &e)
{
    qWarning("program fault in %s: %s", wo, e.what());
}
