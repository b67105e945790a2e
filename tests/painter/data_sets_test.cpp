#include "document/document_globals.h"
#include "painter/data_set_rules.h"
#include "painter/line_primitives.h"
#include "painter/painter_sections.h"
#include "painter_fixture.h"

#include "platform/canvas.h"
#include "platform/core/numbers.h"

namespace {

// Data sets drawn into a picture of 20 pixels per centimetre.
class DataSets : public PainterTest
{
protected:
    void SetUp() override
    {
        PainterTest::SetUp();
        Fenster(-2, 12, 10, -2, 280, 240);
        separator_ = DecimalSeparator();
        SetDecimalSeparator(QLatin1Char('.'));
    }
    void TearDown() override
    {
        SetDecimalSeparator(separator_);
        PainterTest::TearDown();
    }

    // Data set s shown with these rows (row 0 is no data row).
    TDatenRecord &Satz(int s, std::initializer_list<std::pair<const char *, const char *>> zeilen)
    {
        TDatenRecord &satz = Datensaetze[s];
        satz.Punkt = {TPunkte()};
        for (const auto &[x, y] : zeilen) {
            TPunkte p;
            p.xStr = QString::fromLatin1(x);
            p.yStr = QString::fromLatin1(y);
            satz.Punkt.append(p);
        }
        satz.PunktZeigeDat = true;
        return satz;
    }

    // The colour at world point (x, y) (one unit per cm).
    TColor Farbe(double x, double y)
    {
        return bild_->Canvas.Pixels(GibBildX(*kontext_, x), GibBildY(*kontext_, y));
    }

    QChar separator_;
};

TEST_F(DataSets, AutomaticWidthsComeFromTheNeighbours)
{
    TDatenRecord &satz = Satz(0, {{"4", "3"}, {"1", "3"}, {"2", "3"}});
    satz.HistoForm = 4;
    satz.Einfarbig = false;
    satz.Startfarbe = 1;
    satz.Farbwiederholung = 3;
    satz.HistoFarbArray[0] = clRed;
    satz.HistoFarbArray[1] = clLime;
    satz.HistoFarbArray[2] = clBlue;
    TZeichenkontext &k = Kontext(false);
    ZeichneHistogramme(k);
    // Sorted by x: 1, 2, 4 give [0.5, 1.5], [1.5, 3] and [3, 5].
    const struct
    {
        double x;
        TColor farbe;
    } proben[] = {{0.3, clWhite}, {0.7, clRed}, {1.3, clRed}, {1.7, clLime}, {2.8, clLime},
                  {3.2, clBlue},  {4.8, clBlue}, {5.2, clWhite}};
    for (const auto &p : proben)
        EXPECT_EQ(Farbe(p.x, 1.5), p.farbe) << p.x;
    EXPECT_EQ(Farbe(2, 3.2), clWhite);
    EXPECT_EQ(satz.Punkt[1].xStr, QStringLiteral("4")); // the stored order stays
}

TEST_F(DataSets, ClassHistogramTakesPairsOfRowsWhileAutoHistogramIsOn)
{
    TDatenRecord &satz = Satz(1, {{"0", "5"}, {"10", "5"}, {"10", "8"}, {"20", "8"}, {"30", "2"}});
    satz.HistoNur = true;
    satz.HistoForm = 0;
    satz.Einfarbig = true;
    satz.HistoFarbe = clBlue;
    massstab_.faktor = 2;
    massstab_.faktory = 2;
    Achsenreserve[2].n = 0; // "Auto Histogramm" of set B on
    TZeichenkontext &k = Kontext(false);
    ZeichneHistogramme(k);
    auto farbe = [&](double x, double y) { return Farbe(x / 2, y / 2); };
    EXPECT_EQ(farbe(5, 4), clBlue);
    EXPECT_EQ(farbe(5, 6), clWhite);
    EXPECT_EQ(farbe(15, 7), clBlue);
    EXPECT_EQ(farbe(15, 9), clWhite);
    EXPECT_EQ(farbe(-1, 1), clWhite);
    EXPECT_EQ(farbe(21, 1), clWhite); // the odd fifth row forms no class

    // Off: the same rows follow HistoForm, here "ausblenden".
    Fenster(-2, 12, 10, -2, 280, 240);
    massstab_.faktor = 2;
    massstab_.faktory = 2;
    Achsenreserve[2].n = 1;
    TZeichenkontext &k2 = Kontext(false);
    ZeichneHistogramme(k2);
    EXPECT_EQ(farbe(5, 4), clWhite);
    EXPECT_EQ(farbe(15, 7), clWhite);
}

TEST_F(DataSets, DamagedColourCyclesFallBackToTheFirstEntry)
{
    // A cycle length of 0 (division by zero), a start colour of 0 and a cycle longer than the
    // colour array (index out of range) must neither crash nor read outside the array.
    const struct
    {
        int start;
        int wiederholung;
    } faelle[] = {{1, 0}, {0, 1}, {-3, 2}, {21, 30}, {40, 25}};
    for (const auto &f : faelle) {
        Fenster(-2, 12, 10, -2, 280, 240);
        TDatenRecord &satz = Satz(0, {{"1", "3"}, {"3", "3"}});
        satz.HistoForm = 3;
        satz.Einfarbig = false;
        satz.Startfarbe = f.start;
        satz.Farbwiederholung = f.wiederholung;
        for (int i = 0; i <= 20; ++i)
            satz.HistoFarbArray[i] = i == 0 ? clRed : clBlue;
        TZeichenkontext &k = Kontext(false);
        ZeichneHistogramme(k);
        for (double x : {1.0, 3.0}) {
            const TColor c = Farbe(x, 1.5);
            EXPECT_TRUE(c == clRed || c == clBlue) << f.start << " " << f.wiederholung;
        }
        if (f.wiederholung == 0 || f.start < 1)
            EXPECT_EQ(Farbe(1, 1.5), clRed) << f.start << " " << f.wiederholung;
    }
}

TEST_F(DataSets, ColourCycleStartsAtTheStartColour)
{
    TDatenRecord &satz = Satz(0, {{"1", "3"}, {"2", "3"}, {"3", "3"}, {"4", "3"}, {"5", "3"}, {"6", "3"}});
    satz.HistoForm = 2;
    satz.HistoBreite = 0.5;
    satz.Einfarbig = false;
    satz.Startfarbe = 3;
    satz.Farbwiederholung = 4;
    const TColor farben[] = {0x0000A0, 0x00A000, 0xA00000, 0xA0A000};
    for (int i = 0; i < 4; ++i)
        satz.HistoFarbArray[i] = farben[i];
    TZeichenkontext &k = Kontext(false);
    ZeichneHistogramme(k);
    const int erwartet[] = {2, 3, 0, 1, 2, 3};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Farbe(i + 1, 1.5), farben[erwartet[i]]) << i;
    // 0.5 cm wide: 0.3 cm beside the row lies outside.
    EXPECT_EQ(Farbe(1.35, 1.5), clWhite);
}

