// Piercing points of 3D lines with the coordinate planes, the order of the points along the
// line, the sections and their visibility, and the side order of planar corners.
#include "geometry3d/piercing_points.h"

#include "document/document_globals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

TPunkte3D Pkt(long double x, long double y, long double z)
{
    TPunkte3D p;
    p.x = x;
    p.y = y;
    p.z = z;
    return p;
}

TFigur3D Figur(int art, TPunkte3D P, TPunkte3D Q)
{
    TFigur3D f;
    f.Art = art;
    f.Punkt[1] = P;
    f.Punkt[2] = Q;
    f.Punkt[3].Text = QStringLiteral("D<t>12");
    return f;
}

std::vector<int> Reihe(const TFigur3D &f)
{
    std::vector<int> r;
    for (int i = 1; i <= f.zuzeichnen; ++i)
        r.push_back(f.Reihenfolge[i].Punkt);
    return r;
}

// Keeps Flagge as it was.
class DurchstossTest : public ::testing::Test
{
protected:
    void TearDown() override { Flagge = vorher_; }
    TFlagge vorher_ = Flagge;
};

} // namespace

TEST_F(DurchstossTest, EbenenSchnittpunkteUndParallelfaelle)
{
    const TPunkte3D P = Pkt(1, 2, 3), Q = Pkt(4, 5, 6);
    const TDurchstoss d12 = BerechneDurchstosspunktD12(P, Q);
    const TDurchstoss d23 = BerechneDurchstosspunktD23(P, Q);
    const TDurchstoss d13 = BerechneDurchstosspunktD13(P, Q);
    EXPECT_DOUBLE_EQ(double(d12.x), -2);
    EXPECT_DOUBLE_EQ(double(d12.y), -1);
    EXPECT_EQ(d12.z, 0);
    EXPECT_FALSE(d12.sichtbar);
    EXPECT_EQ(d23.x, 0);
    EXPECT_DOUBLE_EQ(double(d23.y), 1);
    EXPECT_DOUBLE_EQ(double(d23.z), 2);
    EXPECT_TRUE(d23.existiert);
    EXPECT_TRUE(d23.sichtbar);
    EXPECT_DOUBLE_EQ(double(d13.x), -1);
    EXPECT_EQ(d13.y, 0);

    // A difference of exactly 1e-10 counts as parallel; a little more does not.
    const TDurchstoss parallel = BerechneDurchstosspunktD12(Pkt(0, 0, 0), Pkt(1, 1, 1e-10L));
    EXPECT_FALSE(parallel.existiert);
    EXPECT_FALSE(parallel.inEbene);
    EXPECT_EQ(parallel.x, kKeinDurchstoss);
    EXPECT_TRUE(BerechneDurchstosspunktD12(Pkt(0, 0, 0), Pkt(1, 1, 2e-10L)).existiert);

    // In the plane: the result is P, neither existing nor visible.
    const TDurchstoss drin = BerechneDurchstosspunktD12(Pkt(1, 2, 0), Pkt(3, 1, 0));
    EXPECT_FALSE(drin.existiert);
    EXPECT_TRUE(drin.inEbene);
    EXPECT_EQ(drin.x, 1);
    EXPECT_EQ(drin.y, 2);
    EXPECT_FALSE(drin.sichtbar);

    const TMittelpunkt3D m = BerechneMittelpunkt3D(Pkt(-1, 2, 2), Pkt(1, 2, 2));
    EXPECT_EQ(m.x, 0);
    EXPECT_TRUE(m.sichtbar);
}

TEST_F(DurchstossTest, StreckeBehaeltNurIhreEndpunkte)
{
    TFigur3D f = Figur(0, Pkt(1, 2, 3), Pkt(4, 5, 6));
    BerechneDurchstosspunkte(f);
    EXPECT_EQ(f.zuzeichnen, 2);
    EXPECT_EQ(Reihe(f), (std::vector<int>{1, 2}));
    EXPECT_TRUE(f.Abschnitt[1].soll_gezeichnet_werden);
    EXPECT_EQ(f.Abschnitt[1].typ1, 1);
    EXPECT_EQ(f.Abschnitt[1].typ2, 2);
    EXPECT_TRUE(f.Abschnitt[1].sichtbar);
    EXPECT_FALSE(f.Abschnitt[0].soll_gezeichnet_werden);
    EXPECT_FALSE(f.Abschnitt[2].soll_gezeichnet_werden);
    // Keys sorted 3, 5, 4, 1, 2 and cut: the keys stay where the sort put them.
    EXPECT_DOUBLE_EQ(double(f.Reihenfolge[1].x1), -2);
    EXPECT_DOUBLE_EQ(double(f.Reihenfolge[4].x1), 1);
    // Beyond zuzeichnen the dropped entries stay as the shift left them.
    EXPECT_EQ(f.Reihenfolge[3].Punkt, 4);
    // The piercing point keeps its caption.
    EXPECT_EQ(f.Punkt[3].Text, QStringLiteral("D<t>12"));
    EXPECT_TRUE(f.Punkt[3].SchnittpunktKoordinatenebene);
}

