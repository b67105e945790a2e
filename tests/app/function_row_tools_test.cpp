// Controls of the function rows and the label dialog that reach into the whole program: the
// parameter slider and the row panels, the fractal redraw, the colour options of the overview,
// the vertical-line tool and the label tool's move mode.
#include "program_fixture.h"

#include "document/document_globals.h"
#include "formula/function_object.h"
#include "functions/function_rows.h"
#include "functions/overview_dialog.h"
#include "functions/vertical_lines_dialog.h"
#include "platform/status_bar.h"
#include "shell/confirm_dialogs.h"
#include "shell/text_table.h"
#include "shell/program_start.h"
#include "windows/label_dialog.h"
#include "windows/module.h"
#include "windows/module_switch.h"
#include "windows/module_tab_set.h"
#include "windows/paint_box.h"

#include <QComboBox>
#include <memory>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSlider>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

namespace {

// Drives controls of the running program through the global windows Form1 and Graphik and reads
// the effect back from other widgets and from globals such as Modusnummer, Beschriftungen and
// Funktionszeilen. Each test first picks its module with Klicke(), then works a control by its
// setter, its click or its handler. The reset question is replaced for the length of a test by one
// that answers "Nein", so a module switch that asks it gets an answer without a dialog. The former
// question and a zero Beschriftungsnummer are put back before the base class tears down.
class Zeilenwerkzeuge : public ProgrammTest
{
protected:
    void SetUp() override
    {
        ProgrammTest::SetUp();
        frage = StelleResetFrage;
        StelleResetFrage = [](const QString &) { return ModalNein; };
    }
    void TearDown() override
    {
        // A test that stops while a label is being moved leaves its number here; zero ends that
        // for whatever runs next.
        Beschriftungsnummer = 0;
        StelleResetFrage = frage;
        ProgrammTest::TearDown();
    }
    void Klicke(int modul)
    {
        Form1->TabSet1->setCurrentIndex(modul);
        // Setting the index is no mouse release, so the handler of the release is called directly.
        Form1->TabSet1MouseUp(Form1->TabSet1);
    }
    std::function<int(const QString &)> frage;
};

TEST_F(Zeilenwerkzeuge, FormulaSliderGivesTheRowPanelTheParametersNewValue)
{
    Klicke(mFunktionen);
    Form1->TabControl3->setCurrentIndex(4);
    Form1->Edit1->setText(QStringLiteral("f(x,a) = a*x^2"));
    TFunktion &z = *AktuelleFunktion;
    // Range -5 to 5 in steps of 0.1: the current value 1 lies 60 steps from the start, so position
    // 88 below is a real move.
    z.SetzeVvon(-5, 1);
    z.SetzeVbis(5, 1);
    z.SetzeVstep(0.1, 1);
    z.SetzeVakut(1, 1);
    // The values went straight into the row object, so the panel is told to take them before the
    // slider is used.
    Form1->TabSetVChange(0);
    const int n = Funktionsnummer;
    // Statusanzeige() is called only for the starting value. After the slider moves, the test
    // calls Bild() alone, so the new value must get to the status bar without a second request.
    Graphik->Statusanzeige();
    Graphik->StatusBar1->Bild();
    ASSERT_TRUE(Graphik->StatusBar1->Text(n).endsWith(QStringLiteral("a = 1"))) << Graphik->StatusBar1->Text(n).toStdString();
    Form1->TrackBar6->setValue(88); // -5 + 88 * 0.1
    EXPECT_EQ(Form1->EditTAkut->text(), QStringLiteral("3,8"));
    Graphik->StatusBar1->Bild();
    EXPECT_TRUE(Graphik->StatusBar1->Text(n).endsWith(QStringLiteral("a = 3,8")))
        << Graphik->StatusBar1->Text(n).toStdString();
}

// A family typed into the started program shows its parameter's value in the formula panel (and
// so in the parameter dialog, which copies the panel), as the tab above it does.
TEST_F(Zeilenwerkzeuge, ATypedFamilyShowsTheParametersValueInThePanel)
{
    Klicke(mFunktionen);
    Form1->Edit1->setText(QStringLiteral("f(x,t)=t*x^2"));
    Form1->TabControl3->setCurrentIndex(4);
    QCoreApplication::processEvents();
    // The test sets no value for t, so 1 is what the program itself gives a newly typed parameter.
    ASSERT_EQ(Form1->TabSetV->tabText(0), QStringLiteral("t = 1"));
    EXPECT_TRUE(Form1->EditTAkut->isVisible());
    EXPECT_EQ(Form1->EditTAkut->text(), QStringLiteral("1"));
    Form1->TabControl3->setCurrentIndex(0);
}

TEST_F(Zeilenwerkzeuge, FractalRedrawStopsThePreviewAndCaptionsThePicture)
{
    Klicke(mFraktale);
    ASSERT_GE(Modusnummer, 41);
    ASSERT_LE(Modusnummer, 49);
    // The running animator and the empty caption are set up first, so that the checks below can
    // only pass through what ZeichneBildschirm() does.
    Graphik->Animator->start();
    Graphik->LabelMandel->clear();
    Graphik->ZeichneBildschirm();
    EXPECT_FALSE(Graphik->Animator->isActive());
    EXPECT_FALSE(Graphik->LabelMandel->text().isEmpty());
    // isVisibleTo() leaves out whether the graph window itself is shown, which this test does not
    // arrange.
    EXPECT_TRUE(Graphik->LabelMandel->isVisibleTo(Graphik));
    Klicke(mFunktionen);
}

TEST_F(Zeilenwerkzeuge, ColourOptionThreeDrawsTheRowOneStyleSampleBlack)
{
    Klicke(mFunktionen);
    Form1->ComboBox1->setCurrentIndex(0);
    Form1->ComboBox1Change(Form1->ComboBox1);
    Form1->show();
    // Pixels of the sample that are clearly coloured, and clearly dark.
    const auto zaehle = [] {
        const QImage bild = Form1->ComboBox2->grab().toImage();
        int farbig = 0, dunkel = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) {
                const QColor c = bild.pixelColor(x, y);
                // Each comparison adds 0 or 1. A pixel of (200, 50, 50) counts as coloured, (30,
                // 30, 30) as dark, and a mid grey or a pale edge pixel as neither.
                farbig += c.red() > 150 && c.green() < 100 && c.blue() < 100;
                dunkel += c.red() < 60 && c.green() < 60 && c.blue() < 60;
            }
        return std::pair{farbig, dunkel};
    };
    ASSERT_GT(zaehle().first, 0); // row 1 starts red
    // Only a dialog made here is owned and deleted here; one that already exists is used and left
    // alone.
    std::unique_ptr<TUebersicht_Dlg> eigen(Uebersicht_Dlg ? nullptr : new TUebersicht_Dlg);
    ASSERT_NE(Uebersicht_Dlg, nullptr);
    Uebersicht_Dlg->FarboptionClick(2); // "Farboption 3"
    EXPECT_EQ(Funktionszeilen[1]->GibFarbe(), TColor(0));
    const auto [farbig, dunkel] = zaehle();
    // The dark pixels were not counted before the click, so the vanished coloured ones are the
    // proof of the change.
    EXPECT_EQ(farbig, 0);
    EXPECT_GT(dunkel, 0);
}

