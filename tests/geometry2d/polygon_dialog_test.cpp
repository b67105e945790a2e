/*
 * Google Test cases for the polygon dialog and, in part, for the quadrilateral dialog and the
 * geometry info table, run against the global records with main and graph window present. A tab
 * selects one record of Vielecke, the widgets write into it, and zeige fills widgets and table
 * from it again. The painter reports back through Figurgezeichnet, which decides whether a tab
 * caption names its figure. The fixture resets the dialogs before a test, and the defaults
 * expected here, such as the names A and B or size 12, come from that reset.
 */
#include "polygon_family_fixture.h"

#include "document/document_globals.h"
#include "geometry2d/info_table.h"
#include "geometry2d/polygon_dialog.h"
#include "geometry2d/polygon_records.h"
#include "geometry2d/quadrilateral_dialog.h"
#include "shell/control_texts.h"
#include "shell/services.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>

namespace {

// Tab n of the polygon dialog edits record 29 + n, so tab 1 is record 30 and tab 10 is record 39.
// Records 29 and 40 lie just outside and show whether a change spills over.
TEST_F(Vieleckdialog, TabsEditTheRecordsThirtyToThirtyNine)
{
    Reiter(*vieleck, 1);
    Ersetze(vieleck->Zeilen[1].Name, QStringLiteral("P"));
    Reiter(*vieleck, 10);
    Ersetze(vieleck->Zeilen[2].Name, QStringLiteral("Q"));
    Ersetze(vieleck->Zeilen[3].X, QStringLiteral("1.5"));
    EXPECT_EQ(Vielecke[30].Punkt[1].Text, QStringLiteral("P"));
    EXPECT_EQ(Vielecke[39].Punkt[2].Text, QStringLiteral("Q"));
    // The first "." becomes the separator of the language, written back and stored.
    EXPECT_EQ(vieleck->Zeilen[3].X->text(), QStringLiteral("1,5"));
    EXPECT_EQ(Vielecke[39].Punkt[3].xStr, QStringLiteral("1,5"));
    EXPECT_TRUE(Vielecke[39].geaendert);
    EXPECT_EQ(Vielecke[29].Punkt[1].Text, QStringLiteral("A")) << "a quadrilateral";

    // Clearing every coordinate again leaves the record marked as used.
    Ersetze(vieleck->Zeilen[3].X, QString());
    EXPECT_TRUE(Vielecke[39].geaendert);

    // Reset and the bottom size arrows reach records 30..39 only.
    Vielecke[40].Punkt[1].Text = QStringLiteral("Z");
    Vielecke[29].Schrift2.size = 30;
    // One arrow step adds 2 to the default size 12, in the first and the last record alike.
    vieleck->Pfeil_r->click();
    EXPECT_EQ(Vielecke[30].Schrift2.size, 14);
    EXPECT_EQ(Vielecke[39].Schrift2.size, 14);
    EXPECT_EQ(Vielecke[29].Schrift2.size, 30);
    // This reset also goes back to the first tab, so the last record is checked in Vielecke and
    // not in the rows.
    vieleck->Speedbutton100->click();
    EXPECT_EQ(Vielecke[39].Punkt[2].Text, QStringLiteral("B"));
    EXPECT_EQ(Vielecke[39].Schrift2.size, 12);
    EXPECT_EQ(Vielecke[40].Punkt[1].Text, QStringLiteral("Z"));
    EXPECT_EQ(vieleck->TabControl1->currentIndex(), 0);
}

TEST_F(Vieleckdialog, PageKeysWrapRoundTheTabsAndShowTheRecord)
{
    // The names go directly into the records, so they can appear in the rows only if the tab
    // change loads the record.
    Vielecke[30].Punkt[1].Text = QStringLiteral("erste");
    Vielecke[39].Punkt[1].Text = QStringLiteral("letzte");
    Reiter(*vieleck, 10);
    EXPECT_TRUE(Taste(vieleck->Zeilen[1].Name, Qt::Key_PageDown));
    // tsIndex counts tabs from 1, unlike currentIndex: Page Down on tab 10 gives 1, and Page Up
    // from there gives 10.
    EXPECT_EQ(vieleck->tsIndex, 1);
    EXPECT_EQ(vieleck->Zeilen[1].Name->text(), QStringLiteral("erste"));
    EXPECT_TRUE(Taste(vieleck->Zeilen[1].Name, Qt::Key_PageUp));
    EXPECT_EQ(vieleck->tsIndex, 10);
    EXPECT_EQ(vieleck->Zeilen[1].Name->text(), QStringLiteral("letzte"));
    EXPECT_FALSE(vieleck->umschalt);
}

TEST_F(Vieleckdialog, FilledOrHatchedAreasTakeTheAngleMarksOutOfTransparency)
{
    vieleck->geklickt = true;
    TVieleck &r = Vielecke[30];
    // The marks have to start at 2, or the 0 expected below would prove nothing.
    ASSERT_EQ(r.winkelgefuellt, 2);
    vieleck->RadioButton10->click(); // schraffiert
    EXPECT_EQ(r.gefuellt, 3);
    EXPECT_EQ(r.winkelgefuellt, 0);
    // While the area is hatched, the choice behind RadioButton6 is barred, and RadioButton4 shows
    // the value 0 that has replaced it.
    EXPECT_FALSE(vieleck->RadioButton6->isEnabled());
    EXPECT_TRUE(vieleck->RadioButton4->isChecked());
    // A colourless area offers RadioButton6 again but does not bring the former value back; it has
    // to be chosen anew.
    vieleck->RadioButton8->click(); // farblos
    EXPECT_EQ(r.gefuellt, 1);
    EXPECT_EQ(r.winkelgefuellt, 0) << "the angle marks stay filled";
    EXPECT_TRUE(vieleck->RadioButton6->isEnabled());
    vieleck->RadioButton6->click();
    vieleck->RadioButton7->click(); // gefüllt
    EXPECT_EQ(r.winkelgefuellt, 0);
    // Set past the radio buttons: the value 1 must survive the change to a transparent area, so
    // that click does not touch the marks.
    r.winkelgefuellt = 1;
    vieleck->RadioButton9->click(); // transparent
    EXPECT_EQ(r.winkelgefuellt, 1);
}

TEST_F(Vieleckdialog, RowsFollowCornerCountAndPolylineMode)
{
    vieleck->geklickt = true;
    vieleck->show();
    // Chooses the layout with the angle group. isVisible asks for visible parents as well, and
    // angle controls are checked further down.
    vieleck->anzeige(true);
    TVieleck &r = Vielecke[30];
    r.Punkt[6].xStr = QStringLiteral("6");
    // Index 0 stands for 3 corners, so index 1 gives 4. The signal is sent by hand because
    // setCurrentIndex does not emit activated.
    vieleck->ComboBox2->setCurrentIndex(1);
    emit vieleck->ComboBox2->activated(1);
    EXPECT_EQ(r.ecken, 4);
    EXPECT_TRUE(vieleck->Zeilen[4].X->isVisible());
    for (int k = 5; k <= 8; ++k)
        EXPECT_FALSE(vieleck->Zeilen[k].X->isVisible()) << k;
    // A smaller count only hides rows; the coordinate of corner 6 stays in the record.
    EXPECT_EQ(r.Punkt[6].xStr, QStringLiteral("6"));

    // A polyline of three points: sides a and b, no angle marks at its ends.
    vieleck->ComboBox2->setCurrentIndex(0);
    emit vieleck->ComboBox2->activated(0);
    vieleck->OnOffSpeed->click();
    // tt holds the mode: 1.0 is the open polyline, 0.0 the closed polygon. Three points leave 3 -
    // 1 = 2 sides, and only point 2 lies between two sides that form an angle.
    EXPECT_EQ(r.tt, 1.0);
    EXPECT_TRUE(vieleck->Zeilen[1].Seite->isVisible());
    EXPECT_TRUE(vieleck->Zeilen[2].Seite->isVisible());
    EXPECT_FALSE(vieleck->Zeilen[3].Seite->isVisible());
    EXPECT_FALSE(vieleck->Zeilen[1].Winkel->isVisible());
    EXPECT_TRUE(vieleck->Zeilen[2].Winkel->isVisible());
    EXPECT_FALSE(vieleck->Zeilen[3].WinkelZeigen->isVisible());
    EXPECT_TRUE(vieleck->LabelModus->isVisible());
    EXPECT_FALSE(vieleck->GroupBox7->isVisible());
    EXPECT_EQ(vieleck->ComboBox2->itemText(0), QStringLiteral("Streckenzug: 3 Punkte"));
    EXPECT_EQ(GibHinweisText(vieleck->SpeedButton20), QStringLiteral("1. Streckenzug|Reset"));
    // Back to the closed polygon, where side 3 and the angle of row 1 return.
    vieleck->OnOff2Speed->click();
    EXPECT_EQ(r.tt, 0.0);
    EXPECT_TRUE(vieleck->Zeilen[3].Seite->isVisible());
    EXPECT_TRUE(vieleck->Zeilen[1].Winkel->isVisible());
}

TEST_F(Vieleckdialog, DamagedCornerCountShowsAsTheNearestOffered)
{
    // The list offers 3 to 8 corners at index 0 to 5. A count outside that range is shown at the
    // nearer end: 20 as 8 corners, index 5, and -3 as 3 corners, index 0.
    Vielecke[30].ecken = 20;
    vieleck->show();
    vieleck->zeige(1);
    EXPECT_EQ(vieleck->ComboBox2->currentIndex(), 5);
    EXPECT_TRUE(vieleck->Zeilen[8].X->isVisible());
    Vielecke[30].ecken = -3;
    vieleck->zeige(1);
    EXPECT_EQ(vieleck->ComboBox2->currentIndex(), 0);
    EXPECT_FALSE(vieleck->Zeilen[4].X->isVisible());
}

TEST_F(Vieleckdialog, TabCaptionsNameTheFiguresThePainterDrew)
{
    Vielecke[32].ecken = 5;
    // Set by hand in place of the painter. Record 32 is tab index 2 and caption number 3; record
    // 33 counts as not drawn and shows its bare number.
    Vielecke[32].Figurgezeichnet = true;
    Vielecke[33].Figurgezeichnet = false;
    vieleck->zeige(1);
    EXPECT_EQ(vieleck->TabControl1->tabText(2), QStringLiteral("3. Fünfeck"));
    EXPECT_EQ(vieleck->TabControl1->tabText(3), QStringLiteral("4."));
    }

TEST_F(Vieleckdialog, ShowTogglesAndFormButtonsWriteTheRecord)
{
    TVieleck &r = Vielecke[30];
    // The clicks alternate the corner's fuell between 0, hidden, and 5, shown.
    vieleck->Zeilen[2].Zeigen->click();
    EXPECT_EQ(r.Punkt[2].fuell, 0);
    vieleck->Zeilen[2].Zeigen->click();
    EXPECT_EQ(r.Punkt[2].fuell, 5);
    // Variant I starts with the angle marks hidden: the master toggle shows all eight, then
    // hides them again.
    ASSERT_TRUE(vieleck->SpeedButton37->isChecked());
    vieleck->SpeedButton37->click();
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(r.Winkel[k].fuell, 5) << k;
    vieleck->SpeedButton37->click();
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(r.Winkel[k].fuell, 0) << k;
    // Reaches 12 points of the record, more than the 8 corners the list can offer, so points
    // without a row are changed too.
    vieleck->SpeedButton2->click();
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(r.Punkt[k].Ort, 2) << k;
    // The stored value is the button's index plus 1: Striche[2] gives art2 = 3 for the angle of
    // row 3.
    vieleck->Zeilen[3].Striche[2]->click();
    EXPECT_EQ(r.Winkel[3].art2, 3);
    vieleck->SpeedButton19->click();
    EXPECT_EQ(r.Mode, 0);
    // The eraser empties the texts in Beschriftung and leaves the corner names alone.
    vieleck->SpeedButtonEraser2->click();
    EXPECT_TRUE(r.Beschriftung[1].isEmpty());
    EXPECT_EQ(r.Punkt[1].Text, QStringLiteral("A"));
}

TEST_F(Vieleckdialog, ResetOfAllPolygonsGivesThePolygonToolItsSixCorners)
{
    Graphik->Punktezahl = 3;
    // Index 31 is cleared by the polygons' reset and 21 by the quadrilaterals', so each dialog's
    // reset must leave the other mark standing.
    Graphik->VieleckS[31] = 1;
    Graphik->VieleckS[21] = 1;
    // Resetting the current record alone already takes Punktezahl from 3 to 6 but clears no mark;
    // that is left to the reset of all polygons.
    vieleck->SpeedButton20->click();
    EXPECT_EQ(Graphik->Punktezahl, 6);
    EXPECT_EQ(Graphik->VieleckS[31], 1) << "the current record's reset keeps the mark";
    vieleck->Speedbutton100->click();
    EXPECT_EQ(Graphik->VieleckS[31], 0);
    EXPECT_EQ(Graphik->VieleckS[21], 1);

    // The quadrilaterals' reset clears their marks and leaves the tool's count.
    Graphik->Punktezahl = 4;
    viereck->Speedbutton100->click();
    EXPECT_EQ(Graphik->VieleckS[21], 0);
    EXPECT_EQ(Graphik->Punktezahl, 4);
}

TEST_F(Vieleckdialog, QuadrilateralResetAndDiagonals)
{
    viereck->geklickt = true;
    // In the quadrilateral dialog tab n is record 19 + n, here 23.
    Reiter(*viereck, 4);
    TVieleck &r = Vielecke[23];
    r.Punkt[6].xStr = QStringLiteral("9");
    r.Farbe9 = 0x123456;
    r.diag1 = true;
    // The reset restores colour, diagonals and corner count, but corner 6 lies outside the four of
    // a quadrilateral and keeps its 9.
    viereck->SpeedButton20->click();
    EXPECT_EQ(r.ecken, 4);
    EXPECT_EQ(r.Farbe9, TColor(0xFF0000));
    EXPECT_EQ(r.ArtDiag, 0);
    EXPECT_TRUE(viereck->SpeedButton129->isChecked());
    EXPECT_TRUE(viereck->SpeedButton128->isChecked());
    EXPECT_EQ(r.Punkt[6].xStr, QStringLiteral("9"));
    EXPECT_EQ(GibHinweisText(viereck->SpeedButton20), QStringLiteral("4. Viereck|Reset"));
    EXPECT_EQ(GibHinweisText(viereck->SpeedButton19), QStringLiteral("4. Viereck|Zeigen"));

    // The diag flags are inverted against their buttons. Both buttons are checked after the reset,
    // so this click unchecks one and sets diag1 to true, while diag2 stays false.
    viereck->SpeedButton129->click();
    EXPECT_TRUE(r.diag1);
    EXPECT_FALSE(r.diag2);
    viereck->ComboBox20->setCurrentIndex(3);
    emit viereck->ComboBox20->activated(3);
    EXPECT_EQ(r.ArtDiag, 3);
    EXPECT_FALSE(viereck->GroupBox8a->isVisible());
    // isVisibleTo tells whether the field would appear once the dialog is opened, which this test
    // does not do. Row 5 has to be out, as the figure has four corners.
    EXPECT_FALSE(viereck->Zeilen[5].X->isVisibleTo(viereck.get()));
}

TEST_F(Vieleckdialog, LayoutSwitchShowsTheAngleGroupAndKeepsTheButtonsInside)
{
    // Both dialogs are handled through their base class and go from the small layout to the large
    // one, so the rules below are checked four times.
    for (TVieleckDlg *d : {static_cast<TVieleckDlg *>(vieleck.get()), static_cast<TVieleckDlg *>(viereck.get())}) {
        d->show();
        for (bool gross : {false, true}) {
            d->anzeige(gross);
            EXPECT_EQ(d->GroupBox4->isVisible(), gross);
            EXPECT_EQ(d->SpeedButton126->isChecked(), gross);
            EXPECT_EQ(d->SpeedButton126->text(), Sprachtext(gross ? 2078 : 2077));
            const QRect tab = d->TabControl1->geometry();
            // The OK button ends flush with the tab bar in either layout, and the bar has to fit
            // into the dialog's width.
            EXPECT_EQ(d->OKBtn->geometry().right(), tab.right());
            EXPECT_LE(tab.right(), d->width());
            // The group boxes stand side by side, the bottom buttons in one row without overlap.
            EXPECT_LE(d->GroupBox2->geometry().right(), d->GroupBox7->x());
            EXPECT_LT(d->TrackBar2->geometry().right(), d->SpeedButton127->x());
            EXPECT_LT(d->SpeedButton127->geometry().right(), d->Speedbutton100->x());
            EXPECT_LT(d->GroupBox1->geometry().bottom(), d->OKBtn->y());
            EXPECT_LT(d->PGroupBox5->geometry().bottom(), d->OKBtn->y());
        }
    }
}

TEST_F(Vieleckdialog, InfoTableFollowsTheFigureShown)
{
    vieleck->geklickt = true;
    TVieleck &r = Vielecke[30];
    r.ecken = 3;
    r.Punkt[1].xStr = QStringLiteral("0");
    r.Punkt[1].yStr = QStringLiteral("0");
    r.Figurgezeichnet = true;
    // zeige hands the record on to the table, here 30 for tab 1. One heading column and three
    // corners make 4 columns.
    vieleck->zeige(1);
    EXPECT_EQ(tabelle->merkeVieleck, 30);
    EXPECT_EQ(tabelle->StringGrid1->columnCount(), 4);
    EXPECT_EQ(tabelle->StringGrid1->item(0, 1)->text(), QStringLiteral("Dreieck"));
    EXPECT_EQ(tabelle->StringGrid1->item(1, 1)->text(), QStringLiteral("A(0|0)"));

    // Cells are joined by tabs and rows end in CR LF. Empty cells are kept, so the columns stay in
    // line when pasted.
    tabelle->SpeedButton3Click();
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("Form\tDreieck\t\t\r\nPunkte\tA(0|0)\t")));

    // The table goes up to 12 corners: a count of 20 gives 1 + 12 = 13 columns, and the form gets
    // no name.
    r.ecken = 20;
    tabelle->beschriftung(30);
    EXPECT_EQ(tabelle->StringGrid1->columnCount(), 13);
    EXPECT_EQ(tabelle->StringGrid1->item(0, 1)->text(), QString());
    // 99 is not taken as a record number, and the table goes on remembering 30.
    tabelle->beschriftung(99);
    EXPECT_EQ(tabelle->merkeVieleck, 30);
}

