// The section of the page "Baum": the designer tree `Baumdiagramm2` with its branches, branch
// labels and node boxes, the highlight of the current node on screen, and the node rectangles
// `KRect` by which the graph window's mouse picks nodes.
#include "painter/designer_tree_layout.h"
#include "painter/line_primitives.h"
#include "painter/painter_sections.h"
#include "painter/tree_primitives.h"

#include "document/document_globals.h"

#include <algorithm>
#include <cmath>

namespace {

// Shared by the halo's branch and its box, so both read as one shape behind the current node.
constexpr TColor kHalo = 0xFDCE95;

// The line thickness of DickePfad, in thousandths of a cm.
int Dicke(int dickePfad)
{
    // The value 3 has no case of its own: it falls to the default of 40 like any number outside 1
    // to 5, so a damaged record still gets a visible line.
    switch (dickePfad) {
    case 1:
        return 17;
    case 2:
        return 27;
    case 4:
        return 50;
    case 5:
        return 60;
    default:
        return 40;
    }
}

int Rund(double v)
{
    // nearbyint follows the current rounding mode, by default ties to even: 2.5 gives 2 and 3.5
    // gives 4.
    return static_cast<int>(std::nearbyint(v));
}

TRect Knotenrechteck(TZeichenkontext &k, const TPunktBaum &p, double rady, int hw)
{
    // World y grows upwards and canvas rows grow downwards, so p.y + rady gives the top of the
    // rectangle and p.y - rady its bottom.
    const int r = Rund(std::max(rady, double(hw)));
    const int X = GibBildX(k, p.x);
    return TRect{X - r, GibBildY(k, p.y + rady), X + r, GibBildY(k, p.y - rady)};
}

// "Form, Farbe für alle K.!": the node takes the current node's design.
void UebernimmKnotendesign(TKnoten &n, const TKnoten &vorbild)
{
    n.Farbe = vorbild.Farbe;
    n.FarbeRand = vorbild.FarbeRand;
    n.Rechteck = vorbild.Rechteck;
    n.TextWeiss = vorbild.TextWeiss;
}

} // namespace

