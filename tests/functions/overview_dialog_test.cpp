/*
 * Drives the overview dialog and its nine function rows by key presses, clicks and direct handler
 * calls, and checks what arrives in the row objects, the main window and the chart. The tests
 * share global state: Funktionszeilen holds the rows, indexed from 1, and Funktionsnummer names
 * the current one. Tests that change rows directly call zeichneneu before they read the dialog's
 * controls. In the other direction, text entered in the dialog counts as input only while the
 * dialog is the active window, so the active window is part of each such test's setup. The last
 * tests measure the layout and check the keys of an open list.
 */
#include "function_dialogs_fixture.h"

#include "document/document_globals.h"
#include "functions/edit_colors.h"
#include "functions/function_input.h"
#include "functions/function_rows.h"
#include "functions/overview_rules.h"
#include "platform/scale_gauge.h"
#include "platform/virtual_keys.h"
#include "windows/form_shape.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

using Overview = FunctionDialogTest;

TEST_F(Overview, RefreshColoursEveryEquationByItsValidityWhicheverWindowIsActive)
{
    // "1/" lacks its divisor and "(t" below lacks its closing bracket, so rows 3 and 4 must come
    // out invalid. Rows 5 and 2 are their complete counterparts.
    Funktionszeilen[3]->SetzeGleichung(QStringLiteral("f(x) = 1/"));
    Funktionszeilen[5]->SetzeGleichung(QStringLiteral("f(x) = x^2-1"));
    SetzeZweitgleichung(2, QStringLiteral("y(t) = sin(t)"));
    SetzeZweitgleichung(4, QStringLiteral("y(t) = (t"));
    // The dialog itself is one of the active windows on purpose: its edits then forward changes,
    // and a refresh that writes their texts must still not pass for typing.
    for (QWidget *aktiv : std::initializer_list<QWidget *>{Graphik, uebersicht.get(), Form1}) {
        Aktiviere(aktiv);
        uebersicht->zeichneneu();
        EXPECT_EQ(uebersicht->Zeilen[3].Gleichung->text(), QStringLiteral("f(x) = 1/"));
        EXPECT_EQ(GibHintergrund(uebersicht->Zeilen[3].Gleichung), FarbeUngueltig) << aktiv->objectName().toStdString();
        EXPECT_EQ(GibHintergrund(uebersicht->Zeilen[5].Gleichung), FarbeGueltig) << aktiv->objectName().toStdString();
        EXPECT_EQ(GibHintergrund(uebersicht->Zeilen[2].Zweitgleichung), FarbeGueltig);
        EXPECT_EQ(GibHintergrund(uebersicht->Zeilen[4].Zweitgleichung), FarbeUngueltig);
        // The font carries the row's own colour while the background carries the validity, so the
        // two are checked apart.
        EXPECT_EQ(GibSchriftfarbe(uebersicht->Zeilen[5].Gleichung), Funktionszeilen[5]->GibFarbe());
    }
    // Writing the texts while another window is active changed no row.
    EXPECT_EQ(Funktionsnummer, 1);
    EXPECT_EQ(Funktionszeilen[3]->GibGleichung(), QStringLiteral("f(x) = 1/"));
}

TEST_F(Overview, TypingIntoARowMakesItCurrentAndDrawsIt)
{
    Aktiviere(uebersicht.get());
    QLineEdit *edit = uebersicht->Zeilen[4].Gleichung;
    edit->setFocus();
    // The edit already holds "f(x) = ", so the cursor has to go behind it for the typed characters
    // to form the right-hand side.
    edit->end(false);
    Tippe(edit, QStringLiteral("x^2+"));
    EXPECT_EQ(Funktionsnummer, 4);
    EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("f(x) = x^2+"));
    EXPECT_EQ(GibHintergrund(edit), FarbeUngueltig);
    // The text has meanwhile been passed on to the main window's edit. If that round trip moved
    // the cursor, the "1" typed next would land in the wrong place.
    EXPECT_EQ(edit->cursorPosition(), edit->text().size());
    Tippe(edit, QStringLiteral("1"));
    EXPECT_EQ(GibHintergrund(edit), FarbeGueltig);
    EXPECT_EQ(Funktionszeilen[4]->GibGleichung(), QStringLiteral("f(x) = x^2+1"));
    // x^2+1 is 1 at x = 0 and 2 at x = 1, which gives the two points looked up in the chart.
    EXPECT_TRUE(ZeigtBei(0, 1, 0x800080));  // row 4's purple through (0, 1)
    EXPECT_TRUE(ZeigtBei(1, 2, 0x800080));
}

