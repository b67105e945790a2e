/*
 * Checks that the stochastics controls on the graph window's pages work as remote copies of those
 * in the main window. A test selects a page with WaehleStochastikseite, operates a control found
 * inside PageControlStochGra, and then reads the result from the BerDaten records, the main
 * window's control of the same name or the settings dialog. Some tests go the other way and write
 * in the main window to see the copy follow. Both windows, the language texts, the services and
 * the document are global state, so the fixture saves what it replaces and puts it back after a
 * test.
 */
#include "stochastics/graph_distribution_controls.h"

#include "distribution_fixture.h"
#include "shell/confirm_dialogs.h"
#include "shell/form_labelling.h"
#include "shell/help_link.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "shell/text_table.h"
#include "stochastics/distribution_examples.h"
#include "stochastics/distribution_pages.h"
#include "stochastics/page_switch.h"
#include "stochastics/settings_dialog.h"
#include "stochastics/stochastics_services.h"
#include "stochastics/test_page.h"
#include "support/both_windows.h"
#include "functions/example_library.h"
#include "windows/example_shows.h"
#include "windows/file_dialogs.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module_tab_set.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Builds both windows for a test and replaces the two questions and the address opener with
// lambdas. Tests can therefore click freely: the questions are answered at once and opened
// addresses land in geoeffnet.
class GrafikVerteilungsseiten : public Verteilungstest
{
protected:
    // The globals are copied before the first of them is changed. A failed ASSERT further down
    // skips the test body but still runs TearDown, which then finds complete copies to put back.
    void SetUp() override
    {
        Verteilungstest::SetUp();
        m_texte = Sprachtexte;
        m_frage = FrageZuruecksetzen;
        m_bestaetigung = FrageBestaetigung;
        m_dienste = Dienste();
        m_dokument = Dokument;
        m_shows = Beispielshows();
        // The texts are filled before the windows are created, so captions set during construction
        // already find list 0.
        FuelleSprachtexte(LiesSprachliste(0));
        FrageZuruecksetzen = [](const QString &) { return false; };
        FrageBestaetigung = [](const QString &) { return ModalJa; };
        // The lambda holds a pointer to this fixture, so it has to be taken out again before the
        // fixture is destroyed; TearDown does that.
        SetzeAdressOeffner([this](const QUrl &url) { geoeffnet.append(url.toString()); });
        InstalliereStochastikDienste();
        ErzeugeBeideFenster(false);
        // The distribution pages are reached through tab 2. The check that follows stops the test
        // here if they do not exist, before a null pointer could be used.
        Form1->TabSet1->setCurrentIndex(2);
        ASSERT_NE(Verteilungsseiten(), nullptr);
        d = Stochdlg();
        ASSERT_NE(d, nullptr);
    }
    // Undoes SetUp in reverse. The windows go first, while the services and questions they were
    // built with are still installed; the saved globals come back after that.
    void TearDown() override
    {
        LoescheBeideFenster();
        SetzeAdressOeffner({});
        Beispielshows() = m_shows;
        Dokument = m_dokument;
        Dienste() = m_dienste;
        FrageBestaetigung = m_bestaetigung;
        FrageZuruecksetzen = m_frage;
        Sprachtexte = m_texte;
        Verteilungstest::TearDown();
    }