TEST_F(Vieleckdialog, InfoButtonAndMenuItemShowTheTable)
{
    ASSERT_TRUE(Form1 && Form1->MainMenu);
    // Has to run before findChild, which looks for the item by its object name.
    ErzeugeInfotabellenmenue(*Form1);
    QAction *haken = Form1->findChild<QAction *>(QStringLiteral("InfotabelleGeometrie1"));
    ASSERT_TRUE(haken);
    vieleck->SpeedButton127->click();
    EXPECT_TRUE(tabelle->isVisible());
    EXPECT_TRUE(haken->isChecked());
    haken->trigger();
    EXPECT_FALSE(tabelle->isVisible());
    EXPECT_FALSE(haken->isChecked());

    const QString zustand = Form1->Zustand;
    // In this state of the main window the table must not open. trigger() toggles a checkable
    // action before its handler runs, so the check mark has to be taken back to match the hidden
    // table.
    Form1->Zustand = QStringLiteral(" Taschenrechner ");
    haken->trigger();
    EXPECT_FALSE(tabelle->isVisible());
    EXPECT_FALSE(haken->isChecked());
    Form1->Zustand = zustand;
    haken->trigger();
    EXPECT_TRUE(tabelle->isVisible());
    // Closing the window directly, past the menu, must clear the check mark as well.
    tabelle->close();
    EXPECT_FALSE(haken->isChecked());
}

