// The 125 % interface: the docked width rules and switching back and forth without drift.
#include "support/both_windows.h"

#include "platform/fonts.h"
#include "shell/program_start.h"
#include "shell/settings_record.h"
#include "shell/text_table.h"
#include "shell/services.h"
#include "windows/graph_window.h"
#include "windows/interface_scale.h"
#include "windows/main_window.h"
#include "windows/module.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include "windows/module_tab_set.h"
#include "windows/paint_box.h"

#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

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

// At 125 % two pixels in; back at 100 % where a start at 100 % puts the window (on the whole of a
// 1600 x 1000 screen its top left corner, not 20 right and 50 down).
TEST(Oberflaechenskalierung, MainWindowCornerByWorkArea)
{
    EXPECT_EQ(BerechneSkalierungsplatz(QRect(0, 0, 1300, 800), true, 96, 600), QPoint(2, 2));
    // a window higher than the work area allows starts at its top
    EXPECT_EQ(BerechneSkalierungsplatz(QRect(10, 10, 1300, 700), true, 96, 690), QPoint(12, 11));
    EXPECT_EQ(BerechneSkalierungsplatz(QRect(0, 0, 1600, 1000), false, 96, 753), QPoint(0, 0));
    EXPECT_EQ(BerechneSkalierungsplatz(QRect(0, 0, 1300, 900), false, 96, 600), QPoint(20, 50));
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
        Praesentationsmodus = false;
        SetzeEinstellungsOrdner(QString());
    }
    static std::map<QWidget *, QRect> Plaetze()
    {
        std::map<QWidget *, QRect> plaetze;
        for (QWidget *fenster : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Graphik)}) {
            plaetze[fenster] = QRect(fenster->pos(), fenster->size());
            for (QWidget *w : fenster->findChildren<QWidget *>())
                if (!w->isWindow() && w->isVisible())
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
    // The places before the first switch; the switch places the main window by the work area
    // and docks the graph window beside it, so of the two windows only their sizes count.
    std::map<QWidget *, QRect> vorher = Plaetze();
    const int schrift = Form1->font().pointSize();
    for (int i = 0; i < 10; ++i) {
        Vergroessere(true, arbeit, 96);
        Vergroessere(false, arbeit, 96);
    }
    EXPECT_EQ(Graphik->weitegrafik, weite);
    EXPECT_EQ(Form1->font().pointSize(), schrift);
    std::map<QWidget *, QRect> nachher = Plaetze();
    for (QWidget *fenster : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Graphik)})
        for (auto *plaetze : {&vorher, &nachher})
            (*plaetze)[fenster].moveTo(0, 0);
    int verschoben = 0;
    for (const auto &[w, r] : vorher) {
        const QRect n = nachher.count(w) ? nachher.at(w) : QRect();
        if (n != r && ++verschoben < 10)
            ADD_FAILURE() << w->metaObject()->className() << " " << w->objectName().toStdString() << " in "
                          << (w->parentWidget() ? w->parentWidget()->objectName().toStdString() : std::string())
                          << " moved from " << r.x() << "," << r.y()
                          << " " << r.width() << "x" << r.height() << " to " << n.x() << ","
                          << n.y() << " " << n.width() << "x" << n.height();
    }
    EXPECT_EQ(verschoben, 0);
}

// The dialogs of the program take the scale with the two windows and come back exactly.
TEST_F(Skalierung, DialogsTakeTheScaleAndComeBackExactly)
{
    const QRect arbeit(0, 0, 1300, 1000);
    QDialog dialog;
    dialog.resize(300, 200);
    auto *knopf = new QToolButton(&dialog);
    knopf->setGeometry(10, 20, 50, 22);
    int vorschau = 0;
    const TDienstErsatz<void()> refit(&TDienste::PasseVorschaugroessenAn, [&] { ++vorschau; });
    Vergroessere(true, arbeit, 96);
    EXPECT_EQ(vorschau, 1) << "the fractal previews take the new boxes";
    EXPECT_EQ(dialog.size(), QSize(372, 248));
    EXPECT_EQ(knopf->geometry(), QRect(12, 25, 62, 27));
    Vergroessere(false, arbeit, 96);
    EXPECT_EQ(dialog.size(), QSize(300, 200));
    EXPECT_EQ(knopf->geometry(), QRect(10, 20, 50, 22));
}

