// The eleven examples of the pages "Norm.", "Bin." and "Test": each loads in German and English
// with its record and labels, and from its button, menu entry and gallery number.
#include "distribution_fixture.h"

#include "document/document_globals.h"
#include "formula/function_object.h"
#include "functions/edit_colors.h"
#include "functions/example_library.h"
#include "shell/help_link.h"
#include "shell/services.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "stochastics/distribution_examples.h"
#include "stochastics/distribution_pages.h"
#include "stochastics/distribution_results.h"
#include "stochastics/page_switch.h"
#include "stochastics/stochastics_services.h"
#include "support/both_windows.h"
#include "shell/confirm_dialogs.h"
#include "windows/example_shows.h"
#include "windows/file_dialogs.h"
#include "windows/main_window.h"
#include "windows/module_tab_set.h"

#include <QAction>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Fixture with both windows open on the stochastics module. It keeps the document, the services,
// the confirmation question and the gallery table, all of them global, and restores them after
// each test.
class Verteilungsbeispiele : public Verteilungstest
{
protected:
    void SetUp() override
    {
        Verteilungstest::SetUp();
        m_dokument = Dokument;
        m_dienste = Dienste();
        m_frage = FrageBestaetigung;
        m_shows = Beispielshows();
        // Answers without a dialog. The member antwort is read when the question comes, so a test
        // can change it after SetUp.
        FrageBestaetigung = [this](const QString &) { return antwort; };
        SetzeInfoAnzeige([this](const QString &, const QString &text) { meldungen << text; });
        // The language is chosen before the windows are built, so their labels start in German.
        WaehleSprache(0);
        InstalliereStochastikDienste();
        ErzeugeBeideFenster(true);
        TrageBeispielgalerienEin();
        // The example library connects the entries of the example menu.
        ErzeugeBeispielmenue(*Form1);
        // Tab 2 is the module that the distribution pages belong to.
        Form1->TabSet1->setCurrentIndex(2);
        ASSERT_NE(Verteilungsseiten(), nullptr);
    }
    void TearDown() override
    {
        // The windows go first, while the services and the document they use are still in place.
        LoescheBeideFenster();
        WaehleSprache(0);
        SetzeInfoAnzeige(nullptr);
        SetzeAdressOeffner(nullptr);
        Beispielshows() = m_shows;
        FrageBestaetigung = m_frage;
        Dienste() = m_dienste;
        Dokument = m_dokument;
        Verteilungstest::TearDown();
    }

    static QString Feld(const char *name) { return Form1->findChild<QLineEdit *>(QLatin1String(name))->text(); }
    template <class T> static T *Element(const char *name) { return Form1->findChild<T *>(QLatin1String(name)); }

    int antwort = ModalJa;
    QStringList meldungen;

private:
    TDokument m_dokument;
    TDienste m_dienste;
    std::function<int(const QString &)> m_frage;
    TBeispielshows m_shows;
};

// One example: its handler name, gallery number, page, n and p, and what its labels and curve must
// show.
struct TFall
{
    const char *name;
    int galerie, seite, n;
    double p;
    int text4;          // text-table entry of the fourth label
    const char *text5;  // the fifth label with {sep} for the separator, or "" for an entry
    TColor kurve;
};

// The label values are rounded: n = 10 and p = 0.6 give sigma 1.549, shown as 1.5, while n = 100
// and p = 1/3 give mu 33.3 and sigma 4.71, shown as 33 and 4.7. Button9Click comes before
// Button8Click, following the gallery numbers.
const TFall kFaelle[] = {
    {"x1Click", 15, sNorm, 10, 0.6, 1687, "", 255},
    {"x2Click", 16, sNorm, 10, 0.6, 1687, "", 255},
    {"Button4Click", 17, sNorm, 10, 0.6, 1671, "µ=6 σ≈1{sep}5", 255},
    {"Button5Click", 18, sNorm, 50, 0.4, 1671, "µ=20 σ≈3{sep}5", 0xFF0000},
    {"Button6Click", 19, sNorm, 100, 1.0 / 3, 1671, "µ=33 σ≈4{sep}7", 0xFF0000},
    {"Button1Click", 20, sBin, 10, 0.6, 1474, "n=10 p=0{sep}6", 255},
    {"Button2Click", 21, sBin, 50, 0.4, 1474, "n=50 p=0{sep}4", 0xFF0000},
    {"Button3Click", 22, sBin, 100, 1.0 / 3, 1474, "n=100 p=1/3", 0xFF0000},
    {"Button7Click", 23, sTest, 50, 0.7, 1476, "n=50  H<t>0</t>: p≤0{sep}7", 0xFF0000},
    {"Button9Click", 24, sTest, 50, 1.0 / 3, 1476, "n=50  H<t>0</t>: p≥1/3", 0xFF0000},
    {"Button8Click", 25, sTest, 80, 2.0 / 3, 1476, "n=80  H<t>0</t>: p=2/3", 0xFF0000},
};

