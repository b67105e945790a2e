// Making a test's window the active one, as a click into it does.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>

// Shows the window and waits (at most two seconds) until it is the active one.
inline bool AktiviereFenster(QWidget &fenster)
{
    fenster.show();
    fenster.activateWindow();
    QElapsedTimer uhr;
    uhr.start();
    while (!fenster.isActiveWindow() && uhr.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return fenster.isActiveWindow();
}
