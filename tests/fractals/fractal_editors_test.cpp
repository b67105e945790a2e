/*
 * Checks the fractal formula editors on two levels: free rule functions are called directly, and
 * the editor windows are driven through their widgets. A window test sets texts, clicks the apply
 * button and then reads the outcome from shared globals: the records Funktionsspeicher and
 * Zweitgleichungen, the edit colours, the message list meldungen and the flag Form1->boxzeichnen.
 * The third-parameter window differs, as typing there writes its record at once. FraktalUpdate()
 * goes the other way and fills the editors from the records. Steps inside a test build on one
 * another, so a later expectation often rests on the last value accepted before it.
 */
#include "fractals/complex_formula_editor.h"
#include "fractals/fractal_editor_rules.h"
#include "fractals/fractal_editor_widgets.h"
#include "fractals/fractal_info_table.h"
#include "fractals/fractal_module.h"
#include "fractals/fractal_panels.h"
#include "fractals/fractal_ring.h"
#include "fractals/fractal_settings.h"
#include "fractals/lyapunov_formula_editor.h"
#include "fractals/third_parameter_window.h"

#include "document/document_globals.h"
#include "formula/complex_parser.h"
#include "formula/function_object.h"
#include "platform/core/numbers.h"
#include "shell/settings_record.h"
#include "shell/shell_routines.h"
#include "shell/splash_screen.h"
#include "shell/text_table.h"
#include "fractal_test_globals.h"
#include "support/both_windows.h"
#include "windows/module_tab_set.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// ---- Rules without widgets -------------------------------------------------------------------

TEST(Formeleditorregeln, KlammernMuessenNacheinanderSchliessen)
{
    // The check must follow the nesting depth from left to right, not compare counts: ")z(" has
    // one bracket of either kind, yet its depth drops to -1 at the first character. "(z+c))" fails
    // the same way at its end, while "(z" fails because the depth ends at 1. An empty formula
    // counts as balanced.
    const struct
    {
        const char *formel;
        bool gut;
    } faelle[] = {{")z(", false},     {"sin(z", false}, {"(z+c))", false}, {"((z))", true},
                  {"z^2+c", true},    {"z)", false},    {"(z", false},     {"(z)+(c)", true},
                  {"((z)+c", false},  {"", true}};
    for (const auto &f : faelle)
        EXPECT_EQ(PruefeKlammern(QString::fromLatin1(f.formel)), f.gut) << f.formel;
}

TEST(Formeleditorregeln, TasteErsetztDieAuswahl)
{
    // The numbers are the start and length of the selection. The caret lands behind the inserted
    // text, at start plus its length: 0 + 4 here, and 3 + 7 = 10 for "cotanh(" put at the end with
    // nothing selected.
    const TEinfuegung sinus = FuegeTasteEin(QStringLiteral("z+c"), 0, 1, QStringLiteral("sin("));
    EXPECT_EQ(sinus.text, QStringLiteral("sin(+c"));
    EXPECT_EQ(sinus.caret, 4);
    const TEinfuegung ende = FuegeTasteEin(QStringLiteral("z+c"), 3, 0, QStringLiteral("cotanh("));
    EXPECT_EQ(ende.text, QStringLiteral("z+ccotanh("));
    EXPECT_EQ(ende.caret, 10);
    // A selection reaching beyond the text is cut at its end.
    EXPECT_EQ(FuegeTasteEin(QStringLiteral("ab"), 1, 9, QStringLiteral("z")).text, QStringLiteral("az"));
}