TEST_F(Verteilungsbeispiele, EveryExampleLoadsItsRecordAndLabelsInBothLanguages)
{
    for (int sprache : {0, 1}) {
        WaehleSprache(sprache);
        const QString sep = sprache == 0 ? QStringLiteral(",") : QStringLiteral(".");
        for (const TFall &f : kFaelle) {
            SCOPED_TRACE(std::string(f.name) + " language " + std::to_string(sprache));
            ASSERT_TRUE(LadeVerteilungsbeispiel(QLatin1String(f.name), nullptr));
            // A load that succeeds but reports something to the user counts as a failure too.
            EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
            const TBerDatenRecord &r = BerDaten[1];
            EXPECT_EQ(Graphik->merktags, f.galerie);
            EXPECT_EQ(Form1->TabSet1->currentIndex(), 2);
            EXPECT_EQ(Form1->PageControlStochU1->currentIndex(), f.seite);
            EXPECT_TRUE(r.aktuell);
            EXPECT_EQ(r.nBer, f.n);
            EXPECT_DOUBLE_EQ(r.pBer, f.p);
            EXPECT_EQ(r.PunktFarbe[6], 0xFF0000u);
            EXPECT_EQ(Funktionszeilen[1]->GibFarbe(), qint32(f.kurve));
            // Drawing is held back during the load. Both switches must be back afterwards, or the
            // graph would stay frozen.
            EXPECT_FALSE(Graphik->resizeoff);
            EXPECT_TRUE(ZeichnenErlaubt);
            const TBeschrift &b4 = Beschriftungen[4];
            // Only the beginning is compared, because the label may go on after the text-table
            // entry.
            EXPECT_TRUE(b4.Text.startsWith(Sprachtext(f.text4))) << b4.Text.toStdString();
            EXPECT_EQ(b4.Schrift.size, 10);
            EXPECT_EQ(b4.Schrift.style, fsBold);
            EXPECT_TRUE(b4.vorne);
            EXPECT_FALSE(b4.verschiebbar);
            // Rows with an empty text5 skip the check of the fifth label.
            if (*f.text5)
                EXPECT_EQ(Beschriftungen[5].Text, QString::fromUtf8(f.text5).replace(QStringLiteral("{sep}"), sep));
        }
    }
}

// An example of "Norm." writes mu and sigma into the edits of every window: both show the
// colour of a valid number, as they do when typed.
TEST_F(Verteilungsbeispiele, NormalExampleShowsMuAndSigmaValid)
{
    ASSERT_TRUE(LadeVerteilungsbeispiel(QStringLiteral("Button4Click"), nullptr));
    ASSERT_EQ(Form1->PageControlStochU1->currentIndex(), sNorm);
    // Counts the edits found. Without it the loops would pass even if no edit had the name.
    int gesehen = 0;
    for (QWidget *fenster : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Graphik)})
        for (const char *name : {"Edit51", "Edit52"})
            for (const QLineEdit *e : fenster->findChildren<QLineEdit *>(QLatin1String(name))) {
                ++gesehen;
                EXPECT_EQ(GibHintergrund(e), kHellgruen) << fenster->objectName().toStdString() << " " << name;
            }
    // Two names in two windows make at least four edits.
    EXPECT_GE(gesehen, 4);
}

