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

} // namespace
