// What a user sees of a dialog, as lines of text to compare: its title and size, then per named
// control its class, name, place, visibility, enabled state, font, hint, colours and caption
// (a list's items, a tab strip's tabs), and the text of each edit unless `mitEingaben` is off
// (the labelling alone, without the values the edits show).
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

// One line per control in the order of the tree.
inline QStringList Dialogabbild(QWidget *dialog, bool mitEingaben = true)
{
    QStringList zeilen{dialog->windowTitle() + QStringLiteral(" %1x%2").arg(dialog->width()).arg(dialog->height())};
    for (QWidget *w : dialog->findChildren<QWidget *>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QRect g = w->geometry();
        QString z = QStringLiteral("%1 %2 %3,%4 %5x%6 v%7 e%8 ")
                        .arg(QLatin1String(w->metaObject()->className()), w->objectName())
                        .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())
                        .arg(w->isVisibleTo(dialog)).arg(w->isEnabled());
        z += w->font().toString() + QLatin1Char(' ') + w->toolTip() + QLatin1Char(' ');
        for (QPalette::ColorRole rolle : {QPalette::Text, QPalette::Base, QPalette::ButtonText, QPalette::WindowText})
            z += w->palette().color(rolle).name() + QLatin1Char(' ');
        if (auto *k = qobject_cast<QAbstractButton *>(w))
            z += k->text() + QStringLiteral(" c%1").arg(k->isChecked());
        else if (auto *l = qobject_cast<QLabel *>(w))
            z += l->text();
        else if (auto *e = qobject_cast<QLineEdit *>(w); e && mitEingaben)
            z += e->text();
        else if (auto *g2 = qobject_cast<QGroupBox *>(w))
            z += g2->title();
        else if (auto *c = qobject_cast<QComboBox *>(w)) {
            z += c->currentText() + QStringLiteral(" #%1:").arg(c->currentIndex());
            for (int i = 0; i < c->count(); ++i)
                z += c->itemText(i) + QLatin1Char('|');
        } else if (auto *t = qobject_cast<QTabBar *>(w)) {
            z += QStringLiteral("#%1:").arg(t->currentIndex());
            for (int i = 0; i < t->count(); ++i)
                z += t->tabText(i) + QLatin1Char('|');
        }
        zeilen << z;
    }
    return zeilen;
}