// A control a builder places while 125 % is on, also at the place it has (its own geometry),
// takes the scaled place, and the switch back gives the place it was given.
TEST_F(Skalierung, AControlPlacedAt125PercentComesBackToItsDesignPlace)
{
    const QRect arbeit(0, 0, 1300, 1000);
    Vergroessere(true, arbeit, 96);
    auto *neu = new QToolButton(Graphik);
    auto *eigen = new QToolButton(Graphik);
    SetzeEntwurfsplatz(neu, QRect(10, 20, 50, 22));
    eigen->setGeometry(10, 20, 50, 22);
    SetzeEntwurfsplatz(eigen, eigen->geometry());
    for (QToolButton *k : {neu, eigen})
        EXPECT_EQ(k->geometry(), QRect(12, 25, 62, 27));
    Vergroessere(false, arbeit, 96);
    for (QToolButton *k : {neu, eigen})
        EXPECT_EQ(k->geometry(), QRect(10, 20, 50, 22));
    delete neu;
    delete eigen;
}

// A dialog of fixed size grows with its controls (a fixed-size button too), one created and
// shown while 125 % is on takes the scale when it shows, and switching back gives exactly the
// sizes from before.
TEST_F(Skalierung, FixedSizeDialogsAndDialogsShownLaterTakeTheScale)
{
    const QRect arbeit(0, 0, 1300, 1000);
    const auto baue = [](QDialog &d) {
        d.setFixedSize(300, 200);
        auto *knopf = new QToolButton(&d);
        knopf->setObjectName(QStringLiteral("Knopf"));
        knopf->setGeometry(10, 160, 50, 30);
        knopf->setFixedWidth(50);
        return knopf;
    };
    QDialog fest;
    QToolButton *knopf = baue(fest);
    Vergroessere(true, arbeit, 96);
    EXPECT_EQ(fest.size(), QSize(372, 248));
    EXPECT_EQ(fest.minimumSize(), fest.maximumSize());
    EXPECT_EQ(knopf->geometry(), QRect(12, 198, 62, 38));
    EXPECT_TRUE(fest.rect().contains(knopf->geometry()));
    // Created now: it grows when it shows, once.
    QDialog spaeter;
    QToolButton *zweiter = baue(spaeter);
    spaeter.show();
    EXPECT_EQ(spaeter.size(), QSize(372, 248));
    EXPECT_EQ(zweiter->geometry(), QRect(12, 198, 62, 38));
    spaeter.hide();
    spaeter.show();
    EXPECT_EQ(spaeter.size(), QSize(372, 248));
    Vergroessere(false, arbeit, 96);
    for (QDialog *d : {&fest, &spaeter}) {
        EXPECT_EQ(d->size(), QSize(300, 200));
        EXPECT_EQ(d->minimumSize(), QSize(300, 200));
        EXPECT_EQ(d->maximumSize(), QSize(300, 200));
        EXPECT_EQ(d->findChild<QToolButton *>(QStringLiteral("Knopf"))->geometry(), QRect(10, 160, 50, 30));
    }
    // Shown again at 100 %, it stays as it is.
    spaeter.hide();
    spaeter.show();
    EXPECT_EQ(spaeter.size(), QSize(300, 200));
}