    // Finds a page of the graph window by object name. A missing page is recorded as a failure,
    // and the page control stands in for it so that callers can use the result without a null
    // check. ASSERT_NE is not possible here because the function returns a value.
    static QWidget *Seite(const char *name)
    {
        QWidget *s = Graphik->PageControlStochGra->findChild<QWidget *>(QLatin1String(name));
        EXPECT_NE(s, nullptr) << name;
        return s ? s : Graphik->PageControlStochGra;
    }
    // A control of the graph window's page `seite`.
    template <typename T = QToolButton>
    static T *G(const char *seite, const char *name)
    {
        // The search starts at the page control and not at a window, because the main window and
        // the dialog have controls with the same names, such as Edit21. A missing page or control
        // gives a recorded failure and a null result.
        QWidget *s = Graphik->PageControlStochGra->findChild<QWidget *>(QLatin1String(seite));
        T *w = s ? s->findChild<T *>(QLatin1String(name)) : nullptr;
        EXPECT_NE(w, nullptr) << seite << " " << name;
        return w;
    }
    // Finds the main window's control by object name, the counterpart to G. The default type is
    // QLineEdit because the input and result fields are what the tests read here.
    template <typename T = QLineEdit>
    static T *Haupt(const char *name)
    {
        T *w = Form1->findChild<T *>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    TStochdlg *d = nullptr;
    // Addresses in the order they were opened, collected by the lambda from SetUp instead of being
    // shown in a browser.
    QStringList geoeffnet;

private:
    // State shared by the whole test program, held here from the start of SetUp until TearDown
    // writes it back.
    std::array<QString, SprachtexteAnzahl> m_texte;
    std::function<bool(const QString &)> m_frage;
    std::function<int(const QString &)> m_bestaetigung;
    TDienste m_dienste;
    TDokument m_dokument;
    TBeispielshows m_shows;
};

TEST_F(GrafikVerteilungsseiten, EachPageShowsWhileTheMainWindowShowsIt)
{
    // Pairs a page number of the main window with the name of its page in the graph window. The
    // inner loop checks the full table for a chosen page, so a page left open from the previous
    // round is noticed too.
    const std::pair<int, const char *> seiten[] = {{sNorm, "TabSheet10"}, {sBin, "TabSheet7"}, {sTest, "TabSheet8"}};
    for (const auto &[seite, name] : seiten) {
        WaehleStochastikseite(seite, nullptr);
        for (const auto &[andere, andererName] : seiten)
            EXPECT_EQ(Seite(andererName)->isHidden(), andere != seite) << name << " / " << andererName;
    }
    // The tree page is not in the table, so the three distribution pages must be hidden together.
    WaehleStochastikseite(sBaum, nullptr);
    for (const auto &[seite, name] : seiten)
        EXPECT_TRUE(Seite(name)->isHidden()) << name;
}

TEST_F(GrafikVerteilungsseiten, DisplayAndCalculationButtonsOpenAndHideTheDialog)
{
    WaehleStochastikseite(sBin, nullptr);
    G("TabSheet7", "SpeedButton118")->click();
    ASSERT_TRUE(d->isVisible());
    // Page 0 of the dialog is the display page and page 1 the calculation page. isHidden is used
    // for the panels because it tells whether the panel itself was hidden, whatever the state of
    // its parents.
    EXPECT_EQ(d->PageControl1->currentIndex(), 0);
    EXPECT_TRUE(d->findChild<QWidget *>(QStringLiteral("Panel1"))->isHidden());
    // The same kind of button hides it; the other kind shows it on its page.
    G("TabSheet7", "SpeedButton118")->click();
    EXPECT_FALSE(d->isVisible());
    G("TabSheet7", "SpeedButton123")->click();
    ASSERT_TRUE(d->isVisible());
    EXPECT_EQ(d->PageControl1->currentIndex(), 1);
    EXPECT_FALSE(d->findChild<QWidget *>(QStringLiteral("PanelB"))->isHidden());
    // While "Berechnung" shows, a display button switches the page instead of hiding.
    WaehleStochastikseite(sTest, nullptr);
    G("TabSheet8", "SpeedButton120")->click();
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->PageControl1->currentIndex(), 0);
    EXPECT_FALSE(d->findChild<QWidget *>(QStringLiteral("Panel1"))->isHidden());
    G("TabSheet8", "SpeedButton125")->click();
    EXPECT_EQ(d->PageControl1->currentIndex(), 1);
    EXPECT_FALSE(d->findChild<QWidget *>(QStringLiteral("PanelT"))->isHidden());
    G("TabSheet8", "SpeedButton125")->click();
    EXPECT_FALSE(d->isVisible());
}

