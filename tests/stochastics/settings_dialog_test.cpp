/*
 * Tests the settings dialog of the stochastics module as a second view of the main window's
 * controls. Both windows hold controls of the same names: an entry in the dialog goes to its twin
 * in the main window, which computes, and the results come back to the dialog. The tests follow
 * this path in both directions and also check the choice between main and alternative
 * distributions, the painted scales and the opacity. SetUp creates the windows, installs the
 * services, opens the module and its pages and only then fetches the dialog.
 */
#include "stochastics/settings_dialog.h"

#include "distribution_fixture.h"
#include "functions/edit_colors.h"
#include "platform/bitmap.h"
#include "platform/slider_scale.h"
#include "shell/program_start.h"
#include "stochastics/distribution_pages.h"
#include "stochastics/distribution_results.h"
#include "stochastics/page_switch.h"
#include "stochastics/stochastics_services.h"
#include "stochastics/test_page.h"
#include "support/both_windows.h"
#include "windows/module_tab_set.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>

namespace {

class Einstellungsdialog : public Verteilungstest
{
protected:
    void SetUp() override
    {
        Verteilungstest::SetUp();
        m_naeherung = StochNaeherung;
        // The tests start with the approximation off, whatever the global held before; TearDown
        // puts the old value back.
        StochNaeherung = false;
        ErzeugeBeideFenster(false);
        InstalliereStochastikDienste();
        Form1->TabSet1->setCurrentIndex(2);
        Verteilungsseiten();
        d = Stochdlg();
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(GibFormular(QStringLiteral("Stochdlg")), d);
    }
    void TearDown() override
    {
        LoescheBeideFenster();
        StochNaeherung = m_naeherung;
        Verteilungstest::TearDown();
    }
    // Finds a control by name in one window only. The dialog belongs to the main window, so a
    // search from Form1 also meets the dialog's control of the same name; comparing window() sorts
    // it out. If nothing fits, the check fails and null is returned.
    template <typename T = QLineEdit>
    T *Im(QWidget *fenster, const char *name)
    {
        T *t = nullptr;
        for (T *k : fenster->findChildren<T *>(QLatin1String(name)))
            if (k->window() == fenster)
                t = k;
        EXPECT_NE(t, nullptr) << name;
        return t;
    }
    TStochdlg *d = nullptr;

private:
    bool m_naeherung = false;
};

TEST_F(Einstellungsdialog, PanelsFollowThePageAndEditsReachTheMainWindow)
{
    WaehleStochastikseite(sBin, nullptr);
    d->Zeige(1);
    EXPECT_FALSE(Im<QWidget>(d, "PanelB")->isHidden());
    EXPECT_TRUE(Im<QWidget>(d, "PanelT")->isHidden());
    // Typed in the dialog only: the record and the main window's field must both follow.
    Im(d, "Edit21")->setText("20");
    EXPECT_EQ(BerDaten[1].nBer, 20);
    EXPECT_EQ(Im(Form1, "Edit21")->text(), "20");
    // The main window's results reach the dialog's twins.
    EXPECT_EQ(Im(d, "Edit175")->text(), Im(Form1, "Edit175")->text());
    EXPECT_FALSE(Im(d, "Edit175")->text().isEmpty());

    WaehleStochastikseite(sTest, nullptr);
    EXPECT_FALSE(Im<QWidget>(d, "PanelT")->isHidden());
    EXPECT_FALSE(Im<QWidget>(d, "Panel1")->isHidden());
    // On "Baum" or "Urne" the dialog is hidden; shown again it keeps its panels.
    WaehleStochastikseite(sUrne, nullptr);
    EXPECT_FALSE(d->isVisible());
    d->Zeige(1);
    EXPECT_FALSE(Im<QWidget>(d, "PanelT")->isHidden());
    EXPECT_TRUE(Im<QWidget>(d, "PanelB")->isHidden());
}

TEST_F(Einstellungsdialog, DisplayAndCalculationButtonsToggleTheDialog)
{
    WaehleStochastikseite(sBin, nullptr);
    StochdlgKnopf(0);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->PageControl1->currentIndex(), 0);
    // The same button again closes the dialog, while the other button opens it on its own tab.
    StochdlgKnopf(0);
    EXPECT_FALSE(d->isVisible());
    StochdlgKnopf(1);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->PageControl1->currentIndex(), 1);
}

