// The 125 % interface: the docked width rules and switching back and forth without drift.
#include "support/both_windows.h"

#include "platform/fonts.h"
#include "shell/settings_record.h"
#include "shell/text_table.h"
#include "shell/services.h"
#include "windows/graph_window.h"
#include "windows/interface_scale.h"
#include "windows/main_window.h"

#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QStatusBar>
#include "windows/module_tab_set.h"

#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

#include <map>

namespace {

TEST(Oberflaechenskalierung, DockedWidthRulesAt125Percent)
{
    const QRect haupt(2, 2, 400, 700);
    struct
    {
        int arbeitsbreite, dpi, erwartet;
    } const faelle[] = {
        {1300, 96, 756}, {1301, 96, 756}, {1302, 96, 844}, {1369, 96, 844}, {1370, 96, 700},
        // above 105 dpi: the room right of the main window, at most 290 -> 707
        {1600, 120, 707}, {1000, 120, 1000 - (2 + 400 + 10)},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(BerechneGrafikbreiteGross(700, f.arbeitsbreite, f.dpi, 290, haupt), f.erwartet)
            << f.arbeitsbreite << " " << f.dpi;
}

TEST(Oberflaechenskalierung, MainWindowCornerByWorkArea)
{
    EXPECT_EQ(BerechneSkalierungsplatz(QRect(0, 0, 1300, 800), true, 600), QPoint(2, 2));
    EXPECT_EQ(BerechneSkalierungsplatz(QRect(0, 0, 1300, 800), false, 600), QPoint(20, 20));
    EXPECT_EQ(BerechneSkalierungsplatz(QRect(0, 0, 1300, 900), false, 600), QPoint(20, 50));
    EXPECT_EQ(BerechneSkalierungsplatz(QRect(0, 0, 1000, 900), false, 600), QPoint(2, 2));
    // a window higher than the work area allows starts at its top
    EXPECT_EQ(BerechneSkalierungsplatz(QRect(10, 10, 1300, 700), false, 690), QPoint(30, 11));
}

class Skalierung : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetzeEinstellungsOrdner(ordner.path());
        Einstellungen = TEinstellungen();
        WaehleSprache(0);
        LoadApplicationFonts();
        ErzeugeBeideFenster(true);
    }
    void TearDown() override
    {
        LoescheBeideFenster();
        SetzeEinstellungsOrdner(QString());
    }
    static std::map<QWidget *, QRect> Plaetze()
    {
        std::map<QWidget *, QRect> plaetze;
        for (QWidget *fenster : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Graphik)}) {
            plaetze[fenster] = QRect(fenster->pos(), fenster->size());
            for (QWidget *w : fenster->findChildren<QWidget *>())
                if (!w->isWindow())
                    plaetze[w] = w->geometry();
        }
        return plaetze;
    }
    QTemporaryDir ordner;
};

TEST_F(Skalierung, On1300PixelsTheDockedGraphWindowIs756Wide)
{
    const int weite = Graphik->weitegrafik;
    const QRect arbeit(0, 0, 1300, 1000);
    Vergroessere(true, arbeit, 96);
    EXPECT_TRUE(Graphik->gross);
    EXPECT_EQ(Graphik->width(), 756);
    EXPECT_EQ(Graphik->height(), Form1->height());
    EXPECT_EQ(Graphik->weitegrafik, int(std::lround(weite * 1.24)));
    EXPECT_EQ(Graphik->GroesserButton2->text(), QStringLiteral("125%"));
    EXPECT_TRUE(Form1->Anzeige1->isChecked());
    Vergroessere(false, arbeit, 96);
    EXPECT_EQ(Graphik->weitegrafik, weite);
    EXPECT_EQ(Graphik->width(), weite);
    EXPECT_EQ(Graphik->GroesserButton2->text(), QStringLiteral("100%"));
}

