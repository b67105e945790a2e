/*
 * Types texts into the controls of the distribution pages and checks what each change leaves
 * behind: the record in BerDaten, the displayed results, the edit colours, the curve in function
 * row 1 and the redraw lock Graphik->resizeoff. SeitenTest builds both windows anew for each of
 * its tests and reaches the controls through s. Where it matters whether a change is passed on,
 * TDienstErsatz puts a counter in place of a service. The last test needs no window and compares
 * pixels of combo box entries drawn into an image.
 */
#include "stochastics/distribution_pages.h"

#include "distribution_fixture.h"
#include "formula/function_object.h"
#include "functions/edit_colors.h"
#include "shell/services.h"
#include "stochastics/distribution_results.h"
#include "stochastics/form_combo_delegate.h"
#include "stochastics/stochastics_services.h"
#include "support/both_windows.h"
#include "windows/module_tab_set.h"

#include "platform/canvas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QFrame>
#include <QLineEdit>
#include <QTabBar>

namespace {

class SeitenTest : public Verteilungstest
{
protected:
    // The base class goes first, so the records are saved and reset and the comma is set before
    // the windows exist. Tests start on page sBin; those for another page switch themselves. A
    // failing ASSERT_NE keeps the test body from running with a null s.
    void SetUp() override
    {
        Verteilungstest::SetUp();
        ErzeugeBeideFenster(false);
        Form1->TabSet1->setCurrentIndex(2);
        Form1->PageControlStochU1->setCurrentIndex(sBin);
        s = Verteilungsseiten();
        ASSERT_NE(s, nullptr);
    }
    // Reverse order of SetUp: the windows live entirely with the test's records and the comma, and
    // are deleted before the saved values come back.
    void TearDown() override
    {
        LoescheBeideFenster();
        Verteilungstest::TearDown();
    }

    // Types a text into an edit as a user would (the change event follows).
    static void Tippe(QLineEdit *e, const char *text) { e->setText(QString::fromUtf8(text)); }

    // Each of the four texts fires its own change event, so the record passes through mixed
    // states, such as the new n with the old p, before the last one completes the distribution.
    void Binomialverteilung(const char *n, const char *p, const char *k1, const char *k2)
    {
        Tippe(s->Edit21, n);
        Tippe(s->Edit20, p);
        Tippe(s->Edit36, k1);
        Tippe(s->Edit37, k2);
    }

