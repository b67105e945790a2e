// The row settings edited in the function panel: ranges, formula parameters, keyboard, angle
// unit, line style, colour and the library menu, on both real windows.
#include "painter/window_fixture.h"

#include "formula/math_constants.h"
#include "formula/pi_fraction_text.h"
#include "functions/edit_colors.h"
#include "functions/function_input.h"
#include "functions/function_rows.h"
#include "shell/services.h"
#include "windows/row_colour_choice.h"
#include "windows/module_tab_set.h"
#include "windows/row_settings.h"
#include "windows/interface_scale.h"
#include "shell/text_table.h"
#include "platform/core/numbers.h"
#include "shell/shell_routines.h"

#include "shell/help_link.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

#include <cmath>

namespace {

// Main and graph window with the German separator and the information box recorded.
class RowSettings : public WindowTest
{
protected:
    // The separator is saved before it is changed, because it is global. The recorder captures
    // this fixture and takes the place of the information box, so a message ends up in the list as
    // "caption|text".
    void SetUp() override
    {
        WindowTest::SetUp();
        trenner = DecimalSeparator();
        SetDecimalSeparator(QLatin1Char(','));
        SetzeInfoAnzeige([this](const QString &caption, const QString &text) {
            meldungen.push_back(caption + QLatin1Char('|') + text);
        });
    }
    void TearDown() override
    {
        // The recorder goes first, since it writes into this object. The separator follows, so
        // that the next test finds the one that was set before.
        SetzeInfoAnzeige({});
        SetDecimalSeparator(trenner);
        WindowTest::TearDown();
    }
    QChar trenner;
    QStringList meldungen;
};

// Types a text key by key as the user would.
void Tippe(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    // Sends one event per character, so the handlers also see the unfinished texts: "1.5" arrives
    // as "1", then with its separator, then whole.
    for (QChar zeichen : text) {
        // The key code is 0 because the line edit inserts the event's text and does not need the
        // key.
        QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(zeichen));
        QApplication::sendEvent(edit, &druck);
    }
}

// Replaces the whole text as the user would by pasting.
void Ersetze(QLineEdit *edit, const QString &text)
{
    // With everything selected, insert swaps the old text for the new one in a single edit. The
    // handlers treat it as input by the user, which they do not do for setText.
    edit->selectAll();
    edit->insert(text);
}

TEST_F(RowSettings, RangeEditsShowTheRowAtStartAndAfterEveryRowSwitch)
{
    TFunktion &eins = *Funktionszeilen[1];
    EXPECT_EQ(Form1->Evonx->text(), FormatierePiBruch(eins.GibXvon()));
    EXPECT_EQ(Form1->Evont->text(), FormatierePiBruch(eins.GibTvon()));
    EXPECT_FALSE(Form1->Estept->text().isEmpty());
    EXPECT_EQ(Graphik->Evonx->text(), Form1->Evonx->text());

    // The shown texts are rounded; neither the row switch nor a text set by code (document,
    // reset) stores them back.
    TFunktion &zwei = *Funktionszeilen[2];
    // Both values have more digits than the edits show. If a shown text were stored back,
    // -20.12345 would turn into -20.12 and the checks below would fail.
    zwei.SetzeXvon(-20.12345);
    zwei.SetzeTvon(0.123456);
    Form1->ComboBox1->setEditText(QStringLiteral("2."));
    // The handler is called directly, because setting the edit text by code stands for the choice
    // of a row but is not typing.
    Form1->ComboBox1Change(Form1->ComboBox1);
    EXPECT_EQ(Form1->Evonx->text(), QStringLiteral("-20,12"));
    Form1->Evonx->setText(QStringLiteral("-20,1"));
    Form1->Evont->setText(QStringLiteral("0,12"));
    // Neither the switch to row 2 nor the two setText calls above reached the row.
    EXPECT_EQ(zwei.GibXvon(), -20.12345);
    EXPECT_EQ(zwei.GibTvon(), 0.123456);
    EXPECT_TRUE(meldungen.isEmpty());
}

