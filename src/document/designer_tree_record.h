// The shape rules of the designer tree `Baumdiagramm2` that every reader enforces before a
// document reaches the globals: twelve stage arrays, and node counts and the stage count
// within them. The path table and the drawing still check every index they use.
#pragma once

#include "document/record_types.h"

// Stages 0..11 hold nodes; the count array has a 13th entry that always reads 0.
inline constexpr int kBaumStufen = 12;

// Brings a designer tree read from a file into shape: twelve stage arrays, `KnotenjeStufe`
// cut to the nodes each array holds (stage 0 at most the start node, the 13th entry 0) and
// `Stufen` to 0..11. The nodes and the current node are kept as they were: whoever uses a
// node checks that it exists.
void PruefeDesignerbaum(TBaumDiagramm &b);
