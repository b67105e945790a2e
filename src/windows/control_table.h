// Building the controls of a form from tables: each row names the member that receives the
// control, its objectName, its parent (by name; none: the form) and its bounds and caption.
#pragma once

#include "platform/control_kit.h"
#include "platform/control_lookup.h"
#include "windows/tab_fit.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

#include <cstddef>

template <class Form, class T>
struct TSteuerelement
{
    T *Form::*feld;
    const char *name;
    const char *eltern;  // objectName of the parent control; null for the form itself
    QRect platz;
    const char *text;    // caption or title; null for none
};

// Creates the controls of one table in row order (parents before their children).
template <class Form, class T, std::size_t N>
void ErzeugeSteuerelemente(Form *form, const TSteuerelement<Form, T> (&tabelle)[N])
{
    for (const TSteuerelement<Form, T> &zeile : tabelle) {
        QWidget *eltern = form;
        if (zeile.eltern) {
            if (QWidget *gefunden = GibElement<QWidget>(form, QString::fromLatin1(zeile.eltern)))
                eltern = gefunden;
        }
        form->*zeile.feld = NeuesElement<T>(eltern, QString::fromLatin1(zeile.name), zeile.platz,
                                            QString::fromUtf8(zeile.text));
    }
}

// Gives a container that stands for a tab control its tab bar along the top edge: one tab per
// entry of `seiten`, whose texts the labelling writes. A non-empty entry names a tab page: an
// empty child of the container with that name, tied to its tab through the tab data, so the
// labelling and the module switch reach the tab through the page.
inline QTabBar *ErzeugeReiterleiste(QWidget *behaelter, const QStringList &seiten)
{
    auto *leiste = new QTabBar(behaelter);
    leiste->setDrawBase(false);
    leiste->setExpanding(false);
    for (const QString &seite : seiten) {
        const int index = leiste->addTab(QString());
        if (seite.isEmpty())
            continue;
        leiste->setTabData(index, seite);
        auto *blatt = NeuesElement<QWidget>(behaelter, seite, QRect(0, 0, 0, 0));
        blatt->hide();
    }
    leiste->setGeometry(0, 0, behaelter->width(), 18);
    LassReiterPassen(leiste, true);
    return leiste;
}
