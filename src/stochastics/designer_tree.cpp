#include "stochastics/designer_tree.h"

#include <algorithm>
#include <vector>

namespace {

// One child under every node of the stage above: label, branch label, fill, label style.
struct TKindmuster
{
    const char *text, *zaehler, *nenner;
    TColor farbe;
    bool quer, weiss;
};

// A stage of a prepared tree: the children repeated under each parent in order, and the
// parents whose children carry the plain branch texts "x" and "y" instead.
struct TStufenmuster
{
    std::vector<TKindmuster> kinder;
    std::vector<int> xyEltern;
};

struct TVorlage
{
    double schritty;
    // The default tree draws the branches of the first path orange.
    bool ersterPfadFarbig;
    std::vector<TStufenmuster> stufen;
};

constexpr TColor kOrange = 0x0080FF;

const TStufenmuster kZweiA = {{{"A", "2", "5", 0x00FF00, false, false}, {"A", "3", "5", 0x0000FF, true, true}}, {}};
const TStufenmuster kZweiB = {{{"B", "1", "2", 0xFF80FF, false, false}, {"B", "1", "2", 0xFF8080, true, true}}, {}};
const TStufenmuster kZweiC = {{{"C", "1", "2", 0xD9D5D5, false, false}, {"C", "1", "2", 0x62E5FF, true, false}}, {4}};
const TStufenmuster kZweiD = {{{"D", "1", "2", 0x80FF80, false, false}, {"D", "1", "2", 0xB0B0FF, true, false}},
                              {4, 8}};

// Index 0 is the default tree, 1..4 the templates of the list.
const TVorlage &Vorlage(int nummer)
{
    static const TVorlage vorlagen[] = {
        {1.0,
         true,
         {kZweiA, kZweiB, {{{"s", "1", "2", 0xD9D5D5, false, false}, {"g", "1", "2", 0x62E5FF, false, false}}, {4}}}},
        {2.0, false, {kZweiA, kZweiB}},
        {1.0,
         false,
         {{{{"A", "2", "5", 0x00FF00, false, false},
            {"B", "1", "5", 0x0000FF, false, true},
            {"C", "2", "5", 0xFF0000, false, true}},
           {}},
          {{{"D", "1", "3", 0xFF80FF, false, false},
            {"E", "1", "3", 0xFF8080, true, true},
            {"F", "1", "3", 0x80FF80, true, false}},
           {}}}},
        {1.0, false, {kZweiA, kZweiB, kZweiC}},
        {1.0, false, {kZweiA, kZweiB, kZweiC, kZweiD}},
    };
    return vorlagen[nummer];
}

TKnoten NeuerKnoten(int mutter, const QString &text, TColor farbe)
{
    TKnoten k;
    k.Mutter = mutter;
    k.zeichneok = true;
    k.Rechteck = false;
    k.FarbeRand = clBlack;
    k.FarbePfad = clBlack;
    k.Farbe = farbe;
    k.Text = text;
    k.KRect = TRect{-10, -10, -5, -5};
    return k;
}

void Lege(TBaumDiagramm &b, const TVorlage &v)
{
    b.DickePfad = 3;
    b.aktuellerPfad = true;
    b.startlinksx = 0;
    b.startlinksy = 3.5;
    b.startobenx = 5.5;
    b.startobeny = 7.5;
    b.schrittx = 2.0;
    b.schritty = v.schritty;
    b.radx = 0.275;
    b.rady = 0.275;
    b.waagerecht = true;
    b.alleK = false;
    b.alleP = false;
    b.Stufeindex = 1;
    b.Knotenindex = 1;
    b.pfadwaagerecht = 0;
    b.pfadwaag = false;
    b.Stufen = int(v.stufen.size());

    b.Knoten.clear();
    b.Knoten.resize(kBaumStufen);
    for (int s = 0; s <= kBaumStufen; ++s)
        b.KnotenjeStufe[s] = 0;
    b.KnotenjeStufe[0] = 1;
    b.Knoten[0].resize(1);
    b.Knoten[0].append(NeuerKnoten(-1, QStringLiteral("Start"), clWhite));
    for (int s = 1; s < kBaumStufen; ++s)
        b.Knoten[s].resize(1);
    for (int s = 1; s <= b.Stufen; ++s) {
        const TStufenmuster &m = v.stufen[std::size_t(s - 1)];
        for (int eltern = 1; eltern <= b.KnotenjeStufe[s - 1]; ++eltern) {
            const bool xy = std::find(m.xyEltern.begin(), m.xyEltern.end(), eltern) != m.xyEltern.end();
            for (std::size_t i = 0; i < m.kinder.size(); ++i) {
                const TKindmuster &kind = m.kinder[i];
                TKnoten k = NeuerKnoten(eltern, QString::fromUtf8(kind.text), kind.farbe);
                k.TextQuer = kind.quer;
                k.TextWeiss = kind.weiss;
                if (xy && i < 2) {
                    k.Bruch1 = i == 0 ? QStringLiteral("x") : QStringLiteral("y");
                } else {
                    k.Bruch1 = QString::fromUtf8(kind.zaehler);
                    k.Bruch2 = QString::fromUtf8(kind.nenner);
                }
                if (v.ersterPfadFarbig && b.Knoten[s].size() == 1)
                    k.FarbePfad = kOrange;
                b.Knoten[s].append(k);
            }
        }
        b.KnotenjeStufe[s] = qint32(b.Knoten[s].size() - 1);
    }
}

// Row `s` of the path table, or null outside it.
QList<qint32> *Zeile(TBaumDiagramm &b, int s)
{
    return s >= 0 && s < b.Pfadfeld.size() ? &b.Pfadfeld[s] : nullptr;
}

// Every node below stage 1 has a parent of the stage above, and the parents do not fall
// along a stage: the children of each node stand together, in the order of their parents.
// Every tree the designer builds is so.
template <class Anzahl>
bool ElternGeordnet(const TBaumDiagramm &b, int S, Anzahl anzahl)
{
    for (int s = 2; s <= S; ++s) {
        int vorige = 1;
        for (int k = 1; k <= anzahl(s); ++k) {
            const int mutter = b.Knoten[s][k].Mutter;
            if (mutter < vorige || mutter > anzahl(s - 1))
                return false;
            vorige = mutter;
        }
    }
    return true;
}

// The path table of an ordered tree in one walk from the root: the leaves in the order of
// their nodes stage by stage, which is the order the insertion of the early ends gives. Each
// column is written once.
template <class Anzahl>
void LegePfadeDerReiheNach(TBaumDiagramm &b, int S, Anzahl anzahl)
{
    auto &F = b.Pfadfeld;
    const int P = b.Pfadegesamt;
    // The first child of each node (children of one parent stand together).
    std::vector<std::vector<int>> erstesKind(std::size_t(S) + 1);
    for (int s = 1; s < S; ++s) {
        std::vector<int> &erstes = erstesKind[std::size_t(s)];
        erstes.assign(std::size_t(anzahl(s)) + 2, 0);
        for (int k = anzahl(s + 1); k >= 1; --k)
            erstes[std::size_t(b.Knoten[s + 1][k].Mutter)] = k;
    }
    int pfad[kBaumStufen + 1] = {};
    int p = 0;
    const auto besuche = [&](auto &selbst, int s, int j) -> void {
        pfad[s] = j;
        const int kinder = s < S ? b.Knoten[s][j].Anzahlkinder : 0;
        if (kinder == 0) {
            if (++p > P)
                return;
            F[0][p] = b.Knoten[1][pfad[1]].Mutter;
            for (int r = 1; r <= S; ++r)
                F[r][p] = r <= s ? pfad[r] : -1;
            return;
        }
        const int erstes = erstesKind[std::size_t(s)][std::size_t(j)];
        for (int k = erstes; k < erstes + kinder; ++k)
            selbst(selbst, s + 1, k);
    };
    for (int j = 1; j <= anzahl(1); ++j)
        besuche(besuche, 1, j);
}

} // namespace

