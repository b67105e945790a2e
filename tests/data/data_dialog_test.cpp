/*
 * Drives the data dialog beside the main window and checks that a change on one side shows on the
 * other and in the shared data record. The fixture opens the dialog on an emptied first data set;
 * the tests then set a control or call a handler and read its twins in the main window, the data
 * panel and the regression page. Cell texts reach the record through the key-up handlers, so a
 * test that writes cells has to call or signal one before it reads points. The keyboard test sends
 * real Qt key events, and the swatch test ends in the drawn picture. Record, rows and the colour
 * chooser are globals, so tests that replace the chooser or alter a row put it back at their end.
 */
#include "data/data_dialog.h"
#include "data/data_grid.h"
#include "data/data_panel.h"
#include "data/data_services.h"
#include "data/data_set_stats.h"
#include "data/data_sets.h"
#include "data/logistic_dialog.h"
#include "data/regression_page.h"
#include "data/spline_settings_dialog.h"
#include "formula/function_object.h"
#include "document/document_globals.h"
#include "formula/data_set_curves.h"
#include "functions/edit_colors.h"
#include "platform/core/numbers.h"
#include "shell/services.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "support/both_windows.h"
#include "data_windows_fixture.h"
#include "document/module_numbers.h"
#include "painter/window_fixture.h"
#include "windows/module_tab_set.h"
#include "windows/form_shape.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Both windows and the data dialog on a copy of the document.
class Datendialog : public Datenfenster {
protected:
    // The base set-up runs first because the lines after it use Form1. The key-up handler follows
    // the emptying so that the record, too, is read from the empty grid. A failed assertion here
    // makes googletest skip the test body, so D() is not reached with a null dialog.
    void SetUp() override
    {
        Datenfenster::SetUp();
        Form1->StringGrid1->LeereWerte();
        StringGrid1KeyUp();
        SplineDButtClick();
        ASSERT_NE(SplineDlg, nullptr);
    }

    // Dereferences the global pointer without a check of its own; it relies on the assertion at
    // the end of SetUp.
    TSplineDlg &D() { return *SplineDlg; }
};

TEST_F(Datendialog, CaptionNamesSetRowAndTerm)
{
    // The caption is built from the set, the row number and the term, so a new term alone already
    // changes it.
    Form1->Edit1->setText(QStringLiteral("f(x) = x^2"));
    EXPECT_EQ(D().windowTitle(), QStringLiteral("DatA für 1. f(x) = x^2"));
    // Tab indices count from 0, so index 2 is the third set, DatC.
    D().TabSet2->setCurrentIndex(2);
    EXPECT_EQ(Form1->TabSet2->currentIndex(), 2);
    EXPECT_EQ(AktuellerDatensatz(), 2);
    EXPECT_TRUE(D().windowTitle().startsWith(QStringLiteral("DatC")));
    // The other tab sets of the dialog follow, and choosing there reaches the main window once.
    EXPECT_EQ(D().TabSet4->currentIndex(), 2);
    D().TabSet1->setCurrentIndex(1);
    EXPECT_EQ(Form1->TabSet2->currentIndex(), 1);
    EXPECT_EQ(D().TabSet2->currentIndex(), 1);
}

TEST_F(Datendialog, RowDomainAndLineStyleReachTheDataTwins)
{
    const TRegressionsseite &r = GibRegressionsseite();
    Form1->Evonx->setText(QStringLiteral("-3"));
    Form1->Ebisx->setText(QStringLiteral("7,5"));
    // The numbering runs against the reading order: Edit16 is the start of the domain and Edit15
    // its end, on the regression page and in the dialog alike.
    for (QLineEdit *e : {r.Edit16, D().Edit16})
        EXPECT_EQ(e->text(), QStringLiteral("-3")) << e->objectName().toStdString();
    for (QLineEdit *e : {r.Edit15, D().Edit15})
        EXPECT_EQ(e->text(), QStringLiteral("7,5"));
    // An unreadable start turns pink in every twin.
    Form1->Evonx->setText(QStringLiteral("1.5.2"));
    EXPECT_EQ(GibHintergrund(D().Edit16), GibHintergrund(Form1->Evonx));
    EXPECT_EQ(GibHintergrund(r.Edit16), kUngueltigFarbe);

    Form1->SetzeZeilenstil(6);
    EXPECT_EQ(D().ComboBox9->currentIndex(), 6);
}

