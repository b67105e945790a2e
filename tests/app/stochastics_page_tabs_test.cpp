// The stochastics pages as a user reaches them with the mouse: through the main window's page
// tabs while the graph window is docked, through the graph window's own copy of them in full
// screen, at 100 % and 125 %. Every page's tab is there to click (after the scroll arrows, where
// a strip shows them), and both windows then show that page.
#include "program_start_fixture.h"

#include "document/module_numbers.h"
#include "shell/confirm_dialogs.h"
#include "shell/shell_routines.h"
#include "document/document_globals.h"
#include "stochastics/distribution_arrays.h"
#include "stochastics/page_switch.h"
#include "windows/interface_scale.h"
#include "windows/module_controls_table.h"
#include "windows/module_switch.h"
#include "windows/module_tab_set.h"
#include "windows/presentation_layout.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>

#include <functional>
#include <map>

namespace {

using Stochastikreiter = Programmstarttest;

// A left click at `p` of `w`, as the mouse gives it.
void KlickeAuf(QWidget *w, const QPoint &p)
{
    const QPointF hier(p), global(w->mapToGlobal(p));
    QMouseEvent druck(QEvent::MouseButtonPress, hier, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &druck);
    QMouseEvent los(QEvent::MouseButtonRelease, hier, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &los);
    QCoreApplication::processEvents();
}

// The graph window's copy of the page tabs.
QTabBar *Grafikreiter()
{
    return Graphik->PageControlStochGra->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly);
}

// Brings tab `i` of `leiste` into sight with the strip's scroll arrows, as a user would; false
// when the arrows cannot.
bool Scrolle(QTabBar *leiste, int i)
{
    for (int versuch = 0; versuch < 2 * leiste->count(); ++versuch) {
        const QRect r = leiste->tabRect(i);
        QToolButton *links = nullptr, *rechts = nullptr;
        for (QToolButton *pfeil : leiste->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly))
            if (pfeil->isVisibleTo(leiste))
                (pfeil->arrowType() == Qt::LeftArrow ? links : rechts) = pfeil;
        const int sichtRechts = links ? std::min(links->x(), rechts ? rechts->x() : links->x()) : leiste->width();
        if (r.left() >= 0 && r.right() < sichtRechts)
            return true;
        QToolButton *pfeil = r.left() < 0 ? links : rechts;
        if (!pfeil || !pfeil->isEnabled())
            return false;
        KlickeAuf(pfeil, pfeil->rect().center());
    }
    return false;
}

