// The scenes and bodies of "3D Geometrie" among the examples: figures written into their slots
// and shown by their dialogs, the coordinate-system type and its controls, the bodies' faces,
// the example menu's submenu, the gallery and the planar dialog's example buttons.
#include "../painter/window_fixture.h"

#include "functions/example_library.h"
#include "geometry3d/body_assistant.h"
#include "geometry3d/planar_dialog.h"
#include "geometry3d/points3d_dialog.h"
#include "geometry3d/view_controls.h"
#include "shell/confirm_dialogs.h"
#include "shell/control_texts.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "windows/example_popup.h"
#include "windows/example_shows.h"
#include "windows/file_dialogs.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QTabBar>
#include <QToolButton>

#include <array>
#include <memory>
#include <set>
#include <span>

// The rows of the example menu (windows/example_popup_table.cpp).
std::span<const TPopupzeile> Beispielpopupzeilen();

namespace {

// Fixture for the example scenes: it creates the dialogs that the scenes write through, registers
// three of them by name, installs the services and the example library, and builds the menu on
// Form1. Tests start a scene by menu action, by gallery entry or with Lade, then read the global
// slots, labels and window state. The confirmation question is answered by the fixture, so no
// modal box stops a test.
class Raumbeispiele : public WindowTest
{
protected:
    void SetUp() override
    {
        // Services and question hook are copied before the base class and the installers below can
        // change them. TearDown puts them back last, after the windows are gone.
        dienste = Dienste();
        frage = FrageBestaetigung;
        WindowTest::SetUp();
        for (int c = 0; c <= 3; ++c) {
            // One line-figure dialog per kind c. Here figuren[0] shows the segments and figuren[3]
            // the vectors. The vector takes ownership only after FormCreate.
            auto *d = new TGeraden3DDlg(c);
            d->FormCreate(d);
            d->SpeedButton100Click();
            figuren.emplace_back(d);
        }
        flaechen.reset(new TDreieck3DDlg);
        flaechen->FormCreate(flaechen.get());
        flaechen->SpeedButton100Click();
        punkte.reset(new TPunkte3DDlg);
        punkte->FormCreate(punkte.get());
        assistent.reset(new TKoerperW);
        assistent->FormCreate(assistent.get());
        MeldeFormularAn(QStringLiteral("Dreieck3DDlg"), flaechen.get());
        MeldeFormularAn(QStringLiteral("Punkte3DDlg"), punkte.get());
        MeldeFormularAn(QStringLiteral("KoerperW"), assistent.get());
        InstalliereRaumgeometriedienste();
        ErzeugeRaumachsenfelder();
        // The gallery table is global and is filled by the next call, so the copy has to be taken
        // before it.
        gesichert = Beispielshows();
        InstalliereBeispielbibliothek();
        ErzeugeBeispielmenue(*Form1);
        // Counts the questions and returns the preset answer. It captures this, so TearDown must
        // replace it before the fixture dies.
        FrageBestaetigung = [this](const QString &) {
            ++fragen;
            return antwort;
        };
    }
    void TearDown() override
    {
        Beispielshows() = gesichert;
        // Drawing permission and language are global too; several tests end in language 1, and the
        // next test expects German.
        ZeichnenErlaubt = true;
        WaehleSprache(0);
        // The names are released before the dialogs are destroyed, and the dialogs go before the
        // windows of the base class: the reverse of SetUp.
        for (const char *name : {"Dreieck3DDlg", "Punkte3DDlg", "KoerperW"})
            MeldeFormularAn(QLatin1String(name), nullptr);
        assistent.reset();
        punkte.reset();
        flaechen.reset();
        figuren.clear();
        WindowTest::TearDown();
        FrageBestaetigung = frage;
        Dienste() = dienste;
    }
    // A failed ASSERT leaves only this helper, not the calling test; the calling test runs on with
    // the slots as they were.
    static void Lade(const char *name) { ASSERT_TRUE(LadeBeispiel(QLatin1String(name))) << name; }
    // TColor keeps red in the lowest byte, QRgb in the third. So 255 becomes 0xFF0000, red, while
    // 16711680 (0xFF0000 as TColor) becomes 0x0000FF, blue. The mask drops the alpha that qRgb
    // sets.
    static QRgb Rgb(TColor farbe) { return qRgb(farbe & 0xFF, (farbe >> 8) & 0xFF, (farbe >> 16) & 0xFF) & 0xFFFFFF; }
    // Entry 1 of a slot carries the figure's own data. For the planar figures entries 1 to 4 also
    // stand for the edges.
    static const TFigur3D &Figur(int s) { return Figuren3D[s][1]; }
    // A missing button gives false as well, so an EXPECT_TRUE on the result also proves that the
    // button exists.
    static bool Unten(QWidget *fenster, const char *name)
    {
        auto *k = fenster->findChild<QAbstractButton *>(QLatin1String(name));
        return k && k->isChecked();
    }
    // Returns null when there is no such box; the caller has to know that it exists or assert it.
    static QCheckBox *Box(QWidget *fenster, const char *name) { return fenster->findChild<QCheckBox *>(QLatin1String(name)); }

