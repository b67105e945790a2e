#include "functions/edit_colors.h"

#include "platform/colors.h"

#include <QPalette>
#include <QWidget>

void SetzeHintergrund(QWidget *w, TColor farbe)
{
    if (!w)
        return;
    QPalette p = w->palette();
    p.setColor(QPalette::Base, ColorToQColor(farbe));
    w->setPalette(p);
}

TColor GibHintergrund(const QWidget *w)
{
    return w ? QColorToColor(w->palette().color(QPalette::Base)) : clWhite;
}

void SetzeSchriftfarbe(QWidget *w, TColor farbe)
{
    if (!w)
        return;
    QPalette p = w->palette();
    // Edits and lists paint with Text, buttons with ButtonText, labels and check boxes with
    // WindowText.
    p.setColor(QPalette::Text, ColorToQColor(farbe));
    p.setColor(QPalette::ButtonText, ColorToQColor(farbe));
    p.setColor(QPalette::WindowText, ColorToQColor(farbe));
    w->setPalette(p);
}

TColor GibSchriftfarbe(const QWidget *w)
{
    return w ? QColorToColor(w->palette().color(QPalette::Text)) : clBlack;
}