TEST(Formeleditorregeln, ZahlenUndGanzzahlenDerEditoren)
{
    // The separator is global, so it is saved here and put back below. The checks in between are
    // EXPECT, which carries on after a failure, so the restoring call is still reached.
    const QChar alt = DecimalSeparator();
    SetDecimalSeparator(QLatin1Char(','));
    bool geaendert = false;
    // A point becomes the separator in force, and the flag tells the caller that the text was
    // changed.
    EXPECT_EQ(NormiereTrennertext(QStringLiteral("0.5"), &geaendert), QStringLiteral("0,5"));
    EXPECT_TRUE(geaendert);
    EXPECT_EQ(LiesEditorzahl(QStringLiteral("0,5"), -10, 10), 0.5);
    // Both limits belong to the accepted range. A rejected text gives an empty result, not a
    // number cut to the limit.
    EXPECT_EQ(LiesEditorzahl(QStringLiteral("10"), -10, 10), 10.0);
    EXPECT_EQ(LiesEditorzahl(QStringLiteral("-10"), -10, 10), -10.0);
    EXPECT_FALSE(LiesEditorzahl(QStringLiteral("10,01"), -10, 10));
    // Overflow is rejected as well: 1e999 is beyond the largest double.
    EXPECT_FALSE(LiesEditorzahl(QStringLiteral("1e999"), -10, 10));
    EXPECT_FALSE(LiesEditorzahl(QStringLiteral("x"), -10, 10));
    EXPECT_EQ(LiesEditorzahl(QStringLiteral("-100"), -100, 100), -100.0);
    EXPECT_FALSE(LiesEditorzahl(QStringLiteral("100,5"), -100, 100));
    EXPECT_EQ(GibRaendertext(1.73), QStringLiteral("1,73"));
    SetDecimalSeparator(alt);

    for (const char *gut : {"1", "10", "7"})
        EXPECT_TRUE(LiesEditorganzzahl(QString::fromLatin1(gut), 1, 10)) << gut;
    // Both spellings of 2.5 are tried because the separator is now back to whatever it was before
    // the test; a fraction must fail either way. Empty text is no whole number either.
    for (const char *schlecht : {"0", "11", "2,5", "2.5", ""})
        EXPECT_FALSE(LiesEditorganzzahl(QString::fromLatin1(schlecht), 1, 10)) << schlecht;
    // The letter c is as valid as a and b, while d is refused. Unlike an empty formula in the
    // bracket check, an empty sequence is refused.
    EXPECT_TRUE(PruefeSequenztext(QStringLiteral("abcab")));
    EXPECT_FALSE(PruefeSequenztext(QStringLiteral("abd")));
    EXPECT_FALSE(PruefeSequenztext(QString()));
}

TEST(Formeleditorregeln, SkalaDesDrittenParameters)
{
    // Index 0 is the coarse scale with 10 positions per unit of c, index 1 the fine one with 100.
    // The bar ends at c = 5, which gives the maxima 50 and 500.
    EXPECT_EQ(GibDrittSkala(0), 10);
    EXPECT_EQ(GibDrittMaximum(1), 500);
    EXPECT_EQ(GibDrittMarke(2), 1000);
    // c = 2.3 keeps its value when the step goes from 0.1 to 0.01.
    EXPECT_EQ(GibDrittPositionNachWechsel(23, 50, 500), 230);
    // Going back to the coarse scale loses the second decimal: 231 * 50 / 500 = 23.1 becomes 23.
    EXPECT_EQ(GibDrittPositionNachWechsel(231, 500, 50), 23);
    EXPECT_EQ(GibDrittPosition(2.5, 0), 25);
    EXPECT_EQ(GibDrittPosition(7, 0), 50) << "a c beyond 5 only clamps the track bar";
    EXPECT_EQ(GibDrittPosition(-1, 1), 0);
    // The limit of a run is expressed in bar positions: 3.6 * 10 = 36. The run test further down
    // shows that c goes one position past it.
    EXPECT_EQ(GibVorlaufGrenze(3.6, 0), 36);
}

// ---- The windows -----------------------------------------------------------------------------

// Both windows in the module "Fraktale" with the info table and the three editor windows, as the
// program starts them; every global the editors change is restored afterwards.
class Fraktaleditoren : public FraktalEditortest
{
protected:
    // Looks the control up by object name and type anywhere below the window. The result is null
    // when either does not match, so a control that is not a QToolButton needs its type given.
    template <typename T = QToolButton>
    static T *Knopf(QWidget *fenster, const char *name)
    {
        return fenster->findChild<T *>(QLatin1String(name));
    }
    // Changes to the Lyapunov tab the way a user would, so that the handlers of the tab bar set up
    // the mode and the editors. The function returns void because ASSERT_EQ can be used in void
    // functions alone.
    void Ljapunow()
    {
        Reiter()->setCurrentIndex(2);
        ASSERT_EQ(Modusnummer, 43);
    }

};

