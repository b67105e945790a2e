// Planar figures of space geometry: slot defaults, edges, corner order, the coordinate
// equation and the test of four corners in one plane.
#include "planar_slot_fixture.h"

namespace {

// Checks the computation of planar figures without a dialog: the tests write corner coordinates as
// text into entry 1 of a slot, call BerechneFlaeche3D and compare its result with what it left in
// Figuren3D. Corners 1, 2 and 10 are the first three and 11 is the fourth; further entries of the
// same slot hold the edges. Because the slots are shared state, a later call in a test sees the
// corners set before it.
class Flaechen3D : public PlanareSlotsTest
{
protected:
    static void Ecke(TPunkte3D &p, const char *x, const char *y, const char *z)
    {
        p.xStr = QString::fromUtf8(x);
        p.yStr = QString::fromUtf8(y);
        p.zStr = QString::fromUtf8(z);
    }
    static TFigur3D &F(int s) { return Figuren3D[s][1]; }
};

} // namespace

TEST_F(Flaechen3D, VorgabenJeSlotbereich)
{
    const TFigur3D &e = F(90);
    EXPECT_EQ(e.combobox2itemindex, 2);
    EXPECT_EQ(e.Farbe2, TColor(0xFFFFB7));
    // Joining the captions checks them in field order: upv means Beschrift is u, Beschrift2 is p
    // and Beschrift3 is v.
    EXPECT_EQ(e.Beschrift + e.Beschrift2 + e.Beschrift3, QStringLiteral("upv"));
    EXPECT_EQ(e.Punkt[1].Text + e.Punkt[2].Text + e.Punkt[10].Text, QStringLiteral("PQR"));
    EXPECT_EQ(Figuren3D[90][2].Farbe, TColor(0x0080FF));
    EXPECT_EQ(e.Reservei, 13);
    const TFigur3D &p = F(85);
    EXPECT_EQ(p.combobox2itemindex, 1);
    EXPECT_EQ(p.Punkt[1].Text + p.Punkt[2].Text + p.Punkt[10].Text + p.Punkt[11].Text, QStringLiteral("ABCD"));
    EXPECT_EQ(p.Beschrift + p.Beschrift2 + p.Beschrift3 + p.Beschrift4, QStringLiteral("abdc"));
    EXPECT_EQ(F(81).Beschrift + F(81).Beschrift2 + F(81).Beschrift3, QStringLiteral("cab"));
    EXPECT_EQ(F(81).gefuellt, 1);
    EXPECT_EQ(F(81).Punkt[9].xStr, QStringLiteral("0"));
    EXPECT_TRUE(F(81).Punkt[1].ausblenden);
}

TEST_F(Flaechen3D, KoordinatengleichungGekuerzt)
{
    // Terms with a zero coefficient are dropped and a coefficient of 1 is written out. The third
    // case keeps its fractions: the cross product has components of size 0.25, and 0.25 * 0.5
    // gives 0.125. Its minus on both sides describes the same plane.
    struct Fall
    {
        const char *p[3], *q[3], *r[3];
        const char *gleichung;
    } faelle[] = {
        {{"1", "0", "0"}, {"0", "1", "0"}, {"0", "0", "1"}, "Koordinatengleichung:   1x+1y+1z = 1"},
        {{"0", "0", "2"}, {"1", "0", "2"}, {"0", "1", "2"}, "Koordinatengleichung:   1z = 2"},
        {{"0,5", "0", "0"}, {"0", "0,5", "0"}, {"0", "0", "0,5"}, "Koordinatengleichung:   -0,25x-0,25y-0,25z = -0,125"},
    };
    for (const Fall &f : faelle) {
        TFigur3D &e = F(90);
        Ecke(e.Punkt[1], f.p[0], f.p[1], f.p[2]);
        Ecke(e.Punkt[2], f.q[0], f.q[1], f.q[2]);
        Ecke(e.Punkt[10], f.r[0], f.r[1], f.r[2]);
        const TFlaechenergebnis r = BerechneFlaeche3D(90, 1, 1);
        EXPECT_TRUE(r.berechnet);
        EXPECT_EQ(r.Gleichung, QString::fromUtf8(f.gleichung));
    }
    // Three corners with equal x: the outline copies in the order R, Q, P.
    TFigur3D &e = F(90);
    Ecke(e.Punkt[1], "1", "0", "0");
    Ecke(e.Punkt[2], "1", "1", "0");
    Ecke(e.Punkt[10], "1", "0", "1");
    BerechneFlaeche3D(90, 1, 1);
    // Point 12 with y = 0 and z = 1 can only be R, point 13 with y = 1 only Q, and z = 0 rules out
    // R for point 14.
    EXPECT_EQ(e.Punkt[12].y, 0);
    EXPECT_EQ(e.Punkt[12].z, 1);
    EXPECT_EQ(e.Punkt[13].y, 1);
    EXPECT_EQ(e.Punkt[14].z, 0);
    EXPECT_TRUE(e.Punkt[12].punktok);
}

