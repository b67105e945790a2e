// The family parameter dialog and the trace-parameter window.
#include "function_dialogs_fixture.h"

#include "functions/function_input.h"
#include "functions/edit_colors.h"
#include "functions/function_rows.h"
#include "platform/core/number_text.h"
#include "windows/form_shape.h"
#include "windows/unit_dialogs.h"

#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QSlider>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

namespace {

using FamilyDialog = FunctionDialogTest;

// Row 1 as a formula with the parameters a and b, its panel on parameter `reiter`.
void FormelZeile(int reiter)
{
    Form1->Edit1->setText(QStringLiteral("f(x,a,b) = a*x+b"));
    Form1->kbClick(faFesteParameter, Form1);
    Form1->TabSetV->setCurrentIndex(reiter);
    // Called directly as well, because a QTabBar sends no change signal when the index asked for
    // is already the current one, as can happen with tab 0.
    Form1->TabSetVChange(reiter);
}

// The panel is set up before the dialog is shown, so the dialog has to fetch its state on showing.
// The later tab change happens while it is open, and there the dialog has to follow without
// another call.
TEST_F(FamilyDialog, CopiesTheMainPanelWhenShownAndFollowsIt)
{
    FormelZeile(1);
    formel->show();
    EXPECT_EQ(formel->TabSetV->currentIndex(), 1);
    EXPECT_EQ(formel->TabSetV->tabText(0), Form1->TabSetV->tabText(0));
    // Tabs count from 0 in the order of the formula's parameters, so in f(x,a,b) the tab 1 carries
    // b.
    EXPECT_TRUE(formel->TabSetV->tabText(1).startsWith(QStringLiteral("b = ")));
    EXPECT_EQ(formel->Label303->text(), QStringLiteral("b ="));
    EXPECT_FALSE(formel->EditTAkut->isHidden());
    EXPECT_TRUE(formel->EditTakutSh->isHidden());
    EXPECT_TRUE(formel->TrackBar6->isEnabled());
    EXPECT_EQ(formel->TrackBar6->maximum(), Form1->TrackBar6->maximum());
    // An unused slot shows the placeholders and locks the slider.
    Form1->TabSetV->setCurrentIndex(4);
    // The formula has two parameters, on tabs 0 and 1, so tab 4 has no parameter behind it.
    EXPECT_EQ(formel->TabSetV->currentIndex(), 4);
    EXPECT_TRUE(formel->EditTAkut->isHidden());
    EXPECT_FALSE(formel->EvonParameterSh->isHidden());
    EXPECT_FALSE(formel->TrackBar6->isEnabled());
    EXPECT_FALSE(formel->Panel8->isEnabled());
}

// One typed value has to arrive in four places: the main window's edit, the row's stored number
// and the tab captions of both windows.
TEST_F(FamilyDialog, TypedValueReachesTheRowAndBothTabs)
{
    FormelZeile(1);
    // Qt gives the keyboard focus only inside the active window, so the dialog is activated before
    // setFocus.
    Aktiviere(formel.get());
    formel->EditTAkut->setFocus();
    // With everything selected the first key replaces the old value; otherwise 2,5 would be
    // inserted into it at the caret.
    formel->EditTAkut->selectAll();
    Tippe(formel->EditTAkut, QStringLiteral("2,5"));
    EXPECT_EQ(Form1->EditTAkut->text(), QStringLiteral("2,5"));
    // The row counts its parameters from 1, so b on tab 1 is number 2 here. The comma of the text
    // has become the decimal point of the number.
    EXPECT_EQ(Funktionszeilen[1]->GibVakut(2), 2.5);
    EXPECT_EQ(formel->TabSetV->tabText(1), QStringLiteral("b = 2,5"));
    EXPECT_EQ(Form1->TabSetV->tabText(1), QStringLiteral("b = 2,5"));
}

// While beispielmode is set, texts travel only from the main window to the dialog. Once it is
// cleared, the same kind of change in the dialog reaches the main window again.
TEST_F(FamilyDialog, TextsWrittenByAnExampleAreNotCopiedBack)
{
    FormelZeile(0);
    formel->show();
    Form1->beispielmode = true;
    Form1->EvonParameter->setText(QStringLiteral("-3"));
    EXPECT_EQ(formel->EvonParameter->text(), QStringLiteral("-3"));
    formel->EbisParameter->setText(QStringLiteral("9"));
    EXPECT_NE(Form1->EbisParameter->text(), QStringLiteral("9"));
    Form1->beispielmode = false;
    // The value differs from the 9 set above because a QLineEdit reports textChanged only for a
    // real change; setting 9 again would trigger nothing.
    formel->EbisParameter->setText(QStringLiteral("8"));
    EXPECT_EQ(Form1->EbisParameter->text(), QStringLiteral("8"));
}

// The dialog's buttons run the main window's Timer3, and the checked state is kept alike in both
// windows. Both ways of stopping, a press on the slider and closing the dialog, are tried on a
// running animation.
TEST_F(FamilyDialog, GrabbingTheSliderOrClosingStopsTheAnimation)
{
    FormelZeile(0);
    formel->show();
    formel->Speedzurueck->click();
    EXPECT_TRUE(Form1->Timer3->isActive());
    EXPECT_TRUE(Form1->Speedzurueck->isChecked());
    EXPECT_TRUE(formel->Speedzurueck->isChecked());
    // The press is built by hand and sent straight to the slider, with the point given once in the
    // slider's own coordinates and once in screen coordinates.
    QMouseEvent druck(QEvent::MouseButtonPress, QPointF(5, 5), formel->TrackBar6->mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(formel->TrackBar6, &druck);
    EXPECT_FALSE(Form1->Timer3->isActive());
    EXPECT_FALSE(formel->Speedzurueck->isChecked());
    // Closing with the close box: animation stopped, the graph window's button released.
    formel->Speedvor->click();
    // The animation must be running again here, or the check after closing would hold without the
    // close having done anything.
    EXPECT_TRUE(Form1->Timer3->isActive());
    // Qt ignores setChecked on a button that is not checkable, so without this line the button
    // would be released from the start and the last check would prove nothing.
    Graphik->SpeedButton38->setCheckable(true);
    Graphik->SpeedButton38->setChecked(true);
    formel->close();
    EXPECT_FALSE(Form1->Timer3->isActive());
    EXPECT_FALSE(Graphik->SpeedButton38->isChecked());
}

// The opposite direction to following the main panel: changes made in the active dialog move the
// main panel and are stored in the row.
TEST_F(FamilyDialog, TabAndSliderOfTheDialogDriveTheMainPanel)
{
    FormelZeile(0);
    Aktiviere(formel.get());
    formel->TabSetV->setCurrentIndex(1);
    EXPECT_EQ(Form1->TabSetV->currentIndex(), 1);
    EXPECT_EQ(Funktionszeilen[1]->GibTabsetVtabindex(), 1);
    // Two steps up, but never past the end of the slider, which would clamp the value: from 12 of
    // 20 the target is 14, from 19 of 20 it is 20.
    const int ziel = std::min(formel->TrackBar6->maximum(), formel->TrackBar6->value() + 2);
    formel->TrackBar6->setValue(ziel);
    EXPECT_EQ(Form1->TrackBar6->value(), ziel);
    EXPECT_EQ(formel->EditTAkut->text(), Form1->EditTAkut->text());
    // A tab change that is not the user's own in the dialog is not passed on.
    Aktiviere(Graphik);
    // The dialog's index really changes from 1 to 0, yet the main panel stays on 1 because the
    // graph window is now the active one.
    formel->TabSetV->setCurrentIndex(0);
    EXPECT_EQ(Form1->TabSetV->currentIndex(), 1);
}

// Open over an empty row of the formula kind, the dialog shows blank; a formula typed into the
// row then fills it as the main window's panel: the tabs "name = value", the four edits, the
// current value in the row's colour (not the red of its design) and an enabled slider.
TEST_F(FamilyDialog, ShownWhileAFormulaIsTypedItShowsTheRowsParameters)
{
    // Row 2, blue, emptied.
    Form1->ComboBox1->setEditText(QStringLiteral("2."));
    // The text "2." names row 2. The handler is called directly, and the assertion below stops the
    // test if the row did not change.
    Form1->ComboBox1Change(Form1->ComboBox1);
    ASSERT_EQ(Funktionsnummer, 2);
    Form1->Edit1->setText(QString());
    Form1->kbClick(faFesteParameter, Form1);
    formel->show();
    // The blank start is asserted, since a dialog already filled would make the checks after
    // typing worthless. A caption made of spaces counts as blank.
    ASSERT_EQ(formel->TabSetV->tabText(0).trimmed(), QString());
    ASSERT_FALSE(formel->TrackBar6->isEnabled());
    Form1->Edit1->setText(QStringLiteral("f(x,a,b) = a*sin(b*x)"));
    Taste(Form1->Edit1, Qt::Key_Return);
    ASSERT_TRUE(Form1->TabSetV->tabText(0).startsWith(QStringLiteral("a = ")));
    // The unused tabs are compared too, so a caption left over from another row would show up.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(formel->TabSetV->tabText(i), Form1->TabSetV->tabText(i)) << "tab " << i;
    EXPECT_EQ(formel->TabSetV->currentIndex(), Form1->TabSetV->currentIndex());
    EXPECT_EQ(formel->Label303->text(), QStringLiteral("a ="));
    // Each pair holds the dialog's edit first and the main window's second. The object name in the
    // message tells which pair failed.
    for (const auto &[eigen, haupt] : {std::pair{formel->EvonParameter, Form1->EvonParameter},
                                       {formel->EbisParameter, Form1->EbisParameter},
                                       {formel->EstepParameter, Form1->EstepParameter},
                                       {formel->EditTAkut, Form1->EditTAkut}}) {
        EXPECT_FALSE(eigen->isHidden()) << eigen->objectName().toStdString();
        EXPECT_EQ(eigen->text(), haupt->text()) << eigen->objectName().toStdString();
    }
    EXPECT_TRUE(formel->EditTakutSh->isHidden());
    EXPECT_EQ(GibSchriftfarbe(formel->EditTAkut), Funktionszeilen[2]->GibFarbe());
    // A TColor keeps red in its lowest byte, so 0x0000FF is pure red.
    EXPECT_NE(GibSchriftfarbe(formel->EditTAkut), TColor(0x0000FF));
    EXPECT_TRUE(formel->TrackBar6->isEnabled());
    EXPECT_TRUE(formel->Panel8->isEnabled());
    EXPECT_EQ(formel->TrackBar6->maximum(), Form1->TrackBar6->maximum());
    EXPECT_EQ(formel->TrackBar6->value(), Form1->TrackBar6->value());
    // Back on row 1 (red) the current value is red again.
    Form1->ComboBox1->setEditText(QStringLiteral("1."));
    Form1->ComboBox1Change(Form1->ComboBox1);
    EXPECT_EQ(GibSchriftfarbe(formel->EditTAkut), Funktionszeilen[1]->GibFarbe());
}

using TraceWindow = FunctionDialogTest;

// With a step of 0.5 the value goes 1, 1.5, 1, 0.5, and each of the three clicks asks for one new
// preview.
TEST_F(TraceWindow, SpinStepsByTheFamilyStep)
{
    SetDecimalSeparator(QLatin1Char('.'));
    Form1->Estept->setText(QStringLiteral("0.5"));
    trace->Edit->setText(QStringLiteral("1"));
    int vorschau = 0;
    // The counter takes the place of the preview service, so the requests can be counted without
    // drawing.
    TDienstErsatz<void()> zaehler(&TDienste::Graphik_AktualisiereVorschau, [&] { ++vorschau; });
    const QPoint zeiger = QCursor::pos();
    trace->SpinButton1->Hoch->click();
    EXPECT_EQ(trace->Edit->text(), QStringLiteral("1.5"));
    trace->SpinButton1->Runter->click();
    trace->SpinButton1->Runter->click();
    EXPECT_EQ(trace->Edit->text(), QStringLiteral("0.5"));
    // The preview followed each step without the pointer moving.
    EXPECT_EQ(vorschau, 3);
    EXPECT_EQ(QCursor::pos(), zeiger);
    // Letters in either text: nothing changes, nothing is reported.
    trace->Edit->setText(QStringLiteral("abc"));
    trace->SpinButton1UpClick();
    EXPECT_EQ(trace->Edit->text(), QStringLiteral("abc"));
    trace->Edit->setText(QStringLiteral("2"));
    Form1->Estept->setText(QStringLiteral("x"));
    // The first failing case had a bad value and a good step; this one has a good value and a bad
    // step. Neither may raise the counter.
    trace->SpinButton1DownClick();
    EXPECT_EQ(trace->Edit->text(), QStringLiteral("2"));
    EXPECT_EQ(vorschau, 3);
}

TEST_F(TraceWindow, TenTenthsShowTheirSumInTheGeneralFormat)
{
    SetDecimalSeparator(QLatin1Char('.'));
    Form1->Estept->setText(QStringLiteral("0.1"));
    trace->Edit->setText(QStringLiteral("0"));
    double summe = 0;
    for (int i = 0; i < 10; ++i) {
        trace->SpinButton1UpClick();
        // The window reads its last value back from the text of the edit, so the expected sum
        // takes the same way through text before each addition. Adding 0.1 ten times in plain
        // double arithmetic gives 0.9999999999999999 instead.
        summe = double(*TextToFloat(FloatToText(summe))) + 0.1;
    }
    EXPECT_EQ(trace->Edit->text(), FloatToText(summe));
}

TEST_F(TraceWindow, GraphWindowKeysStepTheShownWindow)
{
    SetDecimalSeparator(QLatin1Char('.'));
    Form1->Estept->setText(QStringLiteral("2"));
    trace->Edit->setText(QStringLiteral("1"));
    // The steps go through the service table, not straight to the window: 1 + 2 = 3, then 3 - 2 -
    // 2 = -1, so the value may fall below zero.
    Rufe(Dienste().TraceParam_SpinButton1UpClick);
    EXPECT_EQ(trace->Edit->text(), QStringLiteral("3"));
    Rufe(Dienste().TraceParam_SpinButton1DownClick);
    Rufe(Dienste().TraceParam_SpinButton1DownClick);
    EXPECT_EQ(trace->Edit->text(), QStringLiteral("-1"));
}

// A second window is open so that an Escape reaching too far would be noticed. The global pointer
// to that window must survive as well.
TEST_F(TraceWindow, EscapeHidesThisWindowOnly)
{
    TEinheitXDlg einheit;
    einheit.show();
    trace->show();
    Taste(trace->Edit, Qt::Key_Escape);
    EXPECT_FALSE(trace->isVisible());
    EXPECT_TRUE(einheit.isVisible());
    EXPECT_EQ(EinheitXDlg, &einheit);
    // Typing only whitens the edit; the x axis keeps its unit.
    const double faktor = Graphik->faktor;
    trace->Edit->setText(QStringLiteral("7"));
    EXPECT_EQ(Graphik->faktor, faktor);
    EXPECT_EQ(trace->windowTitle(), QStringLiteral("Trace-Funktion"));
}

TEST_F(TraceWindow, ShownForAFamilyWhileTracingAndHiddenForAFunction)
{
    Form1->Edit1->setText(QStringLiteral("f(x,t) = t*x"));
    Form1->Evont->setText(QStringLiteral("3"));
    Modusnummer = 3;
    // In mode 3 with a family in the row, this call shows the window and fills it with the start
    // value from Evont.
    PasseTraceParameterAn();
    EXPECT_TRUE(trace->isVisible());
    EXPECT_EQ(trace->Edit->text(), QStringLiteral("3"));
    Form1->Edit1->setText(QStringLiteral("f(x) = x"));  // the function input places it again
    EXPECT_FALSE(trace->isVisible());
    // Outside mode 3 even a family must not bring the window up.
    Modusnummer = 1;
    Form1->Edit1->setText(QStringLiteral("f(x,t) = t*x"));
    EXPECT_FALSE(trace->isVisible());
}

} // namespace

namespace {

TEST_F(FamilyDialog, OverviewOpensItWithTheRowsParameters)
{
    Funktionszeilen[4]->SetzeZustand(ZustandSchar);
    Funktionszeilen[4]->SetzeGleichung(QStringLiteral("f(x,k) = k*x"));
    // The value comes first and the parameter number second: parameter 1, which is k, gets the
    // value 3.
    Funktionszeilen[4]->SetzeVakut(3, 1);
    SetzeFunktionsart(4, faFesteParameter);
    // Row 4 was changed directly, not through the main window, so the overview is refreshed before
    // its button is pressed.
    uebersicht->zeigeEditsundlabels();
    uebersicht->zeichneneu();
    // The argument is the row, which then becomes both the dialog's remembered row and the current
    // function.
    uebersicht->SpeedButton124Click(4);
    ASSERT_TRUE(formel->isVisible());
    EXPECT_EQ(formel->merkeaktiv, 4);
    EXPECT_EQ(Funktionsnummer, 4);
    EXPECT_EQ(formel->TabSetV->tabText(0), QStringLiteral("k = 3"));
    EXPECT_FALSE(formel->EditTAkut->isHidden());
    EXPECT_EQ(formel->EditTAkut->text(), QStringLiteral("3"));
}

} // namespace
