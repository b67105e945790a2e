/*
 * Turns the path table of a tree record into positions for drawing, in three steps. First the
 * usable stages and paths are cut down to what the arrays really hold, and the entries are linked
 * to their parents' first columns. Then the stages are placed from the deepest back to the first,
 * because a parent's height comes from its children; along the way one entry per node keeps its ok
 * flag. The work is done lying down, with x as depth and y as the side offset, and turned at the
 * very end if the tree stands upright. The record itself is not changed.
 */
#include "painter/designer_tree_layout.h"

#include <algorithm>

namespace {

// Counts the start stage too, so at most 11 stages follow it.
constexpr int kStufen = 12;

// The stages the table and the node arrays both hold.
int Stufenzahl(const TBaumDiagramm &b)
{
    // The smallest array decides, less one because stage 0 is counted: 5 node stages and 4 table
    // rows give 3, and Stufen = 6 is cut to 3. With empty arrays the limit would be -1; the max
    // below keeps the bounds of clamp in order.
    const int grenze = std::min<int>({kStufen, int(b.Knoten.size()), int(b.Pfadfeld.size())}) - 1;
    return std::clamp(b.Stufen, 0, std::max(0, grenze));
}

int Pfadzahl(const TBaumDiagramm &b, int S)
{
    // The shortest row from stage 0 to S limits the paths, less the unused column 0: Pfadegesamt 8
    // with rows of 9, 9 and 7 entries gives 6. Later code can then index these rows up to P
    // unchecked.
    int P = std::max(0, b.Pfadegesamt);
    for (int s = 0; s <= S && s < b.Pfadfeld.size(); ++s)
        P = std::min(P, int(b.Pfadfeld[s].size()) - 1);
    return std::max(0, P);
}

bool IstKnoten(const TBaumDiagramm &b, int s, int n)
{
    // The test s < kStufen has to precede the access to KnotenjeStufe.
    return s >= 0 && s < kStufen && s < b.Knoten.size() && n >= 1 && n <= b.KnotenjeStufe[s]
           && n < b.Knoten[s].size();
}

} // namespace

bool TBaum2Lage::Zeichnet(const TBaumDiagramm &b, int s, int i) const
{
    // The range comes first, as the entry is read right after it; callers may therefore pass any s
    // and i.
    if (s < 0 || s > S || i < 1 || i > P)
        return false;
    const TPunktBaum &p = Punkt[std::size_t(s)][std::size_t(i)];
    return p.ok && IstKnoten(b, s, s == 0 ? 1 : p.Pfadindex);
}

int WaehleGeradenPfad(const TBaumDiagramm &b)
{
    if (!b.pfadwaag)
        return 0;
    const int S = Stufenzahl(b);
    const int P = Pfadzahl(b, S);
    if (P < 1)
        return 0;
    int e1 = 0, eP = 0;
    for (int s = 1; s <= S; ++s) {
        // A negative entry marks a stage the path no longer reaches, so fewer of them mean a
        // deeper path. With 1, 1, -1, -1 for the first and 2, 3, 4, -1 for the last path the
        // counts are 2 and 1, and the last is chosen; a tie goes to the first.
        e1 += b.Pfadfeld[s][1] < 0;
        eP += b.Pfadfeld[s][P] < 0;
    }
    return eP >= e1 ? 1 : P;
}

