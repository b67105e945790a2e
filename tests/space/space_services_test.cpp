/*
 * Calls the space module's services through the shared table, as the windows do, and checks what
 * arrives in the graph window's Rot3D1 viewer and in Plot3dSpeicher2. The fixture installs the
 * services, builds both windows and then sets the default view and the ranges in
 * Raumfunktionen[46], so the tests begin with the same input. Table and windows are global, hence
 * the clean-up after each test.
 */
#include "space_test_support.h"

#include "shell/services.h"
#include "space/space_presets.h"
#include "space/space_services.h"
#include "space/space_view.h"
#include "support/both_windows.h"
#include "windows/module_tab_set.h"

#include <QSignalBlocker>

// The installed services reach the graph window's viewer.
class RaumDienste : public RaumTest
{
protected:
    void SetUp() override
    {
        RaumTest::SetUp();
        dienste = Dienste();
        InstalliereRaumdienste();
        ErzeugeBeideFenster(false);
        SetzeZurueckRaumansicht();
        TFunktionSpeicher &r = Raumfunktionen[46];
        r.Xvon = -3, r.Xbis = 3, r.yvon = -3, r.ybis = 3, r.Tvon = -1, r.Tbis = 2;
        Graphik->Rot3D1->resize(700, 500);
    }
    void TearDown() override
    {
        LoescheBeideFenster();
        Dienste() = std::move(dienste);
        RaumTest::TearDown();
    }
    void Modul(int modul)
    {
        // With the signal held back only the index changes; a connected slot could otherwise draw
        // by itself and spoil the item counts.
        const QSignalBlocker stumm(Form1->TabSet1);
        Form1->TabSet1->setCurrentIndex(modul);
    }
    TDienste dienste;
};

TEST_F(RaumDienste, SceneIsBuiltOnlyInTheSpaceModuleAndNotWhileLoading)
{
    TRot3D &viewer = *Graphik->Rot3D1;
    // One hand-made line is the probe: the count stays 1 as long as the service leaves the viewer
    // alone.
    viewer.Line(0, 0, 0, 1, 1, 1);
    Modul(0);
    EXPECT_TRUE(Rufe(Dienste().ZeichneRaummodul));
    EXPECT_EQ(viewer.ItemCount(), 1);
    Modul(1);
    Form1->oeffnen3dmode = true;
    Rufe(Dienste().ZeichneRaummodul);
    EXPECT_EQ(viewer.ItemCount(), 1);
    Form1->oeffnen3dmode = false;
    Form1->beispiel3dmode = true;
    Rufe(Dienste().ZeichneRaummodul);
    EXPECT_EQ(viewer.ItemCount(), 1);
    Form1->beispiel3dmode = false;
    Rufe(Dienste().ZeichneRaummodul);
    EXPECT_GT(viewer.ItemCount(), 20);
    // Tbis = 2 from record 46 has become the upper z range.
    EXPECT_EQ(Plot3dSpeicher2.RangezHigh, 2);
}

TEST_F(RaumDienste, ViewTransferSetsTheViewersAnglesBoxAndMagnification)
{
    Plot3dSpeicher2.ViewAngleX = 270;
    Plot3dSpeicher2.ViewAngleZ = 10;
    Plot3dSpeicher2.Boundboxstyle = 2;
    Plot3dSpeicher2.Trackbarvposition = 485;
    SetzeWuerfelfarben(2);
    EXPECT_TRUE(Rufe(Dienste().uebertragePlot3dSpeicher2));
    const TRot3D &viewer = *Graphik->Rot3D1;
    EXPECT_EQ(viewer.GetViewAngleX(), 270);
    EXPECT_EQ(viewer.GetViewAngleZ(), 10);
    EXPECT_EQ(viewer.BoundBoxStyle, bbFrame);
    EXPECT_EQ(viewer.ColorChart, RGBColor(0, 25, 0));
    // 500 is the smaller side of the 700 x 500 viewer, which gives about 0.12.
    EXPECT_NEAR(viewer.Magnification, 500 / 585.0 * 56 / 400, 1e-12); // the smallest picture
    EXPECT_EQ(Plot3dSpeicher2.Magnification, viewer.Magnification);
}

TEST_F(RaumDienste, NumbersFollowTheViewAfterTheMouseHasTurnedIt)
{
    Modul(1);
    TRot3D &viewer = *Graphik->Rot3D1;
    Raumfunktionen[46].Xvon = 0, Raumfunktionen[46].Xbis = 40;
    Rufe(Dienste().ZeichneRaummodul);
    // Tick 10 of x (step 1, at 10 * sX = 1000): where its "1" stands.
    auto Eins = [&] {
        for (const TRot3DEintrag &e : viewer.Items())
            if (!e.istLinie && e.code == 201 && e.a.y == 0 && std::abs(e.a.x - 1000) <= 40)
                return e.a.x;
        return -1.0;
    };
    // The range 0..40 spans 4000 units, so tick 10 lies at 1000 and its number 40 beside it.
    EXPECT_EQ(Eins(), 1040);
    viewer.SetViewAngles(294, 0, 225); // as a left drag leaves it: the x numbers change side
    emit viewer.Rot3DMouseUp(Qt::LeftButton, QPoint(10, 10));
    EXPECT_EQ(Eins(), 960);
    // Numbers off: the mouse leaves the items alone.
    Plot3dSpeicher2.OhneGitter3Ddown = false;
    // An emptied viewer would show a rebuild at once.
    viewer.Clear();
    emit viewer.Rot3DMouseUp(Qt::LeftButton, QPoint(10, 10));
    EXPECT_EQ(viewer.ItemCount(), 0);
}

TEST_F(RaumDienste, StartWritesTheFourDefaultObjectsSurfaceLast)
{
    // SetUp has already created the windows, so they go and the records are emptied; only the new
    // creation can then have written the defaults.
    LoescheBeideFenster();
    for (int index = 41; index <= 48; ++index)
        Raumfunktionen[index] = TFunktionSpeicher{};
    Plot3dSpeicher2.reserv[0] = 9;
    ErzeugeBeideFenster(false);
    EXPECT_EQ(Raumfunktionen[44].Zustand, RaumbeispielTitel(29));
    EXPECT_EQ(Raumfunktionen[42].Zustand, RaumbeispielTitel(41));
    EXPECT_EQ(Raumfunktionen[46].Zustand, RaumbeispielTitel(1));
    EXPECT_EQ(Raumfunktionen[48].Zustand, RaumbeispielTitel(13));
    EXPECT_EQ(Raumfunktionen[47].Gleichung, QStringLiteral("2+0*u-3*v"));
    EXPECT_EQ(Plot3dSpeicher2.reserv[0], raOberflaechen);
    EXPECT_EQ(Plot3dSpeicher2.ViewAngleX, 294.0);
}

TEST_F(RaumDienste, ExampleShowStepsThroughThePresets)
{
    ASSERT_TRUE(Beispielshows().Raummodul[42]);
    // The call fills the record and also switches the kind; entry 0 holds nothing to call.
    Beispielshows().Raummodul[42]();
    EXPECT_EQ(Raumfunktionen[41].Gleichung, QStringLiteral("-(y+z)"));
    EXPECT_EQ(Plot3dSpeicher2.reserv[0], raAttraktoren);
    EXPECT_FALSE(Beispielshows().Raummodul[0]);
}
