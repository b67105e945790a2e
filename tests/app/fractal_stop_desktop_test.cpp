// The locked controls while a long Lyapunov picture draws, the user's input given through the X
// server: the menu bar's titles take no click while a drawing runs.
#include "program_start_fixture.h"
#include "support/desktop.h"

#include "fractals/fractal_module.h"
#include "fractals/fractal_panels.h"
#include "fractals/fractal_raster.h"
#include "platform/pending_messages.h"
#include "windows/presentation_layout.h"

#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>

namespace {

constexpr int kGrenzeMs = 30000;

class FraktalstoppAmDesktop : public Programmstarttest
{
protected:
    void SetUp() override
    {
        if (!DesktopFehlt().isEmpty())
            GTEST_SKIP() << DesktopFehlt().toStdString();
        Programmstarttest::SetUp();
        StarteMitEchtenDialogen(QRect(0, 0, 1600, 1000));
        WarteBis([] { return Form1->isActiveWindow() || Graphik->isActiveWindow(); }, 5000);
        // The Lyapunov type drawn and at rest; then its step count that draws for long.
        Klicke(mFraktale);
        ASSERT_TRUE(WarteBis(Ruhig, kGrenzeMs));
        auto *typen = Fraktalelement<QTabBar>("TabControl1");
        ASSERT_TRUE(typen);
        typen->setCurrentIndex(2);
        ASSERT_TRUE(WarteBis(Ruhig, kGrenzeMs));
        Funktionsspeicher[43].bstep = 6001;
    }
    void TearDown() override
    {
        if (Form1) {
            StopButtonClick();
            WarteBis(Ruhig, kGrenzeMs);
        }
        if (Form1 && Praesentationsmodus)
            BeendeVollbild(nullptr);
        if (Form1 && Graphik && Graphik->gross && Graphik->GroesserButton2)
            Graphik->GroesserButton2->click();
        Programmstarttest::TearDown();
    }

    static bool Ruhig()
    {
        return GibZeichentiefe() == 0 && !FraktalzeichnungWartet() && GibWartendeAnfragen() == 0;
    }
    static bool ZeichnetBild()
    {
        return GibZeichentiefe() > 0 && GibAuftragsphase() == TAuftragsphase::Bild && GibGehalteneRasterspalten() > 0;
    }
    static QPoint Mitte(const QWidget *w) { return w->mapToGlobal(w->rect().center()); }

    // One step of a case: what it does once its state holds.
    struct TSchritt
    {
        const char *wann;
        std::function<bool()> zustand;
        std::function<void()> tue;
    };
    // Runs the steps in order, each at the first turn of the event loop where its state holds,
    // also inside a drawing's message processing (a wait from outside would see a state only
    // once the drawing has returned). The step that never came, or none.
    static std::string Fuehre(const std::vector<TSchritt> &schritte)
    {
        std::size_t i = 0;
        QTimer uhr;
        uhr.setInterval(0);
        QObject::connect(&uhr, &QTimer::timeout, [&] {
            if (i < schritte.size() && schritte[i].zustand()) {
                schritte[i].tue();
                ++i;
            }
        });
        uhr.start();
        for (std::size_t vorher = 0;; vorher = i)
            if (!WarteBis([&] { return i == schritte.size() || i > vorher; }, kGrenzeMs) || i == schritte.size())
                break;
        uhr.stop();
        return i == schritte.size() ? std::string() : schritte[i].wann;
    }
};

// With the menu bar shown, a click on each of its menus' titles while the picture draws opens
// no menu, then or after the drawing; once the drawing has ended, each title opens its menu.
TEST_F(FraktalstoppAmDesktop, TheMenuBarsTitlesTakeNoClickWhileADrawingRuns)
{
    ZeigeHauptmenueleiste(true);
    ASSERT_TRUE(WarteBis(Ruhig, kGrenzeMs));
    QMenuBar *leiste = Form1->MainMenu;
    ASSERT_TRUE(leiste && leiste->isVisible());
    // Where each title of the bar shows (the bar lays its titles out in rows of their own).
    const auto titel = [leiste] {
        std::vector<std::pair<QAction *, QPoint>> orte;
        const QList<QMenuBar *> zeilen = leiste->findChildren<QMenuBar *>();
        for (QAction *menue : leiste->actions()) {
            if (!menue->isVisible() || !menue->menu())
                continue;
            for (QMenuBar *zeile : zeilen)
                if (zeile->isVisible() && zeile->actions().contains(menue))
                    orte.emplace_back(menue, zeile->mapToGlobal(zeile->actionGeometry(menue).center()));
            if (zeilen.isEmpty())
                orte.emplace_back(menue, leiste->mapToGlobal(leiste->actionGeometry(menue).center()));
        }
        return orte;
    };
    const auto orte = titel();
    ASSERT_GE(orte.size(), 5u);
    bool offen = false;
    QTimer waechter;
    waechter.setInterval(0);
    QObject::connect(&waechter, &QTimer::timeout, [&] { offen = offen || QApplication::activePopupWidget(); });
    waechter.start();
    Funktionsspeicher[43].bstep = 3000;
    auto *stopp = GibElement<QPushButton>(Graphik, "StopButton");
    ASSERT_TRUE(stopp);
    const std::string fehlt = Fuehre({
        {"rest", Ruhig, [] { QTimer::singleShot(0, Graphik, [] { ZeichnenButtonClick(); }); }},
        // "Stopp" after the titles: once it has ended the drawing, the clicks before it have come in.
        {"the picture drawing", [stopp] { return ZeichnetBild() && stopp->isVisible(); },
         [&] {
             for (const auto &[menue, wo] : orte)
                 EXPECT_TRUE(KlickeMaus(wo)) << menue->text().toStdString();
             EXPECT_TRUE(KlickeMaus(Mitte(stopp)));
         }},
        {"rest after the stop", Ruhig, [] {}},
    });
    waechter.stop();
    EXPECT_EQ(fehlt, "") << "this never came";
    EXPECT_FALSE(offen) << "a menu opened";
    // Afterwards each title opens its menu.
    for (const auto &[menue, wo] : titel()) {
        SCOPED_TRACE(menue->text().toStdString());
        EXPECT_TRUE(menue->isEnabled());
        ASSERT_TRUE(KlickeMaus(wo));
        EXPECT_TRUE(WarteBis([m = menue] { return QApplication::activePopupWidget() == m->menu(); }, 5000));
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        WarteBis([] { return !QApplication::activePopupWidget(); }, 5000);
    }
    ZeigeHauptmenueleiste(false);
}

} // namespace
