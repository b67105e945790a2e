// Clicks as the mouse gives them: the left button pressed and released at one point.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QTabBar>
#include <QWidget>

// A left click at `p` of `w`.
inline void KlickeMaus(QWidget *w, const QPoint &p)
{
    const QPointF hier(p), global(w->mapToGlobal(p));
    QMouseEvent druck(QEvent::MouseButtonPress, hier, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &druck);
    QMouseEvent los(QEvent::MouseButtonRelease, hier, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &los);
}

// A click on tab `index` of `leiste`.
inline void KlickeReiter(QTabBar *leiste, int index)
{
    KlickeMaus(leiste, leiste->tabRect(index).center());
}