TEST_F(Verteilungsbeispiele, BinomialButtonLabelsInTheLanguageOfTheMoment)
{
    // English comes first, so the German round shows that the texts are made at each click and not
    // kept from the one before.
    for (const auto &[sprache, titel, werte] : {std::tuple(1, "Binomial distribution", "n=10 p=0.6"),
                                                std::tuple(0, "Binomialverteilung", "n=10 p=0,6")}) {
        WaehleSprache(sprache);
        Element<QToolButton>("Button1")->click();
        EXPECT_EQ(Beschriftungen[4].Text, QLatin1String(titel));
        EXPECT_EQ(Beschriftungen[5].Text, QLatin1String(werte));
        EXPECT_EQ(BerDaten[1].nBer, 10);
    }
}

TEST_F(Verteilungsbeispiele, RefusedConfirmationChangesNothing)
{
    // Both sources of a yes are switched off, the window's flag and the fixture's answer.
    Form1->AntwortJa = false;
    antwort = ModalNein;
    // Planted values that no example would leave behind, so any partial load is noticed.
    Graphik->merktags = 3;
    Beschriftungen[1].Text = QStringLiteral("bleibt");
    const TBerDatenRecord vorher = BerDaten[1];
    EXPECT_FALSE(LadeVerteilungsbeispiel(QStringLiteral("Button9Click"), nullptr));
    EXPECT_EQ(Graphik->merktags, 3);
    EXPECT_EQ(Beschriftungen[1].Text, QStringLiteral("bleibt"));
    EXPECT_EQ(BerDaten[1], vorher);
    // A refusal must not leave the graph locked either.
    EXPECT_FALSE(Graphik->resizeoff);
}

TEST_F(Verteilungsbeispiele, LeftSidedExactTestShowsItsRegionAndLevel)
{
    Element<QToolButton>("Button9")->click();
    EXPECT_EQ(BerDaten[1].testart, 1);
    EXPECT_TRUE(Element<QRadioButton>("RadioButton4")->isChecked());
    // The hypothesis is p ≥ 1/3, so few hits speak against it and the region lies at the left end,
    // from 0 to 11. Its probability appears twice, as 0.0570 and as 5.70 %. The leading blanks
    // belong to the texts.
    EXPECT_EQ(Feld("Edit93"), QStringLiteral(" {0,...,11}"));
    EXPECT_EQ(Feld("Edit112"), QStringLiteral("0,0570"));
    EXPECT_EQ(Feld("Edit91"), QStringLiteral(" 5,70 %"));
}

// A test example, loaded first from another page and then a second time on the test page, draws
// both histograms, the β one of the alternative distribution among them, in the same colours:
// the colour records of the distribution and of its twin are those of the first load.
TEST_F(Verteilungsbeispiele, ATestExampleLoadedAgainKeepsItsHistogramColours)
{
    // The part of a record that decides how its histogram looks. The defaulted comparison covers
    // every member, so a field added here is compared without further code.
    struct TFarben
    {
        std::array<TColor, 6> histo{}, punkt{};
        THistoFarbArray stufen;
        int form = 0, muster = 0;
        bool aktuell = false, transparent = false;
        bool operator==(const TFarben &) const = default;
    };
    const auto farben = [](const TBerDatenRecord &r) {
        TFarben f;
        // The target counts from 0 and the record from 1, so histo[1] holds HistoFarbe[2]. The
        // target has room for six entries, and a longer source would write past its end.
        std::copy(r.HistoFarbe.begin(), r.HistoFarbe.end(), f.histo.begin());
        std::copy(r.PunktFarbe.begin(), r.PunktFarbe.end(), f.punkt.begin());
        f.stufen = r.HistoFarbArray;
        f.form = r.HistoForm;
        f.muster = r.HistoMuster;
        f.aktuell = r.aktuell;
        f.transparent = r.HistoTransparent;
        return f;
    };
    for (const char *knopf : {"Button7", "Button9", "Button8"}) {
        SCOPED_TRACE(knopf);
        Element<QToolButton>(knopf)->click();
        // Copies of the first load. References would change with the second click and compare
        // equal to themselves.
        const TFarben erst1 = farben(BerDaten[1]), erst4 = farben(BerDaten[4]);
        // The alternative distribution in the test page's colours (its second one: (0, 213, 213)).
        EXPECT_EQ(erst4.histo[1], 0xD5D500u);
        // This time the load starts from the test page itself, with the records already filled.
        Element<QToolButton>(knopf)->click();
        // Makes a failure readable. It leaves out the point colours and the transparency, so the
        // full comparison at the end of the loop is still needed.
        const auto text = [](const TFarben &f) {
            QStringList t;
            for (TColor c : f.histo)
                t << QString::number(c, 16);
            for (qint32 k : f.stufen)
                t << QString::number(k);
            return QStringLiteral("%1 form %2 muster %3 aktuell %4: ").arg(f.histo.size()).arg(f.form).arg(f.muster).arg(f.aktuell)
                   + t.join(QLatin1Char(' '));
        };
        EXPECT_EQ(text(farben(BerDaten[1])).toStdString(), text(erst1).toStdString());
        EXPECT_EQ(text(farben(BerDaten[4])).toStdString(), text(erst4).toStdString());
        EXPECT_TRUE(farben(BerDaten[1]) == erst1 && farben(BerDaten[4]) == erst4);
    }
}