// A range text that code wrote (a document's, an example's) stays while it shows the row's
// value: all digits of pi beside the row's display "Pi", a decimal point under ",". Saving
// again then writes the texts that were read. Another value shows the row's display.
TEST_F(RowSettings, RangeTextsThatShowTheRowsValueStayAsWritten)
{
    TFunktion &zwei = *Funktionszeilen[2];
    zwei.SetzeXvon(31.5);
    zwei.SetzeXbis(double(kPi));
    zwei.SetzeTbis(1000000);
    // These texts are written while row 1 is still current. The switch to row 2 then has to
    // recognise them as showing that row's values and leave them alone.
    Form1->Evonx->setText(QStringLiteral("31.5"));
    Form1->Ebisx->setText(QStringLiteral("3,14159265358979"));
    Form1->Ebist->setText(QStringLiteral("1000000"));
    Form1->ComboBox1->setEditText(QStringLiteral("2."));
    Form1->ComboBox1Change(Form1->ComboBox1);
    EXPECT_EQ(Form1->Evonx->text(), QStringLiteral("31.5"));
    // The text differs from pi by about 3e-15, beyond its fifteen digits, and still counts as
    // showing the value.
    EXPECT_EQ(Form1->Ebisx->text(), QStringLiteral("3,14159265358979"));
    EXPECT_EQ(Form1->Ebist->text(), QStringLiteral("1000000"));
    EXPECT_EQ(Graphik->Ebisx->text(), QStringLiteral("3,14159265358979"));
    EXPECT_EQ(GibHintergrund(Form1->Evonx), FarbeGueltig);
    EXPECT_EQ(zwei.GibXvon(), 31.5);
    // The row keeps the full value of pi, not the one that could be read back from the text.
    EXPECT_EQ(zwei.GibXbis(), double(kPi));

    // Fifteen digits that differ from the value, or a rounded text, give way to the display.
    zwei.SetzeXbis(3.1416);
    Form1->Ebisx->setText(QStringLiteral("3,14159265358979"));
    // The row is the same as before; the call only refreshes the edits, and now 3.1416 no longer
    // agrees with the text of pi.
    Form1->ComboBox1Change(Form1->ComboBox1);
    EXPECT_EQ(Form1->Ebisx->text(), FormatierePiBruch(3.1416));
    Form1->ComboBox1->setEditText(QStringLiteral("1."));
    Form1->ComboBox1Change(Form1->ComboBox1);
    // The kept texts belonged to row 2, so row 1 shows its own formatted bounds.
    EXPECT_EQ(Form1->Evonx->text(), FormatierePiBruch(Funktionszeilen[1]->GibXvon()));
    EXPECT_EQ(Form1->Ebist->text(), FormatierePiBruch(Funktionszeilen[1]->GibTbis()));
}

