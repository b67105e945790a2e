/*
 * One filter calls back and lets the event go on; the other delivers the input itself, so that its
 * flag spans the control's whole handling.
 */
#include "platform/event_hook.h"

TEreignishaken::TEreignishaken(QObject *eltern, QEvent::Type art, std::function<void(QObject *)> aktion)
    : QObject(eltern), art_(art), aktion_(std::move(aktion))
{
}

bool TEreignishaken::eventFilter(QObject *ziel, QEvent *ereignis)
{
    if (ereignis->type() == art_ && aktion_)
        aktion_(ziel);
    return false;
}

bool TBenutzerfilter::eventFilter(QObject *ziel, QEvent *ereignis)
{
    switch (ereignis->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::Wheel: {
        // Input arriving during that handling passes straight through, leaving the outer call to
        // clear the flag.
        if (aktiv)
            return false;
        aktiv = true;
        struct TEnde
        {
            bool &a;
            ~TEnde() { a = false; }
        } ende{aktiv};
        ziel->removeEventFilter(this);
        const bool erledigt = ziel->event(ereignis);
        ziel->installEventFilter(this);
        return erledigt;
    }
    default:
        return false;
    }
}
