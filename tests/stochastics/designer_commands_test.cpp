/*
 * Drives the node commands of the tree designer through their buttons and edits, then reads the
 * result from the global Baumdiagramm2 and the colours of the widgets. Tests set Stufeindex and
 * Knotenindex directly and call Aktualisiere so that the page follows before a button is pressed.
 * Copying, pasting and blinking invert a node for a moment, and Timer2Timer ends that state, so it
 * has to run before the node's own colours are read. The colour dialog is replaced by the hook
 * WaehleMarkenfarbe, whose return value tells accepted from cancelled. The urn's colour buttons,
 * the delete question and the line width items are checked at the end.
 */
#include "designer_page_fixture.h"

#include "stochastics/delete_question.h"

#include <QAction>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace {

class Knotenbefehlseite : public BaumseiteTest
{
protected:
    // Shown windows, so that a redraw paints the tree (which writes `pfadwaagerecht`).
    void Zeige()
    {
        Form1->show();
        Graphik->show();
        Graphik->GraphikResize(Graphik);
    }
    // Marks the tree; the next drawing clears the mark.
    void Markiere() { Baumdiagramm2.pfadwaagerecht = 77; }
    // A drawing writes its own value over the 77, which lies far above the 8 paths of the default
    // tree.
    bool Neugezeichnet() const { return Baumdiagramm2.pfadwaagerecht != 77; }

    TColor Schrift(QWidget *w) { return QColorToColor(w->palette().color(QPalette::ButtonText)); }
};

TEST_F(Knotenbefehlseite, NewNodeTakesTheDesignerAndOpensANewStage)
{
    // The place of a new stage below the three of the default tree.
    Baumdiagramm2.Stufeindex = 4;
    Aktualisiere();
    s->Edit19->setText(QStringLiteral("N"));
    s->SpeedButton148->setChecked(true); // hidden
    s->Edit17->setText(QStringLiteral("8"));
    // This background marks an accepted entry. Asserting it first makes sure that the click below
    // works with a valid parent.
    ASSERT_EQ(QColorToColor(s->Edit17->palette().color(QPalette::Base)), TColor(0xC8FFE6));
    s->SpeedButton141->click();
    EXPECT_EQ(Baumdiagramm2.Stufen, 4);
    ASSERT_EQ(Baumdiagramm2.KnotenjeStufe[4], 1);
    const TKnoten &k = Baumdiagramm2.Knoten[4][1];
    EXPECT_EQ(k.Mutter, 8);
    EXPECT_EQ(k.Text, QStringLiteral("N"));
    EXPECT_FALSE(k.zeichneok);
    // The new node continues the path that ended in node 8 of stage 3, so the number of paths
    // stays 8.
    EXPECT_EQ(Baumdiagramm2.Pfadegesamt, 8);
    // Now a stage of its own: "Einfügen" and the other commands are offered.
    EXPECT_TRUE(s->SpeedButton143->isEnabled());

    // An invalid parent: nothing happens.
    s->Edit17->setText(QStringLiteral("3"));
    s->SpeedButton141->click();
    EXPECT_EQ(Baumdiagramm2.KnotenjeStufe[4], 1);
}

TEST_F(Knotenbefehlseite, DeletingClampsTheCurrentNodeAndSounds)
{
    Form1->Sound1->setChecked(true);
    Baumdiagramm2.Stufeindex = 3;
    // Node 8 is the last of its stage. After it is deleted the index would point past the end, so
    // it has to drop to 7.
    Baumdiagramm2.Knotenindex = 8;
    Aktualisiere();
    s->SpeedButton142->click();
    EXPECT_EQ(Baumdiagramm2.KnotenjeStufe[3], 7);
    EXPECT_EQ(Baumdiagramm2.Knotenindex, 7);
    EXPECT_EQ(Baumdiagramm2.Pfadegesamt, 7);
    EXPECT_EQ(klaenge, QStringList{QStringLiteral("weg")});
    // Without sound: silent.
    Form1->Sound1->setChecked(false);
    // This deletes another node, but the list of sounds keeps its single entry from before.
    s->SpeedButton142->click();
    EXPECT_EQ(klaenge.size(), 1);
}

