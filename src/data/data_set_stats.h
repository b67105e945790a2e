// The four fit objects of the data sets DatA .. DatD and the curves the formula engine reads
// from them (SPLINE_DATA .. SPLINE_DATD).
#pragma once

#include "data/curve_fit.h"

#include <array>

// One fit object per data set, index 0..3 for DatA .. DatD. After every change of a set's
// pairs the data panel refills its object (`FuelleStatistik`).
TCurveFit &Stats(int satz);

// The four objects seen as the curves of the formula engine. Registered by
// `RegistriereDatensatzkurven`; the registration is idempotent.
void RegistriereDatensatzkurven();