TEST_F(Einstellungsdialog, AlternativeModeChangesOnlyTheAlternativeDistributions)
{
    WaehleStochastikseite(sTest, nullptr);
    Im(Form1, "Edit39")->setText("50");
    Im(Form1, "Edit38")->setText("0,7");
    Im(Form1, "Edit64")->setText("7");
    // Kept to show that the alternative mode leaves record 1 alone; the change must go to its
    // partner, record 4.
    const int musterHaupt = BerDaten[1].HistoMuster;
    Im<QRadioButton>(d, "RadioButton2")->click();
    ASSERT_TRUE(StochdlgAlternativ());
    auto *kariert = Im<QCheckBox>(d, "CheckBox36");
    // click() does nothing on a disabled box, so it is enabled first, whatever form is set at this
    // point.
    kariert->setEnabled(true);
    kariert->click();
    EXPECT_EQ(BerDaten[4].HistoMuster, kariert->isChecked() ? 1 : 0);
    EXPECT_EQ(BerDaten[1].HistoMuster, musterHaupt);

    auto *form = Im<QComboBox>(d, "ComboBox11");
    form->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which stands for a choice by the user, so the
    // signal is sent by hand.
    emit form->activated(1);
    EXPECT_EQ(BerDaten[4].HistoForm, 1);
    // Form 1 disables the pattern boxes, and form 3 below enables them again.
    EXPECT_FALSE(Im<QCheckBox>(d, "CheckBox53")->isEnabled());
    EXPECT_FALSE(kariert->isEnabled());
    form->setCurrentIndex(3);
    emit form->activated(3);
    EXPECT_TRUE(kariert->isEnabled());

    // With the other radio button the main handler changes the main distribution.
    Im<QRadioButton>(d, "RadioButton1")->click();
    EXPECT_FALSE(StochdlgAlternativ());
    // Now the roles are reversed: record 4 must keep its pattern while record 1 changes.
    const int vorher = BerDaten[4].HistoMuster;
    kariert->setEnabled(true);
    kariert->click();
    EXPECT_EQ(BerDaten[1].HistoMuster, kariert->isChecked() ? 1 : 0);
    EXPECT_EQ(BerDaten[4].HistoMuster, vorher);
}

TEST_F(Einstellungsdialog, TypingP1InTheDialogComputesOnce)
{
    WaehleStochastikseite(sTest, nullptr);
    Im(Form1, "Edit39")->setText("50");
    Im(Form1, "Edit38")->setText("0,7");
    Im(d, "Edit64")->setText("7");
    EXPECT_EQ(Im(Form1, "Edit64")->text(), "7");
    EXPECT_FALSE(Im(d, "Edit93")->text().isEmpty());
    // Counts how often the main window's result changes. The entry passes from the dialog to its
    // twin and back, and this round trip must not start a second computation.
    int neu = 0;
    QObject::connect(Im(Form1, "Edit114"), &QLineEdit::textChanged, [&neu] { ++neu; });
    Im(d, "Edit81")->setText("0,8");
    EXPECT_EQ(neu, 1);
    EXPECT_EQ(Im(Form1, "Edit81")->text(), "0,8");
    EXPECT_EQ(Im(d, "Edit114")->text(), Im(Form1, "Edit114")->text());
}

