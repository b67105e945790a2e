/*
 * Drives the four two-point dialogs (segment, line, ray, vector) as a user would and checks what
 * they leave behind. The fixture builds one dialog per kind c from 0 to 3 and resets it; each
 * works on its own block of twenty entries in the global array Figuren, from 20 * c + 1 to 20 * c
 * + 20. The tests type into edits, click buttons or call handlers, then compare the stored figure,
 * the widgets and sometimes the drawn picture. Later tests rest on the names, sizes and empty
 * coordinates that the reset in SetUp puts in place.
 */
#include "geometry_dialogs_fixture.h"

#include "functions/edit_colors.h"
#include "geometry2d/geometry_panel.h"
#include "geometry2d/two_point_dialogs.h"
#include "windows/balloon_help.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"

#include <QAction>
#include <QButtonGroup>
#include <QKeySequence>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

namespace {

// The dialogs belong to the fixture, while the form registry is handed bare pointers to them.
// Registration therefore has to end before the dialogs do.
class Zweipunktdialoge : public GeometrieDialogTest
{
protected:
    void SetUp() override
    {
        GeometrieDialogTest::SetUp();
        // The order is the kind number passed to the constructor: the name at position c must
        // belong to kind c, or code that looks a dialog up by name would reach the wrong one.
        const char *namen[] = {"Strecken2Dlg", "Geraden2Dlg", "Strahl2Dlg", "Vektor2Dlg"};
        for (int c = 0; c < 4; ++c) {
            dialoge[c].reset(new TGeraden2Dlg(c));
            dialoge[c]->FormCreate(dialoge[c].get());
            MeldeFormularAn(QLatin1String(namen[c]), dialoge[c].get());
            // Figuren is global and outlives a single test, so the reset gives each test the same
            // starting figures.
            dialoge[c]->SpeedButton100Click(dialoge[c]->SpeedButton100);
        }
    }
    void TearDown() override
    {
        // Names are cleared before the dialogs are destroyed, so the registry never holds a
        // pointer to a dead dialog. The base class is torn down last, mirroring SetUp.
        for (const char *name : {"Strecken2Dlg", "Geraden2Dlg", "Strahl2Dlg", "Vektor2Dlg"})
            MeldeFormularAn(QLatin1String(name), nullptr);
        for (auto &d : dialoge)
            d.reset();
        GeometrieDialogTest::TearDown();
    }
    TGeraden2Dlg &Dlg(int c) { return *dialoge[c]; }