    TDienste dienste;
    std::function<int(const QString &)> frage;
    TBeispielshows gesichert;
    std::vector<std::unique_ptr<TGeraden3DDlg>> figuren;
    std::unique_ptr<TDreieck3DDlg> flaechen;
    std::unique_ptr<TPunkte3DDlg> punkte;
    std::unique_ptr<TKoerperW> assistent;
    // Yes by default, so scenes load unless a test sets ModalNein.
    int antwort = ModalJa;
    int fragen = 0;
};

TEST_F(Raumbeispiele, VectorAdditionFromTheFunctionModuleShowsFiveVectorsOfType2)
{
    // The start module is asserted first, or the later check for the geometry tab would prove
    // nothing.
    ASSERT_EQ(Form1->TabSet1->currentIndex(), mFunktionen);
    Form1->findChild<QAction *>(QStringLiteral("Vektoraddition1"))->trigger();
    EXPECT_EQ(Form1->TabSet1->currentIndex(), m3DGeometrie);
    EXPECT_EQ(Graphik->merktagg, 16);
    EXPECT_EQ(Graphik->ks3D, 2);
    // The order is u1, u2, v2, v1: the sheet runs from -5 to 12 across and from -5 to 7 upwards.
    // The 3D sheet must have the same limits.
    EXPECT_EQ((std::array{Graphik->u1, Graphik->u2, Graphik->v2, Graphik->v1}), (std::array{-5, 12, -5, 7}));
    EXPECT_EQ((std::array{Graphik->u13D, Graphik->u23D, Graphik->v23D, Graphik->v13D}), (std::array{-5, 12, -5, 7}));
    // Type 2 belongs to no button: the reset's type 1 stays down.
    EXPECT_TRUE(Unten(Form1, "But1"));
    const char *namen[] = {"A", "C", "E", "G", "I"};
    const char *beschrift[] = {"a", "b", "b", "a", "r"};
    for (int s = 61; s <= 65; ++s) {
        const TFigur3D &v = Figur(s);
        const TPunkte3D &p = v.Punkt[1], &q = v.Punkt[2];
        EXPECT_TRUE(v.geaendert) << s;
        EXPECT_EQ(v.Art, 13) << s;
        EXPECT_EQ(v.Beschrift, QLatin1String(beschrift[s - 61])) << s;
        // Blue for the four summands, red for the resultant in slot 65.
        EXPECT_EQ(v.Farbe, s == 65 ? 255u : 16711680u) << s;
        EXPECT_EQ(p.Text, QLatin1String(namen[s - 61])) << s;
        EXPECT_TRUE(p.ausblenden) << s;
        EXPECT_EQ(p.Anzeige3D, 1) << s;
        EXPECT_TRUE(q.Text.isEmpty()) << s;
        EXPECT_FALSE(q.ausblenden) << s;
        EXPECT_EQ(q.Anzeige3D, 0) << s;
        for (int i = 3; i <= 5; ++i)
            EXPECT_TRUE(v.Punkt[i].Text.isEmpty()) << s;
    }
    EXPECT_EQ(Figur(61).Punkt[7].Ort, 1);
    EXPECT_EQ(Figur(62).Punkt[2].zStr, QStringLiteral("5"));
    // The vectors dialog computed what it shows: the end point of r as a number.
    EXPECT_EQ(double(Figur(65).Punkt[2].y), 7);
    // The dialog ends on the last vector written: tab 5 is slot 65, as the vector slots start at
    // 61.
    EXPECT_EQ(figuren[3]->tsIndex, 5);
    EXPECT_EQ(Beschriftungen[1].Text, QStringLiteral("Vektoraddition"));
    // Drawn: the red resultant.
    Graphik->GraphikResize(Graphik);
    EXPECT_GT(Zaehle(Rgb(255)), 30);

    WaehleSprache(1);
    Lade("Vektoraddition1Click");
    EXPECT_EQ(Beschriftungen[1].Text, QStringLiteral("Addition of Vectors"));
    Lade("Vektorsubtraktion1Click");
    EXPECT_EQ(Beschriftungen[2].Text, QStringLiteral("-"));
    EXPECT_TRUE(Beschriftungen[2].verschiebbar);
    EXPECT_DOUBLE_EQ(Beschriftungen[2].kortx, 2.7);
    // The addition loaded just before filled slots 61 to 65. An unused slot 64 shows that the next
    // scene clears what the previous one left.
    EXPECT_FALSE(Figur(64).geaendert);
}

TEST_F(Raumbeispiele, LineAndPlaneStoreItsFractionsWithTheSeparatorOfTheLanguage)
{
    for (int sprache : {0, 1}) {
        WaehleSprache(sprache);
        Lade("GeradeundEbene1Click");
        // The fractions are stored as text, so each must be written with the separator in force,
        // or the coordinates could not be read back: 2/3 is 0,667 in German and 0.667 in English.
        const QString t = sprache == 0 ? QStringLiteral(",") : QStringLiteral(".");
        const TFigur3D &vorn = Figur(41), &hinten = Figur(42);
        EXPECT_EQ(vorn.Punkt[1].xStr, "0" + t + "667");
        EXPECT_EQ(vorn.Punkt[1].zStr, "1" + t + "333");
        EXPECT_EQ(vorn.Punkt[2].yStr, "2" + t + "333");
        EXPECT_EQ(hinten.Punkt[2].yStr, "1" + t + "333");
        EXPECT_EQ(Beschriftungen[1].Text, sprache == 0 ? QStringLiteral("Gerade und Ebene") : QStringLiteral("Line and plane"));
    }
    const TFigur3D &vorn = Figur(41), &hinten = Figur(42);
    EXPECT_FALSE(vorn.durchstossauto);
    // The ray from S is the part behind the plane; the front one has durchstossauto off, this one
    // has it on.
    EXPECT_TRUE(hinten.durchstossauto);
    // The grey ray behind the plane hides its start S.
    EXPECT_EQ(hinten.Farbe, 8421504u);
    EXPECT_EQ(hinten.Punkt[1].Text, QStringLiteral("S"));
    EXPECT_TRUE(hinten.Punkt[1].ausblenden);
    EXPECT_EQ(hinten.Punkt[1].Farbe, 8421504u);
    EXPECT_FALSE(vorn.Punkt[1].ausblenden);
    // The text keeps its mark-up: <t> sets what follows as a subscript, and the slot stores it
    // unrendered.
    EXPECT_EQ(vorn.Punkt[2].Text, QStringLiteral("D<t>23"));
    EXPECT_TRUE(hinten.Beschrift.isEmpty());
    const TFigur3D &ebene = Figur(90);
    EXPECT_EQ(ebene.combobox2itemindex, 2);
    EXPECT_EQ(ebene.Farbe2, 8454016u);
    EXPECT_TRUE(Figuren3D[90][4].weg);
    EXPECT_EQ(Figuren3D[90][2].Punkt[7].Ort, 1);
    EXPECT_TRUE(ebene.Punkt[10].Text.isEmpty());
    // Type 0 puts its button down in both windows.
    EXPECT_EQ(Graphik->ks3D, 0);
    EXPECT_TRUE(Unten(Form1, "But3"));
    EXPECT_TRUE(Unten(Graphik, "But3"));
}

TEST_F(Raumbeispiele, TheSubmenuHoldsTheScenesInGalleryOrderAndTheGalleryStepsThroughThem)
{
    QMenu *gruppe = GibBeispielgruppe(*Form1, QStringLiteral("GeradenundEbenen1"));
    ASSERT_TRUE(gruppe);
    QStringList reihe;
    for (QAction *a : gruppe->actions())
        reihe << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    // Menu order and gallery order must agree; the separators are compared as well, so a moved
    // group shows up here.
    EXPECT_EQ(reihe.join(QLatin1Char(' ')),
              QStringLiteral("VektorenundGerade1 Vektoraddition1 Vektorsubtraktion1 Gerade2 - Dreieck11 Dreieck21 "
                             "Parallelogramm11 Parallelogramm21 - Ebene1 Ebene2 Ebene3 GeradeundEbene1 Krper2 "
                             "Wrfel1 Pyramide1 Pyramidenstumpf1 PrismaI1 Krper1 - AbiturBayern20161"));
    // The start caption of gallery number 24 as the menu has it; the label is the full text.
    const auto zeilen = Beispielpopupzeilen();
    const auto ebene2 = std::find_if(zeilen.begin(), zeilen.end(), [](const TPopupzeile &z) {
        return qstrcmp(z.name, "Ebene2") == 0;
    });
    ASSERT_NE(ebene2, zeilen.end());
    EXPECT_EQ(QString::fromUtf8(ebene2->text), QStringLiteral("Ebene || xz-Eben"));
    Form1->findChild<QAction *>(QStringLiteral("Ebene2"))->trigger();
    EXPECT_EQ(Beschriftungen[1].Text, QStringLiteral("Ebene || xz-Ebene"));

    // Gallery number, coordinate-system type, box (-1: the scene leaves it as it was), slot the
    // scene writes.
    const struct
    {
        // typ is the expected Graphik->ks3D. The numbers run from 16 to 32 without a gap.
        int nummer, typ, box, slot;
    } faelle[] = {
        {16, 2, -1, 61}, {17, 2, -1, 65}, {18, 0, -1, 21}, {19, 2, 0, 81}, {20, 0, 0, 81}, {21, 2, 0, 85},
        {22, 0, 0, 85}, {23, 2, 1, 90}, {24, 2, 1, 90}, {25, 0, 1, 90}, {26, 0, -1, 41}, {27, 2, -1, 94},
        {28, 2, -1, 93}, {29, 2, -1, 100}, {30, 2, -1, 94}, {31, 2, -1, 88}, {32, 4, -1, 94},
    };
    for (const auto &f : faelle) {
        const auto &lader = Beispielshows().Geometrie.at(std::size_t(f.nummer));
        ASSERT_TRUE(lader) << f.nummer;
        // Cleared before each load, so that the number found afterwards was set by this loader and
        // is not left from the one before.
        Graphik->merktagg = 0;
        lader(nullptr);
        EXPECT_EQ(Graphik->merktagg, f.nummer);
        EXPECT_EQ(Form1->TabSet1->currentIndex(), m3DGeometrie) << f.nummer;
        EXPECT_EQ(Graphik->ks3D, f.typ) << f.nummer;
        // Scenes marked -1 are skipped because their box depends on the scene loaded before, and
        // so on the order of the table.
        if (f.box >= 0) {
            EXPECT_EQ(Graphik->box, f.box) << f.nummer;
            EXPECT_EQ(Box(Graphik, "But2c")->isChecked(), f.box == 1) << f.nummer;
            EXPECT_EQ(Box(Form1, "But2c")->isChecked(), f.box == 1) << f.nummer;
        }
        EXPECT_TRUE(Figur(f.slot).geaendert) << f.nummer;
        EXPECT_FALSE(Graphik->resetGraphik) << f.nummer;
    }
    // Only the first asked.
    EXPECT_EQ(fragen, 1);
}

TEST_F(Raumbeispiele, ADeclinedSceneChangesNothingAndTheGalleryGoesOnFromThePreviousNumber)
{
    Lade("Dreieck11Click");
    // A copy of the whole document, so the comparison after the refusal catches a change in parts
    // this test does not name.
    const auto vorher = std::make_unique<TDokument>(Dokument);
    const int typ = Graphik->ks3D;
    Form1->AntwortJa = false;
    antwort = ModalNein;
    // Maximised, because in that state a load raises resetGraphik; a refusal must leave the flag
    // down and drawing allowed.
    Graphik->showMaximized();
    Form1->findChild<QAction *>(QStringLiteral("Ebene3"))->trigger();
    // Still 19 from Dreieck11 and not the 25 of the declined plane, so the gallery steps on from
    // the scene that is really on show.
    EXPECT_EQ(Graphik->merktagg, 19);
    EXPECT_EQ(Graphik->ks3D, typ);
    EXPECT_TRUE(Dokument == *vorher);
    EXPECT_FALSE(Graphik->resetGraphik);
    EXPECT_TRUE(ZeichnenErlaubt);
    Graphik->showNormal();
}

TEST_F(Raumbeispiele, FromAMaximisedGraphWindowASceneSetsResetGraphikForItsLoadOnly)
{
    Graphik->showMaximized();
    if (!Graphik->isMaximized())
        GTEST_SKIP() << "the platform keeps no maximised state";
    // Collects the state of the flag at each reset of the axes while a scene loads; after the load
    // it is down again and could not be seen.
    QList<bool> beimReset;
    const auto zurueck = Dienste().SetzeZurueckRaumachsen;
    // The observer notes the flag and then calls the saved original, so the axes are still reset
    // as usual.
    TDienstErsatz<void()> beobachter(&TDienste::SetzeZurueckRaumachsen, [&] {
        beimReset << Graphik->resetGraphik;
        zurueck();
    });
    Form1->findChild<QAction *>(QStringLiteral("Pyramide1"))->trigger();
    // Asserted, since last() on an empty list is not allowed.
    ASSERT_FALSE(beimReset.isEmpty());
    EXPECT_TRUE(beimReset.last());
    EXPECT_FALSE(Graphik->resetGraphik);
    // The function example "Gerade" of the same menu holds the frame too.
    beimReset.clear();
    Graphik->showMaximized();
    Form1->findChild<QAction *>(QStringLiteral("Gerade3"))->trigger();
    // The function examples keep their number in merktagx, the geometry scenes in merktagg.
    EXPECT_EQ(Graphik->merktagx, 53);
    ASSERT_FALSE(beimReset.isEmpty());
    EXPECT_TRUE(beimReset.last());
    EXPECT_FALSE(Graphik->resetGraphik);
    Graphik->showNormal();
}

TEST_F(Raumbeispiele, ThePyramidFillsItsFiveFacesAndPutsTheAssistantOnItsPage)
{
    Lade("Pyramide1Click");
    EXPECT_EQ(assistent->TabControl1->currentIndex(), 4);
    // Slot 80 + n holds face n, so 89 to 93 are faces 9 to 13: four sides and, in 93, the base.
    for (int s = 89; s <= 93; ++s) {
        EXPECT_TRUE(Figur(s).geaendert) << s;
        EXPECT_EQ(Figuren3D[s][1].Farbe, 8388736u) << s;
        EXPECT_EQ(Figur(s).Punkt[1].Farbe, 8388863u) << s;
        EXPECT_EQ(Figur(s).combobox2itemindex, s == 93 ? 1 : 0) << s;
    }
    // Slot 94 keeps the reset's defaults.
    EXPECT_FALSE(Figur(94).geaendert);
    EXPECT_TRUE(Figur(94).Punkt[1].xStr.isEmpty());
    // The apex named on face 11, the base A B C D on face 13 with its hidden edges dashed.
    EXPECT_EQ(Figur(91).Punkt[10].Text, QStringLiteral("S"));
    // The corners of a face sit at indices 1, 2, 10 and 11 of Punkt; the apex is corner 10 of this
    // triangle.
    EXPECT_EQ(Figur(91).Punkt[10].Ort1, 1);
    EXPECT_TRUE(Figur(91).Punkt[1].weg);
    EXPECT_EQ(Figur(93).Punkt[11].Text, QStringLiteral("D"));
    EXPECT_FALSE(Figur(93).Punkt[11].weg);
    // Style 4 is the dashed one. Edge 2 of the same face is in front and keeps style 1.
    EXPECT_EQ(Figuren3D[93][3].Gestrichelt, 4);
    EXPECT_EQ(Figuren3D[93][2].Gestrichelt, 1);
    EXPECT_FALSE(Figuren3D[93][1].weg);
    // Neighbouring faces share an edge; one of them switches it off with weg, so that it is not
    // drawn twice.
    EXPECT_TRUE(Figuren3D[90][2].weg);
    EXPECT_EQ(Beschriftungen[1].Text, QStringLiteral("Pyramide"));
    // Drawn: the side faces and the base in their fills.
    Graphik->GraphikResize(Graphik);
    // The two light violets 0xFEB1FE and 0xFECBFE are counted together, so the test does not fix
    // how the area is split between them.
    EXPECT_GT(Zaehle(Rgb(16691710)) + Zaehle(Rgb(16698366)), 200);
}

TEST_F(Raumbeispiele, TheFrustumLeavesFace14AndLiftsItsTip)
{
    for (int sprache : {0, 1}) {
        WaehleSprache(sprache);
        Lade("Pyramidenstumpf1Click");
        EXPECT_EQ(Figur(89).Punkt[1].xStr, sprache == 0 ? QStringLiteral("4,4") : QStringLiteral("4.4"));
        EXPECT_EQ(Figur(95).Punkt[10].zStr, sprache == 0 ? QStringLiteral("1,5") : QStringLiteral("1.5"));
    }
    // The tip takes slots 89 to 93 and the frustum 95 to 100; slot 94 between them stays unused.
    for (int s = 89; s <= 100; ++s)
        EXPECT_EQ(Figur(s).geaendert, s != 94) << s;
    // The tip's apex (3|5|7), its base at 3.5, two above the frustum's top at 1.5.
    const TPunkte3D &spitze = Figur(91).Punkt[10];
    EXPECT_EQ(spitze.Text, QStringLiteral("S\u00B4"));
    // The tip is lifted by 3.5 - 1.5 = 2, so its apex at height 7 would stand at 5 if it sat on
    // the frustum.
    EXPECT_EQ((std::array{double(spitze.x), double(spitze.y), double(spitze.z)}), (std::array{3.0, 5.0, 7.0}));
    EXPECT_EQ(double(Figur(93).Punkt[1].z), 3.5);
    EXPECT_EQ(double(Figur(99).Punkt[1].z), 1.5);
    // The side faces are quadrilaterals with their own fourth corner.
    EXPECT_TRUE(Figur(95).ReserveB);
    // With the decimal point, because the loop above ended in language 1.
    EXPECT_EQ(Figur(95).Punkt[11].yStr, QStringLiteral("3.6"));
    EXPECT_FALSE(Figur(99).ReserveB);
    EXPECT_EQ(Figur(100).Punkt[10].Ort1, 1);
}

TEST_F(Raumbeispiele, TheExamCubeLeavesType4WithNegativeAxesTickedInBothWindows)
{
    Lade("AbiturBayern20161Click");
    EXPECT_EQ(Graphik->ks3D, 4);
    for (QWidget *fenster : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Graphik)}) {
        EXPECT_TRUE(Unten(fenster, "But2"));
        for (const char *name : {"CBnegativ", "CBNull"}) {
            QCheckBox *box = Box(fenster, name);
            ASSERT_TRUE(box) << name;
            EXPECT_TRUE(box->isChecked()) << name;
            // isHidden asks whether the box itself was hidden. isVisible would also be false when
            // just a parent window is not shown.
            EXPECT_FALSE(box->isHidden()) << name;
        }
    }
    EXPECT_TRUE(Form1->SpeedZahl->isHidden());
    for (int k = 6; k <= 9; ++k)
        EXPECT_TRUE(Achsenbeschriftungen[k].vorne) << k;
    // The top face names G and H on their normal side, the bottom C and D on the other.
    EXPECT_EQ(Figur(93).Punkt[10].Text, QStringLiteral("G"));
    EXPECT_EQ(Figur(93).Punkt[10].Ort1, 0);
    EXPECT_EQ(Figur(94).Punkt[11].Ort1, 1);
    // A corner below the x1x2-plane: the solid reaches into negative x3.
    EXPECT_EQ(Figur(89).Punkt[1].zStr, QStringLiteral("-2"));
    EXPECT_EQ(Beschriftungen[3].Text, QStringLiteral("Geometrie, Teil A, Gruppe 1"));
}

