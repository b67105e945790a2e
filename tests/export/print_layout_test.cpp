// The page transforms of the print job, the tall-graph test and the printed function list.
#include "export/print_layout.h"

#include <gtest/gtest.h>

namespace {

TEST(Drucklayout, GraphCentimetresBecomePageUnits)
{
    TDrucklayout l;
    l.u1 = -5;
    l.u2 = 6;
    l.v1 = 5;
    l.v2 = -5; // 10 cm high
    // One centimetre is 1000 page units and u1 lands at 2000, so x = 0, 5 cm to the right of u1,
    // gives 2000 + 5000 = 7000.
    EXPECT_EQ(l.DruckX(-5), 2000);
    EXPECT_EQ(l.DruckX(0), 7000);
    // Page y is negative downwards. With the header v1 stands at -8000, with geometrie at -5000,
    // without kopf at -2000; a graph that is too high moves up to -2000 even with kopf set.
    EXPECT_EQ(l.DruckY(5), -8000);
    l.geometrie = true;
    EXPECT_EQ(l.DruckY(5), -5000);
    l.geometrie = false;
    l.kopf = false;
    EXPECT_EQ(l.DruckY(5), -2000);
    l.kopf = true;
    l.v1 = 10;
    l.v2 = -5; // 15 cm: tall
    EXPECT_TRUE(l.GraphZuHoch());
    EXPECT_EQ(l.DruckY(10), -2000);
    // Header texts: 5.75 cm above v1 with the header stands 2.25 cm from the top.
    EXPECT_EQ(l.TextDruckY(10 + 5.75), -2250);
    EXPECT_EQ(l.TextDruckX(-5 - 0.1), 1900);
    // A huge coordinate ends at the limit 1000000.
    EXPECT_EQ(l.DruckY(1e300L * 1e300L), 1000000);
}

TEST(Drucklayout, InchUnitScalesTheGraphAndLowersTheTallBound)
{
    TDrucklayout l;
    l.zollfaktor = 1.27;
    l.u1 = -5;
    EXPECT_EQ(l.DruckX(-5), 2000);
    // One graph unit is now 1.27 cm: 2000 + 1270 = 3270.
    EXPECT_EQ(l.DruckX(-4), 3270);
    l.v1 = 6;
    l.v2 = -5; // 11 cm
    // 11 * 1.27 = 13.97 cm is below 14 and still counts as too high, so the inch unit has a lower
    // bound of its own.
    EXPECT_TRUE(l.GraphZuHoch());
    l.v2 = -4; // 10 cm
    EXPECT_FALSE(l.GraphZuHoch());
    l.zollfaktor = 1.0;
    l.v1 = 14;
    l.v2 = 0;
    EXPECT_FALSE(l.GraphZuHoch()) << "14 cm is the bound itself";
}

TEST(Drucklayout, FunctionListPlacesRowsInTwoColumns)
{
    // Rows count from 1. The invalid rows 3 and 8 leave no gap: row 5 is the fourth entry at 4.7 +
    // 3 * 0.7 = 6.8, and row 6 opens column 2.
    bool gueltig[10] = {false, true, true, false, true, true, true, true, false, true};
    bool parametrisch[10] = {};
    bool ueberschrift = false;
    const std::vector<TListenzeile> liste = GibFunktionsliste(gueltig, parametrisch, ueberschrift);
    EXPECT_TRUE(ueberschrift);
    ASSERT_EQ(liste.size(), 7u);
    EXPECT_EQ(liste[0].zeile, 1);
    EXPECT_EQ(liste[0].ort, QPointF(2, 4.7));
    EXPECT_EQ(liste[3].zeile, 5);
    EXPECT_NEAR(liste[3].ort.y(), 6.8, 1e-9);
    EXPECT_EQ(liste[4].ort.x(), 10);
    EXPECT_NEAR(liste[4].ort.y(), 4.7, 1e-9) << "column 2 starts level with row 1";
}

TEST(Drucklayout, NineValidRowsWithCurvesListEight)
{
    bool gueltig[10] = {false, true, true, true, true, true, true, true, true, true};
    bool parametrisch[10] = {false, false, true, false, false, true};
    // Preset to the opposite of the expected result, so the check shows that the call writes it.
    bool ueberschrift = true;
    const std::vector<TListenzeile> liste = GibFunktionsliste(gueltig, parametrisch, ueberschrift);
    EXPECT_FALSE(ueberschrift);
    int zeilen = 0;
    for (const TListenzeile &z : liste)
        if (!z.zweitgleichung) {
            ++zeilen;
            EXPECT_NE(z.zeile, 9);
        }
    EXPECT_EQ(zeilen, 8);
    // Second equations stand 0.45 cm below their row.
    EXPECT_TRUE(liste[2].zweitgleichung);
    EXPECT_NEAR(liste[2].ort.y() - liste[1].ort.y(), 0.45, 1e-9);
}

TEST(Drucklayout, FewCurvesStartLower)
{
    bool gueltig[10] = {false, true};
    bool parametrisch[10] = {false, true};
    bool ueberschrift = false;
    const std::vector<TListenzeile> liste = GibFunktionsliste(gueltig, parametrisch, ueberschrift);
    EXPECT_TRUE(ueberschrift);
    ASSERT_EQ(liste.size(), 2u);
    // This short list starts at 4.9 instead of 4.7, and its second equation stands 0.7 instead of
    // 0.45 below the row.
    EXPECT_NEAR(liste[0].ort.y(), 8 - 3.1, 1e-9);
    EXPECT_NEAR(liste[1].ort.y(), 8 - 3.1 + 0.7, 1e-9);
}

} // namespace