TEST_F(Zeilenwerkzeuge, InteraktivOfTheVerticalLinesSwitchesTheTool)
{
    Klicke(mFunktionen);
    auto dlg = std::make_unique<TSenkrechteDlg>();
    auto *interaktiv = dlg->findChild<QToolButton *>(QStringLiteral("SpeedButton4"));
    auto *werkzeug = Graphik->findChild<QToolButton *>(QStringLiteral("Senkrechtebutton"));
    ASSERT_TRUE(interaktiv && werkzeug);
    // The dialog is never shown, so isVisible() would be false in any case; isHidden() tells
    // whether the button itself was hidden.
    EXPECT_FALSE(interaktiv->isHidden());
    interaktiv->click();
    EXPECT_EQ(Modusnummer, 5);
    EXPECT_TRUE(werkzeug->isChecked());
    EXPECT_TRUE(interaktiv->isChecked());
    // The second click must undo all three effects: the mode, the tool button in the graph window
    // and the button's own checked state.
    interaktiv->click();
    EXPECT_NE(Modusnummer, 5);
    EXPECT_FALSE(werkzeug->isChecked());
    EXPECT_FALSE(interaktiv->isChecked());
}

TEST_F(Zeilenwerkzeuge, MoveButtonHandsTheLabelToTheToolWhichPlacesItAtTheClick)
{
    Klicke(mFunktionen);
    Graphik->show();
    Graphik->GraphikResize();
    std::unique_ptr<TBeschriftungDlg> eigen(BeschriftungDlg ? nullptr : new TBeschriftungDlg);
    TBeschriftungDlg &dlg = *BeschriftungDlg;
    dlg.FormCreate(&dlg);
    // The form registered under this name is remembered, because the test's dialog takes its place
    // and the last line puts it back.
    QWidget *gemeldet = GibFormular(QStringLiteral("BeschriftungDlg"));
    MeldeFormularAn(QStringLiteral("BeschriftungDlg"), &dlg);
    dlg.TabControl1->setCurrentIndex(0);
    dlg.TextEdits[1]->setText(QStringLiteral("A"));
    // Typing into the edit must already have written the label's text, as the move below works on
    // the entry in Beschriftungen.
    ASSERT_EQ(Beschriftungen[1].Text, QStringLiteral("A"));
    // Both coordinate pairs are represented by their x value, and both must differ after the
    // click.
    const double ortx = Beschriftungen[1].ortx, kortx = Beschriftungen[1].kortx;
    dlg.Verschieben[1]->click();
    EXPECT_EQ(Beschriftungsnummer, 1);
    EXPECT_EQ(Modusnummer, 6);
    EXPECT_EQ(dlg.Verschieben[1]->text(), Sprachtext(507));
    auto *edit = Graphik->findChild<QLineEdit *>(QStringLiteral("BeschrEdit"));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QStringLiteral("A"));
    QWidget *box = Graphik->PaintBox1;
    // A point off the centre: in a box of 400 by 300 pixels it is (280, 90).
    const QPointF punkt(box->width() * 0.7, box->height() * 0.3);
    // Move, press and release follow each other at the same point, as from a real mouse. The
    // release carries no pressed buttons, since Qt reports the state after the event.
    QMouseEvent weg(QEvent::MouseMove, punkt, box->mapToGlobal(punkt), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &weg);
    QMouseEvent druck(QEvent::MouseButtonPress, punkt, box->mapToGlobal(punkt), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(box, &druck);
    QMouseEvent los(QEvent::MouseButtonRelease, punkt, box->mapToGlobal(punkt), Qt::LeftButton, Qt::NoButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(box, &los);
    // Zero means that no label is being moved any more; the button's unchecked state and its
    // changed text below must agree with it.
    EXPECT_EQ(Beschriftungsnummer, 0);
    EXPECT_NE(Beschriftungen[1].ortx, ortx);
    EXPECT_NE(Beschriftungen[1].kortx, kortx);
    EXPECT_EQ(Beschriftungen[1].Text, QStringLiteral("A"));
    EXPECT_FALSE(dlg.Verschieben[1]->isChecked());
    EXPECT_EQ(dlg.Verschieben[1]->text(), Sprachtext(600));
    MeldeFormularAn(QStringLiteral("BeschriftungDlg"), gemeldet);
}

} // namespace
