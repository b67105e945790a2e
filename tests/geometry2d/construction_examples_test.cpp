// The plane constructions among the examples: each chooses its geometry variant before the
// reset, writes the geometry records and draws them.
#include "polygon_family_fixture.h"

#include "functions/example_library.h"
#include "geometry2d/circles_dialog.h"
#include "geometry2d/construction_examples.h"
#include "geometry2d/geometry_panel.h"
#include "geometry2d/plane_geometry_services.h"
#include "shell/confirm_dialogs.h"
#include "shell/services.h"
#include "windows/example_shows.h"
#include "windows/file_dialogs.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"

#include <QAction>
#include <QCheckBox>

namespace {

// Counts the variant switches while it lives; each still runs.
struct TUmschaltzaehler
{
    // Tests set this back to 0 between steps through a reference, so each expectation counts the
    // switches of one load and not those of the whole test.
    int anzahl = 0;
    // Members are initialised in the order of declaration, so this copy holds the service as it
    // was before ersatz takes its place. Declared after ersatz, it would pick up the counting
    // lambda and call itself without end.
    std::function<void()> umschalten = Dienste().TabControl5Change;
    // The lambda keeps the address of this object, so a counter has to stay where it was built;
    // the tests hold it as a local variable. It is destroyed before umschalten, which the lambda
    // calls.
    TDienstErsatz<void()> ersatz{&TDienste::TabControl5Change, [this] {
                                     ++anzahl;
                                     umschalten();
                                 }};
};

// Fixture for the construction examples. It adds the circles dialog, the geometry panel, the
// galleries and the example menu to the base fixture and answers the confirmation question itself.
// What it changes is process-wide state, so SetUp keeps copies and TearDown puts them back.
class Konstruktionen : public Vieleckdialog
{
protected:
    void SetUp() override
    {
        // The services and the question handler are copied before the base SetUp runs, so that
        // TearDown can bring back the state from before either fixture touched them.
        dienste = Dienste();
        frage = FrageBestaetigung;
        Vieleckdialog::SetUp();
        kreise.reset(new TKreise2dlg);
        kreise->FormCreate(kreise.get());
        MeldeFormularAn(QStringLiteral("Kreise2dlg"), kreise.get());
        InstalliereGeometrie2DDienste();
        // Form1 is not created here and may already carry the panel. Building it again would give
        // two children of the same name, and findChild could then return the wrong one.
        if (!Form1->findChild<QWidget *>(QStringLiteral("GroupBox4")))
            ErzeugeGeometriepanel(*Form1);
        // The copy has to precede the registration of the galleries, or TearDown would restore the
        // registered steps instead of the earlier ones.
        gesichert = Beispielshows();
        TrageBeispielgalerienEin();
        ErzeugeBeispielmenue(*Form1);
        // Stands in for the confirmation box, so that no test waits for a user: it counts the
        // question and returns whatever antwort holds at that moment. The lambda captures the
        // fixture and must not outlive it, which is why TearDown puts the old handler back.
        FrageBestaetigung = [this](const QString &) {
            ++fragen;
            return antwort;
        };
    }
    void TearDown() override
    {
        Beispielshows() = gesichert;
        // Drawing permission and language are global. Setting them here keeps a test that stopped
        // half-way, or that ended in English, from influencing the next one.
        ZeichnenErlaubt = true;
        WaehleSprache(0);
        // The name is taken out of the form registry before the dialog is deleted, so that a
        // lookup cannot return a destroyed form.
        MeldeFormularAn(QStringLiteral("Kreise2dlg"), nullptr);
        kreise.reset();
        Vieleckdialog::TearDown();
        // Handler and services come last, after the base TearDown, in the reverse of the order in
        // which SetUp saved them.
        FrageBestaetigung = frage;
        Dienste() = dienste;
    }
    // ASSERT_TRUE needs a function returning void, and a failure leaves only this helper: the
    // calling test is marked as failed but runs on. Where a refusal is expected, the tests call
    // LadeBeispiel directly and check for false.
    static void Lade(const char *name) { ASSERT_TRUE(LadeBeispiel(QLatin1String(name))) << name; }
    // TColor holds red in the lowest byte, QRgb holds blue there, so the bytes are swapped; the
    // mask removes the opaque alpha that qRgb adds. Example: 33023 is 0x0080FF, that is red 255,
    // green 128, blue 0, and becomes 0xFF8000.
    static QRgb Rgb(TColor farbe) { return qRgb(farbe & 0xFF, (farbe >> 8) & 0xFF, (farbe >> 16) & 0xFF) & 0xFFFFFF; }
    static int Variantenreiter() { return Form1->TabControl5->currentIndex(); }