void SetzeBaum2Vorgaben(TBaumDiagramm &b)
{
    Lege(b, Vorlage(0));
}

void SetzeVorlage(TBaumDiagramm &b, int nummer)
{
    if (nummer >= 1 && nummer <= 4)
        Lege(b, Vorlage(nummer));
}

bool KnotenGibtEs(const TBaumDiagramm &b, int stufe, int knoten)
{
    return stufe >= 0 && stufe < kBaumStufen && stufe < b.Knoten.size() && knoten >= 1
           && knoten <= b.KnotenjeStufe[stufe] && knoten < b.Knoten[stufe].size();
}

TKnoten *AktuellerKnoten(TBaumDiagramm &b)
{
    if (!KnotenGibtEs(b, b.Stufeindex, b.Knotenindex))
        return nullptr;
    return &b.Knoten[b.Stufeindex][b.Knotenindex];
}

void FuegePfadEin(TBaumDiagramm &b, int zeile, int spalte, int wert)
{
    QList<qint32> *z = Zeile(b, zeile);
    if (spalte <= 0 || !z || spalte >= z->size())
        return;
    const int letzte = std::min<int>(b.Pfadegesamt, int(z->size()) - 1);
    for (int i = letzte; i > spalte; --i)
        (*z)[i] = (*z)[i - 1];
    (*z)[spalte] = wert;
}

