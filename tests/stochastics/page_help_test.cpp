#include "stochastics/page_help.h"

#include "distribution_fixture.h"
#include "shell/help_link.h"
#include "shell/text_table.h"
#include "stochastics/distribution_pages.h"
#include "support/both_windows.h"

#include <QFrame>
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

TEST_F(HilfeTest, EveryButtonOpensAWebAddressUnderTheHelpBase)
{
    for (const char *name : {"SpeedButton149", "SpeedButton262", "SpeedButton140", "SpeedButton261",
                             "SpeedButton263", "SpeedButton264", "SpeedButton265"}) {
        const QString adresse = HilfeAdresse(QLatin1String(name));
        EXPECT_TRUE(adresse.startsWith(Sprachtext(521) + QLatin1Char('/'))) << name;
        EXPECT_TRUE(IstWebAdresse(adresse)) << name;
        EXPECT_NE(Form1->PanelStoch->findChild<QToolButton *>(QLatin1String(name)), nullptr) << name;
    }
    EXPECT_TRUE(HilfeAdresse(QStringLiteral("SpeedButton1")).isEmpty());
}

TEST_F(HilfeTest, GalleryButtonOpensItsPageAndKeepsItsHint)
{
    auto *b = Form1->PanelStoch->findChild<QToolButton *>(QStringLiteral("SpeedButton264"));
    ASSERT_NE(b, nullptr);
    b->click();
    ASSERT_EQ(geoeffnet.size(), 1);
    EXPECT_EQ(geoeffnet[0], Sprachtext(521) + QStringLiteral("/galerie12.html#Binomialverteilung"));
    EXPECT_EQ(b->toolTip(), QStringLiteral("Galerie"));
    auto *aufgabe = Form1->PanelStoch->findChild<QToolButton *>(QStringLiteral("SpeedButton149"));
    HilfeKnopfClick(aufgabe);
    EXPECT_EQ(geoeffnet.last(), Sprachtext(521) + QStringLiteral("/stoch1a.html"));
    EXPECT_TRUE(aufgabe->toolTip().isEmpty());
}

} // namespace
