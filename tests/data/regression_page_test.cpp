/*
 * Drives the regression page and its dialogs the way a user would, and checks the effect on the
 * function row, the document and the recorded messages. Tippe writes pairs into the grid and
 * passes them on through the key handler; a button or handler then runs a fit on them, which
 * either fills the row's term and result texts or reports a message and leaves the row alone. The
 * tests share the global windows, document and statistics, which SetUp copies and TearDown puts
 * back. Message counts build up within a test until it clears them.
 */
#include "data/data_grid.h"
#include "data/data_panel.h"
#include "data/data_services.h"
#include "data/data_set_stats.h"
#include "data/logistic_dialog.h"
#include "data/regression_page.h"
#include "data/spline_settings_dialog.h"
#include "document/document_globals.h"
#include "formula/data_set_curves.h"
#include "formula/function_object.h"
#include "functions/edit_colors.h"
#include "platform/core/numbers.h"
#include "shell/services.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "support/both_windows.h"
#include "windows/graph_window.h"
#include "windows/unit_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTabBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Both windows with the data panel on a copy of the document; messages are recorded.
class Regressionsseite : public ::testing::Test {
protected:
    void SetUp() override
    {
        dokument = Dokument;
        dienste = Dienste();
        for (int s = 0; s < 4; ++s)
            statistik[size_t(s)] = Stats(s);
        kurven = GetDataSetCurves();
        trenner = DecimalSeparator();
        // These two globals are not part of the document copy, so they are saved separately.
        maxY = SplineDatenMaxY;
        minY = SplinedatenMinY;
        WaehleSprache(0);
        // The handler captures the fixture and must not outlive it; TearDown removes it.
        SetzeInfoAnzeige([this](const QString &titel, const QString &text) { meldungen.push_back({titel, text}); });
        InstalliereDatendienste();
        ErzeugeBeideFenster(false);
        // A fatal failure here makes the framework skip the test body, but TearDown still runs.
        ASSERT_NE(GibRegressionsseite().SpeedButton160, nullptr);
    }

    void TearDown() override
    {
        LoescheBeideFenster();
        SetzeInfoAnzeige(nullptr);
        Dokument = dokument;
        Dienste() = dienste;
        for (int s = 0; s < 4; ++s)
            Stats(s) = statistik[size_t(s)];
        SetDataSetCurves(kurven);
        SetDecimalSeparator(trenner);
        SplineDatenMaxY = maxY;
        SplinedatenMinY = minY;
    }

    // Replaces the grid's contents with the given pairs, as text so that a test can choose the
    // decimal separator. Data rows start at 1, with x in column 1 and y in column 2.
    void Tippe(const std::vector<std::pair<const char *, const char *>> &zeilen)
    {
        // Without this, rows of a longer earlier table would stay below the new pairs.
        Form1->StringGrid1->LeereWerte();
        int r = 1;
        for (const auto &[x, y] : zeilen) {
            Form1->StringGrid1->SetzeZelle(r, 1, QString::fromUtf8(x));
            Form1->StringGrid1->SetzeZelle(r, 2, QString::fromUtf8(y));
            ++r;
        }
        // Setting cells from code is not typing, so the key handler is called by hand to take the
        // pairs over.
        StringGrid1KeyUp();
    }

    TRegressionsseite &P() { return GibRegressionsseite(); }

    TDokument dokument;
    TDienste dienste;
    std::array<TCurveFit, 4> statistik;
    const DataSetCurves *kurven = nullptr;
    QChar trenner;
    double maxY = 0, minY = 0;
    // Title and text of the messages, in the order they came.
    std::vector<std::pair<QString, QString>> meldungen;
};