TEST_F(Verteilungsbeispiele, ApproximationTestKeepsItsKindAndTwoSidedButton)
{
    Element<QToolButton>("Button8")->click();
    // Kind 3 is the two-sided test, as opposed to kind 1 for the left-sided one.
    EXPECT_EQ(BerDaten[1].testart, 3);
    EXPECT_EQ(BerDaten[4].HistoForm, 1);
    EXPECT_EQ(BerDaten[4].HistoFarbe[1], 0xFFFFu);
    EXPECT_TRUE(Element<QRadioButton>("RadioButton6")->isChecked());
    EXPECT_FALSE(Element<QRadioButton>("RadioButton4")->isChecked());
    EXPECT_FALSE(Element<QRadioButton>("RadioButton5")->isChecked());
    // Two-sided: both regions.
    EXPECT_FALSE(Feld("Edit93").isEmpty());
    EXPECT_FALSE(Feld("Edit92").isEmpty());
}

TEST_F(Verteilungsbeispiele, DeMoivreLaplaceExampleShowsTheApproximationPanel)
{
    Element<QToolButton>("Button2")->click();
    // The record keeps the chosen tab, and the tab bar must agree with it.
    EXPECT_EQ(BerDaten[1].Tabset3tabindex, 1);
    EXPECT_EQ(Element<QTabBar>("TabSet3")->currentIndex(), 1);
    EXPECT_EQ(Beschriftungen[6].Text, Sprachtext(1707));
    EXPECT_EQ(Beschriftungen[6].Schrift.color, 0xFF0000);
}

TEST_F(Verteilungsbeispiele, StandardNormalExampleDrawsItsAreasUnderTheAxes)
{
    Element<QToolButton>("SpeedButton213")->click();
    EXPECT_EQ(BerDaten[1].Normalmodus, 2);
    EXPECT_TRUE(BerDaten[1].summiertnorm);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(Flaechen[k].id, 1) << k;
    EXPECT_EQ(Ellipsen[16].j, 1);
    // The caption lies behind the areas, not in front of them.
    EXPECT_FALSE(Achsenbeschriftungen[4].vorne);
}

TEST_F(Verteilungsbeispiele, GalleryAndMenuEntriesRunTheirExample)
{
    // The order is that of the gallery: number 15 is entry 0 and number 25 entry 10.
    const char *reihe[] = {"x1Click", "x2Click", "Button4Click", "Button5Click", "Button6Click", "Button1Click",
                           "Button2Click", "Button3Click", "Button7Click", "Button9Click", "Button8Click"};
    for (int nummer = 15; nummer <= 25; ++nummer) {
        const TBeispiel *b = GibBeispiel(QLatin1String(reihe[nummer - 15]));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(GibGaleriePlatz(*b), std::pair(QStringLiteral("merktags"), nummer));
    }
    // A gallery step loads by its number.
    ASSERT_TRUE(Beispielshows().StochastikDaten[22]);
    Beispielshows().StochastikDaten[22](nullptr);
    EXPECT_EQ(BerDaten[1].nBer, 100);
    EXPECT_EQ(Graphik->merktags, 22);

    // Each n differs from the one before it, starting from the 100 loaded above, so an entry that
    // does nothing is noticed.
    const std::pair<const char *, int> eintraege[] = {{"n10p061", 10}, {"n50p041", 50}, {"N33471", 100}, {"s23", 80}};
    for (const auto &[name, n] : eintraege) {
        auto *a = Form1->findChild<QAction *>(QLatin1String(name));
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
        EXPECT_EQ(BerDaten[1].nBer, n) << name;
    }
}

