// Bodies as faces without the window: the derived corners and hints of every tab, the faces
// a body writes (edges drawn once, colours, kinds, free slots), the frustum height that gives
// no frustum, and reading a body back from its slots.
#include "geometry3d/body_faces.h"

#include "document/document_format.h"
#include "document/document_globals.h"
#include "geometry3d/planar_figures.h"
#include "platform/core/number_text.h"
#include "platform/core/numbers.h"
#include "shell/text_table.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

namespace {

class Koerperflaechen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vorher_ = std::make_unique<TZweipunkt3DArray>(Figuren3D);
        trenner_ = DecimalSeparator();
        SetDecimalSeparator(QLatin1Char(','));
        WaehleSprache(0);
        for (int s = 81; s <= 100; ++s)
            SetzeFlaeche3DZurueck(s);
    }
    void TearDown() override
    {
        SetDecimalSeparator(trenner_);
        Figuren3D = *vorher_;
    }

    // The example on a tab, in figures 9..14.
    static TKoerpereingaben Beispiel(int reiter)
    {
        TKoerpereingaben e = GibLeereKoerpereingaben();
        SetzeKoerperbeispiel(e);
        e.reiter = reiter;
        return e;
    }
    static TKoerperpunkte Baue(const TKoerpereingaben &e) { return BaueKoerper(e); }

    // A corner as text, to compare with the label texts.
    static QString Punkt(double x, double y, double z) { return FormatiereVektor3D({x, y, z}); }

    // The edges the faces of figures 9..14 draw, as pairs of corners (the name, or the
    // coordinates of an unnamed corner), by face type (`typen`: slot offset -> type).
    static std::multimap<int, std::set<QString>> GezeichneteKanten(const std::map<int, int> &typen)
    {
        std::multimap<int, std::set<QString>> kanten;
        for (const auto &[k, typ] : typen) {
            const auto &slot = Figuren3D[89 + k];
            const TFigur3D &f = slot[1];
            const auto ecke = [&](int nr) {
                const TPunkte3D &p = f.Punkt[nr];
                return p.Text.isEmpty() ? p.xStr + QLatin1Char('|') + p.yStr + QLatin1Char('|') + p.zStr : p.Text;
            };
            // Records: 0 P->Q, 1 Q->R, then the quadrilateral's 3 R->D and 2 D->P, or the
            // triangle's 2 R->P.
            const bool viereck = f.combobox2itemindex == 1;
            const std::pair<int, int> enden[4] = {{1, 2}, {2, 10}, viereck ? std::pair{11, 1} : std::pair{10, 1}, {10, 11}};
            for (int r = 0; r < (viereck ? 4 : 3); ++r)
                if (!slot[r + 1].weg)
                    kanten.insert({typ, {ecke(enden[r].first), ecke(enden[r].second)}});
        }
        return kanten;
    }

    std::unique_ptr<TZweipunkt3DArray> vorher_;
    QChar trenner_;
};

} // namespace

TEST_F(Koerperflaechen, BeispielJeReiter)
{
    struct Fall
    {
        int reiter;
        std::map<QString, QString> labels;
        QString status;
        TColor farbe;
        bool ok;
    };
    const Fall faelle[] = {
        {kWuerfel,
         {{"LabelC", Punkt(1, 7, 0)}, {"LabelD", Punkt(1, 3, 0)}, {"LabelF", Punkt(5, 7, 4)},
          {"LabelG", Punkt(1, 7, 4)}, {"LabelH", Punkt(1, 3, 4)}},
         QString(), 0x008000, true},
        {kQuader,
         {{"LabelD", Punkt(-1, 3, 0)}, {"LabelF", Punkt(5, 7, 4)}, {"LabelG", Punkt(-1, 7, 4)},
          {"LabelH", Punkt(-1, 3, 4)}},
         QString(), 0x008000, true},
        {kPrisma4, {{"LabelG", Punkt(-1, 7, 4)}, {"LabelH", Punkt(3, 3, 4)}}, QStringLiteral("ABCD in einer Ebene! "),
         0x008000, true},
        {kPrisma3, {{"Label83", Punkt(5, 7, 5)}, {"Label84", Punkt(-1, 7, 5)}}, QString(), 0x008000, true},
        {kPyramide4, {{"LabelD", Punkt(-1, 3, 0)}}, QString(), 0x008000, true},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.reiter);
        const TKoerperpunkte p = BerechneKoerperpunkte(Beispiel(f.reiter));
        for (const auto &[label, text] : f.labels)
            EXPECT_EQ(p.abgeleitet.value(label), text) << label.toStdString();
        EXPECT_EQ(p.status, f.status);
        EXPECT_EQ(p.hinweis.isEmpty(), f.status.isEmpty());
        if (!f.status.isEmpty()) {
            EXPECT_EQ(p.statusfarbe, f.farbe);
        }
        EXPECT_EQ(p.ok, f.ok);
    }
}

