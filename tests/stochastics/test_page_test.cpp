/*
 * Drives the hypothesis test page through its controls and checks what follows in the shared
 * records, the text fields, the edit colours and the painted scales. BerDaten[1] holds the tested
 * distribution with the kind of test, its bounds, alpha and p1; BerDaten[4] holds the distribution
 * under p1. The usual path is n, p0, kind of test and alpha, and only then p1, because an alpha of
 * 0 resets p1. Several tests go the other way: they write the record directly and call
 * AktualisiereBinomial to bring the controls into line with it. The scale label and snapping
 * functions are checked on their own, without a window.
 */
#include "stochastics/test_page.h"

#include "distribution_fixture.h"
#include "functions/edit_colors.h"
#include "platform/bitmap.h"
#include "platform/slider_scale.h"
#include "stochastics/distribution_pages.h"
#include "stochastics/distribution_results.h"
#include "stochastics/distribution_scales.h"
#include "stochastics/hypothesis_test.h"
#include "stochastics/test_page_controls.h"
#include "stochastics/page_switch.h"
#include "stochastics/stochastics_services.h"
#include "support/both_windows.h"
#include "windows/module_tab_set.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>

#include <cmath>

namespace {

// Builds both windows anew for every test and opens the test page, so no test depends on the state
// another one left in the controls.
class Testseitenbedienung : public Verteilungstest
{
protected:
    void SetUp() override
    {
        Verteilungstest::SetUp();
        // StochNaeherung is global and one of the tests switches it on by a click. It is saved
        // here and restored in TearDown, and it is set to false before the windows exist so that
        // they start with the exact binomial calculation.
        m_naeherung = StochNaeherung;
        StochNaeherung = false;
        ErzeugeBeideFenster(false);
        InstalliereStochastikDienste();
        Form1->TabSet1->setCurrentIndex(2);
        Verteilungsseiten();
        WaehleStochastikseite(sTest, nullptr);
    }
    void TearDown() override
    {
        LoescheBeideFenster();
        StochNaeherung = m_naeherung;
        Verteilungstest::TearDown();
    }

    template <typename T = QLineEdit>
    static T *Feld(const char *name)
    {
        // ASSERT macros need a void function, so a missing control is reported by its name and
        // null still goes back to the caller. A test that must stop at that point has to assert
        // the pointer itself.
        T *t = Form1->findChild<T *>(QLatin1String(name));
        EXPECT_NE(t, nullptr) << name;
        return t;
    }
    static TScale *Skala(const char *name) { return Feld<TScale>(name); }
    // QLineEdit::setText emits textChanged but not textEdited, so typing is simulated only for
    // code that listens to textChanged.
    static void Tippe(const char *name, const char *text) { Feld(name)->setText(QString::fromUtf8(text)); }
    static QString Text(const char *name) { return Feld(name)->text(); }

    // B(n, p0) with the test kind chosen by its button, then alpha typed.
    static void Test(const char *n, const char *p, const char *knopf, const char *alpha)
    {
        Tippe("Edit39", n);
        Tippe("Edit38", p);
        Feld<QRadioButton>(knopf)->click();
        Tippe("Edit64", alpha);
    }

