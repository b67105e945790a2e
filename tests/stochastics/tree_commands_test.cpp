#include "stochastics/tree_commands.h"

#include "stochastics/designer_tree.h"
#include "support/designer_trees.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> Eltern(const TBaumDiagramm &b, int s)
{
    std::vector<int> m;
    for (int j = 1; j <= b.KnotenjeStufe[s]; ++j)
        m.push_back(b.Knoten[s][j].Mutter);
    return m;
}

std::vector<QString> Namen(const TBaumDiagramm &b, int s)
{
    std::vector<QString> n;
    for (int j = 1; j <= b.KnotenjeStufe[s]; ++j)
        n.push_back(b.Knoten[s][j].Text);
    return n;
}

// Every stage array holds its count, every parent exists, and there is one path per leaf.
void PruefeGestalt(TBaumDiagramm &b)
{
    BerechneBaum2(b);
    int blaetter = 0;
    for (int s = 1; s <= b.Stufen; ++s) {
        EXPECT_EQ(b.Knoten[s].size(), b.KnotenjeStufe[s] + 1) << s;
        EXPECT_GT(b.KnotenjeStufe[s], 0) << s;
        for (int j = 1; j <= b.KnotenjeStufe[s]; ++j) {
            const int m = b.Knoten[s][j].Mutter;
            EXPECT_TRUE(m >= 1 && m <= b.KnotenjeStufe[s - 1]) << s << '.' << j;
            blaetter += b.Knoten[s][j].Anzahlkinder == 0;
        }
    }
    EXPECT_EQ(b.Pfadegesamt, b.Stufen == 0 ? 1 : blaetter);
}

TKnotenentwurf Entwurf(const QString &text)
{
    TKnotenentwurf e;
    e.Text = text;
    e.Farbe = 0x00FF00;
    e.FarbePfad = 0x0000FF;
    return e;
}

TEST(Knotenbefehle, NewAppendsAndOpensTheNextStage)
{
    TBaumDiagramm b = BaumAusEltern({{1, 1}, {1, 1, 2}});
    // On stage 1 the parent is always the start node.
    b.Stufeindex = 1;
    EXPECT_TRUE(HaengeKnotenAn(b, 7, Entwurf("n")));
    EXPECT_EQ(Eltern(b, 1), (std::vector<int>{1, 1, 1}));
    // The place of a new stage: it opens and Stufen rises.
    b.Stufeindex = 3;
    EXPECT_TRUE(HaengeKnotenAn(b, 2, Entwurf("neu")));
    EXPECT_EQ(b.Stufen, 3);
    EXPECT_EQ(Eltern(b, 3), (std::vector<int>{2}));
    const TKnoten &k = b.Knoten[3][1];
    EXPECT_EQ(k.Text, QStringLiteral("neu"));
    EXPECT_TRUE(k.zeichneok);
    EXPECT_TRUE(k.Bruch1.isEmpty());
    EXPECT_EQ(k.FarbePfad, TColor(0x0000FF));
    // A parent that is no node of the stage above, and a stage beyond the next new one.
    EXPECT_FALSE(HaengeKnotenAn(b, 4, Entwurf("x")));
    b.Stufeindex = 5;
    EXPECT_FALSE(HaengeKnotenAn(b, 1, Entwurf("x")));
    PruefeGestalt(b);
}

