// The axis pages of the graph window in the whole program: the module switch and the row switch
// apply the one table of pages, and the space geometry's status text leaves with the module.
#include "program_fixture.h"

#include "functions/function_rows.h"
#include "shell/confirm_dialogs.h"
#include "windows/module.h"
#include "windows/module_controls_table.h"
#include "windows/module_switch.h"
#include "windows/module_tab_set.h"

#include <QComboBox>
#include <QGroupBox>
#include <QStatusBar>
#include <QTabBar>

namespace {

class Achsenseiten : public ProgrammTest
{
protected:
    void SetUp() override
    {
        ProgrammTest::SetUp();
        frage = StelleResetFrage;
        StelleResetFrage = [](const QString &) { return ModalNein; };
    }
    void TearDown() override
    {
        StelleResetFrage = frage;
        ProgrammTest::TearDown();
    }
    void Klicke(int modul)
    {
        Form1->TabSet1->setCurrentIndex(modul);
        Form1->TabSet1MouseUp(Form1->TabSet1);
    }
    void WaehleZeile(int zeile)
    {
        Form1->ComboBox1->setEditText(QString::number(zeile) + QLatin1Char('.'));
        Form1->ComboBox1Change(Form1->ComboBox1);
    }
    int Bild() const
    {
        const QWidget *seite = Graphik->findChild<QWidget *>(QStringLiteral("troupbox1tabs0"));
        return seite ? seite->property("ImageIndex").toInt() : -1;
    }
    bool ReiterGezeigt(const char *seite) const
    {
        const auto *leiste = Graphik->Troupbox1->findChild<QTabBar *>(QStringLiteral("Troupbox1Reiter"));
        if (!leiste)
            return false;
        for (int i = 0; i < leiste->count(); ++i)
            if (leiste->tabData(i).toString() == QLatin1String(seite))
                return leiste->isTabVisible(i);
        return false;
    }
    std::function<int(const QString &)> frage;
};

TEST_F(Achsenseiten, RowSwitchAndModuleSwitchApplyTheTableOfAxisPages)
{
    Klicke(m3DGeometrie);
    EXPECT_EQ(Bild(), 1);
    EXPECT_TRUE(ReiterGezeigt("TabAchs3D"));
    EXPECT_TRUE(ReiterGezeigt("TabZahl3D"));
    Klicke(mFunktionen);
    EXPECT_EQ(Bild(), 0);
    EXPECT_FALSE(ReiterGezeigt("TabAchs3D"));
    // " 3D" leaves the graph window's status bar with the space geometry.
    EXPECT_NE(GibStatusfeld(Graphik->StatusBar1, 0).trimmed(), QStringLiteral("3D"));

    // A row of the surface kind shows the 3D picture of the page, a plain row the 2D one.
    SetzeFunktionsart(2, faFlaeche);
    WaehleZeile(2);
    EXPECT_EQ(Bild(), 1);
    WaehleZeile(1);
    EXPECT_EQ(Bild(), 0);
    SetzeFunktionsart(2, faExplizit);
}

TEST_F(Achsenseiten, KindTabsApplyTheTableOfAxisPages)
{
    Klicke(mFunktionen);
    // The surface kind shows the 3D picture of the page "Achsen", a curve kind the 2D one.
    Form1->TabControl3->setCurrentIndex(3);
    EXPECT_EQ(Bild(), 1);
    Form1->TabControl3->setCurrentIndex(1);
    EXPECT_EQ(Bild(), 0);
    Form1->TabControl3->setCurrentIndex(0);
}

} // namespace
