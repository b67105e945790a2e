/*
 * Checks the label dialog against the global document it edits. The fixture saves the document and
 * the function store, builds both windows and the dialog, and puts the globals back afterwards.
 * Most tests click a widget or call its handler, then read the result from the label records, the
 * axis records or the graph window. Others go the opposite way: they write records first, call
 * zeigeBeschr and look at the widgets. Two tests at the start need no window and check only the
 * default label record and the parsing of start values.
 */
#include "support/both_windows.h"
#include "axes/axis_panels.h"
#include "document/document_globals.h"
#include "functions/edit_colors.h"
#include "functions/function_rows.h"
#include "shell/help_link.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "platform/fonts.h"
#include "shell/services.h"
#include "windows/graph_window.h"
#include "windows/label_dialog.h"
#include "windows/unit_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QUrl>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QLineEdit>
#include <QTabBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <numbers>

namespace {

// Background that an edit must show after its text was refused. The tests check it together with
// the document value, which has to keep its last accepted state.
constexpr TColor kRosa = 0xC8E6FF;

// Labels are numbered from 1 with nine to a page, so the page is (n - 1) / 9 and the row (n - 1) %
// 9. Label 27 gives page 2 and row 8, hence ortx 2.1 + 2 = 4.1 and orty 0.4 + 8 = 8.4.
TEST(Beschriftungsvorgaben, LabelsStartOnTheirPageAndRow)
{
    const TBeschrift eins = StandardBeschriftung(1, 7, false);
    EXPECT_DOUBLE_EQ(eins.ortx, 2.1);
    EXPECT_DOUBLE_EQ(eins.orty, 0.4);
    EXPECT_DOUBLE_EQ(eins.kortx, 0.6);
    // korty is measured down from the second argument, the top edge of the graph, at 0.9 per row:
    // 7 + 0.7 - 0.9 = 6.8 for the first row. The ninth row subtracts 9 * 0.9 = 8.1.
    EXPECT_DOUBLE_EQ(eins.korty, 6.8);
    EXPECT_EQ(eins.Schrift.size, 12);
    EXPECT_EQ(eins.Schrift.name, QStringLiteral("Tahoma"));
    EXPECT_TRUE(eins.vorne);
    EXPECT_TRUE(eins.verschiebbar);
    EXPECT_EQ(eins.Art, -1);
    const TBeschrift zehn = StandardBeschriftung(10, 7, true);
    EXPECT_DOUBLE_EQ(zehn.ortx, 3.1);
    EXPECT_DOUBLE_EQ(zehn.orty, 0.4);
    // The third argument changes the font name and leaves the position rule alone: label 10 is row
    // 0 of page 1, so only ortx grows by 1 against label 1.
    EXPECT_EQ(zehn.Schrift.name, QStringLiteral("Arial"));
    const TBeschrift letzte = StandardBeschriftung(27, 3, false);
    EXPECT_DOUBLE_EQ(letzte.ortx, 4.1);
    EXPECT_DOUBLE_EQ(letzte.orty, 8.4);
    EXPECT_DOUBLE_EQ(letzte.korty, 3 + 0.7 - 8.1);
    // Fields the dialog does not edit stay.
    TBeschrift alt;
    alt.Text = QStringLiteral("weg");
    alt.Farbe1 = 0x123456;
    alt.Rahmen = 3;
    // With an old record as fourth argument the defaults are laid over it: the text is cleared,
    // while colour and frame come through unchanged.
    const TBeschrift neu = StandardBeschriftung(2, 7, false, alt);
    EXPECT_TRUE(neu.Text.isEmpty());
    EXPECT_EQ(neu.Farbe1, 0x123456u);
    EXPECT_EQ(neu.Rahmen, 3);
}

// The limit is inclusive on both sides and is passed by the caller, so 100000000 is fine under its
// own limit although it would fail under the smaller one. Decimals, names and empty text give no
// value at all rather than 0.
TEST(Beschriftungsvorgaben, StartValuesKeepToTheirLimits)
{
    EXPECT_EQ(LiesStartwert(QStringLiteral("9999999"), 10000000), 9999999);
    EXPECT_EQ(LiesStartwert(QStringLiteral("-10000000"), 10000000), -10000000);
    for (const char *text : {"10000001", "-10000001", "1,5", "Pi", ""})
        EXPECT_FALSE(LiesStartwert(QString::fromLatin1(text), 10000000).has_value()) << text;
    EXPECT_EQ(LiesStartwert(QStringLiteral("100000000"), 100000000), 100000000);
}

// Shared set-up for the dialog tests. The document and the function store are globals, so each
// test works on them directly and the copies held here keep its changes from reaching the next
// test.
class Beschriftungsfenster : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LoadApplicationFonts();
        // The copies are taken before the windows and the dialog exist, so that whatever those
        // write into the globals while being built is undone as well.
        gesichert_ = Dokument;
        funktionen_ = Funktionsspeicher;
        ErzeugeBeideFenster(true);
        // The pointer from new is dropped on purpose: the dialog is reached through the global
        // BeschriftungDlg, which the next line already uses. The windows come first because the
        // dialog's handlers work on Graphik.
        new TBeschriftungDlg;
        BeschriftungDlg->FormCreate(BeschriftungDlg);
    }
    void TearDown() override
    {
        // The dialog goes before the windows it works on, and the globals are restored only when
        // no window is left that could still write to them.
        delete BeschriftungDlg;
        // No test has to create the unit dialogs, since delete on a null pointer does nothing.
        delete EinheitXDlg;
        delete EinheitYDlg;
        LoescheBeideFenster();
        Dokument = gesichert_;
        Funktionsspeicher = funktionen_;
        // Takes out the message handler a test may have installed, because such a handler refers
        // to a local list of that test.
        SetzeInfoAnzeige({});
    }
    TDokument gesichert_;
    TFunktionenArray funktionen_;
};