TEST_F(Koerperflaechen, HinweiseUndFehler)
{
    // A cube whose AE is longer and not perpendicular to AB: hints only, written all the same.
    TKoerpereingaben w = Beispiel(kWuerfel);
    w.SetzeText("Edit9", QStringLiteral("5"));
    TKoerperpunkte p = Baue(w);
    EXPECT_TRUE(p.ok);
    EXPECT_EQ(p.status, QStringLiteral("AB, AE verschieden lang. AB nicht senkrecht AE."));
    EXPECT_TRUE(Figuren3D[94][1].geaendert);

    // A prism over a quadrilateral whose D leaves the plane of A, B, C is not written.
    TKoerpereingaben q = Beispiel(kPrisma4);
    q.bereich = 0;
    q.SetzeText("Edit15", QStringLiteral("1"));
    p = Baue(q);
    EXPECT_FALSE(p.ok);
    EXPECT_EQ(p.status, QStringLiteral("Fehler: ABCD keine Ebene!"));
    EXPECT_EQ(p.statusfarbe, TColor(0x0000FF));
    EXPECT_FALSE(Figuren3D[83][1].geaendert);

    // An unreadable coordinate names its edit and writes nothing.
    TKoerpereingaben u = Beispiel(kQuader);
    u.bereich = 2;
    u.SetzeText("Edit6", QStringLiteral("x"));
    p = Baue(u);
    EXPECT_FALSE(p.ok);
    EXPECT_EQ(p.fehleredit, QStringLiteral("Edit6"));
    EXPECT_FALSE(Figuren3D[96][1].geaendert);
}

TEST_F(Koerperflaechen, PyramideHoeheUndStumpf)
{
    for (int reiter : {kPyramide4, kPyramide3}) {
        SCOPED_TRACE(reiter);
        TKoerpereingaben e = Beispiel(reiter);
        TKoerperpunkte p = BerechneKoerperpunkte(e);
        EXPECT_EQ(p.hoehe, QStringLiteral("Berechnete Höhe: 5"));
        e.haken[29] = true;
        p = BerechneKoerperpunkte(e);
        ASSERT_TRUE(p.ok);
        EXPECT_EQ(FormatiereVektor3D(p.ecke[eE]), Punkt(4.4, 3.6, 1.5));
        EXPECT_EQ(FormatiereVektor3D(p.ecke[eF]), Punkt(4.4, 6.4, 1.5));
        EXPECT_EQ(FormatiereVektor3D(p.ecke[eG]), Punkt(0.2, 6.4, 1.5));
        if (reiter == kPyramide4) {
            EXPECT_EQ(FormatiereVektor3D(p.ecke[eH]), Punkt(0.2, 3.6, 1.5));
        }
    }
}

TEST_F(Koerperflaechen, StumpfhoeheOhneStumpfSchreibtNichts)
{
    // Heights that give no top between base and apex: an unreadable input, nothing written.
    for (const char *hoehe : {"0", "1e-9", "5", "7", "-6", "", "a"}) {
        SCOPED_TRACE(hoehe);
        TKoerpereingaben e = Beispiel(kPyramide4);
        e.haken[29] = true;
        e.SetzeText("Edit26", QString::fromUtf8(hoehe));
        const TKoerperpunkte p = Baue(e);
        EXPECT_FALSE(p.ok);
        EXPECT_EQ(p.fehleredit, QStringLiteral("Edit26"));
        for (int s = 89; s <= 94; ++s)
            EXPECT_FALSE(Figuren3D[s][1].geaendert) << s;
    }
    // Without "Zeichne Stumpf" the height is not read.
    TKoerpereingaben e = Beispiel(kPyramide4);
    e.SetzeText("Edit26", QStringLiteral("0"));
    EXPECT_TRUE(Baue(e).ok);
}

