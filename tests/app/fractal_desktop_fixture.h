// The whole program on a desktop of its own for the fractal module's tests: at the end of each
// test whatever still draws is stopped and full screen is left, so the next one starts at rest.
#pragma once

#include "desktop_program_fixture.h"

#include "fractals/fractal_module.h"
#include "platform/pending_messages.h"
#include "windows/presentation_layout.h"

class Fraktaldesktoptest : public Desktopprogrammtest
{
protected:
    void TearDown() override
    {
        BeendeFraktalarbeit();
        Desktopprogrammtest::TearDown();
    }

    // Stops what still draws and leaves full screen.
    static void BeendeFraktalarbeit()
    {
        if (Form1) {
            StopButtonClick();
            WarteBis(Ruhig, 30000);
        }
        if (Form1 && Praesentationsmodus)
            BeendeVollbild(nullptr);
    }

    // No drawing runs or waits, and no input or request waits.
    static bool Ruhig()
    {
        return GibZeichentiefe() == 0 && !FraktalzeichnungWartet() && GibWartendeAnfragen() == 0;
    }
};
