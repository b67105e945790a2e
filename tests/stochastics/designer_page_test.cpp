/*
 * Checks both directions between the tree page and the global Baumdiagramm2. Some tests change the
 * tree, call Aktualisiere and read the widgets; others operate the widgets and read the tree.
 * Since the tree does not report its own changes, a direct write shows on the page only after a
 * refresh. The tests start from the default tree that the fixture sets up, with node 1 of stage 1
 * current.
 */
#include "designer_page_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

TEST_F(BaumseiteTest, RefreshShowsTheCurrentNodeOfTheDefaultTree)
{
    // Asks whether the page would be visible if its panel were, so the result does not depend on
    // the main window being on screen.
    EXPECT_TRUE(s->Seite->isVisibleTo(Form1->PanelStoch));
    EXPECT_EQ(Baumdiagramm2.Pfadegesamt, 8);
    EXPECT_EQ(s->Edit19->text(), QStringLiteral("A"));
    EXPECT_EQ(s->Edit30->text(), QStringLiteral("2"));
    EXPECT_EQ(s->Edit31->text(), QStringLiteral("5"));
    EXPECT_EQ(s->Shape10->Fuellung, clBlack);
    EXPECT_EQ(s->ComboBox19->currentIndex(), 2);
    EXPECT_FALSE(s->CheckBox5->isChecked());
    EXPECT_TRUE(s->GroupBox64->title().contains(QStringLiteral("Knoten 1 in Stufe 1")));
    EXPECT_EQ(s->ComboAuswahl->count(), 4);
    // The list counts from 0 and the templates from 1, so index 2 stands for template 3, the one
    // with three stages and eight paths.
    EXPECT_EQ(s->ComboAuswahl->currentIndex(), 2);

    // The overlined white node 1.2 on a red fill.
    Baumdiagramm2.Knotenindex = 2;
    Aktualisiere();
    EXPECT_TRUE(s->SpeedButton145->isChecked());
    EXPECT_TRUE(s->SpeedButton146->isChecked());
    EXPECT_EQ(s->Shape53->Fuellung, TColor(0x0000FF));
    EXPECT_EQ(QColorToColor(s->Edit19->palette().color(QPalette::Text)), clWhite);
}

// Numbers beyond the tree must not reach its arrays. Stage 2 has four nodes, so node 9 becomes
// node 4. The tree has eight paths, so straight path 9 shows as 0, while 8, the last one, is
// accepted.
TEST_F(BaumseiteTest, RefreshClampsTheNodeAndTheStraightPath)
{
    Baumdiagramm2.Stufeindex = 2;
    Baumdiagramm2.Knotenindex = 9;
    Baumdiagramm2.pfadwaagerecht = 9;
    Aktualisiere();
    EXPECT_EQ(Baumdiagramm2.Knotenindex, 4);
    EXPECT_EQ(s->Edit19->text(), QStringLiteral("B"));
    EXPECT_EQ(s->EditWaag->text(), QStringLiteral("0"));
    Baumdiagramm2.pfadwaagerecht = 8;
    Aktualisiere();
    EXPECT_EQ(s->EditWaag->text(), QStringLiteral("8"));
}

// One row of the table below: a current stage and the controls that must be enabled there.
struct TFreigabefall
{
    int stufe;
    // Neu, Lösche Knoten, Einfügen, Kopiere Design, oben/unten, Nachfolger, Edit17, Edit18
    std::array<bool, 8> navigator;
    // Checked through Edit19 and CheckBox4 for the node, and through Edit30 and Edit31 for the
    // branch. They differ at stage 0, because the start node has no branch leading to it.
    bool knotenDesign, pfadDesign;
};