TEST_F(Overview, TextsWrittenWhileAnotherWindowIsActiveChangeNoRow)
{
    // With the chart active, the setText calls below stand for the program filling the edits. They
    // must neither make row 6 or row 2 current nor reach the main window.
    Aktiviere(Graphik);
    uebersicht->Zeilen[6].Gleichung->setText(QStringLiteral("f(x) = 3"));
    uebersicht->Zeilen[2].Xbis->setText(QStringLiteral("7"));
    EXPECT_EQ(Funktionsnummer, 1);
    EXPECT_EQ(Funktionszeilen[6]->GibGleichung(), QStringLiteral("f(x) = "));
    EXPECT_NE(Form1->Ebisx->text(), QStringLiteral("7"));
    // The edit still shows whether its number is readable.
    uebersicht->Zeilen[2].Xbis->setText(QStringLiteral("7a"));
    // The validity colour does not depend on the active window: "7a" is marked although nothing is
    // forwarded.
    EXPECT_EQ(GibHintergrund(uebersicht->Zeilen[2].Xbis), FarbeUngueltig);
}

TEST_F(Overview, RangeEditsFixTheSeparatorAndForwardToTheMainWindow)
{
    // The point is fixed as separator so that the comma typed below is the wrong one and has to be
    // replaced.
    SetDecimalSeparator(QLatin1Char('.'));
    Aktiviere(uebersicht.get());
    QLineEdit *edit = uebersicht->Zeilen[2].Xbis;
    edit->setFocus();
    // With everything selected, the first typed character replaces the old limit instead of
    // extending it.
    edit->selectAll();
    Tippe(edit, QStringLiteral("3,5"));
    EXPECT_EQ(edit->text(), QStringLiteral("3.5"));
    // Position 3 is behind "3.5". Replacing the comma rewrites the text during typing, and a
    // cursor lost there would put the 5 in front of the point.
    EXPECT_EQ(edit->cursorPosition(), 3);
    EXPECT_EQ(Funktionsnummer, 2);
    EXPECT_EQ(Form1->Ebisx->text(), QStringLiteral("3.5"));
    // The pi edits take plain numbers only.
    QLineEdit *pi = uebersicht->Zeilen[2].XvonPi;
    pi->setText(QStringLiteral("Pi"));
    EXPECT_EQ(GibHintergrund(pi), FarbeUngueltig);
    // The dialog is still active here, so even setText counts as input: the comma is corrected and
    // the value goes on to the main window's EvonxPi.
    pi->setText(QStringLiteral("0,5"));
    EXPECT_EQ(pi->text(), QStringLiteral("0.5"));
    EXPECT_EQ(GibHintergrund(pi), FarbeGueltig);
    EXPECT_EQ(Form1->EvonxPi->text(), QStringLiteral("0.5"));
}

TEST_F(Overview, RowKeysWrapAroundAndAreAlwaysTaken)
{
    Aktiviere(uebersicht.get());
    struct Fall
    {
        // Start row, key and expected row. Row 1 with Up goes to 9 and row 9 with PageDown to 1,
        // which covers both ends; the other two cases are plain steps in each direction.
        int von, taste, nach;
    } faelle[] = {{1, Qt::Key_Up, 9}, {9, Qt::Key_PageDown, 1}, {4, Qt::Key_Down, 5}, {5, Qt::Key_PageUp, 4}};
    for (const Fall &f : faelle) {
        QLineEdit *start = uebersicht->Zeilen[std::size_t(f.von)].Gleichung;
        start->setFocus();
        // Cursor 0 gives the check on the target its force: row 1 is left this way in the first
        // case and entered again in the second, row 4 likewise in the third and fourth, and the
        // cursor must then stand at the end.
        start->setCursorPosition(0);
        Taste(start, f.taste);
        QLineEdit *ziel = uebersicht->Zeilen[std::size_t(f.nach)].Gleichung;
        EXPECT_EQ(QApplication::focusWidget(), ziel) << f.von << " -> " << f.nach;
        EXPECT_EQ(ziel->cursorPosition(), ziel->text().size());
    }
    // From a control without a row nothing moves, yet the key is taken.
    uebersicht->OKBtn->setFocus();
    // The return value true reports the key as taken, even though the OK button belongs to no row
    // and the focus stays where it is.
    EXPECT_TRUE(uebersicht->FormShortCut(VK::Down));
    EXPECT_EQ(QApplication::focusWidget(), uebersicht->OKBtn);
    // A line-style combo does not step its items with the row keys.
    QComboBox *stil = uebersicht->Zeilen[3].Stil;
    const int index = stil->currentIndex();
    stil->setFocus();
    Taste(stil, Qt::Key_Down);
    EXPECT_EQ(stil->currentIndex(), index);
    // The step from row 3 leads to the equation edit of row 4, not to that row's combo, although
    // it began in a combo.
    EXPECT_EQ(QApplication::focusWidget(), uebersicht->Zeilen[4].Gleichung);
}

