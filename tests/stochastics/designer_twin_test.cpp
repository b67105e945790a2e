// The designer tree outside the page: the twin TBaumDesigner, the graph window's node pick,
// node menu, Delete key and click flash, "Zeige Pfade", the tips window and the tablet box.
#include "designer_page_fixture.h"

#include "platform/sounds.h"
#include "platform/text_fit.h"
#include "shell/form_labelling.h"
#include "shell/program_start.h"
#include "shell/settings_record.h"
#include "shell/shell_routines.h"
#include "stochastics/delete_question.h"
#include "stochastics/designer_graph.h"
#include "stochastics/designer_twin.h"
#include "stochastics/tree_commands.h"
#include "stochastics/tree_tips.h"
#include "windows/interface_scale.h"
#include "windows/paint_box.h"

#include <QScreen>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// A window opened at `platz`: there, or (where the place would reach past the screen) moved
// along the row into the work area.
bool AmPlatzOderImArbeitsbereich(QWidget *fenster, const QPoint &platz)
{
    // The height is strict in both cases: a window moved up or down fails even when it lies wholly
    // inside the work area.
    return fenster->pos() == platz
           || (fenster->y() == platz.y() && fenster->screen()->availableGeometry().contains(fenster->geometry()));
}

// Fixture for the twin and the graph window. It keeps copies of the global settings, the mode
// number and the delete question, and sends the settings file to a temporary folder, so a test may
// change all of these without touching the next test or the user's own file.
class Baumzwilling : public BaumseiteTest
{
protected:
    void SetUp() override
    {
        // The copies are taken after the base set-up, so TearDown puts back what the base left and
        // only then lets the base tear down.
        BaumseiteTest::SetUp();
        m_einstellungen = Einstellungen;
        m_modus = Modusnummer;
        m_frage = ZeigeLoeschfrage;
        // A failed assertion ends SetUp here, yet TearDown still runs. The copies above must
        // therefore be complete before this line.
        ASSERT_TRUE(m_ordner.isValid());
        SetzeEinstellungsOrdner(m_ordner.path());
    }
    void TearDown() override
    {
        // Handlers set by the tests capture local variables by reference, so they must be gone
        // before anything else can call them.
        SetzeInfoAnzeige({});
        SetzeEinstellungsOrdner(QString());
        ZeigeLoeschfrage = m_frage;
        Modusnummer = m_modus;
        Einstellungen = m_einstellungen;
        BaumseiteTest::TearDown();
    }
    // Shown windows on the page "Baum": a redraw writes the nodes' rectangles.
    void Zeige()
    {
        Form1->show();
        Graphik->show();
        Graphik->GraphikResize(Graphik);
    }
    // Centre of node k on stage s in paint box coordinates, with halves cut off: edges 10 and 21
    // give 15. The rectangle is the one the last redraw wrote, so call Zeige first.
    QPoint Mitte(int s, int k) const
    {
        const TRect &r = Baumdiagramm2.Knoten[s][k].KRect;
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    // Background of an edit as a TColor, whose low byte is red: 0xC8E6FF reads as red 255, green
    // 230, blue 200.
    TColor Grund(QWidget *w) const { return QColorToColor(w->palette().color(QPalette::Base)); }

    QTemporaryDir m_ordner;

private:
    TEinstellungen m_einstellungen;
    int m_modus = 1;
    std::function<void(TFrageDlg &)> m_frage;
};

TEST_F(Baumzwilling, TwinEditsReachTheTreeAndThePage)
{
    TBaumDesigner &z = GibBaumDesigner();
    // The lookup by form name must give the same object, not a second twin.
    EXPECT_EQ(GibFormular(QStringLiteral("BaumDesigner")), &z);
    // The refresh shows the current node in the twin.
    EXPECT_EQ(z.Edit19->text(), Baumdiagramm2.Knoten[1][1].Text);
    EXPECT_EQ(z.windowTitle(), QStringLiteral("Baumdesigner - Knoten 1 in Stufe 1"));

    z.Edit19->setText(QStringLiteral("Z"));
    EXPECT_EQ(Baumdiagramm2.Knoten[1][1].Text, QStringLiteral("Z"));
    EXPECT_EQ(s->Edit19->text(), QStringLiteral("Z"));
    // The two parts of the fraction are kept as separate texts, here 2 and 7.
    z.Edit30->setText(QStringLiteral("2"));
    z.Edit31->setText(QStringLiteral("7"));
    EXPECT_EQ(Baumdiagramm2.Knoten[1][1].Bruch1, QStringLiteral("2"));
    EXPECT_EQ(Baumdiagramm2.Knoten[1][1].Bruch2, QStringLiteral("7"));
    EXPECT_EQ(z.Shape10->Fuellung, clBlack);

    // Boxes, toggles and the width list: the page's control follows, the tree changes.
    z.CheckBox63->click();
    EXPECT_TRUE(Baumdiagramm2.alleP);
    EXPECT_TRUE(s->CheckBox63->isChecked());
    // The button is pressed for a hidden node, so its state is the opposite of zeichneok.
    z.SpeedButton148->click();
    EXPECT_FALSE(Baumdiagramm2.Knoten[1][1].zeichneok);
    EXPECT_TRUE(s->SpeedButton148->isChecked());
    z.CheckBox4->click();
    EXPECT_TRUE(Baumdiagramm2.Knoten[1][1].Rechteck);
    EXPECT_TRUE(s->Shape53->Rechteck);
    EXPECT_TRUE(z.Shape53->Rechteck);
    z.PfadGestrichelt->click();
    EXPECT_EQ(Baumdiagramm2.Knoten[1][1].ReserveInteger, 1);
    // The list counts from 0 and the widths from 1, so entry 3 means width 4.
    z.ComboBox19->setCurrentIndex(3);
    EXPECT_EQ(Baumdiagramm2.DickePfad, 4);
    EXPECT_EQ(s->ComboBox19->currentIndex(), 3);
    // The start value is read, not assumed. The twin's box is first brought in line with it, so
    // that the click really asks for the opposite.
    const bool pfad = Baumdiagramm2.aktuellerPfad;
    z.CheckBox7->setChecked(pfad);
    z.CheckBox7->click();
    EXPECT_EQ(Baumdiagramm2.aktuellerPfad, !pfad);
    // The graph window has its own box of the same name, which must follow as well.
    EXPECT_EQ(Graphik->findChild<QCheckBox *>(QStringLiteral("CheckBox7"))->isChecked(), !pfad);
    // The names differ here: CheckBox1 of the twin stands for CheckBox5 of the page.
    z.CheckBox1->click();
    EXPECT_TRUE(Baumdiagramm2.pfadwaag);
    EXPECT_TRUE(s->CheckBox5->isChecked());

    // The page's own changes reach the twin.
    s->CheckBox64->click();
    EXPECT_TRUE(z.CheckBox64->isChecked());
    s->Edit19->setText(QStringLiteral("Y"));
    EXPECT_EQ(z.Edit19->text(), QStringLiteral("Y"));
}

TEST_F(Baumzwilling, TwinCommandsRunThePageCommands)
{
    TBaumDesigner &z = GibBaumDesigner();
    const int vorher = Baumdiagramm2.KnotenjeStufe[1];
    z.SpeedButton141->click(); // "Neu" on stage 1
    EXPECT_EQ(Baumdiagramm2.KnotenjeStufe[1], vorher + 1);
    // The index is written straight into the tree, which tells no control about it. Aktualisiere
    // has to run before a button is clicked or looked at.
    Baumdiagramm2.Stufeindex = 3;
    Baumdiagramm2.Knotenindex = 8;
    Aktualisiere();
    z.SpeedButton142->click();
    // Node 8 is the last on stage 3, so 8 - 1 = 7 nodes remain.
    EXPECT_EQ(Baumdiagramm2.KnotenjeStufe[3], 7);
    // The navigator of the twin follows the enabling of the page.
    Baumdiagramm2.Stufeindex = 0;
    Aktualisiere();
    EXPECT_FALSE(z.SpeedButton142->isEnabled());
    EXPECT_FALSE(z.Speeddrueber->isEnabled());
}

TEST_F(Baumzwilling, TwinParentEditChecksAndHandsOn)
{
    DreiElternAufStufeZwei();
    TBaumDesigner &z = GibBaumDesigner();
    Aktualisiere();
    // With three parents, 4 is out of range: the twin's edit turns to red 255, green 230, blue 200
    // and the number is not handed to the page.
    z.Edit17->setText(QStringLiteral("4"));
    EXPECT_EQ(Grund(z.Edit17), TColor(0xC8E6FF));
    EXPECT_NE(s->Edit17->text(), QStringLiteral("4"));
    // 3 is the highest parent allowed. Both edits take the colour red 230, green 255, blue 200,
    // because the page checks the number it is given as well.
    z.Edit17->setText(QStringLiteral("3"));
    EXPECT_EQ(Grund(z.Edit17), TColor(0xC8FFE6));
    EXPECT_EQ(s->Edit17->text(), QStringLiteral("3"));
    EXPECT_EQ(Grund(s->Edit17), TColor(0xC8FFE6));
}

TEST_F(Baumzwilling, GraphButtonShowsAndClosesTheTwinBelowThePageTabs)
{
    Zeige();
    GrafikSpeedButton113Click();
    // The pointer is read after the click, since the twin may not exist before its first use.
    TBaumDesigner *z = BaumDesigner;
    ASSERT_NE(z, nullptr);
    EXPECT_TRUE(z->isVisible());
    // Only x is tested, as y is taken from the twin itself. Tabs starting at 100 with width 800
    // and a twin 300 wide give 100 + 800 - 300 - 2 = 598.
    QWidget *reiter = Graphik->PageControlStochGra;
    // At the tabs' right end, inside the work area.
    EXPECT_TRUE(AmPlatzOderImArbeitsbereich(z, QPoint(reiter->mapToGlobal(QPoint(0, 0)).x() + reiter->width() - z->width() - 2, z->y())));
    // The same call closes the open twin. It is hidden and not deleted, so z stays usable below.
    GrafikSpeedButton113Click();
    EXPECT_FALSE(z->isVisible());
    // The button sits on the graph window's page of the tree.
    auto *knopf = Graphik->findChild<QToolButton *>(QStringLiteral("SpeedButton113"));
    ASSERT_NE(knopf, nullptr);
    knopf->click();
    EXPECT_TRUE(z->isVisible());
}

TEST_F(Baumzwilling, GraphPageFollowsThePageBaum)
{
    auto *seite = Graphik->findChild<QWidget *>(QStringLiteral("TabSheet9"));
    ASSERT_NE(seite, nullptr);
    // isHidden tells only whether the page itself was hidden. isVisible would also depend on the
    // window around it being shown.
    EXPECT_FALSE(seite->isHidden());
    WaehleStochastikseite(sUrne, nullptr);
    EXPECT_TRUE(seite->isHidden());
    WaehleStochastikseite(sBaum, nullptr);
    EXPECT_FALSE(seite->isHidden());
}

TEST_F(Baumzwilling, TabletBoxIsStoredAndMirrored)
{
    TBaumDesigner &z = GibBaumDesigner();
    ASSERT_TRUE(s->CheckBox57->isVisible() || !s->CheckBox57->isHidden());
    // Sets a known start without a clicked signal, so that the following click surely unticks the
    // box.
    s->CheckBox57->setChecked(true);
    s->CheckBox57->click(); // unticked
    // Box and setting are opposites: an unticked box means that only the right button opens the
    // menu.
    EXPECT_TRUE(Einstellungen.NurRechtsklickMenue);
    EXPECT_FALSE(z.CheckBox57->isChecked());
    // The file is read right after the click, which proves that the setting is written at once and
    // not when the program ends.
    const QString datei = m_ordner.path() + QLatin1Char('/') + QLatin1String(EinstellungsDateiName);
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(LiesEinstellungen(f.readAll()).NurRechtsklickMenue, true);
    f.close();
    z.CheckBox57->click(); // ticked in the twin
    EXPECT_TRUE(s->CheckBox57->isChecked());
    EXPECT_FALSE(Einstellungen.NurRechtsklickMenue);
}

// The twin is made on its first use, after the settings were read: its tablet box shows their
// choice, and its caption shows whole inside its group, made at either scale and after a switch.
TEST_F(Baumzwilling, TwinMadeOnFirstUseShowsTheTabletSettingWhole)
{
    // A fixed work area keeps the result independent of the screen the test runs on.
    const QRect arbeit(0, 0, 1600, 1000);
    // The twin is fetched through the global on each call, because every round of the loop deletes
    // it. The ASSERT leaves only this lambda, not the test.
    const auto pruefe = [](const std::string &wo) {
        ASSERT_TRUE(BaumDesigner);
        const QCheckBox *box = BaumDesigner->CheckBox57;
        BaumDesigner->show();
        // Pending layout and resize events must be handled before widths and positions are
        // measured.
        QCoreApplication::processEvents();
        EXPECT_EQ(box->isChecked(), !Einstellungen.NurRechtsklickMenue) << wo;
        EXPECT_LE(GibBeschriftungsbreite(box), box->width()) << wo;
        EXPECT_TRUE(box->parentWidget()->contentsRect().contains(box->geometry())) << wo;
        BaumDesigner->hide();
    };
    for (const bool gross : {false, true}) {
        // Deleting the twin also clears the global pointer, which the next line checks.
        // GibBaumDesigner then has to build a new one.
        delete BaumDesigner;
        ASSERT_EQ(BaumDesigner, nullptr);
        // The loop value serves twice, as the setting and as the scale, so both states of the box
        // are seen: round one is made at 100 % and switched to 125 %, round two the other way
        // round.
        Einstellungen.NurRechtsklickMenue = gross;
        Vergroessere(gross, arbeit, 96);
        GibBaumDesigner();
        pruefe(std::string("made at ") + (gross ? "125 %" : "100 %"));
        Vergroessere(!gross, arbeit, 96);
        pruefe(std::string("switched to ") + (gross ? "100 %" : "125 %"));
        // Takes back the 125 % of the first round, so that the next round and later tests start
        // unscaled.
        Vergroessere(false, arbeit, 96);
    }
}

TEST_F(Baumzwilling, ShowPathsListsThePathTable)
{
    QStringList texte;
    // Collects the text instead of opening a window that would wait for the user.
    SetzeInfoAnzeige([&texte](const QString &, const QString &text) { texte << text; });
    s->SpeedButton144->click();
    ASSERT_EQ(texte.size(), 1);
    EXPECT_EQ(texte[0], Pfadtabellentext(Baumdiagramm2));
    // The first row ends with a line feed followed by a carriage return, in that unusual order.
    // The prefix pins it.
    EXPECT_TRUE(texte[0].startsWith(QStringLiteral("1  1  1  1  \n\r")));
}

TEST_F(Baumzwilling, TipsButtonShowsAndClosesTheTips)
{
    // The windows must be shown first, because the expected place is worked out from global
    // positions.
    Zeige();
    s->SpeedTipps->click();
    ASSERT_NE(TippsBaumDlg, nullptr);
    EXPECT_TRUE(TippsBaumDlg->isVisible());
    // The tips stand 4 to the right of the box and 12 below its top. A box at (200, 100) with
    // width 50 gives (254, 112).
    const QPoint o = Graphik->AktivBox->mapToGlobal(QPoint(0, 0));
    EXPECT_TRUE(AmPlatzOderImArbeitsbereich(TippsBaumDlg, QPoint(o.x() + Graphik->AktivBox->width() + 4, o.y() + 12)));
    EXPECT_EQ(TippsBaumDlg->Label[12]->text(), QStringLiteral("→ Drag and Drop"));
    s->SpeedTipps->click();
    EXPECT_FALSE(TippsBaumDlg->isVisible());
}

TEST_F(Baumzwilling, PressOnANodeMakesItCurrentAndBlinks)
{
    Einstellungen.NurRechtsklickMenue = true; // no menu on the left button
    Zeige();
    // Taken before the press, because blinking overwrites the colour in the tree itself.
    const TColor farbe = Baumdiagramm2.Knoten[2][3].Farbe;
    const QPoint p = Mitte(2, 3);
    EXPECT_EQ(KnotenBeiPunkt(p), std::make_pair(2, 3));
    // A point on no node gives the pair (-1, -1), not the nearest node.
    EXPECT_EQ(KnotenBeiPunkt(QPoint(-50, -50)), std::make_pair(-1, -1));
    QMouseEvent druck(QEvent::MouseButtonPress, QPointF(p), Graphik->PaintBox1->mapToGlobal(QPointF(p)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers the press before it returns, so the results can be read on the next
    // lines.
    QCoreApplication::sendEvent(Graphik->PaintBox1, &druck);
    EXPECT_EQ(Baumdiagramm2.Stufeindex, 2);
    EXPECT_EQ(Baumdiagramm2.Knotenindex, 3);
    EXPECT_TRUE(BlinkenLaeuft());
    EXPECT_EQ(Baumdiagramm2.Knoten[2][3].Farbe, Komplementfarbe(farbe));
    // While it blinks another press picks nothing.
    EXPECT_FALSE(KnotenMausdruck(Mitte(1, 1), false));
    EXPECT_EQ(Baumdiagramm2.Stufeindex, 2);
    // Runs the timer's tick by hand instead of waiting for it. It ends the blink and writes the
    // kept colour back.
    Timer2Timer();
    EXPECT_EQ(Baumdiagramm2.Knoten[2][3].Farbe, farbe);
}

TEST_F(Baumzwilling, MenuClosedWithinTheBlinkLeavesNoInvertedColours)
{
    Zeige();
    // A copy of the whole node, since the press changes its colours in place.
    const TKnoten vorher = Baumdiagramm2.Knoten[2][2];
    // The menu closes at once, before the blink's tick.
    QTimer::singleShot(0, [] {
        if (QWidget *m = QApplication::activePopupWidget())
            m->close();
    });
    // Aktualisiere is not called after this change, so the menu has to work out its texts when it
    // opens.
    Baumdiagramm2.waagerecht = false;
    ASSERT_TRUE(KnotenMausdruck(Mitte(2, 2), true));
    EXPECT_TRUE(BlinkenLaeuft());
    // The menu named the new neighbours of a vertical tree "left" and "right".
    EXPECT_EQ(GibPopupKnoten().findChild<QAction *>(QStringLiteral("Menudrueber"))->text(), Sprachtext(1647));
    Timer2Timer();
    EXPECT_FALSE(BlinkenLaeuft());
    EXPECT_EQ(Baumdiagramm2.Knoten[2][2].Farbe, vorher.Farbe);
    EXPECT_EQ(Baumdiagramm2.Knoten[2][2].FarbePfad, vorher.FarbePfad);
    EXPECT_EQ(Baumdiagramm2.Knoten[2][2].TextWeiss, vorher.TextWeiss);
}

TEST_F(Baumzwilling, MenuDeleteAsksOnlyForANodeWithSuccessors)
{
    // The handler below holds both variables by reference, so the test can change the answer
    // without setting a new handler.
    int fragen = 0;
    bool ja = false;
    // Stands in for showing the dialog. Button1 agrees, while OKBtn is the button that cancels, in
    // spite of its name.
    ZeigeLoeschfrage = [&](TFrageDlg &d) {
        ++fragen;
        (ja ? d.Button1 : d.OKBtn)->click();
    };
    // A leaf goes without a question.
    Baumdiagramm2.Stufeindex = 3;
    Baumdiagramm2.Knotenindex = 8;
    Aktualisiere();
    GibPopupKnoten().findChild<QAction *>(QStringLiteral("menuloeschen"))->trigger();
    EXPECT_EQ(fragen, 0);
    EXPECT_EQ(Baumdiagramm2.KnotenjeStufe[3], 7);
    // Node 1.1 has successors: "Abbrechen" keeps the tree, "Ja" deletes it.
    Baumdiagramm2.Stufeindex = 1;
    Baumdiagramm2.Knotenindex = 1;
    Aktualisiere();
    menuloeschenClick();
    EXPECT_EQ(fragen, 1);
    EXPECT_EQ(Baumdiagramm2.KnotenjeStufe[1], 2);
    EXPECT_FALSE(GibFrageDlg().antwort);
    ja = true;
    menuloeschenClick();
    EXPECT_EQ(fragen, 2);
    EXPECT_EQ(Baumdiagramm2.KnotenjeStufe[1], 1);
    // The tree began with 8 leaves. Leaf 3.8 went first, and node 1.1 took its 4 leaves along,
    // which leaves 8 - 1 - 4 = 3 paths.
    EXPECT_EQ(Baumdiagramm2.Pfadegesamt, 3);
    // The answer is false again after an agreed deletion, so a yes cannot carry over to the next
    // question.
    EXPECT_FALSE(GibFrageDlg().antwort);
}

TEST_F(Baumzwilling, CloseEntrySaysBlopOnlyWithTheSoundOn)
{
    // The fixture does not keep the sound hooks, so this test saves and restores them itself.
    const auto ausgabe = Klangausgabe;
    const auto an = KlangAn;
    QStringList gespielt;
    Klangausgabe = [&](const QString &name) { gespielt << name; };
    bool ton = true;
    KlangAn = [&] { return ton; };
    // The object name is looked up letter by letter and must stay exactly as written here.
    QAction *schliessen = GibPopupKnoten().findChild<QAction *>(QStringLiteral("Schlieen1"));
    ASSERT_TRUE(schliessen);
    schliessen->trigger();
    ton = false;
    schliessen->trigger();
    // Put back before the check, because both handlers refer to local variables of this test.
    Klangausgabe = ausgabe;
    KlangAn = an;
    // Two triggers but one entry: the second ran with the sound off.
    EXPECT_EQ(gespielt, QStringList{QStringLiteral("blop")});
}

TEST_F(Baumzwilling, HideEntryTogglesTheShownState)
{
    Baumdiagramm2.Stufeindex = 2;
    Baumdiagramm2.Knotenindex = 1;
    Aktualisiere();
    GibPopupKnoten().findChild<QAction *>(QStringLiteral("verstecken1"))->trigger();
    EXPECT_FALSE(Baumdiagramm2.Knoten[2][1].zeichneok);
    EXPECT_TRUE(s->SpeedButton148->isChecked());
    // Calls the handler of the menu entry directly. A second run shows the node again.
    verstecken1Click();
    EXPECT_TRUE(Baumdiagramm2.Knoten[2][1].zeichneok);
}

TEST_F(Baumzwilling, DeleteKeyDeletesTheNodeUnderThePointerAfterTheQuestion)
{
    Zeige();
    // The key is handled only in mode 1; the end of the test tries mode 2.
    Modusnummer = 1;
    bool ja = false;
    // One entry for each question, true if it showed the lines about successors. The list thus
    // counts the questions as well.
    QList<bool> zeilen;
    ZeigeLoeschfrage = [&](TFrageDlg &d) {
        zeilen << !d.Label1->isHidden();
        (ja ? d.Button1 : d.OKBtn)->click();
    };
    // Not on a node: the key is not taken.
    EXPECT_FALSE(KnotenLoeschtaste(QPoint(-40, -40)));
    // A leaf: asked without the lines about successors; "Abbrechen" keeps it.
    EXPECT_TRUE(Dienste().Graphik_KnotenLoeschtaste(Mitte(3, 5).x(), Mitte(3, 5).y()));
    // Unlike the menu entry, the key asks even for a leaf.
    EXPECT_EQ(zeilen, QList<bool>{false});
    EXPECT_EQ(Baumdiagramm2.KnotenjeStufe[3], 8);
    // The node under the pointer becomes the current one although the deletion was refused.
    EXPECT_EQ(Baumdiagramm2.Stufeindex, 3);
    EXPECT_EQ(Baumdiagramm2.Knotenindex, 5);
    // Ends the blink left by picking the node, so that it cannot disturb the next step.
    Timer2Timer();
    // A node with successors, agreed: it goes with its subtree.
    ja = true;
    EXPECT_TRUE(KnotenLoeschtaste(Mitte(2, 1)));
    EXPECT_EQ(zeilen.last(), true);
    // Stage 2 goes from 4 to 3 nodes, and the two successors of node 2.1 take stage 3 from 8 to 6.
    EXPECT_EQ(Baumdiagramm2.KnotenjeStufe[2], 3);
    EXPECT_EQ(Baumdiagramm2.KnotenjeStufe[3], 6);
    // With a tool chosen the key is left to the tool.
    Timer2Timer();
    // The point still lies on a node, so only the mode can be the reason for the refusal.
    Modusnummer = 2;
    EXPECT_FALSE(KnotenLoeschtaste(Mitte(2, 1)));
}

TEST_F(Baumzwilling, DeletingDuringABlinkRestoresNoColoursOnAnotherNode)
{
    TBaumDiagramm &b = Baumdiagramm2;
    // Two different colours, so that a colour restored to the wrong node would show.
    b.Knoten[3][7].Farbe = 0x112233;
    b.Knoten[3][8].Farbe = 0x445566;
    b.Stufeindex = 3;
    b.Knotenindex = 8;
    Aktualisiere();
    s->SpeedButton151->click(); // node 3.8 blinks
    ASSERT_TRUE(BlinkenLaeuft());
    s->SpeedButton142->click(); // and is deleted at once
    // The tick comes after the deletion. Colours kept for node 3.8 must not be written to node
    // 3.7, which is now the current one.
    Timer2Timer();
    EXPECT_EQ(b.Knotenindex, 7);
    EXPECT_EQ(b.Knoten[3][7].Farbe, TColor(0x112233));
}

TEST_F(Baumzwilling, NewNodeFlashesAtItsPlace)
{
    Zeige();
    Form1->Sound1->setChecked(true);
    // Node 4 is the last on stage 2, so the step beyond it creates node 5, whose rectangle is read
    // below.
    Baumdiagramm2.Stufeindex = 2;
    Baumdiagramm2.Knotenindex = 4;
    Aktualisiere();
    s->Speeddrunter->click();
    auto *gross = Graphik->findChild<QLabel *>(QStringLiteral("camera3"));
    auto *mittel = Graphik->findChild<QLabel *>(QStringLiteral("camera2"));
    auto *klein = Graphik->findChild<QLabel *>(QStringLiteral("camera"));
    ASSERT_TRUE(gross && mittel && klein);
    EXPECT_TRUE(klaenge.contains(QStringLiteral("klick")));
    const TRect &r = Baumdiagramm2.Knoten[2][5].KRect;
    const QWidget *pb = Graphik->PaintBox1;
    // The node's centre is moved by the paint box's place in its window, then half the picture is
    // taken off. Edges 100 and 140, a box at x = 10 and a picture 32 wide give 120 + 10 - 1 - 16 =
    // 113. Only x has the extra 1.
    EXPECT_EQ(gross->x(), (r.Left + r.Right) / 2 + pb->x() - 1 - gross->width() / 2);
    EXPECT_EQ(gross->y(), (r.Top + r.Bottom) / 2 + pb->y() - gross->height() / 2);
    EXPECT_TRUE(gross->isVisible());
    EXPECT_TRUE(Graphik->Animation);
    // The ticks are run by hand. The large picture gives way after five of them, the middle one
    // after three more, and the flash ends when the counter reaches 20.
    for (int i = 0; i < 5; ++i)
        KlickblitzTimer();
    EXPECT_FALSE(gross->isVisible());
    EXPECT_TRUE(mittel->isVisible());
    for (int i = 0; i < 3; ++i)
        KlickblitzTimer();
    EXPECT_FALSE(mittel->isVisible());
    EXPECT_TRUE(klein->isVisible());
    while (KlickblitzZaehler() < 20)
        KlickblitzTimer();
    EXPECT_FALSE(klein->isVisible());
    EXPECT_FALSE(Graphik->Animation);

    // A node beyond the paint box: the pictures move, no flash.
    Baumdiagramm2.Knoten[2][5].KRect = TRect{10, 5000, 20, 5010};
    // Called directly, because a redraw would replace the rectangle set above.
    StarteKlickblitz(2, 5);
    EXPECT_FALSE(gross->isVisible());
    EXPECT_FALSE(Graphik->Animation);
}

} // namespace

namespace {

// The twin's group titles and caption name the current node; a language switch while the twin
// is open (the labelling of every window) gives the titles a twin built in that language shows.
TEST_F(Baumzwilling, LanguageSwitchKeepsTheCurrentNodeInTheTwinsTitles)
{
    DreiElternAufStufeZwei();
    Baumdiagramm2.Knotenindex = 3;
    // Each title carries the object name of its group, so a failed comparison shows which group is
    // wrong.
    const auto titel = [] {
        QStringList t{BaumDesigner->windowTitle()};
        for (const QGroupBox *g : BaumDesigner->findChildren<QGroupBox *>())
            t << g->objectName() + QStringLiteral(": ") + g->title();
        return t;
    };
    for (const int sprache : {1, 0}) {
        SCOPED_TRACE(sprache == 1 ? "English" : "German");
        // 1 - sprache is the other language. The twin is built in that one first, so the later
        // switch has titles to change.
        WaehleSprache(1 - sprache);
        beschriften();
        GibBaumDesigner().show();
        Aktualisiere();
        WaehleSprache(sprache);
        beschriften();
        const QStringList gewechselt = titel();
        // The pointer is cleared by the delete, so the next call builds a fresh twin in the
        // language now chosen, as the model for the switched one.
        delete BaumDesigner;
        GibBaumDesigner().show();
        const QStringList gebaut = titel();
        EXPECT_EQ(gewechselt.join(u'\n').toStdString(), gebaut.join(u'\n').toStdString());
        // Comparing the two lists alone would pass if both named the wrong node, so node 3 on
        // stage 2 is looked for as well.
        EXPECT_TRUE(gebaut.join(u'\n').contains(Sprachtext(1654) + QStringLiteral(" 3 ") + Sprachtext(1655) + QStringLiteral(" 2")))
            << gebaut.join(u'\n').toStdString();
        delete BaumDesigner;
    }
    // Later tests expect German, in the text table and on the labels.
    WaehleSprache(0);
    beschriften();
}

} // namespace
