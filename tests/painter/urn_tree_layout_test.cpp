/*
 * Builds small urns, computes their probability trees and compares the result with fractions and
 * coordinates worked out by hand. Urne fills a diagram record. BerechneUndAktualisiere returns the
 * tree and also writes the leaf probabilities back into the record's WKArray, while the tests that
 * look only at the tree call BerechneUrnenbaum. Stufe[s] holds the nodes after s draws, and nodes,
 * kinds and WKArray entries count from 1, so expected sizes are one larger than the number of
 * entries.
 */
#include "painter/urn_tree_layout.h"

#include <random>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Starts from the defaults, then overwrites the six ball counts with zero so that no default count
// survives in a kind the caller leaves out. Urne({3, 2}, ...) thus gives exactly two kinds, in
// slots 1 and 2.
TBaumDiagramm Urne(std::initializer_list<qint32> anzahl, int stufen, bool mit)
{
    TBaumDiagramm b;
    SetzeUrnenvorgaben(b);
    int i = 1;
    for (int a : {0, 0, 0, 0, 0, 0})
        b.Kugel[i++].Anzahl = a;
    i = 1;
    for (qint32 a : anzahl)
        b.Kugel[i++].Anzahl = a;
    b.Stufen = stufen;
    b.MitZurueckLegen = mit;
    return b;
}

TEST(Urnenbaum, WithReplacementEveryLeafHasTheSameDenominator)
{
    TBaumDiagramm b = Urne({3, 2}, 2, true);
    TUrnenbaum t = BerechneUndAktualisiere(b, QLatin1Char(','));
    ASSERT_TRUE(t.zeichnen);
    ASSERT_EQ(t.Blaetter().size(), 5u);
    for (int j = 1; j <= 4; ++j) {
        // Five balls put back after each draw give 5 * 5 = 25 on each of the four leaves.
        EXPECT_EQ(t.Stufe[2][j].NennerWKgesamt, 25) << j;
        EXPECT_EQ(t.Stufe[2][j].Nummer, j);
    }
    EXPECT_EQ(t.Stufe[2][4].TupelString, QStringLiteral("(G,G)"));
    EXPECT_EQ(t.Stufe[2][4].ZaehlerWKgesamt, 4);
    for (int s = 1; s <= 2; ++s)
        for (size_t j = 1; j < t.Stufe[s].size(); ++j)
            if (t.Stufe[s][j].Sorte == 2) {
                EXPECT_EQ(t.Stufe[s][j].ZaehlerWK, 2);
                EXPECT_EQ(t.Stufe[s][j].NennerWK, 5);
            }
    ASSERT_EQ(b.WKArray.size(), 5);
    double summe = 0;
    for (int i = 1; i <= 4; ++i)
        summe += b.WKArray[i].wk;
    EXPECT_DOUBLE_EQ(summe, 1.0);
    // Leaf 1 draws the first kind twice: 3/5 * 3/5 = 9/25.
    EXPECT_DOUBLE_EQ(b.WKArray[1].wk, 9.0 / 25);
    // Horizontal: leaves centred on startlinksy, schritty apart.
    EXPECT_DOUBLE_EQ(t.Stufe[2][1].y, b.startlinksy + 1.5);
    EXPECT_DOUBLE_EQ(t.Stufe[2][4].y, b.startlinksy - 1.5);
    EXPECT_DOUBLE_EQ(t.Stufe[2][1].x, b.startlinksx + 2 * b.schrittx);
    // An inner node sits midway between its children: (1.5 + 0.5) / 2 = 1.0.
    EXPECT_DOUBLE_EQ(t.Stufe[1][1].y, b.startlinksy + 1.0);
}

