/*
 * Checks the tree as plain data, without windows or drawing. BerechneBaum2 turns the parent
 * numbers of the nodes into child counts and a path table with one column per leaf, and the tests
 * compare that table with ones written out by hand. Others feed in damaged counts, or check the
 * default tree and the four templates. Most trees come from BaumAusEltern, which builds them from
 * lists of parents. Nodes and paths count from 1, so index 0 of their arrays stays out of the
 * comparisons.
 */
#include "stochastics/designer_tree.h"

#include "support/designer_trees.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Zeilen = std::vector<std::vector<int>>;


// The rows of the path table from the last stage up to stage 0, columns 1..Pfadegesamt.
Zeilen Tabelle(const TBaumDiagramm &b)
{
    Zeilen z;
    // Runs from the last stage to the start node, so a table in a test reads from the leaves at
    // the top to the root at the bottom.
    for (int s = b.Stufen; s >= 0; --s) {
        std::vector<int> zeile;
        for (int p = 1; p <= b.Pfadegesamt; ++p)
            zeile.push_back(b.Pfadfeld[s][p]);
        z.push_back(zeile);
    }
    return z;
}

// A tree given by its parents, with the path table expected for it.
struct TPfadfall
{
    const char *name;
    // One list per stage from stage 1 on; entry n is the parent of node n on the stage before. In
    // {{1, 1}, {1, 1}} both nodes of stage 2 hang at node 1.1.
    std::vector<std::vector<int>> eltern;
    int pfade;
    // Each column is one path. The entry is the node it passes on that stage, or -1 where the path
    // has already ended.
    Zeilen tabelle; // last stage first
};

// Take {{1, 1}, {1, 1}}: the leaves are 2.1, 2.2 and 1.2, which gives three columns. The first two
// pass node 1.1. The third passes node 1.2 and has -1 on stage 2, because it ends at stage 1.
TEST(Pfadtabelle, OnePathPerLeafInTheOrderOfTheLeaves)
{
    const TPfadfall faelle[] = {
        {"one stage", {{1, 1, 1}}, 3, {{1, 2, 3}, {1, 1, 1}}},
        {"second stage-1 node is a leaf", {{1, 1}, {1, 1}}, 3, {{1, 2, -1}, {1, 1, 2}, {1, 1, 1}}},
        {"leaf between two subtrees", {{1, 1, 1}, {1, 3}}, 3, {{1, -1, 2}, {1, 2, 3}, {1, 1, 1}}},
        {"first path ends at stage 1, the last runs deepest",
         {{1, 1}, {2, 2}, {1}},
         3,
         {{-1, 1, -1}, {-1, 1, 2}, {1, 2, 2}, {1, 1, 1}}},
        {"until-type tree", {{1, 1}, {2, 2}, {2, 2}}, 4, {{-1, -1, 1, 2}, {-1, 1, 2, 2}, {1, 2, 2, 2}, {1, 1, 1, 1}}},
    };
    for (const TPfadfall &f : faelle) {
        TBaumDiagramm b = BaumAusEltern(f.eltern);
        BerechneBaum2(b);
        EXPECT_EQ(b.Pfadegesamt, f.pfade) << f.name;
        EXPECT_EQ(Tabelle(b), f.tabelle) << f.name;
    }
}