TEST_F(Overview, SummariesListTheParametersOfFamiliesAndFormulas)
{
    // Both rows get the same equation and the same values a = 1 and b = 2. Only row 2 becomes a
    // formula afterwards, so differences between their summaries come from the kind alone.
    for (int r : {1, 2}) {
        TFunktion &f = *Funktionszeilen[std::size_t(r)];
        f.SetzeZustand(ZustandSchar);
        f.SetzeGleichung(QStringLiteral("f(x,a,b) = a*x+b"));
        f.SetzeVakut(1, 1);
        f.SetzeVakut(2, 2);
    }
    SetzeFunktionsart(2, faFesteParameter);
    uebersicht->zeigeEditsundlabels();
    uebersicht->zeichneneu();
    // A family leaves its first parameter out of the summary, since that one has a range instead
    // of a fixed value. Hence only b appears here, while the formula in row 2 lists a and b.
    EXPECT_EQ(uebersicht->stab[1], QStringLiteral("mit  b = 2"));
    EXPECT_EQ(uebersicht->Zeilen[1].Zusammenfassung->text(), QStringLiteral("mit  b = 2"));
    EXPECT_FALSE(uebersicht->Zeilen[1].Zusammenfassung->isHidden());
    EXPECT_FALSE(uebersicht->Zeilen[1].Tvon->isHidden());  // the family range of row 1
    EXPECT_EQ(uebersicht->stab[2], QStringLiteral("mit  a = 1,  b = 2"));
    EXPECT_TRUE(uebersicht->Zeilen[2].Tvon->isHidden());   // a formula shows no family range
    EXPECT_FALSE(uebersicht->Zeilen[2].Bearbeiten->isHidden());
    EXPECT_TRUE(uebersicht->Zeilen[1].Bearbeiten->isHidden());
    // Without parameters the summary is empty, and its label is then hidden rather than shown
    // blank.
    EXPECT_TRUE(uebersicht->stab[3].isEmpty());
    EXPECT_TRUE(uebersicht->Zeilen[3].Zusammenfassung->isHidden());
    // The graph window's status reads the summaries through the service.
    ASSERT_TRUE(Dienste().Uebersicht_Dlg_stab);
    EXPECT_EQ(Dienste().Uebersicht_Dlg_stab(2), QStringLiteral("mit  a = 1,  b = 2"));
    // English prefix.
    WaehleSprache(1);
    uebersicht->zeichneneu();
    EXPECT_EQ(uebersicht->stab[1], QStringLiteral("with  b = 2"));
    // Language 0 brings back the German texts, such as "Funktion", that other tests compare with.
    WaehleSprache(0);
}

