/*
 * Drives the main window and the graph window through their row combos, equation edits and
 * buttons. A switch has to move the shared current row, held in Funktionsnummer and
 * AktuelleFunktion, and bring the twin controls of both windows into step without altering the
 * row's stored values. Row arrays are indexed from 1, combo items from 0. Row colours keep red in
 * the low byte, while the colours looked for in the drawing keep it in the high byte, so 0x0000FF
 * in a row is found as 0xFF0000.
 */
#include "../painter/window_fixture.h"

#include "functions/edit_colors.h"
#include "functions/function_input.h"
#include "functions/function_rows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

namespace {

using RowSwitch = WindowTest;

// Sets the text and then calls the change handler directly, so the switch is complete when this
// returns and does not depend on which signal the combo sends.
void WaehleZeile(const QString &text)
{
    Form1->ComboBox1->setEditText(text);
    Form1->ComboBox1Change(Form1->ComboBox1);
}

TEST_F(RowSwitch, ResetGivesTheRowsTheirColoursAndSelectsRowOne)
{
    // Moves off row 1 and spoils a colour first, so that the reset has something to put back.
    Funktionsnummer = 4;
    Funktionszeilen[3]->SetzeFarbe(0x123456);
    Form1->Reset();
    const TColor farben[9][2] = {{0x0000FF, 0xFF0000}, {0xFF0000, 0x0000FF}, {0x8000, 0x800080},
                                 {0x800080, 0x8000},   {0xFF00, 0x800080},   {0xFFFF00, 0x80},
                                 {0xFF00FF, 0x80},     {0x808080, 0xC0C0C0}, {0, 0x808080}};
    for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(Funktionszeilen[i]->GibFarbe(), farben[i - 1][0]) << i;
        EXPECT_EQ(Funktionszeilen[i]->GibFarbe2(), farben[i - 1][1]) << i;
    }
    EXPECT_EQ(Funktionsnummer, 1);
    EXPECT_EQ(Form1->Zustand, ZustandFunktion);
    // ComboBox2 holds the line strength, not the row number.
    EXPECT_EQ(Form1->ComboBox2->currentText(), QStringLiteral("2."));
    EXPECT_EQ(GibHintergrund(Form1->Estept), FarbeGueltig);
}

TEST_F(RowSwitch, ComboTextSelectsARowOrStaysPink)
{
    struct Fall
    {
        const char *text;
        int zeile;
        // False means that the text names no row from 1 to 9. The row then stays the one chosen by
        // the case before, which is why 0, 10. and x expect 5 and why the order of the cases
        // matters.
        bool gueltig;
    } faelle[] = {{"3.", 3, true}, {"5", 5, true}, {"0", 5, false}, {"10.", 5, false},
                  {"x", 5, false}, {"1.", 1, true}};
    for (const Fall &fall : faelle) {
        WaehleZeile(QString::fromUtf8(fall.text));
        EXPECT_EQ(Funktionsnummer, fall.zeile) << fall.text;
        EXPECT_EQ(AktuelleFunktion, Funktionszeilen[fall.zeile]) << fall.text;
        EXPECT_EQ(GibHintergrund(Form1->ComboBox1), fall.gueltig ? FarbeGueltig : FarbeUngueltig)
            << fall.text;
        // The flag has to be down again after a refused text as well as after a switch.
        EXPECT_FALSE(Graphik->resizeoff);
    }
}

// Types one key into a widget as the user would.
void Tippe(QWidget *w, int taste, const QString &text)
{
    // sendEvent delivers at once and does not take ownership, so the events can live on the stack
    // and their effects are in place when the function returns.
    QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier, text);
    QApplication::sendEvent(w, &druck);
    QKeyEvent los(QEvent::KeyRelease, taste, Qt::NoModifier, text);
    QApplication::sendEvent(w, &los);
}