TEST_F(BaumseiteTest, NavigatorFollowsTheCurrentStage)
{
    // The default tree has three stages.
    const TFreigabefall faelle[] = {
        {0, {false, false, false, true, false, true, false, false}, true, false},
        {1, {true, true, true, true, true, true, false, false}, true, true},
        {3, {true, true, true, true, true, true, true, true}, true, true},
        {4, {true, false, false, false, false, false, true, false}, true, true},
        {5, {false, false, false, false, false, false, false, false}, false, false},
    };
    // With three stages, stage 4 is the new one that may be begun: it has no nodes to delete or
    // copy, but a first node can be added. Stage 5 would leave a gap, so everything checked here
    // is disabled.
    for (const TFreigabefall &f : faelle) {
        Baumdiagramm2.Stufeindex = f.stufe;
        Baumdiagramm2.Knotenindex = 1;
        Aktualisiere();
        // The order must match the columns of navigator, as both are read with the same index.
        const std::array<QWidget *, 8> knoepfe = {s->SpeedButton141, s->SpeedButton142, s->SpeedButton143,
                                                  s->SpeedButton173, s->Speeddrueber,    s->Speednachfolger,
                                                  s->Edit17,         s->Edit18};
        for (std::size_t i = 0; i < knoepfe.size(); ++i)
            EXPECT_EQ(knoepfe[i]->isEnabled(), f.navigator[i]) << f.stufe << ' ' << i;
        EXPECT_EQ(s->Speeddrunter->isEnabled(), s->Speeddrueber->isEnabled());
        EXPECT_EQ(s->Label150->isEnabled(), s->Edit17->isEnabled());
        EXPECT_EQ(s->Edit19->isEnabled(), f.knotenDesign) << f.stufe;
        EXPECT_EQ(s->CheckBox4->isEnabled(), f.knotenDesign) << f.stufe;
        EXPECT_EQ(s->Edit30->isEnabled(), f.pfadDesign) << f.stufe;
        EXPECT_EQ(s->Edit31->isEnabled(), f.pfadDesign) << f.stufe;
        if (!s->Edit18->isEnabled())
            EXPECT_EQ(QColorToColor(s->Edit18->palette().color(QPalette::Base)), TColor(0xF7F7F7));
    }
    // "Übertrage Design" only once a design was copied, and never for a new stage.
    KnotenDesignKopiert = true;
    // Node 1 is still current from the last pass of the loop, so stage 2 has a node that can
    // receive the design.
    Baumdiagramm2.Stufeindex = 2;
    Aktualisiere();
    EXPECT_TRUE(s->SpeedButton174->isEnabled());
    Baumdiagramm2.Stufeindex = 4;
    Aktualisiere();
    EXPECT_FALSE(s->SpeedButton174->isEnabled());
}

// Setting a field must reach the tree at once, without a refresh. Node 1.1 is current, so the
// texts and the dashed flag land there, whereas path width and straight path belong to the whole
// tree.
TEST_F(BaumseiteTest, DesignEditsWriteTheCurrentNodeOnly)
{
    s->Edit19->setText(QStringLiteral("Z"));
    s->Edit31->setText(QString());
    EXPECT_EQ(Baumdiagramm2.Knoten[1][1].Text, QStringLiteral("Z"));
    EXPECT_TRUE(Baumdiagramm2.Knoten[1][1].Bruch2.isEmpty());
    // The shape was black while Edit31 held "5"; an empty denominator turns it silver.
    EXPECT_EQ(s->Shape10->Fuellung, clSilver);
    s->ComboBox19->setCurrentIndex(4);
    // The list index starts at 0 and the width at 1, so index 4 gives width 5.
    EXPECT_EQ(Baumdiagramm2.DickePfad, 5);
    s->CheckBox5->click();
    EXPECT_TRUE(Baumdiagramm2.pfadwaag);
    s->PfadGestrichelt->click();
    EXPECT_EQ(Baumdiagramm2.Knoten[1][1].ReserveInteger, 1);

    // A new stage has no node yet: typing changes nothing in the tree.
    Baumdiagramm2.Stufeindex = 4;
    Aktualisiere();
    // Copied after the refresh, so that only the typing that follows can cause a difference.
    const TBaumDiagramm vorher = Baumdiagramm2;
    s->Edit19->setText(QStringLiteral("neu"));
    s->Edit30->setText(QStringLiteral("7"));
    EXPECT_TRUE(Baumdiagramm2 == vorher);
}