TEST_F(Fraktaleditoren, KomplexeFormelWirdUebernommen)
{
    EXPECT_FALSE(Fraktalelement("ButtonEdit")->isHidden()) << "the editor exists, so its button shows";
    Form35->Edit7->setText(QStringLiteral("z^2+c"));
    Form35->ButtonUe->click();
    EXPECT_EQ(Funktionsspeicher[43].Gleichung, QStringLiteral("z^2+c"));
    // xStep of record 41 holds the kind of formula in force: 0 after a complex formula, 1 after a
    // real pair, as the test of the real pair shows.
    EXPECT_EQ(Funktionsspeicher[41].xStep, 0.0);
    EXPECT_TRUE(parserfunk);
    EXPECT_EQ(GibEditorfarbe(Form35->Edit7), kEditorGruen);
    EXPECT_EQ(Form36->Zelle(1, 2), QStringLiteral("x = 0"));
    EXPECT_EQ(Form36->Zelle(2, 2), QStringLiteral("y = 0"));
    // The flag must be down again after an apply; while it is up, the runs of the third-parameter
    // window refuse to start.
    EXPECT_FALSE(Form1->boxzeichnen);
    EXPECT_TRUE(meldungen.isEmpty());
    // The very first apply writes the pending "2" into the colour-border edit.
    EXPECT_EQ(Haupt("Edit10")->text(), QStringLiteral("2"));
    // The apply exchanges the pending text for "20"; "Reset" sets it to "2" again.
    EXPECT_EQ(Form35->vormerk, QStringLiteral("20"));

    // "Magnet 1" from the preset menu leaves 1,73 pending for the next apply only.
    Form35->findChild<QAction *>(QStringLiteral("MagnetI1"))->trigger();
    EXPECT_EQ(Form35->Edit7->text(), QStringLiteral("((z^2+c-1)/(2*z+c-2))^2"));
    Form35->ButtonUe->click();
    EXPECT_EQ(Haupt("Edit10")->text(), QStringLiteral("1,73"));
    EXPECT_DOUBLE_EQ(Funktionsspeicher[41].Takut, 1.73);
    // The typed value differs from the preset's 1,73 on purpose: if the next apply wrote the
    // pending text a second time, it would show here.
    Haupt("Edit10")->setText(QStringLiteral("3,00"));
    Form35->ButtonUe->click();
    EXPECT_EQ(Haupt("Edit10")->text(), QStringLiteral("3,00"));
}

TEST_F(Fraktaleditoren, GraphWindowEditButtonShowsTheColourTipOnceAndTogglesTheEditor)
{
    TGraphik &g = *Graphik;
    ASSERT_TRUE(g.ButtonEdit);
    // With both flags down, the first click finds no tip taken yet. They are lowered again at the
    // end so that this test leaves no tip state behind.
    g.merktipps2 = g.merktipps3 = false;
    g.ButtonEdit->click();
    EXPECT_TRUE(g.merktipps3);
    EXPECT_TRUE(Form35->isVisible());
    EXPECT_FALSE(g.ImageFarbe->isHidden()) << "the tip of the colours";
    EXPECT_TRUE(g.ImageStift->isHidden());
    EXPECT_EQ(g.Label23->text(), Sprachtexte[996]);
    g.ButtonEdit->click();
    EXPECT_FALSE(Form35->isVisible());
    // Once the colour tip was taken, the tip panel stays as it is.
    g.merktipps2 = true;
    // Puts up another tip first. ImageStift still showing after the click then proves that the
    // click did not switch the panel back to the colours.
    g.tipps(3);
    g.ButtonEdit->click();
    EXPECT_FALSE(g.ImageStift->isHidden());
    EXPECT_TRUE(Form35->isVisible());
    g.merktipps2 = g.merktipps3 = false;
}

TEST_F(Fraktaleditoren, FehlerhafteKomplexeFormelAendertNichts)
{
    // A good formula is applied first: a known text in record 43 is needed to see that the
    // failures below leave it alone.
    Form35->Edit7->setText(QStringLiteral("z^2+c"));
    Form35->ButtonUe->click();
    meldungen.clear();
    // Brackets out of order: pink, no message.
    for (const char *formel : {")z(", "sin(z", "(z+c))"}) {
        Form35->Edit7->setText(QString::fromLatin1(formel));
        Form35->ButtonUe->click();
        EXPECT_EQ(GibEditorfarbe(Form35->Edit7), kEditorRosa) << formel;
        EXPECT_FALSE(parserfunk) << formel;
        EXPECT_FALSE(Form1->boxzeichnen) << formel << ": later previews must not stay held back";
        EXPECT_EQ(Funktionsspeicher[43].Gleichung, QStringLiteral("z^2+c")) << formel;
    }
    EXPECT_TRUE(meldungen.isEmpty());
    EXPECT_FALSE(GibFraktalbild(41).editorBrauchbar) << "formula 7 is not drawn while the editor reports a fault";

    // A formula the test evaluation cannot evaluate: the message, and the records as they were.
    Form35->Edit7->setText(QStringLiteral("z^2+"));
    Form35->ButtonUe->click();
    EXPECT_EQ(meldungen, QStringList{QStringLiteral("Information|Fehler!")});
    EXPECT_EQ(GibEditorfarbe(Form35->Edit7), kEditorRosa);
    EXPECT_FALSE(Form1->boxzeichnen);
    EXPECT_EQ(Funktionsspeicher[43].Gleichung, QStringLiteral("z^2+c"));

    // "Reset" restores the edit's text but keeps the applied formula in the new parser.
    Form35->BitBtn1Click();
    EXPECT_EQ(Form35->Edit7->text(), QStringLiteral("z^2+a+c"));
    EXPECT_EQ(GibEditorfarbe(Form35->Edit7), TColor(0xFFFFFF));
    EXPECT_EQ(Form35->vormerk, QStringLiteral("2"));
    EXPECT_EQ(Funktionsspeicher[43].Gleichung, QStringLiteral("z^2+c"));
    ASSERT_TRUE(Fraktalparser);
    // Evaluates what the parser really holds, whatever the edit shows: with z = 1 and c = 2 the
    // applied z^2+c gives 1 + 2 = 3.
    Fraktalparser->Zc = {1, 0};
    Fraktalparser->Cc = {2, 0};
    const auto wert = Fraktalparser->SolveC();
    ASSERT_TRUE(wert);
    EXPECT_EQ(wert->x, 3.0);
}