// The open page decides which record a row writes to: with tab index 1, row r belongs to label 9 +
// r, so row 1 edits label 10 and leaves label 1 empty.
TEST_F(Beschriftungsfenster, RowsEditTheLabelsOfTheirPage)
{
    TBeschriftungDlg &d = *BeschriftungDlg;
    d.TabControl1->setCurrentIndex(1);
    d.TextEdits[1]->setText(QStringLiteral("A<t>1</t>"));
    EXPECT_EQ(Beschriftungen[10].Text, QStringLiteral("A<t>1</t>"));
    EXPECT_TRUE(Beschriftungen[1].Text.isEmpty());
    d.Zeig[2]->click();
    EXPECT_EQ(Beschriftungen[11].id, 1);
    d.HintergrundWeiss[3]->click();
    EXPECT_FALSE(Beschriftungen[12].vorne);
    d.Groessen[1]->setCurrentIndex(14);
    // The handler is called directly after the index is set, so the check does not depend on which
    // combo box signal a change made by code sends out. Its argument is the row, not the label
    // number.
    d.ComboBox2Change(1);
    EXPECT_EQ(Beschriftungen[10].Schrift.size, 36);
    // Clearing a row resets the whole record of label 10 to its defaults, size 12 included, and
    // also empties the edit on screen.
    d.SpeedButton5Click(1);
    EXPECT_TRUE(Beschriftungen[10].Text.isEmpty());
    EXPECT_EQ(Beschriftungen[10].Schrift.size, 12);
    EXPECT_TRUE(d.TextEdits[1]->text().isEmpty());
}

TEST_F(Beschriftungsfenster, ServicesRefillAndReset)
{
    // The service table is global and not covered by the fixture, so the test keeps its own copy
    // and writes it back at the end.
    const TDienste gesichert = Dienste();
    InstalliereBeschriftungsdienste();
    Beschriftungen[3].Text = QStringLiteral("aus Datei");
    Rufe(Dienste().BeschriftungDlg_zeigeBeschr);
    EXPECT_EQ(BeschriftungDlg->TextEdits[3]->text(), QStringLiteral("aus Datei"));
    // The reset must use the current top edge: with v1 = 5 label 1 lands at 5 + 0.7 - 0.9 = 4.8.
    Graphik->v1 = 5;
    Rufe(Dienste().BeschriftungDlg_SpeedButton100Click);
    EXPECT_TRUE(Beschriftungen[3].Text.isEmpty());
    EXPECT_DOUBLE_EQ(Beschriftungen[1].korty, 5 + 0.7 - 0.9);
    BeschriftungDlg->TabControl1->setCurrentIndex(3);
    // isVisibleTo asks whether the panel would show if the dialog did, so the check works although
    // the dialog was never opened.
    EXPECT_TRUE(BeschriftungDlg->Panel1->isVisibleTo(BeschriftungDlg));
    EXPECT_FALSE(BeschriftungDlg->Panel2->isVisibleTo(BeschriftungDlg));
    Dienste() = gesichert;
}

// A start value moves the window of the axis without resizing it: the opposite edge shifts by the
// same amount. The accepted value is also stored in v22D or u12D.
TEST_F(Beschriftungsfenster, StartValuesMoveTheAxesAndAreRecordedForTheModule)
{
    TBeschriftungDlg &d = *BeschriftungDlg;
    TGraphik &g = *Graphik;
    const int hoehe = g.v1 - g.v2;
    d.Starty->setText(QStringLiteral("9999999"));
    d.StartyChange(d.Starty);
    EXPECT_EQ(g.v2, 9999999);
    EXPECT_EQ(g.v1, 9999999 + hoehe);
    EXPECT_EQ(g.v22D, 9999999);
    // One above the limit of 10000000: the edit turns to the refusal colour and the axis stays at
    // the last accepted value.
    d.Starty->setText(QStringLiteral("10000001"));
    d.StartyChange(d.Starty);
    EXPECT_EQ(GibHintergrund(d.Starty), kRosa);
    EXPECT_EQ(g.v2, 9999999);

    const int breite = g.u2 - g.u1;
    d.Startx->setText(QStringLiteral("-3"));
    d.StartxChange(d.Startx);
    EXPECT_EQ(g.u1, -3);
    EXPECT_EQ(g.u2, -3 + breite);
    EXPECT_EQ(g.u12D, -3);
}

