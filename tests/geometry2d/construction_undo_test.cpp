// The right click's undo of the construction tools and the status-bar panels that bring
// objects up in their dialogs.
#include "geometry2d/triangle_dialog.h"
#include "tool_fixture.h"

#include "functions/function_rows.h"
#include "functions/vertical_lines_dialog.h"
#include "geometry2d/circles_dialog.h"
#include "geometry2d/construction_undo.h"
#include "geometry2d/paint_box_input.h"
#include "geometry2d/point_clicks.h"
#include "geometry2d/status_panels.h"
#include "platform/status_bar.h"
#include "windows/file_dialogs.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QMouseEvent>
#include <QRadioButton>

namespace {

// Fixture for the tests that need the dialogs. It adds a circle dialog, a triangle dialog and a
// vertical-lines dialog to what WerkzeugTest builds. Rechtsklick and Rechtsklick1000 drive the
// undo, while Strecke, Gleichung and Punkt write straight into the records, so a test can set up a
// drawing without clicking it together.
class Rueckgaengig : public WerkzeugTest
{
protected:
    void SetUp() override
    {
        WerkzeugTest::SetUp();
        // Done here and again in TearDown, so that a test neither finds the entries of the one
        // before it nor leaves its own behind.
        VergissVerlaeufe();
        kreise.reset(new TKreise2dlg);
        kreise->FormCreate(kreise.get());
        // The registration holds a raw pointer while kreise keeps the ownership. TearDown
        // therefore has to register nullptr before it destroys the dialog.
        MeldeFormularAn(QStringLiteral("Kreise2dlg"), kreise.get());
        dreieck.reset(static_cast<TDreieckDlg *>(ErzeugeDreieckDlg()));
        senkrechte.reset(new TSenkrechteDlg);
        senkrechte->FormCreate(senkrechte.get());
        // The confirmation question is a global function object that a test may replace. The saved
        // one is put back in TearDown.
        frage_ = FrageBestaetigung;
    }
    void TearDown() override
    {
        // A test's replacement may hold references to local variables that are gone by now, so it
        // must not stay installed beyond this point.
        FrageBestaetigung = frage_;
        MeldeFormularAn(QStringLiteral("Kreise2dlg"), nullptr);
        senkrechte.reset();
        dreieck.reset();
        kreise.reset();
        VergissVerlaeufe();
        WerkzeugTest::TearDown();
    }

    // The undo has two entry points. These tests use the plain one for points, lines and circles,
    // and the 1000 one for the figure modes such as 1020 and 2300.
    static void Rechtsklick() { PaintBoxClick_Rechts(Graphik->PaintBox1, 0, 0); }
    static void Rechtsklick1000() { PaintBoxClick_Rechts_1000(Graphik->PaintBox1, 0, 0); }

    // A segment in slot d as the tool leaves it (marked) or as typed into the dialog.
    static void Strecke(int d, bool werkzeug)
    {
        // Segment d runs from (d, 0) to (d, 1), so the slots differ in their x and none has an
        // empty coordinate. The flag in ZweipunktS is the one thing that tells a tool-made segment
        // from a typed one.
        Figuren[d].Punkt1.xStr = QString::number(d);
        Figuren[d].Punkt1.yStr = QStringLiteral("0");
        Figuren[d].Punkt2.xStr = QString::number(d);
        Figuren[d].Punkt2.yStr = QStringLiteral("1");
        Graphik->ZweipunktS[std::size_t(d)] = werkzeug ? 1 : 0;
    }
    static void Gleichung(int r, const QString &g) { Funktionszeilen[r]->SetzeGleichung(g); }
    static QString Gleichung(int r) { return Funktionszeilen[r]->GibGleichung(); }
    static void Punkt(int n, const QString &x, const QString &y)
    {
        Punkte[n].xStr = x;
        Punkte[n].yStr = y;
    }

