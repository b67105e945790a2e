// A test's hand on "Stopp": while it lives, every fractal drawing that runs or waits is stopped
// as soon as the program's timers run again (between a drawing's columns too), as the user's
// stop would stop it.
#pragma once

#include "fractals/fractal_module.h"

#include <QTimer>

#include <functional>
#include <utility>

class TFraktalstopper
{
public:
    // `wann`, when given, narrows it to the moments it holds.
    explicit TFraktalstopper(std::function<bool()> wann = {})
    {
        uhr.setInterval(0);
        QObject::connect(&uhr, &QTimer::timeout, [wann = std::move(wann)] {
            if ((GibZeichentiefe() > 0 || FraktalzeichnungWartet()) && (!wann || wann()))
                StopButtonClick();
        });
        uhr.start();
    }
    TFraktalstopper(const TFraktalstopper &) = delete;
    TFraktalstopper &operator=(const TFraktalstopper &) = delete;

    // Stops no more drawings from now on.
    void Ende() { uhr.stop(); }

private:
    QTimer uhr;
};