TEST_F(DataSets, ConnectingLineFollowsTheStoredOrder)
{
    TDatenRecord &satz = Satz(2, {{"1", "1"}, {"3", "2"}, {"2", "5"}});
    satz.LinienZeige = true;
    satz.Linienfarbe = clRed;
    satz.Liniendicke = 2;
    TZeichenkontext &k = Kontext(false);
    ZeichneVerbindungslinien(k);
    EXPECT_EQ(Farbe(2, 1.5), clRed);
    EXPECT_EQ(Farbe(2.5, 3.5), clRed);
    EXPECT_EQ(Farbe(1.5, 3), clWhite); // (1|1) and (2|5) are not joined
    EXPECT_EQ(Farbe(2.5, 1.25), clWhite);

    // Black and white draws the line black.
    Fenster(-2, 12, 10, -2, 280, 240);
    einstellungen_.farbig = false;
    TZeichenkontext &k2 = Kontext(false);
    ZeichneVerbindungslinien(k2);
    EXPECT_EQ(Farbe(2, 1.5), clBlack);
}

TEST_F(DataSets, ForeignSeparatorIsFixedInTheStoredRow)
{
    SetDecimalSeparator(QLatin1Char(','));
    TDatenRecord &satz = Satz(0, {{"2.5", "3"}});
    satz.PunktForm = 1;
    satz.PunktFarbe = clRed;
    TZeichenkontext &k = Kontext(false);
    ZeichneDatenpunkte(k);
    EXPECT_EQ(satz.Punkt[1].xStr, QStringLiteral("2,5"));
    EXPECT_TRUE(satz.Punkt[1].punktgezeichnet);
    // The cross is centred at (2.5 | 3): its arms reach 0.07 cm diagonally.
    EXPECT_EQ(Farbe(2.5, 3), clRed);
    EXPECT_EQ(Farbe(2.5, 3.15), clWhite);
}