TEST_F(Fraktaleditoren, StartwertUndKonstanteZwischenMinusZehnUndZehn)
{
    // The order of the rows matters, because zre keeps the last accepted number: after -10 the two
    // rejected texts must still find -10 there. The first row also shows that a typed point is
    // rewritten as a comma.
    const struct
    {
        const char *text, *angezeigt;
        bool gut;
        double zre;
    } faelle[] = {{"0.5", "0,5", true, 0.5},  {"10", "10", true, 10},    {"-10", "-10", true, -10},
                  {"10,01", "10,01", false, -10}, {"x", "x", false, -10}};
    for (const auto &f : faelle) {
        Form35->Edit2->setText(QString::fromLatin1(f.text));
        EXPECT_EQ(Form35->Edit2->text(), QString::fromUtf8(f.angezeigt));
        EXPECT_EQ(GibEditorfarbe(Form35->Edit2), f.gut ? kEditorGruen : kEditorRosa) << f.text;
        EXPECT_EQ(Form35->zre, f.zre) << f.text;
    }
    // The next apply writes the last accepted value; the real page follows the complex one.
    Form35->Edit9->setText(QStringLiteral("0,75"));
    Form35->ButtonUe->click();
    // Edit2 still shows the rejected "x", yet the apply goes through and takes -10 from zre. The
    // Lyapunov editor is stricter: there an invalid edit on the active page stops the apply.
    EXPECT_EQ(Funktionsspeicher[41].avon, -10.0);
    EXPECT_EQ(Funktionsspeicher[42].abis, 0.75);
    EXPECT_EQ(Form35->Edit11->text(), QStringLiteral("0,75"));
    EXPECT_EQ(Haupt("Edit7")->text(), QStringLiteral("0,75"));
}

TEST_F(Fraktaleditoren, TastaturFuegtAnDerAuswahlEin)
{
    Form35->Edit7->setText(QStringLiteral("z+c"));
    Form35->Edit7->setSelection(0, 1);
    Knopf(Form35, "Bsin")->click();
    EXPECT_EQ(Form35->Edit7->text(), QStringLiteral("sin(+c"));
    EXPECT_EQ(Form35->Edit7->cursorPosition(), 4);
    // Two keys in a row test that the caret moves on: "cotan(" leaves it at 6, where "cotanh("
    // goes in. A caret left at 0 would reverse the two.
    Form35->Edit7->setText(QString());
    Knopf(Form35, "Bcotan")->click();
    Knopf(Form35, "Bcotanh")->click();
    EXPECT_EQ(Form35->Edit7->text(), QStringLiteral("cotan(cotanh("));
}