TEST_F(Raumbeispiele, PrismIIWritesItsPointsSegmentsAndHiddenCorneredFaces)
{
    Lade("Krper1Click");
    const struct
    {
        // The expected corners: A to D at height 0, then P to S above them in the same order. The
        // top slopes, with P and S at 4 and Q and R at 5.
        const char *name;
        double x, y, z;
        int ort;
    } ecken[] = {{"A", 3, 4, 0, 1}, {"B", 3, 7, 0, 4}, {"C", -1, 7, 0, 4}, {"D", -1, 4, 0, 1},
                 {"P", 3, 4, 4, 1}, {"Q", 3, 7, 5, 4}, {"R", -1, 7, 5, 4}, {"S", -1, 4, 4, 1}};
    for (int k = 1; k <= 8; ++k) {
        const TPunkte3D &p = Punkte3D[k];
        const auto &e = ecken[k - 1];
        EXPECT_EQ(p.Text, QLatin1String(e.name)) << k;
        EXPECT_EQ((std::array{double(p.x), double(p.y), double(p.z)}), (std::array{e.x, e.y, e.z})) << k;
        EXPECT_EQ(p.Ort, e.ort) << k;
        EXPECT_TRUE(p.geaendert) << k;
        EXPECT_EQ(p.Anzeige3D, 0) << k;
    }
    // The three hidden edges all end in D, the corner at the back, and are drawn as dashed
    // segments because the faces leave them out.
    for (int s = 1; s <= 3; ++s) {
        const TFigur3D &strecke = Figur(s);
        EXPECT_EQ(strecke.Gestrichelt, 4) << s;
        EXPECT_EQ(strecke.Punkt[2].Text, QStringLiteral("D")) << s;
        EXPECT_TRUE(strecke.Punkt[1].ausblenden) << s;
        EXPECT_TRUE(strecke.Beschrift.isEmpty()) << s;
    }
    // Tab 3 is the last segment written.
    EXPECT_EQ(figuren[0]->tsIndex, 3);
    // The faces name their corners but keep them hidden; the seam P to (3|7|4) is drawn by neither.
    for (int s = 85; s <= 88; ++s)
        for (int ecke : {1, 2, 10, 11})
            EXPECT_TRUE(Figur(s).Punkt[ecke].weg) << s << " " << ecke;
    EXPECT_EQ(Figur(85).Punkt[11].Text, QStringLiteral("P"));
    // The seam is edge 4 of face 85 and edge 1 of face 86; both must be off, or a line would cross
    // the flat side.
    EXPECT_TRUE(Figuren3D[85][4].weg);
    EXPECT_TRUE(Figuren3D[86][1].weg);
    EXPECT_EQ(Figur(87).Farbe2, 11796326u);
    EXPECT_FALSE(Figur(89).geaendert);
}