TEST_F(RowSettings, RangeCaptionsStandRightAboveTheEditsOfTheirRow)
{
    // Row 2 holds a family: the domain row and the parameter row below it, each with its
    // captions right above its edits, in both languages and at both interface scales.
    Form1->ComboBox1->setEditText(QStringLiteral("2."));
    Form1->ComboBox1Change(Form1->ComboBox1);
    // The layout checks below need row 2 to be current, so the test stops here if the switch
    // failed.
    ASSERT_EQ(Funktionsnummer, 2);
    TForm1 &f = *Form1;
    const QRect arbeit(0, 0, 1600, 1000);
    for (bool gross : {false, true})
        for (int sprache : {0, 1}) {
            WaehleSprache(sprache);
            Vergroessere(gross, arbeit, 96);
            // The pass before ended with a plain function, so this text has to bring the parameter
            // row back in the new language and scale.
            f.Edit1->setText(QStringLiteral("f(x,a) = a*x^2"));
            const QString wo = QStringLiteral("%1, language %2").arg(gross ? "125 %" : "100 %").arg(sprache);
            // The captions are built from the names in the head of the equation, here x for the
            // domain and a for the parameter.
            EXPECT_EQ(f.Label4->text(), QLatin1String(sprache ? "x from" : "x von")) << wo.toStdString();
            EXPECT_EQ(f.Label5->text(), QLatin1String(sprache ? "a from" : "a von")) << wo.toStdString();
            const struct
            {
                QLabel *titel;
                QLineEdit *edit;
            } paare[] = {{f.Label4, f.Evonx}, {f.Label6, f.Ebisx}, {f.Label5, f.Evont},
                         {f.Label7, f.Ebist}, {f.Label8, f.Estept}};
            for (const auto &p : paare) {
                const std::string hier = (wo + QLatin1Char(' ') + p.titel->objectName()).toStdString();
                ASSERT_TRUE(p.titel->isVisibleTo(&f)) << hier;
                ASSERT_TRUE(p.edit->isVisibleTo(&f)) << hier;
                // Captions and edits are mapped into the form's coordinates, so they can be
                // compared whichever parents they have.
                const QRect titel(p.titel->mapTo(&f, QPoint()), p.titel->size());
                const QRect edit(p.edit->mapTo(&f, QPoint()), p.edit->size());
                EXPECT_EQ(titel.left(), edit.left()) << hier;
                // QRect::bottom() is the last row inside the rectangle. A caption at top 10 with
                // height 15 has its bottom at 24, and the edit has to start at 25, without gap or
                // overlap.
                EXPECT_EQ(titel.bottom() + 1, edit.top()) << hier;
            }
            // The parameter captions lie below the domain edits, not over them, and the panel
            // lies on no other control of the function panel: neither in its frame nor does the
            // frame, grown with it, reach the controls below.
            EXPECT_GE(f.Label5->y(), f.Evonx->y() + f.Evonx->height()) << wo.toStdString();
            // The panel ends exactly where the parameter edits end, so it grows only as far as the
            // second row needs.
            EXPECT_EQ(f.PanelFunkX->height(), f.Evont->y() + f.Evont->height()) << wo.toStdString();
            EXPECT_TRUE(f.GroupBox2->rect().contains(f.PanelFunkX->geometry())) << wo.toStdString();
            const QRect feld = f.PanelFunkX->geometry();
            // Only direct children are compared, because geometry() is relative to the parent and
            // is comparable among siblings alone. Hidden, empty and top-level widgets take no room
            // in the panel and are skipped.
            for (QWidget *w : f.PanelFunkX->parentWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
                if (w != f.PanelFunkX && w->isVisibleTo(&f) && !w->isWindow() && !w->size().isEmpty())
                    EXPECT_FALSE(w->geometry().intersects(feld))
                        << (wo + QStringLiteral(": ") + w->objectName()).toStdString();
            const QRect rahmen = f.GroupBox2->geometry();
            for (QWidget *w : f.Panel1->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
                if (w != f.GroupBox2 && w->isVisibleTo(&f) && !w->isWindow() && !w->size().isEmpty())
                    EXPECT_FALSE(w->geometry().intersects(rahmen))
                        << (wo + QStringLiteral(": ") + w->objectName()).toStdString();

            // A plain function shows the domain row with its captions only, in the panel's
            // height.
            f.Edit1->setText(QStringLiteral("f(x) = x^2"));
            EXPECT_FALSE(f.Label5->isVisibleTo(&f)) << wo.toStdString();
            EXPECT_TRUE(f.Label4->isVisibleTo(&f)) << wo.toStdString();
            // The panel shrinks back to the domain row once the parameter row is hidden.
            EXPECT_EQ(f.PanelFunkX->height(), f.Evonx->y() + f.Evonx->height()) << wo.toStdString();
        }
    // Scale and language are put back, so that the last pass (125 %, language 1) does not carry
    // over.
    Vergroessere(false, arbeit, 96);
    WaehleSprache(0);
}

TEST_F(RowSettings, TypedRangesAreStoredWithEitherSeparator)
{
    TFunktion &f = *AktuelleFunktion;
    Form1->Evonx->clear();
    Tippe(Form1->Evonx, QStringLiteral("1.5"));
    // The typed point is replaced by the current separator in the edit itself, and the graph
    // window shows the same text.
    EXPECT_EQ(Form1->Evonx->text(), QStringLiteral("1,5"));
    EXPECT_EQ(f.GibXvon(), 1.5);
    EXPECT_EQ(GibHintergrund(Form1->Evonx), FarbeGueltig);
    EXPECT_EQ(Graphik->Evonx->text(), QStringLiteral("1,5"));

    Ersetze(Form1->Evonx, QStringLiteral("1.5.2"));
    // The separators are replaced even in a text that is no number. It is marked as invalid, and
    // the row keeps its last valid bound of 1.5.
    EXPECT_EQ(Form1->Evonx->text(), QStringLiteral("1,5,2"));
    EXPECT_EQ(GibHintergrund(Form1->Evonx), FarbeUngueltig);
    EXPECT_EQ(f.GibXvon(), 1.5);

    Ersetze(Form1->Evonx, QStringLiteral("PI/2"));
    EXPECT_DOUBLE_EQ(f.GibXvon(), double(kPi / 2));
    EXPECT_EQ(GibHintergrund(Form1->Evonx), FarbeGueltig);
    // This bound is kept apart from the plain one. Its edit takes a number but not the text
    // "PI/2", so the refused input has to leave the stored value unchanged.
    const double piVon = GibBereichVonPi(Funktionsnummer);
    Ersetze(Form1->EvonxPi, QStringLiteral("PI/2"));
    EXPECT_EQ(GibHintergrund(Form1->EvonxPi), FarbeUngueltig);
    EXPECT_EQ(GibBereichVonPi(Funktionsnummer), piVon);
    Ersetze(Form1->EvonxPi, QStringLiteral("-0,5"));
    EXPECT_EQ(GibBereichVonPi(Funktionsnummer), -0.5);

    // On a logarithmic x axis a bound at or below 0 is stored but marked.
    Achsenreserve[15].Art = 1;
    Ersetze(Form1->Evonx, QStringLiteral("-2"));
    EXPECT_EQ(f.GibXvon(), -2.0);
    // The mark follows the value in both windows, although the number itself is well formed and
    // stored.
    EXPECT_EQ(GibHintergrund(Form1->Evonx), FarbeUngueltig);
    EXPECT_EQ(GibHintergrund(Graphik->Evonx), FarbeUngueltig);
    Ersetze(Form1->Evonx, QStringLiteral("0,5"));
    EXPECT_EQ(GibHintergrund(Form1->Evonx), FarbeGueltig);
}

TEST_F(RowSettings, FamilyStartTypedInEitherWindowRedrawsTheFamilyFromThere)
{
    // The family y = a: its first member is drawn in the row colour.
    Form1->Edit1->setText(QStringLiteral("f(x,a) = a"));
    TFunktion &f = *AktuelleFunktion;
    // Makes sure that nothing in the row colour lies at (2, -1) yet; otherwise the same check
    // after the new start would prove nothing.
    EXPECT_FALSE(ZeigtBei(2, -1, 0xFF0000));
    Ersetze(Form1->Evont, QStringLiteral("-3"));
    EXPECT_EQ(f.GibTvon(), -3.0);
    EXPECT_TRUE(ZeigtBei(2, -1, 0xFF0000)) << "the member a = -1";
    EXPECT_EQ(Graphik->Evont->text(), QStringLiteral("-3"));
    // The same path the other way round: input in the graph window reaches the row and the main
    // window's edit.
    Ersetze(Graphik->Ebist, QStringLiteral("7"));
    EXPECT_EQ(Form1->Ebist->text(), QStringLiteral("7"));
    EXPECT_EQ(f.GibTbis(), 7.0);
    EXPECT_EQ(GibHintergrund(Graphik->Ebist), FarbeGueltig);
}

TEST_F(RowSettings, NegativeStepIsRefusedWithAMessageOnlyForTyping)
{
    TFunktion &f = *AktuelleFunktion;
    const double schritt = f.GibTstep();
    Ersetze(Form1->Estept, QStringLiteral("-1"));
    // One message, made of caption and text in the current language, and the step stays as it was.
    EXPECT_EQ(meldungen, QStringList{Sprachtext(757) + QLatin1Char('|') + Sprachtext(156)});
    EXPECT_EQ(f.GibTstep(), schritt);
    Ersetze(Form1->Estept, QStringLiteral("0"));
    // A step of 0 is refused as well, but silently: the count stays at 1.
    EXPECT_EQ(meldungen.size(), 1);
    EXPECT_EQ(f.GibTstep(), schritt);
    // A text set by code never brings up the message.
    Form1->Estept->setText(QStringLiteral("-2"));
    EXPECT_EQ(meldungen.size(), 1);
    EXPECT_EQ(f.GibTstep(), schritt);
}

TEST_F(RowSettings, ParameterCurveBoundsAreClamped)
{
    Form1->TabControl3->setCurrentIndex(2);
    TFunktion &f = *AktuelleFunktion;
    Ersetze(Form1->Evonx, QStringLiteral("-20000"));
    // The clamped bound is written back into the edit, so text and row agree.
    EXPECT_EQ(Form1->Evonx->text(), QStringLiteral("-1000"));
    EXPECT_EQ(f.GibXvon(), -1000.0);
    Ersetze(Form1->Ebisx, QStringLiteral("9999"));
    // The end is not held to 1000: 9999 passes unchanged.
    EXPECT_EQ(f.GibXbis(), 9999.0);
}

TEST_F(RowSettings, FormulaParameterRangeAndSlider)
{
    Form1->Edit1->setText(QStringLiteral("f(x) = a*x"));
    // The first tab belongs to the parameter that the row's getters know by index 1.
    Form1->TabSetV->setCurrentIndex(0);
    TFunktion &f = *AktuelleFunktion;
    Ersetze(Form1->EvonParameter, QStringLiteral("-5"));
    Ersetze(Form1->EbisParameter, QStringLiteral("5"));
    Ersetze(Form1->EstepParameter, QStringLiteral("0,5"));
    EXPECT_EQ(f.GibVstep(1), 0.5);
    // The slider counts steps: (5 - (-5)) / 0.5 = 20 positions above 0.
    EXPECT_EQ(Form1->TrackBar6->maximum(), 20);
    Form1->TrackBar6->setValue(4);
    // The value is start plus position times step: -5 + 4 * 0.5 = -3.
    EXPECT_EQ(Form1->EditTAkut->text(), QStringLiteral("-3"));
    EXPECT_EQ(f.GibVakut(1), -3.0);
    Form1->TrackBar6->setValue(10);
    EXPECT_EQ(Form1->EditTAkut->text(), QStringLiteral("0"));
    // The slider writes fractions; the current value reads them.
    Ersetze(Form1->EstepParameter, QStringLiteral("1/3"));
    Form1->TrackBar6->setValue(16);
    // -5 + 16 * 1/3 = 1/3. The edit shows the fraction, and reading it back has to give the exact
    // quotient rather than a rounded decimal.
    EXPECT_EQ(Form1->EditTAkut->text(), QStringLiteral("1/3"));
    EXPECT_DOUBLE_EQ(f.GibVakut(1), 1.0 / 3);
    EXPECT_EQ(GibHintergrund(Form1->EditTAkut), FarbeGueltig);
    // Back to 0.5, so that the slider has its 20 positions again for the checks below.
    Ersetze(Form1->EstepParameter, QStringLiteral("0,5"));

    // Start above the end: pink, the row keeps its start.
    Ersetze(Form1->EvonParameter, QStringLiteral("6"));
    EXPECT_EQ(GibHintergrund(Form1->EvonParameter), FarbeUngueltig);
    EXPECT_EQ(f.GibVvon(1), -5.0);
    Ersetze(Form1->EvonParameter, QStringLiteral("PI"));
    // PI is below the end of 5, so the order is not what is refused here: this edit does not take
    // the constant, unlike the x range.
    EXPECT_EQ(GibHintergrund(Form1->EvonParameter), FarbeUngueltig);
    Ersetze(Form1->EvonParameter, QStringLiteral("-5"));

    // A step giving more positions than the slider holds is refused.
    Ersetze(Form1->EstepParameter, QStringLiteral("0,0000001"));
    // 10 / 0.0000001 would be 100 million positions. The edit is marked, while the row's step and
    // the slider keep their last valid state.
    EXPECT_EQ(GibHintergrund(Form1->EstepParameter), FarbeUngueltig);
    EXPECT_EQ(f.GibVstep(1), 0.5);
    EXPECT_EQ(Form1->TrackBar6->maximum(), 20);
    Ersetze(Form1->EstepParameter, QStringLiteral("-1"));
    EXPECT_EQ(f.GibVstep(1), 0.5);
}

TEST_F(RowSettings, SliderValueNearZeroIsWrittenAsZero)
{
    Form1->Edit1->setText(QStringLiteral("f(x) = a*x"));
    Form1->TabSetV->setCurrentIndex(0);
    Ersetze(Form1->EvonParameter, QStringLiteral("-0,3"));
    Ersetze(Form1->EbisParameter, QStringLiteral("0,3"));
    // Neither 0.3 nor 0.1 has an exact binary form, so the middle position misses 0 by a tiny
    // amount.
    Ersetze(Form1->EstepParameter, QStringLiteral("0,1"));
    Form1->TrackBar6->setValue(3); // -0.3 + 3 * 0.1 is about 5.5e-17
    EXPECT_EQ(Form1->EditTAkut->text(), QStringLiteral("0"));
}

TEST_F(RowSettings, KeyboardInsertsOverTheSelection)
{
    Form1->Edit1->setText(QStringLiteral("f(x) = x^2"));
    // Makes the first equation the target of the on-screen keys.
    Form1->edit1gek = true;
    // "f(x) = " has seven characters, so the selection covers exactly "x^2", which the key has to
    // replace.
    Form1->Edit1->setSelection(7, 3);
    Form1->ClickButton(Form1->Bsin);
    EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("f(x) = sin("));
    // The caret stands behind the inserted text: 7 + 4 characters of "sin(".
    EXPECT_EQ(Form1->Edit1->cursorPosition(), 11);

    QPushButton komma;
    // ClickButton goes by the object name, so a loose button with the right name is enough to
    // press the key.
    komma.setObjectName(QStringLiteral("BKomma"));
    Form1->ClickButton(&komma);
    EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("f(x) = sin(,"));
    SetDecimalSeparator(QLatin1Char('.'));
    Form1->ClickButton(&komma);
    // The key writes the separator that is current at the click, so the second press gives a
    // point.
    EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("f(x) = sin(,."));

    // A head rewrites both equations whichever edit was clicked last.
    Form1->edit1gek = false;
    QPushButton kopf;
    kopf.setObjectName(QStringLiteral("xyt"));
    Form1->ClickButton(&kopf);
    EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("x(t) = "));
    EXPECT_EQ(Form1->Edit1p->text(), QStringLiteral("y(t) = "));
}