// A window is moved into the work area as little as it can; one larger than it starts at its
// left or top edge.
TEST(Fensterplatz, InsideTheWorkArea)
{
    const QRect arbeit(0, 0, 1600, 1000);
    struct
    {
        QRect rahmen;
        QPoint erwartet;
    } const faelle[] = {
        {{100, 100, 400, 300}, {100, 100}},    // inside: stays
        {{-11, 200, 400, 300}, {0, 200}},      // the data dialog left of the screen
        {{300, -30, 400, 300}, {300, 0}},      // the fractal info table above it
        {{1400, 900, 400, 300}, {1200, 700}},  // beyond the lower right corner
        {{50, 50, 1700, 1100}, {0, 0}},        // larger than the work area
    };
    for (const auto &f : faelle)
        EXPECT_EQ(BerechneFensterplatz(f.rahmen, arbeit), f.erwartet) << f.rahmen.x() << "," << f.rahmen.y();
    EXPECT_EQ(BerechneFensterplatz(QRect(0, 0, 100, 100), QRect(20, 30, 500, 500)), QPoint(20, 30));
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
        StarteVollbild(sender);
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

// The window system maximises and restores a window through its frame, its title bar (double
// click) or its keys; the program sees only the change of the window state.
TEST_F(Skalierung, MaximisingThroughTheFrameSwitchesTheLayout)
{
    const QPoint gedockt = Graphik->Troupbox1->pos();
    const QSize groesse = Graphik->size();
    for (const bool ueberZustand : {false, true}) {
        SCOPED_TRACE(ueberZustand ? "setWindowState" : "showMaximized");
        if (ueberZustand) {
            // As under X11: the window system sends the screen's size before the new state.
            Graphik->resize(Graphik->screen()->availableGeometry().size());
            Graphik->setWindowState(Qt::WindowMaximized);
        } else
            Graphik->showMaximized();
        EXPECT_FALSE(Graphik->windowstatewsnormal);
        EXPECT_TRUE(Praesentationsmodus);
        EXPECT_FALSE(Form1->isVisible());
        EXPECT_TRUE(Graphik->TabSet1->isVisible());
        EXPECT_TRUE(Graphik->CoolBar2->isVisible());
        EXPECT_FALSE(Form1->findChild<QAction *>(QStringLiteral("ZeigeHauptmenuleiste1"))->isEnabled());
        if (ueberZustand)
            Graphik->setWindowState(Qt::WindowNoState);
        else
            Graphik->showNormal();
        EXPECT_TRUE(Graphik->windowstatewsnormal);
        EXPECT_FALSE(Praesentationsmodus);
        EXPECT_TRUE(Form1->isVisible());
        EXPECT_FALSE(Graphik->TabSet1->isVisible());
        EXPECT_FALSE(Graphik->CoolBar2->isVisible());
        EXPECT_EQ(Graphik->Troupbox1->pos(), gedockt);
        EXPECT_EQ(Graphik->size(), groesse);
        EXPECT_TRUE(Form1->findChild<QAction *>(QStringLiteral("ZeigeHauptmenuleiste1"))->isEnabled());
    }
}

// A Reset answered in full screen restores the graph window without "Präsentation beenden": the
// borderless presentation ends with it, and the window docks with its frame and title bar again.
TEST_F(Skalierung, ARestoreOutsideTheEndButtonGivesTheFrameBack)
{
    Graphik->fertiggewechselt = true;
    StarteVollbild(Form1->findChild<QToolButton *>(QStringLiteral("SpeedButton5")));
    ASSERT_TRUE(Graphik->windowFlags() & Qt::FramelessWindowHint);
    ASSERT_TRUE(Graphik->isMaximized());
    // What the Reset does to the graph window's state.
    Graphik->setWindowState(Qt::WindowNoState);
    Graphik->GraphikResize(Graphik);
    QCoreApplication::processEvents();
    EXPECT_FALSE(Graphik->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(Graphik->isVisible());
    EXPECT_FALSE(Graphik->isMaximized());
    EXPECT_TRUE(Form1->isVisible());
    Praesentationsmodus = false;
}

// Maximising the main window (its button or a double click on its title bar) starts the
// presentation with a framed graph window; the main window itself never stays maximised.
TEST_F(Skalierung, MaximisingTheMainWindowStartsThePresentation)
{
    Form1->showMaximized();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Praesentationsmodus);
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_FALSE(Form1->isMaximized());
    EXPECT_TRUE(Graphik->isMaximized());
    EXPECT_FALSE(Graphik->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(Graphik->fertiggewechselt);
    auto *ende = Graphik->CoolBar2->findChild<QToolButton *>(QStringLiteral("SpeedButton5"));
    ASSERT_TRUE(ende);
    EXPECT_TRUE(ende->isVisible());
    ende->click();
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_FALSE(Form1->isMaximized());
    EXPECT_FALSE(Graphik->isMaximized());
}

TEST_F(Skalierung, MinimisingOneWindowTakesTheOtherAlong)
{
    Graphik->showMinimized();
    EXPECT_TRUE(Form1->isMinimized());
    EXPECT_FALSE(Praesentationsmodus);
    Form1->showNormal();
    EXPECT_FALSE(Graphik->isMinimized());
    EXPECT_FALSE(Praesentationsmodus);
    EXPECT_TRUE(Graphik->windowstatewsnormal);
}

// Nothing in the strip lies on another button, at any window width, framed or frameless.
TEST_F(Skalierung, PresentationStripButtonsNeverOverlap)
{
    OrdnePraesentationsleisteAn(*Graphik); // makes the strip's own buttons
    QFrame *leiste = Graphik->CoolBar2;
    // Every button of the strip shown, as the widest module has them.
    for (QToolButton *k : leiste->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly))
        k->show();
    for (const bool randlos : {false, true}) {
        Graphik->setWindowFlag(Qt::FramelessWindowHint, randlos);
        for (const int breite : {1600, 1009, 900, 640, 300}) {
            SCOPED_TRACE(QStringLiteral("%1 px %2").arg(breite).arg(randlos ? "frameless" : "framed").toStdString());
            Graphik->resize(breite, Graphik->height());
            OrdnePraesentationsleisteAn(*Graphik);
            EXPECT_EQ(leiste->width(), breite);
            std::vector<QToolButton *> knoepfe;
            for (QToolButton *k : leiste->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly))
                if (!k->isHidden())
                    knoepfe.push_back(k);
            ASSERT_GE(knoepfe.size(), 14u);
            for (QToolButton *k : knoepfe) {
                EXPECT_TRUE(leiste->rect().contains(k->geometry())) << k->objectName().toStdString();
                for (QToolButton *l : knoepfe)
                    if (k != l && k->geometry().intersects(l->geometry()))
                        ADD_FAILURE() << k->objectName().toStdString() << " lies on "
                                      << l->objectName().toStdString();
            }
            // The buttons that end the presentation stay at the right end of the first row.
            QToolButton *rechts = randlos ? Graphik->ExitB
                                          : leiste->findChild<QToolButton *>(QStringLiteral("SpeedButton5"));
            EXPECT_EQ(rechts->geometry().right(), breite - 2);
            EXPECT_LT(rechts->y(), 27);
            if (breite >= 1600) {
                EXPECT_EQ(leiste->height(), 27);
            }
            if (breite <= 640) {
                EXPECT_GT(leiste->height(), 27);
            }
        }
    }
    Graphik->setWindowFlag(Qt::FramelessWindowHint, false);
}