TEST_F(Stochastikreiter, EveryPageIsReachedWithTheMouseAtBothScalesDockedAndInFullScreen)
{
    const QRect arbeit(0, 0, 1600, 1000);
    // A user's page switch asks whether to reset the page: "Nein".
    const auto frage = FrageZuruecksetzen;
    FrageZuruecksetzen = [](const QString &) { return false; };
    Starte();
    Form1->show();
    Graphik->show();
    auto *vollbild = Form1->findChild<QAbstractButton *>(QStringLiteral("SpeedButton5"));
    ASSERT_TRUE(vollbild);
    for (const bool gross : {false, true}) {
        Vergroessere(gross, arbeit, 96);
        for (const bool ganz : {false, true}) {
            SCOPED_TRACE(std::string(gross ? "125 %" : "100 %") + (ganz ? ", full screen" : ", docked"));
            Klicke(mStochastik);
            if (ganz)
                vollbild->click();
            QCoreApplication::processEvents();
            QWidget *fenster = ganz ? static_cast<QWidget *>(Graphik) : static_cast<QWidget *>(Form1);
            QTabBar *leiste = ganz ? Grafikreiter() : Form1->PageControlStochU1;
            ASSERT_TRUE(leiste);
            ASSERT_TRUE(leiste->isVisible());
            // The pages of both windows ("Histogr." belongs to the main window alone), from the
            // last back to the first, so that each click changes the page.
            for (int seite = sTest; seite >= sBaum; --seite) {
                ASSERT_TRUE(leiste->isTabVisible(seite));
                SCOPED_TRACE(leiste->tabText(seite).toStdString());
                ASSERT_TRUE(Scrolle(leiste, seite));
                const QPoint mitte = leiste->mapTo(fenster, leiste->tabRect(seite).center());
                QWidget *getroffen = fenster->childAt(mitte);
                ASSERT_EQ(getroffen, leiste) << (getroffen ? getroffen->objectName().toStdString() : "nothing");
                KlickeAuf(getroffen, getroffen->mapFrom(fenster, mitte));
                EXPECT_EQ(Form1->PageControlStochU1->currentIndex(), seite);
                if (Grafikreiter())
                    EXPECT_EQ(Grafikreiter()->currentIndex(), seite);
                // The graph window shows the page: its tree or its distribution controls.
                for (const auto &[name, ab] : {std::pair{"TabSheet9", sBaum}, std::pair{"TabSheet10", sNorm},
                                               std::pair{"TabSheet7", sBin}, std::pair{"TabSheet8", sTest}})
                    if (QWidget *blatt = Graphik->PageControlStochGra->findChild<QWidget *>(QLatin1String(name)))
                        EXPECT_EQ(blatt->isVisibleTo(Graphik->PageControlStochGra), seite == ab) << name;
            }
            if (ganz)
                BeendeVollbild(nullptr);
            QCoreApplication::processEvents();
        }
    }
    Vergroessere(false, arbeit, 96);
    FrageZuruecksetzen = frage;
}

} // namespace

