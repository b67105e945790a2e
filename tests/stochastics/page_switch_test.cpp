/*
 * Tests what a change of the stochastics page brings with it: refitted axes, the reset question,
 * the status bar, the graph window's tabs and its tool panels. A click on a tab in either window
 * asks the question, while WaehleStochastikseite and the hotkey do not. The fixture replaces the
 * question by a recorder that answers No and starts each test on the binomial page with n = 10 and
 * p = 0.5. Several settings are globals that outlive the windows, so SetUp saves them and TearDown
 * puts them back after deleting the windows.
 */
#include "stochastics/page_switch.h"

#include "distribution_fixture.h"
#include "document/document_globals.h"
#include "stochastics/axis_fitting.h"
#include "stochastics/distribution_pages.h"
#include "shell/text_table.h"
#include "support/both_windows.h"
#include "windows/module_controls_table.h"
#include "windows/module_tab_set.h"
#include "windows/interface_scale.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QShortcut>
#include <QTabBar>
#include <QToolButton>

namespace {

class SeitenwechselTest : public Verteilungstest
{
protected:
    void SetUp() override
    {
        Verteilungstest::SetUp();
        m_texte = Sprachtexte;
        FuelleSprachtexte(LiesSprachliste(0));
        m_frage = FrageZuruecksetzen;
        m_anpassen = StochAchsenAnpassen;
        m_breite = StochSigmaBreite;
        m_modus = Modusnummer;
        StochAchsenAnpassen = true;
        StochSigmaBreite = 5;
        // Records each question and answers No. The function holds a pointer to the fixture, so
        // TearDown has to put the saved one back.
        FrageZuruecksetzen = [this](const QString &frage) {
            fragen.append(frage);
            return false;
        };
        ErzeugeBeideFenster(false);
        Form1->TabSet1->setCurrentIndex(2);
        s = Verteilungsseiten();
        ASSERT_NE(s, nullptr);
        WaehleStochastikseite(sBin, nullptr);
        // The drawing area is 13 wide and 9 high. The tests move u1 and u2 but keep the width of
        // 13, on which the expected axis limits rest.
        Graphik->u1 = -5, Graphik->u2 = 8, Graphik->v1 = 7, Graphik->v2 = -2;
        s->Edit21->setText(QStringLiteral("10"));
        s->Edit20->setText(QStringLiteral("0,5"));
    }
    void TearDown() override
    {
        LoescheBeideFenster();
        FrageZuruecksetzen = m_frage;
        StochAchsenAnpassen = m_anpassen;
        StochSigmaBreite = m_breite;
        Modusnummer = m_modus;
        Sprachtexte = m_texte;
        Verteilungstest::TearDown();
    }

    static void KlickeSeite(int seite) { KlickeStochastikseite(seite); }