TEST_F(Skalierung, TenSwitchesBackAndForthMoveAndShrinkNothing)
{
    const QRect arbeit(0, 0, 1300, 1000);
    const int weite = Graphik->weitegrafik;
    // the first switch places the main window by the work area
    Vergroessere(true, arbeit, 96);
    Vergroessere(false, arbeit, 96);
    const std::map<QWidget *, QRect> vorher = Plaetze();
    const int schrift = Form1->font().pointSize();
    for (int i = 0; i < 10; ++i) {
        Vergroessere(true, arbeit, 96);
        Vergroessere(false, arbeit, 96);
    }
    EXPECT_EQ(Graphik->weitegrafik, weite);
    EXPECT_EQ(Form1->font().pointSize(), schrift);
    const std::map<QWidget *, QRect> nachher = Plaetze();
    int verschoben = 0;
    for (const auto &[w, r] : vorher) {
        const QRect n = nachher.at(w);
        const bool nah = std::abs(n.x() - r.x()) <= 1 && std::abs(n.y() - r.y()) <= 1
                         && std::abs(n.width() - r.width()) <= 1
                         && std::abs(n.height() - r.height()) <= 1;
        if (!nah && ++verschoben < 5)
            ADD_FAILURE() << w->objectName().toStdString() << " moved from " << r.x() << "," << r.y()
                          << " " << r.width() << "x" << r.height() << " to " << n.x() << ","
                          << n.y() << " " << n.width() << "x" << n.height();
    }
    EXPECT_EQ(verschoben, 0);
}

TEST_F(Skalierung, ScaleButtonsOfTheGraphWindowSwitchAndStoreTheOption)
{
    // the offscreen screen is too narrow for 125 %, which disables the buttons
    Graphik->GroesserButton->setEnabled(true);
    ASSERT_TRUE(Graphik->GroesserButton->isEnabled());
    ASSERT_TRUE(Graphik->GroesserButton->isCheckable());
    Graphik->GroesserButton->click();
    EXPECT_TRUE(Graphik->GroesserButton->isChecked());
    EXPECT_TRUE(Graphik->gross);
    EXPECT_EQ(Einstellungen.GrafikGross, 1);
    EXPECT_TRUE(Form1->GroesserButton->isChecked());
    Graphik->GroesserButton->setEnabled(true);
    Graphik->GroesserButton->click();
    EXPECT_FALSE(Graphik->gross);
    EXPECT_EQ(Einstellungen.GrafikGross, 0);
}

TEST_F(Skalierung, PresentationHidesTheMainWindowAndShowsTheModuleTabs)
{
    StartePraesentation(false);
    EXPECT_TRUE(Praesentationsmodus);
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_TRUE(Graphik->TabSet1->isVisible());
    auto *ende = Graphik->findChild<QToolButton *>(QStringLiteral("SpeedButton5"));
    ASSERT_TRUE(ende);
    EXPECT_TRUE(ende->isVisible());
    ende->click();
    EXPECT_FALSE(Praesentationsmodus);
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_FALSE(Graphik->TabSet1->isVisible());
    EXPECT_FALSE(ende->isVisible());
}

TEST_F(Skalierung, F11SwitchesToFullScreenAndTheGraphWindowBack)
{
    const TDienstErsatz<void(QObject *)> ein(&TDienste::SpeedButton5Click, StarteVollbild);
    const TDienstErsatz<void(QObject *)> aus(&TDienste::Graphik_SpeedButton5Click, BeendeVollbild);
    Graphik->fertiggewechselt = true;
    int taste = 0x7A;
    EXPECT_TRUE(Form1->FormKeyDown(Form1->Edit1, taste, TUmschaltung{}));
    EXPECT_TRUE(Praesentationsmodus);
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_TRUE(Graphik->isMaximized());
    EXPECT_TRUE(Graphik->fertiggewechselt);
    taste = 0x7A;
    EXPECT_TRUE(Graphik->FormKeyDown(Graphik->Edit3, taste, TUmschaltung{}));
    EXPECT_FALSE(Praesentationsmodus);
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_FALSE(Graphik->isMaximized());
}

