/*
 * Checks how the interval markers of a distribution (areas, vertical lines and captions) are
 * written into the shared arrays of the graph. SetzeIntervallmarken takes its bounds, switches and
 * colours from a record and writes to the places that belong to the record's number. It can be
 * called again after a change, so the tests alter the record between calls and look at what was
 * replaced, kept or cleared. Its return value tells whether the mean caption was placed.
 */
#include "stochastics/interval_markers.h"

#include "distribution_fixture.h"

namespace {

// Holds its own set of marker arrays, so the tests can follow several calls without touching those
// of a document.
class MarkenTest : public Verteilungstest
{
protected:
    void SetUp() override
    {
        Verteilungstest::SetUp();
        TBerDatenRecord &n = r();
        // A fresh record clears whatever an earlier test left in this global one.
        n = TBerDatenRecord();
        n.aktuell = true;
        n.Normalmodus = 1;
        n.mueNorm = 100;
        n.sigmanorm = 15;
        n.k1Norm = 85;
        n.k2Norm = 115;
        n.ZeigeFunk = true;
        n.ZeigeBeschrift = true;
        n.FunkNummer = 1;
        for (int j = 1; j <= 3; ++j) {
            n.checkBereichNorm[j] = true;
            n.checkSenkrechtNorm[j] = true;
            // Colours differ by number and by kind, so a check shows at once which entry a marker
            // was taken from.
            n.HistoFarbeNorm[j] = TColor(0x10 * j);
            n.SenkrechtFarbeNorm[j] = TColor(0x100 * j);
        }
    }

    static TBerDatenRecord &r(int i = 1) { return BerDaten[i]; }
    // The arrays are passed on to the function under test and keep their contents between calls
    // within a test.
    bool Setze(int i, int seite, double faktory = 0.005)
    {
        return SetzeIntervallmarken(i, r(i), {2, seite}, 10, faktory, {flaechen, senkrechten, beschriftungen});
    }