    TVerteilungsseiten *s = nullptr;
    QStringList fragen;

private:
    std::function<bool(const QString &)> m_frage;
    bool m_anpassen;
    qint32 m_breite;
    int m_modus;
    std::array<QString, SprachtexteAnzahl> m_texte;
};

TEST_F(SeitenwechselTest, SwitchByHandRefitsThenAsksAndNoKeepsTheDocument)
{
    // The answer No must leave this value alone; it is compared again after the switch.
    const qint32 n = BerDaten[1].nBer;
    ASSERT_EQ(n, 10);
    BerDaten[1].Normalmodus = 1;
    BerDaten[1].mueNorm = 100;
    BerDaten[1].sigmanorm = 15;
    Graphik->u1 = -5, Graphik->u2 = 8;
    StochSigmaBreite = 3;
    KlickeSeite(sNorm);
    EXPECT_EQ(Form1->PageControlStochU1->currentIndex(), sNorm);
    EXPECT_EQ(Form1->altertab, sBin); // remembered before the switch ran
    // mu +- 3 sigma does not fit from the origin: centred with unit 10.
    EXPECT_DOUBLE_EQ(Graphik->faktor, 10);
    // mu = 100 lies at 10 in units of 10. Half the width of 13 to either side gives 3.5 to 16.5,
    // and the expected whole limits are 3 and 16. The range 55 to 145 takes up 5.5 to 14.5 of
    // that.
    EXPECT_EQ(Graphik->u1, 3);
    EXPECT_EQ(Graphik->u2, 16);
    EXPECT_EQ(Graphik->u12D, 3);
    EXPECT_FALSE(Graphik->resizeoff);
    ASSERT_EQ(fragen.size(), 1);
    EXPECT_EQ(fragen[0], ZuruecksetzFrage(sNorm));
    EXPECT_TRUE(fragen[0].contains(QStringLiteral("\"Stochastik (Normalverteilung)\"")));
    // The second line starts with the quoted page, without a stray carriage return.
    EXPECT_FALSE(fragen[0].contains(QLatin1Char('\r')));
    EXPECT_TRUE(fragen[0].contains(QStringLiteral("\n\"Stochastik")));
    // The question was answered No, so the distribution keeps its n although the page has changed.
    EXPECT_EQ(BerDaten[1].nBer, n);
    EXPECT_EQ(AllesSp.Form1Sp.Int3, sNorm);
    EXPECT_EQ(GibStatusfeld(Form1->StatusBar1, 0), QStringLiteral(" Stochastik: Normalverteilung"));
    EXPECT_TRUE(s->SeiteNorm->isVisibleTo(Form1->PanelStoch));
    EXPECT_FALSE(s->SeiteBin->isVisibleTo(Form1->PanelStoch));
}

TEST_F(SeitenwechselTest, SwitchFromCodeAsksNothingAndKeepsAltertab)
{
    Form1->altertab = sUrne;
    WaehleStochastikseite(sNorm, nullptr);
    // The second argument is the sender; neither null nor the module tabs count as a switch by
    // hand.
    WaehleStochastikseite(sBin, Form1->TabSet1);
    EXPECT_TRUE(fragen.isEmpty());
    EXPECT_EQ(Form1->altertab, sUrne);
    EXPECT_EQ(GibStatusfeld(Form1->StatusBar1, 0), QStringLiteral(" Stochastik: Binomialverteilung"));
    // Setting the index alone runs no switch at all.
    Form1->PageControlStochU1->setCurrentIndex(sNorm);
    EXPECT_TRUE(fragen.isEmpty()) << fragen.join(QLatin1Char('#')).toStdString();
    EXPECT_EQ(GibStatusfeld(Form1->StatusBar1, 0), QStringLiteral(" Stochastik: Binomialverteilung"));
}

TEST_F(SeitenwechselTest, HotkeySelectsModuleAndPageWithoutQuestion)
{
    // Starts in another module, so the hotkey has to change the module as well as the page.
    Form1->TabSet1->setCurrentIndex(0);
    auto *taste = Form1->findChild<QShortcut *>(QStringLiteral("StochSeitentaste3"));
    ASSERT_NE(taste, nullptr);
    EXPECT_EQ(taste->key(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_V));
    // Emitting the signal runs the shortcut's handler without a key event, which would need a
    // window with the focus.
    emit taste->activated();
    EXPECT_EQ(Form1->TabSet1->currentIndex(), 2);
    EXPECT_EQ(Form1->PageControlStochU1->currentIndex(), sBin);
    EXPECT_TRUE(fragen.isEmpty());
    EXPECT_EQ(GibStatusfeld(Form1->StatusBar1, 0), QStringLiteral(" Stochastik: Binomialverteilung"));
}

TEST_F(SeitenwechselTest, LeavingTheHistogramPageSkipsTheRefit)
{
    Graphik->u1 = -3, Graphik->u2 = 10;
    // The refit depends on the remembered page in altertab, not on the page the window shows: the
    // same call leaves the axes alone here and moves them below, once altertab is sBin.
    Form1->altertab = sHistogramm;
    WaehleStochastikseite(sBin, nullptr);
    EXPECT_EQ(Graphik->u1, -3);
    EXPECT_EQ(Graphik->u2, 10);
    Form1->altertab = sBin;
    WaehleStochastikseite(sBin, nullptr);
    // The fitted area starts 1 before the origin and keeps its width of 13, so it runs from -1 to
    // 12 and holds the values 0 to 10.
    EXPECT_EQ(Graphik->u1, -1);
    EXPECT_EQ(Graphik->u2, 12);
    EXPECT_FALSE(Graphik->resizeoff);
}

TEST_F(SeitenwechselTest, TestPageShowsThePointsOfActiveDistributionsOnly)
{
    // Both points start switched off, so a true value in record 1 can only come from the page
    // switch.
    BerDaten[1].PunktZeigeDat = false;
    BerDaten[2].aktuell = false;
    BerDaten[2].PunktZeigeDat = false;
    WaehleStochastikseite(sTest, nullptr);
    EXPECT_TRUE(BerDaten[1].PunktZeigeDat);
    EXPECT_FALSE(BerDaten[2].PunktZeigeDat);
}

TEST_F(SeitenwechselTest, TreePageSelectsTheOriginTool)
{
    // Starts from a different tool, so the 1 below proves that the page has set it.
    Modusnummer = 3;
    WaehleStochastikseite(sBaum, nullptr);
    EXPECT_EQ(Modusnummer, 1);
    EXPECT_EQ(GibStatusfeld(Form1->StatusBar1, 0), QStringLiteral(" Stochastik: Baumdesigner"));
    // isHidden reads the button's own state and does not depend on the graph window being shown.
    EXPECT_FALSE(Graphik->SpeedButton12->isHidden());
    EXPECT_TRUE(Graphik->SpeedButton7->isHidden());
}

TEST_F(SeitenwechselTest, PageSwitchWritesResultsWithTheCurrentSeparator)
{
    const QString vorher = s->Edit175->text();
    // Without a comma in the old text the replacement below would change nothing and the
    // comparison would prove nothing.
    ASSERT_TRUE(vorher.contains(QLatin1Char(',')));
    SetDecimalSeparator(QLatin1Char('.')); // as a change of language does
    WaehleStochastikseite(sBin, nullptr);
    EXPECT_EQ(s->Edit175->text(), QString(vorher).replace(QLatin1Char(','), QLatin1Char('.')));
}

TEST_F(SeitenwechselTest, AutoButtonsFreezeAndReleaseRefitsAtOnce)
{
    // The two pages have a button each for the one setting StochAchsenAnpassen, so a click on one
    // must also change the down state of the other. Down means that the axes are frozen.
    auto *knopf = s->SeiteBin->findChild<QToolButton *>(QStringLiteral("SpeedButton209"));
    auto *norm = s->SeiteNorm->findChild<QToolButton *>(QStringLiteral("SpeedButton198"));
    ASSERT_TRUE(knopf && norm);
    WaehleStochastikseite(sBin, nullptr);
    knopf->click();
    EXPECT_FALSE(StochAchsenAnpassen);
    EXPECT_TRUE(norm->isChecked());
    // A fit would not give these limits, so they show whether the new n moved the axes.
    Graphik->u1 = -4, Graphik->u2 = 9;
    s->Edit21->setText(QStringLiteral("20"));
    EXPECT_EQ(Graphik->u1, -4);
    EXPECT_EQ(Graphik->u2, 9);
    // Releasing the button must refit by itself, without a further input: n has been 20 since
    // before this click.
    knopf->click();
    EXPECT_TRUE(StochAchsenAnpassen);
    EXPECT_FALSE(norm->isChecked());
    // 0..20 on 13 cm: 20 / 10.9 > 1.1 gives unit 2, anchored; the y unit 0.025 has long labels,
    // so the margin is 2 cm.
    EXPECT_DOUBLE_EQ(Graphik->faktory, 0.025);
    EXPECT_DOUBLE_EQ(Graphik->faktor, 2);
    EXPECT_EQ(Graphik->u1, -2);
    // At unit 2 the last value 20 lies at 10, just inside the right end; -2 to 11 keeps the width
    // of 13.
    EXPECT_EQ(Graphik->u2, 11);
    EXPECT_FALSE(Graphik->resizeoff);
}

// AktualisiereAchsen is called under three conditions that each must prevent a fit: another
// module, fitting switched off, and no active distribution. The limits -4 and 9 serve as a mark,
// since a fit for n = 10 would give -1 and 12.
TEST_F(SeitenwechselTest, FittingNeedsTheStochasticsModuleAndADistributionPage)
{
    Form1->TabSet1->setCurrentIndex(0);
    Graphik->u1 = -4, Graphik->u2 = 9;
    AktualisiereAchsen();
    EXPECT_EQ(Graphik->u1, -4);
    Form1->TabSet1->setCurrentIndex(2);
    // Set again after the module change, so that only the call below is judged.
    Graphik->u1 = -4, Graphik->u2 = 9;
    StochAchsenAnpassen = false;
    AktualisiereAchsen();
    EXPECT_EQ(Graphik->u1, -4);
    // With all six records inactive there is nothing to fit to, even with the module and the
    // setting right.
    for (int i = 1; i <= 6; ++i)
        BerDaten[i].aktuell = false;
    StochAchsenAnpassen = true;
    AktualisiereAchsen();
    EXPECT_EQ(Graphik->u1, -4);
    EXPECT_EQ(Graphik->u2, 9);
    EXPECT_FALSE(Graphik->resizeoff);
}

} // namespace

