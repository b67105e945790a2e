#include "platform/sounds.h"

#include <QCoreApplication>
#include <QHash>
#include <QSoundEffect>
#include <QUrl>

// Q_INIT_RESOURCE must run outside a namespace.
static void LadeKlangressourcen()
{
    Q_INIT_RESOURCE(sounds);
}

namespace {

void SpieleResource(const QString &name)
{
    static const QStringList bekannt = {QStringLiteral("klick"), QStringLiteral("klick2"),
                                        QStringLiteral("blop"), QStringLiteral("weg"),
                                        QStringLiteral("schreib"), QStringLiteral("schlag"),
                                        QStringLiteral("ok"), QStringLiteral("no")};
    if (!bekannt.contains(name) || !QCoreApplication::instance())
        return;
    // One effect per sound, made on first use and kept: loading again on every click would
    // lose the start of short sounds.
    static QHash<QString, QSoundEffect *> effekte;
    QSoundEffect *&effekt = effekte[name];
    if (!effekt) {
        LadeKlangressourcen();
        effekt = new QSoundEffect(QCoreApplication::instance());
        effekt->setSource(QUrl(QStringLiteral("qrc:/sounds/%1.wav").arg(name)));
    }
    effekt->play();
}

} // namespace

std::function<void(const QString &)> Klangausgabe = SpieleResource;
std::function<bool()> KlangAn;

QString Klangname(TKlang klang)
{
    switch (klang) {
    case TKlang::Klick: return QStringLiteral("klick");
    case TKlang::Klick2: return QStringLiteral("klick2");
    case TKlang::Blop: return QStringLiteral("blop");
    case TKlang::Weg: return QStringLiteral("weg");
    case TKlang::Schreib: return QStringLiteral("schreib");
    case TKlang::Schlag: return QStringLiteral("schlag");
    case TKlang::Ok: return QStringLiteral("ok");
    case TKlang::Nein: return QStringLiteral("no");
    case TKlang::Keiner: break;
    }
    return {};
}

void SpieleKlang(const QString &name)
{
    if (!name.isEmpty() && KlangAn && KlangAn() && Klangausgabe)
        Klangausgabe(name);
}

void SpieleKlang(TKlang klang)
{
    SpieleKlang(Klangname(klang));
}

void SpieleKlangImmer(TKlang klang)
{
    if (Klangausgabe && klang != TKlang::Keiner)
        Klangausgabe(Klangname(klang));
}
