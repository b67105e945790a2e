// Building controls in code: the one routine every form and panel uses for a control at a fixed
// place, and the table form of it for a run of controls of one class. A control gets its
// objectName, its bounds and, when one is given, its caption (a group box its title); whatever
// else it needs (a glyph, a font, a handler) its form sets after.
#pragma once

#include <QPushButton>
#include <QRect>
#include <QString>
#include <QTabWidget>
#include <QWidget>

#include <cstddef>
#include <type_traits>
#include <vector>

// Writes a caption: a group box's title, a button's or label's or edit's text; a control with
// neither (a frame, a list) keeps none.
template <class T>
void SetzeBeschriftung(T *steuerelement, const QString &text)
{
    if constexpr (requires { steuerelement->setTitle(text); })
        steuerelement->setTitle(text);
    else if constexpr (requires { steuerelement->setText(text); })
        steuerelement->setText(text);
}

// A push button in `eltern` with the caption `text`. Return presses the button that has the
// focus (the application's rule, platform/focus_rules.h); in a text field, or on any other
// control, it presses no push button but the one its form makes the default (`setDefault`, an
// OK that closes): Qt would make every push button of a dialog an auto-default one, so that
// Return in a text field pressed the first of them ("Hilfe") or the one that had the focus
// last. Every push button is made here.
inline QPushButton *NeuerKnopf(QWidget *eltern, const QString &text = {})
{
    auto *knopf = new QPushButton(text, eltern);
    knopf->setAutoDefault(false);
    return knopf;
}

// A control of class T in `eltern`, named `name` (its objectName), at `platz`; a non-empty
// `text` becomes its caption. A push button is no auto-default one, as `NeuerKnopf` makes it.
template <class T>
T *NeuesElement(QWidget *eltern, const QString &name, const QRect &platz, const QString &text = {})
{
    T *steuerelement = new T(eltern);
    if constexpr (std::is_base_of_v<QPushButton, T>)
        steuerelement->setAutoDefault(false);
    steuerelement->setObjectName(name);
    steuerelement->setGeometry(platz);
    if (!text.isEmpty())
        SetzeBeschriftung(steuerelement, text);
    return steuerelement;
}

// A page of a tab widget: an empty widget named `name`, added as the last tab under `text`.
inline QWidget *NeueReiterseite(QTabWidget *reiter, const QString &name, const QString &text)
{
    auto *seite = new QWidget;
    seite->setObjectName(name);
    reiter->addTab(seite, text);
    return seite;
}

// One row of a table of controls: objectName, bounds and caption (UTF-8; null for none).
struct TElementzeile
{
    const char *name;
    QRect platz;
    const char *text = nullptr;
};

// The controls of a table, all of class T in `eltern`, in row order.
template <class T, std::size_t N>
std::vector<T *> NeueElemente(QWidget *eltern, const TElementzeile (&tabelle)[N])
{
    std::vector<T *> elemente;
    elemente.reserve(N);
    for (const TElementzeile &zeile : tabelle)
        elemente.push_back(NeuesElement<T>(eltern, QString::fromLatin1(zeile.name), zeile.platz,
                                           QString::fromUtf8(zeile.text)));
    return elemente;
}
