// The interval markers of a distribution's curve: up to three filled areas under the curve
// (left tail, right tail, middle), three vertical lines (mean, lower and upper bound) and a
// caption under each line. They are ordinary document objects (areas, vertical lines, free
// labels) that the painter draws like any other; each of the six records owns fixed entries.
#pragma once

#include "document/record_types.h"
#include "stochastics/distribution_arrays.h"

// The document entries that record i (1..6) owns, as 1-based indices of the arrays; an area
// index of 0 means the record owns no such area (the area array has only 14 entries).
struct TMarkenPlaetze
{
    int Flaeche[3] = {};
    int Senkrechte[3] = {};
    int Beschriftung[3] = {};
};
TMarkenPlaetze MarkenPlaetze(int i);

// The document arrays the markers are written into.
struct TMarkenZiel
{
    TFlaechenArray &Flaechen;
    TGeradeArray &Senkrechten;
    TBeschriftungsArray &Beschriftungen;
};

// Places or removes the markers of record i for the place `lage`; `faktor` and `faktory` are
// the graph window's units per centimetre. Outside the stochastics module or its pages
// "Norm.", "Bin." and "Test" nothing is written. A caption text the user typed is kept.
// Returns true when the mean caption was placed (its position depends on `faktor`).
bool SetzeIntervallmarken(int i, const TBerDatenRecord &r, const TVerteilungsLage &lage, double faktor,
                          double faktory, TMarkenZiel ziel);