// The open overview names a formula parameter's new value whichever way it is changed: the
// family dialog's edit, the main window's value edit, the slider or a step of the player.
TEST_F(Overview, SummaryFollowsTheParameterValueOnEveryWay)
{
    // Two parameters are needed: the summary then names a before b, and the checks below can look
    // at how the text ends.
    Form1->Edit1->setText(QStringLiteral("f(x,a,b) = a*sin(b*x)"));
    Form1->kbClick(faFesteParameter, Form1);
    // Tab 1 stands for b, as the caption check in the loop confirms. The later edits, slider and
    // player step are expected to change this parameter and not a.
    Form1->TabSetV->setCurrentIndex(1);
    Form1->TabSetVChange(1);
    formel->show();
    uebersicht->show();
    const auto tippe = [](QWidget *fenster, QLineEdit *edit, const QString &text) {
        Aktiviere(fenster);
        edit->setFocus();
        edit->selectAll();
        Tippe(edit, text);
    };
    const struct
    {
        // Names the way in the failure message, as the same checks run for each entry.
        const char *weg;
        std::function<void()> aendere;
    } wege[] = {
        {"the family dialog's edit", [&] { tippe(formel.get(), formel->EditTAkut, QStringLiteral("2,5")); }},
        {"the main window's value edit", [&] { tippe(Form1, Form1->EditTAkut, QStringLiteral("3")); }},
        {"the slider",
         [] {
             Aktiviere(Form1);
             // The slider has to move really, because setting its present value would emit no
             // signal. From 5 it goes to 4; from 0 it goes up to 1 instead.
             Form1->TrackBar6->setValue(Form1->TrackBar6->value() > 0 ? Form1->TrackBar6->value() - 1 : 1);
         }},
        {"a step of the player",
         [] {
             Aktiviere(Form1);
             Form1->Speedzurueck->setChecked(true);
             // Calling the timer handler directly makes one step without waiting for a timeout.
             // The stop right after it ends the run, so no further step can change the value
             // before the checks.
             Form1->Timer3Timer();
             Form1->stopptimer3();
         }},
    };
    for (const auto &w : wege) {
        SCOPED_TRACE(w.weg);
        // Read anew for each way, because each starts from the value the previous one left behind.
        const QString vorher = uebersicht->Zeilen[1].Zusammenfassung->text();
        w.aendere();
        const QString reiter = Form1->TabSetV->tabText(1);
        ASSERT_TRUE(reiter.startsWith(QStringLiteral("b = ")));
        EXPECT_NE(uebersicht->Zeilen[1].Zusammenfassung->text(), vorher);
        // The tab caption serves as the expected text, so both places must format the value alike:
        // with a tab reading "b = 3", the summary has to end in ",  b = 3".
        EXPECT_TRUE(uebersicht->Zeilen[1].Zusammenfassung->text().endsWith(QStringLiteral(",  ") + reiter))
            << uebersicht->Zeilen[1].Zusammenfassung->text().toStdString() << " / " << reiter.toStdString();
    }
}

TEST_F(Overview, VisibilityButtonHidesItsRowAndMirrorsOnlyTheCurrentOne)
{
    // Row 2 is made current by entering its number and calling the change handler, so that row 6,
    // clicked next, is not the current row.
    Form1->ComboBox1->setEditText(QStringLiteral("2."));
    Form1->ComboBox1Change(Form1->ComboBox1);
    uebersicht->Zeilen[6].Sichtbar->click();
    EXPECT_FALSE(Funktionszeilen[6]->GibChecked());
    EXPECT_TRUE(Funktionszeilen[2]->GibChecked());
    // These buttons work the other way round from the row's flag: unchecked means visible, checked
    // means hidden. Row 2 is still visible, so hiding row 6 must leave them unchecked.
    EXPECT_FALSE(Form1->CheckedButton->isChecked());
    EXPECT_FALSE(Graphik->CheckedButton->isChecked());
    // The current row's button copies its state to the twins.
    uebersicht->Zeilen[2].Sichtbar->click();
    EXPECT_FALSE(Funktionszeilen[2]->GibChecked());
    // The main window has three such buttons and the chart one. They mirror the same row and must
    // agree.
    for (QToolButton *k : {Form1->CheckedButton, Form1->SpeedButton139, Form1->SpeedButton181, Graphik->CheckedButton})
        EXPECT_TRUE(k->isChecked()) << k->objectName().toStdString();
    uebersicht->Zeilen[6].Sichtbar->click();
    EXPECT_TRUE(Funktionszeilen[6]->GibChecked());
    // Every visible button shows its state.
    EXPECT_FALSE(uebersicht->Zeilen[6].Sichtbar->text().isEmpty());
}

TEST_F(Overview, AParametricRowShowsItsSecondEquationAndPiRange)
{
    SetzeFunktionsart(3, faParameterPi);
    // The limits count in multiples of pi, so the upper edit shows "2" and not 6.28.
    SetzeBereichPi(3, 0, 2);
    uebersicht->ZeigeEditp();
    uebersicht->zeichneneu();
    const TUebersicht_Dlg::TZeile &z = uebersicht->Zeilen[3];
    EXPECT_FALSE(z.Zweitgleichung->isHidden());
    // Two edit lines of 24 pixels each: the visibility button spans both equations and shrinks
    // back to 24 once the second is gone.
    EXPECT_EQ(z.Sichtbar->height(), 48);
    EXPECT_TRUE(z.Xvon->isHidden());
    EXPECT_FALSE(z.XvonPi->isHidden());
    EXPECT_EQ(z.XbisPi->text(), QStringLiteral("2"));
    EXPECT_TRUE(z.Art[faParameterPi]->isChecked());
    // The kind caption went with the hidden button, out of the panel's sight.
    EXPECT_GE(z.Artbeschriftung->x(), z.Knopfleiste->width());
    // Back to a function: one edit line, plain range, the caption under the first button.
    SetzeFunktionsart(3, faExplizit);
    uebersicht->ZeigeEditp();
    uebersicht->zeichneneu();
    EXPECT_TRUE(z.Zweitgleichung->isHidden());
    EXPECT_EQ(z.Sichtbar->height(), 24);
    EXPECT_FALSE(z.Xvon->isHidden());
    // The caption is aligned with its kind's button, shifted one pixel to the right.
    EXPECT_EQ(z.Artbeschriftung->x(), z.Art[faExplizit]->x() + 1);
    EXPECT_EQ(z.Artbeschriftung->text(), QStringLiteral("Funktion"));
}