    TFlaechenArray flaechen;
    TGeradeArray senkrechten;
    TBeschriftungsArray beschriftungen;
};

TEST_F(MarkenTest, NormalDensityGetsAreasLinesAndCaptions)
{
    EXPECT_TRUE(Setze(1, sNorm)); // the mean caption was placed

    // The outer areas reach ten sigma from the mean: 100 - 150 = -50 and 100 + 150 = 250.
    EXPECT_EQ(flaechen[1].vonxStr, QStringLiteral("-50"));
    EXPECT_EQ(flaechen[1].bisxStr, QStringLiteral("85"));
    EXPECT_EQ(flaechen[2].vonxStr, QStringLiteral("115"));
    EXPECT_EQ(flaechen[2].bisxStr, QStringLiteral("250"));
    EXPECT_EQ(flaechen[3].vonxStr, QStringLiteral("85"));
    EXPECT_EQ(flaechen[1].zwischen, 1);
    EXPECT_EQ(flaechen[1].und, 13);
    EXPECT_EQ(flaechen[2].Farbe, TColor(0x20));
    // Mean line: from 0.55 cm below the axis to 0.6 cm above the peak 0.0266.
    EXPECT_EQ(senkrechten[1].xgleichStr, QStringLiteral("100"));
    // One centimetre is 0.005 here: -0.55 * 0.005 = -0.00275 below, and 0.0266 + 0.6 * 0.005 =
    // 0.0296 above.
    EXPECT_EQ(senkrechten[1].yvonStr, QStringLiteral("-0,00275"));
    EXPECT_EQ(senkrechten[1].ybisStr, QStringLiteral("0,0296"));
    EXPECT_EQ(senkrechten[2].xgleichStr, QStringLiteral("85"));
    // Captions of record 1 sit at 1-based places 7, 8, 9.
    EXPECT_EQ(beschriftungen[7].Text, QStringLiteral("µ"));
    EXPECT_EQ(beschriftungen[8].Text, QStringLiteral("x<t>1"));
    EXPECT_EQ(beschriftungen[9].Text, QStringLiteral("x<t>2"));
    // The caption stands one unit left of its bound 85.
    EXPECT_DOUBLE_EQ(beschriftungen[8].kortx, 84);
    EXPECT_DOUBLE_EQ(beschriftungen[7].korty, -0.52 * 0.005);
    EXPECT_EQ(beschriftungen[9].Schrift.color, TColor(0x300));
}

TEST_F(MarkenTest, CaptionsFollowThePage)
{
    Setze(1, sTest);
    EXPECT_EQ(beschriftungen[8].Text, QStringLiteral("c<t>l"));
    EXPECT_EQ(beschriftungen[9].Text, QStringLiteral("c<t>r"));
    // Standardised: the standard curve, rounded z bounds, z captions, mean line 0.4 + 0.6 cm.
    r().normiertnorm = true;
    r().k1Norm = 80;
    Setze(1, sBin);
    EXPECT_EQ(beschriftungen[8].Text, QStringLiteral("z<t>1"));
    // (80 - 100) / 15 = -1.333, rounded to two places.
    EXPECT_EQ(senkrechten[2].xgleichStr, QStringLiteral("-1,33"));
    EXPECT_EQ(senkrechten[1].ybisStr, QStringLiteral("0,403"));
}

TEST_F(MarkenTest, UserCaptionStaysWhenBoundsMoveOrLinesGo)
{
    Setze(1, sNorm);
    // A text differing from the standard ones counts as the user's own. Its position still follows
    // the bound, but the text stays even when the line is switched off, while the standard caption
    // in place 9 is cleared.
    beschriftungen[8].Text = QStringLiteral("Grenze");
    r().k1Norm = 70;
    Setze(1, sNorm);
    EXPECT_EQ(beschriftungen[8].Text, QStringLiteral("Grenze"));
    EXPECT_DOUBLE_EQ(beschriftungen[8].kortx, 69);
    r().checkSenkrechtNorm[2] = false;
    r().checkSenkrechtNorm[3] = false;
    Setze(1, sNorm);
    EXPECT_EQ(beschriftungen[8].Text, QStringLiteral("Grenze"));
    EXPECT_TRUE(senkrechten[2].xgleichStr.isEmpty());
    EXPECT_TRUE(beschriftungen[9].Text.isEmpty());
}

TEST_F(MarkenTest, MeanCaptionIsReportedOnlyWhenPlaced)
{
    r().ZeigeBeschrift = false;
    EXPECT_FALSE(Setze(1, sNorm));
    r().ZeigeBeschrift = true;
    r().checkSenkrechtNorm[1] = false;
    EXPECT_FALSE(Setze(1, sNorm));
    EXPECT_FALSE(Setze(1, sUrne));
}

TEST_F(MarkenTest, CurveOffRemovesTheMarkersOfTheCurrentRecordOnly)
{
    Setze(1, sNorm);
    r().ZeigeFunk = false;
    // A record not in use must leave the markers alone, even with its curve off; they are cleared
    // once it is in use again.
    r().aktuell = false;
    Setze(1, sNorm);
    EXPECT_EQ(flaechen[1].und, 13);
    r().aktuell = true;
    Setze(1, sNorm);
    EXPECT_EQ(flaechen[1].zwischen, 1);
    EXPECT_EQ(flaechen[1].und, 1);
    EXPECT_TRUE(senkrechten[1].xgleichStr.isEmpty());
    EXPECT_TRUE(beschriftungen[7].Text.isEmpty());
    EXPECT_TRUE(beschriftungen[8].Text.isEmpty());
}

TEST_F(MarkenTest, LastRecordsOwnFewerAreasAndOtherPagesWriteNothing)
{
    r(5) = r(1);
    r(6) = r(1);
    Setze(5, sNorm);
    Setze(6, sNorm);
    // Record 5 has places 13 and 14 but no third, and 0 in the table means no place. Record 6 has
    // no areas, yet its lines and captions continue in steps of three: 1 + 15 = 16 and 7 + 15 =
    // 22.
    EXPECT_EQ(flaechen[13].und, 13);
    EXPECT_EQ(flaechen[14].und, 13);
    EXPECT_EQ(MarkenPlaetze(5).Flaeche[2], 0);
    for (int j : MarkenPlaetze(6).Flaeche)
        EXPECT_EQ(j, 0);
    EXPECT_EQ(senkrechten[16].xgleichStr, QStringLiteral("100"));
    EXPECT_EQ(beschriftungen[22].Text, QStringLiteral("µ"));

    // A new array, so captions from the calls above cannot hide a wrong write.
    TBeschriftungsArray leer;
    SetzeIntervallmarken(1, r(1), {2, sUrne}, 10, 0.005, {flaechen, senkrechten, leer});
    SetzeIntervallmarken(1, r(1), {0, sNorm}, 10, 0.005, {flaechen, senkrechten, leer});
    EXPECT_TRUE(leer[7].Text.isEmpty());
}

} // namespace