// Parents along a stage must never decrease, or branches would cross. The nodes of stage 2 hang at
// 1, 1, 2, 2. The background of the field tells whether the typed parent is accepted, with
// 0xC8FFE6 for yes and 0xC8E6FF for no; "3" fails because stage 1 has two nodes.
TEST_F(BaumseiteTest, ParentEditsAcceptOnlyParentsThatKeepTheOrder)
{
    // Stage 2: its last node hangs at node 2, so a new node may hang at 2 but not at 1.
    Baumdiagramm2.Stufeindex = 2;
    Baumdiagramm2.Knotenindex = 3; // node 2.3 hangs at node 2
    Aktualisiere();
    const std::pair<const char *, TColor> anhaengen[] = {{"1", 0xC8E6FF}, {"2", 0xC8FFE6}, {"3", 0xC8E6FF}, {"x", 0xC8E6FF}};
    for (const auto &[text, farbe] : anhaengen) {
        s->Edit17->setText(QString::fromLatin1(text));
        EXPECT_EQ(QColorToColor(s->Edit17->palette().color(QPalette::Base)), farbe) << text;
    }
    // Inserting at node 2.3 takes a parent between those of 2.2 and 2.3.
    for (const auto &[text, farbe] : {std::pair{"1", TColor(0xC8FFE6)}, std::pair{"2", TColor(0xC8FFE6)}}) {
        s->Edit18->setText(QString::fromLatin1(text));
        EXPECT_EQ(QColorToColor(s->Edit18->palette().color(QPalette::Base)), farbe) << text;
    }
    EXPECT_FALSE(VorgaengerEinfuegenGueltig(2, 2, 2)); // 2.2 hangs at 1, 2.1 at 1
    // Nodes count from 1, so 0 names no parent.
    EXPECT_FALSE(VorgaengerAnhaengenGueltig(2, 0));
}

TEST_F(BaumseiteTest, TemplatesReplaceTheDocumentAfterTheConfirmation)
{
    // Qt sends activated when the user picks an entry, even the one already selected;
    // setCurrentIndex would not send it.
    emit s->ComboAuswahl->activated(2);
    // The range of the reset document.
    const int v1 = Graphik->v1, v2 = Graphik->v2;
    // Makes sure that the 12 expected for the fourth template below is a real change.
    EXPECT_NE(v1, 12);
    EXPECT_EQ(fragen, 1);
    EXPECT_EQ(Baumdiagramm2.Stufen, 3);
    EXPECT_EQ(Baumdiagramm2.Knoten[3][8].Text, QStringLiteral("C"));
    EXPECT_EQ(Baumdiagramm2.Pfadegesamt, 8);
    EXPECT_EQ(Form1->PageControlStochU1->currentIndex(), int(sBaum));
    EXPECT_EQ(Graphik->merktags, 4);
    EXPECT_FALSE(Graphik->resizeoff);
    EXPECT_EQ(s->Edit19->text(), QStringLiteral("A"));

    // The same item again rebuilds the tree; the answer is kept, so no second question.
    Baumdiagramm2.Knoten[1][1].Text = QStringLiteral("Z");
    emit s->ComboAuswahl->activated(2);
    EXPECT_EQ(fragen, 1);
    EXPECT_EQ(Baumdiagramm2.Knoten[1][1].Text, QStringLiteral("A"));

    // The fourth template makes the drawing taller.
    emit s->ComboAuswahl->activated(3);
    EXPECT_EQ(Baumdiagramm2.Stufen, 4);
    EXPECT_EQ(Graphik->v1, 12);
    EXPECT_EQ(Graphik->v2, -5);
    emit s->ComboAuswahl->activated(0);
    EXPECT_EQ(Baumdiagramm2.Stufen, 2);
    // A smaller template must bring back the range of the reset document, not keep the taller one.
    EXPECT_EQ(Graphik->v1, v1);
    EXPECT_EQ(Graphik->v2, v2);
}

TEST_F(BaumseiteTest, DecliningATemplateChangesNothing)
{
    antwort = ModalNein;
    // The changed text and the odd range value are marks that a template or a document reset would
    // overwrite.
    Baumdiagramm2.Knoten[1][1].Text = QStringLiteral("Z");
    const TBaumDiagramm vorher = Baumdiagramm2;
    Graphik->v1 = 7;
    emit s->ComboAuswahl->activated(1);
    EXPECT_EQ(fragen, 1);
    EXPECT_TRUE(Baumdiagramm2 == vorher);
    EXPECT_EQ(Graphik->v1, 7);
    EXPECT_EQ(Graphik->merktags, 0);
    // The field still shows the old "A" although the tree holds "Z": after a refusal the page is
    // not even refreshed.
    EXPECT_EQ(s->Edit19->text(), QStringLiteral("A"));
}

} // namespace