namespace {

// Returns the tab widget's own bar, or null if it has none. The search stops at direct children,
// so tab bars deeper inside the pages are not taken for it.
QTabBar *GrafikReiter()
{
    return Graphik->PageControlStochGra->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly);
}

TEST_F(SeitenwechselTest, GraphWindowTabsFollowAndSwitchByHand)
{
    QTabBar *tabs = GrafikReiter();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), Form1->PageControlStochU1->count());
    EXPECT_EQ(tabs->tabText(sNorm), Form1->PageControlStochU1->tabText(sNorm));
    // The histogram tab is hidden but not removed, so the indexes stay the same in both windows.
    EXPECT_FALSE(tabs->isTabVisible(sHistogramm));
    // Code selects a page: the graph window's tabs follow without a question.
    WaehleStochastikseite(sTest, nullptr);
    EXPECT_EQ(tabs->currentIndex(), sTest);
    EXPECT_TRUE(fragen.isEmpty());
    // The user picks a tab of the graph window: the main window follows and the switch asks.
    tabs->setCurrentIndex(sNorm);
    EXPECT_EQ(Form1->PageControlStochU1->currentIndex(), sNorm);
    EXPECT_EQ(AllesSp.Form1Sp.Int3, sNorm);
    EXPECT_EQ(GibStatusfeld(Form1->StatusBar1, 0), QStringLiteral(" Stochastik: Normalverteilung"));
    ASSERT_EQ(fragen.size(), 1);
    EXPECT_EQ(fragen[0], ZuruecksetzFrage(sNorm));
    // The graph window's handler with another sender copies the page but runs no switch.
    {
        // Blocking the signals moves the tab without running the handler, which is then called by
        // hand with a sender that is not the tab bar.
        const QSignalBlocker still(tabs);
        tabs->setCurrentIndex(sBin);
    }
    PageControlStochGraChange(nullptr);
    EXPECT_EQ(Form1->PageControlStochU1->currentIndex(), sBin);
    // The switch writes Int3, so its old value shows that only the page index was copied.
    EXPECT_EQ(AllesSp.Form1Sp.Int3, sNorm);
    EXPECT_EQ(fragen.size(), 1);
}