    std::array<std::unique_ptr<TGeraden2Dlg>, 4> dialoge;
};

TEST_F(Zweipunktdialoge, ResetNamesPointsAndLabelsOfEveryFigure)
{
    // Labels advance by one letter per figure: twenty letters from c end at v, from g at z, and
    // from a at t.
    const char *erste[] = {"c", "g", "a", "a"};
    const char *letzte[] = {"v", "z", "t", "t"};
    // The stored kind equals c for the first three dialogs, but a vector is stored as 13, not 3.
    const int arten[] = {0, 1, 2, 13};
    for (int c = 0; c < 4; ++c) {
        // Point names use up two letters per figure. Figure 1 has A and B, figure 13 has Y and Z
        // after 24 letters, and figure 14 starts again at A.
        const TFigur &f1 = Figuren[20 * c + 1];
        EXPECT_EQ(f1.Punkt1.Text, QStringLiteral("A")) << c;
        EXPECT_EQ(f1.Punkt2.Text, QStringLiteral("B")) << c;
        EXPECT_EQ(Figuren[20 * c + 13].Punkt1.Text, QStringLiteral("Y")) << c;
        EXPECT_EQ(Figuren[20 * c + 13].Punkt2.Text, QStringLiteral("Z")) << c;
        EXPECT_EQ(Figuren[20 * c + 14].Punkt1.Text, QStringLiteral("A")) << c;
        EXPECT_EQ(f1.Beschrift, QLatin1String(erste[c])) << c;
        EXPECT_EQ(Figuren[20 * c + 20].Beschrift, QLatin1String(letzte[c])) << c;
        // The two ends of the block are checked, so a reset loop that is off by one at either end
        // is noticed.
        for (int n : {1, 20}) {
            const TFigur &f = Figuren[20 * c + n];
            EXPECT_EQ(f.Mode, 1) << "shown: the painter skips Mode 0 only";
            EXPECT_EQ(f.Punkt1.fuell, 5);
            EXPECT_EQ(f.Art, arten[c]);
            EXPECT_EQ(f.id, c == 3 ? 13 : 0);
            EXPECT_FALSE(f.geaendert);
        }
        EXPECT_EQ(Dlg(c).Edit1->text(), QStringLiteral("A"));
        EXPECT_FALSE(Dlg(c).SpeedButton10->isChecked()) << "\"Zeigen\" up";
        EXPECT_FALSE(Dlg(c).SpeedButton6->isChecked()) << "point buttons up";
        EXPECT_FALSE(Dlg(c).SpeedButton7->isChecked());
    }
}

TEST_F(Zweipunktdialoge, CoordinatesAreStoredAsTypedAndColouredByWhatReadsThem)
{
    TGeraden2Dlg &g = Dlg(1);
    // The text is kept as typed and not evaluated; the background tells whether it can be read.
    // Figure 21 is the first one of dialog 1.
    Tippe(g.Edit4, QStringLiteral("pi/2"));
    EXPECT_EQ(Figuren[21].Punkt1.xStr, QStringLiteral("pi/2"));
    EXPECT_EQ(GibHintergrund(g.Edit4), kKoordinateLesbar);
    EXPECT_TRUE(Figuren[21].geaendert);
    Tippe(g.Edit5, QStringLiteral("2.5"));
    // The decimal point is rewritten as a comma while typing. The cursor must still stand behind
    // the third character, or the next key would land in the wrong place.
    EXPECT_EQ(g.Edit5->text(), QStringLiteral("2,5"));
    EXPECT_EQ(g.Edit5->cursorPosition(), 3);
    EXPECT_EQ(Figuren[21].Punkt1.yStr, QStringLiteral("2,5"));
    Ersetze(g.Edit4, QString());
    Ersetze(g.Edit5, QString());
    EXPECT_TRUE(Figuren[21].geaendert) << "emptying keeps the figure in use";

    TGeraden2Dlg &v = Dlg(3);
    // The same expression that a line accepts is marked unreadable in this vector field, yet it is
    // still stored in the figure.
    Tippe(v.Edit12, QStringLiteral("pi/2"));
    EXPECT_EQ(GibHintergrund(v.Edit12), kKoordinateUnlesbar) << "the start point takes plain numbers";
    EXPECT_EQ(Figuren[61].Punkt1.xStr, QStringLiteral("pi/2"));
    EXPECT_EQ(GibHintergrund(v.Edit4), kKoordinateLesbar);
}

TEST_F(Zweipunktdialoge, VectorComponentsAndEndPointFollowEachOther)
{
    TGeraden2Dlg &v = Dlg(3);
    // Start x is 1 and component x is 2, so the empty end x becomes 1 + 2 = 3.
    Tippe(v.Edit12, QStringLiteral("1"));
    Tippe(v.Edit14, QStringLiteral("2"));
    EXPECT_EQ(Figuren[61].Punkt2.xStr, QStringLiteral("3")) << "an empty end x takes start + component";
    // Now start and end are given and the components follow: x stays 3 - 1 = 2, y becomes 2 - 1 =
    // 1.
    Tippe(v.Edit13, QStringLiteral("1"));
    Tippe(v.Edit7, QStringLiteral("2"));
    EXPECT_EQ(v.Edit14->text(), QStringLiteral("2"));
    EXPECT_EQ(v.Edit15->text(), QStringLiteral("1"));
    // A changed component moves the end point, 1 + 5 = 6, and the start stays.
    Ersetze(v.Edit14, QStringLiteral("5"));
    EXPECT_EQ(Figuren[61].Punkt2.xStr, QStringLiteral("6"));
    EXPECT_EQ(v.Edit14->text(), QStringLiteral("5")) << "the component being typed stays";
    // In the other direction a new end x of 4 gives the component 4 - 1 = 3.
    Ersetze(v.Edit6, QStringLiteral("4"));
    EXPECT_EQ(v.Edit14->text(), QStringLiteral("3"));
    // A component that is not a plain number leaves the end point.
    Ersetze(v.Edit15, QStringLiteral("x"));
    EXPECT_EQ(Figuren[61].Punkt2.yStr, QStringLiteral("2"));
}

TEST_F(Zweipunktdialoge, KindListWritesTheKindBackAndKeepsTheMarking)
{
    Figuren[41].Art = 32; // made by the ray tool
    // zeige takes the number within the dialog's block, so 1 means figure 41 here. Showing the
    // figure is enough to replace the foreign kind 32 by the dialog's own 2.
    Dlg(2).zeige(1);
    EXPECT_EQ(Figuren[41].Art, 2);
    EXPECT_TRUE(Dlg(2).SpeedButton9->isVisibleTo(&Dlg(2)));

    TGeraden2Dlg &v = Dlg(3);
    v.zeige(1);
    EXPECT_TRUE(v.Edit8->isVisibleTo(&v));
    // Setting the index from code does not emit activated, which Qt sends for a user's choice, so
    // the test emits it itself.
    v.ComboBox2->setCurrentIndex(1);
    emit v.ComboBox2->activated(1);
    EXPECT_EQ(Figuren[61].Art, 1);
    EXPECT_EQ(Figuren[61].id, 13) << "the arrow marking stays until a marking button is clicked";
    EXPECT_FALSE(v.Edit8->isVisibleTo(&v));
    EXPECT_FALSE(v.SpeedButton9->isVisibleTo(&v));
    EXPECT_TRUE(v.SpeedButton4->isVisibleTo(&v));
    // Two clicks take the marking from 13 to 21 and then to 1; the vector's 13 does not come back.
    v.SpeedButton4->click();
    EXPECT_EQ(Figuren[61].id, 21);
    v.SpeedButton4->click();
    EXPECT_EQ(Figuren[61].id, 1);
}

TEST_F(Zweipunktdialoge, PageKeysSizeArrowsAndSwap)
{
    TGeraden2Dlg &g = Dlg(0);
    // Paging wraps round: page down on figure 20 leads to figure 1.
    EXPECT_TRUE(g.FormShortCut(Qt::Key_PageUp));
    EXPECT_EQ(g.tsIndex, 20);
    g.FormShortCut(Qt::Key_PageDown);
    EXPECT_EQ(g.tsIndex, 1);

    // One click lowers sizes in steps of two, but 6 is left alone: 7 becomes 5 while 6 stays 6.
    // The untouched figure 1 ends at 8.
    Figuren[2].Punkt1.SchriftReserv.size = 7;
    Figuren[3].Punkt1.SchriftReserv.size = 6;
    g.Pfeil_l->click();
    EXPECT_EQ(Figuren[1].Punkt1.SchriftReserv.size, 8);
    EXPECT_EQ(Figuren[2].Punkt1.SchriftReserv.size, 5);
    EXPECT_EQ(Figuren[3].Punkt1.SchriftReserv.size, 6);
    g.Pfeil_r->click();
    EXPECT_EQ(Figuren[20].Punkt1.SchriftReserv.size, 10);
    // Figure 21 is the first one of the next dialog and must keep its size.
    EXPECT_EQ(Figuren[21].Punkt1.SchriftReserv.size, 10) << "only the dialog's group";

    Tippe(g.Edit4, QStringLiteral("1"));
    Tippe(g.Edit6, QStringLiteral("5"));
    g.geklickt = true;
    // The swap exchanges the coordinates of the two points; their names stay where they were.
    g.SpeedButton9->click();
    EXPECT_EQ(Figuren[1].Punkt1.xStr, QStringLiteral("5"));
    EXPECT_EQ(Figuren[1].Punkt2.xStr, QStringLiteral("1"));
    EXPECT_EQ(Figuren[1].Punkt1.Text, QStringLiteral("A"));
}

TEST_F(Zweipunktdialoge, ShownSegmentIsDrawnAndItsTabGetsAStar)
{
    TGeraden2Dlg &s = Dlg(0);
    s.geklickt = true;
    // The segment runs from (-2|1) to (2|1), so the probe at (0|1) sits on its middle, clear of
    // both end points.
    for (auto [edit, text] : {std::pair{s.Edit4, "-2"}, {s.Edit5, "1"}, {s.Edit6, "2"}, {s.Edit7, "1"}})
        Tippe(edit, QLatin1String(text));
    EXPECT_TRUE(ZeigtBei(0, 1, 0x0000FF)) << "the blue segment";
    s.zeige(1);
    // Tabs count from 0 and figures from 1, so figure 1 has its star on tab 0.
    EXPECT_EQ(s.TabControl1->tabText(0), QStringLiteral("1. *"));
    EXPECT_EQ(s.TabControl1->tabText(1), QStringLiteral("2."));
    s.SpeedButton10->click(); // "Zeigen" down hides the figure
    EXPECT_EQ(Figuren[1].Mode, 0);
    EXPECT_FALSE(ZeigtBei(0, 1, 0x0000FF));
    // Hiding leaves the coordinates in place, which is why a second click brings the segment back
    // without retyping.
    s.SpeedButton10->click();
    EXPECT_TRUE(ZeigtBei(0, 1, 0x0000FF));
    s.SpeedButton2->click(); // reset of the figure: no coordinates
    EXPECT_TRUE(Figuren[1].Punkt1.xStr.isEmpty());
    EXPECT_FALSE(ZeigtBei(0, 1, 0x0000FF));
}

TEST_F(Zweipunktdialoge, VariantOneCallsVectorsArrows)
{
    Form1->TabSet1->setCurrentIndex(mGeometrie);
    for (int reiter : {0, 1}) {
        {
            // The signals are blocked while the tab changes, so its handler does not run from the
            // change itself. The inner scope ends the blocking before the handler is called by
            // hand.
            const QSignalBlocker stumm(Form1->TabControl5);
            Form1->TabControl5->setCurrentIndex(reiter);
        }
        TabControl5Change(false);
        const bool pfeile = reiter == 0;
        EXPECT_EQ(Einstellungen.GeometrieEinfach, pfeile);
        EXPECT_EQ(Dlg(3).windowTitle(), QLatin1String(pfeile ? "Pfeile" : "Vektoren"));
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(Dlg(c).ComboBox2->itemText(3), QLatin1String(pfeile ? "Pfeil" : "Vektor")) << c;
    }
}

TEST_F(Zweipunktdialoge, ListButtonsShowWhileTheirModuleHasTheDialog)
{
    // The panel is built only if the main window has none yet, so its buttons do not exist twice
    // under the same names.
    if (!Form1->findChild<QWidget *>(QStringLiteral("GroupBox4")))
        ErzeugeGeometriepanel(*Form1);
    Form1->TabSet1->setCurrentIndex(mGeometrie);
    // Called after each module change here, since the assertions below depend on the visibility it
    // works out for the current module.
    ZeigeListenknoepfe();
    auto *strecken = Form1->findChild<QToolButton *>(QStringLiteral("StreckenButton"));
    ASSERT_TRUE(strecken);
    // isHidden looks at the button's own state. isVisible would also be false whenever the main
    // window itself is not shown.
    EXPECT_FALSE(strecken->isHidden());
    strecken->click();
    EXPECT_TRUE(Dlg(0).isVisible());
    EXPECT_EQ(Dlg(0).focusWidget(), Dlg(0).Edit1);
    strecken->click();
    EXPECT_FALSE(Dlg(0).isVisible());
    Form1->TabSet1->setCurrentIndex(m3DGeometrie);
    ZeigeListenknoepfe();
    EXPECT_TRUE(strecken->isHidden()) << "the 3D segments dialog does not exist yet";
    EXPECT_FALSE(Form1->findChild<QAction *>(QStringLiteral("Strecken2"))->isVisible());
    EXPECT_TRUE(Form1->findChild<QToolButton *>(QStringLiteral("SpeedButton8"))->isHidden());
    Form1->TabSet1->setCurrentIndex(mGeometrie);
    ZeigeListenknoepfe();
    QAction *menue = Form1->findChild<QAction *>(QStringLiteral("Strecken2"));
    EXPECT_EQ(menue->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
    menue->trigger();
    EXPECT_TRUE(Dlg(0).isVisible()) << "the menu entry toggles the same dialog";
}

TEST_F(Zweipunktdialoge, HinweiseFolgenDemSprechblasenschalter)
{
    // The switch is shared by the whole program, so its old value is kept and put back at the end.
    const bool vorher = SprechblasenAus();
    SetzeSprechblasen(true);
    for (int c = 0; c < 4; ++c)
        EXPECT_FALSE(DialoghinweiseAn(&Dlg(c))) << c;
    // A dialog created while the switch is off starts without hints.
    TGeraden2Dlg neu(1);
    // This dialog is not registered by the test, unlike the four of the fixture, and must still
    // follow when the switch is turned back below.
    neu.FormCreate(&neu);
    EXPECT_FALSE(DialoghinweiseAn(&neu));
    SetzeSprechblasen(false);
    EXPECT_TRUE(DialoghinweiseAn(&Dlg(3)));
    EXPECT_TRUE(DialoghinweiseAn(&neu));
    SetzeSprechblasen(vorher);
}

} // namespace