TEST_F(Overview, KindButtonsStoreEveryRowsKind)
{
    Aktiviere(uebersicht.get());
    uebersicht->Zeilen[5].Art[faFlaeche]->click();
    EXPECT_EQ(GibFunktionsart(5), faFlaeche);
    EXPECT_EQ(Funktionsnummer, 5);
    // Choosing this kind reaches beyond the row: the main window changes its mode as well, and the
    // row swaps its Panel for PanelB.
    EXPECT_EQ(Modusnummer, 1);
    EXPECT_TRUE(Form1->ksid4->isChecked());
    EXPECT_TRUE(uebersicht->Zeilen[5].Panel->isHidden());
    EXPECT_FALSE(uebersicht->Zeilen[5].PanelB->isHidden());
    uebersicht->Zeilen[6].Art[faPolar]->click();
    EXPECT_EQ(GibFunktionsart(6), faPolar);
    // The kind is kept per row, so making row 6 polar must not disturb row 5, which was current
    // just before.
    EXPECT_EQ(GibFunktionsart(5), faFlaeche);
    EXPECT_EQ(Funktionsnummer, 6);
    EXPECT_EQ(Form1->TabControl3->currentIndex(), GibArtReiter(faPolar));
}

TEST_F(Overview, FormulaKindOfAnotherRowHidesTheParameterDialog)
{
    Aktiviere(uebersicht.get());
    uebersicht->Zeilen[3].Art[faFesteParameter]->click();
    // Opens the parameter dialog for row 3, and merkeaktiv remembers which row it belongs to.
    uebersicht->SpeedButton124Click(3);
    EXPECT_TRUE(formel->isVisible());
    EXPECT_EQ(formel->merkeaktiv, 3);
    Aktiviere(uebersicht.get());
    // The open dialog still belongs to row 3. Left visible, it would show parameters of a row that
    // is no longer the one being worked on.
    uebersicht->Zeilen[7].Art[faFesteParameter]->click();
    EXPECT_FALSE(formel->isVisible());
    // Hiding the overview hides the dialog too.
    uebersicht->SpeedButton124Click(7);
    EXPECT_TRUE(formel->isVisible());
    uebersicht->hide();
    EXPECT_FALSE(formel->isVisible());
}

TEST_F(Overview, ColourSetThreeShiftsThePaletteDownOneRow)
{
    // The options count from zero, so index 2 is the third colour set.
    uebersicht->Farboptionen[2]->click();
    EXPECT_EQ(Funktionszeilen[1]->GibFarbe(), 0x000000);
    EXPECT_EQ(Funktionszeilen[1]->GibFarbe2(), 0x808080);
    EXPECT_EQ(Funktionszeilen[2]->GibFarbe(), 0x0000FF);
    EXPECT_EQ(GibSchriftfarbe(uebersicht->Zeilen[2].Gleichung), 0x0000FF);
    // Row 1 is current, so the main window's equation edit has to take that row's new colour at
    // once.
    EXPECT_EQ(GibSchriftfarbe(Form1->Edit1), 0x000000);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(GibSchriftfarbe(uebersicht->Farboptionen[std::size_t(i)]), Farbsaetze[std::size_t(i)].farbe[0]);
}