TEST_F(Flaechen3D, ParallelogrammUndViereck)
{
    TFigur3D &f = F(85);
    Ecke(f.Punkt[1], "0", "0", "0");
    Ecke(f.Punkt[2], "2", "0", "0");
    Ecke(f.Punkt[10], "2", "3", "0");
    EXPECT_TRUE(BerechneFlaeche3D(85, 1, 1).berechnet);
    // The fourth corner is P + R - Q = (0+2-2|0+3-0|0), written back as text.
    EXPECT_EQ(f.Punkt[11].xStr + f.Punkt[11].yStr + f.Punkt[11].zStr, QStringLiteral("030"));
    for (int j = 1; j <= 4; ++j)
        EXPECT_TRUE(Figuren3D[85][j].fertig);

    // With ReserveB set the fourth corner is taken as entered. At z = 1 it leaves the plane z = 0
    // of the other three and nothing is computed; at z = 0 it fits.
    f.ReserveB = true;
    Ecke(f.Punkt[11], "0", "3", "1");
    TFlaechenergebnis r = BerechneFlaeche3D(85, 1, 1);
    EXPECT_FALSE(r.berechnet);
    EXPECT_EQ(r.Status, Sprachtext(1237));
    Ecke(f.Punkt[11], "0", "3", "0");
    r = BerechneFlaeche3D(85, 1, 1);
    EXPECT_TRUE(r.berechnet);
    EXPECT_EQ(r.Status, Sprachtext(1238));
    EXPECT_EQ(r.Statusfarbe, TColor(0x008000));
    // A fourth corner equal to another: the figure is not computed.
    Ecke(f.Punkt[11], "2", "0", "0");
    r = BerechneFlaeche3D(85, 1, 1);
    EXPECT_TRUE(f.punktegleich);
    EXPECT_EQ(r.Status, Sprachtext(1236));
}

TEST_F(Flaechen3D, GegenueberliegendeEckenNennenNurKantenDesSlots)
{
    // P and R, opposite corners, have the smallest x: their pair names no edge.
    TFigur3D &f = F(86);
    f.ReserveB = true;
    Ecke(f.Punkt[1], "0", "0", "0");
    Ecke(f.Punkt[2], "4", "0", "0");
    Ecke(f.Punkt[10], "1", "3", "0");
    Ecke(f.Punkt[11], "3", "4", "0");
    // 99 is no edge number, so an entry that the computation fails to write shows up in the range
    // check below.
    for (int i = 0; i <= 7; ++i)
        f.ReihenfolgeDreieck[i].strecke = 99; // left over from elsewhere
    // A copy, not a reference, so that the comparison at the end can detect a write to entry 5,
    // which lies past the four edges.
    const TFigur3D hilf = Figuren3D[86][5];
    BerechneFlaeche3D(86, 1, 1);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_GE(f.ReihenfolgeDreieck[i].strecke, 1);
        EXPECT_LE(f.ReihenfolgeDreieck[i].strecke, 4);
    }
    EXPECT_TRUE(Figuren3D[86][5] == hilf);
}

TEST_F(Flaechen3D, FehlendeOderGleicheEcken)
{
    TFigur3D &f = F(81);
    Ecke(f.Punkt[1], "1", "1", "1");
    Ecke(f.Punkt[2], "2", "1", "1");
    // Corner 10 is still empty here, so two corners alone give no figure. Next it equals corner 1,
    // which must be reported as equal points.
    TFlaechenergebnis r = BerechneFlaeche3D(81, 1, 1);
    EXPECT_FALSE(r.berechnet);
    Ecke(f.Punkt[10], "1", "1", "1");
    r = BerechneFlaeche3D(81, 1, 1);
    EXPECT_TRUE(r.punktegleich);
    EXPECT_FALSE(Figuren3D[81][4].linieok);
    Ecke(f.Punkt[10], "1", "2", "1");
    r = BerechneFlaeche3D(81, 1, 1);
    EXPECT_TRUE(r.berechnet);
    // The triangle's edges and corner order: every corner drawn once.
    EXPECT_EQ(Figuren3D[81][2].Punkt[1].x, 2);
    EXPECT_EQ(Figuren3D[81][3].Punkt[2].x, 1);
    // Three edges have six ends and each corner belongs to two of them, so three ends must be
    // hidden for a corner not to be drawn twice.
    int sichtbar = 0;
    for (int j = 1; j <= 3; ++j)
        for (int e = 1; e <= 2; ++e)
            sichtbar += !Figuren3D[81][j].Punkt[e].ausblenden;
    EXPECT_EQ(sichtbar, 3);
}
