// Check marks set by name in every window: a dialog of the main window and a menu without a
// parent are reached as well, each action once; inside a run of several calls the windows are
// walked once, and an action deleted meanwhile is passed over.
#include "shell/window_lookup.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct TFenster
{
    std::unique_ptr<QWidget> haupt = std::make_unique<QWidget>();
    QDialog *dialog = new QDialog(haupt.get()); // a window with a parent
    std::unique_ptr<QMenu> menue = std::make_unique<QMenu>(); // a window without one
    QAction *imHaupt = Neu(haupt.get(), "Sound1");
    QAction *imDialog = Neu(dialog, "Sound1");
    QAction *imMenue = Neu(menue.get(), "AltSound1");
    QAction *andere = Neu(menue.get(), "Anzeige1");

    static QAction *Neu(QObject *eltern, const char *name)
    {
        auto *a = new QAction(QString::fromLatin1(name), eltern);
        a->setObjectName(QLatin1String(name));
        return a;
    }
};

TEST(SetzeMenueHaken, ReachesEveryWindowOnceWithAndWithoutARun)
{
    for (const bool imLauf : {false, true}) {
        TFenster f;
        int umgeschaltet = 0;
        QObject::connect(f.imDialog, &QAction::toggled, [&umgeschaltet] { ++umgeschaltet; });
        std::unique_ptr<TMenueHakenLauf> lauf;
        if (imLauf)
            lauf = std::make_unique<TMenueHakenLauf>();
        SetzeMenueHaken({"Sound1", "AltSound1"}, true);
        for (QAction *a : {f.imHaupt, f.imDialog, f.imMenue}) {
            EXPECT_TRUE(a->isCheckable()) << imLauf;
            EXPECT_TRUE(a->isChecked()) << imLauf;
        }
        EXPECT_FALSE(f.andere->isChecked());
        EXPECT_EQ(umgeschaltet, 1) << imLauf;

        // Later calls of the run: a deleted action is passed over, the others still follow.
        delete f.imMenue;
        SetzeMenueHaken({"AltSound1", "Sound1"}, false);
        EXPECT_FALSE(f.imHaupt->isChecked()) << imLauf;
        EXPECT_FALSE(f.imDialog->isChecked()) << imLauf;
        SetzeMenueHaken({"Anzeige1"}, true);
        EXPECT_TRUE(f.andere->isChecked()) << imLauf;
    }
}

// Inside a run, what comes and goes after the first walk is followed: an action built in a
// window, a holder of actions moved into one and an action taken out of every window, with
// objects that are no actions (a timer) built in between.
TEST(SetzeMenueHaken, ARunFollowsActionsAddedAndTakenAwayMeanwhile)
{
    TFenster f;
    const TMenueHakenLauf lauf;
    SetzeMenueHaken({"Sound1"}, true);
    new QObject(f.haupt.get());
    QAction *spaet = TFenster::Neu(f.haupt.get(), "Sound1");
    auto *halter = new QObject;
    QAction *gehalten = TFenster::Neu(halter, "Sound1");
    new QObject(f.dialog);
    halter->setParent(f.dialog);
    f.imHaupt->setParent(nullptr);
    const std::unique_ptr<QAction> draussen(f.imHaupt);
    SetzeMenueHaken({"Sound1"}, false);
    // The check mark makes an action checkable: the new ones were reached.
    EXPECT_TRUE(spaet->isCheckable());
    EXPECT_TRUE(gehalten->isCheckable());
    EXPECT_FALSE(f.imDialog->isChecked());
    EXPECT_TRUE(f.imHaupt->isChecked()) << "an action in no window";
}

// A window is found by its name as long as it is a window of that name: not once renamed, put
// into another window or deleted, and again when another window takes the name.
TEST(GibFenster, FindsTheWindowThatHasTheNameNow)
{
    auto fenster = std::make_unique<QWidget>();
    fenster->setObjectName(QStringLiteral("Eins"));
    auto anderes = std::make_unique<QWidget>();
    EXPECT_EQ(GibFenster(QStringLiteral("Eins")), fenster.get());
    fenster->setObjectName(QStringLiteral("Zwei"));
    EXPECT_EQ(GibFenster(QStringLiteral("Eins")), nullptr);
    EXPECT_EQ(GibFenster(QStringLiteral("Zwei")), fenster.get());
    anderes->setObjectName(QStringLiteral("Eins"));
    EXPECT_EQ(GibFenster(QStringLiteral("Eins")), anderes.get());
    fenster->setParent(anderes.get());
    EXPECT_EQ(GibFenster(QStringLiteral("Zwei")), nullptr);
    fenster.release();
    anderes.reset();
    EXPECT_EQ(GibFenster(QStringLiteral("Eins")), nullptr);
    EXPECT_EQ(GibFenster(QStringLiteral("Zwei")), nullptr);
}

} // namespace
