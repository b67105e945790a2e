/*
 * Works the urn page through its own controls and checks what arrives in the global record
 * Baumdiagramm, on the page and in the dialog UebernahmeDlg. The tests start from the reset urn of
 * the fixture, 4 and 6 balls in three draws. The first ones cover the way from record to page and
 * from control to record; the last follows Start from the click through the simulation to the
 * summary.
 */
#include "urn_fixture.h"

#include "document/document_globals.h"
#include "shell/services.h"
#include "shell/text_table.h"
#include "stochastics/distribution_pages.h"
#include "stochastics/page_switch.h"
#include "stochastics/stochastics_services.h"
#include "stochastics/urn_simulation.h"
#include "support/both_windows.h"
#include "windows/main_window.h"
#include "windows/module_tab_set.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>

namespace {

TEST_F(UrnenseiteTest, ResetAndRefreshShowTheDefaultUrn)
{
    EXPECT_EQ(Baumdiagramm.Stufen, 3);
    EXPECT_EQ(Baumdiagramm.Kugel[1].Anzahl, 4);
    EXPECT_EQ(Baumdiagramm.Kugel[2].Anzahl, 6);
    // The box counts from 0 and the stages from 1, so index 2 means three draws.
    EXPECT_EQ(s->ComboBoxZieh->currentIndex(), 2);
    EXPECT_TRUE(s->RadioButtonOhne->isChecked());
    EXPECT_TRUE(s->Radiowaagerecht->isChecked());
    EXPECT_EQ(s->EditAnz[1]->text(), QStringLiteral("4"));
    EXPECT_EQ(s->EditEreig[2]->text(), QStringLiteral("G"));
    EXPECT_EQ(s->EditPfade[1]->text(), QStringLiteral("2 3 5"));
    EXPECT_EQ(s->Edit13->text(), QStringLiteral("100"));
    EXPECT_TRUE(s->Beschriftung[1]->isChecked());  // WK am Pfad
    EXPECT_FALSE(s->Beschriftung[8]->isChecked()); // rel. Häufigkeit
    // White label R on its red ball: the edit writes white.
    EXPECT_EQ(s->EditEreig[1]->palette().color(QPalette::Text), QColor(Qt::white));
    // The windows are never shown, so isVisible() would be false on every page; isVisibleTo asks
    // only whether the page would show together with its panel.
    EXPECT_TRUE(s->Seite->isVisibleTo(Form1->PanelStoch));
    WaehleStochastikseite(sBin, nullptr);
    EXPECT_FALSE(s->Seite->isVisibleTo(Form1->PanelStoch));
}

TEST_F(UrnenseiteTest, OptionsWriteTheRecord)
{
    s->ComboBoxZieh->setCurrentIndex(1);
    EXPECT_EQ(Baumdiagramm.Stufen, 2);
    // click() also runs the clicked handlers, as a user's click does; setChecked() would only
    // change the state.
    s->RadioButtonMit->click();
    EXPECT_TRUE(Baumdiagramm.MitZurueckLegen);
    s->Radiosenkrecht->click();
    EXPECT_FALSE(Baumdiagramm.waagerecht);
    s->SBEditEreig[2]->click();
    EXPECT_TRUE(Baumdiagramm.Kugel[2].TextQuer);
    s->SBweiss[2]->click();
    EXPECT_TRUE(Baumdiagramm.Kugel[2].TextWeiss);
    EXPECT_EQ(s->EditEreig[2]->palette().color(QPalette::Text), QColor(Qt::white));
    // Counts: 0..10001 accepted, anything else turns the edit pink and keeps the count.
    s->EditAnz[3]->setText(QStringLiteral("10001"));
    EXPECT_EQ(Baumdiagramm.Kugel[3].Anzahl, 10001);
    // One past the upper limit, one below the lower and no number at all. The count that stays is
    // the last accepted one, 10001.
    for (const char *falsch : {"10002", "-1", "abc"}) {
        s->EditAnz[3]->setText(QString::fromLatin1(falsch));
        EXPECT_EQ(Baumdiagramm.Kugel[3].Anzahl, 10001) << falsch;
        EXPECT_EQ(s->EditAnz[3]->palette().color(QPalette::Base), QColor(0xFF, 0xE6, 0xC8)) << falsch;
    }
    // 0 is refused and the 100 from the reset stays.
    s->Edit13->setText(QStringLiteral("0"));
    EXPECT_EQ(Baumdiagramm.Simulationsversuche, 100);
    s->Edit13->setText(QStringLiteral("1000001"));
    EXPECT_EQ(Baumdiagramm.Simulationsversuche, 1000001);
    s->Beschriftung[7]->click();
    EXPECT_TRUE(Baumdiagramm.transparent);
    s->CheckFarbe[2]->click();
    EXPECT_TRUE(Baumdiagramm.CheckPfade2);
    s->EditPfade[2]->setText(QStringLiteral("1;4"));
    EXPECT_EQ(Baumdiagramm.Pfade2, QStringLiteral("1;4"));
}

TEST_F(UrnenseiteTest, MarkColourChangesOnlyOnOk)
{
    int aufrufe = 0;
    // Stands in for the colour dialog and overwrites the colour on both calls, but reports OK only
    // on the second. The check of the incoming colour also shows that the refused one was not kept
    // for the next call.
    WaehleMarkenfarbe = [&](QWidget *, TColor &farbe) {
        ++aufrufe;
        EXPECT_EQ(farbe, 0xFF8000u);
        farbe = 0x123456;
        return aufrufe > 1;
    };
    s->SBFarbe[1]->click();
    EXPECT_EQ(Baumdiagramm.PfadeFarbe1, 0xFF8000u);
    s->SBFarbe[1]->click();
    EXPECT_EQ(Baumdiagramm.PfadeFarbe1, 0x123456u);
    EXPECT_EQ(aufrufe, 2);
}

TEST_F(UrnenseiteTest, OrientationActsOnlyOnTheUrnPage)
{
    WaehleStochastikseite(sBin, nullptr);
    // setChecked emits no clicked signal, so the handler is called by hand below. On the other
    // page it must leave the record alone; back on the urn page the same call takes over the
    // button's state.
    s->Radiosenkrecht->setChecked(true);
    RadiowaagerechtClick();
    EXPECT_TRUE(Baumdiagramm.waagerecht);
    WaehleStochastikseite(sUrne, nullptr);
    RadiowaagerechtClick();
    EXPECT_FALSE(Baumdiagramm.waagerecht);
}

TEST_F(UrnenseiteTest, StartSimulatesTheCurrentUrnAndShowsTheSummary)
{
    Baumdiagramm.Simulationsversuche = 100000;
    // A change that was never drawn: Start works on the urn as it is now.
    Baumdiagramm.Stufen = 2;
    s->SpeedButton129->click();
    const TBaumDiagramm &b = Baumdiagramm;
    // Two colours in two draws give 2 * 2 = 4 paths. The three stages drawn before would give 8,
    // so 4 shows that Start rebuilt the table first.
    EXPECT_EQ(b.AnzahlKisten, 4);
    EXPECT_EQ(b.summe, 100000);
    // Paths count from 1. With 100000 trials the standard deviation of a frequency is at most
    // about 0.0016, so 0.01 leaves ample room.
    for (int i = 1; i < b.WKArray.size(); ++i)
        EXPECT_NEAR(double(b.WKArray[i].Treffer) / b.summe, b.WKArray[i].wk, 0.01) << i;
    // Relative frequency was off after the reset; Start has switched it on, in the record and on
    // the page.
    EXPECT_TRUE(b.relh);
    EXPECT_TRUE(s->Beschriftung[8]->isChecked());
    ASSERT_NE(UebernahmeDlg, nullptr);
    EXPECT_FALSE(UebernahmeDlg->isHidden());
    EXPECT_EQ(UebernahmeDlg->Label2->text(), QStringLiteral("100000"));
    // Only the end is compared, as the words before the number come from the label's text.
    EXPECT_TRUE(UebernahmeDlg->Label5->text().endsWith(QStringLiteral(" 4")));
    EXPECT_EQ(UebernahmeDlg->Memo1->toPlainText().split(QLatin1Char(' '), Qt::SkipEmptyParts).size(), 4);
    // In the module "Stochastik" the histograms can be shown, the way back is for "Daten".
    EXPECT_TRUE(UebernahmeDlg->SpeedButton126->isEnabled());
    EXPECT_FALSE(UebernahmeDlg->SpeedButton1->isEnabled());
    EXPECT_TRUE(UebernahmeDlg->RadioGroup1Items[0]->isChecked());

    // The same seed gives the same hits; "abs. Häufigkeit" alone stays as it is.
    const QList<TSimulation> erste = b.WKArray;
    s->Beschriftung[8]->click();
    s->Beschriftung[9]->click();
    // The first run has used up draws, so the generator must go back to the start of its sequence.
    SetzeZufallssaat(12345);
    s->SpeedButton129->click();
    EXPECT_EQ(b.WKArray, erste);
    EXPECT_FALSE(b.relh);
    EXPECT_TRUE(UebernahmeDlg->RadioGroup1Items[1]->isChecked());
}

} // namespace
