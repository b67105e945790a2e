#include "painter/designer_tree_layout.h"
#include "painter/line_primitives.h"
#include "painter/painter_sections.h"
#include "stochastics/designer_tree.h"
#include "support/designer_trees.h"

#include "../painter/painter_fixture.h"
#include "platform/core/numbers.h"

#include <QColor>

namespace {

class DesignerbaumTest : public PainterTest
{
protected:
    void SetUp() override
    {
        PainterTest::SetUp();
        m_baum = Baumdiagramm2;
        // 0..10 cm on 1001 pixels: 100 pixels per cm.
        Neu(0, 10, 10, 0);
        einstellungen_.Bildschirm = true;
    }
    void TearDown() override
    {
        Baumdiagramm2 = m_baum;
        PainterTest::TearDown();
    }

    void Neu(int u1, int u2, int v1, int v2)
    {
        Fenster(u1, u2, v1, v2, 1000, 1000);
        bild_->Canvas.Brush.Color = clWhite;
        bild_->Canvas.FillRect(TRect{0, 0, 1001, 1001});
        texte_.clear();
        Kontext().Textprotokoll = &texte_;
    }

    void Zeichne(const TBaumDiagramm &b)
    {
        Baumdiagramm2 = b;
        ZeichneBaum2(*kontext_);
    }

    QStringList Texte() const
    {
        QStringList l;
        for (const auto &[p, t] : texte_)
            l.append(t);
        return l;
    }

    int Anzahl(TColor farbe)
    {
        const QRgb gesucht = ColorToQColor(farbe).rgb();
        int n = 0;
        const QImage &bild = Bild();
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                n += (bild.pixel(x, y) & 0xFFFFFF) == (gesucht & 0xFFFFFF);
        return n;
    }

    // The dark pixels of column x around row y.
    int DickeBei(int x, int y)
    {
        int n = 0;
        for (int dy = -20; dy <= 20; ++dy)
            n += QColor(Bild().pixel(x, y + dy)).lightness() < 128;
        return n;
    }

    std::vector<std::pair<QPoint, QString>> texte_;

private:
    TBaumDiagramm m_baum;
};

TEST_F(DesignerbaumTest, CentredLayoutPutsParentsBetweenTheirOutermostChildren)
{
    // Two stage-1 nodes, two children under the first: three paths, the third ends at stage 1.
    const TBaumDiagramm b = BaumAusEltern({{1, 1}, {1, 1}});
    ASSERT_EQ(b.Pfadegesamt, 3);
    const TBaum2Lage l = PositioniereBaum2(b, 0);
    const double y = b.startlinksy, d = b.schritty;
    EXPECT_DOUBLE_EQ(l.Punkt[2][1].y, y + d);
    EXPECT_DOUBLE_EQ(l.Punkt[2][2].y, y);
    EXPECT_DOUBLE_EQ(l.Punkt[2][2].x, 2 * b.schrittx);
    EXPECT_TRUE(l.Zeichnet(b, 1, 1));
    EXPECT_DOUBLE_EQ(l.Punkt[1][1].y, y + d / 2);
    EXPECT_FALSE(l.Zeichnet(b, 1, 2)); // node 1 again
    EXPECT_TRUE(l.Zeichnet(b, 1, 3));
    EXPECT_DOUBLE_EQ(l.Punkt[1][3].y, y - d);
    EXPECT_FALSE(l.Zeichnet(b, 2, 3)); // the path has ended
    EXPECT_DOUBLE_EQ(l.Punkt[0][1].x, b.startlinksx);
    EXPECT_DOUBLE_EQ(l.Punkt[0][1].y, y);
}

TEST_F(DesignerbaumTest, UntilTypeTreeDrawsTheDeeperPathStraight)
{
    // Path 1 ends at stage 1, the last path reaches stage 3.
    TBaumDiagramm b = BaumAusEltern({{1, 1}, {2, 2}, {2, 2}});
    b.pfadwaag = true;
    ASSERT_EQ(b.Pfadegesamt, 4);
    EXPECT_EQ(WaehleGeradenPfad(b), 4);
    Zeichne(b);
    const TBaumDiagramm &g = Baumdiagramm2;
    EXPECT_EQ(g.pfadwaagerecht, 4);
    // Path 4 runs through node 2 of stage 1, node 2 of stage 2 and node 2 of stage 3, all on
    // the start node's row; the branches that end early stand above it.
    auto mitte = [](const TRect &r) { return (r.Top + r.Bottom) / 2; };
    const int achse = mitte(g.Knoten[0][1].KRect);
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(mitte(g.Knoten[s][2].KRect), achse) << s;
        EXPECT_LT(mitte(g.Knoten[s][1].KRect), achse) << s;
    }
    // Straight along the axis: the stages follow each other to the right.
    EXPECT_LT(g.Knoten[1][2].KRect.Right, g.Knoten[2][2].KRect.Left);