TEST_F(RowSwitch, TypedRowTextsSwitchWhileTypedAndAddNoItems)
{
    QLineEdit *edit = Form1->ComboBox1->lineEdit();
    // Null for a combo that is not editable.
    ASSERT_TRUE(edit);
    struct Fall
    {
        const char *text;
        int zeile;
        bool gueltig;
    // Every typed key switches at once, so "10." is row 1 by its first key, then unknown.
    } faelle[] = {{"3.", 3, true}, {"5", 5, true}, {"x", 5, false}, {"10.", 1, false},
                  {"2", 2, true}};
    for (const Fall &fall : faelle) {
        // With everything selected, the first key replaces the old text instead of adding to it.
        edit->selectAll();
        for (QChar zeichen : QString::fromUtf8(fall.text))
            Tippe(edit, zeichen.toUpper().unicode(), zeichen);
        // By default an editable combo adds an unknown text to its list on Return, so this key is
        // what puts the item count at risk.
        Tippe(edit, Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_EQ(Funktionsnummer, fall.zeile) << fall.text;
        EXPECT_EQ(GibHintergrund(Form1->ComboBox1), fall.gueltig ? FarbeGueltig : FarbeUngueltig)
            << fall.text;
        // Return rewrites the text to the current row even after a wrong entry: 10. ends as 1.
        // while the background stays pink, and a bare 2 becomes 2. with its dot.
        EXPECT_EQ(edit->text(), QString::number(fall.zeile) + QLatin1Char('.')) << fall.text;
    }
    // The list keeps the nine rows.
    ASSERT_EQ(Form1->ComboBox1->count(), 9);
    EXPECT_EQ(Form1->ComboBox1->itemText(8), QStringLiteral("9."));
}

TEST_F(RowSwitch, LoadsTheRowIntoTheControlsWithoutChangingItsValues)
{
    TFunktion &f = *Funktionszeilen[2];
    f.SetzeGleichung(QStringLiteral("f(x) = sin(x)"));
    // These values have more digits than the edits show. If loading ran the edits' input handlers,
    // the rounded texts would be written back, and -20.12345 would become -20.12.
    f.SetzeXvon(-20.12345);
    f.SetzeXbis(7.654321);
    f.SetzeTstep(0.123456);
    f.SetzeStaerke(6);
    Funktionsspeicher[2].bvon = -1.23456;
    int geaendert = 0;
    QObject::connect(Form1->Evonx, &QLineEdit::textChanged, [&] { ++geaendert; });
    WaehleZeile(QStringLiteral("2."));
    EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("f(x) = sin(x)"));
    EXPECT_EQ(Graphik->Edit3->text(), QStringLiteral("f(x) = sin(x)"));
    EXPECT_EQ(Form1->Evonx->text(), QStringLiteral("-20,12"));
    EXPECT_EQ(Form1->EvonxPi->text(), QStringLiteral("-1,235"));
    // setText sends textChanged when the text differs, so a count of 0 shows that the signals were
    // held back while the row was loaded.
    EXPECT_EQ(geaendert, 0);
    EXPECT_EQ(f.GibXvon(), -20.12345);
    EXPECT_EQ(f.GibXbis(), 7.654321);
    EXPECT_EQ(f.GibTstep(), 0.123456);
    EXPECT_EQ(Funktionsspeicher[2].bvon, -1.23456);
    // The strength doubles as the index in the combos of both windows.
    EXPECT_EQ(Form1->ComboBox2->currentIndex(), 6);
    EXPECT_EQ(Graphik->ComboBox4->currentIndex(), 6);
    EXPECT_EQ(Graphik->ComboBox3->currentText(), QStringLiteral("2."));
    EXPECT_EQ(GibSchriftfarbe(Form1->Edit1), f.GibFarbe());
    // Switching back shows row 1 again; its equation comes back into the edit.
    WaehleZeile(QStringLiteral("1."));
    EXPECT_EQ(Form1->Edit1->text(), Funktionszeilen[1]->GibGleichung());
    EXPECT_EQ(AktuelleFunktion, Funktionszeilen[1]);
}

TEST_F(RowSwitch, CurveKindsSwitchTheLogarithmicAxesOff)
{
    Achsenreserve[15].Art = 1;
    Achsenreserve[16].Art = 1;
    // The kind is written straight into the row's storage; the controls and axes learn of it when
    // the row is selected.
    Funktionsspeicher[3].id = faExplizit;
    WaehleZeile(QStringLiteral("3"));
    // An explicit row leaves the axes alone, so the change below comes from the polar kind and not
    // from switching rows as such.
    EXPECT_EQ(Achsenreserve[15].Art, 1);
    Funktionsspeicher[4].id = faPolar;
    WaehleZeile(QStringLiteral("4"));
    EXPECT_EQ(Form1->TabControl3->currentIndex(), 1);
    EXPECT_EQ(Achsenreserve[15].Art, 0);
    EXPECT_EQ(Achsenreserve[16].Art, 0);
}

