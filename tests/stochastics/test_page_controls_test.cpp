/*
 * Tests the controls of the normal, binomial and test pages that act on the distribution records:
 * colour swatches, area and line switches, the tabs for the approximation and the buttons for the
 * test's direction. The tests write to the records, click a page so that its controls read them,
 * and compare visibility, colours and texts. In the other direction they work a control and look
 * at the record. The base fixture starts with all six records inactive, and the derived one makes
 * record 1 current with known values. Colour picker and reset question are replaced, so no dialog
 * waits for a user.
 */
#include "stochastics/test_page_controls.h"

#include "distribution_fixture.h"
#include "shell/services.h"
#include "stochastics/distribution_pages.h"
#include "stochastics/page_switch.h"
#include "windows/graph_window.h"
#include "windows/module_tab_set.h"
#include "stochastics/settings_dialog.h"
#include "support/both_windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QTabBar>
#include <QToolButton>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>

namespace {

class TestseiteTest : public Verteilungstest
{
protected:
    void SetUp() override
    {
        Verteilungstest::SetUp();
        // Tests put in their own colour picker, which refers to their local variables, so TearDown
        // has to put this one back.
        m_waehle = WaehleVerteilungsfarbe;
        ErzeugeBeideFenster(false);
        ASSERT_NE(Verteilungsseiten(), nullptr);
        // No record is active at the start; each test switches on the ones it needs, and the
        // others show whether inactive records stay untouched.
        for (int i = 1; i <= 6; ++i)
            BerDaten[i].aktuell = false;
    }
    void TearDown() override
    {
        LoescheBeideFenster();
        WaehleVerteilungsfarbe = m_waehle;
        Verteilungstest::TearDown();
    }

