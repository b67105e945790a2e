/*
 * Changes a staged tree record in place, around the node given by `Stufeindex` and `Knotenindex`.
 * Nodes count from 1, so a stage of n nodes holds n + 1 records, with slot 0 outside the count. A
 * node is tied to the tree only by `Mutter`, its parent's position one stage earlier, so shifting
 * records goes together with renumbering the parents in the next stage. The structure commands
 * check the position first and leave the tree alone when it does not fit. A blink keeps the old
 * look outside the tree and needs the same node current at its end.
 */
#include "stochastics/tree_commands.h"

#include "stochastics/designer_tree.h"

#include <algorithm>

namespace {

bool StufeGibtEs(const TBaumDiagramm &b, int s)
{
    return s >= 0 && s < kBaumStufen && s < b.Knoten.size();
}

// The nodes of stage s (0 for a stage the arrays do not hold).
int Anzahl(const TBaumDiagramm &b, int s)
{
    if (!StufeGibtEs(b, s))
        return 0;
    // The recorded count is capped by the records present, without slot 0: a count of 5 over a
    // list of 4 records gives 3.
    return std::clamp<int>(b.KnotenjeStufe[s], 0, std::max<int>(0, int(b.Knoten[s].size()) - 1));
}

// Every node of stage s whose parent is at least `ab` moves its parent by `um`.
void VerschiebeEltern(TBaumDiagramm &b, int s, int ab, int um)
{
    // With ab = 2 and um = 1, parents 1, 2, 2, 3 become 1, 3, 3, 4. A stage beyond the arrays has
    // 0 nodes, so callers may pass s + 1 or s + 2 unchecked.
    for (int j = 1; j <= Anzahl(b, s); ++j)
        if (b.Knoten[s][j].Mutter >= ab)
            b.Knoten[s][j].Mutter += um;
}

// Stage s grows by one record; returns the new count.
int Wachse(TBaumDiagramm &b, int s)
{
    const int n = Anzahl(b, s) + 1;
    b.Knoten[s].resize(n + 1);
    b.KnotenjeStufe[s] = n;
    return n;
}

// For p = von down to bis, the record at p receives a copy of the record at p - 1.
void SchiebeRunter(TBaumDiagramm &b, int s, int von, int bis)
{
    // Runs downwards so that a record is copied before it is overwritten: von = 4, bis = 2 copies
    // 3 to 4, 2 to 3, then 1 to 2.
    for (int p = von; p >= std::max(bis, 1); --p)
        b.Knoten[s][p] = b.Knoten[s][p - 1];
}

// Leaves `Mutter`, the branch label, the dash style and `KRect` alone, so a slot filled by a shift
// keeps its neighbour's values there.
void GibEntwurf(TKnoten &k, const TKnotenentwurf &e)
{
    k.Text = e.Text;
    k.Farbe = e.Farbe;
    k.FarbeRand = e.FarbeRand;
    k.FarbePfad = e.FarbePfad;
    k.TextWeiss = e.TextWeiss;
    k.TextQuer = e.TextQuer;
    k.Rechteck = e.Rechteck;
    k.zeichneok = !e.verborgen;
}

// The node design of the structure commands: the design, an empty branch label and the
// dash style of the designer.
void GibNeuenKnoten(TKnoten &k, int mutter, const TKnotenentwurf &e)
{
    k.Mutter = mutter;
    GibEntwurf(k, e);
    k.Bruch1.clear();
    k.Bruch2.clear();
    k.ReserveInteger = e.gestrichelt ? 1 : 0;
}

} // namespace

bool HaengeKnotenAn(TBaumDiagramm &b, int mutter, const TKnotenentwurf &e)
{
    const int s = b.Stufeindex;
    if (s < 1 || !StufeGibtEs(b, s) || s > b.Stufen + 1)
        return false;
    if (s == 1)
        mutter = 1;
    if (mutter < 1 || mutter > Anzahl(b, s - 1))
        return false;
    const int n = Wachse(b, s);
    TKnoten k;
    k.Mutter = mutter;
    GibEntwurf(k, e);
    k.KRect = TRect{-10, -10, -5, -5};
    b.Knoten[s][n] = k;
    b.Stufen = std::max(b.Stufen, s);
    return true;
}

