/*
 * Checks what the reset functions write into a TDokument and, just as much, where they stop. Most
 * tests plant a value before the call, either inside the range, where it must be replaced, or just
 * outside it, where it must survive. The ranges are fixed index spans in the document's arrays,
 * and the element numbers used here count from 1 except for the data sets and their points and
 * colours.
 */
#include "document/document_reset.h"

#include <gtest/gtest.h>

#include <memory>

TEST(DocumentReset, FiguresRestartTheirLetters)
{
    auto d = std::make_unique<TDokument>();
    // Planted inside the reset range, so the "A" expected below can only come from the reset.
    d->Figuren[14].Punkt1.Text = QStringLiteral("X");
    SetzeZurueckGeometrie(*d);
    // Letters run on within a group of twenty and start anew in the next: figure 20 is c plus 19
    // steps, which is v, and figure 40 is g plus 19 steps, which is z.
    EXPECT_EQ(d->Figuren[1].Beschrift, QStringLiteral("c"));
    EXPECT_EQ(d->Figuren[20].Beschrift, QStringLiteral("v"));
    EXPECT_EQ(d->Figuren[21].Beschrift, QStringLiteral("g"));
    EXPECT_EQ(d->Figuren[40].Beschrift, QStringLiteral("z"));
    EXPECT_EQ(d->Figuren[41].Beschrift, QStringLiteral("a"));
    EXPECT_EQ(d->Figuren[61].Beschrift, QStringLiteral("a"));
    EXPECT_EQ(d->Figuren[80].Beschrift, QStringLiteral("t"));
    EXPECT_EQ(d->Figuren[1].Punkt1.Text, QStringLiteral("A"));
    // Each figure takes two point letters, so thirteen figures use up the alphabet (13 * 2 = 26)
    // and figure 14 begins again with A and B.
    EXPECT_EQ(d->Figuren[13].Punkt2.Text, QStringLiteral("Z"));
    EXPECT_EQ(d->Figuren[14].Punkt1.Text, QStringLiteral("A"));
    EXPECT_EQ(d->Figuren[14].Punkt2.Text, QStringLiteral("B"));
    EXPECT_EQ(d->Figuren[35].Art, 1);
    EXPECT_EQ(d->Figuren[80].Art, 13); // vectors
    EXPECT_EQ(d->Figuren[81], TFigur{}); // beyond the four groups nothing changes
}

TEST(DocumentReset, PointsLinesAndAreas)
{
    auto d = std::make_unique<TDokument>();
    // Elements 11 to 20 are skipped by the lettering: J at 10 is followed by K at 21. A value at
    // 12 must therefore survive.
    d->Punkte[12].xStr = QStringLiteral("2");
    // The reset of these lines ends at element 16, so 17 is the first one that keeps its content.
    d->Senkrechten[17].yvonStr = QStringLiteral("kept");
    SetzeZurueckGeometrie(*d);
    EXPECT_EQ(d->Punkte[1].Text, QStringLiteral("A"));
    EXPECT_EQ(d->Punkte[10].Text, QStringLiteral("J"));
    EXPECT_EQ(d->Punkte[21].Text, QStringLiteral("K"));
    EXPECT_EQ(d->Punkte[36].Text, QStringLiteral("Z"));
    EXPECT_EQ(d->Punkte[37].Text, QStringLiteral("Ä"));
    EXPECT_EQ(d->Punkte[40].Text, QStringLiteral("Ë"));
    EXPECT_EQ(d->Punkte[12].xStr, QStringLiteral("2")); // circle centres are not points
    EXPECT_EQ(d->Punkte[1].SchriftReserv.name, QStringLiteral("Tahoma"));
    EXPECT_EQ(d->Senkrechten[1].yvonStr, QStringLiteral("-100"));
    EXPECT_EQ(d->Senkrechten[16].ybisStr, QStringLiteral("100"));
    EXPECT_EQ(d->Senkrechten[17].yvonStr, QStringLiteral("kept"));
    EXPECT_EQ(d->Flaechen[1].vonxStr, QStringLiteral("-2"));
    EXPECT_EQ(d->Flaechen[14].zwischen, 11);
}