TEST_F(SeitenwechselTest, TreePagesLayOutTheGraphWindowForTheDrawingArea)
{
    // A control that does not exist counts as hidden. The checks for visible controls therefore
    // ask vorhanden first, otherwise a missing control would fail them.
    auto versteckt = [](const char *name) {
        QWidget *w = Graphik->findChild<QWidget *>(QString::fromLatin1(name));
        return w ? w->isHidden() : true;
    };
    auto vorhanden = [](const char *name) { return Graphik->findChild<QWidget *>(QString::fromLatin1(name)) != nullptr; };
    Modusnummer = 1;
    WaehleStochastikseite(sUrne, nullptr);
    for (const char *name : {"TrackBar1", "TrackBar2", "BitBtn1", "BitBtn2", "Edit1", "Edit2", "SpeedButton33",
                             "SpeedButton32", "CB3", "CB4", "SpeedButton127"})
        EXPECT_TRUE(versteckt(name)) << name;
    for (const char *name : {"SpeedButton155", "SpeedButton156", "lb2", "lb4"})
        if (vorhanden(name))
            EXPECT_FALSE(versteckt(name)) << name;
    // QRect::right() is the last pixel inside the label, so + 1 gives the first one after it and
    // 20 is the gap to the box.
    if (vorhanden("lb2"))
        EXPECT_EQ(Graphik->findChild<QWidget *>(QStringLiteral("ComboBox2a"))->x(),
                  Graphik->findChild<QWidget *>(QStringLiteral("lb2"))->geometry().right() + 1 + 20);
    // The tree pages keep the small tip panel; the pages with axes and the origin tool the large.
    if (vorhanden("EP2"))
        EXPECT_TRUE(versteckt("EP2"));

    WaehleStochastikseite(sNorm, nullptr);
    for (const char *name : {"TrackBar1", "TrackBar2", "BitBtn1", "BitBtn2", "Edit1", "Edit2", "SpeedButton155",
                             "SpeedButton127"})
        if (vorhanden(name))
            EXPECT_FALSE(versteckt(name)) << name;
    for (const char *name : {"SpeedButton33", "SpeedButton32", "CB3", "CB4", "lb2", "lb4"})
        EXPECT_TRUE(versteckt(name)) << name;
    if (vorhanden("EP2"))
        EXPECT_FALSE(versteckt("EP2"));
}