// Achsen[0] is the x axis and Achsen[1] the y axis. Their switches write into shared records, and
// the graph window's boxes CB3 and CB4 sum up both axes, so each is ticked while at least one axis
// has the item showing.
TEST_F(Beschriftungsfenster, AxisSwitchesHideAxesAndNumbersAndKeepTheGraphWindowBoxesInStep)
{
    TBeschriftungDlg &d = *BeschriftungDlg;
    TGraphik &g = *Graphik;
    // Set before the refill because the handlers read this flag; it is off after FormCreate.
    d.geklickt = true;
    d.zeigeBeschr();
    auto &x = d.Achsen[0];
    auto &y = d.Achsen[1];

    // Hiding both axes unticks the axes box of the graph window; showing one ticks it again.
    x.sicht->click();
    EXPECT_EQ(Achsenbeschriftungen[1].id, 0);
    EXPECT_FALSE(g.sichtx->isChecked());
    EXPECT_TRUE(g.CB3->isChecked());
    EXPECT_FALSE(x.Titelgruppe->isVisibleTo(d.Panel1));
    y.sicht->click();
    EXPECT_FALSE(g.CB3->isChecked());
    x.sicht->click();
    EXPECT_EQ(Achsenbeschriftungen[1].id, 1);
    EXPECT_TRUE(g.CB3->isChecked());
    EXPECT_TRUE(x.Titelgruppe->isVisibleTo(d.Panel1));

    // Numbers above the x axis are hidden as 11 and come back as 1; "skaliert" is off only
    // while both number sets are hidden; the tick box appears while the numbers are hidden.
    x.Zahlenort[1]->click();
    EXPECT_EQ(Ellipsen[15].j, 1);
    x.Stopcheck->click();
    // Hiding adds 10 to the place code instead of overwriting it, so the chosen place is
    // remembered: 1 becomes 11 and returns to 1. On the y side the code in k ends at 10, the
    // hidden form of 0.
    EXPECT_EQ(Ellipsen[15].j, 11);
    EXPECT_TRUE(x.Stop->isChecked());
    EXPECT_TRUE(x.Striche->isVisibleTo(d.Panel1));
    EXPECT_FALSE(x.Zahlengruppe->isVisibleTo(d.Panel1));
    EXPECT_TRUE(g.CB4->isChecked());
    y.Stopcheck->click();
    EXPECT_EQ(Ellipsen[15].k, 10);
    EXPECT_FALSE(g.CB4->isChecked());
    x.Striche->click();
    EXPECT_EQ(Achsenbeschriftungen[1].Art, 1);
    x.Stopcheck->click();
    EXPECT_EQ(Ellipsen[15].j, 1);
    EXPECT_TRUE(g.CB4->isChecked());
    EXPECT_FALSE(x.Striche->isVisibleTo(d.Panel1));
}

// With an axis page of the graph window open, the dialog's "Zahlen", "Striche" and place
// buttons set their twins on that page: checked alike, "Striche" shown while the numbers are
// hidden, "Zahlen" hidden with the axis.
TEST_F(Beschriftungsfenster, AxisPageSwitchesSetTheirTwinsOnTheOpenAxisPageOfTheGraphWindow)
{
    TBeschriftungDlg &d = *BeschriftungDlg;
    TGraphik &g = *Graphik;
    d.geklickt = true;
    d.zeigeBeschr();
    auto *leiste = g.Troupbox1->findChild<QTabBar *>(QStringLiteral("Troupbox1Seiten"));
    ASSERT_TRUE(leiste);
    // ASSERT_TRUE can only be used in a function returning void, so the lambda just records a
    // missing button and returns null. The callers stop the test before using the pointer.
    const auto zwilling = [&g](const char *name) {
        auto *k = g.Troupbox1->findChild<QAbstractButton *>(QLatin1String(name));
        EXPECT_TRUE(k) << name;
        return k;
    };
    for (int h = 0; h < 2; ++h) {
        const bool y = h == 1;
        auto &a = d.Achsen[std::size_t(h)];
        // The axis pages follow a first page at index 0, so axis h sits at h + 1. The page has to
        // be open, since the checks below concern what is showing on it.
        leiste->setCurrentIndex(h + 1);
        QWidget *seite = g.Troupbox1->findChild<QWidget *>(QLatin1String(y ? "TabAchs2" : "TabAchs1"));
        ASSERT_TRUE(seite && seite->isVisibleTo(g.Troupbox1));
        QAbstractButton *zahlen = zwilling(y ? "stopycheck" : "Stopxcheck");
        QAbstractButton *striche = zwilling(y ? "Stricheycheck" : "StrichexCheck");
        ASSERT_TRUE(zahlen && striche);
        const struct
        {
            QAbstractButton *knopf;
            // Object name of the matching button on the graph window. In each pair the button at
            // index 1 is clicked before the one at index 0, so the second click has to move the
            // check back.
            const char *zwilling;
        } orte[] = {{a.Titelort[1], y ? "SpeedButton153" : "SpeedButton141"},
                    {a.Titelort[0], y ? "SpeedButton152" : "SpeedButton139"},
                    {a.Zahlenort[1], y ? "SpeedButton147" : "SpeedButton144"},
                    {a.Zahlenort[0], y ? "SpeedButton148" : "SpeedButton145"}};
        for (const auto &o : orte) {
            o.knopf->click();
            QAbstractButton *z = zwilling(o.zwilling);
            ASSERT_TRUE(z);
            EXPECT_TRUE(z->isChecked()) << o.zwilling;
        }
        // Numbers off: the twin unticked, "Striche" shown beside it on the page and ticked
        // with the dialog's box.
        a.Stopcheck->click();
        EXPECT_FALSE(zahlen->isChecked()) << y;
        EXPECT_TRUE(striche->isVisibleTo(seite)) << y;
        // geometry() is relative to the parent widget, so this comparison relies on both boxes
        // having the same parent.
        EXPECT_FALSE(striche->geometry().intersects(zahlen->geometry())) << y;
        a.Striche->click();
        EXPECT_TRUE(striche->isChecked()) << y;
        a.Striche->click();
        // The axis hidden: neither box shows; shown again with its numbers.
        a.sicht->click();
        EXPECT_FALSE(zahlen->isVisibleTo(seite)) << y;
        EXPECT_FALSE(striche->isVisibleTo(seite)) << y;
        // The numbers were still switched off when the axis was hidden, so showing the axis is not
        // enough; the extra click on Stopcheck brings them back.
        a.sicht->click();
        a.Stopcheck->click();
        EXPECT_TRUE(zahlen->isChecked()) << y;
        EXPECT_TRUE(zahlen->isVisibleTo(seite)) << y;
        EXPECT_FALSE(striche->isVisibleTo(seite)) << y;
    }
    leiste->setCurrentIndex(0);
}