TEST_F(GrafikVerteilungsseiten, DialogOpensBelowThePageTabsWithinTheScreen)
{
    // Sizes chosen so that the clamping can be followed by hand: a dialog of 300 by 500 on a
    // screen of 1600 by 1000.
    const QSize dlg(300, 500);
    const QRect schirm(0, 0, 1600, 1000);
    struct TFall
    {
        QRect bezug;
        QPoint erwartet;
    } faelle[] = {
        // Right edge 2 pixels inside the tabs' right edge, top at their lower edge.
        {{900, 100, 243, 84}, {900 + 243 - 300 - 2, 184}},
        // Too far left, too low: kept on the screen.
        {{0, 100, 120, 84}, {0, 184}},
        {{900, 800, 243, 84}, {900 + 243 - 300 - 2, 500}},
    };
    // Case 1 gives x = 900 + 243 - 300 - 2 = 841 and y = 100 + 84 = 184. In case 2 x would be 120
    // - 302 = -182 and becomes 0. In case 3 y would be 884, but 884 + 500 passes 1000, so it
    // becomes 1000 - 500 = 500.
    for (const TFall &f : faelle)
        EXPECT_EQ(DialogplatzUnter(f.bezug, dlg, schirm), f.erwartet) << f.bezug.x() << "," << f.bezug.y();
    // A 3D colour window lying at the tabs' lower edge pushes the dialog below itself.
    EXPECT_EQ(UnterFarbfenster(184, QRect(900, 190, 360, 103)), 184 + 103 + 10);
    // The colour window may start somewhat above or below the edge: 175 and 190 against 184 count
    // as lying there and give 297, while 194, ten pixels away, does not. An empty rectangle leaves
    // the height unchanged.
    EXPECT_EQ(UnterFarbfenster(184, QRect(900, 175, 360, 103)), 184 + 103 + 10);
    EXPECT_EQ(UnterFarbfenster(184, QRect(900, 194, 360, 103)), 184);
    EXPECT_EQ(UnterFarbfenster(184, QRect()), 184);
    // Without a known screen area the position is taken as it is.
    EXPECT_EQ(DialogplatzUnter({0, 900, 120, 84}, dlg, QRect()), QPoint(120 - 300 - 2, 984));
}

TEST_F(GrafikVerteilungsseiten, ControlsActThroughTheMainWindow)
{
    WaehleStochastikseite(sBin, nullptr);
    // "kumuliert" of the graph window is the main window's, and comes back mirrored.
    const bool vorher = BerDaten[1].summiertnorm;
    auto *kumuliert = G<QCheckBox>("TabSheet7", "CheckBox9");
    kumuliert->click();
    EXPECT_NE(BerDaten[1].summiertnorm, vorher);
    EXPECT_EQ(Haupt<QCheckBox>("CheckBox9")->isChecked(), BerDaten[1].summiertnorm);
    // The distribution list chooses the distribution in use.
    auto *liste = G<QComboBox>("TabSheet7", "ComboBox16");
    // setCurrentIndex does not emit activated, the signal Qt sends for a user's choice, so the
    // test emits it itself. List index 1 stands for record 2, since the records count from 1.
    liste->setCurrentIndex(1);
    emit liste->activated(1);
    EXPECT_TRUE(BerDaten[2].aktuell);
    EXPECT_FALSE(BerDaten[1].aktuell);

    // The test side checks the main window's radio button, whose handler sets the test kind;
    // the other copies follow.
    WaehleStochastikseite(sTest, nullptr);
    auto *links = G<QRadioButton>("TabSheet8", "RadioButton4");
    links->click();
    EXPECT_TRUE(Testseite()->findChild<QRadioButton *>(QStringLiteral("RadioButton4"))->isChecked());
    G<QRadioButton>("TabSheet8", "RadioButton5")->click();
    EXPECT_TRUE(Testseite()->findChild<QRadioButton *>(QStringLiteral("RadioButton5"))->isChecked());
    EXPECT_FALSE(links->isChecked());
}

TEST_F(GrafikVerteilungsseiten, TypingP1InTheGraphWindowComputesOnce)
{
    WaehleStochastikseite(sTest, nullptr);
    // The main window gets complete test data first, so that the later change of p1 has something
    // to compute. Numbers are typed with a comma, as the German texts expect.
    Haupt("Edit39")->setText("50");
    Haupt("Edit38")->setText("0,7");
    Haupt("Edit64")->setText("7");
    int neu = 0;
    // textChanged fires when the result field gets a different text, so the counter shows how
    // often a new result was written. A count of 2 would mean that the copy and the main window
    // both started a calculation.
    QObject::connect(Haupt("Edit114"), &QLineEdit::textChanged, [&neu] { ++neu; });
    auto *p1 = G<QLineEdit>("TabSheet8", "Edit81");
    p1->setText("0,8");
    EXPECT_EQ(neu, 1);
    EXPECT_EQ(Haupt("Edit81")->text(), "0,8");
    EXPECT_FALSE(Haupt("Edit114")->text().isEmpty());
    // While the main window writes p1 (its guard set), a change of the copy computes nothing.
    neu = 0;
    // The guard is set by hand, as if the main window were in the middle of writing. The 0,9 must
    // then stay in the copy, and the main window keeps 0,8.
    Form1->schreibp1 = true;
    p1->setText("0,9");
    Form1->schreibp1 = false;
    EXPECT_EQ(neu, 0);
    EXPECT_EQ(Haupt("Edit81")->text(), "0,8");
}

