/*
 * Holds two name-keyed tables, one of functions that supply state values and one of labelling
 * routines, which their owners fill and the labelling queries.
 */
#include "shell/label_registry.h"

#include <QHash>

namespace {

QHash<QString, std::function<QVariant()>> &Zustaende()
{
    static QHash<QString, std::function<QVariant()>> zustaende;
    return zustaende;
}

QHash<QString, std::function<void(QWidget *)>> &Routinen()
{
    static QHash<QString, std::function<void(QWidget *)>> routinen;
    return routinen;
}

} // namespace

// Registering a name again replaces its earlier function.
void SetzeLabelZustand(const QString &name, std::function<QVariant()> wert)
{
    if (wert)
        Zustaende().insert(name, std::move(wert));
    else
        Zustaende().remove(name);
}

bool GibRegistriertenLabelZustand(const QString &name, QVariant &wert)
{
    const auto it = Zustaende().constFind(name);
    if (it == Zustaende().constEnd())
        return false;
    // The function runs at each query, so the caller gets the present value, not the one at
    // registration.
    wert = it.value()();
    return true;
}

void SetzeLabelRoutine(const QString &name, std::function<void(QWidget *)> routine)
{
    if (routine)
        Routinen().insert(name, std::move(routine));
    else
        Routinen().remove(name);
}

bool IstLabelRoutine(const QString &name)
{
    return Routinen().contains(name);
}

bool RufeLabelRoutine(const QString &name, QWidget *form)
{
    const auto it = Routinen().constFind(name);
    if (it == Routinen().constEnd())
        return false;
    // Works on a copy, so the routine may register or remove entries, even its own, while it runs.
    const std::function<void(QWidget *)> routine = it.value();
    routine(form);
    return true;
}