TEST_F(Fraktaleditoren, ReellesPaarWirdUebernommen)
{
    Form35->PageControl1->setCurrentIndex(1);
    EXPECT_FALSE(Form35->findChild<QAction *>(QStringLiteral("Manowar1"))->isVisible())
        << "the complex-only presets hide on the real page";
    Form35->findChild<QAction *>(QStringLiteral("Mandelbrot31"))->trigger();
    EXPECT_EQ(Form35->Edit3->text(), QStringLiteral("x*x*x - 3*x*y*y + cx"));
    Form35->Edit3->setText(QStringLiteral("x*x - y*y + cx"));
    Form35->Edit1->setText(QStringLiteral("2*x*y + cy"));
    // Edit5 is the real page's counterpart of Edit2: the apply copies its value there and into
    // avon of record 41, so both pages agree afterwards.
    Form35->Edit5->setText(QStringLiteral("0,25"));
    Form35->ButtonUe->click();
    EXPECT_EQ(Funktionsspeicher[41].xStep, 1.0);
    EXPECT_EQ(Funktionsspeicher[41].Gleichung, QStringLiteral("x*x - y*y + cx"));
    EXPECT_EQ(Funktionsspeicher[42].Gleichung, QStringLiteral("2*x*y + cy"));
    EXPECT_EQ(Form35->Edit2->text(), QStringLiteral("0,25"));
    EXPECT_EQ(Funktionsspeicher[41].avon, 0.25);

    // An invalid x part: pink, the message, the pair in force unchanged.
    Form35->Edit3->setText(QStringLiteral("x*+"));
    EXPECT_EQ(GibEditorfarbe(Form35->Edit3), kEditorRosa);
    // The two parts are judged separately; a fault in the x part must not colour the y part.
    EXPECT_EQ(GibEditorfarbe(Form35->Edit1), kEditorGruen);
    Form35->ButtonUe->click();
    // The list is not cleared in this test, so a single entry also shows that the valid apply
    // before it reported nothing.
    EXPECT_EQ(meldungen, QStringList{QStringLiteral("Information|Fehler!")});
    EXPECT_EQ(Funktionsspeicher[41].Gleichung, QStringLiteral("x*x - y*y + cx"));
    EXPECT_FALSE(Form1->boxzeichnen);

    // The formula update shows the real page for real pair mode, the complex page otherwise.
    Form35->PageControl1->setCurrentIndex(0);
    FraktalUpdate();
    EXPECT_EQ(Form35->PageControl1->currentIndex(), 1);
}

TEST_F(Fraktaleditoren, LayoutFolgtDemFraktaltyp)
{
    // isHidden() asks for the control's own state. isVisible() would be false for any child while
    // its window is not on screen, and so could not tell the layouts apart.
    EXPECT_FALSE(Form35->Edit2->isHidden());
    EXPECT_TRUE(Form35->Edit8->isHidden());
    Reiter()->setCurrentIndex(1);
    EXPECT_TRUE(Form35->Edit2->isHidden());
    EXPECT_FALSE(Form35->Edit8->isHidden());
    EXPECT_FALSE(Form35->findChild<QWidget *>(QStringLiteral("Label47"))->isHidden());
    // The example groups of the kind shown.
    EXPECT_FALSE(Form35->findChild<QWidget *>(QStringLiteral("GroupBox10"))->isHidden());
    EXPECT_TRUE(Form35->findChild<QWidget *>(QStringLiteral("GroupBox9"))->isHidden());
    // The window has to be open first, otherwise finding it closed after the tab change would
    // prove nothing.
    Form35->show();
    Reiter()->setCurrentIndex(2);
    EXPECT_FALSE(Form35->isVisible()) << "the Lyapunov diagram closes the complex editor";
}

TEST_F(Fraktaleditoren, LjapunowSeiteEinsWirdUebernommen)
{
    Ljapunow();
    Form38->Formeltab->setCurrentIndex(1);
    Form38->Edit4->setText(QStringLiteral("1,95"));
    Form38->Edit2->setText(QStringLiteral("0,5"));
    Form38->EditZustaende2->setText(QStringLiteral("ab"));
    // The sequence edit of page 0 gets a different text, so that a mix-up of the pages would show
    // in record 43.
    Form38->EditZustaende->setText(QStringLiteral("bbaba"));
    Form38->SpeedButton9->click();
    EXPECT_TRUE(meldungen.isEmpty());
    EXPECT_EQ(Funktionsspeicher[47].Modus, 1);
    EXPECT_EQ(Funktionsspeicher[47].Tbis, 1.95);
    EXPECT_EQ(Funktionsspeicher[47].Tstep, 0.5);
    EXPECT_EQ(Funktionsspeicher[43].Zustand, QStringLiteral("ab"));
    // The apply also carries the page and its sequence over to the controls of the main window.
    EXPECT_EQ(Fraktalelement<QComboBox>("ComboBox4")->currentIndex(), 1);
    EXPECT_EQ(Haupt("EditZustaende")->text(), QStringLiteral("ab"));
    EXPECT_FALSE(Form1->boxzeichnen);
    EXPECT_TRUE(Form38->SpeedButton9->isEnabled());
    EXPECT_FALSE(Form38->SpeedButton8->isEnabled());

    // Page 0 writes its own sequence, whatever page 1 holds.
    Form38->Formeltab->setCurrentIndex(0);
    Form38->EditZustaende->setText(QStringLiteral("bba"));
    Form38->EditZustaende2->setText(QStringLiteral("aab"));
    Form38->SpeedButton9->click();
    EXPECT_EQ(Funktionsspeicher[47].Modus, 0);
    EXPECT_EQ(Funktionsspeicher[43].Zustand, QStringLiteral("bba"));
}