// In the case with parents out of order, node 3.1 hangs at 2.4 and that at 1.4, so its column
// reads 1, 4, 4, 1. The leaves 2.1 and 1.2 come first, then the nodes of stage 3 in their own
// order 1 to 4, although their parents run 4, 2, 3, 2.
TEST(Pfadtabelle, ThreeStagesOfFourNodesKeepTheirPathOrder)
{
    // Early ends at every stage between full paths, and parents out of order (a damaged
    // document), which keep the order the end nodes give.
    const TPfadfall faelle[] = {
        {"ends at stages 1 and 2 between full paths",
         {{1, 1, 1, 1}, {1, 1, 3, 4}, {2, 2, 3, 4}},
         6,
         {{-1, 1, 2, -1, 3, 4}, {1, 2, 2, -1, 3, 4}, {1, 1, 1, 2, 3, 4}, {1, 1, 1, 1, 1, 1}}},
        {"first and last stage-1 nodes are leaves",
         {{1, 1, 1, 1}, {2, 2, 3, 3}, {1, 2, 3, 4}},
         6,
         {{-1, 1, 2, 3, 4, -1}, {-1, 1, 2, 3, 4, -1}, {1, 2, 2, 3, 3, 4}, {1, 1, 1, 1, 1, 1}}},
        {"every node of stage 2 under one parent",
         {{1, 1, 1, 1}, {4, 4, 4, 4}, {1, 1, 4, 4}},
         9,
         {{-1, -1, -1, 1, 2, -1, -1, 3, 4}, {-1, -1, -1, 1, 1, 2, 3, 4, 4}, {1, 2, 3, 4, 4, 4, 4, 4, 4},
          {1, 1, 1, 1, 1, 1, 1, 1, 1}}},
        {"parents out of order",
         {{1, 1, 1, 1}, {1, 1, 3, 4}, {4, 2, 3, 2}},
         6,
         {{-1, -1, 1, 2, 3, 4}, {1, -1, 4, 2, 3, 2}, {1, 2, 4, 1, 3, 1}, {1, 1, 1, 1, 1, 1}}},
    };
    for (const TPfadfall &f : faelle) {
        TBaumDiagramm b = BaumAusEltern(f.eltern);
        BerechneBaum2(b);
        EXPECT_EQ(b.Pfadegesamt, f.pfade) << f.name;
        EXPECT_EQ(Tabelle(b), f.tabelle) << f.name;
    }
}

// Without any stage below it the start node is itself the leaf, so the count is 1 and not 0.
TEST(Pfadtabelle, StartNodeAloneIsOnePath)
{
    TBaumDiagramm b = BaumAusEltern({});
    BerechneBaum2(b);
    EXPECT_EQ(b.Pfadegesamt, 1);
    ASSERT_EQ(b.Pfadfeld.size(), 3);
    EXPECT_EQ(b.Pfadfeld[0][1], 1);
}

// The parents 1, 1, 3 on stage 2 give the nodes of stage 1 the counts 2, 0 and 1. Old counts must
// be cleared on the last stage too, where no child would ever correct them.
TEST(Pfadtabelle, ChildCountsFollowTheParents)
{
    TBaumDiagramm b = BaumAusEltern({{1, 1, 1}, {1, 1, 3}});
    b.Knoten[2][1].Anzahlkinder = 7; // a stale count of the last stage
    BerechneBaum2(b);
    EXPECT_EQ(b.Knoten[1][1].Anzahlkinder, 2);
    EXPECT_EQ(b.Knoten[1][2].Anzahlkinder, 0);
    EXPECT_EQ(b.Knoten[1][3].Anzahlkinder, 1);
    EXPECT_EQ(b.Knoten[2][1].Anzahlkinder, 0);
}

TEST(Pfadtabelle, InsertShiftsRightAndDropsTheLastEntry)
{
    TBaumDiagramm b = BaumAusEltern({{1, 1, 1}});
    BerechneBaum2(b);
    // The arguments are stage, path and node. The row 0, 1, 2, 3 becomes 0, 1, 9, 2: the entries
    // from column 2 on move right and the 3 falls out, so the row keeps its length.
    FuegePfadEin(b, 1, 2, 9);
    EXPECT_EQ(b.Pfadfeld[1], (QList<qint32>{0, 1, 9, 2}));
    FuegePfadEin(b, 1, 0, 5); // column 0 holds no path
    FuegePfadEin(b, 7, 1, 5); // no such row
    FuegePfadEin(b, 1, 4, 5); // no such column
    EXPECT_EQ(b.Pfadfeld[1], (QList<qint32>{0, 1, 9, 2}));
}