    TDienste dienste;
    std::function<int(const QString &)> frage;
    TBeispielshows gesichert;
    std::unique_ptr<TKreise2dlg> kreise;
    // Yes by default, so that loading goes through; the tests for a refusal set ModalNein before
    // they load.
    int antwort = ModalJa;
    int fragen = 0;
};

TEST_F(Konstruktionen, TheOctagonChoosesGeometryIAndTheOthersGeometryII)
{
    TUmschaltzaehler zaehler;
    int &umgeschaltet = zaehler.anzahl;
    // Starting in variant II makes the octagon, which needs variant I, change the variant as well
    // as the module.
    Einstellungen.GeometrieEinfach = false;
    ASSERT_EQ(Form1->TabSet1->currentIndex(), mFunktionen);
    // From the function module and the other variant: the switch runs always and once more.
    Form1->findChild<QAction *>(QStringLiteral("achteck1"))->trigger();
    EXPECT_EQ(Graphik->merktagg, 4);
    EXPECT_EQ(Form1->TabSet1->currentIndex(), mGeometrie);
    EXPECT_TRUE(Einstellungen.GeometrieEinfach);
    EXPECT_EQ(Variantenreiter(), 0);
    EXPECT_EQ(umgeschaltet, 2);
    const TVieleck &achteck = Vielecke[30];
    EXPECT_EQ(achteck.ecken, 8);
    // The corners lie on a circle of radius 2 in steps of 45°, starting at the bottom with corner
    // 1 at (0|-2). Corner 4 is three steps on, at 45°, so both coordinates are 2·cos 45° = 1.414;
    // corner 8 is at 225° and has x = -1.414. The records hold text, so the decimal comma is part
    // of the expected value.
    EXPECT_EQ(achteck.Punkt[4].xStr, QStringLiteral("1,414"));
    EXPECT_EQ(achteck.Punkt[4].yStr, QStringLiteral("1,414"));
    EXPECT_EQ(achteck.Punkt[1].yStr, QStringLiteral("-2"));
    EXPECT_EQ(achteck.Punkt[8].xStr, QStringLiteral("-1,414"));
    EXPECT_EQ(Beschriftungen[1].Text, QStringLiteral("Regelmäßiges Achteck"));
    EXPECT_EQ(Beschriftungen[1].Schrift.size, 14);
    EXPECT_FALSE(Beschriftungen[1].verschiebbar);
    EXPECT_FALSE(Graphik->CB3->isChecked());
    EXPECT_EQ(Funktionszeilen[1]->GibGleichung(), QStringLiteral("f(x) = "));
    // Again from the same module and variant: only the unconditional switch.
    umgeschaltet = 0;
    Lade("achteck1Click");
    EXPECT_EQ(umgeschaltet, 1);

    // The order of the rows matters, because each load starts from the variant the previous one
    // left. BeiKreisflae follows the octagon and has to change to variant II, one switch; YinYang
    // finds variant II already on, none; SpitzerWinkel1Click finds it on too and still switches
    // once.
    const struct
    {
        const char *name;
        int galerie, schalter;
    } andere[] = {{"BeiKreisflae", 5, 1}, {"YinYang", 6, 0}, {"SpitzerWinkel1Click", 7, 1}};
    for (const auto &a : andere) {
        umgeschaltet = 0;
        Lade(a.name);
        EXPECT_EQ(Graphik->merktagg, a.galerie) << a.name;
        EXPECT_FALSE(Einstellungen.GeometrieEinfach) << a.name;
        EXPECT_EQ(Variantenreiter(), 1) << a.name;
        EXPECT_EQ(umgeschaltet, a.schalter) << a.name;
    }

    // In English the corners take the point.
    WaehleSprache(1);
    // The octagon is loaded afresh after the change of language, so the corner texts and the label
    // are written again with the new separator and wording.
    Lade("achteck1Click");
    EXPECT_EQ(Vielecke[30].Punkt[4].xStr, QStringLiteral("1.414"));
    EXPECT_EQ(Beschriftungen[1].Text, QStringLiteral("Regular octagon"));
}

TEST_F(Konstruktionen, DecliningLeavesTheVariantAndTheDocument)
{
    Einstellungen.GeometrieEinfach = true;
    Form1->AntwortJa = false;
    antwort = ModalNein;
    // A marker in a record that the angle and sector examples fill themselves. If it still reads
    // "9" afterwards, neither a reset nor an example has written there.
    Vielecke[10].Punkt[1].xStr = QStringLiteral("9");
    for (const char *name : {"SpitzerWinkel1Click", "YinYang", "BeiKreisflae"}) {
        EXPECT_FALSE(LadeBeispiel(QLatin1String(name))) << name;
        EXPECT_TRUE(Einstellungen.GeometrieEinfach) << name;
        EXPECT_EQ(Form1->TabSet1->currentIndex(), mFunktionen) << name;
        EXPECT_EQ(Vielecke[10].Punkt[1].xStr, QStringLiteral("9")) << name;
        // A refused load must leave drawing permitted, otherwise the graph would stay frozen after
        // a plain "no".
        EXPECT_TRUE(ZeichnenErlaubt);
    }
}

TEST_F(Konstruktionen, YinYangNamesOnlyItsLargeArcsAndDrawsCirclesAndArcs)
{
    Lade("YinYang");
    // Arc number bogen is stored in record bogen - 1, so the seven arcs occupy Vielecke[0] to
    // Vielecke[6].
    for (int bogen = 1; bogen <= 7; ++bogen) {
        const TVieleck &v = Vielecke[bogen - 1];
        // The name also decides the expected radius below: arcs 1, 2 and 5 are the large ones with
        // radius 2, the four unnamed ones have radius 1.
        const QString name = bogen == 1 ? QStringLiteral("A") : bogen == 2 ? QStringLiteral("B")
                             : bogen == 5                   ? QStringLiteral("C")
                                                            : QString();
        EXPECT_EQ(v.Winkel[1].Text, name) << bogen;
        EXPECT_EQ(v.zeigschenkel1, bogen == 1 ? 1 : 0) << bogen;
        EXPECT_DOUBLE_EQ(v.radius, name.isEmpty() ? 1 : 2) << bogen;
        EXPECT_EQ(v.Schrift3.size, 16);
        EXPECT_EQ(v.Farbe, 33023u);
        EXPECT_TRUE(v.Punkt[1].Text.isEmpty());
    }
    EXPECT_EQ(Vielecke[2].Punkt[11].art2, 1);
    EXPECT_EQ(Vielecke[0].Punkt[1].fuell, 0);
    EXPECT_EQ(Ellipsen[2].Radius, QStringLiteral("2"));
    EXPECT_EQ(Ellipsen[2].Farbe, 16055295u);
    EXPECT_EQ(Punkte[12].xStr, QStringLiteral("7"));
    EXPECT_EQ(Punkte[12].fuell, 3);
    EXPECT_EQ(Beschriftungen[1].Schrift.color, 4194368u);
    EXPECT_EQ(Beschriftungen[1].Schrift.style, fsBold);
    EXPECT_EQ(Beschriftungen[1].Schrift.name, QStringLiteral("Tahoma"));
    // The circles take the colour of their centres; the arcs are drawn in orange.
    Graphik->GraphikResize(Graphik);
    // The probes take plane coordinates, not pixels. 32768 is 0x008000, a green of 128.
    EXPECT_TRUE(ZeigtBei(4, 2, Rgb(32768)));
    EXPECT_TRUE(ZeigtBei(14, 2, Rgb(32768)));
    // A lower bound instead of an exact number, since the count of orange pixels depends on the
    // size of the window and on how the arcs are rasterised.
    EXPECT_GT(Zaehle(Rgb(33023)), 50);
}

TEST_F(Konstruktionen, CircleSectorsHaveSegmentsWithoutEndMarkers)
{
    Lade("BeiKreisflae");
    EXPECT_TRUE(Graphik->CB3->isChecked());
    for (int k = 1; k <= 5; ++k) {
        const TFigur &s = Figuren[k];
        EXPECT_EQ(s.Punkt1.fuell, 0) << k;
        EXPECT_EQ(s.Punkt2.fuell, 0) << k;
        EXPECT_TRUE(s.Punkt1.Text.isEmpty()) << k;
        EXPECT_TRUE(s.Beschrift.isEmpty()) << k;
        EXPECT_EQ(s.Farbe, 4194368u) << k;
    }
    EXPECT_EQ(Figuren[1].Punkt1.xStr, QStringLiteral("0,59"));
    EXPECT_EQ(Figuren[1].Punkt2.yStr, QStringLiteral("0,59"));
    // The seven sectors are in records 10 to 16.
    for (int winkel = 1; winkel <= 7; ++winkel) {
        const TVieleck &v = Vielecke[9 + winkel];
        EXPECT_EQ(v.Winkel[1].Farbe2, 16777140u) << winkel;
        EXPECT_EQ(v.winkelgefuellt, 2) << winkel;
        EXPECT_TRUE(v.Winkel[1].Text.isEmpty()) << winkel;
        EXPECT_DOUBLE_EQ(v.Punkt[12].laengeP, 2) << winkel;
    }
    // Compared as text, so the trailing zero counts: "5,59" would fail although the value is the
    // same.
    EXPECT_EQ(Vielecke[11].Punkt[3].xStr, QStringLiteral("5,590"));
    // The vertical segment below the middle circle and the filled sectors.
    Graphik->GraphikResize(Graphik);
    // 4194368 is 0x400040, a dark violet with red and blue at 64. The fill colour 16777140 counted
    // next is 0xFFFFB4, a light cyan, so the two checks cannot be mistaken for each other.
    EXPECT_TRUE(ZeigtBei(7, 0.3, Rgb(4194368)));
    EXPECT_GT(Zaehle(Rgb(16777140)), 200);
}

TEST_F(Konstruktionen, TheAnglesKeepTheirNamesAndTheGalleryReachesEveryConstruction)
{
    Lade("SpitzerWinkel1Click");
    // The two leading blanks belong to the stored text and are part of the comparison.
    EXPECT_EQ(Vielecke[10].Winkel[1].Text, QStringLiteral("  α = 64°"));
    EXPECT_EQ(Vielecke[11].Winkel[1].Text, QStringLiteral("β = 130°"));
    EXPECT_EQ(Vielecke[11].Winkel2[1].fuell, 5);
    EXPECT_EQ(Vielecke[11].Winkel2[1].art2, 4);
    // The ray is 5 long at 64°, so x = 5·cos 64° = 2.192.
    EXPECT_EQ(Vielecke[10].Punkt[3].xStr, QStringLiteral("2,192"));
    EXPECT_DOUBLE_EQ(Vielecke[10].Punkt[11].laengeP, 5);
    EXPECT_EQ(Beschriftungen[1].Schrift.size, 12);
    // The example menu's construction steps.
    for (const auto &[punkt, nummer] : {std::pair{"Achteck2", 4}, {"Kreissektoren1", 5}, {"YinYang1", 6}, {"SpitzerWinkel2", 7}}) {
        QAction *a = Form1->findChild<QAction *>(QLatin1String(punkt));
        // findChild returns null for an unknown name; stopping here keeps the trigger below from
        // going through a null pointer.
        ASSERT_TRUE(a) << punkt;
        a->trigger();
        EXPECT_EQ(Graphik->merktagg, nummer) << punkt;
    }
    for (int n = 4; n <= 7; ++n) {
        ASSERT_TRUE(Beispielshows().Geometrie.at(std::size_t(n))) << n;
        // The position in the gallery equals the number the example leaves in merktagg. The step
        // gets no sender and so has to manage without one. The menu loop ended at 7 and this one
        // starts at 4, so each pass must really change the number.
        Beispielshows().Geometrie.at(std::size_t(n))(nullptr);
        EXPECT_EQ(Graphik->merktagg, n);
    }
}

// The plane-geometry examples: figures, their special lines and points, and labels.

TEST_F(Konstruktionen, IncircleFromTheFunctionModuleSwitchesToGeometryIIWithoutAResetQuestion)
{
    TUmschaltzaehler zaehler;
    int &umgeschaltet = zaehler.anzahl;
    Einstellungen.GeometrieEinfach = true;
    ASSERT_EQ(Form1->TabSet1->currentIndex(), mFunktionen);
    Form1->findChild<QAction *>(QStringLiteral("Inkreis1"))->trigger();
    // The example's confirmation is the only question.
    EXPECT_EQ(fragen, 1);
    EXPECT_EQ(umgeschaltet, 1);
    EXPECT_EQ(Form1->TabSet1->currentIndex(), mGeometrie);
    EXPECT_FALSE(Einstellungen.GeometrieEinfach);
    EXPECT_EQ(Variantenreiter(), 1);
    EXPECT_EQ(Graphik->merktagg, 10);
    // The order is left, right, bottom, top: x from -3 to 7 and y from -1 to 6. The extra
    // parentheses keep the macro from splitting the arrays at their commas.
    EXPECT_EQ((std::array{Graphik->u1, Graphik->u2, Graphik->v2, Graphik->v1}), (std::array{-3, 7, -1, 6}));
    EXPECT_EQ(Graphik->linemode, QStringLiteral("1b"));
    const TVieleck &d = Vielecke[40];
    const char *ecken[3][2] = {{"0", "0"}, {"6", "0"}, {"4", "4"}};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(d.Punkt[k].xStr, QLatin1String(ecken[k - 1][0])) << k;
        EXPECT_EQ(d.Punkt[k].yStr, QLatin1String(ecken[k - 1][1])) << k;
    }
    // The angle bisectors alone of the special lines, the incentre and the incircle.
    for (int l = 1; l <= 12; ++l)
        EXPECT_EQ(d.Linie[l].fuell, l >= 7 && l <= 9 ? 5 : 0) << l;
    // In these records fuell 5 marks an element that is shown and 0 one that is hidden. Point 6 is
    // the incentre, and angle record 6 below carries the incircle.
    for (int p = 4; p <= 8; ++p)
        EXPECT_EQ(d.Punkt[p].fuell, p == 6 ? 5 : 0) << p;
    for (int w = 5; w <= 8; ++w)
        EXPECT_EQ(d.Winkel[w].fuell, w == 6 ? 5 : 0) << w;
    const TBeschrift &b = Beschriftungen[1];
    EXPECT_EQ(b.Text, QStringLiteral("Winkelhalbierende und Inkreis"));
    EXPECT_EQ(b.Schrift.color, 32768u);
    EXPECT_FALSE(b.verschiebbar);
    EXPECT_DOUBLE_EQ(b.ortx, 0.4);
    EXPECT_FALSE(Graphik->CB3->isChecked());
    EXPECT_EQ(Funktionszeilen[1]->GibGleichung(), QStringLiteral("f(x) = "));
    // Drawn: the label in green and the incircle (centre (3.59|1.49), radius 1.49) at its top.
    Graphik->GraphikResize(Graphik);
    EXPECT_GT(Zaehle(Rgb(32768)), 20);
    // The sides are 6, 4.472 and 5.657, the area is 12, so the radius is 2·12 / 16.129 = 1.49. The
    // top of the circle is therefore at y = 1.49 + 1.49 = 2.98. The colour is read from the record
    // and not fixed here.
    EXPECT_TRUE(ZeigtBei(3.59, 2.98, Rgb(Vielecke[40].Winkel[6].Farbe)));
}