// The axis records come in pairs: Achsenbeschriftungen 1 and 2 hold the captions of x and y, 3 and
// 4 their numbers. The caption place is split over two records: Achsenreserve 13 and 14 flag the
// third button, Ellipsen[16] tells the other two apart by j for x and k for y.
TEST_F(Beschriftungsfenster, CaptionPlacesFontsAndSpacingGoIntoTheAxisRecords)
{
    TBeschriftungDlg &d = *BeschriftungDlg;
    d.geklickt = true;
    d.zeigeBeschr();
    auto &x = d.Achsen[0];
    auto &y = d.Achsen[1];

    x.Titelort[2]->click(); // "Mitte": bold, centred below
    EXPECT_EQ(Achsenreserve[13].Art, 1);
    EXPECT_TRUE(Achsenbeschriftungen[1].Schrift.style & fsBold);
    x.Titelort[0]->click(); // "oben": regular again
    EXPECT_EQ(Achsenreserve[13].Art, 0);
    EXPECT_EQ(Ellipsen[16].j, 0);
    EXPECT_FALSE(Achsenbeschriftungen[1].Schrift.style & fsBold);
    y.Titelort[1]->click(); // "links"
    EXPECT_EQ(Ellipsen[16].k, 1);
    y.Titelort[2]->click(); // "hoch"
    EXPECT_EQ(Achsenreserve[14].Art, 1);

    y.Titel->setText(QStringLiteral("P(X=k)"));
    EXPECT_EQ(Achsenbeschriftungen[2].Text, QStringLiteral("P(X=k)"));
    x.ZahlenGroesse->setCurrentIndex(5);
    // The argument is the index of the axis record, here 3 for the x numbers, not a row or an
    // axis.
    d.AchsenGroesseChange(3);
    EXPECT_EQ(Achsenbeschriftungen[3].Schrift.size, 12);
    y.ZahlenHG->click();
    EXPECT_FALSE(Achsenbeschriftungen[4].vorne);
    y.Zeige0->click();
    EXPECT_EQ(Achsenbeschriftungen[4].Rahmen, 0);
    y.Abstand[4]->click();
    EXPECT_EQ(Achsenbeschriftungen[4].Art, 4);

    // The refill shows what a document brings; a size outside the list shows "**p".
    Achsenbeschriftungen[3].Art = 3;
    // 13 is not offered by the list, so the box falls back to entry 0, while the record is free to
    // hold such a size.
    Achsenbeschriftungen[3].Schrift.size = 13;
    Achsenbeschriftungen[1].Text = QStringLiteral("t");
    // Both parts of the y caption place have to be 0 for the first button to be the checked one.
    Achsenreserve[14].Art = 0;
    Ellipsen[16].k = 0;
    d.zeigeBeschr();
    EXPECT_TRUE(x.Abstand[3]->isChecked());
    EXPECT_EQ(x.ZahlenGroesse->currentIndex(), 0);
    EXPECT_EQ(x.Titel->text(), QStringLiteral("t"));
    EXPECT_TRUE(y.Titelort[0]->isChecked());
}