TEST_F(RowSettings, AngleUnitFromTheGraphWindowShowsEverywhere)
{
    ASSERT_TRUE(Graphik->Bog3);
    Graphik->Bog3->setChecked(true);
    Graphik->Bog3Click(Graphik->Bog3);
    // The handler in the graph window has to carry the state over to both buttons of the main
    // window.
    EXPECT_TRUE(Form1->Bog->isChecked());
    EXPECT_TRUE(Form1->Bog2->isChecked());
    EXPECT_EQ(Form1->Bog->text(), QStringLiteral("DEG"));
    EXPECT_EQ(Graphik->Bog3->text(), QStringLiteral("D"));
    // The flag the rest of the program sees: true for degrees, false for radians.
    EXPECT_TRUE(Achsenreserve[1].c);
    EXPECT_EQ(GibSchriftfarbe(Form1->Bsin), TColor(0x2B39C0));
    // The service shows the unit the reader or reset put on the buttons.
    const TDienstErsatz<void()> bog(&TDienste::Bogaktualisieren, {});
    InstalliereZeileneinstellungsdienste();
    // Changing the button's state alone does not refresh its text; the service called next reads
    // the state and updates text and flag.
    Form1->Bog->setChecked(false);
    Rufe(Dienste().Bogaktualisieren);
    EXPECT_EQ(Form1->Bog->text(), QStringLiteral("RAD"));
    EXPECT_FALSE(Achsenreserve[1].c);
}