TEST_F(Fraktaleditoren, LjapunowEditsPruefenBeimTippen)
{
    Ljapunow();
    // An accepted number is copied at once to the matching edits of other pages. "10" must come
    // last, as the next loop relies on it.
    for (const char *gut : {"1", "10"}) {
        Form38->Edit7->setText(QString::fromLatin1(gut));
        EXPECT_EQ(GibEditorfarbe(Form38->Edit7), kEditorGruen) << gut;
        EXPECT_EQ(Form38->Edit10->text(), QString::fromLatin1(gut));
        EXPECT_EQ(Form38->Edit14->text(), QString::fromLatin1(gut));
    }
    // A refused text is not copied, so Edit10 keeps the "10" from the loop above.
    for (const char *schlecht : {"0", "11", "2,5"}) {
        Form38->Edit7->setText(QString::fromLatin1(schlecht));
        EXPECT_EQ(GibEditorfarbe(Form38->Edit7), kEditorRosa) << schlecht;
        EXPECT_EQ(Form38->Edit10->text(), QStringLiteral("10"));
    }
    Form38->Edit8->setText(QStringLiteral("-100"));
    EXPECT_EQ(GibEditorfarbe(Form38->Edit8), kEditorGruen);
    // The separator is normalised before the range is judged: the text changes to "100,5" and is
    // then refused, as it lies beyond 100.
    Form38->Edit8->setText(QStringLiteral("100.5"));
    EXPECT_EQ(Form38->Edit8->text(), QStringLiteral("100,5"));
    EXPECT_EQ(GibEditorfarbe(Form38->Edit8), kEditorRosa);
    Form38->Edit3->setText(QStringLiteral("19,5"));
    EXPECT_EQ(Form38->Edit13->text(), QStringLiteral("19,5"));

    // An invalid edit of the active page blocks its apply and unlocks the editor again.
    Form38->Formeltab->setCurrentIndex(1);
    Form38->EditZustaende2->setText(QStringLiteral("abd"));
    EXPECT_EQ(GibEditorfarbe(Form38->EditZustaende2), kEditorRosa);
    const QString vorher = Funktionsspeicher[43].Zustand;
    Form38->SpeedButton9->click();
    EXPECT_EQ(meldungen, QStringList{QStringLiteral("Information|Fehler!")});
    EXPECT_EQ(Funktionsspeicher[43].Zustand, vorher);
    // The active page is 1, but a refused apply does not record the change of page either.
    EXPECT_EQ(Funktionsspeicher[47].Modus, 0);
    EXPECT_FALSE(Form1->boxzeichnen);
    EXPECT_TRUE(Form38->SpeedButton9->isEnabled());
    EXPECT_TRUE(Form38->Formeltab->isEnabled());

    // The own map: an invalid formula only colours its edit; the map in force stays.
    Form38->ButtonEdit1->setText(QStringLiteral("r*x*(1-"));
    EXPECT_EQ(GibEditorfarbe(Form38->ButtonEdit1), kEditorRosa);
    ASSERT_TRUE(FunktionLjapF);
    const QString inKraft = FunktionLjapF->GibGleichung();
    Form38->Formeltab->setCurrentIndex(3);
    Form38->SpeedButton9->click();
    EXPECT_EQ(FunktionLjapF->GibGleichung(), inKraft);
    // The second text is the derivative of the first by x, the quantity a Lyapunov exponent is
    // built from. The parts go to different records: the map to 48, the derivative to 47 and the
    // number from Edit5 to 49.
    Form38->ButtonEdit1->setText(QStringLiteral("r*sin(x)"));
    Form38->MemoEdit2->setPlainText(QStringLiteral("r*cos(x)"));
    Form38->Edit5->setText(QStringLiteral("0,3"));
    Form38->SpeedButton9->click();
    EXPECT_EQ(Funktionsspeicher[47].Modus, 3);
    EXPECT_EQ(Funktionsspeicher[48].Gleichung, QStringLiteral("r*sin(x)"));
    EXPECT_EQ(Funktionsspeicher[47].Gleichung, QStringLiteral("r*cos(x)"));
    EXPECT_EQ(Funktionsspeicher[49].Tstep, 0.3);
}