TEST_F(Datendialog, ColourNumberEditAcceptsOneToTwenty)
{
    // 0 and 21 lie just outside the range and 20 is its upper end. Fractions are refused with
    // either decimal separator. The order matters at the end: "7" is last and valid, so it is the
    // number the panel must show after the loop.
    const std::pair<const char *, bool> faelle[] = {{"0", false}, {"21", false}, {"2,5", false},
                                                    {"2.5", false}, {"20", true}, {"7", true}};
    for (const auto &[text, gut] : faelle) {
        // QLineEdit signals a change only when the text differs. Starting from "5", which is none
        // of the cases, makes the next setText a real change and gives it a valid state to start
        // from.
        D().Edit4->setText(QStringLiteral("5"));
        D().Edit4->setText(QString::fromUtf8(text));
        EXPECT_EQ(GibHintergrund(D().Edit4), gut ? kGueltigFarbe : kUngueltigFarbe) << text;
        // A refused text is checked by its colour alone; the record is compared just for the valid
        // numbers 20 and 7.
        if (gut)
            EXPECT_EQ(Datensaetze[0].Farbwiederholung, QString::fromUtf8(text).toInt());
    }
    EXPECT_EQ(GibDatenpanel().Edit29a->text(), QStringLiteral("7"));
}

TEST_F(Datendialog, TypedNumbersReachTheMainGridNormalised)
{
    // SetzeZelle fills the cells, and the handler call below carries them on. The point in "1.5"
    // is deliberate input: the main grid and the record must get "1,5", while the dialog keeps the
    // text as typed until a cell is selected.
    D().StringGrid1->SetzeZelle(1, 1, QStringLiteral("1.5"));
    D().StringGrid1->SetzeZelle(1, 2, QStringLiteral("2"));
    D().StringGrid1KeyUp();
    EXPECT_EQ(D().StringGrid1->Zelle(1, 1), QStringLiteral("1.5"));
    EXPECT_EQ(Form1->StringGrid1->Zelle(1, 1), QStringLiteral("1,5"));
    // Entry 0 of Punkt belongs to the heading row, so one typed pair gives size 2 and sits at
    // index 1.
    ASSERT_EQ(Datensaetze[0].Punkt.size(), 2);
    EXPECT_EQ(Datensaetze[0].Punkt[1].xStr, QStringLiteral("1,5"));
    D().StringGrid1SelectCell();
    EXPECT_EQ(D().StringGrid1->Zelle(1, 1), QStringLiteral("1,5"));
    // Typing in the main grid shows in the dialog.
    Form1->StringGrid1->SetzeZelle(2, 1, QStringLiteral("3"));
    // Setting a cell from code is no key press, so the grid's key-released signal is emitted by
    // hand to start the transfer to the dialog.
    emit Form1->StringGrid1->TasteLosgelassen();
    EXPECT_EQ(D().StringGrid1->Zelle(2, 1), QStringLiteral("3"));
}

// A key typed into the control that holds the focus in `gitter`'s window, as the platform
// delivers it: the shortcut question, the press and the release.
void TippeImGitter(TDatengitter &gitter, int taste, Qt::KeyboardModifiers mod, const QString &text = {})
{
    // The window's focus widget is the open cell editor, if there is one, and not the grid. The
    // assertion leaves this helper alone; the calling test goes on and fails at its own checks.
    QWidget *ziel = gitter.window()->focusWidget();
    ASSERT_TRUE(ziel);
    QKeyEvent frage(QEvent::ShortcutOverride, taste, mod, text);
    // Qt creates events as accepted, whereas a widget claims a shortcut key by accepting the
    // question, so it has to start ignored. The answer is not read here; the press is sent in
    // either case.
    frage.ignore();
    QApplication::sendEvent(ziel, &frage);
    QKeyEvent druck(QEvent::KeyPress, taste, mod, text);
    QApplication::sendEvent(ziel, &druck);
    // The release goes where the focus is now (a Tab has moved it to the next cell's editor).
    QKeyEvent los(QEvent::KeyRelease, taste, mod, text);
    QApplication::sendEvent(gitter.window()->focusWidget(), &los);
    // Lets queued events run before the caller reads the current cell and its editor.
    QApplication::processEvents();
}

