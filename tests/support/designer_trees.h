// Designer trees for tests: built from the parents of their nodes, stage by stage.
#pragma once

#include "stochastics/designer_tree.h"

#include <QString>

#include <vector>

// The default tree's settings with stage 1.. holding nodes whose parents `eltern` lists;
// every node shown, labelled by its place ("2.3"), and the path table computed.
inline TBaumDiagramm BaumAusEltern(const std::vector<std::vector<int>> &eltern)
{
    TBaumDiagramm b;
    SetzeBaum2Vorgaben(b);
    for (int s = 1; s < kBaumStufen; ++s) {
        b.Knoten[s].resize(1);
        b.KnotenjeStufe[s] = 0;
    }
    for (std::size_t i = 0; i < eltern.size(); ++i) {
        const int s = int(i) + 1;
        for (int m : eltern[i]) {
            TKnoten k = b.Knoten[0][1];
            k.Mutter = m;
            k.Text = QStringLiteral("%1.%2").arg(s).arg(b.Knoten[s].size());
            k.Farbe = 0xFF8080;
            b.Knoten[s].append(k);
        }
        b.KnotenjeStufe[s] = qint32(eltern[i].size());
    }
    b.Stufen = int(eltern.size());
    BerechneBaum2(b);
    return b;
}
