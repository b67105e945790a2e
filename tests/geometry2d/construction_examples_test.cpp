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

class Konstruktionen : public Vieleckdialog
{
protected:
    void SetUp() override
    {
        dienste = Dienste();
        frage = FrageBestaetigung;
        Vieleckdialog::SetUp();
        kreise.reset(new TKreise2dlg);
        kreise->FormCreate(kreise.get());
        MeldeFormularAn(QStringLiteral("Kreise2dlg"), kreise.get());
        InstalliereGeometrie2DDienste();
        if (!Form1->findChild<QWidget *>(QStringLiteral("GroupBox4")))
            ErzeugeGeometriepanel(*Form1);
        gesichert = Beispielshows();
        TrageBeispielgalerienEin();
        ErzeugeBeispielmenue(*Form1);
        FrageBestaetigung = [this](const QString &) { return antwort; };
    }
    void TearDown() override
    {
        Beispielshows() = gesichert;
        ZeichnenErlaubt = true;
        WaehleSprache(0);
        MeldeFormularAn(QStringLiteral("Kreise2dlg"), nullptr);
        kreise.reset();
        Vieleckdialog::TearDown();
        FrageBestaetigung = frage;
        Dienste() = dienste;
    }
    static void Lade(const char *name) { ASSERT_TRUE(LadeBeispiel(QLatin1String(name))) << name; }
    static QRgb Rgb(TColor farbe) { return qRgb(farbe & 0xFF, (farbe >> 8) & 0xFF, (farbe >> 16) & 0xFF) & 0xFFFFFF; }
    static int Variantenreiter() { return Form1->TabControl5->currentIndex(); }

    TDienste dienste;
    std::function<int(const QString &)> frage;
    TBeispielshows gesichert;
    std::unique_ptr<TKreise2dlg> kreise;
    int antwort = ModalJa;
};

TEST_F(Konstruktionen, TheOctagonChoosesGeometryIAndTheOthersGeometryII)
{
    int umgeschaltet = 0;
    const auto umschalten = Dienste().TabControl5Change;
    TDienstErsatz<void()> zaehler(&TDienste::TabControl5Change, [&] {
        ++umgeschaltet;
        umschalten();
    });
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
    Lade("achteck1Click");
    EXPECT_EQ(Vielecke[30].Punkt[4].xStr, QStringLiteral("1.414"));
    EXPECT_EQ(Beschriftungen[1].Text, QStringLiteral("Regular octagon"));
}

TEST_F(Konstruktionen, DecliningLeavesTheVariantAndTheDocument)
{
    Einstellungen.GeometrieEinfach = true;
    Form1->AntwortJa = false;
    antwort = ModalNein;
    Vielecke[10].Punkt[1].xStr = QStringLiteral("9");
    for (const char *name : {"SpitzerWinkel1Click", "YinYang", "BeiKreisflae"}) {
        EXPECT_FALSE(LadeBeispiel(QLatin1String(name))) << name;
        EXPECT_TRUE(Einstellungen.GeometrieEinfach) << name;
        EXPECT_EQ(Form1->TabSet1->currentIndex(), mFunktionen) << name;
        EXPECT_EQ(Vielecke[10].Punkt[1].xStr, QStringLiteral("9")) << name;
        EXPECT_TRUE(ZeichnenErlaubt);
    }
}

TEST_F(Konstruktionen, YinYangNamesOnlyItsLargeArcsAndDrawsCirclesAndArcs)
{
    Lade("YinYang");
    for (int bogen = 1; bogen <= 7; ++bogen) {
        const TVieleck &v = Vielecke[bogen - 1];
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
    EXPECT_TRUE(ZeigtBei(4, 2, Rgb(32768)));
    EXPECT_TRUE(ZeigtBei(14, 2, Rgb(32768)));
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
    for (int winkel = 1; winkel <= 7; ++winkel) {
        const TVieleck &v = Vielecke[9 + winkel];
        EXPECT_EQ(v.Winkel[1].Farbe2, 16777140u) << winkel;
        EXPECT_EQ(v.winkelgefuellt, 2) << winkel;
        EXPECT_TRUE(v.Winkel[1].Text.isEmpty()) << winkel;
        EXPECT_DOUBLE_EQ(v.Punkt[12].laengeP, 2) << winkel;
    }
    EXPECT_EQ(Vielecke[11].Punkt[3].xStr, QStringLiteral("5,590"));
    // The vertical segment below the middle circle and the filled sectors.
    Graphik->GraphikResize(Graphik);
    EXPECT_TRUE(ZeigtBei(7, 0.3, Rgb(4194368)));
    EXPECT_GT(Zaehle(Rgb(16777140)), 200);
}

TEST_F(Konstruktionen, TheAnglesKeepTheirNamesAndTheGalleryReachesEveryConstruction)
{
    Lade("SpitzerWinkel1Click");
    EXPECT_EQ(Vielecke[10].Winkel[1].Text, QStringLiteral("  α = 64°"));
    EXPECT_EQ(Vielecke[11].Winkel[1].Text, QStringLiteral("β = 130°"));
    EXPECT_EQ(Vielecke[11].Winkel2[1].fuell, 5);
    EXPECT_EQ(Vielecke[11].Winkel2[1].art2, 4);
    EXPECT_EQ(Vielecke[10].Punkt[3].xStr, QStringLiteral("2,192"));
    EXPECT_DOUBLE_EQ(Vielecke[10].Punkt[11].laengeP, 5);
    EXPECT_EQ(Beschriftungen[1].Schrift.size, 12);
    for (int n = 4; n <= 7; ++n) {
        ASSERT_TRUE(Beispielshows().Geometrie.at(std::size_t(n))) << n;
        Beispielshows().Geometrie.at(std::size_t(n))(nullptr);
        EXPECT_EQ(Graphik->merktagg, n);
    }
}

} // namespace
