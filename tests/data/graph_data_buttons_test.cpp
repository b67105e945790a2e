/*
 * Clicks the data buttons on the graph window's page control and checks what both windows show
 * afterwards. The buttons are found by object name; a click has to open the shared data dialog and
 * bring it and the main window's page control to the same page. The dialog's position is checked
 * from plain numbers, and the examples button by a timer that looks at the menu while it is open.
 */
#include "data/graph_data_buttons.h"

#include "data/data_dialog.h"
#include "data_windows_fixture.h"
#include "data/data_services.h"
#include "data/data_set_stats.h"
#include "document/document_globals.h"
#include "formula/data_set_curves.h"
#include "platform/core/numbers.h"
#include "shell/services.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "support/both_windows.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"

#include <QCoreApplication>
#include <QFrame>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class GrafikDatenknoepfe : public Datenfenster {
protected:
    void SetUp() override
    {
        Datenfenster::SetUp();
        ASSERT_NE(Graphik->PageControl1, nullptr);
    }
    static QToolButton *Knopf(const char *name)
    {
        auto *k = Graphik->PageControl1->findChild<QToolButton *>(QLatin1String(name));
        // ASSERT_NE needs a void function, so a missing button is recorded here by name and the
        // null pointer is still returned.
        EXPECT_NE(k, nullptr) << name;
        return k;
    }
};

TEST_F(GrafikDatenknoepfe, EachButtonOpensTheDataDialogOnItsPage)
{
    const std::pair<const char *, int> faelle[] = {{"SplineBButt3", 1}, {"SplineBButt2", 2}, {"SplineBButt1", 0}};
    for (const auto &[name, seite] : faelle) {
        Knopf(name)->click();
        ASSERT_NE(SplineDlg, nullptr);
        EXPECT_TRUE(SplineDlg->isVisible()) << name;
        EXPECT_EQ(SplineDlg->PageControl1->currentIndex(), seite) << name;
        EXPECT_EQ(Form1->PageControl2->currentIndex(), seite) << name;
    }
    // The label counts from 1: page index 1 reads "2. ".
    EXPECT_EQ(Knopf("SplineBButt3")->text(), QStringLiteral("2. ") + Sprachtext(1391));
}

TEST_F(GrafikDatenknoepfe, DialogSitsBelowTheFunctionEditAtTheRightOfTheWorkArea)
{
    // The area ends at y = 30 + 970 = 1000, the limit for the second case, where 800 + 3 + 440 =
    // 1243 would overshoot it.
    const QRect bereich(0, 30, 1600, 970);
    const QSize groesse(360, 440);
    EXPECT_EQ(DatendialogPlatz(100, groesse, bereich), QPoint(1600 - 360 - 10, 103));
    // Too low for the work area: it stays inside.
    EXPECT_EQ(DatendialogPlatz(800, groesse, bereich), QPoint(1600 - 360 - 10, 1000 - 440));
}

TEST_F(GrafikDatenknoepfe, ExamplesButtonOpensTheMainWindowsMenu)
{
    auto *menue = Form1->findChild<QMenu *>(QStringLiteral("PopupMenuSpline"));
    ASSERT_NE(menue, nullptr);
    bool offen = false;
    // Queued before the click: if the click blocks in the menu's own event loop, the timer fires
    // there and closes the menu so that the click can return. Otherwise processEvents below runs
    // it.
    QTimer::singleShot(0, menue, [&] {
        offen = menue->isVisible();
        menue->close();
    });
    Knopf("SpeedButton126")->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(offen);
    EXPECT_FALSE(Knopf("SpeedButton126")->isDown());
}

} // namespace