TEST_F(RowSwitch, SurfaceCaptionControlsFollowTheRowKind)
{
    Funktionsspeicher[2].id = faFlaeche;
    Funktionsspeicher[3].id = faExplizit;
    WaehleZeile(QStringLiteral("2"));
    // isVisibleTo asks whether the control would show if the window did, so the result does not
    // depend on the window being on screen.
    EXPECT_TRUE(Graphik->CheckBoxBeschriftPlot3D->isVisibleTo(Graphik));
    EXPECT_TRUE(Graphik->EditBeschriftPlot3D->isVisibleTo(Graphik));
    WaehleZeile(QStringLiteral("3"));
    EXPECT_FALSE(Graphik->CheckBoxBeschriftPlot3D->isVisibleTo(Graphik));
    EXPECT_FALSE(Graphik->EditBeschriftPlot3D->isVisibleTo(Graphik));
}

TEST_F(RowSwitch, VisibilityToggleHidesTheRowInBothWindows)
{
    Form1->CheckedButton->click();
    // The button works the other way round from the row's flag: pressed means hidden.
    EXPECT_FALSE(AktuelleFunktion->GibChecked());
    EXPECT_TRUE(Graphik->CheckedButton->isChecked());
    EXPECT_TRUE(Form1->SpeedButton139->isChecked());
    // Row 1 is drawn in red, so no pixel of that colour may remain.
    EXPECT_EQ(Zaehle(0xFF0000), 0);
    Graphik->CheckedButton->click();
    EXPECT_TRUE(AktuelleFunktion->GibChecked());
    EXPECT_FALSE(Form1->CheckedButton->isChecked());
    // A lower bound rather than an exact count, so that small differences in line drawing do not
    // matter.
    EXPECT_GT(Zaehle(0xFF0000), 50);
}

TEST_F(RowSwitch, FamilyShowsItsRangeAndDrawsFiveMembers)
{
    // The range is set before the equation because changing the text draws at once. From -2 to 2
    // in steps of 1 gives a = -2, -1, 0, 1 and 2.
    Funktionszeilen[1]->SetzeTvon(-2);
    Funktionszeilen[1]->SetzeTbis(2);
    Funktionszeilen[1]->SetzeTstep(1);
    Form1->Edit1->setText(QStringLiteral("f(x,a) = a*x"));
    EXPECT_EQ(Form1->Zustand, ZustandSchar);
    EXPECT_EQ(AktuelleFunktion->GibZustand(), ZustandSchar);
    EXPECT_TRUE(Form1->Evont->isVisibleTo(Form1));
    EXPECT_TRUE(Form1->SFarbe2->isVisibleTo(Form1));
    // The label takes its letter from the parameter named in the equation.
    EXPECT_EQ(Form1->Label5->text(), QStringLiteral("a von"));
    EXPECT_EQ(Form1->GroupBox1->title(), QStringLiteral(" Funktionenschar "));
    // At x = 1.5 the member with a = 2 passes y = 3. The three points checked here lie on
    // different members, which tells the two colours apart.
    EXPECT_TRUE(ZeigtBei(1.5, 3, 0xFF0000u));  // a = 2 in Farbe
    EXPECT_TRUE(ZeigtBei(1.5, 1.5, 0x0000FFu)); // a = 1 in Farbe2
    EXPECT_TRUE(ZeigtBei(1.5, -1.5, 0x0000FFu)); // a = -1 in Farbe2
    Form1->Edit1->setText(QStringLiteral("f(x) = x"));
    EXPECT_EQ(Form1->Zustand, ZustandFunktion);
    EXPECT_FALSE(Form1->Evont->isVisibleTo(Form1));
}

TEST_F(RowSwitch, DeleteLeftButtonEditsTheEquation)
{
    Form1->Edit1->setText(QStringLiteral("f(x) = x^23"));
    // The text has 11 characters, so the cursor stands at its end and the button removes the 3.
    Form1->Edit1->setCursorPosition(11);
    Form1->BitBtn1->click();
    EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("f(x) = x^2"));
    EXPECT_EQ(AktuelleFunktion->GibGleichung(), QStringLiteral("f(x) = x^2"));
    // Nothing stands to the left of the cursor, so the click must not change the text.
    Form1->Edit1->setCursorPosition(0);
    Form1->BitBtn1->click();
    EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("f(x) = x^2"));
    Form1->Edit1->clear();
    EXPECT_FALSE(Form1->BitBtn1->isEnabled());
}

