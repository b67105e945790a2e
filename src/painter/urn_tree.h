// The urn tree section of the painter (ZeichneBaumdiagramm, declared with the other sections):
// lays out `Baumdiagramm`, brings its simulation table up to date and draws the tree.
#pragma once

#include "painter/drawing_context.h"
#include "painter/urn_tree_layout.h"

// Draws a laid-out urn tree of the record `b` (its layout `t` from BerechneUndAktualisiere).
void ZeichneUrnenbaum(TZeichenkontext &k, TBaumDiagramm &b, const TUrnenbaum &t);

// The percent text of a leaf's path probability ("25,00%") and whether those two decimals
// are exact; none for a denominator of 0.
struct TProzent
{
    bool gibt = false;
    bool genau = false;
    QString text;
};
TProzent Prozent(const TPunktUrnenbaum &p);