// The reset button works on the kind of page that is open. On the axis page it restores captions,
// number sizes and places, and label 2 must survive; on a label page the same reset clears the
// labels.
TEST_F(Beschriftungsfenster, ResetOnTheAxisPageNamesTheAxesByTheModule)
{
    TBeschriftungDlg &d = *BeschriftungDlg;
    d.TabControl1->setCurrentIndex(3);
    Achsenbeschriftungen[1].Text = QStringLiteral("Zeit");
    Achsenbeschriftungen[3].Schrift.size = 20;
    Ellipsen[15].j = 11;
    Beschriftungen[2].Text = QStringLiteral("bleibt");
    d.SpeedButton100->click();
    EXPECT_EQ(Achsenbeschriftungen[1].Text, QStringLiteral("x"));
    EXPECT_EQ(Achsenbeschriftungen[3].Schrift.size, 10);
    // 11 means hidden numbers at place 1, so the reset to 0 both shows them again and forgets the
    // place, and the box has to follow.
    EXPECT_EQ(Ellipsen[15].j, 0);
    EXPECT_TRUE(d.Achsen[0].Stopcheck->isChecked());
    EXPECT_EQ(Beschriftungen[2].Text, QStringLiteral("bleibt")); // the labels stay
    EXPECT_EQ(d.Achsen[0].Titel->text(), QStringLiteral("x"));
}

// A unit may be typed as an expression, and the slider follows the class it falls into: pi/2 sets
// position 3, 3 sets position 4. TrackBar2 belongs to x and TrackBar1 to y. Zero, negative and
// unreadable text leaves the factor as it was.
TEST_F(Beschriftungsfenster, UnitEditsClassifyAndRefuseLikeTheUnitDialogs)
{
    TBeschriftungDlg &d = *BeschriftungDlg;
    TGraphik &g = *Graphik;
    d.Edit->setText(QStringLiteral("pi/2"));
    d.EditChange(d.Edit);
    EXPECT_DOUBLE_EQ(g.faktor, std::numbers::pi / 2);
    EXPECT_EQ(g.TrackBar2->value(), 3);
    for (const char *falsch : {"0", "-2", "abc"}) {
        d.Edit->setText(QString::fromLatin1(falsch));
        d.EditChange(d.Edit);
        EXPECT_EQ(GibHintergrund(d.Edit), kRosa) << falsch;
        EXPECT_DOUBLE_EQ(g.faktor, std::numbers::pi / 2) << falsch;
    }
    d.Edity->setText(QStringLiteral("3"));
    d.EdityChange(d.Edity);
    EXPECT_DOUBLE_EQ(g.faktory, 3);
    EXPECT_EQ(g.TrackBar1->value(), 4);

    // A new x unit typed here refills the value table; a refused one does not.
    int tabellen = 0;
    // Puts a counter in place of the value table service for the rest of this test. The check asks
    // for more than zero calls, so one edit may trigger several.
    TDienstErsatz<void()> tabelle(&TDienste::Form2_Wertetabelle, [&tabellen] { ++tabellen; });
    d.Edit->setText(QStringLiteral("2"));
    d.EditChange(d.Edit);
    EXPECT_GT(tabellen, 0);
    tabellen = 0;
    d.Edit->setText(QStringLiteral("abc"));
    d.EditChange(d.Edit);
    EXPECT_EQ(tabellen, 0);
}

TEST_F(Beschriftungsfenster, LogSwitchShowsItsPanelsAndIsRefusedForCurves)
{
    TBeschriftungDlg &d = *BeschriftungDlg;
    TGraphik &g = *Graphik;
    QStringList meldungen;
    // Collects messages instead of showing them, so the test can tell a silent switch from a
    // refused one.
    SetzeInfoAnzeige([&](const QString &, const QString &text) { meldungen << text; });
    // All nine rows are made explicit functions first, because a single curve among them is enough
    // to have the switch refused, as the last part shows.
    for (int zeile = 1; zeile <= 9; ++zeile)
        SetzeFunktionsart(zeile, faExplizit);
    auto &y = d.Achsen[1];
    y.cblog->click();
    EXPECT_EQ(Achsenreserve[16].Art, 1);
    EXPECT_TRUE(g.Log1->isChecked());
    EXPECT_TRUE(y.LogPanel->isVisibleTo(d.Panel1));
    EXPECT_FALSE(d.CheckBoxy->isVisibleTo(d.Panel1));
    // Decade 5 cm and exponent -1 put the bottom edge at -6.
    y.Dekade->setCurrentIndex(3);
    // The argument true selects the y axis, in this handler and in StartexponentChange.
    d.DekadeChange(true);
    y.Startexponent->setText(QStringLiteral("-1"));
    d.StartexponentChange(true);
    EXPECT_EQ(g.v2, -6);
    // An exponent of 101 is refused: the edit is coloured and the bottom edge stays where the
    // exponent -1 put it.
    y.Startexponent->setText(QStringLiteral("101"));
    d.StartexponentChange(true);
    EXPECT_EQ(GibHintergrund(y.Startexponent), kRosa);
    EXPECT_EQ(g.v2, -6);
    y.cblog->click();
    EXPECT_EQ(Achsenreserve[16].Art, 0);
    EXPECT_FALSE(y.LogPanel->isVisibleTo(d.Panel1));
    EXPECT_TRUE(meldungen.isEmpty());

    // One parameter curve in row 3 now blocks the switch. The click must be taken back completely:
    // one message, record still 0, box unticked and panel hidden.
    SetzeFunktionsart(3, faParameter);
    d.Achsen[0].cblog->click();
    EXPECT_EQ(meldungen.size(), 1);
    EXPECT_EQ(Achsenreserve[15].Art, 0);
    EXPECT_FALSE(d.Achsen[0].cblog->isChecked());
    EXPECT_FALSE(d.Achsen[0].LogPanel->isVisibleTo(d.Panel1));
}

