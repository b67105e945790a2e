#include "platform/control_lookup.h"

#include <QHash>
#include <QPointer>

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