// Stand-ins for the program's tool windows, registered under their names for one test.
class TErsatzformulare
{
public:
    explicit TErsatzformulare(std::initializer_list<const char *> namen)
    {
        for (const char *name : namen) {
            const QString n = QLatin1String(name);
            vorher.push_back({n, GibFormular(n)});
            fenster.push_back(std::make_unique<QWidget>());
            fenster.back()->resize(120, 60);
            MeldeFormularAn(n, fenster.back().get());
        }
    }
    ~TErsatzformulare()
    {
        for (const auto &[name, form] : vorher)
            MeldeFormularAn(name, form);
    }
    QWidget *operator[](std::size_t i) const { return fenster[i].get(); }

private:
    std::vector<std::pair<QString, QWidget *>> vorher;
    std::vector<std::unique_ptr<QWidget>> fenster;
};

// The presentation shows the graph window's copy of the current module's input tabs, makes the
// tables see-through and takes the tool windows along with the toolbar they belong to; the
// docked layout undoes all of it.
TEST_F(Skalierung, PresentationShowsTheModulePagesAndTakesTheToolWindowsAlong)
{
    const TErsatzformulare formulare{"Form2", "Form23", "Form36", "EinheitXDlg", "TraceParam"};
    QWidget *einheitX = formulare[3];
    QWidget *trace = formulare[4];
    const auto abstand = [](QWidget *fenster, QWidget *leiste) {
        return fenster->pos() - leiste->mapToGlobal(QPoint(0, 0));
    };
    struct
    {
        int modul;
        QWidget *seite;
    } const faelle[] = {
        {mFunktionen, Graphik->TabControl3Gra}, {mRaummodul, Graphik->PageControl1_2},
        {mStochastik, Graphik->PageControlStochGra}, {mDaten, Graphik->PageControl1},
        {mGeometrie, Graphik->TabControlGeoGr}, {m3DGeometrie, Graphik->TabControlGeoGr},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.modul);
        Form1->TabSet1->setCurrentIndex(f.modul);
        einheitX->move(GibEinheitXPlatz(*Graphik));
        const QPoint einheitAbstand = abstand(einheitX, Graphik->Troupbox1);
        StartePraesentation(false);
        ASSERT_TRUE(Praesentationsmodus);
        for (QWidget *seite : {Graphik->TabControl3Gra, Graphik->PageControl1_2,
                               Graphik->PageControlStochGra, Graphik->PageControl1,
                               Graphik->TabControlGeoGr})
            EXPECT_EQ(seite->isVisible(), seite == f.seite) << seite->objectName().toStdString();
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(formulare[i]->windowOpacity(), 220 / 255.0, 0.01);
        EXPECT_EQ(abstand(einheitX, Graphik->Troupbox1), einheitAbstand);
        EXPECT_EQ(trace->pos(), Graphik->Troupbox2->mapToGlobal(QPoint(
                                    Graphik->Troupbox2->width() - trace->width(), Graphik->Troupbox2->height())));
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        BeendePraesentation();
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_FALSE(f.seite->isVisible());
        EXPECT_DOUBLE_EQ(formulare[0]->windowOpacity(), 1.0);
        EXPECT_EQ(abstand(einheitX, Graphik->Troupbox1), einheitAbstand);
    }
}