TEST_F(Beschriftungsfenster, OverMarksKeypadAndSizeButtonsEditTheLabels)
{
    TBeschriftungDlg &d = *BeschriftungDlg;
    d.TabControl1->setCurrentIndex(2);
    // Row 2 of the third page is label 20; a second click takes the mark away, another
    // button of the row replaces it.
    d.Marken[2][0]->click();
    // The mark codes do not follow the button order: buttons 0, 1 and 2 write 10, 30 and 20, and
    // -1 means no mark.
    EXPECT_EQ(Beschriftungen[20].Art, 10);
    d.Marken[2][0]->click();
    EXPECT_EQ(Beschriftungen[20].Art, -1);
    d.Marken[2][2]->click();
    EXPECT_EQ(Beschriftungen[20].Art, 20);
    d.Marken[2][1]->click();
    EXPECT_EQ(Beschriftungen[20].Art, 30);
    EXPECT_FALSE(d.Marken[2][2]->isChecked());
    // The refill reads the mark back from the record, which proves that code 30 leads to button 1
    // again.
    d.zeigeBeschr();
    EXPECT_TRUE(d.Marken[2][1]->isChecked());

    // The keypad replaces the selection of the edit that had the focus last; its delta
    // button writes the increment sign.
    d.TextEdits[3]->setText(QStringLiteral("a x b"));
    // Stands for the focus the edit would have had; the keypad writes into whatever merkobject
    // points to. The selection below covers the single x in the middle.
    d.merkobject = d.TextEdits[3];
    d.TextEdits[3]->setSelection(2, 1);
    d.Tasten[0]->click();
    EXPECT_EQ(Beschriftungen[21].Text, QStringLiteral("a ") + QChar(0x2206) + QStringLiteral(" b"));
    d.Tasten[7]->click(); // "π" at the caret behind the inserted sign
    EXPECT_EQ(Beschriftungen[21].Text, QStringLiteral("a ") + QChar(0x2206) + QStringLiteral("π b"));

    // Smaller on a label page: 8 -> 6 -> 6, 7 -> 5; larger has no bound. On the axis page
    // by one point: 7 -> 6 and it stays.
    Beschriftungen[1].Schrift.size = 8;
    // Labels 1 and 2 lie on the first page while the third is open, so the size buttons act on
    // labels beyond the visible page.
    Beschriftungen[2].Schrift.size = 7;
    d.Pfeil_lClick();
    EXPECT_EQ(Beschriftungen[1].Schrift.size, 6);
    EXPECT_EQ(Beschriftungen[2].Schrift.size, 5);
    d.Pfeil_lClick();
    EXPECT_EQ(Beschriftungen[1].Schrift.size, 6);
    d.Pfeil_rClick();
    EXPECT_EQ(Beschriftungen[1].Schrift.size, 8);
    d.TabControl1->setCurrentIndex(3);
    Achsenbeschriftungen[3].Schrift.size = 7;
    d.Pfeil_lClick();
    d.Pfeil_lClick();
    EXPECT_EQ(Achsenbeschriftungen[3].Schrift.size, 6);
    // The size buttons on the axis page leave the label fonts alone: label 1 keeps the 8 it had
    // before the page change.
    EXPECT_EQ(Beschriftungen[1].Schrift.size, 8);
}

