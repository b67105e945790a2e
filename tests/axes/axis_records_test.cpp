/*
 * Checks how the axis records in the document globals are reset and how they are turned into the
 * painter's settings. Each test first writes unusual values into the globals, then calls the
 * function and compares the outcome. The globals outlive a test, so each one resets the records,
 * texts included, before it ends.
 */
#include "axes/axis_records.h"

#include "document/document_globals.h"
#include "qstring_printer.h"

#include <gtest/gtest.h>

namespace {

TEST(AxisRecords, DefaultsOfTheFourAxisRecords)
{
    Achsenbeschriftungen[1].Text = QStringLiteral("t");
    Achsenbeschriftungen[3].Schrift.size = 30;
    Achsenbeschriftungen[2].id = 0;
    Ellipsen[15].j = 11;
    // With false the text survives while font, id and Ellipsen[15].j return to their defaults;
    // true restores the texts as well.
    SetzeAchsenRecordsZurueck(false);
    EXPECT_EQ(Achsenbeschriftungen[1].Text, QStringLiteral("t"));
    for (int i = 1; i <= 4; ++i) {
        const TBeschrift &b = Achsenbeschriftungen[i];
        EXPECT_EQ(b.Schrift.name, QStringLiteral("Tahoma"));
        EXPECT_EQ(b.Schrift.size, 10);
        EXPECT_EQ(b.Schrift.color, 0);
        EXPECT_EQ(b.id, 1);
        EXPECT_EQ(b.Rahmen, 1);
        EXPECT_EQ(b.Art, 0);
        EXPECT_TRUE(b.vorne);
        EXPECT_TRUE(b.verschiebbar);
    }
    EXPECT_EQ(Ellipsen[15].j, 0);
    SetzeAchsenRecordsZurueck(true);
    EXPECT_EQ(Achsenbeschriftungen[1].Text, QStringLiteral("x"));
    EXPECT_EQ(Achsenbeschriftungen[4].Text, QStringLiteral("y"));
}

TEST(AxisRecords, PainterSettingsComeFromTheDocument)
{
    SetzeAchsenRecordsZurueck(true);
    Achsenbeschriftungen[2].id = 0;
    Achsenbeschriftungen[4].Schrift.size = 14;
    Achsenbeschriftungen[3].Art = 4;
    Ellipsen[15].k = 1;
    Ellipsen[16].j = 1;
    Achsenreserve[13].Art = 1;
    Achsenreserve[13].n = 2;
    Achsenreserve[16].Art = 1;
    Achsenreserve[16].c = true;
    Achsenreserve[16].m = 9;
    TAchsenEinstellungen e;
    LiesAchsenRecords(e);
    // Record 2 feeds the y axis, 3 the x numbers and 4 the y numbers.
    EXPECT_EQ(e.yAchse.id, 0);
    EXPECT_EQ(e.xAchse.id, 1);
    EXPECT_EQ(e.yZahlen.Schrift.Size, 14);
    EXPECT_EQ(e.yZahlen.Schrift.Name, QStringLiteral("Tahoma"));
    EXPECT_EQ(e.xZahlen.Art, 4);
    EXPECT_EQ(e.yZahlenOrt, 1);
    EXPECT_EQ(e.xTitelOrt, 1);
    EXPECT_TRUE(e.xTitelMitte);
    EXPECT_TRUE(e.yZweiDezimale);
    EXPECT_TRUE(e.yLog);
    EXPECT_FALSE(e.xLog);
    EXPECT_TRUE(e.Rand2cm);
    EXPECT_EQ(e.ZahlenStil, 9);
    EXPECT_EQ(e.xTitel, QStringLiteral("x"));
    SetzeAchsenRecordsZurueck(true);
    // The reserve entries set above are cleared individually; a failed EXPECT does not stop the
    // test, so this cleanup is still reached.
    for (int i = 13; i <= 16; ++i)
        Achsenreserve[i] = TReserve();
}

} // namespace