TEST_F(RowSettings, LineStyleChosenInTheGraphWindowShowsInEveryCombo)
{
    Graphik->ComboBox4->setCurrentIndex(6);
    Graphik->ComboBox4Change(Graphik->ComboBox4);
    // The row stores the index counted from 0, while the combos show the number counted from 1:
    // index 6 appears as "7.".
    EXPECT_EQ(AktuelleFunktion->GibStaerke(), 6);
    for (QComboBox *c : {Graphik->ComboBox4, Form1->ComboBox2, Form1->ComboBox9, Form1->ComboBox15})
        EXPECT_EQ(c->currentText(), QStringLiteral("7.")) << c->objectName().toStdString();
    // The opposite direction, from a combo of the main window to the graph window.
    Form1->ComboBox15->setCurrentIndex(2);
    Form1->ComboBox15Change(Form1->ComboBox15);
    EXPECT_EQ(AktuelleFunktion->GibStaerke(), 2);
    EXPECT_EQ(Graphik->ComboBox4->currentIndex(), 2);
}

TEST_F(RowSettings, LibraryMenuHasItsGroupsWithItemsDisabled)
{
    QMenu *menue = Form1->PopupMenu1;
    ASSERT_TRUE(menue);
    auto *polar = menue->findChild<QMenu *>(QStringLiteral("Polarkoordinaten1"));
    ASSERT_TRUE(polar);
    EXPECT_EQ(polar->menuAction()->parent() != nullptr, true);
    auto *rose = polar->findChild<QAction *>(QStringLiteral("Rose1"));
    ASSERT_TRUE(rose);
    // The entry exists in its group but cannot be chosen.
    EXPECT_FALSE(rose->isEnabled());
    EXPECT_TRUE(menue->findChild<QMenu *>(QStringLiteral("LineareFunktion2")));
    EXPECT_TRUE(menue->findChild<QAction *>(QStringLiteral("Gerademitm2undb12")));
    // The term edits carry the library button.
    bool knopf = false;
    for (QAction *a : Form1->Edit1->actions())
        knopf = knopf || a->objectName() == QLatin1String("Edit1RightButton");
    EXPECT_TRUE(knopf);
}


