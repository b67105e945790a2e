// A modal box belongs to the window it was asked from, the active window: a box without a
// parent, and a chooser given another window as its parent.
#include "platform/box_owner.h"
#include "support/window_activation.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

class Boxbesitzer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vorher = BoxbesitzerInstalliert();
        InstalliereBoxbesitzer();
    }
    void TearDown() override
    {
        if (!vorher)
            EntferneBoxbesitzer();
    }

    // Runs the box modally and gives the window it was made dependent on while it showed.
    static QWindow *BesitzerWaehrend(QDialog &box)
    {
        QPointer<QWindow> besitzer;
        QTimer::singleShot(0, &box, [&box, &besitzer] {
            besitzer = box.windowHandle() ? box.windowHandle()->transientParent() : nullptr;
            box.reject();
        });
        box.exec();
        return besitzer;
    }

    bool vorher = false;
};

} // namespace

TEST_F(Boxbesitzer, AModalBoxBelongsToTheWindowItWasAskedFrom)
{
    QWidget oben(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint), haupt;
    oben.setObjectName(QStringLiteral("oben"));
    haupt.setObjectName(QStringLiteral("haupt"));
    haupt.show();
    ASSERT_TRUE(AktiviereFenster(oben));
    EXPECT_EQ(GibFragendesFenster(&haupt), &oben);

    // A box without a parent, and a chooser whose parent is the other window.
    QDialog box;
    EXPECT_EQ(BesitzerWaehrend(box), oben.windowHandle());
    ASSERT_TRUE(AktiviereFenster(oben));
    QColorDialog farbe(&haupt);
    farbe.setOption(QColorDialog::DontUseNativeDialog);
    EXPECT_EQ(BesitzerWaehrend(farbe), oben.windowHandle());
}