TEST_F(Overview, LogarithmicXAxisMarksDomainsAtOrBelowZero)
{
    // Switches the x axis to logarithmic, where a limit at or below zero has no place. Row 1
    // starts with such a lower limit and a positive upper one, so just Xvon is marked.
    Achsenreserve[15].Art = 1;
    Aktiviere(Graphik);
    uebersicht->zeichneneu();
    EXPECT_EQ(GibHintergrund(uebersicht->Zeilen[1].Xvon), FarbeUngueltig);
    EXPECT_EQ(GibHintergrund(uebersicht->Zeilen[1].Xbis), FarbeGueltig);
    {
        // Blocks the tab's signals so that the index changes without running the change handlers.
        // The redraw below must read the tab itself and drop the mark, because the rule does not
        // apply on tab 1.
        const QSignalBlocker stumm(Form1->TabControl3);
        Form1->TabControl3->setCurrentIndex(1);
    }
    uebersicht->zeichneneu();
    EXPECT_EQ(GibHintergrund(uebersicht->Zeilen[1].Xvon), FarbeGueltig);
}

TEST_F(Overview, ThreeDPlotSwatchesAndDensity)
{
    for (int r : {1, 5}) {
        SetzeFunktionsart(r, faFlaeche);
        // False means three colours, which is when the middle swatch appears. Both rows get
        // density 40, so that a later reset of the wrong one would be noticed.
        Funktionszeilen[std::size_t(r)]->SetzeZweifarbenchecked(false);
        Funktionszeilen[std::size_t(r)]->SetzeSGauge1value(40);
    }
    uebersicht->zeichneneu();
    TUebersicht_Dlg::TZeile &z = uebersicht->Zeilen[5];
    EXPECT_FALSE(z.ShapeMitte->isHidden());
    EXPECT_EQ(z.ShapeOben->height(), 14);
    EXPECT_EQ(z.Shapeunten->height(), 15);
    EXPECT_EQ(z.Dichte->Value(), 40);
    // Switching row 5 to two colours: the middle swatch goes, the bottom edge stays.
    Aktiviere(uebersicht.get());
    z.ZweiFarben->click();
    EXPECT_EQ(Funktionsnummer, 5);
    EXPECT_TRUE(Funktionszeilen[5]->GibZweifarbenchecked());
    EXPECT_TRUE(z.ShapeMitte->isHidden());
    EXPECT_EQ(z.ShapeOben->height(), 21);
    // The lower edge stays at 44 pixels. The space of the missing middle swatch goes to its
    // neighbours; the top one grows from 14 to 21.
    EXPECT_EQ(z.Shapeunten->y() + z.Shapeunten->height(), 44);
    // A swatch takes the chosen colour into the current row.
    const auto vorher = TUebersicht_Dlg::WaehleFarbe;
    TUebersicht_Dlg::WaehleFarbe = [](QWidget *, TColor) -> std::optional<TColor> { return 0x123456; };
    uebersicht->SwatchMouseDown(5, z.ShapeOben);
    TUebersicht_Dlg::WaehleFarbe = vorher;
    EXPECT_EQ(Funktionszeilen[5]->GibColorHigh(), 0x123456);
    // The density reset of row 5 while row 1 is current and another window is active resets
    // row 5 only.
    Form1->ComboBox1->setEditText(QStringLiteral("1."));
    // Row 1 becomes current and the chart active, so the reset button can find its row neither
    // from Funktionsnummer nor from the focus. It has to act on the row it sits in.
    Form1->ComboBox1Change(Form1->ComboBox1);
    Aktiviere(Graphik);
    z.ButtF->click();
    EXPECT_EQ(Funktionszeilen[5]->GibSGauge1value(), 0);
    EXPECT_EQ(Funktionszeilen[1]->GibSGauge1value(), 40);
    EXPECT_EQ(z.Dichte->Value(), 0);
}

TEST_F(Overview, DraggingTheDensityStaysInsideTheGauge)
{
    SetzeFunktionsart(2, faFlaeche);
    Aktiviere(uebersicht.get());
    uebersicht->Zeilen[2].Art[faFlaeche]->click();
    // Stops the test if the click did not make row 2 current, since the drag and the counters
    // below depend on that.
    ASSERT_EQ(Funktionsnummer, 2);
    TScaleGauge *regler = uebersicht->Zeilen[2].Dichte;
    uebersicht->SGauge1MouseMove(2, regler->width(), false);
    int gezeigt = 0, skaliert = 0;
    // Both replacements are installed after the first move, so the counters see the drag alone.
    TDienstErsatz<void()> zeige(&TDienste::uebertrageFunktion, [&] { ++gezeigt; });
    TDienstErsatz<void()> skala(&TDienste::Graphik_TrackBarZhochChange, [&] { ++skaliert; });
    // Runs from the right edge to five gauge widths left of the left edge. Moving left raises the
    // density, and a distance that far beyond the scale must still end at 100.
    uebersicht->SGauge1MouseMove(2, -5 * regler->width(), true);
    EXPECT_EQ(Funktionszeilen[2]->GibSGauge1value(), 100);
    EXPECT_EQ(regler->Value(), 100);
    // The chart's gauges and colour scale follow the current row.
    EXPECT_EQ(gezeigt, 1);
    EXPECT_EQ(skaliert, 1);
}