void BerechneBaum2(TBaumDiagramm &b)
{
    if (b.Knoten.isEmpty())
        return;
    // The counts as far as the stage arrays hold nodes.
    const int S = std::clamp<int>(b.Stufen, 0, std::min<int>(kBaumStufen, int(b.Knoten.size())) - 1);
    auto anzahl = [&](int s) {
        return std::clamp<int>(b.KnotenjeStufe[s], 0, std::max<int>(0, int(b.Knoten[s].size()) - 1));
    };
    // Children, counted in one pass over each stage.
    if (b.Knoten[0].size() > 1)
        b.Knoten[0][1].Anzahlkinder = 0;
    for (int s = 1; s < S; ++s) {
        std::vector<int> kinder(std::size_t(anzahl(s)) + 1, 0);
        for (int k = 1; k <= anzahl(s + 1); ++k) {
            const int mutter = b.Knoten[s + 1][k].Mutter;
            if (mutter >= 1 && mutter <= anzahl(s))
                ++kinder[std::size_t(mutter)];
        }
        for (int j = 1; j <= anzahl(s); ++j)
            b.Knoten[s][j].Anzahlkinder = kinder[std::size_t(j)];
    }
    if (S >= 1)
        for (int j = 1; j <= anzahl(S); ++j)
            b.Knoten[S][j].Anzahlkinder = 0;
    // One path per end node.
    int P = 1;
    if (S == 1) {
        P = anzahl(1);
    } else if (S >= 2) {
        P = 0;
        for (int j = 1; j <= anzahl(S - 1); ++j)
            P += std::max(0, b.Knoten[S - 1][j].Anzahlkinder);
        for (int s = 1; s < S; ++s)
            for (int j = 1; j <= anzahl(s); ++j)
                P += b.Knoten[s][j].Anzahlkinder == 0;
    }
    b.Pfadegesamt = P;

    b.Pfadfeld.clear();
    if (S == 0) {
        b.Pfadfeld = QList<QList<qint32>>(3, QList<qint32>(3, 0));
        b.Pfadfeld[0][1] = 1;
        return;
    }
    b.Pfadfeld = QList<QList<qint32>>(S + 1, QList<qint32>(P + 1, 0));
    auto &F = b.Pfadfeld;

    if (ElternGeordnet(b, S, anzahl)) {
        LegePfadeDerReiheNach(b, S, anzahl);
        return;
    }

    // A tree whose parents are out of order (only a damaged document holds one): the end
    // nodes in their order, then every path that ends early inserted where its node falls.
    // The end nodes of the last stage.
    for (int j = 1; j <= std::min(anzahl(S), P); ++j) {
        F[S][j] = j;
        F[S - 1][j] = b.Knoten[S][j].Mutter;
    }

    // The paths that end above the last stage, stage by stage upward.
    for (int s = S - 1; s >= 1; --s) {
        for (int k = 1; k <= anzahl(s); ++k) {
            if (std::find(F[s].begin() + 1, F[s].end(), k) != F[s].end())
                continue;
            int c = 0;
            if (P >= 1 && k < F[s][1]) {
                c = 1;
            } else {
                for (int i = 2; i <= P; ++i)
                    if (F[s][i - 1] < k && (k < F[s][i] || F[s][i] == 0)) {
                        c = i;
                        break;
                    }
            }
            if (c == 0)
                continue;
            FuegePfadEin(b, s, c, k);
            for (int r = s + 1; r <= S; ++r)
                FuegePfadEin(b, r, c, -1);
        }
        for (int p = 1; p <= P; ++p) {
            const int knoten = F[s][p];
            if (knoten >= 1 && knoten <= anzahl(s))
                F[s - 1][p] = b.Knoten[s][knoten].Mutter;
        }
    }
}