TEST(Knotenbefehle, InsertTakesTheBranchOfTheNodeBefore)
{
    TBaumDiagramm b = BaumAusEltern({{1, 1}, {1, 1, 2}, {1, 2, 3}});
    b.Knoten[2][1].Bruch1 = QStringLiteral("1");
    b.Knoten[2][1].Bruch2 = QStringLiteral("3");
    b.Knoten[2][1].ReserveInteger = 1;
    b.Stufeindex = 2;
    b.Knotenindex = 2;
    TKnotenentwurf e = Entwurf("ein");
    e.verborgen = true;
    ASSERT_TRUE(FuegeKnotenEin(b, 1, e));
    EXPECT_EQ(Namen(b, 2), (std::vector<QString>{"2.1", "ein", "2.2", "2.3"}));
    const TKnoten &neu = b.Knoten[2][2];
    EXPECT_EQ(neu.Bruch1 + u'/' + neu.Bruch2, QStringLiteral("1/3"));
    EXPECT_EQ(neu.ReserveInteger, 1);
    EXPECT_FALSE(neu.zeichneok); // "Zeige" down, though the node before is shown
    // The children follow their parents one place down.
    EXPECT_EQ(Eltern(b, 3), (std::vector<int>{1, 3, 4}));

    // At position 1 there is no node before: an empty branch label.
    b.Knotenindex = 1;
    ASSERT_TRUE(FuegeKnotenEin(b, 1, Entwurf("erst")));
    EXPECT_TRUE(b.Knoten[2][1].Bruch1.isEmpty() && b.Knoten[2][1].Bruch2.isEmpty());
    EXPECT_EQ(b.Knoten[2][1].ReserveInteger, 0);
    EXPECT_EQ(b.Knoten[2][2].Text, QStringLiteral("2.1"));
    PruefeGestalt(b);
}

TEST(Knotenbefehle, DeleteRemovesTheSubtree)
{
    TBaumDiagramm b;
    SetzeBaum2Vorgaben(b);
    BerechneBaum2(b);
    b.Stufeindex = 1;
    b.Knotenindex = 1; // with two stages below it
    ASSERT_TRUE(LoescheKnoten(b));
    EXPECT_EQ(b.KnotenjeStufe[1], 1);
    EXPECT_EQ(b.KnotenjeStufe[2], 2);
    EXPECT_EQ(b.KnotenjeStufe[3], 4);
    EXPECT_EQ(Eltern(b, 2), (std::vector<int>{1, 1}));
    EXPECT_EQ(Eltern(b, 3), (std::vector<int>{1, 1, 2, 2}));
    EXPECT_EQ(b.Knoten[3][4].Bruch1, QStringLiteral("y")); // the nodes under the second A
    PruefeGestalt(b);
    EXPECT_EQ(b.Pfadegesamt, 4);

    // A leaf in the middle of a stage, and the start node, which stays.
    TBaumDiagramm c = BaumAusEltern({{1, 1, 1}, {1, 3}});
    c.Stufeindex = 1;
    c.Knotenindex = 2;
    ASSERT_TRUE(LoescheKnoten(c));
    EXPECT_EQ(Eltern(c, 2), (std::vector<int>{1, 2}));
    PruefeGestalt(c);
    c.Stufeindex = 0;
    c.Knotenindex = 1;
    EXPECT_FALSE(LoescheKnoten(c));
}

TEST(Knotenbefehle, DeletingTheOnlyNodeOfTheLastStageLowersTheStages)
{
    TBaumDiagramm b = BaumAusEltern({{1, 1}, {2}});
    b.Stufeindex = 2;
    b.Knotenindex = 1;
    ASSERT_TRUE(LoescheKnoten(b));
    EXPECT_EQ(b.Stufen, 1);
    EXPECT_EQ(b.KnotenjeStufe[2], 0);
    PruefeGestalt(b);
    // Down to the start node alone.
    b.Stufeindex = 1;
    for (int k : {2, 1}) {
        b.Knotenindex = k;
        ASSERT_TRUE(LoescheKnoten(b));
    }
    EXPECT_EQ(b.Stufen, 0);
    PruefeGestalt(b);
}