TEST_F(Overview, EditorButtonOpensTheRefreshedOverviewAtTheCurrentRow)
{
    auto *knopf = Form1->findChild<QToolButton *>(QStringLiteral("SpeedButton13"));
    ASSERT_TRUE(knopf);
    EXPECT_FALSE(knopf->text().isEmpty());
    // Changed while the dialog is closed, so finding this equation after the click proves that
    // opening refreshes the rows.
    Funktionszeilen[3]->SetzeGleichung(QStringLiteral("f(x) = 2*x"));
    Form1->ComboBox1->setEditText(QStringLiteral("3."));
    Form1->ComboBox1Change(Form1->ComboBox1);
    knopf->click();
    ASSERT_TRUE(uebersicht->isVisible());
    EXPECT_EQ(uebersicht->Zeilen[3].Gleichung->text(), QStringLiteral("f(x) = 2*x"));
    // The dialog has to be the active window before its focus is checked, which should lie on row
    // 3, the current row, and not on the first one.
    QApplication::setActiveWindow(uebersicht.get());
    EXPECT_EQ(uebersicht->focusWidget(), uebersicht->Zeilen[3].Gleichung);
    // The same button also closes the dialog again.
    knopf->click();
    EXPECT_FALSE(uebersicht->isVisible());
}

TEST_F(Overview, AngleToggleFollowsTheMainWindow)
{
    Form1->Bog->setChecked(false);
    uebersicht->Bog4->click();
    EXPECT_TRUE(Form1->Bog->isChecked());
    EXPECT_TRUE(uebersicht->Bog4->isChecked());
    EXPECT_TRUE(uebersicht->Bog4->text().endsWith(QStringLiteral("DEG")));
    // Pressed again while the main window already switched back: it follows the main window.
    Form1->Bog->setChecked(false);
    // Both buttons are set back by hand, so the click starts with the two in agreement and must
    // switch the main window on again.
    uebersicht->Bog4->setChecked(false);
    uebersicht->Bog4->click();
    EXPECT_TRUE(Form1->Bog->isChecked());
    Form1->Bog->setChecked(false);
}

TEST_F(Overview, LineStyleComboForwardsItsItem)
{
    Aktiviere(uebersicht.get());
    QComboBox *stil = uebersicht->Zeilen[7].Stil;
    stil->setCurrentIndex(6);
    // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user. The
    // signal is therefore sent by hand to run the forwarding.
    emit stil->activated(6);
    EXPECT_EQ(Funktionsnummer, 7);
    EXPECT_EQ(Funktionszeilen[7]->GibStaerke(), 6);
    EXPECT_EQ(Form1->ComboBox2->currentIndex(), 6);
    // The combo draws its item in the row's colour.
    stil->resize(60, 22);
    QImage bild(stil->size(), QImage::Format_RGB32);
    bild.fill(Qt::white);
    stil->render(&bild);
    // The mask drops the alpha byte, so that just red, green and blue are compared with the
    // picture.
    const QRgb farbe = ColorToQColor(Funktionszeilen[7]->GibFarbe()).rgb() & 0xFFFFFF;
    int treffer = 0;
    for (int x = 0; x < bild.width(); ++x)
        treffer += (bild.pixel(x, bild.height() / 2) & 0xFFFFFF) == farbe;
    // Item 6 is a dashed line, so its gaps leave part of the middle pixel row uncoloured. More
    // than 10 matching pixels of 60 are enough to prove the colour.
    EXPECT_GT(treffer, 10);
}

} // namespace

