/*
 * Keeps one unowned pointer to the registered source and derives the degree rule from it on
 * demand.
 */
#include "formula/angle_mode.h"

namespace anglemode_intern {

const AngleModeSource *quelle = nullptr;

bool GradAusQuelle()
{
    // No null check here: DegreesApply tests quelle before calling.
    if (!quelle->AngleButtonDown())
        return false;
    const int tab = quelle->ModuleTabIndex();
    return tab == 0 || tab == 2 || tab == 3;
}

} // namespace anglemode_intern

void SetAngleModeSource(const AngleModeSource *source)
{
    anglemode_intern::quelle = source;
}