// Switching the interface scale during a presentation, leaving it and switching back puts the
// toolbar rows where they were.
TEST_F(Skalierung, ScaleSwitchDuringThePresentationLeavesTheDockedLayoutIntact)
{
    const QRect arbeit(0, 0, 1300, 1000);
    const QRect vorher = Graphik->Troupbox1->geometry();
    const int weite = Graphik->weitegrafik;
    StartePraesentation(false);
    Vergroessere(true, arbeit, 96);
    EXPECT_GE(Graphik->Troupbox1->y(), Graphik->CoolBar2->height());
    EXPECT_GE(Graphik->TabSet1->y(), Graphik->CoolBar2->height());
    // The status bar stays at the bottom and the drawing area above it.
    EXPECT_EQ(Graphik->StatusBar1->geometry().bottom(), Graphik->height() - 1);
    EXPECT_LE(Graphik->PaintBox1->geometry().bottom(), Graphik->StatusBar1->y());
    EXPECT_EQ(Graphik->TabSet1->geometry().bottom() + 1, Graphik->StatusBar1->y());
    BeendePraesentation();
    // The docked width a switch made docked gives on a work area 1300 pixels wide.
    EXPECT_EQ(Graphik->width(), 756);
    Vergroessere(false, arbeit, 96);
    const QRect nachher = Graphik->Troupbox1->geometry();
    EXPECT_LE(std::abs(nachher.x() - vorher.x()), 1);
    EXPECT_LE(std::abs(nachher.y() - vorher.y()), 1);
    EXPECT_EQ(Graphik->weitegrafik, weite);
}