TEST(Urnenbaum, WithoutReplacementImpossiblePathsAreLeftOut)
{
    TBaumDiagramm b = Urne({1, 2}, 2, false);
    TUrnenbaum t = BerechneUndAktualisiere(b, QLatin1Char(','));
    ASSERT_TRUE(t.zeichnen);
    const auto &l = t.Stufe[2];
    EXPECT_FALSE(l[1].ok); // (R,R)
    EXPECT_EQ(l[1].Nummer, 0);
    // Numbers are handed out to possible leaves only, so number and index differ here: leaf 2 is
    // path 1.
    EXPECT_EQ(l[2].Nummer, 1);
    EXPECT_EQ(l[3].Nummer, 2);
    EXPECT_EQ(l[4].Nummer, 3);
    // Three leaves remain and are centred as three; the impossible one leaves no gap.
    EXPECT_DOUBLE_EQ(l[2].y, b.startlinksy + b.schritty);
    EXPECT_DOUBLE_EQ(l[3].y, b.startlinksy);
    EXPECT_DOUBLE_EQ(l[4].y, b.startlinksy - b.schritty);
    EXPECT_DOUBLE_EQ(t.Stufe[1][1].y, l[2].y); // R sits at its only possible child
    EXPECT_FALSE(b.WKArray[1].ok);
    EXPECT_EQ(b.WKArray[1].wk, 0);
    EXPECT_TRUE(l[1].ah.isEmpty());

    TBaumDiagramm c = Urne({3, 2}, 2, false);
    TUrnenbaum u = BerechneUndAktualisiere(c, QLatin1Char(','));
    // Two draws of the second kind: 2/5 * 1/4 = 2/20, kept unreduced.
    EXPECT_EQ(u.Stufe[2][4].ZaehlerWKgesamt, 2);
    EXPECT_EQ(u.Stufe[2][4].NennerWKgesamt, 20);
    EXPECT_EQ(u.Stufe[2][4].ZaehlerWK, 1);
    EXPECT_EQ(u.Stufe[2][4].NennerWK, 4);
}

TEST(Urnenbaum, RecordsThatAllowNoTreeDrawNothing)
{
    struct Fall
    {
        const char *name;
        TBaumDiagramm b;
    } faelle[] = {
        {"three draws from two balls", Urne({1, 1}, 3, false)},
        {"no ball", Urne({}, 2, true)},
        {"negative count", Urne({-3, 2}, 2, true)},
        {"count above the limit", Urne({10002, 2}, 2, true)},
        {"seven draws", Urne({3, 2}, 7, true)},
        {"no draw", Urne({3, 2}, 0, true)},
    };
    // Not const, because the call empties WKArray in the record itself.
    for (auto &f : faelle) {
        TUrnenbaum t = BerechneUndAktualisiere(f.b, QLatin1Char(','));
        EXPECT_FALSE(t.zeichnen) << f.name;
        EXPECT_TRUE(f.b.WKArray.isEmpty()) << f.name;
    }
}

TEST(Urnenbaum, EmptyKindsInBetweenAreSkipped)
{
    TBaumDiagramm b = Urne({2, 0, 3}, 1, true);
    b.Kugel[3].Text = QStringLiteral("X");
    b.Kugel[3].TextQuer = true;
    TUrnenbaum t = BerechneUrnenbaum(b);
    // k counts the kinds present, and Sorten maps the running number back to the slot: the second
    // kind present is slot 3.
    EXPECT_EQ(t.k, 2);
    ASSERT_EQ(t.Sorten.size(), 3u);
    EXPECT_EQ(t.Sorten[2], 3);
    EXPECT_EQ(t.Stufe[1][2].TupelString, QStringLiteral("(X)"));
    EXPECT_EQ(t.Stufe[1][2].TupelStringQuer, QStringLiteral("(<q>X</q>)"));
}

