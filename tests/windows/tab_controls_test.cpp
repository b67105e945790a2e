// The tab controls of the graph window that are containers with a tab bar inside take their
// tab texts from the labelling like plain tab bars.
#include "shell/control_texts.h"
#include "shell/form_labelling.h"
#include "shell/program_start.h"
#include "shell/settings_record.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"

#include <QGroupBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class Reitertexte : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        SetzeEinstellungsOrdner(temp.path() + QStringLiteral("/schulmathe"));
        SetzeInfoAnzeige([](const QString &, const QString &) {});
        Einstellungen = TEinstellungen();
        WaehleSprache(0);
        ErzeugeFormulare({});
        ASSERT_TRUE(Form1 && Graphik);
        Form1->SetzeSprachhaken(0);
        beschriften();
    }
    void TearDown() override
    {
        GibFormulareFrei();
        SetzeFunktionenFrisch();
        SetzeInfoAnzeige(nullptr);
        SetzeEinstellungsOrdner(QString());
    }
    QObject *Element(const char *name) { return Graphik->findChild<QObject *>(QLatin1String(name)); }

    QTemporaryDir temp;
};

TEST_F(Reitertexte, ContainerTabControlsTakeTheirTabTexts)
{
    const QString leer = QStringLiteral(" ");
    const struct
    {
        const char *name;
        int tab;
        QString text;
    } faelle[] = {
        {"TabControl3Gra", 0, Sprachtext(534)},
        {"TabControl3Gra", 4, Sprachtext(1876)},
        {"TabControlGeoGr", 1, Sprachtext(55) + QStringLiteral(" - ") + Sprachtext(578) + QStringLiteral(" II")},
        {"TabControl2", 2, Sprachtext(871)},
        {"troupbox6", 0, leer + Sprachtext(912) + leer},
        {"Troupbox7", 0, Sprachtext(1008)},
        {"Troupbox2_3D", 0, Sprachtext(1172)},
        {"TroupBox2_2", 0, Sprachtext(1172)},
    };
    for (const auto &f : faelle) {
        QObject *element = Element(f.name);
        ASSERT_TRUE(element) << f.name;
        EXPECT_GT(GibTabAnzahl(element), f.tab) << f.name;
        // The tab writer reaches the tab through the container.
        EXPECT_TRUE(SetzeTabText(element, f.tab, QStringLiteral("x"))) << f.name;
        beschriften();
        EXPECT_EQ(element->findChild<QTabBar *>()->tabText(f.tab), f.text) << f.name;
    }
}

TEST_F(Reitertexte, LogAxisPageTakesItsTabTextAndTabVisibility)
{
    QObject *seite = Element("TabLog");
    ASSERT_TRUE(seite);
    EXPECT_TRUE(HatSichtbarenText(seite));
    EXPECT_EQ(GibSichtbarenText(seite), Sprachtext(2087));
    EXPECT_EQ(GibSichtbarenText(Element("TabGitter")), Sprachtext(1587));
    auto *leiste = Graphik->Troupbox2->findChild<QTabBar *>();
    ASSERT_TRUE(leiste);
    SetzeReiterSichtbar(static_cast<QWidget *>(seite), false);
    EXPECT_FALSE(leiste->isTabVisible(1));
    EXPECT_TRUE(leiste->isTabVisible(0));
    SetzeReiterSichtbar(static_cast<QWidget *>(seite), true);
    EXPECT_TRUE(leiste->isTabVisible(1));
    // Laid out while hidden (the bar painted), shown again and asked once more to show, as the
    // module switch does: the tab takes its width back (a repeated call used to drop the
    // pending layout and leave it 0 wide).
    SetzeReiterSichtbar(static_cast<QWidget *>(seite), false);
    leiste->tabRect(0);
    SetzeReiterSichtbar(static_cast<QWidget *>(seite), true);
    SetzeReiterSichtbar(static_cast<QWidget *>(seite), true);
    EXPECT_GT(leiste->tabRect(1).width(), leiste->fontMetrics().horizontalAdvance(leiste->tabText(1)));
}

} // namespace