TEST_F(DurchstossTest, StreckeDurchDieX2x3Ebene)
{
    TFigur3D f = Figur(0, Pkt(-1, 2, 2), Pkt(1, 2, 2));
    BerechneDurchstosspunkte(f);
    EXPECT_FALSE(f.Punkt[3].SchnittpunktKoordinatenebene);
    EXPECT_EQ(f.Punkt[3].x, kKeinDurchstoss);
    EXPECT_EQ(f.Punkt[5].z, kKeinDurchstoss);
    EXPECT_EQ(f.Punkt[4].x, 0);
    EXPECT_EQ(f.Punkt[4].y, 2);
    EXPECT_EQ(f.Punkt[4].z, 2);
    EXPECT_EQ(Reihe(f), (std::vector<int>{1, 4, 2}));
    EXPECT_EQ(f.zuzeichnen, 3);
    EXPECT_FALSE(f.Abschnitt[1].sichtbar);
    EXPECT_TRUE(f.Abschnitt[2].sichtbar);
    // The midpoint (0|2|2) ends section 1 and starts section 2: only section 1 is marked.
    EXPECT_TRUE(f.Abschnitt[1].mittelpunktdrin);
    EXPECT_FALSE(f.Abschnitt[2].mittelpunktdrin);
    EXPECT_TRUE(f.Punkt[6].sichtbar);
    EXPECT_FALSE(f.Punkt[1].sichtbar_vor_x2x3);
    EXPECT_TRUE(f.Punkt[2].sichtbar_vor_x2x3);
    // P.x < 0: no second flag picture.
    EXPECT_FALSE(Flagge.zeichne_Fahne_nochmal);
}

TEST_F(DurchstossTest, GeradeDurchDenUrsprungBehaeltDenLetztenDurchstoss)
{
    TFigur3D f = Figur(1, Pkt(1, 1, 1), Pkt(2, 2, 2));
    BerechneDurchstosspunkte(f);
    EXPECT_EQ(Reihe(f), (std::vector<int>{5, 1, 2}));
    EXPECT_EQ(f.zuzeichnen, 3);
    // A line draws both half-lines; the one before the origin is hidden in type 0.
    EXPECT_TRUE(f.Abschnitt[0].soll_gezeichnet_werden);
    EXPECT_TRUE(f.Abschnitt[3].soll_gezeichnet_werden);
    EXPECT_EQ(f.Abschnitt[0].Art, 2);
    EXPECT_FALSE(f.Abschnitt[0].sichtbar);
    EXPECT_TRUE(f.Abschnitt[3].sichtbar);
    EXPECT_EQ(f.Abschnitt[3].typ1, 2);
    EXPECT_EQ(f.Abschnitt[3].typ2, 1);
    EXPECT_FALSE(Flagge.zeichne_Fahne_nochmal); // P.x < Q.x
}

TEST_F(DurchstossTest, EinDurchstossAufEinemDefinierendenPunktWeicht)
{
    // P lies in the x1x2-plane: D12 equals P and goes, P stays.
    TFigur3D f = Figur(1, Pkt(1, 1, 0), Pkt(3, 2, 2));
    BerechneDurchstosspunkte(f);
    const std::vector<int> r = Reihe(f);
    EXPECT_EQ(std::count(r.begin(), r.end(), 3), 0);
    EXPECT_EQ(std::count(r.begin(), r.end(), 1), 1);
}

