// The search for the saturation limit S of logistic growth without widgets: the quality of a
// trial S (straight-line fit of ln(1/y - 1/S) over t) and the two-stage search for the S of
// best quality.
#pragma once

#include "document/record_types.h"

#include <optional>

// The largest y of the set, starting from 0 (texts normalised to the current separator).
double GibDatenMaxY(const TDatenRecord &satz);

// The quality of the line fit for a trial S; nothing when the trial is invalid (a y of 0, a
// failing logarithm, fewer than 3 pairs, a rising line).
std::optional<double> BerechneLogistischeGuete(const TDatenRecord &satz, double S);

// The optimal S above the data maximum M: a coarse stage in steps of M/1000 up to the first
// fall of the quality (at most 150000 steps), then a fine stage over the last two steps in a
// thousandth of their width (at most 1005 steps). Nothing when no solution is found.
std::optional<double> SucheOptimalesS(const TDatenRecord &satz);
