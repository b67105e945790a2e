// Building the controls of a form from tables: each row names the member that receives the
// control, its objectName, its parent (by name; none: the form) and its bounds and caption.
#pragma once

#include <QRect>
#include <QString>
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
            if (QWidget *gefunden = form->template findChild<QWidget *>(
                    QString::fromLatin1(zeile.eltern)))
                eltern = gefunden;
        }
        T *steuerelement = new T(eltern);
        steuerelement->setObjectName(QString::fromLatin1(zeile.name));
        steuerelement->setGeometry(zeile.platz);
        if (zeile.text) {
            const QString text = QString::fromUtf8(zeile.text);
            if constexpr (requires { steuerelement->setTitle(text); })
                steuerelement->setTitle(text);
            else if constexpr (requires { steuerelement->setText(text); })
                steuerelement->setText(text);
        }
        form->*zeile.feld = steuerelement;
    }
}