TEST_F(GrafikVerteilungsseiten, DistributionInputsActThroughTheMainWindowAndFollowIt)
{
    WaehleStochastikseite(sBin, nullptr);
    // A reference, so later checks see the current contents of record 1 after the page changes as
    // well.
    TBerDatenRecord &r = BerDaten[1];
    ASSERT_TRUE(r.aktuell);
    auto *n = G<QLineEdit>("TabSheet7", "Edit21");
    // The inputs are in the page's first row, in sight without scrolling.
    EXPECT_EQ(n->mapTo(Seite("TabSheet7"), QPoint(0, 0)).y(), 0);
    n->setText(QStringLiteral("20"));
    EXPECT_EQ(r.nBer, 20);
    EXPECT_EQ(Haupt("Edit21")->text(), QStringLiteral("20"));
    // With n = 20 the values 0 to 20 are possible, which makes 21 points.
    EXPECT_EQ(r.BerPunkte.size(), qsizetype(21));
    // Typed in the main window, the graph window's copy follows.
    Haupt("Edit21")->setText(QStringLiteral("30"));
    EXPECT_EQ(n->text(), QStringLiteral("30"));
    EXPECT_EQ(G<QLineEdit>("TabSheet8", "Edit39")->text(), QStringLiteral("30"));
    EXPECT_EQ(d->findChild<QLineEdit *>(QStringLiteral("Edit21"))->text(), QStringLiteral("30"));
    G<QLineEdit>("TabSheet7", "Edit20")->setText(QStringLiteral("0,25"));
    EXPECT_DOUBLE_EQ(r.pBer, 0.25);
    EXPECT_EQ(Haupt("Edit20")->text(), QStringLiteral("0,25"));

    WaehleStochastikseite(sNorm, nullptr);
    r.Normalmodus = 1;
    G<QLineEdit>("TabSheet10", "Edit51")->setText(QStringLiteral("7"));
    EXPECT_DOUBLE_EQ(r.mueNorm, 7);
    EXPECT_EQ(Haupt("Edit51")->text(), QStringLiteral("7"));
    G<QLineEdit>("TabSheet10", "Edit52")->setText(QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(r.sigmanorm, 2);
    EXPECT_EQ(Haupt("Edit52")->text(), QStringLiteral("2"));

    WaehleStochastikseite(sTest, nullptr);
    G<QLineEdit>("TabSheet8", "Edit39")->setText(QStringLiteral("50"));
    G<QLineEdit>("TabSheet8", "Edit74")->setText(QStringLiteral("0,5"));
    G<QLineEdit>("TabSheet8", "Edit64")->setText(QStringLiteral("5"));
    EXPECT_EQ(r.nBer, 50);
    EXPECT_DOUBLE_EQ(r.pBer, 0.5);
    // The record keeps the level as typed, in percent: 5, not 0.05.
    EXPECT_DOUBLE_EQ(r.alpha, 5);
    EXPECT_EQ(Haupt("Edit64")->text(), QStringLiteral("5"));
    EXPECT_FALSE(Haupt("Edit93")->text().isEmpty()); // the rejection region is computed
    // From the main window back into the graph window.
    Haupt("Edit64")->setText(QStringLiteral("10"));
    EXPECT_EQ(G<QLineEdit>("TabSheet8", "Edit64")->text(), QStringLiteral("10"));
}

TEST_F(GrafikVerteilungsseiten, ExampleButtonLoadsItsExample)
{
    // The example galleries are registered before the click, since the buttons load their examples
    // from there.
    TrageBeispielgalerienEin();
    WaehleStochastikseite(sBin, nullptr);
    G("TabSheet7", "Button1a")->click();
    EXPECT_EQ(BerDaten[1].nBer, 10);
    EXPECT_DOUBLE_EQ(BerDaten[1].pBer, 0.6);
    WaehleStochastikseite(sNorm, nullptr);
    G("TabSheet10", "Button5")->click();
    EXPECT_EQ(BerDaten[1].nBer, 50);
}

TEST_F(GrafikVerteilungsseiten, CaptionsFollowTheLanguage)
{
    WaehleSprache(1);
    beschriften();
    const QString display = Sprachtext(1684), calculation = Sprachtext(1685);
    // Makes sure the other language really differs; otherwise the captions below could match
    // without having been rewritten.
    ASSERT_NE(display, QStringLiteral("Darstellung"));
    const std::tuple<const char *, const char *, QString> faelle[] = {
        {"TabSheet10", "SpeedButton115", display}, {"TabSheet10", "SpeedButton124", calculation},
        {"TabSheet10", "SpeedButton116", Sprachtext(60)}, {"TabSheet7", "SpeedButton118", display},
        {"TabSheet7", "SpeedButton123", calculation},     {"TabSheet8", "SpeedButton120", display},
        {"TabSheet8", "SpeedButton125", calculation},     {"TabSheet8", "SpeedButton119", Sprachtext(60)},
    };
    for (const auto &[seite, name, text] : faelle)
        EXPECT_EQ(G(seite, name)->text(), text) << name;
    EXPECT_EQ(G<QRadioButton>("TabSheet8", "RadioButton6")->text(), Sprachtext(1725));
    WaehleSprache(0);
    beschriften();
    EXPECT_EQ(G("TabSheet7", "SpeedButton118")->text(), QStringLiteral("Darstellung"));
}

TEST_F(GrafikVerteilungsseiten, HelpButtonsOpenTheirPageAndEmptyTheHint)
{
    const std::pair<const char *, const char *> seiten[] = {
        {"SpeedButton114", "/stoch1.html"}, {"SpeedButton140", "/stoch2.html"}, {"SpeedButton116", "/stoch3.html"},
        {"SpeedButton117", "/stoch4.html"}, {"SpeedButton119", "/stoch5.html"}};
    for (const auto &[name, seite] : seiten)
        EXPECT_EQ(GrafikHilfeAdresse(QLatin1String(name)), Sprachtext(521) + QLatin1String(seite)) << name;
    // A button name outside the table gives an empty address instead of a default page.
    EXPECT_TRUE(GrafikHilfeAdresse(QStringLiteral("SpeedButton1")).isEmpty());

    WaehleStochastikseite(sBin, nullptr);
    auto *hilfe = G("TabSheet7", "SpeedButton117");
    hilfe->click();
    // Stops before geoeffnet[0] is read from an empty list, and shows that one click opens one
    // address.
    ASSERT_EQ(geoeffnet.size(), 1);
    EXPECT_EQ(geoeffnet[0], Sprachtext(521) + QStringLiteral("/stoch4.html"));
    EXPECT_TRUE(hilfe->toolTip().isEmpty());
    // The tree pages' buttons: "Baum" and "Urne".
    const std::tuple<int, const char *, const char *, const char *> baeume[] = {
        {sBaum, "TabSheet9", "SpeedButton114", "/stoch1.html"}, {sUrne, "TabSheet5", "SpeedButton140", "/stoch2.html"}};
    for (const auto &[nummer, seite, name, adresse] : baeume) {
        WaehleStochastikseite(nummer, nullptr);
        auto *k = G(seite, name);
        EXPECT_FALSE(Seite(seite)->isHidden()) << name;
        EXPECT_FALSE(k->text().trimmed().isEmpty()) << name;
        k->click();
        // The list keeps growing through the loop, so the newest entry belongs to this click. The
        // addresses differ from button to button, so a click without effect would leave the
        // previous address here and fail.
        EXPECT_EQ(geoeffnet.last(), Sprachtext(521) + QLatin1String(adresse)) << name;
        EXPECT_TRUE(k->toolTip().isEmpty()) << name;
    }
}

} // namespace