TEST_F(Koerperflaechen, WuerfelZeichnetJedeKanteEinmal)
{
    ASSERT_TRUE(Baue(Beispiel(kWuerfel)).ok);
    // Slot offset -> face type, by the face table.
    const auto kanten = GezeichneteKanten({{0, 1}, {1, 2}, {2, 3}, {3, 4}, {5, 5}, {4, 6}});
    std::map<std::set<QString>, int> anzahl;
    for (const auto &[typ, kante] : kanten)
        ++anzahl[kante];
    EXPECT_EQ(anzahl.size(), 12u);
    for (const auto &[kante, n] : anzahl)
        EXPECT_EQ(n, 1) << kante.begin()->toStdString() << kante.rbegin()->toStdString();
    const auto vonTyp = [&](int typ) {
        std::set<std::set<QString>> s;
        for (auto [a, b] = kanten.equal_range(typ); a != b; ++a)
            s.insert(a->second);
        return s;
    };
    using K = std::set<QString>;
    const auto k = [](const char *a, const char *b) { return K{QLatin1String(a), QLatin1String(b)}; };
    EXPECT_EQ(vonTyp(5), (std::set<K>{k("A", "B"), k("B", "C"), k("C", "D"), k("D", "A")}));
    EXPECT_EQ(vonTyp(6), (std::set<K>{k("E", "F"), k("F", "G"), k("G", "H"), k("H", "E")}));
    // The side faces carry no names: their corners are coordinates.
    const auto ort = [](double x, double y, double z) {
        return FloatToTextGeneral(x, 10) + QLatin1Char('|') + FloatToTextGeneral(y, 10) + QLatin1Char('|')
               + FloatToTextGeneral(z, 10);
    };
    EXPECT_EQ(vonTyp(4), (std::set<K>{K{ort(5, 3, 0), ort(5, 3, 4)}, K{ort(5, 7, 0), ort(5, 7, 4)}}));
    EXPECT_EQ(vonTyp(1), (std::set<K>{K{ort(1, 7, 0), ort(1, 7, 4)}, K{ort(1, 3, 0), ort(1, 3, 4)}}));
    EXPECT_TRUE(vonTyp(2).empty());
    EXPECT_TRUE(vonTyp(3).empty());
}

TEST_F(Koerperflaechen, DreieckspyramideZeichnetJedeKanteEinmal)
{
    ASSERT_TRUE(Baue(Beispiel(kPyramide3)).ok);
    const auto kanten = GezeichneteKanten({{1, 7}, {2, 8}, {3, 9}, {4, 11}});
    std::map<int, int> jeTyp;
    for (const auto &[typ, kante] : kanten)
        ++jeTyp[typ];
    EXPECT_EQ(jeTyp, (std::map<int, int>{{7, 1}, {9, 2}, {11, 3}}));
    // BS by type 7, AS and SC by type 9: the apex shows on type 9 only.
    EXPECT_EQ(Figuren3D[92][1].Punkt[10].Text, QStringLiteral("S"));
    EXPECT_TRUE(Figuren3D[90][1].Punkt[10].weg);
    // Faces 0 and 5 stay reset.
    const auto f0 = Figuren3D[89], f5 = Figuren3D[94];
    SetzeFlaeche3DZurueck(89);
    SetzeFlaeche3DZurueck(94);
    EXPECT_TRUE(f0 == Figuren3D[89]);
    EXPECT_TRUE(f5 == Figuren3D[94]);
}