TEST_F(Regressionsseite, ParabolaButtonPutsTheTermIntoTheRowWithItsTexts)
{
    // The pairs lie exactly on 2*x^2 - 3*x + 0.5, for example 18 - 9 + 0.5 = 9.5 at x = 3, so the
    // fit returns these coefficients and a quality of 1.
    Tippe({{"0", "0,5"}, {"1", "-0,5"}, {"2", "2,5"}, {"3", "9,5"}});
    P().SpeedButton161->click();
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("f(x) = 2*x^2 - 3*x + 0,5"));
    EXPECT_EQ(AktuelleFunktion->GibGleichung(), QStringLiteral("f(x) = 2*x^2 - 3*x + 0,5"));
    EXPECT_EQ(Form1->EditNaeh->text(), QStringLiteral("Parabel"));
    EXPECT_EQ(Form1->EditQualitaet->text(), QStringLiteral("Anpassung: 1,0000000"));
    EXPECT_EQ(Form1->DatEdit->text(), QStringLiteral("DatA"));
    EXPECT_TRUE(Regressionsende());
    // The result has to reach the stored row as well as the edits, because switching rows below
    // reloads the edits.
    const TFunktionSpeicher &s = Funktionsspeicher[Funktionsnummer];
    EXPECT_EQ(s.fukkstr, Form1->Edit1->text());
    EXPECT_EQ(s.EditNaehText, QStringLiteral("Parabel"));
    EXPECT_EQ(AktuelleFunktion->GibEditQualitaetText(), QStringLiteral("Anpassung: 1,0000000"));
    EXPECT_EQ(AktuelleFunktion->GibEditNaehFontColor(), RGBColor(0, 255, 255));

    // Another row shows its own texts; back on row 1 the fit shows again.
    Form1->ComboBox8->setCurrentIndex(1);
    // The handler is called directly, so the test does not depend on which signal of the box it is
    // connected to. Box index 1 is row 2, as Funktionsnummer counts from 1.
    ComboBox8Change();
    EXPECT_EQ(Funktionsnummer, 2);
    EXPECT_EQ(Form1->EditNaeh->text(), QStringLiteral("---"));
    Form1->ComboBox8->setCurrentIndex(0);
    ComboBox8Change();
    EXPECT_EQ(Form1->EditNaeh->text(), QStringLiteral("Parabel"));
    EXPECT_EQ(Form1->EditQualitaet->text(), QStringLiteral("Anpassung: 1,0000000"));

    // Typing into the page's term edit: the result no longer belongs to the row.
    Form1->Edit14->setText(QStringLiteral("f(x) = x"));
    Edit14Change();
    EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("f(x) = x"));
    EXPECT_EQ(Form1->EditNaeh->text(), QStringLiteral("---"));
    EXPECT_EQ(AktuelleFunktion->GibEditNaehText(), QStringLiteral("---"));
}

TEST_F(Regressionsseite, OnePairStopsWithAMessageAndLeavesTheRow)
{
    const QString vorher = Form1->Edit1->text();
    Tippe({{"1", "2"}});
    P().SpeedButton160->click();
    // ASSERT rather than EXPECT, since the next lines index into the list.
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].first, QStringLiteral("Information Gerade"));
    EXPECT_EQ(meldungen[0].second, QStringLiteral("Mindestens 2 Datenpaare erforderlich!"));
    EXPECT_EQ(Form1->Edit1->text(), vorher);
    EXPECT_FALSE(Regressionsende());
    // The spline settings stay closed after a refused spline fit.
    Speedbutton162Click();
    // The form is a global that may not have been created yet, so null counts as closed too.
    EXPECT_TRUE(SplineForm == nullptr || !SplineForm->isVisible());
}

TEST_F(Regressionsseite, PolynomialDegreeFollowsThePairsInTheBox)
{
    Tippe({{"0", "0"}, {"1", "1"}, {"2", "8"}, {"3", "27"}});
    // Index i stands for degree i + 1. Index 4 asks for degree 5, which needs six pairs; the four
    // typed ones allow degree 3 at most, so the box has to go back to index 2.
    P().Ordnung->setCurrentIndex(4);
    OrdnungChange();
    EXPECT_EQ(P().Ordnung->currentIndex(), 2);
    EXPECT_EQ(Form1->EditNaeh->text(), QStringLiteral("Polynom Grad 3"));
    EXPECT_TRUE(Form1->Edit1->text().startsWith(QStringLiteral("f(x) = 1*x^3 ")));
}

TEST_F(Regressionsseite, FailedPolynomialLeavesTheRowUnchanged)
{
    const QString vorher = Form1->Edit1->text();
    // Three pairs are enough in number for the degree 2 chosen below, but they share one x value,
    // so the failure comes from solving and not from the count.
    Tippe({{"1", "1"}, {"1", "2"}, {"1", "3"}});
    P().Ordnung->setCurrentIndex(1);
    OrdnungChange();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].first, QStringLiteral("Information Polynom"));
    EXPECT_EQ(Form1->Edit1->text(), vorher);
}

