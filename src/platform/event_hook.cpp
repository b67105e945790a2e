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