    std::unique_ptr<TKreise2dlg> kreise;
    std::unique_ptr<TDreieckDlg> dreieck;
    std::unique_ptr<TSenkrechteDlg> senkrechte;

private:
    std::function<int(const QString &)> frage_;
};

TEST_F(Rueckgaengig, FigureUndoRemovesToolMadeSegmentsFromTheTopAndKeepsTypedOnes)
{
    Modusnummer = 1020;
    for (int d = 1; d <= 3; ++d)
        Strecke(d, true);
    // With slots 1 to 3 flagged, the search starts at the top, so slot 3 goes first and its flag
    // falls back to 0.
    Rechtsklick1000();
    EXPECT_TRUE(Figuren[3].Punkt1.xStr.isEmpty());
    EXPECT_EQ(Graphik->ZweipunktS[3], 0);
    // Tab indexes count from 0, so slot 3 is on tab 2.
    EXPECT_EQ(zweipunkt[0]->TabControl1->currentIndex(), 2) << "the dialog shows the place of the segment";
    EXPECT_FALSE(Figuren[2].Punkt1.xStr.isEmpty());
    Rechtsklick1000();
    Rechtsklick1000();
    EXPECT_TRUE(Figuren[1].Punkt1.xStr.isEmpty());
    // The whole document is copied before the extra click, so a change in any compared record
    // would show, not just one in the segments.
    const auto vorher = std::make_unique<TDokument>(Dokument);
    Rechtsklick1000();
    EXPECT_TRUE(Dokument == *vorher) << "a fourth right click does nothing";
    EXPECT_EQ(Modusnummer, 1020);

    // A segment typed into slot 5 above the tool's slots 1..4 stays; slot 4 goes.
    for (int d = 1; d <= 4; ++d)
        Strecke(d, true);
    Strecke(5, false);
    Rechtsklick1000();
    EXPECT_FALSE(Figuren[5].Punkt1.xStr.isEmpty());
    EXPECT_TRUE(Figuren[4].Punkt1.xStr.isEmpty());
    // A tool-made slot whose figure was cleared since is passed over too.
    Figuren[3].Punkt1.xStr.clear();
    // Slot 4 is already gone, and slot 3 still has its flag but no x text. The undo needs both the
    // flag and a figure, so this click reaches slot 2.
    Rechtsklick1000();
    EXPECT_TRUE(Figuren[2].Punkt1.xStr.isEmpty());
    EXPECT_FALSE(Figuren[1].Punkt1.xStr.isEmpty());
}

TEST_F(Rueckgaengig, FigureUndoOfPolygonRecordsShowsTheirTab)
{
    Modusnummer = 2300;
    Vielecke[43].Punkt[1].xStr = QStringLiteral("1");
    Graphik->VieleckS[43] = 1;
    Vielecke[47].Punkt[1].xStr = QStringLiteral("2"); // typed
    Rechtsklick1000();
    // Record 47 lies higher but has no flag, so the search passes it and empties 43.
    EXPECT_TRUE(Vielecke[43].Punkt[1].xStr.isEmpty());
    EXPECT_EQ(Graphik->VieleckS[43], 0);
    EXPECT_FALSE(Vielecke[47].Punkt[1].xStr.isEmpty());
    // The tab index counts from 0 and tsIndex from 1, so both lines name the same page of record
    // 43.
    EXPECT_EQ(dreieck->TabControl1->currentIndex(), 3);
    EXPECT_EQ(dreieck->tsIndex, 4);
}

TEST_F(Rueckgaengig, ClickStepsGoBackOneStep)
{
    struct Fall
    {
        int von, nach;
        bool figur;
    };
    // Mode before, mode after, and which of the two right clicks is used. No figure or point is
    // set up, so a click here takes back a step of an unfinished construction and not a finished
    // object.
    const Fall faelle[] = {
        {2302, 2301, true}, {2301, 2300, true}, {2507, 2506, true}, {1071, 1070, true},
        {3101, 3101, true}, {3102, 3102, true}, // the set square has no step back
        {93, 91, false},    {91, 9, false},     {529, 519, false},
        {519, 509, false},  {71, 7, false},     {281, 28, false},  {581, 58, false},
    };
    for (const Fall &f : faelle) {
        Modusnummer = f.von;
        f.figur ? Rechtsklick1000() : Rechtsklick();
        EXPECT_EQ(Modusnummer, f.nach) << f.von;
        // A step back must also leave altmovex at -111, as for 93 to 91. Where a figure mode stays
        // as it was, as with 3101, the value is left open.
        EXPECT_EQ(Graphik->altmovex, f.von == f.nach && f.figur ? Graphik->altmovex : -111) << f.von;
    }
    // From 93 two right clicks reach 91 and then 9.
    Modusnummer = 93;
    Rechtsklick();
    Rechtsklick();
    EXPECT_EQ(Modusnummer, 9);
}

TEST_F(Rueckgaengig, SecantUndoEmptiesItsRowAndItsPointOnlyAndLeavesTheAssistantLine)
{
    Modusnummer = 58;
    Gleichung(2, QStringLiteral("f(x) = x"));
    Gleichung(3, QStringLiteral("f(x) = 2x+1"));
    Graphik->GeradenS = QStringLiteral("2");
    // FunkNeuS names what the secant wrote: row 3 before the x and point 5 after it. GeradenS
    // names row 2, which belongs to an earlier line.
    Graphik->FunkNeuS = QStringLiteral("3x5");
    for (int n : {1, 4, 5, 6})
        Punkt(n, QString::number(n), QStringLiteral("1"));
    Rechtsklick();
    EXPECT_EQ(Gleichung(3), QStringLiteral("f(x) ="));
    EXPECT_TRUE(Punkte[5].xStr.isEmpty());
    // The points beside 5, and point 1, were filled as well, to show that nothing but the noted
    // point is emptied.
    for (int n : {1, 4, 6})
        EXPECT_FALSE(Punkte[n].xStr.isEmpty()) << n;
    EXPECT_TRUE(Graphik->FunkNeuS.isEmpty());
    EXPECT_EQ(Gleichung(2), QStringLiteral("f(x) = x")) << "the secant never wrote the assistant's line";
    EXPECT_EQ(Graphik->GeradenS, QStringLiteral("2"));
}

TEST_F(Rueckgaengig, PointLettersNameTheirPageAndRow)
{
    struct Fall
    {
        QChar buchstabe;
        int punkt, trace;
    };
    // With the flag false, A to J are points 1 to 10 and K to Z are 21 to 36. With the flag true,
    // A starts at 22, O reaches 36, P goes on at 1, Y is 10 and Z is 21. The last four letters are
    // 37 to 40 either way. Numbers 11 to 20 do not occur; the circle test keeps its centres there.
    const Fall faelle[] = {
        {u'A', 1, 22}, {u'I', 9, 30}, {u'J', 10, 31}, {u'K', 21, 32}, {u'O', 25, 36},
        {u'P', 26, 1}, {u'T', 30, 5}, {u'U', 31, 6},  {u'Y', 35, 10}, {u'Z', 36, 21},
        {u'Ä', 37, 37}, {u'Ö', 38, 38}, {u'Ü', 39, 39}, {u'Ë', 40, 40},
    };
    for (const Fall &f : faelle) {
        EXPECT_EQ(PunktZuBuchstabe(f.buchstabe, false), f.punkt) << int(f.buchstabe.unicode());
        EXPECT_EQ(PunktZuBuchstabe(f.buchstabe, true), f.trace) << int(f.buchstabe.unicode());
        // The way back must give the same letter under the same flag, since a number such as 22
        // stands for different letters in the two orders.
        EXPECT_EQ(BuchstabeZuPunkt(f.punkt, false), f.buchstabe) << f.punkt;
        EXPECT_EQ(BuchstabeZuPunkt(f.trace, true), f.buchstabe) << f.trace;
    }
    // A character without a point gives 0, which is no valid point number.
    EXPECT_EQ(PunktZuBuchstabe(QChar(u'x'), false), 0);
    // The page counts from 0 and the row from 1: 25 is row 5 of page 1, and 40 is row 10 of page
    // 2.
    EXPECT_EQ(Punktseite(25), 1);
    EXPECT_EQ(Punktzeile(25), 5);
    EXPECT_EQ(Punktseite(40), 2);
    EXPECT_EQ(Punktzeile(40), 10);

    // "A" then "K": the first undo resets point 21 (page 2, row 1), the second point 1.
    Modusnummer = 2;
    Punkt(1, QStringLiteral("1"), QStringLiteral("1"));
    Punkt(21, QStringLiteral("2"), QStringLiteral("2"));
    Graphik->PunktS = QStringLiteral("AK");
    // PunktS works as a stack of letters. The last one, K, is taken off and leads to point 21,
    // whose page has tab index 1.
    Rechtsklick();
    EXPECT_TRUE(Punkte[21].xStr.isEmpty());
    EXPECT_FALSE(Punkte[1].xStr.isEmpty());
    EXPECT_EQ(punkte->TabControl1->currentIndex(), 1);
    Rechtsklick();
    EXPECT_TRUE(Punkte[1].xStr.isEmpty());
    EXPECT_EQ(Graphik->PunktS, QString());
}

TEST_F(Rueckgaengig, CircleUndoResetsTheCircleAndShowsItsTab)
{
    Modusnummer = 7;
    // Circle k has its centre in point 10 + k, so circles 3 and 10 use points 13 and 20.
    for (int k : {3, 10}) {
        Punkt(10 + k, QStringLiteral("1"), QStringLiteral("1"));
        Ellipsen[k].rechts = QStringLiteral("3");
    }
    // One digit stands for one circle, and 0 stands for circle 10. The string therefore means
    // circle 3, then circle 10, and the undo starts with 10.
    Graphik->KreiseS = QStringLiteral("30");
    Rechtsklick();
    EXPECT_TRUE(Punkte[20].xStr.isEmpty());
    // The centre is emptied, but this field goes back to the text 2 instead of becoming empty.
    EXPECT_EQ(Ellipsen[10].rechts, QStringLiteral("2"));
    EXPECT_EQ(kreise->TabControl1->currentIndex(), 9);
    EXPECT_FALSE(Punkte[13].xStr.isEmpty());
    Rechtsklick();
    EXPECT_TRUE(Punkte[13].xStr.isEmpty());
    EXPECT_EQ(Punkte[13].Text, QStringLiteral("O"));
    EXPECT_EQ(kreise->TabControl1->currentIndex(), 2);
    EXPECT_EQ(kreise->tsIndex, 3);
}

// What a history entry wrote is recorded with its page and row: a slot retyped since is not
// emptied, and the undo takes back the older entry instead.
TEST_F(Rueckgaengig, HistoryUndoesOnlySlotsThatStillHoldWhatTheToolWrote)
{
    using A = TVerlaufsplatz::TArt;
    Modusnummer = 8;
    Gleichung(1, QStringLiteral("f(x) = x"));
    Graphik->GeradenS = QStringLiteral("1");
    // Called after the row and GeradenS are written, because the entry keeps the text that the row
    // holds at this moment for the later comparison.
    MerkeVerlauf(*Graphik, TVerlauf::Gerade, {{A::Funktionszeile, 1}});
    Gleichung(2, QStringLiteral("f(x) = 2x"));
    Graphik->GeradenS += QLatin1Char('2');
    MerkeVerlauf(*Graphik, TVerlauf::Gerade, {{A::Funktionszeile, 2}});
    Gleichung(2, QStringLiteral("f(x) = x^2")); // the user retypes row 2
    // Row 2 no longer matches its entry, so this one click drops that entry and goes on to row 1.
    // Both digits leave GeradenS.
    Rechtsklick();
    EXPECT_EQ(Gleichung(2), QStringLiteral("f(x) = x^2"));
    EXPECT_EQ(Gleichung(1), QStringLiteral("f(x) ="));
    EXPECT_TRUE(Graphik->GeradenS.isEmpty());

    // A vertical line on the dialog's second page is undone there, whatever page it shows.
    Modusnummer = 5;
    // A page holds eight lines, so field 3 on page index 1 is record 3 + 8 = 11, while the same
    // field on page index 0 is record 3.
    senkrechte->TabControl1->setCurrentIndex(1);
    senkrechte->xEdits[3]->setText(QStringLiteral("4"));
    senkrechte->Edit1Change(3);
    Graphik->SenkrechteS = QStringLiteral("3");
    // SenkrechteS has just the 3, which does not tell the page. The entry adds it as its last
    // number, 1.
    MerkeVerlauf(*Graphik, TVerlauf::Senkrechte, {{A::Senkrechte, 3, 1}});
    senkrechte->TabControl1->setCurrentIndex(0);
    senkrechte->xEdits[3]->setText(QStringLiteral("7"));
    senkrechte->Edit1Change(3);
    // Confirms that typing 7 on the first page left record 11 alone. Otherwise the undo below
    // would prove nothing.
    ASSERT_EQ(Senkrechten[11].xgleichStr, QStringLiteral("4"));
    Rechtsklick();
    EXPECT_TRUE(Senkrechten[11].xgleichStr.isEmpty());
    EXPECT_EQ(Senkrechten[3].xgleichStr, QStringLiteral("7"));

    // A full family replaced its last slot without a new entry: the record follows the new text.
    Modusnummer = 2;
    Punkt(40, QStringLiteral("1"), QStringLiteral("1"));
    Graphik->PunktS = QStringLiteral("Ë");
    MerkeVerlauf(*Graphik, TVerlauf::Punkt, {{A::Punkt, 40}});
    Punkt(40, QStringLiteral("5"), QStringLiteral("5"));
    // PunktS has not grown, so this call renews the text of the existing entry. With the old text
    // 1 still recorded, the point would count as retyped and would be kept.
    MerkeVerlauf(*Graphik, TVerlauf::Punkt, {{A::Punkt, 40}});
    Rechtsklick();
    EXPECT_TRUE(Punkte[40].xStr.isEmpty());
}

// The point tool's own clicks record what they wrote: the point retyped since stays, the
// right click takes back the older point instead.
TEST_F(Rueckgaengig, ToolPointsRetypedSinceAreKept)
{
    Modusnummer = 2;
    // Both clicks land on pixel 0, 0 and differ in the AnzeigeL text. They give the points A and
    // B.
    for (const char *x : {"1", "3"}) {
        Graphik->AnzeigeL = QLatin1String(x);
        Graphik->AnzeigeR = QStringLiteral("2");
        PaintBoxClick_Links_23({Graphik, Graphik->PaintBox1, 0, 0});
    }
    ASSERT_EQ(Graphik->PunktS, QStringLiteral("AB"));
    // Written through the edit field of the dialog, as a user would do it. The next line makes
    // sure that the change has reached the record.
    Ersetze(punkte->Zeilen[2].x, QStringLiteral("7"));
    ASSERT_EQ(Punkte[2].xStr, QStringLiteral("7"));
    // B holds 7 instead of what its click wrote, so it is passed over. A is emptied, and both
    // letters are gone from PunktS.
    Rechtsklick();
    EXPECT_EQ(Punkte[2].xStr, QStringLiteral("7"));
    EXPECT_TRUE(Punkte[1].xStr.isEmpty());
    EXPECT_TRUE(Graphik->PunktS.isEmpty());
}

TEST_F(Rueckgaengig, MeasuredValueUndoGoesToTheDataModule)
{
    // Declared before the replacement service, whose lambda refers to it, so it is destroyed after
    // it.
    std::vector<int> saetze;
    TDienstErsatz<bool(int)> ersatz(&TDienste::EntferneLetztenMesswert, [&](int s) {
        saetze.push_back(s);
        return true;
    });
    Modul(mDaten);
    Form1->TabSet2->setCurrentIndex(2);
    Form1->PageControl2->setCurrentIndex(0);
    // Mode 2 with a filled point A would be a normal point undo. In the data module the click must
    // go to the service instead, so a wrong route would show in PunktS.
    Graphik->PunktS = QStringLiteral("A");
    Punkt(1, QStringLiteral("1"), QStringLiteral("1"));
    Modusnummer = 2;
    Rechtsklick();
    EXPECT_EQ(saetze, std::vector<int>{2});
    EXPECT_EQ(Graphik->PunktS, QStringLiteral("A")) << "the points stay";
}

// --- the status-bar panels ---

TEST(Statuspanel, HitTestAddsThePanelWidths)
{
    const std::vector<int> breiten = {100, 0, 50, 40, 30};
    struct Fall
    {
        int x, letzter, panel;
    };
    // The right edges are 100, 100, 150, 190 and 220, and an edge belongs to the next panel. So
    // 100 skips the panel of width 0 and hits panel 2. Beyond the last allowed panel the result is
    // -1: 220 lies past panel 4, and 160 past panel 2. A negative x counts as panel 0.
    const Fall faelle[] = {{0, 4, 0}, {99, 4, 0}, {100, 4, 2}, {149, 4, 2}, {150, 4, 3},
                           {219, 4, 4}, {220, 4, -1}, {160, 2, -1}, {-5, 4, 0}};
    for (const Fall &f : faelle)
        EXPECT_EQ(TreffePanel(breiten, f.x, f.letzter), f.panel) << f.x;
}

TEST_F(Rueckgaengig, PointCodesOpenThePointsDialogOnTheirRow)
{
    punkte->TabControl1->setCurrentIndex(2);
    QWidget *vorher = punkte->focusWidget();
    ASSERT_TRUE(ZeigeStatusobjekt(250, Graphik));
    EXPECT_TRUE(punkte->isVisible());
    EXPECT_EQ(punkte->TabControl1->currentIndex(), 2) << "code 250 keeps the tab";
    EXPECT_EQ(punkte->focusWidget(), vorher) << "and the focus";
    EXPECT_TRUE(punkte->geklickt);

    // Code 215 opens the second page at Edit15 and code 201, further down, leads to Edit3. Both
    // fit row 5 and row 1 with three fields to a row.
    ASSERT_TRUE(ZeigeStatusobjekt(215, Graphik));
    EXPECT_EQ(punkte->TabControl1->currentIndex(), 1);
    auto *edit = qobject_cast<QLineEdit *>(punkte->focusWidget());
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->objectName(), QStringLiteral("Edit15"));
    EXPECT_EQ(edit->cursorPosition(), edit->text().size());
    // Codes that belong to no object are reported with false.
    EXPECT_FALSE(ZeigeStatusobjekt(-1, Graphik));
    EXPECT_FALSE(ZeigeStatusobjekt(190, Graphik));
}

