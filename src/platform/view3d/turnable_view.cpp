/*
 * Advances a 3D view by one small rotation step per call, with one function for each kind of view.
 * The code picks both the step size and the angles it moves, and each changed angle is wrapped by
 * at most one turn. The chart's angles live in the view alone, while the viewer's X and Z are also
 * handed back to the caller.
 */
#include "platform/view3d/turnable_view.h"

namespace {

// The step of a rotation code: 0.2 degrees, doubled for 2, -2 and -6; 0 for a code that turns
// nothing.
double Schritt(int code)
{
    switch (code) {
    case 1: case -1: case -3: return 0.2;
    case 2: case -2: case -6: return 0.4;
    default: return 0;
    }
}

// One added turn is enough for these small steps: 0.1 - 0.2 becomes 359.9.
double Abwaerts(double w, double s)
{
    w -= s;
    return w < 0 ? w + 360 : w;
}

double Aufwaerts(double w, double s)
{
    w += s;
    // Exactly 360 stays 360, as only larger values wrap.
    return w > 360 ? w - 360 : w;
}

} // namespace

void DreheFlaechendiagramm(TDrehbareAnsicht &a, int code)
{
    const double s = Schritt(code);
    const auto senke = [&a, s](TBlickachse achse) {
        a.SetzeBlickwinkel(achse, a.Blickwinkel(achse) - s);
        if (const double w = a.Blickwinkel(achse); w < 0)
            a.SetzeBlickwinkel(achse, w + 360);
    };
    if (code == 1 || code == 2) {
        senke(TBlickachse::Z);
    } else if (code == -1 || code == -2) {
        senke(TBlickachse::X);
    } else if (code == -3 || code == -6) {
        // X and Z are set by separate calls here, and a wrap adds another, so painting waits until
        // both are final.
        a.SetzeMalsperre(true);
        a.SetzeBlickwinkel(TBlickachse::X, a.Blickwinkel(TBlickachse::X) + s);
        if (const double w = a.Blickwinkel(TBlickachse::X); w > 360)
            a.SetzeBlickwinkel(TBlickachse::X, w - 360);
        senke(TBlickachse::Z);
        a.SetzeMalsperre(false);
    }
}

void DreheRaumbetrachter(TDrehbareAnsicht &a, int code, double &gespeichertX, double &gespeichertZ)
{
    double x = a.Blickwinkel(TBlickachse::X);
    const double y = a.Blickwinkel(TBlickachse::Y);
    double z = a.Blickwinkel(TBlickachse::Z);
    const double s = Schritt(code);
    if (code == 1 || code == 2) {
        z = Abwaerts(z, s);
        a.SetzeBlickwinkel(TBlickachse::Z, z);
    } else if (code == -1 || code == -2) {
        x = Aufwaerts(x, s);
        a.SetzeBlickwinkel(TBlickachse::X, x);
    } else if (code == -3 || code == -6) {
        x = Abwaerts(x, s);
        z = Abwaerts(z, s);
        a.SetzeBlickwinkel(x, y, z);
    }
    // This also runs for a code that turns nothing, so the stored angles then take the view's
    // current ones.
    gespeichertX = x;
    gespeichertZ = z;
}