TEST_F(Vieleckdialog, DrawnPolygonIsCaptionedAfterThePainterDrewIt)
{
    vieleck->geklickt = true;
    Reiter(*vieleck, 3);
    // Index 2 means 5 corners; tab 3 is record 32.
    vieleck->ComboBox2->setCurrentIndex(2);
    emit vieleck->ComboBox2->activated(2);
    // The array counts from 0 and the rows from 1, hence k - 1 below. A and B lie 2 apart on the x
    // axis, which gives the table's text a = 2.
    const char *ecken[][2] = {{"0", "0"}, {"2", "0"}, {"3", "2"}, {"1", "3"}, {"-1", "2"}};
    for (int k = 1; k <= 5; ++k) {
        Ersetze(vieleck->Zeilen[k].X, QLatin1String(ecken[k - 1][0]));
        Ersetze(vieleck->Zeilen[k].Y, QLatin1String(ecken[k - 1][1]));
    }
    // Here the painter itself sets the flag. It can draw the pentagon only when the last
    // coordinate has been entered, so the caption must be renewed after the drawing and not before
    // it.
    EXPECT_TRUE(Vielecke[32].Figurgezeichnet);
    EXPECT_EQ(vieleck->TabControl1->tabText(2), QStringLiteral("3. Fünfeck"));
    EXPECT_EQ(tabelle->StringGrid1->item(1, 3)->text(), QStringLiteral("C(3|2)"));
    EXPECT_EQ(tabelle->StringGrid1->item(2, 1)->text(), QStringLiteral("a = 2"));

    // An unreadable corner: the painter cannot draw it and the caption falls back.
    Ersetze(vieleck->Zeilen[2].X, QStringLiteral("x"));
    EXPECT_EQ(Vielecke[32].Punkt[2].xStr, QStringLiteral("x"));
    EXPECT_FALSE(Vielecke[32].Figurgezeichnet);
    EXPECT_EQ(vieleck->TabControl1->tabText(2), QStringLiteral("3."));
}

} // namespace