TEST_F(DataSets, LogarithmicYInDatenLeavesOutRowsAtZero)
{
    TDatenRecord &satz = Satz(0, {{"1", "1"}, {"2", "0"}, {"3", "100"}});
    satz.PunktForm = 3;
    Achsenreserve[16].Art = 1;
    einstellungen_.Modul = 3;
    ZeichneDatenpunkte(Kontext(false));
    EXPECT_TRUE(satz.Punkt[1].punktgezeichnet);
    EXPECT_FALSE(satz.Punkt[2].punktgezeichnet);
    EXPECT_TRUE(satz.Punkt[3].punktgezeichnet);
    // log10(100) = 2: the disc stands at height 2.
    EXPECT_EQ(Farbe(3, 2), satz.PunktFarbe);

    // In "Geometrie" the logarithm does not apply: the row at 0 is drawn.
    satz.Punkt[2].punktgezeichnet = false;
    einstellungen_.Modul = 1;
    ZeichneDatenpunkte(Kontext(false));
    EXPECT_TRUE(satz.Punkt[2].punktgezeichnet);
}

TEST_F(DataSets, PointsNearTheLeftAxisStripAreRejected)
{
    // Linear axes shown at the left edge (u1 = 0), one unit per cm.
    Fenster(0, 10, 10, -2, 200, 240);
    TZeichenkontext &k = Kontext(false);
    EXPECT_FALSE(PruefeDatenpunktSichtbar(k, GibBildX(k, 1.0)));
    EXPECT_TRUE(PruefeDatenpunktSichtbar(k, GibBildX(k, 1.3)));
    Achsenreserve[16].Art = 1;
    Achsenreserve[16].c = true;
    EXPECT_FALSE(PruefeDatenpunktSichtbar(k, GibBildX(k, 2.1)));
    EXPECT_TRUE(PruefeDatenpunktSichtbar(k, GibBildX(k, 2.3)));
    EXPECT_TRUE(PruefeDatenpunktSichtbar(k, GibBildX(k, 1.3), true));
    Achsenreserve[16] = TReserve();
    // Hidden axes: clause 3 lets points pass, but H still keeps 1.2 cm free.
    einstellungen_.AchsenSichtbar = false;
    EXPECT_FALSE(PruefeDatenpunktSichtbar(k, GibBildX(k, 0.5)));
    // A view across the origin accepts -5.05 .. 5.05.
    Fenster(-5, 5, 5, -5, 200, 200);
    TZeichenkontext &k2 = Kontext(false);
    EXPECT_TRUE(PruefeDatenpunktSichtbar(k2, GibBildX(k2, -5.05)));
    EXPECT_TRUE(PruefeDatenpunktSichtbar(k2, GibBildX(k2, 5.05)));
    EXPECT_FALSE(PruefeDatenpunktSichtbar(k2, GibBildX(k2, 5.2)));
}

TEST_F(DataSets, ColumnCrossingTheAxisStripIsCutWithoutItsLeftSide)
{
    Fenster(0, 10, 10, -2, 200, 240);
    TDatenRecord &satz = Satz(0, {{"1.25", "3"}});
    satz.HistoForm = 2;
    satz.HistoBreite = 1.5; // 0.5 .. 2 cm
    satz.Einfarbig = true;
    satz.HistoFarbe = clBlue;
    TZeichenkontext &k = Kontext(false);
    ZeichneHistogramme(k);
    EXPECT_EQ(Farbe(0.8, 1.5), clWhite);
    EXPECT_EQ(Farbe(1.5, 1.5), clBlue);
    const int LL = GibBildX(k, 1.2);
    EXPECT_EQ(bild_->Canvas.Pixels(LL, GibBildY(k, 1.5)), clBlue); // no left side
    EXPECT_EQ(bild_->Canvas.Pixels(GibBildX(k, 2.0), GibBildY(k, 1.5)), clBlack);

    // With the axes hidden the column is drawn whole.
    Fenster(0, 10, 10, -2, 200, 240);
    einstellungen_.AchsenSichtbar = false;
    TZeichenkontext &k2 = Kontext(false);
    ZeichneHistogramme(k2);
    EXPECT_EQ(Farbe(0.8, 1.5), clWhite); // H still keeps the first 1.2 cm free
}

