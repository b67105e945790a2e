// The layout of the designer tree `Baumdiagramm2`: one entry per stage and path, of which the
// first entry holding a node (its representative) is drawn. Plain functions of the record and
// its path table, without a canvas: positions are world centimetres, orientation applied.
// Entries that name no node of their stage, and stages or paths beyond the table, are left out.
//
// Only on the screen picture (`TMalEinstellungen::Bildschirm`) the section shows the halo of the
// current node and writes the node rectangles `KRect` for the mouse, so a print or an export leaves
// them as the screen has them. The "für alle" boxes copy the current node's design while drawing;
// the start node has no branch, so its path design is never copied.
#pragma once

#include "document/record_types.h"

#include <vector>

// One entry (TPunktBaum): position, where branches leave and arrive (world x), whether it is
// drawn, the path index of its parent's representative (-2 none) and its node number.
struct TPunktBaum
{
    double x = 0, y = 0;
    double xrechts = 0, xlinks = 0;
    bool ok = false;
    int Mutter = 0;
    int Pfadindex = 0;
};

struct TBaum2Lage
{
    int S = 0; // stages after the start node
    int P = 0; // paths
    int a = 0; // the path drawn straight, 0 none
    // Punkt[s][i] for s = 0..S, i = 0..P (column 0 unused).
    std::vector<std::vector<TPunktBaum>> Punkt;

    // The entry of path i at stage s holds a node of that stage and is drawn.
    bool Zeichnet(const TBaumDiagramm &b, int s, int i) const;
};

// WaehleGeradenPfad: 0 without "Solange-bis-B."; else 1 when the first path reaches at least
// as deep as the last, otherwise the last path.
int WaehleGeradenPfad(const TBaumDiagramm &b);

// PositioniereBaum2 and the orientation: lays the tree out with `pfadwaagerecht` as the
// straight path (0 = centred layout).
TBaum2Lage PositioniereBaum2(const TBaumDiagramm &b, int pfadwaagerecht);
