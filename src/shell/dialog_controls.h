// Building the controls of the shell's fixed-size dialogs in code.
#pragma once

#include <QLatin1String>
#include <QWidget>

// Creates a control of type T in `eltern` with objectName `name` at a fixed place and size.
template <typename T>
T *ErzeugeSteuerelement(QWidget *eltern, const char *name, int links, int oben, int breite, int hoehe)
{
    T *w = new T(eltern);
    w->setObjectName(QLatin1String(name));
    w->setGeometry(links, oben, breite, hoehe);
    return w;
}
