// The whole program on a desktop of its own (an X server with a window manager): started on a
// 1600 × 1000 screen with the real boxes and file dialogs, one of its windows active. A program
// without a desktop skips these tests.
#pragma once

#include "program_start_fixture.h"
#include "support/desktop.h"

class Desktopprogrammtest : public Programmstarttest
{
protected:
    // A derived SetUp calls this first and returns when the test was skipped (IsSkipped()).
    void SetUp() override
    {
        if (!DesktopFehlt().isEmpty())
            GTEST_SKIP() << DesktopFehlt().toStdString();
        Programmstarttest::SetUp();
        StarteMitEchtenDialogen(QRect(0, 0, 1600, 1000));
        WarteBis([] { return Form1->isActiveWindow() || Graphik->isActiveWindow(); }, 5000);
    }
};