TBaum2Lage PositioniereBaum2(const TBaumDiagramm &b, int pfadwaagerecht)
{
    TBaum2Lage l;
    l.S = b.Knoten.isEmpty() || b.Pfadfeld.isEmpty() ? 0 : Stufenzahl(b);
    l.P = b.Pfadfeld.isEmpty() ? 0 : Pfadzahl(b, l.S);
    const int S = l.S, P = l.P;
    int a = pfadwaagerecht;
    // A straight path outside the table falls back to the centred layout.
    if (a < 0 || a > P)
        a = 0;
    l.a = a;
    l.Punkt.assign(std::size_t(S + 1), std::vector<TPunktBaum>(std::size_t(P + 1)));
    auto E = [&](int s, int i) -> TPunktBaum & { return l.Punkt[std::size_t(s)][std::size_t(i)]; };
    const double dy = b.schritty;
    // Centres the rows around 0: four paths at a spacing of 2 start at 3 and lie at 3, 1, -1 and
    // -3.
    const double y0 = (P - 1) * dy / 2;

    // Entries, and the representative of each parent.
    for (int s = 1; s <= S; ++s)
        for (int i = 1; i <= P; ++i) {
            E(s, i).ok = true;
            E(s, i).Pfadindex = b.Pfadfeld[s][i];
            E(s, i).Mutter = -2;
        }
    // The first column of each node of a stage, so that a child finds its parent's column at
    // once.
    std::vector<std::vector<int>> ersteSpalte(std::size_t(S + 1));
    for (int s = 1; s <= S; ++s) {
        std::vector<int> &erste = ersteSpalte[std::size_t(s)];
        int groesste = 0;
        for (int j = 1; j <= P; ++j)
            groesste = std::max(groesste, E(s, j).Pfadindex);
        erste.assign(std::size_t(groesste) + 1, 0);
        // Running backwards lets the smallest column win: the entries 1, 1, 2 give column 1 for
        // node 1 and column 3 for node 2.
        for (int j = P; j >= 1; --j)
            if (const int n = E(s, j).Pfadindex; n >= 1)
                erste[std::size_t(n)] = j;
    }
    for (int s = S; s >= 1; --s)
        for (int i = P; i >= 1; --i) {
            const int n = E(s, i).Pfadindex;
            // Ended paths keep ok for now; the placing below still needs them to carry their row
            // back to the last real node.
            if (n <= -1)
                continue;
            if (!IstKnoten(b, s, n)) {
                // An entry that names no node of its stage is not drawn.
                E(s, i).ok = false;
                continue;
            }
            if (s == 1) {
                E(s, i).Mutter = 1;
                continue;
            }
            // If the parent is not found in the stage before, Mutter stays -2 and the node gets no
            // branch.
            const int mutter = b.Knoten[s][n].Mutter;
            if (mutter >= 1 && std::size_t(mutter) < ersteSpalte[std::size_t(s - 1)].size()
                && ersteSpalte[std::size_t(s - 1)][std::size_t(mutter)] > 0)
                E(s, i).Mutter = ersteSpalte[std::size_t(s - 1)][std::size_t(mutter)];
        }
    if (P >= 1) {
        E(0, 1).ok = true;
        E(0, 1).Pfadindex = 1;
    }

    // Parents centred between their outermost drawn children; an early end in its row.
    auto eltern = [&] {
        // Per parent column h: the highest and lowest y of its drawn children.
        std::vector<double> hoechste(std::size_t(P + 1)), tiefste(std::size_t(P + 1));
        std::vector<char> hatKind(std::size_t(P + 1));
        // Backwards, so the heights of stage s + 1 are final before stage s takes their mean.
        for (int s = S - 1; s >= 1; --s) {
            std::fill(hatKind.begin(), hatKind.end(), 0);
            for (int j = 1; j <= P; ++j) {
                const TPunktBaum &e = E(s + 1, j);
                if (!e.ok || e.Mutter < 1 || e.Mutter > P)
                    continue;
                const std::size_t h = std::size_t(e.Mutter);
                hoechste[h] = hatKind[h] ? std::max(hoechste[h], e.y) : e.y;
                tiefste[h] = hatKind[h] ? std::min(tiefste[h], e.y) : e.y;
                hatKind[h] = 1;
            }
            for (int m = 1; m <= P; ++m) {
                E(s, m).x = s * b.schrittx;
                TPunktBaum &kind = E(s + 1, m);
                // The ended path hands its row back one stage at a time: if it ends after stage 2
                // of 4, its y travels from stage 4 over 3 to 2, where the node stands.
                if (kind.Pfadindex == -1) {
                    kind.ok = false;
                    E(s, m).y = kind.y;
                    continue;
                }
                // Clears the column first and then marks the parent's representative. That one is
                // the first column holding the node, so where column m of stage s holds it too, h
                // <= m and no later column clears the flag again.
                E(s, m).ok = false;
                const int h = kind.Mutter;
                if (h <= 0 || h > P || !kind.ok)
                    continue;
                // Just the outermost children count: heights 3, 1 and -1 give 1, and so would 3
                // and -1 alone.
                E(s, h).y = (hoechste[std::size_t(h)] + tiefste[std::size_t(h)]) / 2;
                E(s, h).ok = true;
            }
        }
    };

    if (a == 0) {
        // Every path keeps its row.
        for (int i = 1; i <= P; ++i) {
            E(S, i).x = S * b.schrittx;
            E(S, i).y = y0 - (i - 1) * dy;
        }
        eltern();
    } else {
        // Path a runs along y = 0, the others beside it in path order.
        for (int s = 1; s <= S; ++s)
            for (int i = 1; i <= P; ++i) {
                E(s, i).x = s * b.schrittx;
                // Ended entries are switched off before the staggering, so they take up no row.
                if (E(s, i).Pfadindex == -1)
                    E(s, i).ok = false;
            }
        // Walks from path a to the smaller columns with rising y, then to the larger ones with
        // falling y. With a = 3, a spacing of 2 and all entries drawn, columns 2 and 1 get 2 and
        // 4, columns 4 and 5 get -2 and -4. With mitKnoten, columns sharing path a's node fall
        // back to 0, so the node stays on the straight line whichever column represents it.
        auto staffle = [&](int s, bool mitKnoten) {
            E(s, a).y = 0;
            for (int richtung : {1, -1}) {
                double y = 0;
                for (int i = a - richtung; i >= 1 && i <= P; i -= richtung) {
                    if (E(s, i).ok)
                        y += richtung * dy;
                    if (mitKnoten && E(s, i).Pfadindex == E(s, a).Pfadindex)
                        y = 0;
                    E(s, i).y = y;
                }
            }
        };
        if (S >= 1)
            staffle(S, false);
        // Needed here for the ok flags and x; the mean heights it sets are then overwritten by the
        // staggering, which counts drawn entries alone.
        eltern();
        for (int j = S - 1; j >= 1; --j)
            staffle(j, true);
    }

    // Orientation.
    for (int s = 0; s <= S; ++s)
        for (int i = 1; i <= P; ++i) {
            TPunktBaum &e = E(s, i);
            if (b.waagerecht) {
                e.x += b.startlinksx;
                e.y += b.startlinksy;
            } else {
                // Depth now runs downwards and a positive offset to the left, so the first path
                // stands leftmost: offset 3 at startobenx 10 gives x = 7. The old x must be saved
                // because e.x is overwritten first.
                const double x = e.x;
                e.x = b.startobenx - e.y;
                e.y = b.startobeny - x;
            }
            // Both branch ends start at the centre; the painter moves them to the box edges after
            // measuring a lying tree.
            e.xlinks = e.xrechts = e.x;
        }
    return l;
}