TEST_F(Koerperflaechen, FarbschemaUndArten)
{
    struct Fall
    {
        int schema;
        TColor rand, seite, boden, deckel, ecken;
    };
    const Fall faelle[] = {
        {1, 0xFF0000, 0xFFF2D7, 0xFFEBBF, 0xFFF9EC, 0x0000FF},
        {2, 0xFF0000, 0xD5FFAA, 0xC0FF82, 0xE9FFD2, 0x0000FF},
        {3, 0x869500, 0xD5FFAA, 0xC0FF82, 0xE9FFD2, 0x0000FF},
        {4, 0x562FCA, 0xD5D5FF, 0xBFBFFF, 0xEAEAFF, 0x562FCA},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.schema);
        TKoerpereingaben e = Beispiel(kQuader);
        e.schema = f.schema;
        ASSERT_TRUE(Baue(e).ok);
        EXPECT_EQ(Figuren3D[89][1].Farbe2, f.seite);
        EXPECT_EQ(Figuren3D[94][1].Farbe2, f.boden);
        EXPECT_EQ(Figuren3D[93][1].Farbe2, f.deckel);
        EXPECT_EQ(Figuren3D[91][3].Farbe, f.rand);
        EXPECT_EQ(Figuren3D[94][1].Punkt[10].Farbe, f.ecken);
        TKoerpereingaben gelesen = GibLeereKoerpereingaben();
        LiesKoerper(gelesen);
        EXPECT_EQ(gelesen.schema, f.schema);
    }
    // Kinds: every face of the cuboid a parallelogram; the prism's bottom and top and the
    // frustum's sides free quadrilaterals.
    TKoerpereingaben stumpf = Beispiel(kPyramide4);
    stumpf.haken[29] = true;
    ASSERT_TRUE(Baue(stumpf).ok);
    for (int s = 89; s <= 94; ++s) {
        EXPECT_EQ(Figuren3D[s][1].combobox2itemindex, 1) << s;
        EXPECT_EQ(Figuren3D[s][1].ReserveB, s <= 92) << s;
        EXPECT_EQ(Figuren3D[s][1].res1, kPyramide4);
        EXPECT_EQ(Figuren3D[s][1].res2, 1);
    }
}

TEST_F(Koerperflaechen, WuerfelUndQuaderLesenZurueck)
{
    TKoerpereingaben e = Beispiel(kWuerfel);
    e.haken.reset();
    e.haken[9] = e.haken[2] = true;
    e.unten.reset();
    e.unten[22] = e.unten[37] = true;
    e.merksize = 14;
    ASSERT_TRUE(Baue(e).ok);
    TKoerpereingaben g = GibLeereKoerpereingaben();
    g.reiter = kPyramide3;
    LiesKoerper(g);
    EXPECT_EQ(g.reiter, kWuerfel);
    EXPECT_EQ(g.Text("Edit4") + g.Text("Edit5") + g.Text("Edit11"), QStringLiteral("530"));
    EXPECT_EQ(g.Text("Edit8") + g.Text("Edit9") + g.Text("Edit12"), QStringLiteral("534"));
    EXPECT_EQ(g.Text("EditH"), QStringLiteral("H"));
    EXPECT_EQ(g.merksize, 14);
    std::bitset<32> haken;
    haken[9] = haken[2] = true;
    EXPECT_EQ(g.haken, haken);
    std::bitset<64> unten;
    unten[22] = unten[37] = true;
    EXPECT_EQ(g.unten, unten);

    // The same faces with res1 1 in face 1: a cuboid.
    Figuren3D[90][1].res1 = 1;
    LiesKoerper(g);
    EXPECT_EQ(g.reiter, kQuader);
}