    static void Klick(TScale *s, double wert, bool ziehen = false)
    {
        // The value passes through a whole pixel and is converted back by the scale, so the
        // handler may see a slightly different number. The tests therefore expect values that the
        // scale has snapped.
        const int x = s->ConvertToPixelCoords(wert);
        if (ziehen)
            s->OnMouseMove(s, Qt::LeftButton, x, 5);
        else
            s->OnMouseDown(s, Qt::LeftButton, x, 5);
    }

private:
    bool m_naeherung = false;
};

TEST_F(Testseitenbedienung, TypedTestShowsItsRegions)
{
    ASSERT_TRUE(::Testseite()->isVisible() || !Form1->isVisible());
    Test("50", "0,7", "RadioButton5", "7");
    EXPECT_EQ(BerDaten[1].testart, 2);
    // The bound is the smallest k whose right tail stays within 7 %: P(X >= 41) is 0.0402, while
    // P(X >= 40) is about 0.079 and too large. The leading blank belongs to the displayed text.
    EXPECT_EQ(Text("Edit109"), " 41");
    EXPECT_EQ(Text("Edit108"), "0,0402");
    EXPECT_EQ(Text("Edit91"), " 4,02 %");
    EXPECT_EQ(Text("Edit93"), " {41,...,50}");
    EXPECT_EQ(Text("Edit92"), " {0,...,40}");
    EXPECT_EQ(BerDaten[1].k2, 41);
    // The record keeps alpha in percent, 7 and not 0.07, whereas p1 is kept as a plain
    // probability.
    EXPECT_DOUBLE_EQ(BerDaten[1].alpha, 7);
    EXPECT_EQ(GibHintergrund(Feld("Edit64")), kHellgruen);

    // The switch to the approximation recomputes the reached level.
    Feld<QToolButton>("SpeedButton200")->click();
    EXPECT_TRUE(StochNaeherung);
    EXPECT_TRUE(Text("Edit91").endsWith(" %"));
}

TEST_F(Testseitenbedienung, AlphaZeroEmptiesTheResultsAndResetsP1)
{
    Test("50", "0,7", "RadioButton5", "7");
    Tippe("Edit81", "0,8");
    EXPECT_FALSE(Text("Edit114").isEmpty());
    // Shows that the alternative was really filled, so that the 0 expected after the reset means
    // something.
    EXPECT_EQ(BerDaten[4].nBer, 50);
    Tippe("Edit64", "0");
    for (const char *name : kTestergebnisfelder)
        EXPECT_TRUE(Text(name).isEmpty()) << name;
    EXPECT_TRUE(Text("Edit114").isEmpty());
    EXPECT_EQ(Text("Edit81"), "0");
    EXPECT_EQ(BerDaten[1].beta, 0);
    EXPECT_EQ(GibHintergrund(Feld("Edit64")), kHellorange);
    EXPECT_EQ(BerDaten[4].nBer, 0);
}

TEST_F(Testseitenbedienung, P1OutsideTheOpenIntervalTakesTheAlternativeOff)
{
    Test("50", "0,7", "RadioButton5", "7");
    // 40 is the last value outside the region {41,...,50}, so beta sums up to there. The sum of
    // about 0.5563 is rounded to four decimals before it is scaled, which gives 55,63 %.
    Tippe("Edit81", "0,8");
    // beta = P(X <= 40) under B(50; 0,8) with 2 decimals in percent.
    EXPECT_EQ(Text("Edit114"), QStringLiteral(" %1 %").arg(QString::number(100 * std::round(BerDaten[4].Bersumme[40] * 1e4) / 1e4, 'f', 2).replace('.', ',')));
    // 1 is an end of the interval and already counts as outside. The stored distribution must go
    // along with the texts: no points, n = 0 and no longer marked as current.
    Tippe("Edit81", "1");
    EXPECT_TRUE(Text("Edit114").isEmpty());
    EXPECT_TRUE(Text("Edit115").isEmpty());
    EXPECT_EQ(BerDaten[4].nBer, 0);
    EXPECT_TRUE(BerDaten[4].BerPunkte.isEmpty());
    EXPECT_FALSE(BerDaten[4].aktuell);
    EXPECT_EQ(GibHintergrund(Feld("Edit81")), kHellorange);
}

TEST_F(Testseitenbedienung, NegativeCriticalValueAfterTheSwitchToTheApproximation)
{
    Test("10", "0,1", "RadioButton4", "5");
    Feld<QTabBar>("TabSet6")->setCurrentIndex(1);
    TabSet6Click(1);
    // The normal approximation has mean 1 and standard deviation sqrt(0.9), about 0.949, so the 5
    // % bound is 1 - 1.645 * 0.949 = -0.56. No count lies at or below it, hence the empty region.
    EXPECT_EQ(Text("Edit66"), " -0,56");
    EXPECT_EQ(Text("Edit93"), " {}");
}

TEST_F(Testseitenbedienung, LevelAndAlternativeScales)
{
    Test("50", "0,7", "RadioButton5", "7");
    TScale *niveau = Skala("Scale2");
    // A drag snaps to coarser steps than a press: the same position 13 gives 10 here and 13 below.
    Klick(niveau, 13, true);
    EXPECT_DOUBLE_EQ(BerDaten[1].alpha, 10);
    Klick(niveau, 13);
    EXPECT_DOUBLE_EQ(BerDaten[1].alpha, 13);
    EXPECT_EQ(Text("Edit64"), "13");
    EXPECT_FALSE(Text("Edit93").isEmpty());

    TScale *alt = Skala("ScaleBeta");
    Klick(alt, 0.37);
    // The field beta holds p1, the value of Edit81, and not the error probability shown in
    // Edit114. The step is 0.05, so 0.37 falls to 0.35.
    EXPECT_DOUBLE_EQ(BerDaten[1].beta, 0.35);
    EXPECT_EQ(Text("Edit81"), "0,35");

    // Without the left button nothing happens.
    alt->OnMouseDown(alt, Qt::RightButton, alt->ConvertToPixelCoords(0.8), 5);
    EXPECT_DOUBLE_EQ(BerDaten[1].beta, 0.35);

    // alpha 0: the alternative scale ignores clicks and draws no line; the level line sits at 0.09.
    Tippe("Edit64", "0");
    Klick(alt, 0.6);
    EXPECT_EQ(BerDaten[1].beta, 0);
    TBitmap bild(245, 22);
    alt->Render(bild.Canvas);
    for (int x = 0; x < 245; ++x)
        EXPECT_NE(QColor(bild.Image().pixel(x, 3)), QColor(Qt::red)) << x;
    TBitmap linie(245, 22);
    niveau->Render(linie.Canvas);
    EXPECT_EQ(QColor(linie.Image().pixel(niveau->ConvertToPixelCoords(0.09), 21)), QColor(Qt::red));
}

TEST_F(Testseitenbedienung, BoundScalesSetTheBoundsAndResetTheTest)
{
    Test("10", "0,5", "RadioButton6", "5");
    Tippe("Edit81", "0,3");
    TScale *oben = Skala("Scale4"), *unten = Skala("Scale1");
    // The scale ends half a unit past n = 10, which leaves room to click beyond the last count.
    EXPECT_DOUBLE_EQ(oben->RangeHigh, 10.5);
    Klick(unten, 9);
    // A bound set by hand no longer follows from a level, so alpha and p1 go back to 0 and the
    // region texts are emptied.
    EXPECT_EQ(BerDaten[1].k2, 9);
    EXPECT_EQ(BerDaten[1].alpha, 0);
    EXPECT_EQ(BerDaten[1].beta, 0);
    EXPECT_EQ(Text("Edit64"), "0");
    EXPECT_EQ(Text("Edit81"), "0");
    EXPECT_TRUE(Text("Edit93").isEmpty());
    // Past the ends: no left region, no right region.
    oben->OnMouseDown(oben, Qt::LeftButton, 0, 5);
    // An empty region is stored as a bound just outside the counts: -1 on the left, n + 1 = 11 on
    // the right.
    EXPECT_EQ(BerDaten[1].k1, -1);
    unten->OnMouseDown(unten, Qt::LeftButton, unten->width() - 1, 5);
    EXPECT_EQ(BerDaten[1].k2, 11);
    Klick(unten, 10.5); // the end value itself rounds to 10
    EXPECT_EQ(BerDaten[1].k2, 10);

    // k1 = 3, k2 = 8: the left tail in colour 3, the band in colour 1, the blue bound line.
    Klick(oben, 3);
    Klick(unten, 8);
    TBitmap bild(oben->width(), oben->height());
    oben->Render(bild.Canvas);
    // The bound line stands at k1 + 0.5 = 3.5, between the last count of the left region and the
    // first one after it. The samples at 1.5 and 5.5 lie clear of it on either side.
    const TBerDatenRecord &r = BerDaten[1];
    EXPECT_EQ(QColorToColor(bild.Image().pixel(oben->ConvertToPixelCoords(1.5), 2)), r.HistoFarbe[3]);
    EXPECT_EQ(QColorToColor(bild.Image().pixel(oben->ConvertToPixelCoords(5.5), 17)), r.HistoFarbe[1]);
    EXPECT_EQ(QColor(bild.Image().pixel(oben->ConvertToPixelCoords(3.5), 2)), QColor(Qt::blue));

    // A distribution with n = 0 is ignored by the mouse and the painting.
    BerDaten[1].nBer = 0;
    Klick(oben, 5);
    EXPECT_EQ(BerDaten[1].k1, 3);
    // A new bitmap is needed here, since the old one still carries the coloured tail at this
    // pixel.
    TBitmap leer(oben->width(), oben->height());
    oben->Render(leer.Canvas);
    EXPECT_EQ(QColor(leer.Image().pixel(oben->ConvertToPixelCoords(1.5), 2)), QColor(Qt::white));
}

TEST(Verteilungsskalen, LabelRules)
{
    struct Fall
    {
        double R, v;
        std::optional<int> L;
    } faelle[] = {{10.5, 3, 3},         {10.5, 3.2, std::nullopt}, {10.5, -1, std::nullopt},
                  {10.5, 0, 0},         {1500.5, 200, 200},        {1500.5, 100, std::nullopt},
                  {2000.5, 400, 400},   {2000.5, 40, std::nullopt}, {5000.5, 400, 400},
                  {5000.5, 500, std::nullopt}, {5000.5, 200, std::nullopt},
                  {100000.5, 20000, 20000},    {100000.5, 10000, std::nullopt}};
    // std::nullopt stands for a value without a label. Labels thin out as the first number grows:
    // 200 is labelled at 1500.5 but not at 5000.5.
    for (const Fall &f : faelle)
        EXPECT_EQ(Grenzbeschriftung(f.R, f.v), f.L) << f.R << " " << f.v;
    // The separator is global, so it is put back after the label checks; the numeric checks below
    // do not need it.
    const QChar alt = DecimalSeparator();
    SetDecimalSeparator(QLatin1Char(','));
    EXPECT_EQ(Niveaubeschriftung(0.5), QStringLiteral("0,5"));
    EXPECT_EQ(Niveaubeschriftung(20), QStringLiteral("20"));
    EXPECT_EQ(Niveaubeschriftung(0.3), std::nullopt);
    EXPECT_EQ(Niveaubeschriftung(0.2), QStringLiteral("0,2"));
    EXPECT_EQ(Niveaubeschriftung(0.2, true), std::nullopt);
    EXPECT_EQ(Alternativbeschriftung(0), QStringLiteral("0"));
    EXPECT_EQ(Alternativbeschriftung(0.4), QStringLiteral("0,4"));
    EXPECT_EQ(Alternativbeschriftung(1), QStringLiteral("1"));
    SetDecimalSeparator(alt);

    // alpha by press and by drag; p1 in steps of 0.05.
    EXPECT_DOUBLE_EQ(NiveauAusSkala(13, false), 13);
    EXPECT_DOUBLE_EQ(NiveauAusSkala(13, true), 10);
    EXPECT_DOUBLE_EQ(NiveauAusSkala(16, true), 20);
    EXPECT_DOUBLE_EQ(NiveauAusSkala(0.34, true), 0.3);
    EXPECT_DOUBLE_EQ(NiveauAusSkala(22, false), 25);
    EXPECT_DOUBLE_EQ(NiveauAusSkala(0.04, false), 0);
    EXPECT_DOUBLE_EQ(AlternativeAusSkala(0.37), 0.35);
    // Positions beyond either end are clamped to 0 and 1.
    EXPECT_DOUBLE_EQ(AlternativeAusSkala(1.2), 1);
    EXPECT_DOUBLE_EQ(AlternativeAusSkala(-0.1), 0);
}

} // namespace