// "Zeige Hauptmenuleiste": the menu bar above the main window's controls, which keep their
// room, and the choice in byte 84 of the settings file; the item in the bar takes it away.
TEST_F(Skalierung, MenuBarSwitchAttachesTheBarAndStoresTheChoice)
{
    auto *eins = Form1->findChild<QAction *>(QStringLiteral("ZeigeHauptmenuleiste1"));
    auto *zwei = Form1->findChild<QAction *>(QStringLiteral("ZeigeHauptmenuleiste2"));
    ASSERT_TRUE(eins && zwei);
    EXPECT_TRUE(Form1->PopupMenuEinstell->actions().contains(eins));
    EXPECT_TRUE(Form1->Einstellungen1->actions().contains(zwei));
    const QRect leiste1 = Form1->CoolBar1->geometry();
    const int hoehe = Form1->height();
    const auto byte84 = [] {
        QFile datei(EinstellungsPfad(EinstellungsDateiName));
        if (!datei.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray inhalt = datei.readAll();
        return inhalt.size() > 84 ? int(inhalt[84]) : -1;
    };
    eins->trigger();
    EXPECT_TRUE(eins->isChecked());
    ASSERT_EQ(Form1->MainMenu->parentWidget(), Form1);
    EXPECT_TRUE(Form1->MainMenu->isVisible());
    const int balken = Form1->MainMenu->height();
    EXPECT_GT(balken, 0);
    EXPECT_EQ(Form1->CoolBar1->geometry(), leiste1.translated(0, balken));
    EXPECT_EQ(Form1->height(), hoehe + balken);
    EXPECT_EQ(Graphik->height(), Form1->height());
    EXPECT_EQ(Einstellungen.Menueleiste, 1);
    EXPECT_EQ(byte84(), 1);
    zwei->trigger();
    EXPECT_TRUE(zwei->isChecked());
    EXPECT_FALSE(eins->isChecked());
    EXPECT_NE(Form1->MainMenu->parentWidget(), Form1);
    EXPECT_EQ(Form1->CoolBar1->geometry(), leiste1);
    EXPECT_EQ(Form1->height(), hoehe);
    EXPECT_EQ(byte84(), 0);
}

// The fractal preview is drawn again into the picture of the layout shown: the graph window's
// while the presentation lasts (windowstatewsnormal off), the main window's after it; once the
// switch has returned (a click given meanwhile on "Stopp" reaches the stop where it shows).
TEST_F(Skalierung, FractalPreviewIsDrawnAgainForTheLayoutShown)
{
    std::vector<bool> gedockt;
    const TDienstErsatz<void()> vorschau(&TDienste::EinmalZeichnen, [&gedockt] {
        EXPECT_TRUE(Form1->boxzeichnen);
        gedockt.push_back(Graphik->windowstatewsnormal);
    });
    StartePraesentation(false);
    BeendePraesentation();
    QCoreApplication::processEvents();
    EXPECT_TRUE(gedockt.empty()) << "no preview outside the fractal module";
    Form1->TabSet1->setCurrentIndex(mFraktale);
    Form1->boxzeichnen = false;
    StartePraesentation(false);
    EXPECT_TRUE(gedockt.empty()) << "drawn inside the switch";
    QCoreApplication::processEvents();
    EXPECT_EQ(gedockt, std::vector<bool>{false});
    Form1->boxzeichnen = false;
    BeendePraesentation();
    QCoreApplication::processEvents();
    EXPECT_EQ(gedockt, (std::vector<bool>{false, true}));
    // The same when the window system maximises and restores the window.
    gedockt.clear();
    Graphik->showMaximized();
    QCoreApplication::processEvents();
    EXPECT_EQ(gedockt, std::vector<bool>{false});
    gedockt.clear();
    Graphik->showNormal();
    QCoreApplication::processEvents();
    ASSERT_FALSE(gedockt.empty());
    EXPECT_TRUE(gedockt.back());
}

// At 125 % the main window's button strip still shows "Tipps" and "Vollbild" at its right end,
// inside the strip and on no other button.
TEST_F(Skalierung, MainWindowStripKeepsItsButtonsAt125Percent)
{
    for (const bool gross : {true, false}) {
        SCOPED_TRACE(gross ? "125 %" : "100 %");
        Vergroessere(gross, QRect(0, 0, 1300, 1000), 96);
        QFrame *leiste = Form1->CoolBar1;
        std::vector<QToolButton *> knoepfe;
        for (QToolButton *k : leiste->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly))
            if (!k->isHidden())
                knoepfe.push_back(k);
        auto *vollbild = leiste->findChild<QToolButton *>(QStringLiteral("SpeedButton5"));
        for (QToolButton *k : {Form1->BlasenButton, vollbild}) {
            ASSERT_TRUE(k);
            EXPECT_TRUE(k->isVisible()) << k->objectName().toStdString();
        }
        for (QToolButton *k : knoepfe) {
            EXPECT_TRUE(leiste->rect().contains(k->geometry())) << k->objectName().toStdString();
            for (QToolButton *l : knoepfe)
                if (k < l && k->geometry().intersects(l->geometry()))
                    ADD_FAILURE() << k->objectName().toStdString() << " lies on "
                                  << l->objectName().toStdString();
        }
    }
}

