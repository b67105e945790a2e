// Finding a control by its objectName, for code that acts on controls it does not hold.
// A lookup in a window that has no such control is recorded, so a renamed control shows up in
// the tests instead of leaving its caller silently without effect.
//
// Code that runs before the control it asks for is built (a builder asking whether it ran, a
// label written before its panel exists) uses GibElementFallsGebaut: nothing is recorded while
// the control is missing, but the name is remembered, and once every window is built Fehlgriffe
// lists the ones whose window still lacks it.
//
// Work that asks for many controls (a module switch, the start) holds a TSuchlauf: meanwhile the
// lookups by name answer from an index of each window's named objects (see below).
//
// findChild itself remains for lookups by type alone (a tab widget's bar, a rubber band) and for
// the few places that ask for a name which may belong to no control at all (a twin of a control
// in another window that only some controls have).
#pragma once

#include "platform/core/run_scope.h"

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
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

// `tiefe`, the objects of one name below `wurzel` in the order findChildren gives them, in the
// order findChild searches them: all children of a level before any grandchild.
QList<QPointer<QObject>> WieFindChild(const QObject *wurzel, const QList<QPointer<QObject>> &tiefe);

// The named objects below each window looked into while a TSuchlauf lasts, in the orders
// findChild and findChildren search them: one walk of a window's tree answers every lookup after
// it. An object added or removed anywhere, or a window's children restacked (seen by an
// application event filter), throws away the index of the windows around it; the lookups right
// after such a change search the tree as before, so work that builds a control between lookups
// does not walk the tree twice for each. A control deleted since is noticed by its guard, one
// renamed by its name, a name the index does not hold is searched directly; a control given the
// name of another one after the walk (a twin named late) is seen once the window changes again.
class TElementindex : public QObject
{
public:
    TElementindex();
    ~TElementindex() override;
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

    // The objects named `name` below `fenster`, in findChild's order (`wieFindChildren` false)
    // or findChildren's; null where the window is to be searched directly (right after a
    // change, or for a name the index does not hold).
    const QList<QPointer<QObject>> *Suche(const QObject *fenster, const QString &name, bool wieFindChildren);

    struct TEintrag
    {
        // `breite` (findChild's order) is taken from `tiefe` when a lookup first needs it.
        QList<QPointer<QObject>> breite, tiefe;
    };
    // Every named object below `fenster` by name, the index built at once when it is not: for
    // work that asks for a whole table of names and searches itself for the ones missing here
    // (the objects found are checked against their names by the caller).
    const QHash<QString, TEintrag> &Namen(const QObject *fenster);

private:
    struct TFenster
    {
        QPointer<const QObject> fenster;
        QHash<QString, TEintrag> namen;
        bool gebaut = false;
        int direkt = 0;
    };
    // The entry of `fenster`, made (not built) when there is none.
    TFenster &Fenster(const QObject *fenster);
    static void Baue(TFenster &f);
    QHash<const QObject *, TFenster> fenster_;
};
using TSuchlauf = TLaufbereich<TElementindex>;

// The first of `liste` of type T.
template <class T>
T *ErstesVomTyp(const QList<QPointer<QObject>> &liste)
{
    for (const QPointer<QObject> &o : liste)
        if (o && T::staticMetaObject.cast(o.data()))
            return static_cast<T *>(o.data());
    return nullptr;
}

// The control `name` of type T below `fenster` as findChild finds it.
template <class T>
T *FindeElement(const QObject *fenster, const QString &name, Qt::FindChildOptions optionen)
{
    if (TElementindex *index = TSuchlauf::Aktuell(); index && optionen == Qt::FindChildrenRecursively)
        if (const QList<QPointer<QObject>> *liste = index->Suche(fenster, name, false))
            return ErstesVomTyp<T>(*liste);
    return fenster->findChild<T *>(name, optionen);
}

// The controls `name` of type T below `fenster` as findChildren finds them.
template <class T>
QList<T *> FindeElemente(const QObject *fenster, const QString &name)
{
    if (TElementindex *index = TSuchlauf::Aktuell()) {
        if (const QList<QPointer<QObject>> *liste = index->Suche(fenster, name, true)) {
            QList<T *> alle;
            for (const QPointer<QObject> &o : *liste)
                if (o && T::staticMetaObject.cast(o.data()))
                    alle.append(static_cast<T *>(o.data()));
            return alle;
        }
    }
    return fenster->findChildren<T *>(name);
}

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
    T *w = FindeElement<T>(fenster, name.text, optionen);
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
    QList<T *> alle = fenster ? FindeElemente<T>(fenster, name.text) : QList<T *>();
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
    T *w = fenster ? FindeElement<T>(fenster, name.text, optionen) : nullptr;
    if (fenster && !w)
        MerkeVorabgriff(fenster, name.text, T::staticMetaObject, ort);
    return w;
}