namespace {

// The mirroring of a record into the controls (groups A and B).
// The test page's switches of what is drawn are those of "Norm." and "Bin.": each writes the
// current record and its twins on the other pages follow, and a refresh shows the record's state.
TEST_F(Testseitenbedienung, WhatIsDrawnSwitchesTheCurvesAndTheBarsWithTheirTwins)
{
    struct TSchalter
    {
        const char *haken;
        bool TBerDatenRecord::*feld;
        // The list's array lives as long as the table only because the struct is an aggregate.
        // With a constructor taking the list, the names would dangle after the initialisation.
        std::initializer_list<const char *> zwillinge;
    };
    const TSchalter schalter[] = {{"CheckBox58", &TBerDatenRecord::ZeigeFunk, {"CheckBox6", "CheckBox19"}},
                                  {"CheckBox61", &TBerDatenRecord::PunktZeigeDat, {"CheckBox8", "CheckBox22"}}};
    for (const TSchalter &s : schalter) {
        auto *haken = Feld<QCheckBox>(s.haken);
        ASSERT_TRUE(haken);
        // isVisibleTo ignores whether the window itself is shown; isVisible would be false for any
        // control in a hidden window.
        EXPECT_TRUE(haken->isVisibleTo(Form1)) << s.haken;
        EXPECT_EQ(haken->parentWidget()->objectName(), QStringLiteral("GroupBox84"));
        // Both values are read before the first click, so the box is switched once and then back
        // to its starting state.
        for (bool an : {!haken->isChecked(), haken->isChecked()}) {
            haken->click();
            EXPECT_EQ(BerDaten[1].*s.feld, an) << s.haken;
            for (const char *zwilling : s.zwillinge)
                EXPECT_EQ(Feld<QCheckBox>(zwilling)->isChecked(), an) << zwilling;
        }
        // The reverse direction: the record is set against the box, and the refresh has to turn
        // the box.
        BerDaten[1].*s.feld = !haken->isChecked();
        AktualisiereBinomial();
        EXPECT_EQ(haken->isChecked(), BerDaten[1].*s.feld) << s.haken;
    }
}

TEST_F(Testseitenbedienung, MirroringMarksAndKeepsTypedTexts)
{
    // A record with n = 0 shows its n edits pink.
    BerDaten[1].nBer = 0;
    AktualisiereBinomial();
    EXPECT_EQ(GibHintergrund(Feld("Edit21")), kRosa);
    EXPECT_EQ(GibHintergrund(Feld("Edit39")), kRosa);

    // While the user types p, p1 or alpha, the typed text stays.
    Tippe("Edit39", "50");
    Tippe("Edit38", "0,70");
    EXPECT_EQ(Text("Edit38"), "0,70");
    // The twin edit for p receives the typed text as it stands, trailing zero included.
    EXPECT_EQ(Text("Edit20"), "0,70");
    Test("50", "0,7", "RadioButton5", "7,0");
    EXPECT_EQ(Text("Edit64"), "7,0");
    EXPECT_EQ(GibHintergrund(Feld("Edit39")), kHellgruen);
    Tippe("Edit81", "0,80");
    EXPECT_EQ(Text("Edit81"), "0,80");
    EXPECT_DOUBLE_EQ(BerDaten[1].beta, 0.8);
    // A refresh from elsewhere writes the record's values in their own form.
    AktualisiereBinomial();
    EXPECT_EQ(Text("Edit81"), "0,8");
    EXPECT_EQ(Text("Edit64"), "7");
    EXPECT_TRUE(Feld<QRadioButton>("RadioButton5")->isChecked());
}

TEST_F(Testseitenbedienung, MirroringOfTheNormalPage)
{
    TBerDatenRecord &r = BerDaten[1];
    r.ZeigeFunk = true;
    // The standard normal mode swaps the x edits for the z edits.
    r.Normalmodus = 2;
    AktualisiereBinomial();
    // isHidden reports the control's own hidden state, so the check also holds while the window is
    // not shown.
    EXPECT_TRUE(Feld("Edit68")->isHidden());
    EXPECT_FALSE(Feld("Edit72")->isHidden());
    EXPECT_EQ(Feld<QLabel>("Label223")->text(), QStringLiteral("z"));
    r.Normalmodus = 1;
    AktualisiereBinomial();
    EXPECT_FALSE(Feld("Edit68")->isHidden());
    EXPECT_TRUE(Feld("Edit72")->isHidden());
    EXPECT_EQ(Feld<QLabel>("Label223")->text(), QStringLiteral("x"));

    // With no vertical line chosen, "Beschriftung" is disabled and hidden.
    for (int j = 1; j <= 3; ++j)
        r.checkSenkrechtNorm[j] = false;
    AktualisiereBinomial();
    auto *beschriftung = Feld<QToolButton>("SpeedButton199");
    EXPECT_FALSE(beschriftung->isEnabled());
    EXPECT_TRUE(beschriftung->isHidden());
    // One chosen line out of the three is enough to enable the button.
    r.checkSenkrechtNorm[2] = true;
    AktualisiereBinomial();
    EXPECT_TRUE(beschriftung->isEnabled());
}

} // namespace
