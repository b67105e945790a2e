// A click on the graph window's drawing as the mouse gives it to a construction tool: the mouse
// moves there, the preview's timer takes its place, then the left button is pressed and released.
#pragma once

#include "windows/graph_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

// A left click at `p` of `w` (the drawing or a widget over it). A tool with a preview reads the
// clicked point from the readout its timer writes, so the press waits for the timer's next tick
// after the move (bounded; a loaded machine may take long for it), not for a fixed time.
inline void KlickeMitVorschau(QWidget *w, const QPoint &p)
{
    const QPointF hier(p), global(w->mapToGlobal(p));
    int ticks = 0;
    QTimer *zeitgeber = Graphik ? Graphik->Animator : nullptr;
    QMetaObject::Connection zaehler;
    if (zeitgeber)
        zaehler = QObject::connect(zeitgeber, &QTimer::timeout, [&ticks] { ++ticks; });
    QMouseEvent hin(QEvent::MouseMove, hier, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &hin);
    QElapsedTimer uhr;
    uhr.start();
    QCoreApplication::processEvents();
    while (zeitgeber && zeitgeber->isActive() && ticks == 0 && uhr.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QObject::disconnect(zaehler);
    QMouseEvent druck(QEvent::MouseButtonPress, hier, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &druck);
    QMouseEvent los(QEvent::MouseButtonRelease, hier, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &los);
    QCoreApplication::processEvents();
}