namespace {

// Visible texts of a window that do not fit their control, and visible siblings that overlap.
QStringList Maengel(QWidget *fenster)
{
    // Collects one line per defect, built from the object names. An empty list means that nothing
    // was found, and callers print the lines on failure.
    QStringList befund;
    const QList<QWidget *> alle = fenster->findChildren<QWidget *>();
    for (QWidget *w : alle) {
        // isVisibleTo asks whether the control would show if the window did, so a window that is
        // not open can be measured too. Hidden controls, such as those of another kind, do not
        // count.
        if (!w->isVisibleTo(fenster))
            continue;
        QString text;
        int rand = 0;
        if (auto *l = qobject_cast<QLabel *>(w))
            text = l->text();
        else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            text = b->text();
            // Room the text cannot use: 20 pixels for a radio button with its indicator, 6 for
            // other buttons. A radio text 40 pixels wide thus needs a control of at least 60.
            rand = qobject_cast<QRadioButton *>(w) ? 20 : 6;
            if (text.isEmpty() && b->icon().isNull() && !qobject_cast<QToolButton *>(w)->arrowType())
                befund << w->objectName() + QStringLiteral(": blank button");
        }
        if (!text.isEmpty() && w->fontMetrics().horizontalAdvance(text) + rand > w->width())
            befund << w->objectName() + QStringLiteral(": \"") + text + QStringLiteral("\" clipped");
    }
    for (QWidget *a : alle) {
        // Children of a combo box are skipped because its inner parts may lie on top of each
        // other.
        if (!a->isVisibleTo(fenster) || a->parentWidget()->inherits("QComboBox"))
            continue;
        // Just siblings are compared, since geometry() is relative to the parent. The condition a
        // < b on the pointers reports each pair once and keeps a control from being compared with
        // itself. Controls that merely touch do not intersect.
        for (QWidget *b : alle)
            if (a < b && b->parentWidget() == a->parentWidget() && b->isVisibleTo(fenster)
                && a->geometry().intersects(b->geometry()))
                befund << a->objectName() + QStringLiteral(" overlaps ") + b->objectName();
    }
    return befund;
}

TEST_F(Overview, EveryTextFitsAndNoControlCoversAnotherInBothLanguages)
{
    // One row of each kind, a family, a formula with parameters and a 3D plot with three colours.
    Funktionszeilen[2]->SetzeZustand(ZustandSchar);
    Funktionszeilen[2]->SetzeGleichung(QStringLiteral("f(x,t) = t*x"));
    Funktionszeilen[3]->SetzeZustand(ZustandSchar);
    Funktionszeilen[3]->SetzeGleichung(QStringLiteral("f(x,a,b) = a*x+b"));
    // Entry 0 is a filler, so that the index equals the row number. Rows 7 and 8 are both 3D
    // plots, and row 8 is set to three colours below.
    const int arten[10] = {0, faExplizit, faExplizit, faFesteParameter, faPolar, faParameterPi,
                           faParameter, faFlaeche, faFlaeche, faExplizit};
    for (int r = 1; r <= 9; ++r)
        SetzeFunktionsart(r, arten[r]);
    Funktionszeilen[8]->SetzeZweifarbenchecked(false);
    for (int sprache : {0, 1}) {
        WaehleSprache(sprache);
        // The new language changes the text widths, and the kinds set above change which controls
        // are visible. The dialog is brought up to date with both before it is measured.
        uebersicht->zeigeEditsundlabels();
        uebersicht->ZeigeEditp();
        uebersicht->zeichneneu();
        {
            const QStringList befund = Maengel(uebersicht.get());
            EXPECT_TRUE(befund.isEmpty()) << sprache << "\n" << befund.join(QLatin1Char('\n')).toStdString();
        }
        formel->show();
        {
            const QStringList befund = Maengel(formel.get());
            EXPECT_TRUE(befund.isEmpty()) << sprache << "\n" << befund.join(QLatin1Char('\n')).toStdString();
        }
        trace->show();
        {
            const QStringList befund = Maengel(trace.get());
            EXPECT_TRUE(befund.isEmpty()) << sprache << "\n" << befund.join(QLatin1Char('\n')).toStdString();
        }
    }
    WaehleSprache(0);
}

} // namespace

namespace {

TEST_F(Overview, AnOpenLineStyleListKeepsItsArrowKeys)
{
    // Counterpart to the closed combo, where Down moves to the next row: once the list is open,
    // the same key has to move its selection.
    Aktiviere(uebersicht.get());
    QComboBox *stil = uebersicht->Zeilen[2].Stil;
    stil->setFocus();
    stil->showPopup();
    QWidget *liste = stil->view();
    ASSERT_TRUE(liste);
    const QModelIndex vorher = stil->view()->currentIndex();
    // The key goes to the list's view and not to the combo, because the view handles the keys
    // while the list is open.
    Taste(liste, Qt::Key_Down);
    EXPECT_NE(stil->view()->currentIndex(), vorher);
    // Closes the list so that it does not stay open beyond this test.
    stil->hidePopup();
}

} // namespace