TEST_F(Fraktaleditoren, CKnopfOeffnetDasDrittfensterNurMitC)
{
    Ljapunow();
    Form38->show();
    // This sequence has no c, so there is nothing for the window to vary: the button answers with
    // a message and the window stays closed.
    Haupt("EditZustaende")->setText(QStringLiteral("bbaba"));
    Form38->CKnopfClick(0);
    // ASSERT, because first() below must not be called on an empty list.
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen.first().startsWith(QStringLiteral("Information Sequenz mit c|")));
    EXPECT_TRUE(meldungen.first().contains(QStringLiteral("\n\r        \"Formel übernehmen und Vorschau\" ?\n\r")));
    EXPECT_FALSE(LjapDlg->isVisible());

    Haupt("EditZustaende")->setText(QStringLiteral("bcab"));
    EXPECT_EQ(Form38->EditZustaende2->text(), QStringLiteral("bcab")) << "the main sequence reaches the editor";
    Form38->Formeltab->setCurrentIndex(1);
    Form38->CKnopfClick(1);
    ASSERT_TRUE(LjapDlg->isVisible());
    const QLineEdit *edit = Form38->EditZustaende2;
    const QPoint ecke = edit->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(LjapDlg->frameGeometry().top(), ecke.y() + edit->height());
    // The right edges line up. QRect::right() is left + width - 1, hence the + 1: left 100 and
    // width 50 give 149, while the edge lies at 150.
    EXPECT_EQ(LjapDlg->frameGeometry().right() + 1, ecke.x() + edit->width());

    // A page change moves it under that page's sequence edit; closing the editor closes it.
    Form38->Formeltab->setCurrentIndex(3);
    EXPECT_EQ(LjapDlg->frameGeometry().top(), Form38->Edit9->mapToGlobal(QPoint(0, 0)).y() + Form38->Edit9->height());
    Form38->close();
    EXPECT_FALSE(LjapDlg->isVisible());
}

TEST_F(Fraktaleditoren, DrittfensterSchrittwechselUndTippen)
{
    Ljapunow();
    LjapDlg->EditC->setText(QStringLiteral("2.5"));
    EXPECT_EQ(LjapDlg->EditC->text(), QStringLiteral("2,5"));
    EXPECT_EQ(Zweitgleichungen[15].Radius, QStringLiteral("2,5"));
    EXPECT_EQ(LjapDlg->TrackBar1->value(), 25);
    LjapDlg->EditC->setText(QStringLiteral("2,3"));
    // The fine step multiplies the position by ten, from 23 to 230, but c is the same, so the text
    // must stay "2,3" and not turn into "2,30".
    LjapDlg->Schritte[1]->click();
    EXPECT_EQ(LjapDlg->TrackBar1->maximum(), 500);
    EXPECT_EQ(LjapDlg->TrackBar1->value(), 230);
    EXPECT_EQ(LjapDlg->EditC->text(), QStringLiteral("2,3"));
    // One position upwards on the fine scale: 230 becomes 231, which is c = 2,31. The same click
    // on the coarse scale would give 2,4.
    LjapDlg->SpeedButton3->click();
    EXPECT_EQ(LjapDlg->EditC->text(), QStringLiteral("2,31"));
    EXPECT_EQ(Form36->Zelle(2, 2), QStringLiteral("c = 2,31"));

    // Not a number: pink, and neither the document nor the track bar change.
    LjapDlg->EditC->setText(QStringLiteral("zwei"));
    EXPECT_EQ(GibEditorfarbe(LjapDlg->EditC), kEditorRosa);
    EXPECT_EQ(Zweitgleichungen[15].Radius, QStringLiteral("2,31"));
    EXPECT_EQ(LjapDlg->TrackBar1->value(), 231);
    // Beyond 5 the text stays as typed; only the track bar is clamped.
    LjapDlg->EditC->setText(QStringLiteral("7"));
    EXPECT_EQ(Zweitgleichungen[15].Radius, QStringLiteral("7"));
    EXPECT_EQ(LjapDlg->TrackBar1->value(), 500);
}