// The current cell of a grid and whether its editor is open and holds the focus.
struct TGitterzelle
{
    int zeile, spalte;
    bool editor;
    // Compares row, column and editor state in one go, so a test can state the whole expected
    // position as one value.
    bool operator==(const TGitterzelle &) const = default;
};
// Googletest prints failed values with this operator, for example "(1, 2, editing)".
std::ostream &operator<<(std::ostream &o, const TGitterzelle &z)
{
    return o << "(" << z.zeile << ", " << z.spalte << (z.editor ? ", editing)" : ", no editor)");
}
TGitterzelle Aktuell(TDatengitter &gitter)
{
    const QModelIndex i = gitter.currentIndex();
    // Without an editor on the cell this is null and the last field becomes false. With no current
    // cell, row and column are -1.
    QWidget *editor = gitter.indexWidget(i);
    return {i.row(), i.column(), editor && gitter.window()->focusWidget() == editor};
}

// Tab and Shift+Tab in either grid go through the value cells only, each with its editor open:
// x to y, y to the next row's x and back, the last row's y to the first row's x. A digit typed
// then goes into that cell and never searches the rows.
TEST_F(Datendialog, TabMovesBetweenTheValueCellsOfEitherGrid)
{
    // Setting the tab does not replace the click handler here, so both are called, and the window
    // is shown before keys are sent to its grid.
    Form1->TabSet1->setCurrentIndex(mDaten);
    Form1->TabSet1Click(Form1);
    Form1->show();
    const struct
    {
        const char *fall;
        int zeile, spalte;
        bool zurueck;
        TGitterzelle erwartet;
    } faelle[] = {
        {"Tab from (1, x)", 1, 1, false, {1, 2, true}},
        {"Tab from (1, y)", 1, 2, false, {2, 1, true}},
        {"Shift+Tab from (2, x)", 2, 1, true, {1, 2, true}},
        {"Tab from the last row's y", 20, 2, false, {1, 1, true}},
    };
    // The same cases run on both grids. They sit in different windows, so the window of the grid
    // under test is activated first.
    for (TDatengitter *gitter : {Form1->StringGrid1, D().StringGrid1}) {
        const char *welches = gitter == Form1->StringGrid1 ? "panel grid" : "dialog grid";
        gitter->window()->activateWindow();
        for (const auto &f : faelle) {
            SCOPED_TRACE(testing::Message() << welches << ", " << f.fall);
            // Row 0 holds the headings and rows 1 to 20 the values. The wrap from (20, y) to (1,
            // x) is a fair case only while 20 is the last row.
            ASSERT_EQ(gitter->rowCount(), 21);
            gitter->setCurrentIndex(gitter->model()->index(f.zeile, f.spalte));
            // Selecting a cell must already open its editor with the focus; without that start the
            // Tab result would say nothing about the move.
            ASSERT_EQ(Aktuell(*gitter), (TGitterzelle{f.zeile, f.spalte, true}));
            // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the shift modifier.
            if (f.zurueck)
                TippeImGitter(*gitter, Qt::Key_Backtab, Qt::ShiftModifier);
            else
                TippeImGitter(*gitter, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
            EXPECT_EQ(Aktuell(*gitter), f.erwartet);
        }
    }
    // One row typed with the keyboard alone gives two pairs in their rows.
    for (TDatengitter *gitter : {Form1->StringGrid1, D().StringGrid1}) {
        SCOPED_TRACE(gitter == Form1->StringGrid1 ? "panel grid" : "dialog grid");
        // Both grids write to the same record, so it is cleared before each round; otherwise the
        // second grid could pass on the digits typed into the first.
        LoescheDatButClick();
        gitter->window()->activateWindow();
        gitter->setCurrentIndex(gitter->model()->index(1, 1));
        // The digits land in (1, x), (1, y), (2, x) and (2, y). No Tab follows the 4, so the
        // editor stays open in (2, y), as the last check expects.
        for (const char *taste : {"1", "\t", "2", "\t", "3", "\t", "4"}) {
            const QString text = QLatin1String(taste);
            // Qt's digit keys have consecutive codes, so "3" becomes Key_0 + 3, which is Key_3.
            TippeImGitter(*gitter, text == QLatin1String("\t") ? Qt::Key_Tab : Qt::Key_0 + text.toInt(),
                          Qt::NoModifier, text);
        }
        const TDatenRecord &satz = Datensaetze[0];
        ASSERT_EQ(satz.Punkt.size(), 3);
        EXPECT_EQ(satz.Punkt[1].xStr + QLatin1Char('|') + satz.Punkt[1].yStr, QStringLiteral("1|2"));
        EXPECT_EQ(satz.Punkt[2].xStr + QLatin1Char('|') + satz.Punkt[2].yStr, QStringLiteral("3|4"));
        EXPECT_EQ(Aktuell(*gitter), (TGitterzelle{2, 2, true}));
    }
}

TEST_F(Datendialog, ControlsForwardAndEchoOnce)
{
    // The button's index is the point shape it stands for, so 3 must appear in the record, in both
    // combo boxes and as the pressed button of the panel.
    D().pb7ti[3]->click();
    EXPECT_EQ(Datensaetze[0].PunktForm, 3);
    EXPECT_EQ(Form1->ComboBox5->currentIndex(), 3);
    EXPECT_TRUE(GibDatenpanel().pb7ti[3]->isChecked());
    EXPECT_EQ(D().ComboBox5->currentIndex(), 3);

    D().cb7ti[2]->click();
    EXPECT_EQ(Datensaetze[0].HistoForm, 2);
    EXPECT_TRUE(D().cb7ti[2]->isChecked());
    // isHidden looks at the edit's own state, while isVisible would also depend on whether its
    // parents are shown.
    EXPECT_FALSE(D().Edit3->isHidden());

    D().CheckBox56->click();
    // The expected value is taken from the box after the click, so the check holds from either
    // starting state. The record keeps it as a number, 1 or 0.
    EXPECT_EQ(Datensaetze[0].DreiD, D().CheckBox56->isChecked() ? 1 : 0);
    EXPECT_EQ(GibDatenpanel().CheckBox56->isChecked(), D().CheckBox56->isChecked());

    // Changing the main window shows in the dialog.
    GibDatenpanel().pb7ti[5]->click();
    EXPECT_TRUE(D().pb7ti[5]->isChecked());
    EXPECT_EQ(D().ComboBox5->currentIndex(), 5);
}

TEST_F(Datendialog, FitsFromTheDialogShowTheirResultThere)
{
    // The points (0, 1), (1, 3) and (2, 5) lie exactly on 2x + 1, so the fitted term has whole
    // coefficients and its text can be compared literally.
    D().StringGrid1->SetzeZelle(1, 1, QStringLiteral("0"));
    D().StringGrid1->SetzeZelle(1, 2, QStringLiteral("1"));
    D().StringGrid1->SetzeZelle(2, 1, QStringLiteral("1"));
    D().StringGrid1->SetzeZelle(2, 2, QStringLiteral("3"));
    D().StringGrid1->SetzeZelle(3, 1, QStringLiteral("2"));
    D().StringGrid1->SetzeZelle(3, 2, QStringLiteral("5"));
    D().StringGrid1KeyUp();
    D().SpeedButton41->click();
    EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("f(x) = 2*x + 1"));
    EXPECT_EQ(D().EditNaeh->text(), QStringLiteral("Gerade"));
    EXPECT_EQ(D().Edit14->text(), QStringLiteral("f(x) = 2*x + 1"));
    EXPECT_EQ(D().DatEdit->text(), QStringLiteral("DatA"));
    EXPECT_TRUE(D().windowTitle().endsWith(QStringLiteral("f(x) = 2*x + 1")));

    // The format twins move the main window's controls.
    D().Dezimale->click();
    EXPECT_TRUE(GibRegressionsseite().Dezimale->isChecked());
    D().Dezimal->setCurrentIndex(2);
    // Qt emits activated for a choice by the user and not for setCurrentIndex, so the test emits
    // it itself.
    emit D().Dezimal->activated(2);
    EXPECT_EQ(GibRegressionsseite().Dezimal->currentIndex(), 2);
    // The new format shows in the term when the fit is run again: two decimals turn 2 and 1 into
    // "2,00" and "1,00".
    D().SpeedButton41->click();
    EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("f(x) = 2,00*x + 1,00"));

    // Closing hides the dialog.
    D().OKBtn->click();
    EXPECT_FALSE(D().isVisible());
}