TEST_F(RowSettings, ColourButtonRecoloursTheRowEvenWhenCancelled)
{
    TFunktion &f = *AktuelleFunktion;
    // The colour dialog is a replaceable function. The real one is kept here and put back below,
    // so that no dialog waits for input during the test.
    const auto dialog = WaehleZeilenfarbe;
    WaehleZeilenfarbe = [](QWidget *, TColor) { return std::optional<TColor>(0x00AA00); };
    Graphik->SFarbe->click();
    EXPECT_EQ(f.GibFarbe(), TColor(0x00AA00));
    EXPECT_EQ(GibSchriftfarbe(Form1->Evont), TColor(0x00AA00));
    EXPECT_EQ(GibSchriftfarbe(Graphik->Edit3), TColor(0x00AA00));
    // After the choice the caret stands at the end of the term, ready for typing.
    EXPECT_EQ(Form1->Edit1->cursorPosition(), Form1->Edit1->text().size());
    // Cancelled: the colour stays, the controls are recoloured all the same.
    SetzeSchriftfarbe(Form1->Evonx, 0x123456);
    // An empty optional stands for a cancelled dialog.
    WaehleZeilenfarbe = [](QWidget *, TColor) { return std::optional<TColor>(); };
    Form1->BFarbeClick(Form1->SFarbe);
    WaehleZeilenfarbe = dialog;
    EXPECT_EQ(f.GibFarbe(), TColor(0x00AA00));
    // The odd colour set just before is gone, which shows that the recolouring ran without a new
    // choice.
    EXPECT_EQ(GibSchriftfarbe(Form1->Evonx), TColor(0x00AA00));
}