TEST_F(Raumbeispiele, ThePlanarDialogsExampleButtonsLoadTheirSceneAndShowItsTab)
{
    const struct
    {
        const char *knopf;
        // The tab follows from the slot the scene writes: slot 81 is tab 0, 85 is tab 4 and 90 is
        // tab 9.
        int galerie, reiter;
    } faelle[] = {{"DreieckeButton", 19, 0}, {"SpeedButton46", 20, 0}, {"SpeedButton48", 21, 4},
                  {"SpeedButton49", 22, 4}, {"SpeedButton50", 23, 9}, {"SpeedButton51", 24, 9},
                  {"SpeedButton52", 25, 9}};
    for (const auto &f : faelle) {
        auto *k = flaechen->findChild<QToolButton *>(QLatin1String(f.knopf));
        ASSERT_TRUE(k) << f.knopf;
        EXPECT_FALSE(k->text().isEmpty() && k->icon().isNull()) << f.knopf;
        // Hidden first, so that the visibility checked below is the work of the click.
        flaechen->hide();
        k->click();
        EXPECT_EQ(Graphik->merktagg, f.galerie) << f.knopf;
        EXPECT_EQ(flaechen->TabControl1->currentIndex(), f.reiter) << f.knopf;
        EXPECT_TRUE(flaechen->isVisible()) << f.knopf;
    }
    // The last one: the plane through the axes' piercing points, its corners named D1, D2, D3.
    EXPECT_EQ(Figur(90).Punkt[1].Text, QStringLiteral("D<t>1"));
    EXPECT_EQ(Figur(90).Farbe2, 16777055u);
    EXPECT_FALSE(Figuren3D[90][2].Punkt[7].merke);
    // Their hints name the example in the language of the moment.
    auto *dreieck2 = flaechen->findChild<QToolButton *>(QStringLiteral("SpeedButton46"));
    // beschriften writes the hints, so it is called again after the change of language before they
    // are read.
    flaechen->beschriften();
    EXPECT_TRUE(GibHinweisText(dreieck2).contains(QStringLiteral("Dreieck 2"))) << GibHinweisText(dreieck2).toStdString();
    WaehleSprache(1);
    flaechen->beschriften();
    EXPECT_TRUE(GibHinweisText(dreieck2).contains(QStringLiteral("Triangle 2"))) << GibHinweisText(dreieck2).toStdString();
    // The buttons stand side by side in their group.
    auto *erster = flaechen->findChild<QToolButton *>(QStringLiteral("DreieckeButton"));
    auto *letzter = flaechen->findChild<QToolButton *>(QStringLiteral("SpeedButton52"));
    // The last button must end inside the group, or it would be cut off; the next check rules out
    // that the first two overlap.
    EXPECT_LE(letzter->geometry().right(), erster->parentWidget()->width());
    EXPECT_FALSE(erster->geometry().intersects(flaechen->findChild<QToolButton *>(QStringLiteral("SpeedButton46"))->geometry()));
}

