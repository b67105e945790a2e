/*
 * Clicks the help buttons of the stochastics pages and checks which address each one opens. SetUp
 * fills the texts from language list 0, puts in an address opener that only records, and then
 * creates both windows. The test walks a table of pages and buttons, and TearDown deletes the
 * windows before it puts the globals back.
 */
#include "stochastics/page_help.h"

#include "distribution_fixture.h"
#include "shell/help_link.h"
#include "shell/text_table.h"
#include "stochastics/distribution_pages.h"
#include "stochastics/page_switch.h"
#include "windows/module_tab_set.h"
#include "support/both_windows.h"

#include <QFrame>
#include <QScopeGuard>
#include <QToolButton>

namespace {

class HilfeTest : public Verteilungstest
{
protected:
    void SetUp() override
    {
        Verteilungstest::SetUp();
        m_texte = Sprachtexte;
        FuelleSprachtexte(LiesSprachliste(0));
        // The opener holds a pointer to this fixture, so TearDown has to replace it before the
        // fixture is destroyed.
        SetzeAdressOeffner([this](const QUrl &url) { geoeffnet.append(url.toString()); });
        ErzeugeBeideFenster(false);
        ASSERT_NE(Verteilungsseiten(), nullptr);
    }
    void TearDown() override
    {
        LoescheBeideFenster();
        SetzeAdressOeffner({});
        Sprachtexte = m_texte;
        Verteilungstest::TearDown();
    }

    QStringList geoeffnet;

private:
    std::array<QString, SprachtexteAnzahl> m_texte;
};

TEST_F(HilfeTest, EveryButtonShowsOnItsPageOpensItsAddressAndLeavesItsHint)
{
    const auto frage = FrageZuruecksetzen;
    // A click on a page tab asks the reset question; answering No lets the loop below run through
    // all pages.
    FrageZuruecksetzen = [](const QString &) { return false; };
    const auto zurueck = qScopeGuard([frage] { FrageZuruecksetzen = frage; });
    Form1->TabSet1->setCurrentIndex(2);
    struct TFall
    {
        const char *knopf;
        int seite;
        const char *suffix;
        const char *hinweis;
    };
    const TFall faelle[] = {
        {"SpeedButton149", sBaum, "/stoch1a.html", ""},
        {"SpeedButton262", sBaum, "/galerie12.html", ""},
        {"SpeedButton140", sUrne, "/stoch2a.html", ""},
        {"SpeedButton261", sUrne, "/galerie12.html#Urne", ""},
        {"SpeedButton263", sNorm, "/galerie12.html#Normalverteilung", "Galerie"},
        {"SpeedButton264", sBin, "/galerie12.html#Binomialverteilung", "Galerie"},
        {"SpeedButton265", sTest, "/galerie12.html#Testen", "Galerie"},
    };
    for (const TFall &f : faelle) {
        KlickeStochastikseite(f.seite);
        ASSERT_EQ(Form1->PageControlStochU1->currentIndex(), f.seite) << f.knopf;
        auto *b = Form1->PanelStoch->findChild<QToolButton *>(QLatin1String(f.knopf));
        ASSERT_NE(b, nullptr) << f.knopf;
        // isVisibleTo tells whether the button would show once Form1 is shown, so the window need
        // not be on the screen.
        EXPECT_TRUE(b->isVisibleTo(Form1)) << f.knopf;
        EXPECT_FALSE(b->text().isEmpty()) << f.knopf;
        // Text 521 is the common front part of the addresses, so the table holds only what follows
        // it.
        const QString adresse = Sprachtext(521) + QLatin1String(f.suffix);
        EXPECT_EQ(HilfeAdresse(QLatin1String(f.knopf)), adresse) << f.knopf;
        b->click();
        ASSERT_FALSE(geoeffnet.isEmpty()) << f.knopf;
        EXPECT_EQ(geoeffnet.last(), adresse) << f.knopf;
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(f.hinweis)) << f.knopf;
    }
    // Seven cases, seven addresses: a button that opened its address twice would be noticed here.
    EXPECT_EQ(geoeffnet.size(), 7);
    EXPECT_TRUE(HilfeAdresse(QStringLiteral("SpeedButton1")).isEmpty());
}

} // namespace