bool FuegeKnotenEin(TBaumDiagramm &b, int mutter, const TKnotenentwurf &e)
{
    const int s = b.Stufeindex, k = b.Knotenindex;
    if (s < 1 || s > b.Stufen || !StufeGibtEs(b, s) || k < 1 || k > Anzahl(b, s))
        return false;
    if (s == 1)
        mutter = 1;
    if (mutter < 1 || mutter > Anzahl(b, s - 1))
        return false;
    // Children of node k and of those after it follow their parents, which move one place down.
    VerschiebeEltern(b, s + 1, k, 1);
    const int n = Wachse(b, s);
    SchiebeRunter(b, s, n, k);
    TKnoten &neu = b.Knoten[s][k];
    neu.Mutter = mutter;
    GibEntwurf(neu, e);
    return true;
}

void LoescheKnotenEintrag(TBaumDiagramm &b, int s, int k)
{
    const int n = Anzahl(b, s);
    if (n == 0 || k < 1 || k > n)
        return;
    // Removing node 2 turns parents 3 and 4 into 2 and 3. A child of node 2 itself would keep the
    // number 2 and pass to the node moving up, so the caller removes children first.
    for (int j = 1; j <= Anzahl(b, s + 1); ++j)
        if (b.Knoten[s + 1][j].Mutter > k)
            --b.Knoten[s + 1][j].Mutter;
    for (int p = k; p < n; ++p)
        b.Knoten[s][p] = b.Knoten[s][p + 1];
    b.Knoten[s][n].Mutter = 0;
    b.Knoten[s][n].zeichneok = false;
    b.KnotenjeStufe[s] = n - 1;
    if (n - 1 == 0)
        b.Stufen = s - 1;
    b.Knoten[s].resize(n);
}

bool LoescheKnoten(TBaumDiagramm &b)
{
    const int s = b.Stufeindex, k = b.Knotenindex;
    if (s < 1 || s > b.Stufen || k < 1 || k > Anzahl(b, s))
        return false;
    if (s < b.Stufen) {
        BerechneBaum2(b);
        // Works from the deepest stage up, so descendants go before their ancestors. Paths run
        // from last to first because a removal lowers the numbers behind it, while path entries
        // with smaller numbers stay valid.
        for (int i = b.Stufen; i >= s + 1; --i) {
            if (i >= b.Pfadfeld.size())
                continue;
            for (int p = b.Pfadegesamt; p >= 1; --p) {
                if (p >= b.Pfadfeld[s].size() || p >= b.Pfadfeld[i].size())
                    continue;
                if (b.Pfadfeld[s][p] == k && b.Pfadfeld[i][p] > 0)
                    LoescheKnotenEintrag(b, i, b.Pfadfeld[i][p]);
            }
            // The removals renumbered this stage, so the paths are computed afresh before the next
            // one.
            BerechneBaum2(b);
        }
    }
    LoescheKnotenEintrag(b, s, k);
    return true;
}

int NeuerKnotenOben(TBaumDiagramm &b, const TKnotenentwurf &e)
{
    const int s = b.Stufeindex, k = b.Knotenindex;
    if (s < 1 || s > b.Stufen || k < 1 || k > Anzahl(b, s))
        return 0;
    const int mutter = s == 1 ? 1 : b.Knoten[s][k].Mutter;
    VerschiebeEltern(b, s + 1, k, 1);
    const int n = Wachse(b, s);
    SchiebeRunter(b, s, n, k);
    GibNeuenKnoten(b.Knoten[s][k], mutter, e);
    // The former node k now stands at k + 1 and stays the current one.
    b.Knotenindex = k + 1;
    return k;
}

int NeuerKnotenUnten(TBaumDiagramm &b, const TKnotenentwurf &e)
{
    const int s = b.Stufeindex, k = b.Knotenindex;
    if (s < 1 || s > b.Stufen || k < 1 || k > Anzahl(b, s))
        return 0;
    const int mutter = s == 1 ? 1 : b.Knoten[s][k].Mutter;
    VerschiebeEltern(b, s + 1, k + 1, 1);
    const int n = Wachse(b, s);
    // If k was the last node, n is k + 1 and nothing is shifted; the new record is already the
    // slot to fill.
    SchiebeRunter(b, s, n, k + 2);
    GibNeuenKnoten(b.Knoten[s][k + 1], mutter, e);
    return k + 1;
}