    // Both ends at the same depth: the first path runs straight.
    TBaumDiagramm gleich = BaumAusEltern({{1, 1}});
    gleich.pfadwaag = true;
    EXPECT_EQ(WaehleGeradenPfad(gleich), 1);
    gleich.pfadwaag = false;
    EXPECT_EQ(WaehleGeradenPfad(gleich), 0);
}

TEST_F(DesignerbaumTest, StartNodeAloneIsAllThatIsDrawn)
{
    const TBaumDiagramm b = BaumAusEltern({});
    EXPECT_EQ(b.Pfadegesamt, 1);
    Zeichne(b);
    EXPECT_EQ(Texte(), QStringList{QStringLiteral("Start")});
    EXPECT_GT(Baumdiagramm2.Knoten[0][1].KRect.Width(), 0);
}

TEST_F(DesignerbaumTest, HiddenNodeKeepsItsBranchAndBranchLabel)
{
    TBaumDiagramm b;
    SetzeBaum2Vorgaben(b);
    BerechneBaum2(b);
    TKnoten &n = b.Knoten[1][2];
    n.Text = QStringLiteral("Q");
    n.zeichneok = false;
    n.FarbePfad = clBlack;
    Zeichne(b);
    const QStringList t = Texte();
    EXPECT_FALSE(t.contains(QStringLiteral("Q")));
    EXPECT_TRUE(t.contains(QStringLiteral("3"))); // its branch label 3/5
    EXPECT_TRUE(t.contains(QStringLiteral("A")));
    const TRect &r = Baumdiagramm2.Knoten[1][2].KRect;
    EXPECT_EQ(r.Width(), 2 * 5);
    // No red box at its place, but the branch arrives at its centre.
    const int x = (r.Left + r.Right) / 2, y = (r.Top + r.Bottom) / 2;
    EXPECT_NE(ColorToQColor(0x0000FF).rgb() & 0xFFFFFF, Bild().pixel(x + 2, y - 6) & 0xFFFFFF);
    EXPECT_GT(DickeBei(x - 30, y - 30), 0); // the branch falls 1 cm per cm
    EXPECT_EQ(Anzahl(0x0000FF), 0);
}

TEST_F(DesignerbaumTest, HaloOnlyOnTheScreen)
{
    TBaumDiagramm b;
    SetzeBaum2Vorgaben(b);
    BerechneBaum2(b);
    ASSERT_TRUE(b.aktuellerPfad);
    Zeichne(b);
    EXPECT_GT(Anzahl(0xFDCE95), 50);
    const TRect vorher = Baumdiagramm2.Knoten[2][3].KRect;

    // A printed or exported picture: no halo, and the mouse rectangles stay those of the screen.
    einstellungen_.Bildschirm = false;
    Neu(0, 20, 20, 0);
    Zeichne(Baumdiagramm2);
    EXPECT_EQ(Anzahl(0xFDCE95), 0);
    EXPECT_EQ(Baumdiagramm2.Knoten[2][3].KRect, vorher);

    // Switched off: none on the screen either.
    einstellungen_.Bildschirm = true;
    Neu(0, 10, 10, 0);
    b.aktuellerPfad = false;
    Zeichne(b);
    EXPECT_EQ(Anzahl(0xFDCE95), 0);
}

