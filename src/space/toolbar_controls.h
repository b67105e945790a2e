// Finding and taking over the graph window's controls for the 3D toolbars.
#pragma once

#include "platform/control_lookup.h"
#include "windows/graph_window.h"

// Whether the control is built yet (no miss is recorded while it is not).
inline bool Gebaut(const TGraphik &g, const char *name)
{
    return GibElementFallsGebaut<QWidget>(&g, QString::fromUtf8(name)) != nullptr;
}

// The control of that name and type (the module table may have made it already, hidden and
// without a place), moved into `eltern`; a new one when there is none.
template <class T> T *Hole(TGraphik &g, const char *name, QWidget *eltern)
{
    T *w = GibElementFallsGebaut<T>(&g, QString::fromUtf8(name));
    if (w)
        w->setParent(eltern);
    else
        w = new T(eltern);
    w->setObjectName(QString::fromUtf8(name));
    w->show();
    return w;
}
