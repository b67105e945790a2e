#include "functions/edit_colors.h"

#include "platform/colors.h"

#include <QPalette>
#include <QWidget>

#include <initializer_list>

namespace {

// Gives the roles of w's palette the colour in every group. A palette that has them of its own
// in that colour already is left as it is: setting it again would change nothing but costs the
// working out of the inherited palette, and the dialogs set their colours on every refresh.
void SetzeFarben(QWidget *w, std::initializer_list<QPalette::ColorRole> rollen, TColor farbe)
{
    const QColor farbwert = ColorToQColor(farbe);
    const QPalette &jetzt = w->palette();
    bool gleich = w->testAttribute(Qt::WA_SetPalette);
    for (QPalette::ColorRole rolle : rollen)
        for (QPalette::ColorGroup gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            gleich = gleich && jetzt.isBrushSet(gruppe, rolle) && jetzt.brush(gruppe, rolle) == QBrush(farbwert);
    if (gleich)
        return;
    QPalette p = jetzt;
    for (QPalette::ColorRole rolle : rollen)
        p.setColor(rolle, farbwert);
    w->setPalette(p);
}

} // namespace

void SetzeHintergrund(QWidget *w, TColor farbe)
{
    if (!w)
        return;
    SetzeFarben(w, {QPalette::Base}, farbe);
}

TColor GibHintergrund(const QWidget *w)
{
    return w ? QColorToColor(w->palette().color(QPalette::Base)) : clWhite;
}

void SetzeSchriftfarbe(QWidget *w, TColor farbe)
{
    if (!w)
        return;
    // Edits and lists paint with Text, buttons with ButtonText, labels and check boxes with
    // WindowText.
    SetzeFarben(w, {QPalette::Text, QPalette::ButtonText, QPalette::WindowText}, farbe);
}

TColor GibSchriftfarbe(const QWidget *w)
{
    return w ? QColorToColor(w->palette().color(QPalette::Text)) : clBlack;
}