TEST_F(RowSwitch, SecondEquationCountsOnlyForCurveRows)
{
    // Row 1 is explicit: the y equation is not taken.
    const QString vorher = Zweitgleichungen[1].mitte;
    Form1->Edit1p->setText(QStringLiteral("y(t) = 2t"));
    EXPECT_EQ(Zweitgleichungen[1].mitte, vorher);

    // Kind and range go in before the row is selected, because selecting loads them. The end 6.3
    // lies just above 2 * Pi, about 6.283, so the circle closes.
    Funktionsspeicher[2].id = faParameter;
    Funktionszeilen[2]->SetzeXvon(0);
    Funktionszeilen[2]->SetzeXbis(6.3);
    WaehleZeile(QStringLiteral("2."));
    Form1->Edit1->setText(QStringLiteral("x(t) = 3*cos(t)"));
    Form1->Edit1p->setText(QStringLiteral("y(t) = 3*sin(t)"));
    EXPECT_EQ(Zweitgleichungen[2].mitte, QStringLiteral("y(t) = 3*sin(t)"));
    EXPECT_EQ(Graphik->Edit3p->text(), QStringLiteral("y(t) = 3*sin(t)"));
    EXPECT_EQ(GibHintergrund(Form1->Edit1p), FarbeGueltig);
    EXPECT_EQ(Form1->GroupBox1->title(), QStringLiteral(" Kurve "));
    // Row 2's colour is blue: the circle of radius 3 passes (0, 3) and (-3, 0).
    EXPECT_TRUE(ZeigtBei(0, 3, 0x0000FFu));
    EXPECT_TRUE(ZeigtBei(-3, 0, 0x0000FFu));
    // An unfinished second equation marks its edit and takes the whole curve off the drawing,
    // although the first equation is still valid.
    Form1->Edit1p->setText(QStringLiteral("y(t) = 3*"));
    EXPECT_EQ(GibHintergrund(Form1->Edit1p), FarbeUngueltig);
    EXPECT_FALSE(ZeigtBei(0, 3, 0x0000FFu));
}

TEST_F(RowSwitch, FamilyPanelTwinsForwardAndMirror)
{
    Form1->Editfkt4->setText(QStringLiteral("f(x,k) = k*x"));
    EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("f(x,k) = k*x"));
    EXPECT_EQ(AktuelleFunktion->GibZustand(), ZustandSchar);
    EXPECT_EQ(Form1->Edit14->text(), QStringLiteral("f(x,k) = k*x"));
    EXPECT_EQ(GibHintergrund(Form1->Editfkt4), FarbeGueltig);
    // Position 12 is the end of the text. The button deletes in this edit, and the shortened text
    // must reach Edit1 the same way as a typed one.
    Form1->Editfkt4->setCursorPosition(12);
    Form1->BitBtn20->click();
    EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("f(x,k) = k*"));
    EXPECT_EQ(GibHintergrund(Form1->Editfkt4), FarbeUngueltig);

    // Set before the switch, so that both strength combos have to fetch it from row 6.
    Funktionszeilen[6]->SetzeStaerke(3);
    Form1->ComboBox14->setCurrentIndex(5);
    Form1->ComboBox14Change(Form1->ComboBox14);
    EXPECT_EQ(Funktionsnummer, 6);
    EXPECT_EQ(Form1->ComboBox8->currentText(), QStringLiteral("6."));
    EXPECT_EQ(Form1->ComboBox9->currentIndex(), 3);
    EXPECT_EQ(Form1->ComboBox15->currentIndex(), 3);
    EXPECT_EQ(GibSchriftfarbe(Form1->ComboBox14), Funktionszeilen[6]->GibFarbe());
}

TEST_F(RowSwitch, RowsThatReadAlikeDoNotRunTheInputAgain)
{
    Funktionszeilen[2]->SetzeGleichung(Funktionszeilen[1]->GibGleichung());
    int eingaben = 0;
    QObject::connect(Form1->Edit1, &QLineEdit::textChanged, [&] { ++eingaben; });
    WaehleZeile(QStringLiteral("2"));
    // QLineEdit sends textChanged only for a different text. Equal equations therefore give no
    // event, and the switch must not rely on one to change the current row.
    EXPECT_EQ(eingaben, 0);
    EXPECT_EQ(AktuelleFunktion, Funktionszeilen[2]);
    Funktionszeilen[3]->SetzeGleichung(QStringLiteral("f(x) = 3"));
    WaehleZeile(QStringLiteral("3"));
    // Unlike the range edits, the equation edit does send its signal on a switch, and exactly
    // once.
    EXPECT_EQ(eingaben, 1);
    EXPECT_EQ(Funktionszeilen[3]->GibZustand(), ZustandFunktion);
}

} // namespace