TEST_F(Einstellungsdialog, ScalesOfTheDialog)
{
    WaehleStochastikseite(sBin, nullptr);
    d->Zeige(1);
    Im(Form1, "Edit21")->setText("10");
    Im(Form1, "Edit20")->setText("0,5");
    Im(Form1, "Edit36")->setText("3");
    Im(Form1, "Edit37")->setText("8");
    // A reference, so it shows the values that the entries above have written and the click below
    // will change.
    const TBerDatenRecord &r = BerDaten[1];
    ASSERT_EQ(r.k1, 3);
    ASSERT_EQ(r.k2, 8);
    auto *oben = Im<TScale>(d, "Scale4");
    auto *unten = Im<TScale>(d, "Scale1");
    // The scale reaches half a unit past the last value: n = 10 gives 10.5.
    EXPECT_DOUBLE_EQ(oben->RangeHigh, 10.5);
    // Painted into a bitmap, so single pixels can be read without showing the dialog.
    TBitmap b4(oben->width(), oben->height());
    oben->Render(b4.Canvas);
    // With k1 = 3 the blue mark lies at 3.5: 1.5 to its left has colour 3, and 5.5 to its right
    // has colour 1.
    EXPECT_EQ(QColorToColor(b4.Image().pixel(oben->ConvertToPixelCoords(1.5), 2)), r.HistoFarbe[3]);
    EXPECT_EQ(QColor(b4.Image().pixel(oben->ConvertToPixelCoords(3.5), 2)), QColor(Qt::blue));
    EXPECT_EQ(QColorToColor(b4.Image().pixel(oben->ConvertToPixelCoords(5.5), 17)), r.HistoFarbe[1]);
    TBitmap b1(unten->width(), unten->height());
    unten->Render(b1.Canvas);
    // On the lower scale k2 = 8 puts the blue mark at 7.5: 9.5 to its right has colour 4, and 5.5
    // to its left has colour 1.
    EXPECT_EQ(QColorToColor(b1.Image().pixel(unten->ConvertToPixelCoords(9.5), 8)), r.HistoFarbe[4]);
    EXPECT_EQ(QColor(b1.Image().pixel(unten->ConvertToPixelCoords(7.5), 8)), QColor(Qt::blue));
    EXPECT_EQ(QColorToColor(b1.Image().pixel(unten->ConvertToPixelCoords(5.5), 1)), r.HistoFarbe[1]);

    // A click on the dialog's scale acts like one on the main window's.
    unten->OnMouseDown(unten, Qt::LeftButton, unten->ConvertToPixelCoords(6), 5);
    EXPECT_EQ(BerDaten[1].k2, 6);
    EXPECT_EQ(Im(Form1, "Edit37")->text(), "6");
}

TEST_F(Einstellungsdialog, LowerBoundOfTheDialogsScale1StopsAtTheEndOfItsScale4)
{
    WaehleStochastikseite(sBin, nullptr);
    d->Zeige(1);
    Im(Form1, "Edit21")->setText("10");
    Im(Form1, "Edit36")->setText("3");
    Im(Form1, "Edit37")->setText("8");
    const TBerDatenRecord &r = BerDaten[1];
    ASSERT_EQ(r.k1, 3);
    // The upper scale ends below k1 + 0.5: the lower scale's band starts at its end, 2.5.
    Im<TScale>(d, "Scale4")->RangeHigh = 2.4;
    for (QWidget *fenster : {static_cast<QWidget *>(d), static_cast<QWidget *>(Form1)}) {
        auto *unten = Im<TScale>(fenster, "Scale1");
        // Both windows get the same shortened upper scale, so a different picture can only come
        // from their own ways of painting.
        if (fenster == Form1)
            Im<TScale>(fenster, "Scale4")->RangeHigh = 2.4;
        TBitmap b(unten->width(), unten->height());
        unten->Render(b.Canvas);
        // The value 3 lies left of k1 + 0.5 = 3.5, so colour 1 appears there only if the band
        // starts earlier, at the end of the upper scale.
        const TColor band = QColorToColor(b.Image().pixel(unten->ConvertToPixelCoords(3), 1));
        // Only the dialog's scale clamps; the main window's band starts at k1 + 0.5.
        if (fenster == d)
            EXPECT_EQ(band, r.HistoFarbe[1]);
        else
            EXPECT_NE(band, r.HistoFarbe[1]);
    }
}

TEST_F(Einstellungsdialog, TransparencyFollowsTheTrackBar)
{
    auto *spur = Im<QSlider>(d, "TrackBar2");
    // 120 is about 0.47 of the full 255, clearly below the limit of 0.6.
    spur->setValue(120);
    EXPECT_LT(d->windowOpacity(), 0.6);
    spur->setValue(255);
    EXPECT_DOUBLE_EQ(d->windowOpacity(), 1.0);
}

} // namespace