TEST_F(Konstruktionen, ParallelogramRunsTheVariantSwitchAlsoWhenVariantIIsOn)
{
    TUmschaltzaehler zaehler;
    int &umgeschaltet = zaehler.anzahl;
    // This first load only establishes module and variant, so that the second one starts from
    // exactly the state it needs.
    Lade("gleichsch1Click");
    ASSERT_TRUE(Einstellungen.GeometrieEinfach);
    ASSERT_EQ(Form1->TabSet1->currentIndex(), mGeometrie);
    // The isosceles triangle from the same variant and module: no switch.
    umgeschaltet = 0;
    Lade("gleichsch1Click");
    EXPECT_EQ(umgeschaltet, 0);
    for (const char *name : {"parallelo1Click", "satzpto1Click"}) {
        umgeschaltet = 0;
        Lade(name);
        EXPECT_EQ(umgeschaltet, 1) << name;
    }
    // Ptolemy's theorem points twelve times at "Beschriftung", "Kreise" and "Vierecke".
    EXPECT_EQ(Form1->Zeitblink, 12);
    EXPECT_TRUE(Form1->blink1 && Form1->blink2 && Form1->blink3);
    const char *knoepfe[3] = {"SpeedButton17", "SpeedButton8", "ViereckeButton"};
    // Arrow k belongs to the k-th button of the list. Both must have the same parent, because y()
    // is relative to the parent and the distance of 4 would mean nothing otherwise.
    for (int k = 1; k <= 3; ++k) {
        QWidget *knopf = Form1->findChild<QWidget *>(QLatin1String(knoepfe[k - 1]));
        QWidget *pfeil = Form1->findChild<QWidget *>(QStringLiteral("Pfeil%1").arg(k));
        ASSERT_TRUE(knopf && pfeil) << k;
        EXPECT_EQ(pfeil->parentWidget(), knopf->parentWidget()) << k;
        EXPECT_EQ(pfeil->y(), knopf->y() + 4) << k;
    }
    // From variant II the switch still runs once.
    Lade("Inkreis1Click");
    // Cleared after the incircle, whose own change to variant II would otherwise be counted. The
    // parallelogram then has to switch exactly once, not once for the variant and once more
    // unconditionally.
    umgeschaltet = 0;
    Lade("parallelo1Click");
    EXPECT_EQ(umgeschaltet, 1);
    EXPECT_TRUE(Einstellungen.GeometrieEinfach);
    const TVieleck &p = Vielecke[20];
    EXPECT_EQ(p.Beschrift, QStringLiteral("Parallelogramm"));
    EXPECT_EQ(p.Farbe2, 14807295u);
    EXPECT_EQ(p.Farbe8, 4227327u);
    EXPECT_EQ(p.gefuellt, 2);
    EXPECT_EQ(p.Punkt[3].xStr, QStringLiteral("8"));
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(p.Punkt[k].fuell, 0) << k;
        EXPECT_EQ(p.Winkel[k].fuell, 0) << k;
    }
}