// The cube of edge 4: six faces from one table, each edge drawn by one face, the vertex names
// at the bottom and the top face only.

TEST_F(Raumbeispiele, TheCubeStandsInItsSheetWithItsLabel)
{
    Form1->findChild<QAction *>(QStringLiteral("Wrfel1"))->trigger();
    EXPECT_EQ(Form1->TabSet1->currentIndex(), m3DGeometrie);
    EXPECT_EQ(Graphik->merktagg, 27);
    // Here the order is u1, u2, v1, v2, unlike in the vector test: 7 is the upper limit and stands
    // before -5.
    const int blatt[] = {Graphik->u1, Graphik->u2, Graphik->v1, Graphik->v2};
    const int blatt3D[] = {Graphik->u13D, Graphik->u23D, Graphik->v13D, Graphik->v23D};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(blatt[i], (std::array{-5, 12, 7, -5})[std::size_t(i)]) << i;
        EXPECT_EQ(blatt3D[i], blatt[i]) << i;
    }
    EXPECT_EQ(Graphik->ks3D, 2);
    const TBeschrift &b = Beschriftungen[1];
    EXPECT_EQ(b.Text, QStringLiteral("Würfel"));
    EXPECT_DOUBLE_EQ(b.ortx, 8.5);
    EXPECT_DOUBLE_EQ(b.orty, 1.8);
    EXPECT_EQ(b.Schrift.size, 16);
    EXPECT_FALSE(b.verschiebbar);
    // Both must be back to normal after the load, or the window would stay blank or keep treating
    // calls as part of a scene change.
    EXPECT_TRUE(ZeichnenErlaubt);
    EXPECT_FALSE(Graphik->resetGraphik);
}