TEST_F(DurchstossTest, StrahlSchneidetNachSeinemAnfang)
{
    struct Fall
    {
        TPunkte3D P, Q;
        bool vorderer, hinterer; // Abschnitt[0], Abschnitt[zuzeichnen]
        std::vector<int> reihe;
    } faelle[] = {
        // Point 2 has the smaller key: the entries after point 1 go.
        {Pkt(3, 1, 1), Pkt(2, 1, 1), true, false, {4, 2, 1}},
        // Point 2 has the larger key: the entries before point 1 go.
        {Pkt(2, 1, 1), Pkt(3, 1, 1), false, true, {1, 2}},
    };
    for (const Fall &fall : faelle) {
        TFigur3D f = Figur(2, fall.P, fall.Q);
        BerechneDurchstosspunkte(f);
        EXPECT_EQ(Reihe(f), fall.reihe);
        EXPECT_EQ(f.Abschnitt[0].soll_gezeichnet_werden, fall.vorderer);
        EXPECT_EQ(f.Abschnitt[f.zuzeichnen].soll_gezeichnet_werden, fall.hinterer);
    }
}

TEST_F(DurchstossTest, SchluesselFolgtDerErstenVerschiedenenKoordinate)
{
    // Equal x: the key is y; equal x and y: the key is z.
    TFigur3D f = Figur(1, Pkt(1, 3, 1), Pkt(1, 5, 2));
    BerechneDurchstosspunkte(f);
    EXPECT_DOUBLE_EQ(double(f.Reihenfolge[1].x1), double(f.Punkt[f.Reihenfolge[1].Punkt].y));
    TFigur3D g = Figur(1, Pkt(1, 1, 4), Pkt(1, 1, 2));
    BerechneDurchstosspunkte(g);
    EXPECT_EQ(Reihe(g), (std::vector<int>{3, 2, 1}));
}

TEST(Schluesselsortierung, StabilUndNurBisZurHoechstenPosition)
{
    TArray<TReihenfolge, 0, 7> r;
    const int punkte[] = {1, 2, 3, 4, 5};
    const long double schluessel[] = {2, 1, 2, 1, 0};
    for (int i = 0; i < 5; ++i) {
        r[i + 1].Punkt = punkte[i];
        r[i + 1].x1 = schluessel[i];
    }
    SortiereNachSchluessel(5, r);
    std::vector<int> folge;
    for (int i = 1; i <= 5; ++i)
        folge.push_back(r[i].Punkt);
    EXPECT_EQ(folge, (std::vector<int>{5, 2, 4, 1, 3}));
    r[1].x1 = 9;
    const TArray<TReihenfolge, 0, 7> ungeordnet = r;
    SortiereNachSchluessel(8, r);
    EXPECT_EQ(r, ungeordnet);
}

TEST(Eckenordnung, SeitenJeFlaechenart)
{
    struct Fall
    {
        int art;
        std::vector<int> ecken; // corner numbers in their key order
        std::vector<int> seiten;
    } faelle[] = {
        {0, {10, 1, 2}, {3, 2, 1}},
        {0, {1, 2, 10}, {1, 3, 2}},
        {0, {2, 10, 1}, {2, 1, 3}},
        {2, {10, 2, 1}, {3, 1, 2}},
        {1, {1, 2, 10, 11}, {1, 2, 3, 4}},
        {1, {10, 11, 2, 1}, {4, 2, 3, 1}},
        {1, {2, 10, 1, 11}, {2, 1, 4, 3}},
    };
    for (const Fall &fall : faelle) {
        TFigur3D f;
        f.combobox2itemindex = fall.art;
        // Keys in the given order, entered in corner order 1, 2, (11,) 10.
        const int eingabe[] = {1, 2, 11, 10};
        const int anzahl = int(fall.ecken.size());
        int pos = 1;
        for (int e : eingabe) {
            if (anzahl == 3 && e == 11)
                continue;
            f.ReihenfolgeDreieck[pos].Punkt = e;
            f.ReihenfolgeDreieck[pos].x1 = std::find(fall.ecken.begin(), fall.ecken.end(), e) - fall.ecken.begin();
            ++pos;
        }
        OrdneDurchstosspunkte(f);
        std::vector<int> seiten;
        for (int i = 1; i <= anzahl; ++i) {
            EXPECT_EQ(f.ReihenfolgeDreieck[i].Punkt, fall.ecken[std::size_t(i - 1)]);
            seiten.push_back(f.ReihenfolgeDreieck[i].strecke);
        }
        EXPECT_EQ(seiten, fall.seiten) << "Art " << fall.art;
    }
}
