// The geometry panel of the whole program in both languages and both geometry modules.
#include "program_fixture.h"

#include "shell/text_table.h"
#include "windows/graph_window.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QMenu>
#include <QTabBar>
#include <QToolButton>

namespace {

// Checks the texts and the pixel layout of the geometry panel, and the graph window's objects
// menu, in the running program. The tests choose a module with Modul(), look up widgets and
// actions by object name, and compare them with the text table or with each other's geometry.
// Positions are read only after posted events have been delivered, because layout changes may
// still be queued. The language is switched from German to English within a test and not back, so
// German checks have to come first.
class Geometriepanelbild : public ProgrammTest
{
protected:
    void Modul(int modul)
    {
        // Selecting the tab and running its click handler are separate steps; the handler is
        // called directly in place of a user's click.
        Form1->TabSet1->setCurrentIndex(modul);
        Form1->TabSet1Click(Form1);
    }
};

TEST_F(Geometriepanelbild, TheLabelButtonOfThePanelIsLabelledInEveryLanguage)
{
    Modul(mGeometrie);
    auto *beschriftung = Form1->findChild<QToolButton *>(QStringLiteral("SpeedButton17"));
    ASSERT_TRUE(beschriftung);
    EXPECT_EQ(beschriftung->parentWidget()->objectName(), QStringLiteral("GroupBox4"));
    EXPECT_EQ(beschriftung->text(), QStringLiteral("Beschriftung"));
    Form1->english1Click(Form1);
    EXPECT_EQ(beschriftung->text(), Sprachtext(56));
    // Guards against a text table that still gives the German word, which the comparison before it
    // would accept.
    EXPECT_NE(beschriftung->text(), QStringLiteral("Beschriftung"));
    EXPECT_TRUE(beschriftung->toolTip().startsWith(Sprachtext(56))) << beschriftung->toolTip().toStdString();
    // The tool buttons of the drawing group too.
    const std::pair<const char *, QString> werkzeuge[] = {{"Ursprungbutton", QLatin1Char(' ') + Sprachtext(284)},
                                                          {"Beschriftbutton", Sprachtext(56)},
                                                          {"SenkButton", Sprachtext(538)}};
    // The expected text of "Ursprungbutton" starts with a blank, so it is compared with the table
    // entry plus that blank.
    for (const auto &[name, text] : werkzeuge)
        EXPECT_EQ(Form1->findChild<QToolButton *>(QLatin1String(name))->text(), text) << name;
    // The graph window's objects menu, down to its last items; the polylines stand after the
    // arrow, among the lines.
    const std::pair<const char *, int> punkte[] = {{"MenuItem3", 661}, {"Streckenzge1", 2048}, {"MenuItem4", 52}};
    for (const auto &[name, eintrag] : punkte) {
        auto *punkt = Graphik->findChild<QAction *>(QLatin1String(name));
        ASSERT_TRUE(punkt) << name;
        EXPECT_EQ(punkt->text(), Sprachtext(eintrag)) << name;
    }
    auto *zuege = Graphik->findChild<QAction *>(QStringLiteral("Streckenzge1"));
    // The loop compares with the table only; this literal also fixes what the table entry says.
    EXPECT_EQ(zuege->text(), QStringLiteral("Linestrings"));
    auto *menue = Graphik->findChild<QMenu *>(QStringLiteral("PopupMenu7"));
    ASSERT_TRUE(menue);
    const QList<QAction *> eintraege = menue->actions();
    const qsizetype stelle = eintraege.indexOf(zuege);
    // indexOf() gives -1 for a missing action and 0 for the first one; both are refused, so that
    // stelle - 1 is a valid index.
    ASSERT_GT(stelle, 0);
    EXPECT_EQ(eintraege[stelle - 1]->objectName(), QStringLiteral("Vektor2"));
}

// A tool ended gives the drawing group back its height: the snap row's room closes as soon as
// the row hides (the group ends 8 pixels below the tool buttons), and the list buttons below
// move back up, in both geometry modules.
TEST_F(Geometriepanelbild, AToolEndedLeavesNoBandWhereTheSnapRowWas)
{
    Form1->show();
    for (const int modul : {mGeometrie, m3DGeometrie}) {
        SCOPED_TRACE(modul);
        Modul(modul);
        QApplication::sendPostedEvents();
        auto *zeichnen = Form1->findChild<QGroupBox *>(QStringLiteral("GroupBox5U1"));
        auto *tasten = Form1->findChild<QWidget *>(QStringLiteral("PanelTas"));
        auto *liste = Form1->findChild<QGroupBox *>(QStringLiteral("GroupBox4"));
        auto *strecke = Form1->findChild<QToolButton *>(QStringLiteral("StreckButton"));
        auto *ursprung = Form1->findChild<QToolButton *>(QStringLiteral("Ursprungbutton"));
        ASSERT_TRUE(zeichnen && tasten && liste && strecke && ursprung);
        // Free pixels below the tool buttons. QRect::bottom() is the last row inside, hence the -
        // 1: a group 200 high with a panel ending at row 119 leaves 80.
        const auto unterDenKnoepfen = [&] { return zeichnen->height() - tasten->geometry().bottom() - 1; };
        strecke->click();
        QApplication::sendPostedEvents();
        ASSERT_FALSE(Form1->TrackBar3->isHidden());
        EXPECT_GT(unterDenKnoepfen(), 40) << "the snap row's room";
        EXPECT_GT(liste->y(), zeichnen->geometry().bottom());
        // Choosing the origin ends the segment tool, which must hide the snap row and give its
        // height back.
        ursprung->click();
        QApplication::sendPostedEvents();
        EXPECT_TRUE(Form1->TrackBar3->isHidden());
        EXPECT_TRUE(Form1->CheckBox2->isHidden());
        EXPECT_EQ(unterDenKnoepfen(), 8);
        // With the drawing group's last row at 299 the list group starts at 305, which leaves five
        // free rows between them.
        EXPECT_EQ(liste->y(), zeichnen->geometry().bottom() + 6);
    }
}

TEST_F(Geometriepanelbild, TheCoordinateSystemGroupStandsBelowTheListButtons)
{
    // Without a shown main window isVisible() would be false for each child, and the check for the
    // 3D module could not pass.
    Form1->show();
    // Round 0 runs in the starting language, round 1 after the switch to English; the order
    // matters because nothing switches back.
    for (int sprache : {0, 1}) {
        if (sprache == 1)
            Form1->english1Click(Form1);
        Modul(m3DGeometrie);
        QApplication::sendPostedEvents();
        auto *liste = Form1->findChild<QGroupBox *>(QStringLiteral("GroupBox4"));
        auto *raum = Form1->findChild<QGroupBox *>(QStringLiteral("GroupBox16"));
        ASSERT_TRUE(liste && raum);
        EXPECT_TRUE(raum->isVisible());
        EXPECT_GT(raum->y(), liste->geometry().bottom()) << sprache;
        // Together with the line before, this allows a gap of 0 to 18 rows: for a last row at 299
        // the group may start at 300 to 318.
        EXPECT_LT(raum->y(), liste->geometry().bottom() + 20) << sprache;
        Modul(mGeometrie);
        // Back in the plane module the same group must be gone, so the next round has to bring it
        // up again.
        EXPECT_FALSE(raum->isVisible());
    }
}

} // namespace