TEST_F(Knotenbefehlseite, WhiteOnTheColourButtonIsStoredAsWhite)
{
    // Stands in for the colour dialog: the colour goes out through the reference, and true means
    // it was confirmed.
    WaehleMarkenfarbe = [](QWidget *, TColor &farbe) {
        farbe = clWhite;
        return true;
    };
    s->SpeedButton147->click(); // the current node 1.1 turns white
    EXPECT_EQ(Baumdiagramm2.Knoten[1][1].Farbe, clWhite);
    // White lettering could not be read on the button, so the label shows light grey while the
    // node keeps true white.
    EXPECT_EQ(Schrift(s->SpeedButton147), TColor(0xD8D8D8));
    s->SpeedButton171->click();
    EXPECT_EQ(Baumdiagramm2.Knoten[1][1].FarbeRand, clWhite);
    EXPECT_EQ(Schrift(s->SpeedButton171), TColor(0xD8D8D8));
    // The node added below 1.1 takes over its look, so white must arrive there as a real colour
    // for fill and border.
    s->Speeddrunter->click();
    const TKnoten &neu = Baumdiagramm2.Knoten[1][2];
    EXPECT_EQ(neu.Farbe, TColor(0xFFFFFF));
    EXPECT_EQ(neu.FarbeRand, TColor(0xFFFFFF));
    EXPECT_EQ(Baumdiagramm2.KnotenjeStufe[1], 3);
}

TEST_F(Knotenbefehlseite, CancelledPathColourKeepsTheColourButRedraws)
{
    // Only a visible window paints, and without painting the mark would never be cleared.
    Zeige();
    const TColor vorher = Baumdiagramm2.Knoten[1][1].FarbePfad;
    // The hook writes a colour and still reports a cancel, so the handler must go by the return
    // value, not by whether the variable changed.
    WaehleMarkenfarbe = [](QWidget *, TColor &farbe) {
        farbe = 0x123456;
        return false;
    };
    Markiere();
    s->SpeedFarbPfad->click();
    EXPECT_EQ(Baumdiagramm2.Knoten[1][1].FarbePfad, vorher);
    EXPECT_TRUE(Neugezeichnet());

    WaehleMarkenfarbe = [](QWidget *, TColor &farbe) {
        farbe = 0x123456;
        return true;
    };
    s->SpeedFarbPfad->click();
    EXPECT_EQ(Baumdiagramm2.Knoten[1][1].FarbePfad, TColor(0x123456));
    EXPECT_EQ(Schrift(s->SpeedFarbPfad), TColor(0x123456));
}

TEST_F(Knotenbefehlseite, ForAllPathsRedrawsOnlyWhenTicked)
{
    Zeige();
    Markiere();
    s->CheckBox63->click();
    EXPECT_TRUE(Baumdiagramm2.alleP);
    EXPECT_TRUE(Neugezeichnet());
    // The first redraw cleared the mark, so it is set again before the second click. Unticking
    // changes the setting but draws nothing.
    Markiere();
    s->CheckBox63->click();
    EXPECT_FALSE(Baumdiagramm2.alleP);
    EXPECT_FALSE(Neugezeichnet());
}

TEST_F(Knotenbefehlseite, BlinkShowsTheNodeInvertedUntilTheTick)
{
    TKnoten &k = Baumdiagramm2.Knoten[1][1];
    k.Farbe = clWhite;
    k.FarbePfad = clBlack;
    // Inverting turns the white fill black, and the black path becomes silver.
    s->SpeedButton151->click();
    EXPECT_EQ(k.Farbe, clBlack);
    EXPECT_EQ(k.FarbePfad, clSilver);
    EXPECT_TRUE(Form1->Timer2laeuft);
    EXPECT_TRUE(s->Timer2->isActive());
    EXPECT_EQ(s->Timer2->interval(), 150);
    EXPECT_TRUE(s->Timer2->isSingleShot());
    s->SpeedButton151->click(); // before the tick: nothing
    EXPECT_EQ(k.Farbe, clBlack);
    // Calls the timer's handler directly instead of waiting 150 ms, which keeps the test
    // independent of the clock.
    Timer2Timer();
    EXPECT_EQ(k.Farbe, clWhite);
    EXPECT_EQ(k.FarbePfad, clBlack);
    EXPECT_FALSE(Form1->Timer2laeuft);
    EXPECT_FALSE(s->Timer2->isActive());
}

