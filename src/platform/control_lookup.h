// Finding a control by its objectName, for code that acts on controls it does not hold.
// A lookup in a window that has no such control is recorded, so a renamed control shows up in
// the tests instead of leaving its caller silently without effect. Code that only asks whether
// a control exists yet (and builds it otherwise) uses findChild itself.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// Records that `fenster` holds no control `name` of type `typ`.
void MerkeFehlgriff(const QObject *fenster, const QString &name, const char *typ);

// The lookups that found nothing since the last LoescheFehlgriffe, one text each: the window's
// name, the control's name and its type.
QStringList Fehlgriffe();
void LoescheFehlgriffe();

// The control `name` of type T among the descendants of `fenster`; null (and recorded) when
// there is none. A null `fenster` gives null without a record: the window is not built.
template <class T>
T *GibElement(const QObject *fenster, const QString &name)
{
    if (!fenster)
        return nullptr;
    T *w = fenster->findChild<T *>(name);
    if (!w)
        MerkeFehlgriff(fenster, name, T::staticMetaObject.className());
    return w;
}

template <class T>
T *GibElement(const QObject *fenster, const char *name)
{
    return GibElement<T>(fenster, QString::fromUtf8(name));
}