TEST_F(Beschriftungsfenster, AxisKeypadOpensBesideACaptionAndWritesIntoTheCaptionEditedLast)
{
    TBeschriftungDlg &d = *BeschriftungDlg;
    TGraphik &g = *Graphik;
    d.geklickt = true;
    d.TabControl1->setCurrentIndex(3);
    // The dialog is really shown here, as the keypad's visibility and screen position are tested.
    d.show();
    auto &x = d.Achsen[0];
    auto &y = d.Achsen[1];
    const QString xTitel = x.Titel->text();
    ASSERT_EQ(d.Achsentasten.size(), 50u);
    EXPECT_EQ(d.Achsentasten[0]->objectName(), QStringLiteral("BitBtn30"));
    // The keys are numbered in a row from BitBtn30, so the last of 50 is 30 + 49 = 79. Code that
    // looks a key up by name relies on this order.
    EXPECT_EQ(d.Achsentasten[49]->objectName(), QStringLiteral("BitBtn79"));
    EXPECT_EQ(d.merkobject2, x.Titel);

    // The opener beside the y caption makes that caption the target and shows the keypad in
    // the group " Sonderzeichen einfügen " right under itself.
    EXPECT_FALSE(d.Achsentastenfeld->isVisible());
    d.Achsentastenoeffner[1]->click();
    EXPECT_TRUE(d.Achsentastenfeld->isVisible());
    EXPECT_TRUE(d.Achsentastenfeld->findChild<QGroupBox *>(QStringLiteral("GroupBox5")));
    const QPoint unter = d.Achsentastenoeffner[1]->mapToGlobal(QPoint(0, d.Achsentastenoeffner[1]->height()));
    const QRect feld = d.Achsentastenfeld->frameGeometry();
    const QRect schirm = d.Achsentastenfeld->screen()->availableGeometry();
    EXPECT_LE(std::abs(feld.top() - unter.y()), 4);
    // Left-aligned with the opener, unless the screen's right edge holds it back.
    EXPECT_TRUE(std::abs(feld.left() - unter.x()) <= 4 || std::abs(feld.right() - schirm.right()) <= 4)
        << "at " << feld.x() << ", " << feld.width() << " wide, opener at " << unter.x() << ", screen to " << schirm.right();
    EXPECT_EQ(d.merkobject2, y.Titel);
    // The dialog moved (dragged by its title bar): the keypad goes along, under its opener.
    for (const QPoint schritt : {QPoint(40, 30), QPoint(-70, 10)}) {
        d.move(d.pos() + schritt);
        const QPoint jetzt = d.Achsentastenoeffner[1]->mapToGlobal(QPoint(0, d.Achsentastenoeffner[1]->height()));
        EXPECT_EQ(d.Achsentastenfeld->pos(), jetzt) << "left behind at " << d.Achsentastenfeld->x() << ", "
                                                    << d.Achsentastenfeld->y();
    }

    // A symbol replaces the selection, the caret stands behind it, and the caption goes to
    // the graph window. The axis keypad writes the Greek delta and the middle dot.
    y.Titel->setText(QStringLiteral("y in m"));
    // Selects the m at index 5. After its replacement the text is again six characters long and
    // the caret stands at 6, so the next key appends instead of overwriting.
    y.Titel->setSelection(5, 1);
    d.Achsentasten[0]->click();
    EXPECT_EQ(y.Titel->text(), QStringLiteral("y in ") + QChar(0x0394));
    EXPECT_EQ(g.Edit2->text(), y.Titel->text());
    EXPECT_EQ(y.Titel->cursorPosition(), 6);
    d.Achsentasten[28]->click();
    EXPECT_EQ(y.Titel->text(), QStringLiteral("y in ") + QChar(0x0394) + QChar(0x00B7));
    EXPECT_EQ(d.Achsentasten[28]->text(), QString(QChar(0x00B7)));
    d.Achsentasten[3]->click();
    EXPECT_TRUE(g.Edit2->text().endsWith(QStringLiteral("<t>")));
    EXPECT_EQ(x.Titel->text(), xTitel);

    // Entering the x caption makes it the target.
    d.Achsentastenfeld->hide();
    // The focus event is sent by hand, which makes the check independent of whether the window
    // system gives the dialog the focus.
    QFocusEvent hinein(QEvent::FocusIn);
    QCoreApplication::sendEvent(x.Titel, &hinein);
    EXPECT_EQ(d.merkobject2, x.Titel);
    // Moves the caret to the end without selecting, so the symbol is added to the caption and
    // replaces nothing.
    x.Titel->end(false);
    d.BitBtn30Click(QStringLiteral("π"));
    EXPECT_EQ(g.Edit1->text(), xTitel + QStringLiteral("π"));
    d.hide();
}

TEST_F(Beschriftungsfenster, PageAndRowKeysWalkThroughTheLabelPages)
{
    TBeschriftungDlg &d = *BeschriftungDlg;
    // Sends a key press straight to a widget. sendEvent returns only after the event was handled,
    // so the page and focus can be checked on the next line.
    auto taste = [&](QWidget *w, int key) {
        QKeyEvent ereignis(QEvent::KeyPress, key, Qt::NoModifier);
        return QCoreApplication::sendEvent(w, &ereignis) && ereignis.isAccepted();
    };
    d.show();
    // The page keys jump between the label pages and the axis page: from index 0 straight to 3,
    // and back to 0, without stopping at the label pages between.
    taste(d.TextEdits[1], Qt::Key_PageDown);
    EXPECT_EQ(d.TabControl1->currentIndex(), 3);
    taste(d.Edit, Qt::Key_PageUp);
    EXPECT_EQ(d.TabControl1->currentIndex(), 0);

    // Down from row 9 of the last label page wraps to row 1 of the first, refilled.
    Beschriftungen[1].Text = QStringLiteral("erste");
    d.TabControl1->setCurrentIndex(2);
    d.TextEdits[9]->setFocus();
    taste(d.TextEdits[9], Qt::Key_Down);
    EXPECT_EQ(d.TabControl1->currentIndex(), 0);
    // focusWidget() names the child that was last given the focus inside the dialog, even when the
    // dialog is not the active window.
    EXPECT_EQ(d.focusWidget(), d.TextEdits[1]);
    EXPECT_EQ(d.TextEdits[1]->text(), QStringLiteral("erste"));
    // Up from row 1 goes to row 9 of the previous page; within a page one row at a time.
    taste(d.TextEdits[1], Qt::Key_Up);
    EXPECT_EQ(d.TabControl1->currentIndex(), 2);
    EXPECT_EQ(d.focusWidget(), d.TextEdits[9]);
    taste(d.TextEdits[9], Qt::Key_Up);
    EXPECT_EQ(d.focusWidget(), d.TextEdits[8]);
    d.hide();
}

