#include "platform/control_lookup.h"

namespace {

QStringList &Liste()
{
    static QStringList fehlgriffe;
    return fehlgriffe;
}

} // namespace

void MerkeFehlgriff(const QObject *fenster, const QString &name, const char *typ)
{
    const QString text = QStringLiteral("%1: %2 (%3)")
                             .arg(fenster->objectName(), name, QString::fromLatin1(typ));
    if (!Liste().contains(text))
        Liste() << text;
}

QStringList Fehlgriffe()
{
    return Liste();
}

void LoescheFehlgriffe()
{
    Liste().clear();
}