TEST_F(Skalierung, PresentationStripHoldsTheButtonsThatEndItAndTheToolbarsComeBack)
{
    const TDienstErsatz<void(QObject *)> ein(&TDienste::SpeedButton5Click, StarteVollbild);
    QWidget *leisten[] = {Graphik->Troupbox1, Graphik->Troupbox2, Graphik->TabControl3Gra,
                          Graphik->TabLinks};
    std::map<QWidget *, QRect> gedockt;
    for (QWidget *w : leisten)
        gedockt[w] = w->geometry();
    auto *vollbild = Form1->findChild<QToolButton *>(QStringLiteral("SpeedButton5"));
    ASSERT_TRUE(vollbild);
    // The main window's "Vollbild" gives a frameless window with its own frame buttons, any
    // other caller a framed one with "Präsentation beenden".
    for (QObject *sender : {static_cast<QObject *>(vollbild), static_cast<QObject *>(nullptr)}) {
        SCOPED_TRACE(sender ? "frameless" : "framed");
        Rufe(Dienste().SpeedButton5Click, sender);
        ASSERT_TRUE(Praesentationsmodus);
        QFrame *leiste = Graphik->CoolBar2;
        ASSERT_TRUE(leiste->isVisible());
        EXPECT_EQ(leiste->geometry(), QRect(0, 0, Graphik->width(), leiste->height()));
        auto *ende = leiste->findChild<QToolButton *>(QStringLiteral("SpeedButton5"));
        auto *maxi = leiste->findChild<QToolButton *>(QStringLiteral("MaxiB"));
        ASSERT_TRUE(ende && maxi);
        EXPECT_EQ(maxi->toolTip(), QStringLiteral("(F11)"));
        EXPECT_EQ(ende->text(), QStringLiteral("Präsentation beenden"));
        const bool randlos = sender != nullptr;
        EXPECT_EQ(bool(Graphik->windowFlags() & Qt::FramelessWindowHint), randlos);
        EXPECT_EQ(ende->isVisible(), !randlos);
        for (QToolButton *k : {Graphik->ExitB, maxi, Graphik->MiniB})
            EXPECT_EQ(k->isVisible(), randlos) << k->objectName().toStdString();
        // Right-aligned: close, back, minimise from the right end, or the end button alone.
        EXPECT_EQ(Graphik->ExitB->geometry().right(), leiste->width() - 2);
        EXPECT_EQ(maxi->geometry().right() + 1, Graphik->ExitB->x());
        EXPECT_EQ(Graphik->MiniB->geometry().right() + 1, maxi->x());
        EXPECT_EQ(ende->geometry().right(), leiste->width() - 2);
        // The module tabs and the toolbars stand below the strip; nothing lies under the tabs.
        EXPECT_GE(Graphik->TabSet1->y(), leiste->height());
        EXPECT_EQ(Graphik->TabSet1->geometry().bottom() + 1, Graphik->StatusBar1->y());
        for (QWidget *w : leisten) {
            EXPECT_GE(w->y(), leiste->height()) << w->objectName().toStdString();
            EXPECT_GT(w->x(), Graphik->TabSet1->geometry().right()) << w->objectName().toStdString();
        }
        (randlos ? maxi : ende)->click();
        EXPECT_FALSE(Praesentationsmodus);
        EXPECT_FALSE(leiste->isVisible());
        EXPECT_TRUE(Form1->isVisible());
        for (QWidget *w : leisten)
            EXPECT_EQ(w->geometry().topLeft(), gedockt[w].topLeft()) << w->objectName().toStdString();
    }
}

TEST_F(Skalierung, MaximisingThroughTheFrameSwitchesTheLayout)
{
    Graphik->showMaximized();
    Graphik->GraphikResize(Graphik);
    EXPECT_FALSE(Graphik->windowstatewsnormal);
    EXPECT_TRUE(Praesentationsmodus);
    EXPECT_FALSE(Form1->isVisible());
    Graphik->showNormal();
    Graphik->GraphikResize(Graphik);
    EXPECT_TRUE(Graphik->windowstatewsnormal);
    EXPECT_FALSE(Praesentationsmodus);
    EXPECT_TRUE(Form1->isVisible());
}

} // namespace
