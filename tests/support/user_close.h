// The user's close of a window (its close button in the title bar, Alt+F4), as the window
// system gives it: a spontaneous close event; a close the window takes hides it. The program's
// own close() is not the user's input.
#pragma once

#include <QApplication>
#include <QCloseEvent>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

inline void SchliesseAlsNutzer(QWidget *w)
{
    QCloseEvent e;
    QSpontaneKeyEvent::setSpontaneous(&e);
    QApplication::instance()->notify(w, &e);
    if (e.isAccepted())
        w->hide();
}