TEST_F(Konstruktionen, FractionsTakeTheSeparatorAndTextEntriesTheLanguage)
{
    for (int sprache : {0, 1}) {
        WaehleSprache(sprache);
        Lade("WinkelanzweiGeraden1Click");
        const QChar trenner = sprache == 0 ? QLatin1Char(',') : QLatin1Char('.');
        const TVieleck &w1 = Vielecke[10];
        // Ray of length 5 at 64°: 5·cos 64° = 2.192 and 5·sin 64° = 4.494. The ray ending at
        // -3.595 has length 4 and points downwards, as 4·sin 64° = 3.595.
        EXPECT_EQ(w1.Punkt[3].xStr, QStringLiteral("2") + trenner + QStringLiteral("192"));
        EXPECT_EQ(w1.Punkt[3].yStr, QStringLiteral("4") + trenner + QStringLiteral("494"));
        EXPECT_EQ(Vielecke[11].Punkt[3].yStr, QStringLiteral("-3") + trenner + QStringLiteral("595"));
        EXPECT_EQ(w1.Winkel[1].Text, QStringLiteral("α = 64°"));
        // The supplementary angle: 180° - 64° = 116°.
        EXPECT_EQ(Vielecke[13].Winkel[1].Text, QStringLiteral("β' = 116°"));
        EXPECT_EQ(Beschriftungen[1].Text, sprache == 0 ? QStringLiteral("Scheitelwinkel und Nebenwinkel")
                                                       : QStringLiteral("Vertical angles and supplementary angles"));
        Lade("Senkrechte2Click");
        EXPECT_EQ(Vielecke[40].Punkt[3].xStr, QStringLiteral("1") + trenner + QStringLiteral("8"));
        EXPECT_EQ(Vielecke[20].Beschrift, QStringLiteral("c²"));
    }
    // The rays of angle 1 have their own lengths, its names "g" and "h"; angle 4 keeps its
    // vertex name, the others clear it.
    const TVieleck &w1 = Vielecke[10];
    // The loop ended with another example, so the angles are loaded again. The reference stays
    // usable because it names a record in the global array, whose contents the load replaces.
    Lade("WinkelanzweiGeraden1Click");
    EXPECT_DOUBLE_EQ(w1.Punkt[12].laengeP, 4);
    EXPECT_DOUBLE_EQ(w1.Punkt[11].laengeP, 5);
    EXPECT_EQ(w1.Beschriftung[1], QStringLiteral("g"));
    EXPECT_EQ(w1.Beschriftung[3], QStringLiteral("h"));
    EXPECT_EQ(w1.zeigschenkel1, 0);
    EXPECT_TRUE(w1.Punkt[1].Text.isEmpty());
    EXPECT_FALSE(Vielecke[13].Punkt[1].Text.isEmpty());
    EXPECT_EQ(Vielecke[12].Winkel[1].Farbe, 160193u);
    EXPECT_EQ(Vielecke[12].Winkel[1].art2, 2);
}