TEST_F(Raumbeispiele, NamesStandOnlyAtTheBottomAndTopAndEveryEdgeIsDrawnOnce)
{
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("Wrfel1Click")));
    // Sets, because a name may stand on more than one face; what counts is which names occur in
    // each group.
    std::set<QString> unten, oben, seiten;
    int kanten = 0, gestrichelt = 0;
    for (int n = 9; n <= 14; ++n) {
        const auto &slot = Figuren3D[80 + n];
        EXPECT_TRUE(slot[1].geaendert) << n;
        // Three shades: the top face 13 is the lightest, the bottom face 14 the darkest, the four
        // sides lie between.
        EXPECT_EQ(slot[1].Farbe2, n == 13 ? 15395583u : n == 14 ? 12566527u : 14013951u) << n;
        for (int ecke : {1, 2, 10, 11}) {
            const TPunkte3D &p = slot[1].Punkt[ecke];
            // A corner is hidden exactly when it has no name, so no unnamed corner is drawn as a
            // point.
            EXPECT_EQ(p.weg, p.Text.isEmpty()) << n << " " << ecke;
            if (!p.Text.isEmpty())
                (n == 14 ? unten : n == 13 ? oben : seiten).insert(p.Text);
        }
        for (int r = 1; r <= 4; ++r) {
            // Six faces with four edges give 24 entries for the 12 edges of the cube. Each edge
            // belongs to two faces, so 12 entries must be switched off.
            kanten += !slot[r].weg;
            gestrichelt += !slot[r].weg && slot[r].Gestrichelt == 4;
        }
    }
    EXPECT_EQ(unten, (std::set<QString>{"A", "B", "C", "D"}));
    EXPECT_EQ(oben, (std::set<QString>{"E", "F", "G", "H"}));
    EXPECT_TRUE(seiten.empty());
    EXPECT_EQ(kanten, 12);
    // Three edges are hidden from the viewer, and each must be dashed in the face that draws it.
    EXPECT_EQ(gestrichelt, 3);
    // The corner C (1|9|0) of the bottom face, as text and number.
    const TPunkte3D &c = Figuren3D[94][1].Punkt[10];
    EXPECT_EQ(c.Text, QStringLiteral("C"));
    EXPECT_EQ(c.xStr, QStringLiteral("1"));
    EXPECT_EQ(double(c.y), 9);
    EXPECT_EQ(c.Ort1, 1);
    // The faces are shown in the planar-figure dialog, the last one on show.
    EXPECT_EQ(flaechen->tsIndex, 14);

    // Drawn: the edges in their colour.
    Graphik->GraphikResize(Graphik);
    EXPECT_GT(Zaehle(qRgb(0x80, 0x80, 0xFF) & 0xFFFFFF), 100);
    // The geometry gallery reaches it under its number.
    ASSERT_TRUE(Beispielshows().Geometrie.at(27));
}

} // namespace