TEST_F(Datendialog, ExampleShowsRow1sStoredFitInBothWindowsWithItsColours)
{
    // The results are dropped on purpose: the calls make sure that SplineForm and LogiDlg exist,
    // because the checks below dereference them.
    GibSplineForm();
    GibLogiDlg();
    TFunktion &z = *Funktionszeilen[1];
    // The row is a global object, so a full copy is kept and written back in the last line of the
    // test.
    const TFunktion vorher = z;
    z.SetzeEditNaehText(QStringLiteral("Parabel"));
    z.SetzeEditNaehFontColor(RGBColor(0, 200, 0));
    z.SetzeEditQualitaetText(QStringLiteral("0,998"));
    z.SetzeEditQualitaetFontColor(RGBColor(0, 0, 200));
    // Set 2, digits entry 3 and decimals entry 5 are chosen different from each other, so that a
    // mix-up between the three controls would show.
    z.SetzeTabset2tabindex(2);
    z.SetzeStellItemIndex(3);
    z.SetzeDezimalItemIndex(5);
    z.Setzestellenchecked(false);
    z.Setzedezimalechecked(true);
    z.SetzeTrackbarSplinePosition(250);
    z.SetzeSEdit1text(QStringLiteral("1,5"));
    z.SetzexWP(QStringLiteral("4,5"));
    Rufe(Dienste().beispieleDatenanzeigen);

    EXPECT_EQ(Form1->TabSet2->currentIndex(), 2);
    EXPECT_EQ(D().TabSet2->currentIndex(), 2);
    const struct
    {
        QLineEdit *edit;
        const char *text;
        // The set name is expected in the colour of the quality text, (0, 0, 200), and not in that
        // of the fit name, (0, 200, 0).
        TColor farbe;
    } anzeigen[] = {
        {Form1->EditNaeh, "Parabel", RGBColor(0, 200, 0)},  {D().EditNaeh, "Parabel", RGBColor(0, 200, 0)},
        {Form1->EditQualitaet, "0,998", RGBColor(0, 0, 200)}, {D().EditQualitaet, "0,998", RGBColor(0, 0, 200)},
        {Form1->DatEdit, "DatC", RGBColor(0, 0, 200)},        {D().DatEdit, "DatC", RGBColor(0, 0, 200)},
    };
    for (const auto &a : anzeigen) {
        EXPECT_EQ(a.edit->text(), QLatin1String(a.text)) << a.edit->objectName().toStdString();
        EXPECT_EQ(GibSchriftfarbe(a.edit), a.farbe) << a.edit->objectName().toStdString();
    }
    for (QComboBox *stell : {GibRegressionsseite().Stell, D().Stell})
        EXPECT_EQ(stell->currentIndex(), 3);
    EXPECT_EQ(D().Dezimal->currentIndex(), 5);
    EXPECT_TRUE(D().Dezimale->isChecked());
    EXPECT_EQ(SplineForm->TrackBarSpline->value(), 250);
    EXPECT_EQ(SplineForm->Edit1->text(), QStringLiteral("1,5"));
    EXPECT_EQ(LogiDlg->Edit3->text(), QStringLiteral("4,5"));

    // No fit, and a set number beyond the four sets: "---" and the first set.
    z.SetzeEditNaehText(QStringLiteral("---"));
    z.SetzeTabset2tabindex(7);
    Rufe(Dienste().beispieleDatenanzeigen);
    EXPECT_EQ(Form1->TabSet2->currentIndex(), 0);
    EXPECT_EQ(D().TabSet2->currentIndex(), 0);
    EXPECT_EQ(Form1->DatEdit->text(), QStringLiteral("---"));
    EXPECT_EQ(D().DatEdit->text(), QStringLiteral("---"));
    z = vorher;
}