TEST(Strukturbefehle, SiblingAboveKeepsTheCurrentNode)
{
    TBaumDiagramm b = BaumAusEltern({{1, 1}, {1, 2}, {1, 1, 2}});
    b.Stufeindex = 2;
    b.Knotenindex = 1;
    EXPECT_EQ(NeuerKnotenOben(b, Entwurf("oben")), 1);
    EXPECT_EQ(Namen(b, 2), (std::vector<QString>{"oben", "2.1", "2.2"}));
    EXPECT_EQ(b.Knotenindex, 2);
    EXPECT_EQ(Eltern(b, 2), (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(Eltern(b, 3), (std::vector<int>{2, 2, 3}));
    PruefeGestalt(b);

    // On stage 1 the new node hangs at the start node.
    b.Stufeindex = 1;
    b.Knotenindex = 2;
    EXPECT_EQ(NeuerKnotenOben(b, Entwurf("o1")), 2);
    EXPECT_EQ(Eltern(b, 1), (std::vector<int>{1, 1, 1}));
    PruefeGestalt(b);
}

TEST(Strukturbefehle, SiblingBelowTheLastNodeAppends)
{
    TBaumDiagramm b = BaumAusEltern({{1, 1}, {1, 2}, {1, 1, 2}});
    b.Knoten[2][2].Bruch1 = QStringLiteral("b");
    b.Stufeindex = 2;
    b.Knotenindex = 2;
    TKnotenentwurf e = Entwurf("unten");
    e.gestrichelt = true;
    EXPECT_EQ(NeuerKnotenUnten(b, e), 3);
    EXPECT_EQ(Namen(b, 2), (std::vector<QString>{"2.1", "2.2", "unten"}));
    EXPECT_EQ(b.Knotenindex, 2);
    EXPECT_EQ(Eltern(b, 3), (std::vector<int>{1, 1, 2}));
    // A new node's branch: empty label and the designer's dash style.
    EXPECT_TRUE(b.Knoten[2][3].Bruch1.isEmpty());
    EXPECT_EQ(b.Knoten[2][3].ReserveInteger, 1);
    // Below the first node: the children of the later nodes move on.
    b.Knotenindex = 1;
    EXPECT_EQ(NeuerKnotenUnten(b, Entwurf("u1")), 2);
    EXPECT_EQ(Eltern(b, 3), (std::vector<int>{1, 1, 3}));
    PruefeGestalt(b);
}

TEST(Strukturbefehle, SuccessorGoesAfterTheChildrenOfTheNodesAbove)
{
    // Node 2 of stage 1 has one child; the next stage reads 1, 1, 2, 3 by parent.
    TBaumDiagramm b = BaumAusEltern({{1, 1, 1}, {1, 1, 2, 3}, {3, 4}});
    b.Stufeindex = 1;
    b.Knotenindex = 2;
    EXPECT_EQ(NeuerNachfolger(b, Entwurf("kind")), 4);
    EXPECT_EQ(Namen(b, 2), (std::vector<QString>{"2.1", "2.2", "2.3", "kind", "2.4"}));
    EXPECT_EQ(Eltern(b, 2), (std::vector<int>{1, 1, 2, 2, 3}));
    EXPECT_EQ(Eltern(b, 3), (std::vector<int>{3, 5}));
    EXPECT_EQ(b.Stufeindex, 1);
    EXPECT_EQ(b.Knotenindex, 2);
    PruefeGestalt(b);

    // On the last stage a new stage opens.
    b.Stufeindex = 3;
    b.Knotenindex = 2;
    EXPECT_EQ(NeuerNachfolger(b, Entwurf("tief")), 1);
    EXPECT_EQ(b.Stufen, 4);
    EXPECT_EQ(Eltern(b, 4), (std::vector<int>{2}));
    PruefeGestalt(b);
}

TEST(Strukturbefehle, NoStageBeyondTheTwelveArrays)
{
    // A chain down to stage 11: no successor there, and the loops over stage 12 find nothing.
    std::vector<std::vector<int>> kette(11, std::vector<int>{1});
    TBaumDiagramm b = BaumAusEltern(kette);
    b.Stufeindex = 11;
    b.Knotenindex = 1;
    EXPECT_EQ(NeuerNachfolger(b, Entwurf("zu tief")), 0);
    EXPECT_EQ(NeuerKnotenOben(b, Entwurf("o")), 1);
    EXPECT_EQ(NeuerKnotenUnten(b, Entwurf("u")), 3);
    b.Stufeindex = 12;
    EXPECT_FALSE(HaengeKnotenAn(b, 1, Entwurf("x")));
    b.Stufeindex = 11;
    b.Knotenindex = 3;
    EXPECT_TRUE(LoescheKnoten(b));
    PruefeGestalt(b);
    b.Stufeindex = 10;
    b.Knotenindex = 1;
    EXPECT_GT(NeuerNachfolger(b, Entwurf("n")), 0);
    PruefeGestalt(b);
}

TEST(Knotenbefehle, PathTableAsText)
{
    TBaumDiagramm b = BaumAusEltern({{1, 1}, {1, 1}});
    EXPECT_EQ(Pfadtabellentext(b), QStringLiteral("1  1  1  \n\r1  1  2  \n\r1  2  -1  \n\r"));
}

TEST(Knotendesign, PasteTakesTheLookAndOnlyOnRequestTheBranchLabel)
{
    TKnoten quelle;
    quelle.zeichneok = false;
    quelle.Text = QStringLiteral("K");
    quelle.Farbe = 0x112233;
    quelle.FarbeRand = 0x445566;
    quelle.FarbePfad = 0x778899;
    quelle.TextWeiss = quelle.TextQuer = quelle.Rechteck = true;
    quelle.ReserveInteger = 1;
    quelle.Bruch1 = QStringLiteral("1");
    quelle.Bruch2 = QStringLiteral("6");
    quelle.Mutter = 3;
    TKnoten ziel;
    ziel.Mutter = 1;
    ziel.zeichneok = true;
    ziel.Bruch1 = QStringLiteral("5");
    ziel.FarbePfad = clBlack;
    UebertrageKnotendesign(ziel, quelle, false);
    EXPECT_FALSE(ziel.zeichneok);
    EXPECT_EQ(ziel.Farbe, quelle.Farbe);
    EXPECT_EQ(ziel.FarbeRand, quelle.FarbeRand);
    EXPECT_TRUE(ziel.TextWeiss && ziel.TextQuer && ziel.Rechteck);
    EXPECT_EQ(ziel.ReserveInteger, 1);
    EXPECT_EQ(ziel.Bruch1, QStringLiteral("5"));
    EXPECT_EQ(ziel.Mutter, 1);
    EXPECT_EQ(ziel.FarbePfad, clBlack);
    UebertrageKnotendesign(ziel, quelle, true);
    EXPECT_EQ(ziel.Bruch1 + u'/' + ziel.Bruch2, QStringLiteral("1/6"));
}

TEST(Knotendesign, BlinkInvertsAndRestores)
{
    TBaumDiagramm b;
    SetzeBaum2Vorgaben(b);
    TKnoten &k = b.Knoten[1][1];
    k.Farbe = clWhite;
    k.FarbePfad = clBlack;
    k.zeichneok = false;
    TBlinkspeicher m;
    ASSERT_TRUE(StarteBlinken(b, m));
    EXPECT_EQ(k.Farbe, clBlack);
    EXPECT_EQ(k.FarbePfad, clSilver); // a black branch does not vanish
    EXPECT_TRUE(k.zeichneok);
    EXPECT_TRUE(k.TextWeiss);
    EXPECT_FALSE(StarteBlinken(b, m)); // a second press changes nothing
    EXPECT_EQ(k.Farbe, clBlack);
    ASSERT_TRUE(BeendeBlinken(b, m));
    EXPECT_EQ(k.Farbe, clWhite);
    EXPECT_EQ(k.FarbePfad, clBlack);
    EXPECT_FALSE(k.zeichneok);
    EXPECT_FALSE(k.TextWeiss);
    EXPECT_FALSE(m.laeuft);
    EXPECT_FALSE(BeendeBlinken(b, m));

    // The start node has no branch: only its fill turns.
    b.Stufeindex = 0;
    b.Knotenindex = 1;
    b.Knoten[0][1].FarbePfad = 0x123456;
    ASSERT_TRUE(StarteBlinken(b, m));
    EXPECT_EQ(b.Knoten[0][1].Farbe, clBlack);
    EXPECT_EQ(b.Knoten[0][1].FarbePfad, TColor(0x123456));
    BeendeBlinken(b, m);
    // No node on the place of a new stage.
    b.Stufeindex = 4;
    EXPECT_FALSE(StarteBlinken(b, m));
}

} // namespace
