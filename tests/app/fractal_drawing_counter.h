// A test's count of the fractal drawings begun in one phase of the drawing job (the preview or
// the picture), noticed at every turn of the event loop while it lives.
#pragma once

#include "fractals/fractal_module.h"

#include <QTimer>

class TZeichnungszaehler
{
public:
    explicit TZeichnungszaehler(TAuftragsphase phase)
    {
        uhr.setInterval(0);
        QObject::connect(&uhr, &QTimer::timeout, [this, phase] {
            const bool jetzt = GibZeichentiefe() > 0 && GibAuftragsphase() == phase;
            begonnen += jetzt && !zeichnete;
            zeichnete = jetzt;
        });
        uhr.start();
    }
    TZeichnungszaehler(const TZeichnungszaehler &) = delete;
    TZeichnungszaehler &operator=(const TZeichnungszaehler &) = delete;

    // The drawings begun since the start or the last `Vergiss`.
    int Begonnen() const { return begonnen; }
    void Vergiss() { begonnen = 0; }

private:
    QTimer uhr;
    int begonnen = 0;
    bool zeichnete = false;
};