TEST_F(DataSets, TransparentSticksAreDrawnOnlyInPassOne)
{
    TDatenRecord &satz = Satz(0, {{"2", "3"}, {"4", "0"}});
    satz.HistoForm = 1;
    satz.Einfarbig = true;
    satz.HistoFarbe = clRed;
    satz.Histotransparent = true;
    ZeichneHistogramme(Kontext(false));
    EXPECT_EQ(Farbe(2, 1.5), clWhite);
    ZeichneHistogramme(Kontext(true));
    EXPECT_EQ(Farbe(2, 1.5), clRed);
    EXPECT_EQ(Farbe(2, 0.01), clWhite); // it stops 0.03 cm short of the axis
    EXPECT_EQ(Farbe(4, -0.02), clRed);  // height 0: a stub below the axis
}

TEST_F(DataSets, ThreeDColumnsHaveLighterTopAndDarkerSideFaces)
{
    TDatenRecord &satz = Satz(0, {{"3", "4"}});
    satz.HistoForm = 3;
    satz.DreiD = 1;
    satz.Einfarbig = true;
    satz.HistoFarbe = 0x3366CC;
    TZeichenkontext &k = Kontext(false);
    ZeichneHistogramme(k);
    // Depth 0.5: the top face lies above the front, the side face right of it.
    EXPECT_EQ(Farbe(3, 2), 0x3366CCu);
    EXPECT_EQ(Farbe(3, 4.2), 0x5E85D7u);
    EXPECT_EQ(Farbe(3.7, 2), 0x2D58B3u);
}

TEST_F(DataSets, TreePagesDrawNoDataSets)
{
    TDatenRecord &satz = Satz(0, {{"2", "3"}});
    satz.PunktForm = 3;
    satz.LinienZeige = true;
    satz.HistoForm = 1;
    einstellungen_.Modul = 2;
    einstellungen_.StochastikSeite = 1;
    TZeichenkontext &k = Kontext(false);
    ZeichneVerbindungslinien(k);
    ZeichneHistogramme(k);
    ZeichneDatenpunkte(k);
    EXPECT_FALSE(satz.Punkt[1].punktgezeichnet);
    EXPECT_EQ(Gezeichnet(Bild(), Bild().rect()), 0);
    einstellungen_.StochastikSeite = 2;
    ZeichneDatenpunkte(Kontext(false));
    EXPECT_TRUE(satz.Punkt[1].punktgezeichnet);
}

TEST_F(DataSets, MarkerShapes)
{
    // 100 pixels per cm. Square of form 5 at (2 | 2): from 0.04 cm left to 0.06 cm right,
    // from 0.06 cm below to 0.04 cm above.
    Fenster(-1, 10, 10, -1, 1100, 1100);
    TZeichenkontext &k = Kontext(false);
    EXPECT_TRUE(ZeichneMarkenform(k, 5, 2, 2, clRed, false));
    EXPECT_EQ(bild_->Canvas.Pixels(GibBildX(k, 2.05), GibBildY(k, 1.95)), clRed);
    EXPECT_EQ(bild_->Canvas.Pixels(GibBildX(k, 1.93), GibBildY(k, 2.07)), clWhite);
    EXPECT_EQ(bild_->Canvas.Pixels(GibBildX(k, 1.97), GibBildY(k, 2.03)), clRed);
    EXPECT_FALSE(ZeichneMarkenform(k, 0, 4, 4, clRed, false));
    EXPECT_FALSE(ZeichneMarkenform(k, 6, 4, 4, clRed, false));
    EXPECT_EQ(Gezeichnet(Bild(), QRect(GibBildX(k, 3.5), GibBildY(k, 4.5), 20, 20)), 0);
    // A filled ring hides what lies under it; an open ring shows it.
    k.Canvas.Brush.Color = clBlue;
    k.Canvas.Pen.Color = clBlue;
    k.Canvas.Rectangle(GibBildX(k, 5), GibBildY(k, 7), GibBildX(k, 9), GibBildY(k, 5));
    ZeichneMarkenform(k, 2, 6, 6, clRed, false);
    ZeichneMarkenform(k, 2, 8, 6, clRed, true);
    EXPECT_EQ(bild_->Canvas.Pixels(GibBildX(k, 6), GibBildY(k, 6)), clWhite);
    EXPECT_EQ(bild_->Canvas.Pixels(GibBildX(k, 8), GibBildY(k, 6)), clBlue);
    EXPECT_EQ(k.Canvas.Brush.Color, clWhite);
}

} // namespace
