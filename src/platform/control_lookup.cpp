#include "platform/control_lookup.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QPointer>

#include <algorithm>
#include <vector>

namespace {

QStringList &Liste()
{
    static QStringList fehlgriffe;
    return fehlgriffe;
}

struct TVorabgriff
{
    QPointer<QObject> fenster;
    QString name;
    const QMetaObject *typ;
};

// One entry per window name, control name and class: the window last asked.
QHash<QString, TVorabgriff> &Vorabgriffe()
{
    static QHash<QString, TVorabgriff> griffe;
    return griffe;
}

QString Text(const QObject *fenster, const QString &name, const char *typ)
{
    return QStringLiteral("%1: %2 (%3)").arg(fenster->objectName(), name, QString::fromLatin1(typ));
}

// The file below the source folder and the line.
QString Ort(const TQuellort &ort)
{
    QString datei = QString::fromUtf8(ort.datei);
    if (const int src = datei.lastIndexOf(QLatin1String("src/")); src >= 0)
        datei = datei.mid(src + 4);
    return QStringLiteral(" at %1:%2").arg(datei).arg(ort.zeile);
}

bool Hat(const QObject *fenster, const QString &name, const QMetaObject *typ)
{
    const QList<QObject *> gleichnamige = fenster->findChildren<QObject *>(name);
    for (QObject *o : gleichnamige)
        if (typ->cast(o))
            return true;
    return false;
}

} // namespace

void MerkeFehlgriff(const QObject *fenster, const QString &name, const char *typ,
                    const TQuellort &ort)
{
    const QString text = Text(fenster, name, typ) + Ort(ort);
    if (!Liste().contains(text))
        Liste() << text;
}

void MerkeVorabgriff(const QObject *fenster, const QString &name, const QMetaObject &typ,
                     const TQuellort &ort)
{
    Vorabgriffe().insert(Text(fenster, name, typ.className()) + Ort(ort),
                         {const_cast<QObject *>(fenster), name, &typ});
}

QStringList Fehlgriffe()
{
    QStringList alle = Liste();
    for (auto it = Vorabgriffe().cbegin(); it != Vorabgriffe().cend(); ++it)
        if (it->fenster && !Hat(it->fenster, it->name, it->typ))
            alle << it.key() + QStringLiteral(", asked for before it was built and never built");
    return alle;
}

void LoescheFehlgriffe()
{
    Liste().clear();
    Vorabgriffe().clear();
}

TElementindex::TElementindex()
{
    qApp->installEventFilter(this);
}

TElementindex::~TElementindex()
{
    qApp->removeEventFilter(this);
}

bool TElementindex::eventFilter(QObject *objekt, QEvent *ereignis)
{
    const QEvent::Type art = ereignis->type();
    // A child added to or removed from `objekt`; a widget `objekt` restacked among its siblings.
    if (art == QEvent::ChildAdded || art == QEvent::ChildRemoved || art == QEvent::ZOrderChange) {
        for (const QObject *p = objekt; p; p = p->parent()) {
            auto it = fenster_.find(p);
            if (it != fenster_.end()) {
                it->gebaut = false;
                it->namen.clear();
                it->direkt = 0;
            }
        }
    }
    return false;
}

TElementindex::TFenster &TElementindex::Fenster(const QObject *fenster)
{
    auto it = fenster_.find(fenster);
    if (it == fenster_.end() || it->fenster != fenster) {
        it = fenster_.insert(fenster, TFenster{});
        it->fenster = fenster;
    }
    return *it;
}

const QHash<QString, TElementindex::TEintrag> &TElementindex::Namen(const QObject *fenster)
{
    TFenster &f = Fenster(fenster);
    if (!f.gebaut)
        Baue(f);
    return f.namen;
}

const QList<QPointer<QObject>> *TElementindex::Suche(const QObject *fenster, const QString &name,
                                                     bool wieFindChildren)
{
    // Lookups right after a change search directly; the index is built when they keep coming.
    constexpr int kDirekt = 8;
    TFenster &f = Fenster(fenster);
    if (!f.gebaut) {
        if (f.direkt++ < kDirekt)
            return nullptr;
        Baue(f);
    }
    // A name the index does not hold is searched directly: an object may have taken it since.
    auto treffer = f.namen.find(name);
    if (treffer == f.namen.end())
        return nullptr;
    const auto veraltet = [&name](const QPointer<QObject> &o) { return !o || o->objectName() != name; };
    if (std::any_of(treffer->tiefe.cbegin(), treffer->tiefe.cend(), veraltet)) {
        Baue(f);
        treffer = f.namen.find(name);
        if (treffer == f.namen.end())
            return nullptr;
    }
    if (wieFindChildren)
        return &treffer->tiefe;
    // findChild's order differs from findChildren's only among twins: taken when first asked.
    if (treffer->breite.isEmpty())
        treffer->breite = WieFindChild(fenster, treffer->tiefe);
    return &treffer->breite;
}

QList<QPointer<QObject>> WieFindChild(const QObject *wurzel, const QList<QPointer<QObject>> &tiefe)
{
    if (tiefe.size() < 2)
        return tiefe;
    // findChild looks at all children of a level before it goes down into the first of them:
    // from the top, each step down is the child's place among its siblings marked "later" (1),
    // and the object's own place is marked "now" (0).
    const auto schluessel = [wurzel](const QObject *o) {
        std::vector<qint64> stufen;
        bool eigene = true;
        for (; o && o != wurzel; o = o->parent(), eigene = false) {
            const qint64 platz = o->parent() ? o->parent()->children().indexOf(o) : 0;
            stufen.push_back((eigene ? 0 : qint64(1) << 32) | platz);
        }
        std::reverse(stufen.begin(), stufen.end());
        return stufen;
    };
    std::vector<std::pair<std::vector<qint64>, QPointer<QObject>>> reihe;
    reihe.reserve(std::size_t(tiefe.size()));
    for (const QPointer<QObject> &o : tiefe)
        reihe.emplace_back(schluessel(o), o);
    std::stable_sort(reihe.begin(), reihe.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<QPointer<QObject>> breite;
    breite.reserve(tiefe.size());
    for (const auto &[stufen, o] : reihe)
        breite.append(o);
    return breite;
}

void TElementindex::Baue(TFenster &f)
{
    f.namen.clear();
    f.gebaut = true;
    // findChildren's order: each child, then its children, depth first.
    const auto tiefe = [&f](const auto &selbst, const QObject *eltern) -> void {
        for (QObject *kind : eltern->children()) {
            if (const QString name = kind->objectName(); !name.isEmpty())
                f.namen[name].tiefe.append(kind);
            selbst(selbst, kind);
        }
    };
    tiefe(tiefe, f.fenster.data());
}
