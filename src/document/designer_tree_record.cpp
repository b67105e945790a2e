#include "document/designer_tree_record.h"

#include <algorithm>

void PruefeDesignerbaum(TBaumDiagramm &b)
{
    if (b.Knoten.size() != kBaumStufen)
        b.Knoten.resize(kBaumStufen);
    // A count never claims more nodes than its stage array holds (slot 0 holds none).
    for (int s = 0; s < kBaumStufen; ++s)
        b.KnotenjeStufe[s] = std::clamp<qint32>(b.KnotenjeStufe[s], 0, qint32(std::max<qsizetype>(0, b.Knoten[s].size() - 1)));
    b.KnotenjeStufe[0] = std::min<qint32>(b.KnotenjeStufe[0], 1);
    b.KnotenjeStufe[kBaumStufen] = 0;
    b.Stufen = std::clamp(b.Stufen, 0, kBaumStufen - 1);
}