TEST_F(Beschriftungsfenster, HelpOpensThePageOfTheAxisPageOrOfTheModule)
{
    TBeschriftungDlg &d = *BeschriftungDlg;
    const QString basis = Sprachtexte[521];
    Sprachtexte[521] = QStringLiteral("https://hilfe.example.invalid");
    QStringList geoeffnet;
    // Records the addresses instead of opening a browser. The list is local, so the opener is
    // removed again before the test ends.
    SetzeAdressOeffner([&](const QUrl &url) { geoeffnet << url.toString(); });
    auto *hilfe = d.findChild<QPushButton *>(QStringLiteral("BitBtn5"));
    ASSERT_NE(hilfe, nullptr);
    hilfe->click();
    d.TabControl1->setCurrentIndex(3);
    hilfe->click();
    SetzeAdressOeffner(nullptr);
    Sprachtexte[521] = basis;
    // The opener and the base address are put back before this check, because a failing ASSERT
    // leaves the test at once and would skip anything after it.
    ASSERT_EQ(geoeffnet.size(), 2);
    EXPECT_TRUE(geoeffnet[0].endsWith(QStringLiteral("/fb4.html")));
    EXPECT_TRUE(geoeffnet[1].endsWith(QStringLiteral("/bb3.html")));
    EXPECT_TRUE(hilfe->toolTip().isEmpty());
}

TEST_F(Beschriftungsfenster, MoreButtonsOpenTheAxisPageWithTheScaleAndCloseItAgain)
{
    TBeschriftungDlg &d = *BeschriftungDlg;
    TGraphik &g = *Graphik;
    auto *mehr = g.Troupbox2->findChild<QToolButton *>(QStringLiteral("SpeedButton127"));
    ASSERT_NE(mehr, nullptr);
    // Values that differ between the axes, so the texts below show that Startx is filled from u12D
    // and Starty from v22D.
    g.u12D = -7;
    g.v22D = -3;
    mehr->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.geklickt);
    EXPECT_EQ(d.TabControl1->currentIndex(), 3);
    EXPECT_TRUE(d.Panel1->isVisible());
    EXPECT_EQ(d.Startx->text(), QStringLiteral("-7"));
    EXPECT_EQ(d.Starty->text(), QStringLiteral("-3"));
    EXPECT_FALSE(d.Edit->text().isEmpty());
    mehr->click();
    EXPECT_FALSE(d.isVisible());

    // The buttons in the group titles of the pages "x-Achse" and "y-Achse" do the same.
    const struct
    {
        const char *name, *seite;
    } knoepfe[] = {{"SpeedButton138", "TabAchs1"}, {"SpeedButton143", "TabAchs1"},
                   {"SpeedButton137", "TabAchs2"}, {"SpeedButton150", "TabAchs2"}};
    for (const auto &k : knoepfe) {
        auto *knopf = g.Troupbox1->findChild<QToolButton *>(QLatin1String(k.name));
        ASSERT_NE(knopf, nullptr) << k.name;
        EXPECT_TRUE(g.Troupbox1->findChild<QWidget *>(QLatin1String(k.seite))->isAncestorOf(knopf)) << k.name;
        // Moves away from the axis page first; otherwise index 3 could be left over from the
        // previous round instead of being set by the click.
        d.TabControl1->setCurrentIndex(0);
        knopf->click();
        EXPECT_TRUE(d.isVisible()) << k.name;
        EXPECT_EQ(d.TabControl1->currentIndex(), 3) << k.name;
        knopf->click();
        EXPECT_FALSE(d.isVisible()) << k.name;
    }
}

TEST_F(Beschriftungsfenster, OpeningByPropertyArmsTheRedrawsOfTheDialog)
{
    // The main window's button reaches the dialog as a form and sets "geklickt" as a property;
    // the flag the handlers read must take it.
    TBeschriftungDlg &d = *BeschriftungDlg;
    ASSERT_FALSE(d.geklickt);
    // setProperty with a name the class does not declare would merely create a dynamic property
    // and leave the member false. Reading the member afterwards proves that the property and the
    // flag are the same thing.
    d.setProperty("geklickt", true);
    EXPECT_TRUE(d.geklickt);
}

} // namespace