TEST_F(Rueckgaengig, FigureCodesKeepTheOptionStatesThatShowWouldChange)
{
    // The circle dialog shows circle 5 with its radio group as before Show.
    Ellipsen[5].Radius = QStringLiteral("3");
    ASSERT_TRUE(ZeigeStatusobjekt(305, Graphik));
    EXPECT_TRUE(kreise->isVisible());
    EXPECT_EQ(kreise->TabControl1->currentIndex(), 4);
    EXPECT_EQ(kreise->tsIndex, 5);
    EXPECT_EQ(kreise->focusWidget(), kreise->Edit3);
    kreise->hide();
    const int item = kreise->Optionen->checkedId();
    // Picks a button other than the checked one, so that a state brought back can be told from one
    // refilled from the record.
    kreise->Optionsknoepfe[std::size_t(item == 0 ? 1 : 0)]->setChecked(true);
    const int gesetzt = kreise->Optionen->checkedId();
    // Show refills the group from the record; the noted item comes back.
    ZeigeObjektImDialog({.dialog = kreise.get(), .zeigen = true, .behalten = {kreise->Optionsknoepfe.begin(), kreise->Optionsknoepfe.end()}});
    EXPECT_EQ(kreise->Optionen->checkedId(), gesetzt);

    ASSERT_TRUE(ZeigeStatusobjekt(45, Graphik));
    EXPECT_TRUE(dreieck->isVisible());
    EXPECT_EQ(dreieck->TabControl1->currentIndex(), 5);
    EXPECT_EQ(dreieck->tsIndex, 6);
    EXPECT_EQ(dreieck->focusWidget()->objectName(), QStringLiteral("Edit5"));

    ASSERT_TRUE(ZeigeStatusobjekt(127, Graphik));
    EXPECT_TRUE(zweipunkt[1]->isVisible());
    EXPECT_EQ(zweipunkt[1]->tsIndex, 7);
    EXPECT_EQ(zweipunkt[1]->focusWidget(), zweipunkt[1]->Edit1);
}