TEST_F(Koerperflaechen, PyramidenformenUndLeererBereich)
{
    // CheckBox30 without CheckBox29 writes the plain pyramid; its faces carry res2 2.
    TKoerpereingaben e = Beispiel(kPyramide4);
    e.haken[30] = true;
    ASSERT_TRUE(Baue(e).ok);
    for (int s = 89; s <= 93; ++s) {
        EXPECT_TRUE(Figuren3D[s][1].geaendert) << s;
        EXPECT_EQ(Figuren3D[s][1].res2, 2);
    }
    EXPECT_EQ(Figuren3D[89][1].combobox2itemindex, 0);
    const auto f5 = Figuren3D[94];
    SetzeFlaeche3DZurueck(94);
    EXPECT_TRUE(f5 == Figuren3D[94]);
    TKoerpereingaben g = GibLeereKoerpereingaben();
    LiesKoerper(g);
    EXPECT_EQ(g.reiter, kPyramide4);
    EXPECT_FALSE(g.haken[29]);
    EXPECT_TRUE(g.haken[30]);
    EXPECT_EQ(g.Text("Edit16") + g.Text("Edit17") + g.Text("Edit18"), QStringLiteral("355"));
    EXPECT_EQ(g.Text("Edit13") + g.Text("Edit14") + g.Text("Edit15"), QStringLiteral("-130"));

    // A range with no body loads as tab 0 with empty coordinates.
    TKoerpereingaben leer = GibLeereKoerpereingaben();
    leer.bereich = 0;
    leer.reiter = kPrisma3;
    leer.SetzeText("Edit4", QStringLiteral("1"));
    leer.schema = 3;
    LiesKoerper(leer);
    // A reset face would read as scheme "2" with auxiliary lines: an empty range keeps both.
    EXPECT_EQ(leer.schema, 3);
    EXPECT_FALSE(leer.haken[31]);
    EXPECT_FALSE(ErkenneKoerper(0).art);
    EXPECT_EQ(leer.reiter, kWuerfel);
    EXPECT_TRUE(leer.Text("Edit4").isEmpty());
}

TEST_F(Koerperflaechen, StumpfLiestSeinGedaechtnisZurueck)
{
    TKoerpereingaben e = Beispiel(kPyramide4);
    e.haken[29] = true;
    e.unten[40] = e.unten[29] = true;
    e.haken[6] = true;
    ASSERT_TRUE(Baue(e).ok);
    TKoerpereingaben g = GibLeereKoerpereingaben();
    LiesKoerper(g);
    EXPECT_EQ(g.reiter, kPyramide4);
    EXPECT_TRUE(g.haken[29]);
    EXPECT_FALSE(g.haken[30]);
    EXPECT_EQ(g.Text("Edit26"), QStringLiteral("1,5"));
    // Exactly the boxes and toggles that were set (the memory keeps those of this tab).
    std::bitset<32> haken = e.haken;
    haken[17] = false; // a box of the triangle tabs: not part of this body's memory
    EXPECT_EQ(g.haken, haken);
    std::bitset<64> unten = e.unten;
    for (int k : {35, 8, 10, 1}) // toggles of other tabs: not part of this body's memory
        unten[std::size_t(k)] = false;
    EXPECT_EQ(g.unten, unten);

    // The triangular frustum keeps its own.
    TKoerpereingaben d = Beispiel(kPyramide3);
    d.bereich = 2;
    d.haken[29] = true;
    d.haken[28] = true;
    ASSERT_TRUE(Baue(d).ok);
    TKoerpereingaben h = GibLeereKoerpereingaben();
    h.bereich = 2;
    LiesKoerper(h);
    EXPECT_EQ(h.reiter, kPyramide3);
    EXPECT_TRUE(h.haken[28]);
    EXPECT_TRUE(h.haken[17]);
    EXPECT_FALSE(h.haken[3]);
    EXPECT_TRUE(h.unten[8] && h.unten[10] && h.unten[60]);
    EXPECT_FALSE(h.unten[33]);
}

TEST_F(Koerperflaechen, DritteEckeDesDreiecksbodensVerbergen)
{
    TKoerpereingaben e = Beispiel(kPyramide3);
    e.unten.reset();
    e.unten[13] = true;
    ASSERT_TRUE(Baue(e).ok);
    const TFigur3D &boden = Figuren3D[93][1];
    EXPECT_TRUE(boden.Punkt[10].weg);
    EXPECT_FALSE(boden.Punkt[1].weg);
    EXPECT_FALSE(boden.Punkt[2].weg);
    TKoerpereingaben g = GibLeereKoerpereingaben();
    LiesKoerper(g);
    std::bitset<64> unten;
    unten[13] = true;
    EXPECT_EQ(g.unten, unten);
}