TEST_F(Knotenbefehlseite, CopyAndPasteOfANodeDesign)
{
    // Nothing to paste before a copy.
    EXPECT_FALSE(s->SpeedButton174->isEnabled());
    Baumdiagramm2.Knotenindex = 2;
    const TBaumDiagramm vorher = Baumdiagramm2;
    // Calls the handler itself, because click() on a disabled button does nothing. The comparison
    // of the whole tree shows that the handler also checks for a copied design.
    SpeedButton174Click();
    EXPECT_TRUE(Baumdiagramm2 == vorher);

    // Copy node 1.2 (red, overlined, white label); a second press while it blinks is ignored.
    Aktualisiere();
    s->SpeedButton173->click();
    EXPECT_TRUE(KnotenDesignKopiert);
    EXPECT_TRUE(s->SpeedButton174->isEnabled());
    EXPECT_EQ(KnotenDesign.Farbe, TColor(0x0000FF));
    // The node is shown inverted at this moment. A second copy would take the inverted fill into
    // the design in place of red.
    s->SpeedButton173->click();
    EXPECT_EQ(KnotenDesign.Farbe, TColor(0x0000FF));
    Timer2Timer();
    EXPECT_EQ(Baumdiagramm2.Knoten[1][2].Farbe, TColor(0x0000FF));

    // "Übertragen" keeps the branch label, "übertragen mit WK" takes it.
    Baumdiagramm2.Stufeindex = 2;
    Baumdiagramm2.Knotenindex = 1;
    Aktualisiere();
    s->SpeedButton174->click();
    // The paste makes the target blink as well, so the tick must come before its colours are
    // compared.
    Timer2Timer();
    TKnoten &ziel = Baumdiagramm2.Knoten[2][1];
    EXPECT_EQ(ziel.Farbe, TColor(0x0000FF));
    EXPECT_TRUE(ziel.TextQuer && ziel.TextWeiss);
    EXPECT_EQ(ziel.Text, QStringLiteral("A"));
    EXPECT_EQ(ziel.Bruch1 + u'/' + ziel.Bruch2, QStringLiteral("1/2"));
    // With true the fraction on the branch is pasted too: 1/2 becomes 3/5, the label of the copied
    // node 1.2.
    SpeedButton174Click(true);
    Timer2Timer();
    EXPECT_EQ(ziel.Bruch1 + u'/' + ziel.Bruch2, QStringLiteral("3/5"));

    // The place of a new stage has no node to paste into.
    Baumdiagramm2.Stufeindex = 4;
    Aktualisiere();
    const TBaumDiagramm leer = Baumdiagramm2;
    SpeedButton174Click();
    EXPECT_TRUE(Baumdiagramm2 == leer);
    // A refused paste must not start the blinking either, or the tick would work on a node that
    // does not exist.
    EXPECT_FALSE(Form1->Timer2laeuft);
}

TEST_F(Knotenbefehlseite, CopyOnTheStartNodeInvertsOnlyItsFill)
{
    Baumdiagramm2.Stufeindex = 0;
    Aktualisiere();
    TKnoten &start = Baumdiagramm2.Knoten[0][1];
    start.FarbePfad = 0x123456;
    s->SpeedButton173->click();
    EXPECT_EQ(start.Farbe, clBlack);
    EXPECT_EQ(start.FarbePfad, TColor(0x123456));
    // The design holds the white from before the inversion, although the node itself is black
    // until the tick.
    EXPECT_EQ(KnotenDesign.Farbe, clWhite);
}

TEST_F(Knotenbefehlseite, StructureButtonsFollowTheDesigner)
{
    Baumdiagramm2.Stufeindex = 2;
    Baumdiagramm2.Knotenindex = 1;
    Aktualisiere();
    s->Speeddrueber->click();
    // The new node has the designer's look and no branch label; the old node stays current.
    EXPECT_EQ(Baumdiagramm2.Knotenindex, 2);
    EXPECT_TRUE(Baumdiagramm2.Knoten[2][1].Bruch1.isEmpty());
    EXPECT_EQ(Baumdiagramm2.Knoten[2][1].Farbe, TColor(0xFF80FF));
    EXPECT_EQ(Baumdiagramm2.Knoten[2][2].Bruch1, QStringLiteral("1"));
    EXPECT_TRUE(s->GroupBox64->title().contains(QStringLiteral("Knoten 2 in Stufe 2")));
    s->Speednachfolger->click();
    EXPECT_EQ(Baumdiagramm2.KnotenjeStufe[3], 9);
    // The default tree has 8 paths. The node inserted in stage 2 has no children and ends a ninth,
    // and the extra successor in stage 3 ends a tenth.
    EXPECT_EQ(Baumdiagramm2.Pfadegesamt, 10);
}

TEST_F(Knotenbefehlseite, ParentEditsOnAStageWithThreeParents)
{
    DreiElternAufStufeZwei();
    Aktualisiere();
    // Parents 2 and 3 are accepted, while 1 and 4 get the background of a refused entry.
    const std::pair<const char *, TColor> faelle[] = {
        {"1", 0xC8E6FF}, {"2", 0xC8FFE6}, {"3", 0xC8FFE6}, {"4", 0xC8E6FF}};
    for (const auto &[text, farbe] : faelle) {
        s->Edit17->setText(QString::fromLatin1(text));
        EXPECT_EQ(QColorToColor(s->Edit17->palette().color(QPalette::Base)), farbe) << text;
    }
}

