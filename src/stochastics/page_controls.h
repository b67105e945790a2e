// Creating the controls of the stochastics pages: a control of type T named `name` (its
// objectName) at `platz` in `eltern`, with a caption or title when one is given.
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

template <typename T>
T *NeuesSteuerelement(QWidget *eltern, const char *name, QRect platz, const QString &text = {})
{
    auto *w = new T(eltern);
    w->setObjectName(QLatin1String(name));
    w->setGeometry(platz);
    if (!text.isEmpty()) {
        if constexpr (requires { w->setTitle(text); })
            w->setTitle(text);
        else if constexpr (requires { w->setText(text); })
            w->setText(text);
    }
    return w;
}