TEST_F(RowSettings, GraphWindowKindTabsChooseTheKindThroughTheMainWindow)
{
    QTabBar *leiste = Graphik->GibArtReiterleiste();
    ASSERT_TRUE(leiste);
    ASSERT_EQ(leiste->count(), 5);
    // "Parameter" always takes the plain parameter range and switches log axes off.
    SetzeFunktionsart(1, faParameterPi);
    Achsenreserve[16].Art = 1;
    leiste->setCurrentIndex(2);
    EXPECT_EQ(GibFunktionsart(1), faParameter);
    // The main window's tab follows, since the choice is passed on through it.
    EXPECT_EQ(Form1->TabControl3->currentIndex(), 2);
    EXPECT_FALSE(GibLogY());
    // The formula tab shows the special-character button; the main window's tabs move the
    // graph window's along.
    leiste->setCurrentIndex(4);
    EXPECT_EQ(GibFunktionsart(1), faFesteParameter);
    EXPECT_FALSE(Graphik->SpeedButton40->isHidden());
    Form1->TabControl3->setCurrentIndex(1);
    EXPECT_EQ(leiste->currentIndex(), 1);
    EXPECT_TRUE(Graphik->SpeedButton40->isHidden());
}

TEST_F(RowSettings, LibraryMenuOpensBelowTheEditsAndLeavesTheCaretAtTheEnd)
{
    QList<QMenu *> geoeffnet;
    const auto vorher = ZeigeMenue;
    // Records the menu instead of opening it, as an open menu would wait for the user. The lambda
    // refers to a local list, so the old function has to be back before the test ends.
    ZeigeMenue = [&](QMenu *menue, const QPoint &) { geoeffnet.append(menue); };
    Graphik->Edit3->setCursorPosition(0);
    Graphik->Edit3RightButtonClick(Graphik->Edit3);
    Graphik->SitBtn3->click();
    Form1->Edit1->setCursorPosition(0);
    Form1->Edit1RightButtonClick(Form1->Edit1);
    ZeigeMenue = vorher;
    // All three ways in, two term edits and the button beside them, open the same menu object.
    EXPECT_EQ(geoeffnet, (QList<QMenu *>{Form1->PopupMenu1, Form1->PopupMenu1, Form1->PopupMenu1}));
    EXPECT_EQ(Graphik->Edit3->cursorPosition(), Graphik->Edit3->text().size());
    EXPECT_EQ(Form1->Edit1->cursorPosition(), Form1->Edit1->text().size());
    // The button does not stay pressed after its menu was shown.
    EXPECT_FALSE(Graphik->SitBtn3->isChecked());
}