TEST_F(Konstruktionen, TheGalleryStepsThroughThePlaneExamplesThroughTheirMenuEntries)
{
    // Gallery number, the example menu's entry, variant I, grid, extents u1 u2 v2 v1.
    const struct
    {
        int nummer;
        const char *punkt;
        bool einfach;
        const char *gitter;
        std::array<int, 4> blatt;
    } faelle[] = {
        {1, "gleichsch2", true, "0b", {-4, 4, -1, 6}},
        {2, "Parallelo2", true, "0b", {-2, 9, -2, 6}},
        {3, "SatzPto2", true, "0b", {-6, 6, -6, 6}},
        {8, "WinkelanzweiGeraden2", false, "1b", {-6, 5, -4, 4}},
        {9, "Winkelanparallelengeraden2", false, "1b", {-4, 8, -2, 6}},
        {10, "Inkreis2", false, "1b", {-3, 7, -1, 6}},
        {11, "Umkreis2", false, "0b", {-3, 9, -3, 5}},
        {12, "Flchen3", false, "1b", {-3, 7, -3, 3}},
        {13, "Senkrechte3", false, "1b", {-6, 10, -6, 6}},
        {14, "Kreise3", false, "1b", {-6, 10, -6, 6}},
        {15, "Punkte3", false, "1b", {-4, 7, -3, 4}},
    };
    for (const auto &f : faelle) {
        QAction *a = Form1->findChild<QAction *>(QLatin1String(f.punkt));
        ASSERT_TRUE(a) << f.punkt;
        // Cleared before each trigger, so that a menu entry without effect cannot pass on the
        // number left by an earlier load.
        Graphik->merktagg = 0;
        a->trigger();
        EXPECT_EQ(Graphik->merktagg, f.nummer) << f.punkt;
        EXPECT_EQ(Einstellungen.GeometrieEinfach, f.einfach) << f.punkt;
        EXPECT_EQ(Graphik->linemode, QLatin1String(f.gitter)) << f.punkt;
        EXPECT_EQ((std::array{Graphik->u1, Graphik->u2, Graphik->v2, Graphik->v1}), f.blatt) << f.punkt;
        // The gallery step of the same number loads the same example.
        Graphik->merktagg = 0;
        ASSERT_TRUE(Beispielshows().Geometrie.at(std::size_t(f.nummer))) << f.nummer;
        Beispielshows().Geometrie.at(std::size_t(f.nummer))(nullptr);
        EXPECT_EQ(Graphik->merktagg, f.nummer);
    }
    // The main menu's groups hold the examples.
    for (const char *punkt : {"gleichsch1", "Inkreis1", "Senkrechte2", "WinkelanparallelenGeraden1"}) {
        QAction *a = Form1->findChild<QAction *>(QLatin1String(punkt));
        ASSERT_TRUE(a) << punkt;
        EXPECT_FALSE(a->text().isEmpty()) << punkt;
    }
    // A second example after a confirmed first asks nothing.
    EXPECT_EQ(fragen, 1);
}