TEST(Pfadtabelle, DamagedCountsStayInsideTheStageArrays)
{
    // Counts and stages beyond the nodes a file holds, and a parent that names no node.
    TBaumDiagramm b = BaumAusEltern({{1, 1}, {1, 5}});
    // Stage 2 holds two nodes, so a count of 40 would lead far past the end of its array.
    // PruefeDesignerbaum lowers it to 2.
    b.KnotenjeStufe[2] = 40;
    b.KnotenjeStufe[12] = 3;
    b.Stufen = 30;
    PruefeDesignerbaum(b);
    EXPECT_EQ(b.Stufen, 11);
    EXPECT_EQ(b.KnotenjeStufe[2], 2);
    EXPECT_EQ(b.KnotenjeStufe[12], 0);
    BerechneBaum2(b);
    // Eleven stages and the start node's row make twelve rows.
    EXPECT_EQ(b.Pfadfeld.size(), 12);
    b.Knoten.resize(3); // a record no reader would give
    b.Stufen = 11;
    // Called without PruefeDesignerbaum before it, so BerechneBaum2 itself must stop at the three
    // stages that exist, though Stufen still says 11.
    BerechneBaum2(b);
    EXPECT_EQ(b.Pfadfeld.size(), 3);
}

TEST(Designerbaum, DefaultTreeHasEightPathsAndTheDocumentedNodes)
{
    TBaumDiagramm b;
    // Set beforehand to show that SetzeBaum2Vorgaben leaves the node line width alone.
    b.DickeKnoten = 7;
    SetzeBaum2Vorgaben(b);
    BerechneBaum2(b);
    EXPECT_EQ(b.Pfadegesamt, 8);
    // Each node has two children, so the leaves double per stage: 2, 4, 8. Path 5, for example,
    // runs from the start node through 1.2 and 2.3 to 3.5.
    EXPECT_EQ(Tabelle(b), (Zeilen{{1, 2, 3, 4, 5, 6, 7, 8},
                                  {1, 1, 2, 2, 3, 3, 4, 4},
                                  {1, 1, 1, 1, 2, 2, 2, 2},
                                  {1, 1, 1, 1, 1, 1, 1, 1}}));
    EXPECT_EQ(b.DickeKnoten, 7);
    EXPECT_EQ(b.Stufeindex, 1);
    EXPECT_EQ(b.Knotenindex, 1);
    const TKnoten &start = b.Knoten[0][1];
    EXPECT_EQ(start.Text, QStringLiteral("Start"));
    // The start node has no parent, and -1 cannot be mistaken for a node number.
    EXPECT_EQ(start.Mutter, -1);
    EXPECT_EQ(start.Farbe, clWhite);
    // The first path is orange, the others black.
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(b.Knoten[s][1].FarbePfad, TColor(0x0080FF)) << s;
        EXPECT_EQ(b.Knoten[s][2].FarbePfad, clBlack) << s;
    }
    const TKnoten &a2 = b.Knoten[1][2];
    EXPECT_TRUE(a2.TextQuer && a2.TextWeiss);
    EXPECT_EQ(a2.Farbe, TColor(0x0000FF));
    EXPECT_EQ(a2.Bruch1 + u'/' + a2.Bruch2, QStringLiteral("3/5"));
    EXPECT_EQ(b.Knoten[3][5].Text, QStringLiteral("s"));
    EXPECT_EQ(b.Knoten[3][7].Bruch1, QStringLiteral("x"));
    EXPECT_TRUE(b.Knoten[3][8].Bruch2.isEmpty());
    EXPECT_EQ(b.Knoten[3][8].Farbe, TColor(0x62E5FF));
    for (int s = 0; s <= 3; ++s)
        for (int n = 1; n <= b.KnotenjeStufe[s]; ++n) {
            EXPECT_TRUE(b.Knoten[s][n].zeichneok);
            // Nodes that have not been drawn yet carry this rectangle at negative coordinates,
            // outside the picture; drawing replaces it.
            EXPECT_EQ(b.Knoten[s][n].KRect, (TRect{-10, -10, -5, -5}));
        }
    // The array has room for every possible stage, however few the tree uses.
    EXPECT_EQ(b.Knoten.size(), kBaumStufen);
}

// The measures one template must produce.
struct TVorlagenfall
{
    int nummer;
    int stufen;
    // Node counts starting with the start node on stage 0, so there is one entry more than stages.
    std::vector<int> knoten;
    double schritty;
    int pfade;
};

