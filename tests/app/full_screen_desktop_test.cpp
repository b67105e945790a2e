// "Vollbild" on a real X server with a window manager: the graph window without its frame
// covers the screen.
#include "program_start_fixture.h"
#include "support/desktop.h"

#include "windows/presentation_layout.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

namespace {

class Vollbildschirm : public Programmstarttest
{
protected:
    const QRect kSchirm{0, 0, 1600, 1000};

    void SetUp() override
    {
        if (!DesktopFehlt().isEmpty())
            GTEST_SKIP() << DesktopFehlt().toStdString();
        Programmstarttest::SetUp();
        StarteAufFlaeche(kSchirm);
        WarteBis([] { return Form1->isActiveWindow() || Graphik->isActiveWindow(); }, 2000);
    }

    // F11 pressed while `fenster` has the keyboard.
    static void DrueckeF11(QWidget *fenster)
    {
        QWidget *ziel = fenster->focusWidget() ? fenster->focusWidget() : fenster;
        QKeyEvent druck(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier);
        QApplication::sendEvent(ziel, &druck);
        QKeyEvent los(QEvent::KeyRelease, Qt::Key_F11, Qt::NoModifier);
        QApplication::sendEvent(ziel, &los);
    }

    // The graph window's rectangle as the window manager has it.
    static QRect Grafikrechteck() { return GibFensterrechteck(std::uint32_t(Graphik->internalWinId())); }

    // Whether the presentation covers the screen (within the time a window manager takes).
    bool DecktSchirm() const
    {
        return WarteBis([this] { return Graphik->isVisible() && Graphik->isMaximized() && Grafikrechteck() == kSchirm; }, 10000);
    }
};

// Three starts by F11 in the main window, three by the button "Vollbild", each after an end:
// every time the graph window, without its frame, covers the screen. (Made anew without its
// frame and shown at once, it was mapped before the window manager had let go of the framed
// window, kept its docked size and lost the maximised state.)
TEST_F(Vollbildschirm, EveryStartCoversTheScreenWithTheBorderlessGraphWindow)
{
    const auto gezeigt = [] { return Graphik->windowHandle() && Graphik->windowHandle()->isExposed(); };
    ASSERT_TRUE(WarteBis(gezeigt, 10000));
    auto *knopf = Form1->findChild<QAbstractButton *>(QStringLiteral("SpeedButton5"));
    ASSERT_NE(knopf, nullptr);
    for (int runde = 0; runde < 6; ++runde) {
        SCOPED_TRACE(runde);
        ASSERT_TRUE(Form1->isVisible());
        if (runde < 3)
            DrueckeF11(Form1);
        else
            knopf->click();
        EXPECT_TRUE(DecktSchirm()) << "the graph window lies at " << Grafikrechteck().x() << ","
                                   << Grafikrechteck().y() << " " << Grafikrechteck().width() << "x"
                                   << Grafikrechteck().height();
        EXPECT_TRUE(Graphik->windowFlags().testFlag(Qt::FramelessWindowHint));
        BeendeVollbild(nullptr);
        ASSERT_TRUE(WarteBis([&] { return Form1->isVisible() && gezeigt(); }, 10000));
        EXPECT_FALSE(Graphik->windowFlags().testFlag(Qt::FramelessWindowHint));
    }
}

} // namespace