TEST_F(Regressionsseite, SplineFactorEditMovesTheSliderAndRefits)
{
    Tippe({{"0", "1"}, {"1", "3"}, {"2", "2"}, {"3", "5"}});
    Speedbutton162Click();
    ASSERT_NE(SplineForm, nullptr);
    EXPECT_TRUE(SplineForm->isVisible());
    EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("f(x) = Spline_DatA(x)"));
    // Both separators have to be understood, whatever the current one is; the row's text shows the
    // comma in either case.
    for (const char *text : {"0,5", "0.5"}) {
        // Back to 0 first, so that the second spelling has to move the slider again.
        SplineForm->TrackBarSpline->setValue(0);
        SplineForm->EditSpline->setText(QString::fromUtf8(text));
        // The slider holds the factor times 1000000, so 0.5 is position 500000.
        EXPECT_EQ(SplineForm->TrackBarSpline->value(), 500000) << text;
        EXPECT_EQ(Form1->EditNaeh->text(), QStringLiteral("B-Spline Fak. 0,5"));
        EXPECT_DOUBLE_EQ(Datensaetze[0].PunktSplineSmoothingFactor, 0.5);
        // The end conditions belong to the interpolating spline and are hidden while a smoothing
        // factor applies.
        EXPECT_TRUE(SplineForm->CheckBox1->isHidden());
    }
    // A factor too small for the slider: the interpolating spline, and the edit says so.
    SplineForm->EditSpline->setText(QStringLiteral("0,0000004"));
    // 0.0000004 * 1000000 = 0.4, which ends at position 0.
    EXPECT_EQ(SplineForm->TrackBarSpline->value(), 0);
    EXPECT_EQ(Form1->EditNaeh->text(), QStringLiteral("Spline"));
    EXPECT_EQ(GibHintergrund(SplineForm->EditSpline), RGBColor(255, 230, 200));
    // Out of range or not a number: only the colour changes.
    SplineForm->EditSpline->setText(QStringLiteral("1,5"));
    EXPECT_EQ(SplineForm->TrackBarSpline->value(), 0);
    EXPECT_EQ(GibHintergrund(SplineForm->EditSpline), RGBColor(255, 230, 200));
    // Back to the interpolating spline: the end conditions show again.
    SplineForm->EditSpline->setText(QStringLiteral("0"));
    EXPECT_FALSE(SplineForm->CheckBox1->isHidden());
    SplineForm->CheckBox1->click();
    EXPECT_FALSE(SplineForm->Edit1->isHidden());
    SplineForm->Edit1->setText(QStringLiteral("2"));
    // A typed slope ends the natural condition at this end. The curve object and the document's
    // data set both have to know, or they would disagree at the next fit.
    EXPECT_FALSE(Stats(0).SplineNatural1());
    EXPECT_DOUBLE_EQ(Stats(0).SplineDerivY1(), 2);
    EXPECT_FALSE(Datensaetze[0].SplineNatural1);
    SplineForm->close();
}

