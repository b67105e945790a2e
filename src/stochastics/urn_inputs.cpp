/*
 * Parses a typed count within inclusive limits and sets an edit's base colour; surrounding blanks
 * are ignored, while empty, non-numeric, overflowing or out-of-range text gives nullopt.
 */
#include "stochastics/urn_inputs.h"

#include "platform/colors.h"

#include <QPalette>
#include <QWidget>

std::optional<qint32> LiesUrnenzahl(const QString &text, qint32 von, qint32 bis)
{
    bool ok = false;
    const qint64 wert = text.trimmed().toLongLong(&ok);
    if (!ok || wert < von || wert > bis)
        return std::nullopt;
    return static_cast<qint32>(wert);
}

void SetzeEditgrund(QWidget *w, TColor farbe)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, ColorToQColor(farbe));
    w->setPalette(p);
}
