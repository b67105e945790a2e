#include "functions/edit_colors.h"

#include "platform/colors.h"

#include <QComboBox>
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

// Starts the rule a control's style sheet ends with when the sheet paints the control's ground.
const QLatin1String kGrundregel("/* ground */");

// A style sheet paints the ground of its control itself and takes none from the palette, and a
// combo box that is no edit paints its field as a button: such a control gets the ground as the
// last rule of its sheet, after the rules of its own, which stay as they were set. Any other
// control paints the palette's base and keeps no rule of the ground.
void SchreibeGrundInsBlatt(QWidget *w, TColor farbe)
{
    const QString blatt = w->styleSheet();
    const qsizetype regel = blatt.indexOf(kGrundregel);
    const QString eigene = regel < 0 ? blatt : blatt.left(regel);
    const auto *combo = qobject_cast<const QComboBox *>(w);
    QString neu = eigene;
    if (!eigene.trimmed().isEmpty() || (combo && !combo->isEditable())) {
        // The rule names the control's class, so that the parts inside it (a combo box's list)
        // keep their own grounds.
        const QString klasse =
            QString::fromLatin1(w->metaObject()->className()).replace(QLatin1String("::"), QLatin1String("--"));
        neu += kGrundregel + QStringLiteral(" %1 { background-color: %2; }").arg(klasse, ColorToQColor(farbe).name());
    }
    if (neu != blatt)
        w->setStyleSheet(neu);
}

} // namespace

void SetzeHintergrund(QWidget *w, TColor farbe)
{
    if (!w)
        return;
    SetzeFarben(w, {QPalette::Base}, farbe);
    SchreibeGrundInsBlatt(w, farbe);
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