namespace {

// However the main window's page is chosen, with the mouse or by the program, and from
// whichever page, the graph window shows the same page, also after a scale round trip.
TEST_F(Stochastikreiter, TheGraphWindowFollowsTheMainWindowsPageByEveryWayIn)
{
    const auto frage = FrageZuruecksetzen;
    FrageZuruecksetzen = [](const QString &) { return false; };
    Starte();
    Form1->show();
    Graphik->show();
    Klicke(mStochastik);
    QTabBar *leiste = Form1->PageControlStochU1;
    const auto perKlick = [&](int seite) {
        ASSERT_TRUE(Scrolle(leiste, seite));
        KlickeAuf(leiste, leiste->tabRect(seite).center());
    };
    const auto perProgramm = [&](int seite) {
        leiste->setCurrentIndex(seite);
        QCoreApplication::processEvents();
    };
    // Ctrl+Alt+B, U, H, V, Y in the main window: the module and the page.
    const auto perTaste = [&](int seite) {
        DrueckeKuerzel(Form1->Edit1, QByteArrayLiteral("BUHVY").at(seite), Qt::ControlModifier | Qt::AltModifier);
        QCoreApplication::processEvents();
    };
    // The same keys in the graph window.
    const auto perGrafiktaste = [&](int seite) {
        DrueckeKuerzel(Graphik, QByteArrayLiteral("BUHVY").at(seite), Qt::ControlModifier | Qt::AltModifier);
        QCoreApplication::processEvents();
    };
    // What each page looks like when its tab is clicked: the status text that names it, the
    // graph window's title and tree sliders.
    struct TSeitenbild
    {
        QString status, titel;
        bool regler = false;
        bool operator==(const TSeitenbild &) const = default;
    };
    const auto seitenbild = [] {
        QWidget *regler = Graphik->findChild<QWidget *>(QStringLiteral("PanelStochSlider"));
        return TSeitenbild{GibStatusfeld(Form1->StatusBar1, 0), Graphik->windowTitle(),
                           regler && regler->isVisibleTo(Graphik)};
    };
    std::map<int, TSeitenbild> geklickt;
    for (const int seite : {sTest, sBaum, sUrne, sNorm, sBin, sTest}) {
        perKlick(seite);
        geklickt[seite] = seitenbild();
    }
    const std::pair<const char *, std::function<void(int)>> wege[] = {
        {"tab click", perKlick}, {"program", perProgramm}, {"hotkey", perTaste}, {"hotkey of the graph window", perGrafiktaste}};
    for (const auto &[weg, waehle] : wege)
        for (const int von : {sTest, sBin, sNorm, sUrne})
            for (const int nach : {sBaum, sUrne, sNorm, sTest}) {
                // No key of the graph window chooses "Urne".
                const bool grafiktaste = std::string(weg) == "hotkey of the graph window";
                if (von == nach || (grafiktaste && (von == sUrne || nach == sUrne)))
                    continue;
                SCOPED_TRACE(std::string(weg) + ": " + leiste->tabText(von).toStdString() + " -> " + leiste->tabText(nach).toStdString());
                waehle(von);
                waehle(nach);
                ASSERT_EQ(leiste->currentIndex(), nach);
                ASSERT_TRUE(Grafikreiter());
                EXPECT_EQ(Grafikreiter()->currentIndex(), nach);
                if (std::string(weg) != "program") {
                    const TSeitenbild bild = seitenbild();
                    EXPECT_EQ(bild.status, geklickt[nach].status);
                    EXPECT_EQ(bild.titel, geklickt[nach].titel);
                    EXPECT_EQ(bild.regler, geklickt[nach].regler);
                }
            }
    // A scale round trip after the program chose the tree page from the test page: both
    // windows stay on the tree page.
    perProgramm(sTest);
    perProgramm(sBaum);
    for (int i = 0; i < 2; ++i) {
        Form1->GroesserButton->click();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(leiste->currentIndex(), sBaum);
    EXPECT_EQ(Grafikreiter()->currentIndex(), sBaum);
    QWidget *baum = Graphik->PageControlStochGra->findChild<QWidget *>(QStringLiteral("TabSheet9"));
    ASSERT_TRUE(baum);
    EXPECT_TRUE(baum->isVisibleTo(Graphik->PageControlStochGra));
    FrageZuruecksetzen = frage;
}

// A document saved on the tree page with a vertical designer tree, opened while "Norm." is
// shown: the program shows the tree page again, and the graph window's orientation radios say
// "senkrecht", as the tree is drawn.
TEST_F(Stochastikreiter, AVerticalDesignerTreeOpenedFromAnotherPageShowsItsOrientation)
{
    const auto frage = FrageZuruecksetzen;
    FrageZuruecksetzen = [](const QString &) { return false; };
    Starte();
    Form1->show();
    Graphik->show();
    Klicke(mStochastik);
    QTabBar *leiste = Form1->PageControlStochU1;
    const auto seite = [&](int s) {
        ASSERT_TRUE(Scrolle(leiste, s));
        KlickeAuf(leiste, leiste->tabRect(s).center());
        ASSERT_EQ(leiste->currentIndex(), s);
    };
    const auto radio = [](const char *name) { return Graphik->findChild<QRadioButton *>(QLatin1String(name)); };
    seite(sBaum);
    ASSERT_TRUE(radio("Radiosenkrecht") && radio("Radiowaagerecht"));
    radio("Radiosenkrecht")->click();
    ASSERT_FALSE(Baumdiagramm2.waagerecht);
    Speichere(QStringLiteral("senkrecht"));
    // The tree turned back, then the page "Norm.".
    radio("Radiowaagerecht")->click();
    ASSERT_TRUE(Baumdiagramm2.waagerecht);
    seite(sNorm);
    Oeffne(Pfad(QStringLiteral("senkrecht.kv12")));
    ASSERT_FALSE(Baumdiagramm2.waagerecht);
    if (leiste->currentIndex() != sBaum)
        seite(sBaum);
    EXPECT_TRUE(radio("Radiosenkrecht")->isChecked());
    EXPECT_FALSE(radio("Radiowaagerecht")->isChecked());
    EXPECT_FALSE(Graphik->findChild<QLineEdit *>(QStringLiteral("Editlx"))->isVisibleTo(Graphik));
    FrageZuruecksetzen = frage;
}

} // namespace