TEST_F(Regressionsseite, LogisticDialogFitsAndRefusesALimitAtTheMaximum)
{
    Tippe({{"0", "2"}, {"1", "5"}, {"2", "12"}, {"3", "25"}, {"4", "40"}, {"5", "48"}});
    // This free function opens the dialog for the typed pairs; the dialog's method of the same
    // name runs the fit.
    logiButClick();
    ASSERT_NE(LogiDlg, nullptr);
    EXPECT_EQ(LogiDlg->LabelMax->text(), QStringLiteral("48"));
    // Without S: the search page and a request for S.
    LogiDlg->EditS->setText(QStringLiteral("---"));
    LogiDlg->logiButClick();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(meldungen[0].first.contains(QStringLiteral("Sättigungsgrenze")));
    EXPECT_EQ(LogiDlg->PageControl1->currentWidget(), LogiDlg->TabSheet2);
    // The search for S finds no solution for these pairs, and its message comes second after the
    // request for S.
    LogiDlg->SpeedButton2Click();
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[1].second, QStringLiteral("Keine Lösung"));
    meldungen.clear();
    // A limit equal to the maximum is refused too: the fit takes ln(S / y - 1), and at y = 48 that
    // would be ln(0).
    LogiDlg->EditS->setText(QStringLiteral("48"));
    LogiDlg->logiButClick();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].second, QStringLiteral("Die Sättigungsgrenze darf nicht kleiner als das Datenmaximum sein!"));
    LogiDlg->EditS->setText(QStringLiteral("50"));
    LogiDlg->logiButClick();
    // Still the one message from the refused 48, so the fit with 50 ran without a new one.
    EXPECT_EQ(meldungen.size(), 1u);
    EXPECT_NE(LogiDlg->Edit1->text(), QStringLiteral("---"));
    EXPECT_NE(LogiDlg->Edit3->text(), QStringLiteral("---"));
    // The inflection point of a logistic curve lies at half the limit, 50 / 2 = 25.
    EXPECT_EQ(LogiDlg->Edit4->text(), QStringLiteral("25"));
    EXPECT_TRUE(Form1->Edit1->text().startsWith(QStringLiteral("y(t) = ")));
    EXPECT_EQ(Form1->EditNaeh->text(), QStringLiteral("Logistisches Wachstum"));
    // The fitted copy leaves the set's own curve object with the typed pairs.
    EXPECT_DOUBLE_EQ(Stats(0).Y(5), 48);
    // The inflection point goes into point row + 30.
    LogiDlg->SpeedButton4->click();
    EXPECT_EQ(Punkte[Funktionsnummer + 30].xStr, LogiDlg->Edit3->text());
    EXPECT_EQ(Punkte[Funktionsnummer + 30].Farbe, RGBColor(0, 128, 0));
    LogiDlg->close();

    // Falling data: no logistic growth, results emptied.
    meldungen.clear();
    // The limit of 50 used below lies above the maximum of 48, so the refusal comes from the
    // falling course and not from the limit.
    Tippe({{"0", "48"}, {"1", "40"}, {"2", "25"}, {"3", "12"}});
    logiButClick();
    LogiDlg->EditS->setText(QStringLiteral("50"));
    LogiDlg->logiButClick();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].second, QStringLiteral("Kein logistisches Wachstum!"));
    EXPECT_EQ(LogiDlg->Edit1->text(), QStringLiteral("---"));
    LogiDlg->close();

    // A y of 0 keeps the dialog closed.
    meldungen.clear();
    Tippe({{"0", "0"}, {"1", "5"}, {"2", "12"}});
    // Hidden beforehand, so that the last check can tell whether the click opened it.
    LogiDlg->hide();
    logiButClick();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].second, QStringLiteral("y darf nicht 0 oder kleiner 0 sein!"));
    EXPECT_FALSE(LogiDlg->isVisible());
}

TEST_F(Regressionsseite, AxisButtonFitsTheGraphWindowToTheData)
{
    TGraphik &g = *Graphik;
    // The starting edges give a width of 20 and a height of 15, with the origin 1 in from the left
    // and the bottom.
    g.u1 = -1, g.u2 = 19, g.v1 = 14, g.v2 = -1;
    // The largest x stands in the middle row, so the range has to come from a search and not from
    // the last pair.
    Tippe({{"0", "0"}, {"8", "5"}, {"4", "2"}});
    ButAchsClick();
    // At 0.5 the 19 to the right of the origin reach 9.5 and the 14 above it reach 7, which covers
    // 8 and 5 without moving the edges.
    EXPECT_DOUBLE_EQ(g.faktor, 0.5);
    EXPECT_DOUBLE_EQ(g.faktory, 0.5);
    EXPECT_EQ(std::pair(g.u1, g.u2), std::pair(-1, 19));
    EXPECT_EQ(std::pair(g.v1, g.v2), std::pair(14, -1));
    EXPECT_EQ(g.u12D, -1);
    // The unit dialog may not exist; if it does, it has to show the new unit with the comma.
    if (EinheitXDlg)
        EXPECT_EQ(EinheitXDlg->Edit->text(), QStringLiteral("0,5"));

    meldungen.clear();
    Tippe({{"3", "1"}});
    ButAchsClick();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].second, QStringLiteral("Mindestens 2 Datenpaare erforderlich!"));
}

} // namespace
