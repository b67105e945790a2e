// Finding a control by its objectName, for code that acts on controls it does not hold.
// A lookup in a window that has no such control is recorded, so a renamed control shows up in
// the tests instead of leaving its caller silently without effect.
//
// Code that runs before the control it asks for is built (a builder asking whether it ran, a
// label written before its panel exists) uses GibElementFallsGebaut: nothing is recorded while
// the control is missing, but the name is remembered, and once every window is built Fehlgriffe
// lists the ones whose window still lacks it.
//
// findChild itself remains for lookups by type alone (a tab widget's bar, a rubber band) and for
// the few places that ask for a name which may belong to no control at all (a twin of a control
// in another window that only some controls have).
#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>

// The place in the source where a lookup is written, taken at its call like
// std::source_location::current() (which Debian 12's clang cannot give with its library).
struct TQuellort
{
    const char *datei;
    int zeile;
    constexpr TQuellort(const char *d = __builtin_FILE(), int z = __builtin_LINE())
        : datei(d), zeile(z)
    {
    }
};

// Records that `fenster` holds no control `name` of type `typ`.
void MerkeFehlgriff(const QObject *fenster, const QString &name, const char *typ,
                    const TQuellort &ort);

// Remembers that `fenster` was asked for a control `name` of class `typ` that may not be built yet.
void MerkeVorabgriff(const QObject *fenster, const QString &name, const QMetaObject &typ,
                     const TQuellort &ort);

// The lookups that found nothing since the last LoescheFehlgriffe, one text each: the window's
// name, the control's name and its type, and the place of the lookup in the source; then the early lookups whose window still exists and
// still holds no such control.
QStringList Fehlgriffe();
void LoescheFehlgriffe();

// A control's name as the callers write it: a QString, a UTF-8 literal or a Latin-1 view.
struct TElementname
{
    QString text;
    TElementname(const QString &name) : text(name) {}
    TElementname(const char *name) : text(QString::fromUtf8(name)) {}
    TElementname(QLatin1String name) : text(name) {}
};

// The control `name` of type T among the descendants of `fenster` (only its children with
// Qt::FindDirectChildrenOnly); null (and recorded) when there is none. A null `fenster` gives
// null without a record: the window is not built.
template <class T>
T *GibElement(const QObject *fenster, const TElementname &name,
              Qt::FindChildOptions optionen = Qt::FindChildrenRecursively,
              const TQuellort &ort = TQuellort())
{
    if (!fenster)
        return nullptr;
    T *w = fenster->findChild<T *>(name.text, optionen);
    if (!w)
        MerkeFehlgriff(fenster, name.text, T::staticMetaObject.className(), ort);
    return w;
}

// Every control `name` of type T among the descendants of `fenster` (a window may hold twins of
// one name in different panels); an empty list is recorded like a miss.
template <class T>
QList<T *> GibElemente(const QObject *fenster, const TElementname &name,
                       const TQuellort &ort = TQuellort())
{
    QList<T *> alle = fenster ? fenster->findChildren<T *>(name.text) : QList<T *>();
    if (fenster && alle.isEmpty())
        MerkeFehlgriff(fenster, name.text, T::staticMetaObject.className(), ort);
    return alle;
}

// The control `name` of type T in `fenster` when it is built already, null otherwise; see above.
template <class T>
T *GibElementFallsGebaut(const QObject *fenster, const TElementname &name,
                         Qt::FindChildOptions optionen = Qt::FindChildrenRecursively,
                         const TQuellort &ort = TQuellort())
{
    T *w = fenster ? fenster->findChild<T *>(name.text, optionen) : nullptr;
    if (fenster && !w)
        MerkeVorabgriff(fenster, name.text, T::staticMetaObject, ort);
    return w;
}