// Swatch k of the panel and of the dialog is colour k of the set, the colour bar k takes
// when the cycle starts at colour 1; choosing a colour there recolours that bar alone.
TEST_F(Datendialog, ColourSwatchKIsTheColourOfBarK)
{
    // The colour chooser is a replaceable global function. It has to be put back at the end
    // because its replacements below refer to local variables of this test.
    const auto farbwahl = WaehleDatenfarbe;
    Form1->TabSet1->setCurrentIndex(mDaten);
    Form1->TabSet1Click(Form1);
    Form1->SpeedButton3Click(Form1);
    TDatenpanel &p = GibDatenpanel();
    for (const auto *felder : {&p.Farbfelder, &D().Farbfelder}) {
        EXPECT_EQ((*felder)[0]->pinsel(), QColor(244, 24, 67));
        EXPECT_EQ((*felder)[19]->pinsel(), QColor(221, 44, 0));
    }
    // Twenty bars 0,25 cm wide at x = 0,25 .. 5, one for each colour of the cycle (heights 1 and 2,
    // so that the rows form no classes).
    const auto x = [](int bar) { return 0.25 * bar; };
    for (int bar = 1; bar <= 20; ++bar) {
        // QString::number writes a point, which is exchanged for the separator in use: bar 1 gets
        // "0,25" where that is a comma.
        Form1->StringGrid1->SetzeZelle(bar, 1, QString::number(x(bar)).replace(QLatin1Char('.'), DecimalSeparator()));
        Form1->StringGrid1->SetzeZelle(bar, 2, bar % 2 ? QStringLiteral("1") : QStringLiteral("2"));
    }
    StringGrid1KeyUp();
    cb7ti0Click(2);
    const TDatenRecord &satz = Datensaetze[0];
    // These conditions make "bar k has colour k" true: twenty pairs plus the heading entry, a
    // colour cycle instead of one colour, and a cycle that starts at colour 1.
    ASSERT_EQ(satz.Punkt.size(), 21);
    ASSERT_FALSE(satz.Einfarbig);
    ASSERT_EQ(satz.Startfarbe, 1);
    // A TColor keeps red in its lowest byte, a QRgb in a higher one, so the channels are repacked;
    // the mask drops the alpha byte.
    const auto rgb = [](TColor c) { return qRgb(GetRValue(c), GetGValue(c), GetBValue(c)) & 0xFFFFFF; };

    const struct
    {
        int k;
        bool imDialog;
    } faelle[] = {{1, false}, {2, false}, {20, false}, {1, true}, {2, true}, {20, true}};
    for (const auto &f : faelle) {
        SCOPED_TRACE(testing::Message() << "swatch " << f.k << (f.imDialog ? " of the dialog" : " of the panel"));
        // Each case gets a colour of its own: swatch 2 gives (10, 22, 100) from the panel and (10,
        // 22, 200) from the dialog, so the second pass is a visible change again.
        const TColor neu = RGBColor(10, 20 + f.k, f.imDialog ? 200 : 100);
        std::array<TColor, 21> vorher{};
        // The copy is taken anew in each round because the earlier rounds have already recoloured
        // some entries.
        std::copy(satz.HistoFarbArray.begin(), satz.HistoFarbArray.end(), vorher.begin());
        TColor angeboten = 0;
        // Stands in for the colour dialog: it notes the colour offered and answers at once with
        // the new one.
        WaehleDatenfarbe = [&](QWidget *, TColor vorgabe) {
            angeboten = vorgabe;
            return std::optional<TColor>(neu);
        };
        TFormShape *feld = (f.imDialog ? D().Farbfelder : p.Farbfelder)[size_t(f.k - 1)];
        QMouseEvent druck(QEvent::MouseButtonPress, QPointF(3, 3), feld->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(feld, &druck);
        EXPECT_EQ(angeboten, vorher[size_t(f.k - 1)]) << "the dialog opens with the swatch's colour";
        EXPECT_EQ(satz.HistoFarbArray[f.k - 1], neu);
        EXPECT_EQ(p.Farbfelder[size_t(f.k - 1)]->pinsel(), QColor(GetRValue(neu), GetGValue(neu), GetBValue(neu)));
        EXPECT_EQ(D().Farbfelder[size_t(f.k - 1)]->pinsel(), QColor(GetRValue(neu), GetGValue(neu), GetBValue(neu)));
        for (int bar = 1; bar <= 20; ++bar) {
            const TColor erwartet = bar == f.k ? neu : vorher[size_t(bar - 1)];
            // The probe at height 0.5 lies below both bar heights, 1 and 2, so it meets the bar's
            // filling in either case.
            EXPECT_TRUE(GraphikZeigtBei(x(bar), 0.5, rgb(erwartet))) << "bar " << bar;
        }
    }
    WaehleDatenfarbe = farbwahl;
}

} // namespace
