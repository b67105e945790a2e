/*
 * Turns the edit's alignment into Qt's flags, adding Qt::AlignVCenter each time because
 * setAlignment() replaces the vertical part together with the horizontal one.
 */
#include "shell/align_edit.h"

void TAlignEdit::SetzeAlignment(TAlign wert)
{
    if (wert == FAlign)
        return;
    FAlign = wert;
    ++m_neuaufbauten;
    switch (wert) {
    case TAlign::eaLeft:
        setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        break;
    case TAlign::eaCenter:
        setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        break;
    case TAlign::eaRight:
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        break;
    }
}