TEST_F(Konstruktionen, ADeclinedExampleChangesNothingAndTheGalleryGoesOnFromThePreviousNumber)
{
    Lade("Umkreis1Click");
    ASSERT_EQ(Graphik->merktagg, 11);
    const auto vorher = std::make_unique<TDokument>(Dokument);
    // Both answers are turned to "no" only after the first load, which needs consent to set up
    // gallery number 11.
    Form1->AntwortJa = false;
    antwort = ModalNein;
    Form1->findChild<QAction *>(QStringLiteral("gleichsch2"))->trigger();
    // merktagg is where the gallery continues, so a refused example must not leave its own number
    // there.
    EXPECT_EQ(Graphik->merktagg, 11);
    EXPECT_FALSE(Einstellungen.GeometrieEinfach);
    // The whole document is compared with the copy taken before the refusal, so a change in any
    // field covered by its comparison is noticed, not just one in the triangle's records.
    EXPECT_TRUE(Dokument == *vorher);
    EXPECT_TRUE(ZeichnenErlaubt);
}

TEST_F(Konstruktionen, FromAMaximisedGraphWindowTheEntrySetsResetGraphikForTheExampleOnly)
{
    Graphik->showMaximized();
    if (!Graphik->isMaximized())
        GTEST_SKIP() << "the platform keeps no maximised state";
    // One entry per switch, holding resetGraphik as it was during the call. Comparing the whole
    // list checks the number of calls and the flag together.
    QList<bool> waehrend;
    bool scheitern = false;
    // Copied before the observer replaces the service, so that the observer can pass the call on
    // without reaching itself.
    const auto umschalten = Dienste().TabControl5Change;
    TDienstErsatz<void()> beobachter(&TDienste::TabControl5Change, [&] {
        waehrend << Graphik->resetGraphik;
        // Thrown after the flag has been recorded, from the middle of loading. The trigger is
        // expected to return normally all the same, with the flag cleared and drawing permitted
        // again.
        if (scheitern)
            throw std::runtime_error("switch failed");
        umschalten();
    });
    QAction *eintrag = Form1->findChild<QAction *>(QStringLiteral("Kreise3"));
    eintrag->trigger();
    EXPECT_EQ(waehrend, QList<bool>{true});
    EXPECT_FALSE(Graphik->resetGraphik);
    EXPECT_EQ(Graphik->merktagg, 14);
    // The main menu's item carries no frame.
    waehrend.clear();
    Graphik->showMaximized();
    Einstellungen.GeometrieEinfach = true;
    Form1->findChild<QAction *>(QStringLiteral("Inkreis1"))->trigger();
    EXPECT_EQ(waehrend, QList<bool>{false});
    // A failing example leaves it cleared too.
    waehrend.clear();
    scheitern = true;
    Graphik->showMaximized();
    // The parallelogram runs the switch in either variant, so the exception is certain to be
    // reached.
    Form1->findChild<QAction *>(QStringLiteral("Parallelo2"))->trigger();
    EXPECT_EQ(waehrend, QList<bool>{true});
    EXPECT_FALSE(Graphik->resetGraphik);
    EXPECT_TRUE(ZeichnenErlaubt);
    // The graph window is shared with other tests and must not be handed on maximised.
    Graphik->showNormal();
}

