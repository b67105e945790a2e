// The 3D tools' undo: 3D points and figures taken back and shown in their dialogs, the click
// steps back; and the 3D codes of the status-bar panels.
#include "../painter/window_fixture.h"

#include "geometry2d/construction_undo.h"
#include "geometry2d/paint_box_input.h"
#include "geometry2d/plane_geometry_services.h"
#include "geometry2d/status_panels.h"
#include "geometry3d/construction_undo3d.h"
#include "geometry3d/figure3d_dialog.h"
#include "geometry3d/points3d_dialog.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "support/preview_sections.h"

#include <QLineEdit>
#include <QTabBar>

#include <memory>

namespace {

// Runs the 3D undo against a points dialog and a segments dialog that exist beside the graph
// window. Each test sets the mode number and the record of objects made so far, sends a right
// click or a panel code, and then reads document and dialog.
class Raumrueckgaengig : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Services, 3D part, preview and click handlers are saved before the two installers
        // replace them. TearDown puts them back before the base class takes the window down.
        dienste_ = Dienste();
        teil_ = GibRaumteil();
        vorschau_ = std::make_unique<TVorschauSicherung>();
        klicks_ = std::make_unique<TKlickhandlerSicherung>();
        InstalliereGeometrie2DDienste();
        InstalliereRaumkonstruktionZurueck();
        VergissVerlaeufe();
        punkte.reset(new TPunkte3DDlg);
        punkte->FormCreate(punkte.get());
        strecken.reset(new TGeraden3DDlg(0));
        strecken->FormCreate(strecken.get());
    }
    void TearDown() override
    {
        // The dialogs go first, while the services installed for them are still in place.
        strecken.reset();
        punkte.reset();
        VergissVerlaeufe();
        SetzeRaumteil(teil_);
        klicks_.reset();
        vorschau_.reset();
        Dienste() = dienste_;
        WindowTest::TearDown();
    }
    static void Rechtsklick() { PaintBoxClick_Rechts(Graphik->PaintBox1, 0, 0); }

    std::unique_ptr<TPunkte3DDlg> punkte;
    std::unique_ptr<TGeraden3DDlg> strecken;

private:
    TDienste dienste_;
    TRaumteil teil_;
    std::unique_ptr<TVorschauSicherung> vorschau_;
    std::unique_ptr<TKlickhandlerSicherung> klicks_;
};

TEST_F(Raumrueckgaengig, PointsAreTakenBackOnTheirPage)
{
    Modusnummer = 5002;
    for (int n : {10, 20}) {
        Punkte3D[n].xStr = Punkte3D[n].yStr = Punkte3D[n].zStr = QStringLiteral("1");
        Punkte3D[n].Text = QStringLiteral("Q");
    }
    // The record holds two digits per point, so "1020" means point 10, then point 20. A right
    // click takes back the last pair: 20 is reset and "10" remains.
    Graphik->Punkt3Ds = QStringLiteral("1020");
    Rechtsklick();
    EXPECT_TRUE(Punkte3D[20].xStr.isEmpty());
    EXPECT_EQ(Punkte3D[20].Text, QStringLiteral("T"));
    // A tab holds ten points: (20 - 1) / 10 gives index 1, and (10 - 1) / 10 gives index 0.
    EXPECT_EQ(punkte->TabControl1->currentIndex(), 1);
    EXPECT_EQ(Graphik->Punkt3Ds, QStringLiteral("10"));
    Rechtsklick();
    EXPECT_TRUE(Punkte3D[10].xStr.isEmpty());
    EXPECT_EQ(punkte->TabControl1->currentIndex(), 0);
    EXPECT_EQ(Graphik->altmovex, -111);
}

TEST_F(Raumrueckgaengig, FiguresAreTakenBackAndStepsGoBack)
{
    Modusnummer = 5012;
    Figuren3D[3][1].Punkt[1].xStr = QStringLiteral("2");
    Graphik->Streck3DS = QStringLiteral("03");
    Rechtsklick();
    EXPECT_TRUE(Figuren3D[3][1].Punkt[1].xStr.isEmpty());
    // The tab bar counts from 0 and tsIndex from 1, so figure 3 is index 2 and tsIndex 3.
    EXPECT_EQ(strecken->TabControl1->currentIndex(), 2);
    EXPECT_EQ(strecken->tsIndex, 3);
    EXPECT_TRUE(Graphik->Streck3DS.isEmpty());

    // With no figure left in the record, a right click in these modes goes back one click step,
    // for example from 5003 to 5002.
    for (int von : {5003, 5014, 5045}) {
        Modusnummer = von;
        Rechtsklick();
        EXPECT_EQ(Modusnummer, von - 1);
    }
}

TEST_F(Raumrueckgaengig, PanelCodesOpenTheirDialog)
{
    ASSERT_TRUE(ZeigeRaumobjekt(427));
    EXPECT_TRUE(punkte->isVisible());
    EXPECT_EQ(punkte->TabControl1->currentIndex(), 2);
    ASSERT_NE(punkte->focusWidget(), nullptr);
    EXPECT_EQ(punkte->focusWidget()->objectName(), QStringLiteral("Edit21"));
    ASSERT_TRUE(ZeigeRaumobjekt(505));
    EXPECT_TRUE(strecken->isVisible());
    EXPECT_EQ(strecken->TabControl1->currentIndex(), 4);
    EXPECT_EQ(strecken->tsIndex, 5);
    // Code 450 lies between the point and figure codes used here and must be refused.
    EXPECT_FALSE(ZeigeRaumobjekt(450));
}

// A press on a status-bar panel with a 3D point's code: the points dialog on the point's tab,
// the caret in the name edit of its row.
TEST_F(Raumrueckgaengig, StatusPanelCodesOfThe3DPoints)
{
    const struct
    {
        int code, tab;
        // The name edit is three times the row on the tab: 427 is point 27, row 7 of the third
        // tab, hence Edit21.
        const char *edit;
    } faelle[] = {{401, 0, "Edit3"}, {410, 0, "Edit30"}, {415, 1, "Edit15"}, {427, 2, "Edit21"}, {430, 2, "Edit30"}};
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.code);
        // Hidden again for each code, so that being visible proves this call opened the dialog.
        punkte->hide();
        ASSERT_TRUE(ZeigeStatusobjekt(f.code, Graphik));
        EXPECT_TRUE(punkte->isVisible());
        EXPECT_EQ(punkte->TabControl1->currentIndex(), f.tab);
        ASSERT_NE(punkte->focusWidget(), nullptr);
        EXPECT_EQ(punkte->focusWidget()->objectName(), QLatin1String(f.edit));
    }
}

} // namespace