    TVerteilungsseiten *s = nullptr;
};

TEST_F(SeitenTest, TypedDistributionShowsItsProbabilitiesAndCurve)
{
    // The bounds belong to the tails: P(X<=3) = 0,0548 and P(X>=8) = 0,1673 leave 0,7779 for 4 to
    // 7. Edit90 shows both tails together, 0,2221 as 22,21 %, and Label162 the mean 10*0,6 = 6.
    Binomialverteilung("10", "0,6", "3", "8");
    EXPECT_EQ(BerDaten[1].nBer, 10);
    EXPECT_EQ(s->Edit175->text(), QStringLiteral(" 0,0548"));
    EXPECT_EQ(s->Edit178->text(), QStringLiteral(" 0,1673"));
    EXPECT_EQ(s->Edit181->text(), QStringLiteral(" 0,7779"));
    EXPECT_EQ(s->Edit90->text(), QStringLiteral(" 22,21 %"));
    EXPECT_EQ(s->Label162->text(), QStringLiteral("6"));
    // The lock must be released once the chain of changes has run, or later redraws would stay
    // held back.
    EXPECT_FALSE(Graphik->resizeoff);
    // The curve is handed to function row 1.
    EXPECT_EQ(Funktionszeilen[1]->GibGleichung(),
              QStringLiteral("f(x) = 1/Sqrt(2*Pi*10*0,6*0,4)*exp(-(x-10*0,6)^2/(2*10*0,6*0,4))"));
    EXPECT_EQ(Form1->Evonx->text(), QStringLiteral("-10"));
    EXPECT_EQ(Form1->Ebisx->text(), QStringLiteral("100"));

    // One value between the tails: yellow; none: red with 0 and 100 %.
    Tippe(s->Edit36, "5");
    Tippe(s->Edit37, "7");
    EXPECT_EQ(GibSchriftfarbe(s->Edit181), kGelbSchrift);
    EXPECT_EQ(GibSchriftfarbe(s->Edit90), kGelbSchrift);
    Tippe(s->Edit37, "6");
    EXPECT_EQ(s->Edit181->text(), QStringLiteral(" 0,0000"));
    EXPECT_EQ(s->Edit90->text(), QStringLiteral(" 100,00 %"));
    EXPECT_EQ(GibSchriftfarbe(s->Edit181), kRotSchrift);

    // The approximation panel with the continuity correction.
    Tippe(s->Edit36, "3");
    Tippe(s->Edit37, "8");
    s->TabSet3->setCurrentIndex(1);
    // isVisibleTo asks whether the panel would show if Form1 did, so the check does not depend on
    // the window being on screen.
    EXPECT_TRUE(s->Panel17->isVisibleTo(Form1));
    EXPECT_FALSE(s->PanelExakt->isVisibleTo(Form1));
    // (3,5 - 6)/Sqrt(2,4) = -1,6137, shown as -1,61. The probability is taken from the rounded
    // value: it gives 0,0537, the unrounded one would give 0,0533.
    EXPECT_EQ(s->Edit33->text(), QStringLiteral("-1,61"));
    EXPECT_EQ(s->Edit25->text(), QStringLiteral(" 0,0537"));
}

TEST_F(SeitenTest, IntervalBoundsAreStoredAsTailBounds)
{
    Binomialverteilung("10", "0,6", "3", "8");
    // Edit40 and Edit41 hold the first and last value inside the interval, the record the tail
    // bounds just outside it: 4 is stored as k1 = 3, and 7 as k2 = 8.
    Tippe(s->Edit40, "4");
    Tippe(s->Edit41, "7");
    EXPECT_EQ(BerDaten[1].k1, 3);
    EXPECT_EQ(BerDaten[1].k2, 8);
    Tippe(s->Edit40, "2");
    EXPECT_EQ(BerDaten[1].k1, 1);
    EXPECT_EQ(s->Edit36->text(), QStringLiteral("1"));
    // -1 is a bound, -2 is not.
    Tippe(s->Edit36, "-2");
    EXPECT_EQ(GibHintergrund(s->Edit36), kHellorange);
    EXPECT_EQ(BerDaten[1].k1, 1);
}

TEST_F(SeitenTest, NumberOfTrialsIsCheckedAndZeroMeansNoDistribution)
{
    // Both counters are captured by reference and have to outlive the replacements below, so they
    // are declared first.
    int testseite = 0, achsen = 0;
    TDienstErsatz<void()> zaehler(&TDienste::Edit64Change, [&testseite] { ++testseite; });
    // The axes are fitted inside the chain, while the redraw is held back.
    TDienstErsatz<void()> anpassen(&TDienste::AktualisiereAchsen, [&achsen] {
        ++achsen;
        EXPECT_TRUE(Graphik->resizeoff);
    });
    Binomialverteilung("10", "0,6", "3", "8");
    // One above the limit: the edit turns pink, the record keeps the last valid n, and the lock is
    // free after a refusal too.
    Tippe(s->Edit21, "1000001");
    EXPECT_EQ(GibHintergrund(s->Edit21), kRosa);
    EXPECT_EQ(BerDaten[1].nBer, 10);
    EXPECT_FALSE(Graphik->resizeoff);

    Tippe(s->Edit21, "1000000");
    EXPECT_EQ(GibHintergrund(s->Edit21), kHellgruen);
    EXPECT_EQ(BerDaten[1].nBer, 1000000);
    // One cumulated value for each number of hits from 0 to n, hence n + 1 entries.
    EXPECT_EQ(BerDaten[1].Bersumme.size(), 1000001);

    // The earlier input has already raised the counters, so the difference is tested: typing 0
    // must run the chain exactly once, although it leaves no distribution to show.
    const int vorher = testseite, achsenVorher = achsen;
    Tippe(s->Edit21, "0");
    EXPECT_EQ(testseite, vorher + 1);
    EXPECT_EQ(achsen, achsenVorher + 1);
    EXPECT_EQ(BerDaten[1].nBer, 0);
    EXPECT_TRUE(BerDaten[1].Bersumme.isEmpty());
    EXPECT_EQ(BerDaten[1].mue, 0);
    EXPECT_TRUE(s->Edit175->text().isEmpty());
    EXPECT_TRUE(s->Label162->text().isEmpty());
}

TEST_F(SeitenTest, ProbabilityEditReadsFractionsAndRefusesTheEnds)
{
    int neu = 0;
    TDienstErsatz<void()> zaehler(&TDienste::Edit64Change, [&neu] { ++neu; });
    Tippe(s->Edit21, "10");
    // A typed point is replaced by the decimal separator in use. The cursor has to end up behind
    // the last character, or the next key would land in the wrong place.
    Tippe(s->Edit20, "0.4");
    EXPECT_EQ(s->Edit20->text(), QStringLiteral("0,4"));
    EXPECT_EQ(s->Edit20->cursorPosition(), 3);
    EXPECT_EQ(BerDaten[1].pBer, 0.4);
    Tippe(s->Edit20, "1/3");
    EXPECT_NEAR(BerDaten[1].pBer, 1.0 / 3, 1e-15);
    // A fraction is evaluated for the record but stays in the edit as typed.
    EXPECT_EQ(s->Edit20->text(), QStringLiteral("1/3"));
    // p must lie strictly between 0 and 1. A refused text colours the edit, is not passed on
    // through Edit64Change and leaves the 1/3 from above in the record.
    for (const char *falsch : {"0", "1", ""}) {
        const int vorher = neu;
        Tippe(s->Edit20, falsch);
        EXPECT_EQ(GibHintergrund(s->Edit20), kHellorange) << falsch;
        EXPECT_EQ(neu, vorher) << falsch;
        EXPECT_NEAR(BerDaten[1].pBer, 1.0 / 3, 1e-15);
        EXPECT_FALSE(Form1->schreibp);
    }
}

TEST_F(SeitenTest, HistogramFormDecidesAboutThreeDAndChequered)
{
    // 0 comes last so that the check boxes are also seen going from enabled back to disabled.
    for (int form : {1, 2, 3, 0}) {
        s->ComboBox11->setCurrentIndex(form);
        // The handler is called directly, so the test does not rely on a programmatic index change
        // triggering it.
        ComboBox11Change(s->ComboBox11);
        const bool flaechig = form == 2 || form == 3;
        EXPECT_EQ(s->CheckBox53->isEnabled(), flaechig) << form;
        EXPECT_EQ(s->CheckBox36->isEnabled(), flaechig) << form;
        EXPECT_EQ(BerDaten[1].HistoForm, form);
    }
}

TEST_F(SeitenTest, CumulatedAndStandardisedFollowTwinsAndAxes)
{
    Binomialverteilung("10", "0,6", "3", "8");
    // One click reaches records 1 and 4 and the twin check box CheckBox29. The points drawn then
    // are the cumulated values themselves.
    s->CheckBox9->setChecked(true);
    EXPECT_TRUE(BerDaten[1].summiert);
    EXPECT_TRUE(BerDaten[4].summiert);
    EXPECT_TRUE(BerDaten[1].summiertnorm);
    EXPECT_TRUE(s->CheckBox29->isChecked());
    EXPECT_EQ(BerDaten[1].BerPunkte, BerDaten[1].Bersumme);
    s->CheckBox10->setChecked(true);
    EXPECT_TRUE(BerDaten[4].normiert);
    EXPECT_TRUE(s->CheckBox28->isChecked());
    // Cumulated and standardised together turn the curve into the distribution function Φ, without
    // n and p in its equation.
    EXPECT_EQ(BerDaten[1].FunkNormal, QStringLiteral("Φ(x) = 1/2*[1+erf(x/Sqrt(2))]"));
    EXPECT_FALSE(Graphik->resizeoff);
}

TEST_F(SeitenTest, ChoosingTheSecondDistributionMakesItTheOnlyCurrentOne)
{
    s->ComboBox17->setCurrentIndex(1);
    ComboBox16Change(s->ComboBox17);
    // The combo box counts from 0 and the records from 1, so index 1 selects record 2. The other
    // five must lose the mark, and ComboBox16 follows its twin.
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(BerDaten[i].aktuell, i == 2) << i;
    EXPECT_EQ(s->ComboBox16->currentIndex(), 1);
}

TEST_F(SeitenTest, NewMeanRefreshesTheVerticalLinesDialogAndRemembersTheFactor)
{
    Form1->PageControlStochU1->setCurrentIndex(sNorm);
    BerDaten[1].ZeigeFunk = BerDaten[1].ZeigeBeschrift = true;
    BerDaten[1].checkSenkrechtNorm[1] = true;
    // A start value that the final comparison can tell from a remembered factor, as long as the
    // factor itself is not 0.
    Graphik->faktorvorher = 0;
    int aufrufe = 0;
    TDienstErsatz<void()> zaehler(&TDienste::SenkrechteDlg_zeigeSenk, [&aufrufe] { ++aufrufe; });
    Tippe(s->Edit52, "2");
    EXPECT_EQ(aufrufe, 0); // sigma leaves the mean line where it is
    Tippe(s->Edit51, "12");
    EXPECT_GT(aufrufe, 0);
    EXPECT_EQ(Graphik->faktorvorher, Graphik->faktor);
}

TEST_F(SeitenTest, NormalPageComputesFromMuSigmaAndBounds)
{
    Form1->PageControlStochU1->setCurrentIndex(sNorm);
    EXPECT_TRUE(s->SeiteNorm->isVisibleTo(Form1));
    EXPECT_FALSE(s->SeiteBin->isVisibleTo(Form1));
    Tippe(s->Edit51, "30");
    Tippe(s->Edit52, "3.4641");
    EXPECT_EQ(s->Edit52->text(), QStringLiteral("3,4641"));
    Tippe(s->Edit68, "23,5");
    Tippe(s->Edit69, "36,5");
    EXPECT_EQ(BerDaten[1].mueNorm, 30);
    EXPECT_EQ(BerDaten[1].sigmanorm, 3.4641);
    // (23,5 - 30)/3,4641 = -1,876 is rounded to -1,88, and Φ(-1,88) = 0,0301.
    EXPECT_EQ(s->Edit56->text(), QStringLiteral("-1,88"));
    EXPECT_EQ(s->Edit54->text(), QStringLiteral(" 0,0301"));
    EXPECT_EQ(Funktionszeilen[1]->GibGleichung(),
              QStringLiteral("f(x) = 1/Sqrt(2*Pi*3,4641^2)*exp(-(x-30)^2/(2*3,4641^2))"));
    // sigma 0 is stored, the edit turns salmon.
    Tippe(s->Edit52, "0");
    // Unlike a refused p, the 0 replaces the old value in the record, so later calculations have
    // to cope with zero spread.
    EXPECT_EQ(BerDaten[1].sigmanorm, 0);
    EXPECT_EQ(GibHintergrund(s->Edit52), kRosa);
    EXPECT_FALSE(Graphik->resizeoff);
    EXPECT_FALSE(Form1->schreibnorm);

    // The standard normal distribution.
    s->TabSet5->setCurrentIndex(1);
    // The tab index counts from 0, the mode from 1.
    EXPECT_EQ(BerDaten[1].Normalmodus, 2);
    EXPECT_TRUE(s->Edit72->isVisibleTo(Form1));
    Tippe(s->Edit72, "-1,96");
    Tippe(s->Edit73, "1,96");
    EXPECT_EQ(s->Edit63->text(), QStringLiteral(" 0,9500"));
}

TEST_F(SeitenTest, ServicesResetAndRefresh)
{
    InstalliereStochastikDienste();
    Binomialverteilung("10", "0,6", "3", "8");
    ASSERT_TRUE(Rufe(Dienste().SetzeZurueckBinomial));
    // The service empties the record; the edits are compared after the refresh below.
    EXPECT_EQ(BerDaten[1].nBer, 0);
    ASSERT_TRUE(Rufe(Dienste().BerechneBinomial));
    ASSERT_TRUE(Rufe(Dienste().AktualisiereBinomial));
    EXPECT_EQ(s->Edit21->text(), QStringLiteral("0"));
    EXPECT_TRUE(s->Edit175->text().isEmpty());
    EXPECT_FALSE(Graphik->resizeoff);
    // Argument 3 fills in the example with n = 50, whereas 0 leaves n at 0 in the next test.
    SetzeZurueckBinomial(3);
    EXPECT_EQ(BerDaten[1].nBer, 50);
}

TEST_F(SeitenTest, ResetGivesTheShownPageItsExample)
{
    Binomialverteilung("10", "0,6", "3", "8");
    // Emptying the record first shows that the 50 comes from the page reset and not from older
    // input.
    SetzeZurueckBinomial(0);
    SetzeZurueckVerteilungsseiten();
    EXPECT_EQ(BerDaten[1].nBer, 50);
    EXPECT_EQ(s->Edit21->text(), QStringLiteral("50"));
    EXPECT_EQ(s->Edit36->text(), QStringLiteral("23"));
    EXPECT_FALSE(s->Edit175->text().isEmpty());
    EXPECT_FALSE(Graphik->resizeoff);
    // The test page's example locks the redraw only while the reset runs.
    Form1->PageControlStochU1->setCurrentIndex(sTest);
    SetzeZurueckVerteilungsseiten();
    EXPECT_EQ(BerDaten[1].alpha, 10);
    EXPECT_FALSE(Graphik->resizeoff);
    // Another page keeps its records.
    Form1->PageControlStochU1->setCurrentIndex(sUrne);
    // With page sUrne in front the n = 0 must survive; a 50 would mean that the example of a
    // hidden page was filled in.
    SetzeZurueckBinomial(0);
    SetzeZurueckVerteilungsseiten();
    EXPECT_EQ(BerDaten[1].nBer, 0);
}

TEST(FormEintraege, ItemsAreDrawnFromTheTables)
{
    // The image starts uninitialised, so the white pixels checked below must come from the drawing
    // itself.
    QImage bild(40, 16, QImage::Format_RGB32);
    // The mask drops the unused top byte of RGB32 and leaves 0xRRGGBB.
    const auto farbe = [&bild](int x, int y) { return bild.pixel(x, y) & 0xFFFFFF; };
    const TColor gruen = 0x00C000; // $00BBGGRR
    {
        TPaintDeviceTarget ziel(&bild);
        TCanvas c(&ziel);
        ZeichneFormEintrag(c, 0, 0, 40, 16, Histogrammformzeichnung(1), gruen);
        // Painting ends before the pixels are read, and the block also destroys the canvas before
        // its target.
        c.EndPaint();
    }
    // A vertical bar at cx = 20 from cy - 5 to cy + 4 in the histogram colour, white beside it.
    EXPECT_EQ(farbe(20, 8), 0x00C000u);
    EXPECT_EQ(farbe(20, 4), 0x00C000u);
    EXPECT_EQ(farbe(12, 8), 0xFFFFFFu);
    {
        TPaintDeviceTarget ziel(&bild);
        TCanvas c(&ziel);
        // TColor has red in the lowest byte, QImage in the highest of the three: 0x0000FF here is
        // read back as 0xFF0000.
        ZeichneFormEintrag(c, 0, 0, 40, 16, Punktformzeichnung(5), 0x0000FF);
        c.EndPaint();
    }
    // Nested squares in the point colour (red), the outer one at cx - 4.
    EXPECT_EQ(farbe(16, 8), 0xFF0000u);
    EXPECT_EQ(farbe(20, 4), 0xFF0000u);
    EXPECT_EQ(farbe(10, 8), 0xFFFFFFu);
    EXPECT_TRUE(Punktformzeichnung(6).empty());
    EXPECT_EQ(Histogrammformzeichnung(4).size(), 5u);
}

} // namespace