TEST_F(Konstruktionen, ThePythagoreanSquaresAreDrawnInTheirColours)
{
    Lade("Senkrechte2Click");
    const TVieleck &d = Vielecke[40];
    EXPECT_EQ(d.Winkel[3].Text, QStringLiteral("·"));
    EXPECT_EQ(d.Winkel[3].Farbe2, 16776960u);
    EXPECT_EQ(d.Farbe2, 65535u);
    EXPECT_EQ(d.gefuellt, 0);
    // Records 20 to 22 are the squares on the three sides; their corner and side names have to be
    // empty, leaving just the label of each area.
    for (int q = 20; q <= 22; ++q)
        for (int k = 1; k <= 4; ++k) {
            EXPECT_TRUE(Vielecke[q].Punkt[k].Text.isEmpty()) << q;
            EXPECT_TRUE(Vielecke[q].Beschriftung[k].isEmpty()) << q;
        }
    Graphik->GraphikResize(Graphik);
    // Inside each square, away from its label: c² red, a² lime, b² blue; the triangle yellow.
    EXPECT_TRUE(ZeigtBei(1, -4 * 1.0, Rgb(255)));
    EXPECT_TRUE(ZeigtBei(6.9, 3.2, Rgb(65280)));
    // Blue sits in the high byte of a TColor: 16711680 is 0xFF0000 and means blue, while plain 255
    // means red.
    EXPECT_TRUE(ZeigtBei(-1.9, 2.1, Rgb(16711680)));
    EXPECT_TRUE(ZeigtBei(2.5, 0.4, Rgb(65535)));

    // The leg theorem splits c² into q∙c and p∙c along the first altitude.
    Lade("Kreise2Click");
    EXPECT_EQ(Vielecke[40].Linie[4].fuell, 5);
    EXPECT_EQ(Vielecke[20].Beschriftung[1], QStringLiteral("c"));
    EXPECT_EQ(Vielecke[20].Beschriftung[4], QStringLiteral("q"));
    EXPECT_EQ(Vielecke[23].Beschriftung[4], QStringLiteral("p"));
    EXPECT_EQ(Vielecke[23].Beschrift, QStringLiteral("p∙c"));
    Graphik->GraphikResize(Graphik);
    // Both probes are at the same height below the triangle, one on each side of the dividing
    // line, so they differ in colour only if the square is really split into two parts.
    EXPECT_TRUE(ZeigtBei(0.9, -4, Rgb(255)));
    EXPECT_TRUE(ZeigtBei(4, -4, Rgb(65280)));
}

} // namespace