// Works in passes over one layout: measure the boxes, draw the halo, then draw branches, boxes and
// labels. Measuring has to come first because a branch ends at the box edges xlinks and xrechts,
// which are known only once the texts have been measured. The halo precedes the real drawing so
// that it stays behind it.
void ZeichneBaum2(TZeichenkontext &k)
{
    TBaumDiagramm &b = Baumdiagramm2;
    if (b.Knoten.isEmpty())
        return;
    TCanvas &C = k.Canvas;
    const bool bildschirm = k.Einstellungen.Bildschirm;

    // The choice is stored in the record as well as handed to the layout; 0 stands for the centred
    // layout.
    b.pfadwaagerecht = WaehleGeradenPfad(b);
    const int G = GibGrundhoehe(k, b.rady);
    TBaum2Lage l = PositioniereBaum2(b, b.pfadwaagerecht);
    const int S = l.S, P = l.P;
    auto E = [&](int s, int i) -> TPunktBaum & { return l.Punkt[std::size_t(s)][std::size_t(i)]; };
    // Stage 0 has the single node 1; elsewhere the table entry names the node. Call this only
    // after Zeichnet has agreed, since the indices are not checked here.
    auto knoten = [&](int s, int i) -> TKnoten & { return b.Knoten[s][s == 0 ? 1 : E(s, i).Pfadindex]; };
    const int t = Dicke(b.DickePfad);
    // Asks ZeichneBaumKnoten for the size without drawing (the flag before t is false). A node
    // with zeichneok off is not measured and keeps the half width 5, so on screen it still gets a
    // rectangle for the mouse.
    auto messe = [&](int s, int i) {
        TPunktBaum &p = E(s, i);
        TKnoten &n = knoten(s, i);
        int hw = 5;
        if (n.zeichneok) {
            const TKnotenmass m = ZeichneBaumKnoten(k, n.Farbe, n.FarbeRand, n.Text, 0, p.x, p.y, b.radx, b.rady,
                                                    n.Rechteck, n.TextQuer, n.TextWeiss, false, t, b.waagerecht);
            hw = m.halbeBreite;
            // In the upright layout both ends stay at the centre p.x, where the layout put them.
            if (b.waagerecht) {
                p.xlinks = m.xlinks;
                p.xrechts = m.xrechts;
            }
        }
        if (bildschirm)
            n.KRect = Knotenrechteck(k, p, b.rady, hw);
    };
    // The parent's representative of an entry, or null.
    auto eltern = [&](int s, int i) -> const TPunktBaum * {
        // Mutter is -2 for an entry without a parent, so the range test comes before the access.
        // Needs s >= 1, because it looks at stage s - 1.
        const int m = E(s, i).Mutter;
        return m >= 1 && m <= P && E(s - 1, m).ok ? &E(s - 1, m) : nullptr;
    };

    // Measuring, and the rectangles for the mouse.
    for (int s = S; s >= 1; --s)
        for (int i = 1; i <= P; ++i)
            if (l.Zeichnet(b, s, i))
                try {
                    // A node that cannot be measured is passed over: it keeps its earlier KRect
                    // and the others are still measured.
                    messe(s, i);
                } catch (const TZeichenfehler &) {
                }
    const bool start = l.Zeichnet(b, 0, 1) && b.Knoten[0][1].zeichneok;
    if (start)
        messe(0, 1);

    // The halo of the current node, on screen only.
    TKnoten *aktuell = nullptr;
    // The current indices may be out of date for this tree, so they are checked against the stage
    // list, the node count and the array before the pointer is taken. It stays null otherwise,
    // which also switches off both "für alle" copies.
    if (b.Stufeindex >= 0 && b.Stufeindex < b.Knoten.size() && b.Knotenindex >= 1
        && b.Knotenindex <= b.KnotenjeStufe[std::clamp(b.Stufeindex, 0, 12)] && b.Knotenindex < b.Knoten[b.Stufeindex].size())
        aktuell = &b.Knoten[b.Stufeindex][b.Knotenindex];
    if (b.aktuellerPfad && bildschirm) {
        const int v = b.Stufeindex;
        if (v >= 1 && v <= S) {
            for (int i = 1; i <= P; ++i) {
                // A node can fill several path columns, but just its representative passes
                // Zeichnet, so the search ends at the first hit.
                if (!l.Zeichnet(b, v, i) || E(v, i).Pfadindex != b.Knotenindex)
                    continue;
                const TPunktBaum &p = E(v, i);
                try {
                    // 180 is three times the thickest branch (60) and the box is enlarged by 0.1,
                    // so a rim remains visible around what is drawn over it.
                    if (const TPunktBaum *e = eltern(v, i))
                        ZeichneZweig2(k, kHalo, 180, false, e->xrechts, e->y, p.xlinks, p.y);
                    ZeichneBaumKnoten(k, kHalo, kHalo, QString(), 0.1, p.x, p.y, b.radx, b.rady,
                                      knoten(v, i).Rechteck, false, false, true, t, b.waagerecht);
                } catch (const TZeichenfehler &) {
                }
                break;
            }
        } else if (v == 0 && b.Knotenindex == 1 && l.Zeichnet(b, 0, 1)) {
            const TPunktBaum &p = E(0, 1);
            ZeichneBaumKnoten(k, kHalo, kHalo, QString(), 0.1, p.x, p.y, b.radx, b.rady, b.Knoten[0][1].Rechteck,
                              false, false, true, t, b.waagerecht);
        }
    }

    // Branches, nodes and branch labels. The start node has no branch, so its path design
    // is never copied into the others.
    const bool alleK = b.alleK && aktuell;
    const bool alleP = b.alleP && aktuell && b.Stufeindex >= 1;
    // A copy, so the design stays fixed while the loop writes into the nodes, the current one
    // included.
    const TKnoten vorbild = aktuell ? *aktuell : TKnoten{};
    SetzeSchrifthoehe(C, G);
    // From the deepest stage back to the first: a parent's box is drawn after the branches of its
    // children and so lies over their starting ends.
    for (int s = S; s >= 1; --s)
        for (int i = 1; i <= P; ++i) {
            if (!l.Zeichnet(b, s, i))
                continue;
            TPunktBaum &p = E(s, i);
            TKnoten &n = knoten(s, i);
            // n refers to the node in the document, so the copied design stays there after
            // drawing. Copying stands before the try, so it takes effect even when the drawing of
            // this node fails.
            if (alleK)
                UebernimmKnotendesign(n, vorbild);
            if (alleP) {
                n.FarbePfad = vorbild.FarbePfad;
                n.ReserveInteger = vorbild.ReserveInteger;
            }
            try {
                // Order within an entry: branch, box, then label, so that the box covers the
                // branch end and the label lies on top. Without a parent, branch and label are
                // left out but the box is still drawn.
                const TPunktBaum *e = eltern(s, i);
                if (e)
                    ZeichneZweig2(k, n.FarbePfad, t, n.ReserveInteger == 1, e->xrechts, e->y, p.xlinks, p.y);
                if (n.zeichneok)
                    ZeichneBaumKnoten(k, n.Farbe, n.FarbeRand, n.Text, 0, p.x, p.y, b.radx, b.rady, n.Rechteck,
                                      n.TextQuer, n.TextWeiss, true, t, b.waagerecht);
                if (e)
                    ZeichneZweigbeschriftung(k, G, b.waagerecht, n.Bruch1, n.Bruch2, e->xrechts, e->y, p.xlinks, p.y);
            } catch (const TZeichenfehler &) {
            }
        }

    // The start node last.
    if (start) {
        TKnoten &n = b.Knoten[0][1];
        if (alleK)
            UebernimmKnotendesign(n, vorbild);
        const TPunktBaum &p = E(0, 1);
        ZeichneBaumKnoten(k, n.Farbe, n.FarbeRand, n.Text, 0, p.x, p.y, b.radx, b.rady, n.Rechteck, n.TextQuer,
                          n.TextWeiss, true, t, b.waagerecht);
    }
}
