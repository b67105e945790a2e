// The cube of the 3D geometry among the examples: six faces from one table, each edge drawn
// by one face, the vertex names at the bottom and the top face only.
#include "../painter/window_fixture.h"

#include "functions/example_library.h"
#include "geometry3d/cube_example.h"
#include "geometry3d/planar_dialog.h"
#include "geometry3d/view_controls.h"
#include "shell/confirm_dialogs.h"
#include "shell/services.h"
#include "windows/example_shows.h"
#include "windows/file_dialogs.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"

#include <QAction>

#include <memory>
#include <set>

namespace {

// Loads the cube example through the menu or by its name and checks what it leaves in the sheet,
// the figure slots and the planar-figure dialog. Services and the confirmation function are saved
// before the base SetUp and restored after the base TearDown, so the whole life of the window lies
// between them.
class Wuerfel : public WindowTest
{
protected:
    void SetUp() override
    {
        dienste = Dienste();
        frage = FrageBestaetigung;
        WindowTest::SetUp();
        flaechen.reset(new TDreieck3DDlg);
        flaechen->FormCreate(flaechen.get());
        flaechen->SpeedButton100Click();
        InstalliereRaumgeometriedienste();
        // The table of shows is shared, so it is saved before the galleries enter themselves and
        // put back in TearDown.
        gesichert = Beispielshows();
        TrageBeispielgalerienEin();
        ErzeugeBeispielmenue(*Form1);
        // Answers every confirmation with yes, since a modal question would stop the test.
        FrageBestaetigung = [](const QString &) { return ModalJa; };
    }
    void TearDown() override
    {
        Beispielshows() = gesichert;
        ZeichnenErlaubt = true;
        flaechen.reset();
        WindowTest::TearDown();
        FrageBestaetigung = frage;
        Dienste() = dienste;
    }

    TDienste dienste;
    std::function<int(const QString &)> frage;
    TBeispielshows gesichert;
    std::unique_ptr<TDreieck3DDlg> flaechen;
};

TEST_F(Wuerfel, TheCubeStandsInItsSheetWithItsLabel)
{
    Form1->findChild<QAction *>(QStringLiteral("Wrfel1"))->trigger();
    EXPECT_EQ(Form1->TabSet1->currentIndex(), m3DGeometrie);
    // The same number is the key of this example in the geometry gallery, which the next test
    // looks up.
    EXPECT_EQ(Graphik->merktagg, 27);
    const int blatt[] = {Graphik->u1, Graphik->u2, Graphik->v1, Graphik->v2};
    const int blatt3D[] = {Graphik->u13D, Graphik->u23D, Graphik->v13D, Graphik->v23D};
    for (int i = 0; i < 4; ++i) {
        // The order is u1, u2, v1, v2, with v1 the larger of the two v values. The 3D sheet must
        // carry the same four numbers.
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
    EXPECT_TRUE(ZeichnenErlaubt);
    EXPECT_FALSE(Graphik->resetGraphik);
}

TEST_F(Wuerfel, NamesStandOnlyAtTheBottomAndTopAndEveryEdgeIsDrawnOnce)
{
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("Wrfel1Click")));
    std::set<QString> unten, oben, seiten;
    int kanten = 0, gestrichelt = 0;
    for (int n = 9; n <= 14; ++n) {
        // Faces 9 to 14 of the dialog lie in slots 89 to 94. Face 14 is the bottom, 13 the top and
        // the others are the sides.
        const auto &slot = Figuren3D[80 + n];
        EXPECT_TRUE(slot[1].geaendert) << n;
        EXPECT_EQ(slot[1].Farbe2, n == 13 ? 15395583u : n == 14 ? 12566527u : 14013951u) << n;
        // These are the indices of a quadrilateral's four corners; 3 to 9 are not corners. A
        // corner must be hidden exactly when it has no name.
        for (int ecke : {1, 2, 10, 11}) {
            const TPunkte3D &p = slot[1].Punkt[ecke];
            EXPECT_EQ(p.weg, p.Text.isEmpty()) << n << " " << ecke;
            if (!p.Text.isEmpty())
                (n == 14 ? unten : n == 13 ? oben : seiten).insert(p.Text);
        }
        // Records 1 to 4 each stand for one side of the face. Six faces have 24 sides but a cube
        // has 12 edges, so half of the records must be hidden.
        for (int r = 1; r <= 4; ++r) {
            kanten += !slot[r].weg;
            gestrichelt += !slot[r].weg && slot[r].Gestrichelt == 4;
        }
    }
    EXPECT_EQ(unten, (std::set<QString>{"A", "B", "C", "D"}));
    EXPECT_EQ(oben, (std::set<QString>{"E", "F", "G", "H"}));
    EXPECT_TRUE(seiten.empty());
    EXPECT_EQ(kanten, 12);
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
    // The mask drops the alpha byte that qRgb sets, leaving the bare colour value to count.
    EXPECT_GT(Zaehle(qRgb(0x80, 0x80, 0xFF) & 0xFFFFFF), 100);
    // The geometry gallery reaches it under its number.
    ASSERT_TRUE(Beispielshows().Geometrie.at(27));
}

} // namespace