TEST_F(Fraktaleditoren, DrittfensterLaeufe)
{
    Ljapunow();
    Haupt("EditZustaende")->setText(QStringLiteral("abc"));
    QStringList gezeigt;
    // Notes each text the edit shows, in order, so that the single steps of a run can be compared
    // and not just its end.
    QObject::connect(LjapDlg->EditC, &QLineEdit::textChanged, LjapDlg->EditC,
                     [&gezeigt](const QString &text) { gezeigt.append(text); });

    // Downwards from 0.3: three steps, then the run ends by itself with both windows usable.
    LjapDlg->EditC->setText(QStringLiteral("0,3"));
    // Setting the start value fires textChanged too, so "0,3" is dropped from the list before the
    // run.
    gezeigt.clear();
    Form1->boxzeichnen = false;
    // Despite the names, Speedvor lowers c and Speedzurueck raises it. The click returns when the
    // run is over, which is why the results can be read straight away.
    LjapDlg->Speedvor->click();
    EXPECT_EQ(gezeigt, (QStringList{QStringLiteral("0,2"), QStringLiteral("0,1"), QStringLiteral("0")}));
    EXPECT_FALSE(LjapDlg->go);
    EXPECT_FALSE(LjapDlg->Speedvor->isChecked());
    EXPECT_TRUE(Form1->isEnabled());
    EXPECT_TRUE(Graphik->isEnabled());

    // The examples' run from c = 1 up to 3.6 stops at the first value above it.
    LjapDlg->EditC->setText(QStringLiteral("1"));
    Form1->boxzeichnen = false;
    // The limit is position 36 and the run ends at the first one beyond it, 37, hence "3,7".
    LjapDlg->vorlauf(3.6);
    EXPECT_EQ(LjapDlg->EditC->text(), QStringLiteral("3,7"));
    EXPECT_EQ(Zweitgleichungen[15].Radius, QStringLiteral("3,7"));
    EXPECT_TRUE(Form1->isEnabled());

    // The stop button ends a run after the current step.
    gezeigt.clear();
    // Remembers whether the windows were ever disabled during the run; afterwards they are enabled
    // again and nothing of it could be seen.
    bool warGesperrt = false;
    QObject::connect(LjapDlg->EditC, &QLineEdit::textChanged, LjapDlg->EditC, [&] {
        warGesperrt = warGesperrt || !Form1->isEnabled();
        // Qt calls slots in the order they were connected, so the list already holds the current
        // text here. From 3,7 the second entry is 3,9, and stopping there must prevent a 4.
        if (gezeigt.size() == 2)
            LjapDlg->SpeedButton2->click();
    });
    Form1->boxzeichnen = false;
    LjapDlg->Speedzurueck->click();
    EXPECT_EQ(gezeigt, (QStringList{QStringLiteral("3,8"), QStringLiteral("3,9")}));
    EXPECT_TRUE(warGesperrt) << "both windows are disabled while a run goes";
    EXPECT_TRUE(Form1->isEnabled());
    EXPECT_FALSE(LjapDlg->goright);

    // No run starts while a preview is being drawn.
    gezeigt.clear();
    Form1->boxzeichnen = true;
    // c stands at 3,9, so both calls would have steps to make if the raised flag did not hold them
    // back. The button must also pop out again, as no run belongs to it.
    LjapDlg->Speedvor->click();
    LjapDlg->vorlauf(4);
    EXPECT_TRUE(gezeigt.isEmpty());
    EXPECT_FALSE(LjapDlg->Speedvor->isChecked());
}

TEST_F(Fraktaleditoren, UpdateFuelltEditorenUndSchliesstDasDrittfenster)
{
    Ljapunow();
    // The records are written directly, past the editors, so whatever the edits show afterwards
    // can come from the update alone. Modus selects the page, here 2.
    Funktionsspeicher[47].Modus = 2;
    Funktionsspeicher[48].Tbis = 19.5;
    Funktionsspeicher[48].Staerke = 4;
    Funktionsspeicher[43].Zustand = QStringLiteral("bbc");
    Zweitgleichungen[15].Radius = QStringLiteral("1,8");
    // Opened before the update, so that the checks below can tell staying open from being closed.
    LjapDlg->show();
    FraktalUpdate();
    EXPECT_EQ(Form38->Formeltab->currentIndex(), 2);
    EXPECT_EQ(Form38->Edit3->text(), QStringLiteral("19,5"));
    EXPECT_EQ(Form38->Edit14->text(), QStringLiteral("4"));
    EXPECT_EQ(Form38->Edit1->text(), QStringLiteral("bbc"));
    EXPECT_EQ(LjapDlg->EditC->text(), QStringLiteral("1,8"));
    EXPECT_TRUE(LjapDlg->isVisible()) << "a sequence with c keeps the window open";
    // Leaving the Lyapunov tab closes the window even though the sequence still contains c.
    Reiter()->setCurrentIndex(0);
    EXPECT_FALSE(LjapDlg->isVisible());
}

} // namespace