    // Searches only below PanelStoch, so controls of the same name in the dialog or the graph
    // window are not found. Returns null if there is none.
    template <typename T>
    static T *Element(const char *name)
    {
        return Form1->PanelStoch->findChild<T *>(QLatin1String(name));
    }

private:
    std::function<bool(QWidget *, TColor &)> m_waehle;
};

// The pages as a user sees them: the stochastics module, a page chosen by a click on its tab
// (the reset question answered "No"), distribution 1 current with its curve, areas and lines.
class FarbfeldTest : public TestseiteTest
{
protected:
    void SetUp() override
    {
        TestseiteTest::SetUp();
        // The tests change the document's data, so a whole copy is kept and put back at the very
        // end, after the base class has deleted the windows.
        m_dokument = Dokument;
        m_frage = FrageZuruecksetzen;
        FrageZuruecksetzen = [](const QString &) { return false; };
        Form1->TabSet1->setCurrentIndex(2);
        // Written straight into the record, past the controls, so a page shows these values only
        // once it has been selected.
        TBerDatenRecord &r = BerDaten[1];
        r.aktuell = true;
        r.ZeigeFunk = true;
        r.Normalmodus = 1;
        r.mueNorm = 100;
        r.sigmanorm = 15;
        r.k1Norm = 90;
        r.k2Norm = 120;
        r.Tabset3tabindex = 0;
        // A two-sided test: both critical values with their lines (a one-sided test shows
        // the panel of its own side only).
        r.testart = 0;
        for (int j = 1; j <= 3; ++j)
            r.checkBereichNorm[j] = r.checkSenkrechtNorm[j] = true;
    }
    void TearDown() override
    {
        FrageZuruecksetzen = m_frage;
        TestseiteTest::TearDown();
        Dokument = m_dokument;
    }
    static bool Sichtbar(const char *name)
    {
        // A missing control fails the check and also counts as not visible, so the caller can go
        // on with its table.
        auto *w = Element<QWidget>(name);
        EXPECT_NE(w, nullptr) << name;
        return w && w->isVisibleTo(Form1);
    }
    static void Klicke(QWidget *feld)
    {
        const QPoint p(2, 2);
        // A press without a release is enough for a swatch. The event goes directly to the field,
        // so neither the mouse position nor a shown window matters.
        QMouseEvent druck(QEvent::MouseButtonPress, p, feld->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(feld, &druck);
    }

private:
    std::function<bool(const QString &)> m_frage;
    TDokument m_dokument;
};

TEST_F(FarbfeldTest, SwatchesAndSwitchesShowOnTheirPagesByTheRecord)
{
    struct TFall
    {
        int seite;
        const char *name;
        bool sichtbar;
    };
    // Areas 1 and 3 on, line x1 off, the test with the binomial distribution.
    BerDaten[1].checkBereichNorm[2] = false;
    // For the lines, index 1 is the mean, 2 is x1 and 3 is x2.
    BerDaten[1].checkSenkrechtNorm[2] = false;
    // Area 2 is off, yet its swatch Shape28 still shows: the three area swatches go together, once
    // no area is left. The swatch of a line follows its own line, so Shape34 is gone while Shape35
    // and Shape36 stay.
    const TFall faelle[] = {
        {sBin, "Shape11", true},        {sBin, "Shape9", true},         {sBin, "Shape12", true},
        {sBin, "Shape13", true},        {sBin, "Shape19", false},       {sBin, "Shape51", false},
        {sBin, "Shape27", false},       {sBin, "Shape35", false},       {sNorm, "Shape27", true},
        {sNorm, "Shape28", true},       {sNorm, "Shape29", true},       {sNorm, "Shape35", true},
        {sNorm, "Shape34", false},      {sNorm, "Shape36", true},       {sNorm, "SpeedButton204", true},
        {sNorm, "SpeedButton203", true}, {sNorm, "CheckBox23", true},   {sNorm, "CheckBox37", true},
        {sNorm, "CheckBox38", true},    {sNorm, "Shape9", false},       {sTest, "Shape52", true},
        {sTest, "Shape23", false},      {sTest, "CheckBox26", false},   {sTest, "Shape30", false},
        {sTest, "Shape37", false},      {sTest, "Shape27", false},
    };
    for (const TFall &f : faelle) {
        KlickeStochastikseite(f.seite);
        ASSERT_EQ(Form1->PageControlStochU1->currentIndex(), f.seite);
        EXPECT_EQ(Sichtbar(f.name), f.sichtbar) << f.seite << " " << f.name;
    }
    // The approximation's tab on "Bin." shows its own two swatches.
    KlickeStochastikseite(sBin);
    // Changes the tab inside the page, not the page itself, so the exact distribution's swatches
    // must give way.
    Verteilungsseiten()->TabSet3->setCurrentIndex(1);
    EXPECT_TRUE(Sichtbar("Shape19"));
    EXPECT_TRUE(Sichtbar("Shape51"));
    EXPECT_FALSE(Sichtbar("Shape9"));
    // The test with the approximation: the mean line's box and colour, the critical lines'.
    KlickeStochastikseite(sTest);
    // Tab 0 is the test with the binomial distribution, tab 1 the one with the approximation.
    TabSet6Click(1);
    for (const char *name : {"Shape23", "CheckBox26", "Shape30", "Shape37", "CheckBox39", "CheckBox40"})
        EXPECT_TRUE(Sichtbar(name)) << name;
    // The box of the left critical value switches its line, as x1's does on "Norm.".
    Element<QCheckBox>("CheckBox39")->setChecked(false);
    EXPECT_FALSE(BerDaten[1].checkSenkrechtNorm[2]);
    // CheckBox37 on the normal page and CheckBox39 on the test page show the same field, so
    // changing one must also change the other, even on the page that is not in front.
    EXPECT_FALSE(Element<QCheckBox>("CheckBox37")->isChecked());
    Element<QCheckBox>("CheckBox39")->setChecked(true);
    EXPECT_TRUE(BerDaten[1].checkSenkrechtNorm[2]);
    // Shape52 belongs to the test with the binomial distribution, so it must be gone under tab 1.
    EXPECT_FALSE(Sichtbar("Shape52"));
    // No areas: their swatches go; no curve: the lines' swatches and both switches too.
    for (int j = 1; j <= 3; ++j)
        BerDaten[1].checkBereichNorm[j] = false;
    // The record was changed directly, so the page has to be selected before its swatches follow.
    KlickeStochastikseite(sNorm);
    for (const char *name : {"Shape27", "Shape28", "Shape29"})
        EXPECT_FALSE(Sichtbar(name)) << name;
    EXPECT_TRUE(Sichtbar("Shape35"));
    // The lines are still switched on in the record; without the curve their swatches must go all
    // the same.
    BerDaten[1].ZeigeFunk = false;
    // The normal page is left and entered again, so that it reads the changed record.
    KlickeStochastikseite(sBin);
    KlickeStochastikseite(sNorm);
    for (const char *name : {"Shape35", "Shape34", "Shape36"})
        EXPECT_FALSE(Sichtbar(name)) << name;
    EXPECT_FALSE(Element<QWidget>("SpeedButton204")->isEnabled());
    EXPECT_FALSE(Element<QWidget>("SpeedButton203")->isEnabled());
}

TEST_F(FarbfeldTest, ClickingAVisibleSwatchWritesItsSlot)
{
    using R = TBerDatenRecord;
    struct TFall
    {
        int seite;
        int testgenau; // the tab of "Test"
        const char *name;
        // Returns the address of the colour that the swatch should write. The lambdas below
        // capture nothing, so they convert to this plain function pointer.
        TColor *(*slot)(R &);
    };
    // "Norm." first: the test's tabs switch the curve and the areas.
    const TFall faelle[] = {
        {sNorm, 0, "Shape27", [](R &r) { return &r.HistoFarbeNorm[1]; }},
        {sNorm, 0, "Shape28", [](R &r) { return &r.HistoFarbeNorm[2]; }},
        {sNorm, 0, "Shape29", [](R &r) { return &r.HistoFarbeNorm[3]; }},
        {sNorm, 0, "Shape35", [](R &r) { return &r.SenkrechtFarbeNorm[1]; }},
        {sNorm, 0, "Shape34", [](R &r) { return &r.SenkrechtFarbeNorm[2]; }},
        {sNorm, 0, "Shape36", [](R &r) { return &r.SenkrechtFarbeNorm[3]; }},
        {sBin, 0, "Shape13", [](R &r) { return &r.HistoFarbe[1]; }},
        {sBin, 0, "Shape11", [](R &r) { return &r.HistoFarbe[2]; }},
        {sBin, 0, "Shape9", [](R &r) { return &r.HistoFarbe[3]; }},
        {sBin, 0, "Shape12", [](R &r) { return &r.HistoFarbe[4]; }},
        {sTest, 0, "Shape52", [](R &r) { return &r.HistoFarbe[2]; }},
        {sTest, 1, "Shape23", [](R &r) { return &r.SenkrechtFarbeNorm[1]; }},
        {sTest, 1, "Shape30", [](R &r) { return &r.SenkrechtFarbeNorm[2]; }},
        {sTest, 1, "Shape37", [](R &r) { return &r.SenkrechtFarbeNorm[3]; }},
    };
    // Each case adds 0x010101, so the fourteen cases end at 0x1E2E3E without a carry from one byte
    // to the next.
    TColor neu = 0x102030;
    // Takes neu by reference, so each click delivers the colour of the current case.
    WaehleVerteilungsfarbe = [&neu](QWidget *, TColor &farbe) {
        farbe = neu;
        return true;
    };
    for (const TFall &f : faelle) {
        KlickeStochastikseite(f.seite);
        if (f.seite == sTest)
            TabSet6Click(f.testgenau);
        auto *feld = Element<QFrame>(f.name);
        ASSERT_NE(feld, nullptr) << f.name;
        ASSERT_TRUE(feld->isVisibleTo(Form1)) << f.name;
        // Some swatches share a slot, such as Shape35 and Shape23 with SenkrechtFarbeNorm[1]. With
        // one fixed colour, the value left by the earlier case would hide a click that writes
        // nothing.
        neu += 0x010101;
        Klicke(feld);
        // Both the record and the swatch itself must have taken the new colour.
        EXPECT_EQ(*f.slot(BerDaten[1]), neu) << f.name;
        EXPECT_EQ(Farbfeldfarbe(feld), neu) << f.name;
    }
}

TEST_F(FarbfeldTest, SwatchAsksOncePerActiveDistributionAndCancelKeepsTheSlot)
{
    // Two active distributions mean two dialogs for one click on the swatch.
    BerDaten[2].aktuell = true;
    KlickeStochastikseite(sBin);
    auto *feld = Element<QFrame>("Shape12"); // the right region, histogram colour 4
    ASSERT_NE(feld, nullptr);
    ASSERT_TRUE(feld->isVisibleTo(Form1));
    const TColor vorher = BerDaten[1].HistoFarbe[4];
    int dialoge = 0;
    WaehleVerteilungsfarbe = [&](QWidget *, TColor &farbe) {
        ++dialoge;
        // Cancels for record 1 only. The second dialog must still come and its colour must go to
        // record 2.
        if (dialoge == 1)
            return false;
        farbe = 0x123456;
        return true;
    };
    Klicke(feld);
    EXPECT_EQ(dialoge, 2);
    EXPECT_EQ(BerDaten[1].HistoFarbe[4], vorher);
    EXPECT_EQ(BerDaten[2].HistoFarbe[4], TColor(0x123456));
    // After differing answers the swatch shows the colour that was accepted, although record 1
    // keeps its old one.
    EXPECT_EQ(Farbfeldfarbe(feld), TColor(0x123456));
}

TEST_F(FarbfeldTest, AreaAndLineSwitchesOfTheNormalPage)
{
    KlickeStochastikseite(sNorm);
    TVerteilungsseiten *s = Verteilungsseiten();
    const TBerDatenRecord &r = BerDaten[1];
    // Down means off for this button, so with the areas shown it starts in the up position.
    ASSERT_FALSE(s->SpeedButton204->isChecked());
    // Distribution 1 owns the areas and the lines 1 to 3 (left, right, middle; µ, x1, x2).
    ASSERT_NE(Flaechen[1].zwischen, Flaechen[1].und);
    // "Flächen" down: no area of the distribution is drawn, and their swatches go.
    s->SpeedButton204->click();
    for (int j = 1; j <= 3; ++j)
        EXPECT_FALSE(r.checkBereichNorm[j]) << j;
    // An area lies between two curves. With the same number on both sides it encloses nothing,
    // which is how a switched-off area is stored.
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(Flaechen[k].zwischen, 1) << k;
        EXPECT_EQ(Flaechen[k].und, 1) << k;
    }
    EXPECT_FALSE(Sichtbar("Shape27"));
    // Unticking the x1 box takes the line at x1 away; the others stay.
    ASSERT_FALSE(Senkrechten[2].xgleichStr.isEmpty());
    s->CheckBox37->setChecked(false);
    // Index 2 is x1. The record and the drawn line, whose text becomes empty, must both follow the
    // box.
    EXPECT_FALSE(r.checkSenkrechtNorm[2]);
    EXPECT_TRUE(Senkrechten[2].xgleichStr.isEmpty());
    EXPECT_FALSE(Senkrechten[1].xgleichStr.isEmpty());
    EXPECT_FALSE(Sichtbar("Shape34"));
    // "Senkrechte" down: every line goes.
    s->SpeedButton203->click();
    for (int j = 1; j <= 3; ++j)
        EXPECT_FALSE(r.checkSenkrechtNorm[j]) << j;
    EXPECT_TRUE(Senkrechten[1].xgleichStr.isEmpty());
    // The button also takes the tick out of the single boxes, here that of the mean line.
    EXPECT_FALSE(s->CheckBox23->isChecked());
    // The down states come back from the record after a page switch.
    KlickeStochastikseite(sBin);
    KlickeStochastikseite(sNorm);
    EXPECT_TRUE(s->SpeedButton204->isChecked());
    EXPECT_TRUE(s->SpeedButton203->isChecked());
    // Up again: all three areas and lines are back.
    s->SpeedButton204->click();
    // The button switches on all lines, also x1, which had been unticked by its own box before the
    // button went down.
    s->SpeedButton203->click();
    for (int j = 1; j <= 3; ++j) {
        EXPECT_TRUE(r.checkBereichNorm[j]) << j;
        EXPECT_TRUE(r.checkSenkrechtNorm[j]) << j;
    }
    EXPECT_NE(Flaechen[3].zwischen, Flaechen[3].und);
    EXPECT_FALSE(Senkrechten[2].xgleichStr.isEmpty());
    EXPECT_TRUE(s->CheckBox37->isChecked());
    // The hidden area boxes switch one area each.
    s->CheckBox33->setChecked(false);
    // Only area 2 goes; area 1 must keep its two different curves.
    EXPECT_FALSE(r.checkBereichNorm[2]);
    EXPECT_TRUE(r.checkBereichNorm[1]);
    EXPECT_EQ(Flaechen[2].zwischen, Flaechen[2].und);
    EXPECT_NE(Flaechen[1].zwischen, Flaechen[1].und);
}

TEST_F(FarbfeldTest, StandardNormalModeReadsZInBothWindows)
{
    KlickeStochastikseite(sNorm);
    TVerteilungsseiten *s = Verteilungsseiten();
    // The second tab is the standard normal distribution, stored as Normalmodus 2.
    s->TabSet5->setCurrentIndex(1);
    ASSERT_EQ(BerDaten[1].Normalmodus, 2);
    QWidget *dialog = Stochdlg();
    ASSERT_NE(dialog, nullptr);
    const std::pair<const char *, const char *> texte[] = {
        {"Label217", "P(Z≤"}, {"Label218", "P(Z≥"}, {"Label216", "≤Z≤"}, {"Label226", "z"},
        {"Label229", "z"},    {"Label231", "z"},    {"Label234", "z"},
    };
    // The label of that name in the window itself (the dialog belongs to the main window).
    const auto finde = [](QWidget *fenster, const char *name) -> QLabel * {
        for (QLabel *l : fenster->findChildren<QLabel *>(QLatin1String(name)))
            if (l->window() == fenster)
                return l;
        return nullptr;
    };
    // The casts give both list entries the same type, which the loop over a braced list needs.
    for (QWidget *fenster : {static_cast<QWidget *>(Form1), dialog})
        for (const auto &[name, text] : texte) {
            QLabel *l = finde(fenster, name);
            ASSERT_NE(l, nullptr) << name;
            EXPECT_EQ(l->text(), QString::fromUtf8(text)) << fenster->objectName().toStdString() << " " << name;
        }
    EXPECT_EQ(finde(dialog, "Label8")->text(), QStringLiteral("z"));
    // The mean and the standard deviation are fixed in this mode, so their fields go.
    EXPECT_TRUE(s->Edit51->isHidden());
    EXPECT_TRUE(s->Edit52->isHidden());
    EXPECT_TRUE(s->CheckBox28->isHidden()); // "standardisiert" has nothing to do
    // The graph window's µ goes with its caption.
    auto *grafikMue = Graphik->findChild<QLineEdit *>(QStringLiteral("Edit51"));
    ASSERT_NE(grafikMue, nullptr);
    EXPECT_TRUE(grafikMue->isHidden());
    // The caption is found by its text among the siblings of the µ field, since it is not looked
    // up by a name.
    for (QLabel *l : grafikMue->parentWidget()->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        if (l->text() == QStringLiteral("µ ="))
            EXPECT_TRUE(l->isHidden());
    EXPECT_EQ(s->Label223->text(), QStringLiteral("z")); // the caption of the bound z1
    // Back to the normal distribution.
    s->TabSet5->setCurrentIndex(0);
    // The way back must restore the captions in both windows, not only hide and show the fields.
    EXPECT_EQ(finde(Form1, "Label217")->text(), QStringLiteral("P(X≤"));
    EXPECT_EQ(finde(dialog, "Label216")->text(), QStringLiteral("≤X≤"));
    EXPECT_FALSE(s->Edit51->isHidden());
    // Shown again is not enough: the field must also accept input.
    EXPECT_TRUE(s->Edit51->isEnabled());
    EXPECT_FALSE(s->CheckBox28->isHidden());
    EXPECT_FALSE(grafikMue->isHidden());
}

TEST_F(TestseiteTest, ApproximationTabSetsHistogramFormOnTheTwinRecord)
{
    // Record 2 has record 5 as its partner, three places on. Record 5 stays inactive and must
    // still take over the form.
    BerDaten[2].aktuell = true;
    BerDaten[5].HistoForm = 0;
    BerDaten[2].checkBereichNorm[1] = true;
    int tests = 0;
    // Replaces the service for as long as this object lives and counts its calls, so the test sees
    // that the evaluation is requested without running it.
    TDienstErsatz<void()> ersatz(&TDienste::Edit64Change, [&] { ++tests; });
    TabSet6Click(1);
    EXPECT_EQ(BerDaten[2].HistoForm, 1);
    EXPECT_EQ(BerDaten[5].HistoForm, 1);
    EXPECT_TRUE(BerDaten[2].ZeigeFunk);
    // The approximation shows the curve and the lines but no areas, so this area, switched on
    // above, must go off.
    EXPECT_FALSE(BerDaten[2].checkBereichNorm[1]);
    EXPECT_TRUE(BerDaten[2].checkSenkrechtNorm[3]);
    EXPECT_EQ(BerDaten[2].Testgenau, 1);
    EXPECT_EQ(tests, 1);
    // This fixture does not bring the test page to the front, so the panel's own mark is read
    // instead of its visibility.
    EXPECT_TRUE(Element<QWidget>("Panel22")->property("gezeigt").toBool());
    // Records 4 to 6 have no partner.
    BerDaten[2].aktuell = false;
    BerDaten[5].aktuell = true;
    // A mark: tab 0 sets form 3, so a 1 that is still there shows that record 2 was not touched.
    BerDaten[2].HistoForm = 1;
    TabSet6Click(0);
    EXPECT_EQ(BerDaten[5].HistoForm, 3);
    EXPECT_EQ(BerDaten[2].HistoForm, 1);
    EXPECT_FALSE(BerDaten[5].ZeigeFunk);
}

TEST_F(TestseiteTest, DirectionButtonsSetLabelsRegionsAndTestart)
{
    BerDaten[1].aktuell = true;
    // The cases below expect 0, 1 and 2 in turn, so from this start each click has to change the
    // value.
    BerDaten[1].testart = 2;
    BerDaten[3].testart = 2; // not active: untouched
    int tests = 0;
    TDienstErsatz<void()> ersatz(&TDienste::Edit64Change, [&] { ++tests; });
    struct TFall
    {
        const char *knopf, *niveau, *hypothese;
        bool rechts, links;
        int testart;
    };
    // Each button sets the level of a side, the sign of the hypothesis and the panels of the
    // critical values. The two-sided test halves the level and shows both panels.
    const TFall faelle[] = {
        {"RadioButton6", "α/2", ": p =", true, true, 0},
        {"RadioButton4", "α", ": p ≥", false, true, 1},
        {"RadioButton5", "α", ": p ≤", true, false, 2},
    };
    for (const TFall &f : faelle) {
        auto *b = Element<QRadioButton>(f.knopf);
        ASSERT_NE(b, nullptr);
        b->click();
        EXPECT_EQ(Element<QLabel>("Label285")->text(), QString::fromUtf8(f.niveau)) << f.knopf;
        EXPECT_EQ(Element<QLabel>("Label288")->text(), QString::fromUtf8(f.niveau)) << f.knopf;
        EXPECT_EQ(Element<QLabel>("Label238")->text(), QString::fromUtf8(f.hypothese)) << f.knopf;
        // Against "p ≥" only small counts speak, so only the left panel stays; against "p ≤" only
        // large ones do, so only the right one does.
        EXPECT_EQ(Element<QWidget>("Panel24")->property("gezeigt").toBool(), f.rechts) << f.knopf;
        EXPECT_EQ(Element<QWidget>("Panel27")->property("gezeigt").toBool(), f.links) << f.knopf;
        EXPECT_EQ(BerDaten[1].testart, f.testart) << f.knopf;
    }
    EXPECT_EQ(BerDaten[3].testart, 2);
    // One evaluation for each of the three clicks, so a button that ran its handler twice would be
    // noticed.
    EXPECT_EQ(tests, 3);
}

} // namespace