TEST_F(Koerperflaechen, KastenAufVerborgenemPanelStrichelt)
{
    // CheckBox9 ("AE", tabs 0 to 2) and CheckBox24 ("AD", tab 3) both act on record 2 of the
    // face of type 4: on the prism over a triangle that is the edge D -> A.
    TKoerpereingaben e = Beispiel(kPrisma3);
    e.haken.reset();
    e.haken[9] = true;
    ASSERT_TRUE(Baue(e).ok);
    EXPECT_EQ(Figuren3D[92][3].Gestrichelt, 4);
    EXPECT_EQ(Figuren3D[92][2].Gestrichelt, 1);
    TKoerpereingaben g = GibLeereKoerpereingaben();
    LiesKoerper(g);
    EXPECT_EQ(g.reiter, kPrisma3);
    EXPECT_TRUE(g.haken[24]);
    EXPECT_EQ(g.Text("Edit19") + g.Text("Edit20") + g.Text("Edit21"), QStringLiteral("535"));
    EXPECT_EQ(g.Text("EditD2"), QStringLiteral("D"));
}

TEST_F(Koerperflaechen, GedaechtnisUeberstehtSpeichernUndLesen)
{
    // A frustum's inputs live in the spare record of a face: the document keeps them.
    TKoerpereingaben e = Beispiel(kPyramide3);
    e.bereich = 0;
    e.haken[29] = true;
    e.haken[30] = true;
    e.unten[40] = e.unten[13] = true;
    e.haken[23] = true;
    ASSERT_TRUE(Baue(e).ok);
    const QByteArray datei = SchreibeDokument(Dokument, TFensterwerte{});
    auto gelesen = std::make_unique<TDokument>();
    TFensterwerte w;
    ASSERT_TRUE(LiesDokument(datei, *gelesen, w));
    for (int s = 83; s <= 88; ++s)
        SetzeFlaeche3DZurueck(s);
    Figuren3D = gelesen->Figuren3D;
    TKoerpereingaben g = GibLeereKoerpereingaben();
    g.bereich = 0;
    LiesKoerper(g);
    EXPECT_EQ(g.reiter, kPyramide3);
    EXPECT_TRUE(g.Spitze());
    EXPECT_EQ(g.Text("Edit26"), QStringLiteral("1,5"));
    EXPECT_EQ(g.Text("Edit16") + g.Text("Edit17") + g.Text("Edit18"), QStringLiteral("355"));
    EXPECT_TRUE(g.unten[40] && g.unten[13] && g.haken[23]);
}

TEST_F(Koerperflaechen, SpitzeStehtAufDemStumpfdeckel)
{
    // The tip: the small pyramid over the frustum's top, its base named by the frustum rows.
    TKoerpereingaben e = Beispiel(kPyramide4);
    e.haken[29] = e.haken[30] = true;
    e.SetzeText("Edit22", QStringLiteral("P"));
    e.unten.reset();
    e.unten[40] = true; // hide the tip's first base corner
    ASSERT_TRUE(Baue(e).ok);
    const TFigur3D &basis = Figuren3D[93][1];
    EXPECT_EQ(basis.Punkt[1].Text, QStringLiteral("P"));
    EXPECT_EQ(basis.Punkt[1].xStr + QLatin1Char('|') + basis.Punkt[1].yStr + QLatin1Char('|') + basis.Punkt[1].zStr,
              QStringLiteral("4,4|3,6|1,5"));
    EXPECT_TRUE(basis.Punkt[1].weg);
    EXPECT_FALSE(basis.ReserveB);
    EXPECT_EQ(Figuren3D[91][1].Punkt[10].Text, QStringLiteral("S"));
    EXPECT_FALSE(Figuren3D[94][1].geaendert);
    TKoerpereingaben g = GibLeereKoerpereingaben();
    LiesKoerper(g);
    EXPECT_TRUE(g.Spitze());
    EXPECT_EQ(g.Text("Edit22"), QStringLiteral("P"));
    EXPECT_TRUE(g.unten[40]);
}
