/*
 * Keeps one global pointer without owning it; each registration replaces the previous one.
 */
#include "formula/data_set_curves.h"

namespace {
const DataSetCurves *g_curves = nullptr;
}

void SetDataSetCurves(const DataSetCurves *curves)
{
    g_curves = curves;
}

const DataSetCurves *GetDataSetCurves()
{
    return g_curves;
}