TEST_F(DesignerbaumTest, ThickestLinesAreSixTenthsOfAMillimetreAtAnyZoom)
{
    TBaumDiagramm b = BaumAusEltern({{1}});
    b.DickePfad = 5;
    b.startlinksx = 1;
    b.Knoten[1][1].FarbePfad = clBlack;
    b.aktuellerPfad = false;
    for (const auto &[breite, pixelJeCm] : {std::pair{10, 6}, std::pair{20, 3}}) {
        Neu(0, breite, breite, 0);
        Zeichne(b);
        // The branch from x = 1 to x = 3 cm at y = 3.5 cm, measured halfway.
        const int dicke = DickeBei(GibBildX(*kontext_, 2), GibBildY(*kontext_, b.startlinksy));
        EXPECT_NEAR(dicke, pixelJeCm, 1) << breite;
    }
}

TEST_F(DesignerbaumTest, VerticalTreeStartsAtItsTopPointAndGrowsDownward)
{
    TBaumDiagramm b;
    SetzeBaum2Vorgaben(b);
    b.waagerecht = false;
    BerechneBaum2(b);
    Zeichne(b);
    const TBaumDiagramm &g = Baumdiagramm2;
    const TRect &start = g.Knoten[0][1].KRect;
    EXPECT_NEAR((start.Left + start.Right) / 2, GibBildX(*kontext_, b.startobenx), 1);
    EXPECT_NEAR((start.Top + start.Bottom) / 2, GibBildY(*kontext_, b.startobeny), 1);
    for (int s = 1; s <= 3; ++s)
        EXPECT_GT(g.Knoten[s][1].KRect.Top, g.Knoten[s - 1][1].KRect.Bottom) << s;
    // The first node of a stage stands left of the second.
    EXPECT_LT(g.Knoten[1][1].KRect.Right, g.Knoten[1][2].KRect.Left);
}

TEST_F(DesignerbaumTest, ForAllCopiesTheCurrentDesignButNeverTheStartNodesBranch)
{
    TBaumDiagramm b;
    SetzeBaum2Vorgaben(b);
    BerechneBaum2(b);
    b.alleK = b.alleP = true;
    b.Knoten[0][1].FarbePfad = 0x123456;
    b.Knoten[0][1].ReserveInteger = 1;
    b.Stufeindex = 0;
    b.Knotenindex = 1;
    Zeichne(b);
    for (int n = 1; n <= 8; ++n) {
        const TKnoten &k = Baumdiagramm2.Knoten[3][n];
        EXPECT_EQ(k.Farbe, clWhite) << n;        // the start node's fill
        EXPECT_EQ(k.FarbePfad, b.Knoten[3][n].FarbePfad) << n; // branches as they were
        EXPECT_EQ(k.ReserveInteger, 0) << n;
    }

    // A current node with a branch hands its branch design to every node.
    b.Stufeindex = 1;
    b.Knotenindex = 2;
    b.Knoten[1][2].ReserveInteger = 1;
    Zeichne(b);
    for (int s = 1; s <= 3; ++s)
        for (int n = 1; n <= b.KnotenjeStufe[s]; ++n) {
            const TKnoten &k = Baumdiagramm2.Knoten[s][n];
            EXPECT_EQ(k.FarbePfad, clBlack);
            EXPECT_EQ(k.ReserveInteger, 1);
            EXPECT_EQ(k.Farbe, TColor(0x0000FF));
            EXPECT_TRUE(k.TextWeiss);
        }
}

TEST_F(DesignerbaumTest, TableEntriesThatNameNoNodeAreSkipped)
{
    TBaumDiagramm b;
    SetzeBaum2Vorgaben(b);
    BerechneBaum2(b);
    b.Pfadfeld[3][2] = 99; // no such node
    b.Pfadfeld[2][5] = 0;
    b.KnotenjeStufe[3] = 6; // nodes 7 and 8 no longer counted
    b.Stufen = 11;          // more stages than the table holds
    b.Stufeindex = 12;
    Zeichne(b);
    const QStringList t = Texte();
    EXPECT_EQ(t.count(QStringLiteral("g")), 2); // nodes 3.2 and 3.4; 3.6 and 3.8 are gone
    EXPECT_EQ(t.count(QStringLiteral("s")), 3);
}

} // namespace
