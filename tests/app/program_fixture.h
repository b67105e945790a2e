// Both windows of the whole program: every subsystem installs its services and builds its panels.
// The services and the language are restored afterwards.
#pragma once

#include "painter/window_fixture.h"

#include "app/service_installer.h"
#include "platform/fonts.h"
#include "shell/services.h"
#include "windows/main_window.h"

class ProgrammTest : public WindowTest
{
protected:
    void SetUp() override
    {
        LoadApplicationFonts();
        dienste = Dienste();
        InstalliereDienste();
        WindowTest::SetUp();
    }
    void TearDown() override
    {
        Form1->deutsch1Click(Form1);
        WindowTest::TearDown();
        Dienste() = dienste;
    }
    TDienste dienste;
};