TEST_F(Rueckgaengig, GeometryPanelPressOpensTheListedObject)
{
    Modul(mGeometrie);
    Punkt(1, QStringLiteral("1"), QStringLiteral("2"));
    TStatusleiste &leiste = *Graphik->StatusBar1;
    // Fills StatusbarS, where the press looks up the code of the panel it hits. With point 1 set,
    // panel 1 gets code 201.
    leiste.OnVorbereiten();
    ASSERT_EQ(Graphik->StatusbarS[1], 201);
    // Panel 0: nothing but a repaint.
    StatusBar1MouseDown(&leiste, Qt::LeftButton, 1);
    EXPECT_FALSE(punkte->isVisible());
    // A real press on the bar.
    QMouseEvent druck(QEvent::MouseButtonPress, QPointF(leiste.Breite(0) + 2, 5), leiste.mapToGlobal(QPointF(leiste.Breite(0) + 2, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // Goes through the widget's event handling instead of calling StatusBar1MouseDown directly.
    // The position lies 2 pixels inside panel 1.
    QApplication::sendEvent(&leiste, &druck);
    EXPECT_TRUE(punkte->isVisible());
    EXPECT_EQ(punkte->focusWidget()->objectName(), QStringLiteral("Edit3"));
}

TEST_F(Rueckgaengig, FunctionPanelsChooseAndClearRows)
{
    Modul(mFunktionen);
    for (int r = 1; r <= 3; ++r)
        Gleichung(r, QStringLiteral("f(x) = x+") + QString::number(r));
    TStatusleiste &leiste = *Graphik->StatusBar1;
    leiste.OnVorbereiten();
    // Adds up the widths of the panels before p and goes 2 pixels further, to a place just inside
    // panel p.
    auto links = [&](int p) {
        int x = 0;
        for (int i = 0; i < p; ++i)
            x += leiste.Breite(i);
        return x + 2;
    };
    StatusBar1MouseDown(&leiste, Qt::LeftButton, 1);
    ASSERT_EQ(infos.size(), 1);
    EXPECT_TRUE(infos[0].contains(Sprachtext(298)) && infos[0].contains(Sprachtext(299)));
    StatusBar1MouseDown(&leiste, Qt::LeftButton, links(11) + 400);
    EXPECT_EQ(infos.size(), 2) << "right of the last function panel";

    QStringList fragen;
    // Answers yes and notes the question, so the clearing goes ahead without a window and its text
    // can be checked.
    FrageBestaetigung = [&](const QString &f) {
        fragen << f;
        return ModalJa;
    };
    // Panel 3 stands for row 3, which is entry 2 of the list. The right button selects the row,
    // asks, and after the yes clears it to the empty templates.
    StatusBar1MouseDown(&leiste, Qt::RightButton, links(3));
    EXPECT_EQ(Form1->ComboBox1->currentIndex(), 2);
    EXPECT_EQ(fragen, QStringList{Sprachtext(952)});
    EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("f(x) ="));
    EXPECT_EQ(Form1->Edit1p->text(), QStringLiteral("y(t) = t"));

    // On the surface chart a press also brings back the pointer tool.
    SetzeFunktionsart(1, faFlaeche);
    Modusnummer = 4;
    StatusBar1MouseDown(&leiste, Qt::LeftButton, links(1));
    ASSERT_TRUE(Form1->ksid4->isChecked());
    EXPECT_EQ(Modusnummer, 1);
    EXPECT_EQ(leiste.Text(0), QStringLiteral(" P(||)"));
}

TEST_F(Rueckgaengig, StochasticsPanelZeroDoesNothing)
{
    Modul(mStochastik);
    Form1->PageControlStochU1->setCurrentIndex(3);
    Gleichung(1, QStringLiteral("f(x) = x"));
    Gleichung(2, QStringLiteral("f(x) = x+2"));
    TStatusleiste &leiste = *Graphik->StatusBar1;
    leiste.OnVorbereiten();
    Form1->ComboBox1->setCurrentIndex(0);
    // The same press on panel 0 brought up an information text in the functions module; here it
    // must leave both the messages and the selection alone.
    StatusBar1MouseDown(&leiste, Qt::LeftButton, 1);
    EXPECT_TRUE(infos.isEmpty());
    EXPECT_EQ(Form1->ComboBox1->currentIndex(), 0);
    // The sum of the first two widths is where panel 2 begins, so row 2, entry 1 of the list, is
    // chosen.
    StatusBar1MouseDown(&leiste, Qt::LeftButton, leiste.Breite(0) + leiste.Breite(1) + 2);
    EXPECT_EQ(Form1->ComboBox1->currentIndex(), 1);
}

} // namespace