TEST_F(Knotenbefehlseite, StraightPathEditAcceptsZeroToThePathCount)
{
    // QLineEdit reports only real changes. Passing through 5 makes sure that 0 is one, even if the
    // field showed 0 already.
    s->EditWaag->setText(QStringLiteral("5"));
    s->EditWaag->setText(QStringLiteral("0"));
    EXPECT_EQ(Baumdiagramm2.pfadwaagerecht, 0);
    EXPECT_EQ(QColorToColor(s->EditWaag->palette().color(QPalette::Base)), TColor(0xC8FFE6));
    // 8 is the number of paths in the default tree and the largest value allowed, so 9 is refused
    // below and the stored 8 stays.
    s->EditWaag->setText(QStringLiteral("8"));
    EXPECT_EQ(Baumdiagramm2.pfadwaagerecht, 8);
    for (const char *text : {"9", "-1", "a"}) {
        s->EditWaag->setText(QString::fromLatin1(text));
        EXPECT_EQ(QColorToColor(s->EditWaag->palette().color(QPalette::Base)), TColor(0xC8E6FF)) << text;
        EXPECT_EQ(Baumdiagramm2.pfadwaagerecht, 8) << text;
    }
}

TEST_F(Knotenbefehlseite, DeleteQuestionAnswers)
{
    TFrageDlg &d = GibFrageDlg();
    EXPECT_FALSE(d.antwort);
    // exec() blocks, so the click is queued beforehand and runs inside the dialog's own event
    // loop.
    QTimer::singleShot(0, &d, [&d] { d.Button1->click(); });
    d.exec();
    EXPECT_TRUE(d.antwort);
    // Cleared by hand, so that a true left over from the first answer cannot decide the second
    // check.
    d.antwort = false;
    QTimer::singleShot(0, &d, [&d] { d.OKBtn->click(); });
    d.exec();
    EXPECT_FALSE(d.antwort);
    QTimer::singleShot(0, &d, [&d] { d.close(); });
    d.exec();
    EXPECT_FALSE(d.antwort);
    delete &d;
}

TEST_F(Knotenbefehlseite, BallColourButtonsOfTheUrn)
{
    Rufe(Dienste().SetzeZurueckBaumdiagramm);
    WaehleStochastikseite(sUrne, nullptr);
    TUrnenseite *u = Urnenseite();
    ASSERT_NE(u, nullptr);
    WaehleMarkenfarbe = [](QWidget *, TColor &farbe) {
        farbe = 0x00AA00;
        return true;
    };
    // Button, ball and event field share the index 3: the chosen colour goes to the ball and to
    // the background of its field.
    u->Farbknopf[3]->click();
    EXPECT_EQ(Baumdiagramm.Kugel[3].Farbe, TColor(0x00AA00));
    EXPECT_EQ(QColorToColor(u->EditEreig[3]->palette().color(QPalette::Base)), TColor(0x00AA00));
    // The hook now reports a cancel, so the ball must keep the colour from the first click.
    WaehleMarkenfarbe = [](QWidget *, TColor &farbe) {
        farbe = 0x0000AA;
        return false;
    };
    u->Farbknopf[3]->click();
    EXPECT_EQ(Baumdiagramm.Kugel[3].Farbe, TColor(0x00AA00));
}

} // namespace

namespace {

TEST(Linienbreiten, ItemsShowLinesOfTheirWidthInThePathColour)
{
    for (int index : {0, 2, 4}) {
        QImage bild(100, 20, QImage::Format_RGB32);
        bild.fill(Qt::black);
        {
            // The inner block ends the painter before pixels are read from the image.
            QPainter p(&bild);
            // TColor keeps red in the lowest byte, so 0x0000FF is the red compared with below.
            ZeichneLinienbreite(p, QRect(0, 0, 100, 20), index, 0x0000FF);
        }
        const QRgb rot = QColor(Qt::red).rgb();
        int zeilen = 0;
        // Counts the red rows in one column, which is the thickness of the line: index 0 gives 1
        // pixel, 2 gives 3 and 4 gives 5.
        for (int y = 0; y < 20; ++y)
            zeilen += bild.pixel(50, y) == rot;
        EXPECT_EQ(zeilen, index + 1) << index;
        // The line runs from x = 5 to x = 94, leaving five white pixels at each side of the 100.
        // The white also shows that the item paints over the black ground.
        EXPECT_EQ(bild.pixel(4, 10), QColor(Qt::white).rgb()) << index;
        EXPECT_EQ(bild.pixel(5, 10), rot) << index;
        EXPECT_EQ(bild.pixel(94, 10), rot) << index;
        EXPECT_EQ(bild.pixel(95, 10), QColor(Qt::white).rgb()) << index;
    }
}

} // namespace
