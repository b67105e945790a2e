// The preview sections of the perpendicular, the parallel, the perpendicular bisector and the
// midpoint: the base line after the first click (1051, 1056), the perpendicular through the
// mouse point C with its foot S (1052), the parallel through C with the distance to the base
// line (1057), the bisector of A and the mouse (1061) and their midpoint (1071). The geometry
// is construction_lines.h's; these draw it and leave it in Flagge for the closing click.
#pragma once

struct TVorschaukontext;

void ZeichneBasisgeradenvorschau(TVorschaukontext &k);
void ZeichneSenkrechtenvorschau(TVorschaukontext &k);
void ZeichneParallelenvorschau(TVorschaukontext &k);
void ZeichneMittelsenkrechtenvorschau(TVorschaukontext &k);
void ZeichneMittelpunktvorschau(TVorschaukontext &k);
