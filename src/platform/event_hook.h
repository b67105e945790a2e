// A handler for one kind of event of a control, for the control events that Qt has no signal
// for (a mouse press on a slider, the mouse entering a button).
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