TEST(Urnenbaum, LargeUrnsKeepExactFractions)
{
    // 64^6 and 40 balls over six draws overflow 32 bits.
    TBaumDiagramm b = Urne({32, 32}, 6, true);
    TUrnenbaum t = BerechneUndAktualisiere(b, QLatin1Char(','));
    EXPECT_EQ(t.Stufe[6][1].NennerWKgesamt, static_cast<TBaumzahl>(68719476736LL)); // 64^6
    TBaumDiagramm c = Urne({20, 20}, 6, false);
    BerechneUndAktualisiere(c, QLatin1Char(','));
    double summe = 0;
    for (int i = 1; i < c.WKArray.size(); ++i) {
        EXPECT_GT(c.WKArray[i].wk, 0);
        summe += c.WKArray[i].wk;
    }
    EXPECT_NEAR(summe, 1.0, 1e-12);
    // The largest urn of the page: six kinds of 10001 balls over six draws.
    TBaumDiagramm d = Urne({10001, 10001, 10001, 10001, 10001, 10001}, 6, false);
    TUrnenbaum g = BerechneUndAktualisiere(d, QLatin1Char(','));
    // The denominator 60006 * 60005 * ... * 60001 is about 4.7e28, beyond 64 bits, so it is
    // compared as text.
    EXPECT_EQ(BaumzahlText(g.Stufe[6][1].NennerWKgesamt),
              QStringLiteral("46672331868158765846505840720"));
    // 6^6 = 46656 leaves plus the unused entry 0.
    EXPECT_EQ(d.WKArray.size(), 46657);
}

TEST(Urnenbaum, PathListsReadRunsOfDigits)
{
    const std::vector<int> erwartet{2, 3, 5};
    for (const char *text : {"2 3 5", "2,3,5", "Pfad 2;3;5"})
        EXPECT_EQ(LiesPfadnummern(QString::fromLatin1(text)), erwartet) << text;
    EXPECT_TRUE(LiesPfadnummern(QStringLiteral("keine")).empty());
    // A run of digits too large for an int is dropped without ending the list.
    EXPECT_EQ(LiesPfadnummern(QStringLiteral("99999999999 4")), std::vector<int>{4});
    QString vierzig;
    for (int i = 1; i <= 40; ++i)
        vierzig += QString::number(i) + QLatin1Char(' ');
    // Only the first 39 numbers of a list count; the 40th is ignored.
    EXPECT_TRUE(IstPfadMarkiert(39, vierzig));
    EXPECT_FALSE(IstPfadMarkiert(40, vierzig));

    TBaumDiagramm b = Urne({3, 2}, 2, true);
    b.Pfade1 = QStringLiteral("1, 4");
    b.CheckPfade1 = true;
    TUrnenbaum t = BerechneUrnenbaum(b);
    EXPECT_TRUE(t.Stufe[2][1].Markierung[0]);
    EXPECT_FALSE(t.Stufe[2][2].Markierung[0]);
    EXPECT_TRUE(t.Stufe[2][4].Markierung[0]);
    // A marked leaf marks the nodes on its way from the root: leaf 1 hangs below node 1, leaf 4
    // below node 2.
    EXPECT_TRUE(t.Stufe[1][1].Markierung[0]);
    EXPECT_TRUE(t.Stufe[1][2].Markierung[0]);
    // The text in Pfade1 stays, so the switch alone must remove the marks.
    b.CheckPfade1 = false;
    t = BerechneUrnenbaum(b);
    EXPECT_FALSE(t.Stufe[2][1].Markierung[0]);
}

TEST(Urnenbaum, VerticalTreeGrowsDownward)
{
    TBaumDiagramm b = Urne({3, 2}, 2, true);
    b.waagerecht = false;
    TUrnenbaum t = BerechneUrnenbaum(b);
    EXPECT_DOUBLE_EQ(t.Stufe[0][1].x, b.startobenx);
    EXPECT_DOUBLE_EQ(t.Stufe[0][1].y, b.startobeny);
    // The distance between stages is schrittx in both orientations; here it is subtracted from y,
    // which grows upward.
    EXPECT_DOUBLE_EQ(t.Stufe[1][1].y, b.startobeny - b.schrittx);
    EXPECT_DOUBLE_EQ(t.Stufe[2][1].x, b.startobenx - 1.5);
    EXPECT_DOUBLE_EQ(t.Stufe[2][4].x, b.startobenx + 1.5);
}


} // namespace