TEST_F(RowSettings, GalleryOpensThePageOfTheKindOnTheHelpBaseOnly)
{
    const QString basis = QStringLiteral("https://hilfe.example.org/tutorial");
    EXPECT_EQ(GibGalerieAdresse(basis, faExplizit), basis + QStringLiteral("/galerie1.html"));
    // A slash at the end of the base is not doubled, and the kind adds its anchor to the page.
    EXPECT_EQ(GibGalerieAdresse(basis + QLatin1Char('/'), faParameterPi),
              basis + QStringLiteral("/galerie6.html#Parameter"));
    EXPECT_EQ(GibGalerieAdresse(basis, faFlaeche), basis + QStringLiteral("/galerie6.html#3D"));
    // This kind has no gallery page, so the result is empty.
    EXPECT_FALSE(GibGalerieAdresse(basis, faFesteParameter));
    // Refused are schemes other than http and https, an empty text, a base without a host, one
    // with a query and a plain path.
    for (const char *falsch : {"file:///etc", "javascript:alert(1)", "ftp://host/x", "",
                               "http://", "https://host/x?y=1", "/usr/bin/sh"})
        EXPECT_FALSE(GibGalerieAdresse(QString::fromUtf8(falsch), faPolar)) << falsch;

    QStringList adressen;
    SetzeAdressOeffner([&](const QUrl &url) { adressen.append(url.toString()); });
    SetzeFunktionsart(Funktionsnummer, faPolar);
    Form1->SpeedButton259Click(Form1->SpeedButton259);
    SetzeFunktionsart(Funktionsnummer, faFesteParameter);
    Form1->SpeedButton259Click(Form1->SpeedButton259);
    SetzeAdressOeffner({});
    // Two clicks but one address: the second kind has no page, so nothing is opened for it.
    ASSERT_EQ(adressen.size(), 1);
    EXPECT_TRUE(adressen[0].endsWith(QStringLiteral("/galerie6.html"))) << adressen[0].toStdString();
    EXPECT_EQ(Form1->SpeedButton259->toolTip(), Sprachtext(526));
}

TEST_F(RowSettings, AngleUnitAndGalleryButtonsLieFreeInTheFunctionPanel)
{
    Form1->TabSet1->setCurrentIndex(0);
    for (QToolButton *w : {Form1->Bog, Form1->SpeedButton259}) {
        ASSERT_TRUE(w->isVisibleTo(Form1)) << w->objectName().toStdString();
        // A button with neither text nor icon would be visible to Qt but blank for the user.
        EXPECT_TRUE(!w->text().isEmpty() || !w->icon().isNull()) << w->objectName().toStdString();
        // Siblings share one coordinate system, so their rectangles can be compared directly.
        for (QWidget *nachbar : w->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (nachbar != w && nachbar->isVisibleTo(Form1))
                EXPECT_FALSE(nachbar->geometry().intersects(w->geometry()))
                    << w->objectName().toStdString() << " / " << nachbar->objectName().toStdString();
    }
}

TEST_F(RowSettings, OverviewTypingStoresItsRangeButItsRefreshDoesNot)
{
    // A text passed on as the user's input is stored; one that code shows is not.
    SchreibeBereichseingabe(Form1->Ebisx, QStringLiteral("7,25"));
    EXPECT_EQ(AktuelleFunktion->GibXbis(), 7.25);
    // Has more digits than the display, so storing the shown text back would change it.
    AktuelleFunktion->SetzeXbis(7.123456);
    Form1->ZeigeZeilenbereiche();
    EXPECT_EQ(Form1->Ebisx->text(), FormatierePiBruch(7.123456));
    EXPECT_EQ(Graphik->Ebisx->text(), Form1->Ebisx->text());
    // The refresh wrote rounded texts into both windows and left the row's value alone.
    EXPECT_EQ(AktuelleFunktion->GibXbis(), 7.123456);
}

TEST_F(RowSettings, TypingIntoTheRowComboSwitchesAtOnce)
{
    Funktionszeilen[3]->SetzeGleichung(QStringLiteral("f(x) = 3x"));
    QLineEdit *zeile = Form1->ComboBox1->lineEdit();
    // A combo box has a line edit only while it is editable; without one the typing below has no
    // target.
    ASSERT_TRUE(zeile);
    zeile->selectAll();
    Tippe(zeile, QStringLiteral("3"));
    // The digit alone is enough, without the point and without a direct call of the handler.
    EXPECT_EQ(Funktionsnummer, 3);
    // Row 3 is entry 2, because the combo counts from 0.
    EXPECT_EQ(Form1->ComboBox1->currentIndex(), 2);
    EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("f(x) = 3x"));
    EXPECT_EQ(Graphik->ComboBox3->currentIndex(), 2);
    // A text that names no row keeps the row and marks the combo.
    zeile->selectAll();
    Tippe(zeile, QStringLiteral("x"));
    EXPECT_EQ(Funktionsnummer, 3);
    EXPECT_EQ(GibHintergrund(Form1->ComboBox1), FarbeUngueltig);
    zeile->selectAll();
    // A valid number after the refused text switches the row and also takes the mark away.
    Tippe(zeile, QStringLiteral("1"));
    EXPECT_EQ(Funktionsnummer, 1);
    EXPECT_EQ(GibHintergrund(Form1->ComboBox1), FarbeGueltig);
}

} // namespace