TEST(DocumentReset, DataSetsFollowTheModuleTab)
{
    auto d = std::make_unique<TDokument>();
    SetzeZurueckDatensaetze(*d, 2);
    for (const TDatenRecord &s : d->Datensaetze) {
        EXPECT_EQ(s.HistoForm, 4);
        // The size is asserted first because the next line indexes the head row.
        ASSERT_EQ(s.Punkt.size(), 1);
        EXPECT_EQ(s.Punkt[0].xStr, QStringLiteral("x"));
        EXPECT_EQ(s.AnzahlDaten, 20);
        // Indices 0 to 19 hold the colours of the 20 values; index 20 is the first one left at 0.
        EXPECT_EQ(s.HistoFarbArray[19], 0x002CDD);
        EXPECT_EQ(s.HistoFarbArray[20], 0);
    }
    EXPECT_EQ(d->Datensaetze[3].HistoFarbe, 0xC080DA);
    // Runs over the result of the first reset, so the form 4 set for tab 2 must be actively
    // replaced by 0.
    SetzeZurueckDatensaetze(*d, 3);
    for (const TDatenRecord &s : d->Datensaetze)
        EXPECT_EQ(s.HistoForm, 0);
}

TEST(DocumentReset, AxisCaptionsAreElementsOneAndTwo)
{
    auto d = std::make_unique<TDokument>();
    d->Achsenbeschriftungen[3].id = 7;
    SetzeAchsenSichtbar(*d, true);
    EXPECT_EQ(d->Achsenbeschriftungen[1].id, 1);
    EXPECT_EQ(d->Achsenbeschriftungen[2].id, 1);
    EXPECT_EQ(d->Achsenbeschriftungen[3].id, 7);
    SetzeAchsenSichtbar(*d, false);
    EXPECT_EQ(d->Achsenbeschriftungen[1].id, 0);
}

TEST(DocumentReset, AxisCaptionsByModuleAndStochasticsPage)
{
    // The page counts only on tab 2: pages 4 and 3 on tabs 0 and 4 still give x and y.
    struct Fall
    {
        int tab, seite;
        const char *x, *y;
    } faelle[] = {{0, 4, "x", "y"}, {2, 0, "x", "y"},      {2, 1, "x", "y"},
                  {2, 2, "x", "f(x)"}, {2, 3, "k", "P(X=k)"}, {2, 5, "k", "P(X=k)"},
                  {4, 3, "x", "y"}};
    auto d = std::make_unique<TDokument>();
    for (const Fall &f : faelle) {
        // Refilled for each row, so a caption left over from the previous row cannot satisfy the
        // checks.
        d->Achsenbeschriftungen[1].Text = QStringLiteral("Zeit");
        d->Achsenbeschriftungen[2].Text = QStringLiteral("Weg");
        SetzeZurueckAchsentitel(*d, f.tab, f.seite);
        EXPECT_EQ(d->Achsenbeschriftungen[1].Text, QLatin1String(f.x)) << f.tab << f.seite;
        EXPECT_EQ(d->Achsenbeschriftungen[2].Text, QLatin1String(f.y)) << f.tab << f.seite;
    }
}

TEST(DocumentReset, FreeLabelsEmptyAtTheirGridPlaces)
{
    auto d = std::make_unique<TDokument>();
    for (TBeschrift &b : d->Beschriftungen) {
        b.Text = QStringLiteral("alt");
        b.Rahmen = 2;
    }
    SetzeZurueckFreieBeschriftungen(*d, 7, false);
    EXPECT_TRUE(d->Beschriftungen[1].Text.isEmpty());
    // Nine labels form a column with a step of 1: label 9 lies at 0.4 + 8 = 8.4, and label 10
    // opens the next column at 2.1 + 1 = 3.1.
    EXPECT_DOUBLE_EQ(d->Beschriftungen[1].ortx, 2.1);
    EXPECT_DOUBLE_EQ(d->Beschriftungen[1].orty, 0.4);
    EXPECT_DOUBLE_EQ(d->Beschriftungen[9].orty, 8.4);
    EXPECT_DOUBLE_EQ(d->Beschriftungen[10].ortx, 3.1);
    // The 7 is the value passed to the reset, which gives 6.8 here.
    EXPECT_DOUBLE_EQ(d->Beschriftungen[10].korty, 7 + 0.7 - 0.9);
    EXPECT_EQ(d->Beschriftungen[27].Schrift, (TSchrift{QStringLiteral("Tahoma"), 0, 12, 0}));
    EXPECT_EQ(d->Beschriftungen[27].Art, -1);
    EXPECT_EQ(d->Beschriftungen[1].Rahmen, 2);            // the frame is kept
    EXPECT_EQ(d->Beschriftungen[28].Text, QStringLiteral("alt")); // beyond the 27 labels
    SetzeZurueckFreieBeschriftungen(*d, 7, true);
    EXPECT_EQ(d->Beschriftungen[5].Schrift.name, QStringLiteral("Arial"));
}