// Each template must replace a tree completely. The loop therefore plants a straight path and
// surplus nodes on stage 5 first, and both must be gone afterwards.
TEST(Designerbaum, TemplatesBuildTheirTrees)
{
    const TVorlagenfall faelle[] = {
        {1, 2, {1, 2, 4}, 2.0, 4},
        {2, 2, {1, 3, 9}, 1.0, 9},
        {3, 3, {1, 2, 4, 8}, 1.0, 8},
        {4, 4, {1, 2, 4, 8, 16}, 1.0, 16},
    };
    for (const TVorlagenfall &f : faelle) {
        TBaumDiagramm b;
        SetzeBaum2Vorgaben(b);
        b.pfadwaag = true;
        b.Knoten[5].resize(4); // left over from an earlier tree
        SetzeVorlage(b, f.nummer);
        BerechneBaum2(b);
        EXPECT_EQ(b.Stufen, f.stufen) << f.nummer;
        // KnotenjeStufe has one entry more than Knoten, hence the comparison with <= here and with
        // < in the next loop. Stages the template does not use must count 0.
        for (int s = 0; s <= kBaumStufen; ++s)
            EXPECT_EQ(b.KnotenjeStufe[s], s < int(f.knoten.size()) ? f.knoten[std::size_t(s)] : 0) << f.nummer << s;
        // An unused stage keeps a single entry, the idle index 0; stage 5 thus shrinks from four
        // entries to one.
        for (int s = 0; s < kBaumStufen; ++s)
            EXPECT_EQ(b.Knoten[s].size(), b.KnotenjeStufe[s] + 1) << f.nummer << s;
        EXPECT_DOUBLE_EQ(b.schritty, f.schritty) << f.nummer;
        EXPECT_EQ(b.Pfadegesamt, f.pfade) << f.nummer;
        EXPECT_FALSE(b.pfadwaag);
        // The default tree that was there before has an orange first path; templates start with
        // black branches.
        for (int s = 1; s <= f.stufen; ++s)
            EXPECT_EQ(b.Knoten[s][1].FarbePfad, clBlack) << f.nummer;
    }
}

TEST(Designerbaum, TemplateBranchLabels)
{
    TBaumDiagramm b;
    // Applied to a tree without defaults, and later twice more to the same tree, so no template
    // may rely on what it finds.
    SetzeVorlage(b, 2);
    EXPECT_EQ(b.Knoten[1][1].Bruch1 + u'/' + b.Knoten[1][1].Bruch2, QStringLiteral("2/5"));
    EXPECT_EQ(b.Knoten[1][2].Bruch1 + u'/' + b.Knoten[1][2].Bruch2, QStringLiteral("1/5"));
    EXPECT_EQ(b.Knoten[1][3].Bruch1 + u'/' + b.Knoten[1][3].Bruch2, QStringLiteral("2/5"));
    EXPECT_EQ(b.Knoten[2][6].Text, QStringLiteral("F"));
    // Three children per node: nodes 4 to 6 of stage 2 hang at node 2.
    EXPECT_EQ(b.Knoten[2][6].Mutter, 2);

    // Template 3: the last two branches read "x" and "y" without denominator.
    SetzeVorlage(b, 3);
    EXPECT_EQ(b.Knoten[3][6].Bruch2, QStringLiteral("2"));
    EXPECT_EQ(b.Knoten[3][7].Bruch1, QStringLiteral("x"));
    EXPECT_EQ(b.Knoten[3][8].Bruch1, QStringLiteral("y"));
    EXPECT_TRUE(b.Knoten[3][7].Bruch2.isEmpty() && b.Knoten[3][8].Bruch2.isEmpty());
    EXPECT_EQ(b.Knoten[3][8].Text, QStringLiteral("C"));
    EXPECT_TRUE(b.Knoten[3][8].TextQuer);

    // Template 4: "x" and "y" under stage-3 nodes 4 and 8.
    SetzeVorlage(b, 4);
    for (int n : {7, 15})
        EXPECT_EQ(b.Knoten[4][n].Bruch1, QStringLiteral("x")) << n;
    for (int n : {8, 16})
        EXPECT_EQ(b.Knoten[4][n].Bruch1, QStringLiteral("y")) << n;
    // Node 9 is the first child of stage-3 node 5, as each node here has two children.
    EXPECT_EQ(b.Knoten[4][9].Bruch1 + u'/' + b.Knoten[4][9].Bruch2, QStringLiteral("1/2"));
    EXPECT_EQ(b.Knoten[4][16].Farbe, TColor(0xB0B0FF));
    EXPECT_EQ(b.Knoten[3][7].Bruch1, QStringLiteral("x"));
}

} // namespace
