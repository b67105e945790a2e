// A handler for one kind of event of a control, for the control events that Qt has no signal
// for (a mouse press on a slider, the mouse entering a button); and the watch that tells a
// user's change of a control from one made in code.
#pragma once

#include <QEvent>
#include <QObject>

#include <functional>

// A filter, owned by `eltern`, that calls `aktion` with the watched object on every event of
// kind `art` and lets the event go on. Install it on each control to watch.
class TEreignishaken : public QObject
{
public:
    TEreignishaken(QObject *eltern, QEvent::Type art, std::function<void(QObject *)> aktion);

protected:
    bool eventFilter(QObject *ziel, QEvent *ereignis) override;

private:
    QEvent::Type art_;
    std::function<void(QObject *)> aktion_;
};

// A filter, owned by `eltern`, that marks the handling of a user's input on the control it is
// installed on (mouse press and release, key press, wheel): `aktiv` is true while the control
// handles it, so an index change it causes can be told from one made in code.
class TBenutzerfilter : public QObject
{
public:
    using QObject::QObject;
    bool aktiv = false;

protected:
    bool eventFilter(QObject *ziel, QEvent *ereignis) override;
};