// A module that hides buttons of the strip during a presentation leaves no gap: the buttons
// after it close up, and come back when it shows again.
TEST_F(Skalierung, PresentationStripClosesUpAroundHiddenButtons)
{
    StartePraesentation(false);
    ASSERT_TRUE(Praesentationsmodus);
    for (QToolButton *k : {Graphik->SpeedButton7, Graphik->SpeedButton9})
        k->show();
    const QPoint editor = Graphik->SpeedButton7->pos();
    const QPoint flaechen = Graphik->SpeedButton9->pos();
    Graphik->SpeedButton7->hide();
    EXPECT_EQ(Graphik->SpeedButton9->pos(), editor);
    Graphik->SpeedButton7->show();
    EXPECT_EQ(Graphik->SpeedButton7->pos(), editor);
    EXPECT_EQ(Graphik->SpeedButton9->pos(), flaechen);
}

// Leaving the presentation stops the 3D rotation and hides the floating 3D windows; the colour
// window's settings go back to the main window only when it was open.
TEST_F(Skalierung, LeavingThePresentationTakesTheFloatingSpaceWindowsAway)
{
    const TErsatzformulare formulare{"GleiRot", "FarbRot"};
    auto *drehen = new QToolButton(Graphik);
    drehen->setObjectName(QStringLiteral("Rot3DB"));
    drehen->setCheckable(true);
    for (const bool farbenOffen : {false, true}) {
        SCOPED_TRACE(farbenOffen);
        int uebertragen = 0;
        const TDienstErsatz<void()> zaehler(&TDienste::uebertragePlot3dSpeicher2,
                                            [&uebertragen] { ++uebertragen; });
        StartePraesentation(false);
        formulare[0]->show();
        formulare[1]->setVisible(farbenOffen);
        drehen->setChecked(true);
        BeendePraesentation();
        EXPECT_FALSE(formulare[0]->isVisible());
        EXPECT_FALSE(formulare[1]->isVisible());
        EXPECT_FALSE(drehen->isChecked());
        EXPECT_EQ(uebertragen, farbenOffen ? 1 : 0);
    }
}

// Where a window placed at `platz` shows: inside its screen's work area.
QPoint ImArbeitsbereich(QWidget *fenster, const QPoint &platz)
{
    return BerechneFensterplatz(QRect(platz, fenster->frameGeometry().size()),
                                fenster->screen()->availableGeometry());
}

// A scale switch scales the formula help, the symbol keypad and the fractals' third-parameter
// window; the shown ones open again at their controls (inside the work area), a hidden one
// stays hidden.
TEST_F(Skalierung, ScaleSwitchPlacesTheFloatingDialogsAgain)
{
    const QRect arbeit(0, 0, 1300, 1000);
    const TErsatzformulare formulare{"Formel_Dlg", "Sonderz_Dlg", "LjapDlg"};
    auto *fraktalgruppe = new QGroupBox(Form1);
    fraktalgruppe->setObjectName(QStringLiteral("GroupBox7"));
    fraktalgruppe->setGeometry(10, 200, 180, 90);
    for (const bool gross : {true, false}) {
        SCOPED_TRACE(gross);
        for (std::size_t i = 0; i < 3; ++i)
            formulare[i]->show();
        formulare[1]->hide();
        Graphik->SpeedButton38->setChecked(false);
        Vergroessere(gross, arbeit, 96);
        EXPECT_TRUE(formulare[0]->isVisible());
        EXPECT_EQ(formulare[0]->pos(), ImArbeitsbereich(formulare[0], GibFormelDlgPlatz(*Graphik)));
        EXPECT_TRUE(Graphik->SpeedButton38->isChecked());
        EXPECT_FALSE(formulare[1]->isVisible());
        EXPECT_TRUE(formulare[2]->isVisible());
        EXPECT_EQ(formulare[2]->pos(),
                  ImArbeitsbereich(formulare[2], fraktalgruppe->mapToGlobal(QPoint(0, fraktalgruppe->height())) - QPoint(2, 2)));
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(formulare[i]->size(), gross ? QSize(149, 74) : QSize(120, 60)) << i;
    }
    // The keypad shown opens just below the function edit.
    formulare[1]->show();
    Vergroessere(true, arbeit, 96);
    EXPECT_TRUE(formulare[1]->isVisible());
    EXPECT_EQ(formulare[1]->pos(), ImArbeitsbereich(formulare[1], GibSonderzDlgPlatz(*Graphik)));
    Vergroessere(false, arbeit, 96);
}

} // namespace
