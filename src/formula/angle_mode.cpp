#include "formula/angle_mode.h"

namespace {
const AngleModeSource *g_source = nullptr;
}

void SetAngleModeSource(const AngleModeSource *source)
{
    g_source = source;
}

bool DegreesApply()
{
    if (!g_source || !g_source->AngleButtonDown())
        return false;
    const int tab = g_source->ModuleTabIndex();
    return tab == 0 || tab == 2 || tab == 3;
}