TEST_F(Verteilungsbeispiele, FaultInAnExampleLetsTheGraphDrawAgainAndIsReported)
{
    // The text can be read as an example, and n=abc fails only on loading. The fault stands after
    // the line "sperre", so it strikes while drawing is held back.
    const QList<TBeispiel> kaputt = LiesBeispiele(QStringLiteral("[Kaputt]\nmodul 2\nsperre\nseite 3\nverteilung 1 n=abc\n"),
                                                  QStringLiteral("test"));
    ASSERT_EQ(kaputt.size(), 1);
    EXPECT_ANY_THROW(LadeBeispiel(kaputt.first(), nullptr));
    EXPECT_FALSE(Graphik->resizeoff);
    EXPECT_TRUE(ZeichnenErlaubt);
    // Through the buttons' loader the user is told.
    EXPECT_FALSE(LadeVerteilungsbeispiel(QStringLiteral("KeinBeispiel"), nullptr));
}

TEST_F(Verteilungsbeispiele, CaptionsToggleActsOnActiveDistributionsOnly)
{
    auto *knopf = Element<QToolButton>("SpeedButton199");
    ASSERT_NE(knopf, nullptr);
    // All captions on but no record active: the button then has nothing it may change.
    for (int i = 1; i <= 6; ++i) {
        BerDaten[i].aktuell = false;
        BerDaten[i].ZeigeBeschrift = true;
    }
    Graphik->merktags = 0;
    const TBerDatenarray vorher = BerDaten;
    // setChecked emits no clicked signal, so the handler is called by hand with the button as its
    // sender.
    knopf->setChecked(true);
    SpeedButton199Click(knopf);
    EXPECT_EQ(BerDaten, vorher);

    // One being updated is left alone too.
    BerDaten[3].aktuell = true;
    // An active record is skipped as long as this flag is set.
    BerDaten[3].aktualisiere = true;
    SpeedButton199Click(knopf);
    EXPECT_EQ(BerDaten[3].ZeigeBeschrift, true);
    // Makes record 3 inactive again, so that only record 2 takes part below.
    BerDaten[3] = vorher[3];

    BerDaten[2].aktuell = true;
    SpeedButton199Click(knopf);
    // A pressed button turns the captions off, a released one turns them on.
    EXPECT_FALSE(BerDaten[2].ZeigeBeschrift);
    knopf->setChecked(false);
    SpeedButton199Click(knopf);
    EXPECT_TRUE(BerDaten[2].ZeigeBeschrift);
}

TEST_F(Verteilungsbeispiele, TaskButtonsOpenTheirHelpPageInTheLanguageOfTheClick)
{
    QStringList geoeffnet;
    // Records the address instead of opening a browser.
    SetzeAdressOeffner([&geoeffnet](const QUrl &url) { geoeffnet << url.toString(); });
    auto *knopf = Element<QToolButton>("SpeedButton175");
    ASSERT_NE(knopf, nullptr);
    EXPECT_EQ(knopf->cursor().shape(), Qt::PointingHandCursor);
    knopf->click();
    // The button is not rebuilt after the switch, so it has to work out its address at the click.
    WaehleSprache(1);
    knopf->click();
    Element<QToolButton>("SpeedButton170")->click();
    ASSERT_EQ(geoeffnet.size(), 3);
    // The expected address comes from the text table in the language that was active at that
    // click, so the language is set again before each comparison.
    WaehleSprache(0);
    EXPECT_EQ(geoeffnet[0], Sprachtext(521) + QStringLiteral("/stoch4a.html"));
    WaehleSprache(1);
    EXPECT_EQ(geoeffnet[1], Sprachtext(521) + QStringLiteral("/stoch4a.html"));
    EXPECT_TRUE(geoeffnet[2].endsWith(QStringLiteral("/stoch5a.html")));
    EXPECT_TRUE(knopf->toolTip().isEmpty());
}

} // namespace