int NeuerNachfolger(TBaumDiagramm &b, const TKnotenentwurf &e)
{
    const int s = b.Stufeindex, k = b.Knotenindex;
    // At most stage 10, so that the child finds a stage array.
    if (s < 0 || s > b.Stufen || s > 10 || k < 1 || k > Anzahl(b, s) || !StufeGibtEs(b, s + 1))
        return 0;
    if (s + 1 > b.Stufen) {
        b.Stufen = s + 1;
        const int n = Wachse(b, s + 1);
        GibNeuenKnoten(b.Knoten[s + 1][n], k, e);
        return n;
    }
    const int m = Anzahl(b, s + 1);
    int p0 = 0;
    // Finds the last node whose parent is k or earlier, to keep a stage sorted by parent: with
    // parents 1, 1, 3 and k = 2, p0 is 2 and the new node at 3 gives 1, 1, 2, 3.
    for (int p = 1; p <= m; ++p)
        if (b.Knoten[s + 1][p].Mutter <= k)
            p0 = p;
    VerschiebeEltern(b, s + 2, p0 + 1, 1);
    const int n = Wachse(b, s + 1);
    SchiebeRunter(b, s + 1, n, p0 + 1);
    GibNeuenKnoten(b.Knoten[s + 1][p0 + 1], k, e);
    return p0 + 1;
}

QString Pfadtabellentext(const TBaumDiagramm &b)
{
    QString text;
    for (int p = 1; p <= b.Pfadegesamt; ++p) {
        for (int j = 0; j <= b.Stufen && j < b.Pfadfeld.size(); ++j)
            if (p < b.Pfadfeld[j].size())
                text += QString::number(b.Pfadfeld[j][p]) + QStringLiteral("  ");
        text += QStringLiteral("\n\r");
    }
    return text;
}

void UebertrageKnotendesign(TKnoten &ziel, const TKnoten &design, bool mitWK)
{
    ziel.zeichneok = design.zeichneok;
    ziel.Text = design.Text;
    ziel.Farbe = design.Farbe;
    ziel.FarbeRand = design.FarbeRand;
    ziel.TextWeiss = design.TextWeiss;
    ziel.TextQuer = design.TextQuer;
    ziel.Rechteck = design.Rechteck;
    ziel.ReserveInteger = design.ReserveInteger;
    if (mitWK) {
        ziel.Bruch1 = design.Bruch1;
        ziel.Bruch2 = design.Bruch2;
    }
}

TColor Komplementfarbe(TColor c)
{
    // The mask keeps 24 bits: 0x0000FF becomes 0xFFFF00, and a second call turns it back.
    return ~c & 0xFFFFFF;
}

int Kinderzahl(const TBaumDiagramm &b, int s, int k)
{
    const int t = s + 1;
    if (s < 0 || t >= b.Knoten.size() || t > 12)
        return 0;
    int n = 0;
    for (int j = 1; j <= b.KnotenjeStufe[t] && j < b.Knoten[t].size(); ++j)
        if (b.Knoten[t][j].Mutter == k)
            ++n;
    return n;
}

bool StarteBlinken(TBaumDiagramm &b, TBlinkspeicher &m)
{
    TKnoten *n = AktuellerKnoten(b);
    if (!n || m.laeuft)
        return false;
    m.Alttextweiss = n->TextWeiss;
    m.AltFarbKnoten = n->Farbe;
    m.AltZeichneok = n->zeichneok;
    n->Farbe = Komplementfarbe(n->Farbe);
    n->TextWeiss = !n->TextWeiss;
    n->zeichneok = true;
    if (b.Stufeindex > 0) {
        m.AltFarbPfad = n->FarbePfad;
        const TColor pfad = Komplementfarbe(n->FarbePfad);
        // A black branch would turn white, so it shows silver. Inverting silver again would not
        // give black; hence the end restores the saved colour.
        n->FarbePfad = pfad == clWhite ? clSilver : pfad;
    }
    m.laeuft = m.mach = true;
    return true;
}

bool BeendeBlinken(TBaumDiagramm &b, TBlinkspeicher &m)
{
    const bool wiederher = m.laeuft && m.mach;
    m.laeuft = m.mach = false;
    TKnoten *n = AktuellerKnoten(b);
    if (!wiederher || !n)
        return false;
    n->TextWeiss = m.Alttextweiss;
    n->Farbe = m.AltFarbKnoten;
    n->zeichneok = m.AltZeichneok;
    if (b.Stufeindex > 0)
        n->FarbePfad = m.AltFarbPfad;
    return true;
}