// Leaving the tree pages, for a page with axes or for another module, puts the size boxes back
// beside the unit sliders and leaves nothing of the tree controls on the axis panel.
class Achsenfeldwechsel : public SeitenwechselTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(Achsenfeldwechsel, LeavingTheTreePagesRestoresTheAxisPanel)
{
    const auto element = [](const char *name) { return Graphik->findChild<QWidget *>(QString::fromLatin1(name)); };
    // Gives -1 for a missing control, so one that is absent before and after the switch compares
    // as equal.
    const auto links = [&](const char *name) { return element(name) ? element(name)->x() : -1; };
    // Also at the 125 % interface, whose layout has every place enlarged.
    const bool gross = GetParam();
    if (gross)
        Vergroessere(true, QRect(0, 0, 1600, 1000), 96);
    // Takes the enlargement back even if an ASSERT leaves the test early, and still before
    // TearDown deletes the windows.
    const auto zurueck = qScopeGuard([gross] {
        if (gross)
            Vergroessere(false, QRect(0, 0, 1600, 1000), 96);
    });
    // Measured after the enlargement and before the first tree page, so these are the places that
    // must come back in either scale.
    const int hoehe = links("ComboBox1"), breite = links("ComboBox2"), cm1 = links("cm1");
    ASSERT_NE(hoehe, breite);
    // sNorm leaves the tree page for a page with axes; -1 stands for leaving the whole module.
    for (const int ziel : {int(sNorm), -1}) {
        Modusnummer = 1;
        WaehleStochastikseite(sBaum, nullptr);
        // Makes sure the tree page has really shown its panel; otherwise finding it hidden
        // afterwards would prove nothing.
        ASSERT_TRUE(element("PanelCheckbox7") && !element("PanelCheckbox7")->isHidden());
        if (ziel >= 0)
            WaehleStochastikseite(ziel, nullptr);
        else
            Form1->TabSet1->setCurrentIndex(0); // "Funktionen"
        EXPECT_EQ(links("ComboBox1"), hoehe) << ziel;
        EXPECT_EQ(links("ComboBox2"), breite) << ziel;
        EXPECT_EQ(links("cm1"), cm1) << ziel;
        EXPECT_TRUE(element("PanelCheckbox7")->isHidden()) << ziel;
        EXPECT_TRUE(element("PanelStochSlider2")->isHidden()) << ziel;
        // The second pass has to start in the stochastics module again.
        Form1->TabSet1->setCurrentIndex(2);
    }
}

INSTANTIATE_TEST_SUITE_P(Oberflaeche, Achsenfeldwechsel, ::testing::Values(false, true));

} // namespace
