/*
 * Turns WAVE bytes into samples and plays them, with replaceable function objects between the
 * callers and the audio output. SpieleKlang asks KlangAn first and then passes the name to
 * Klangausgabe; SpieleKlangImmer leaves the switch out. By default Klangausgabe is SpieleResource,
 * which parses a resource with LeseWave on its first request, keeps the result and starts a
 * separate sink per call, so sounds may overlap.
 */
#include "platform/sounds.h"

#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QMediaDevices>
#include <QtEndian>

#include <algorithm>

// Q_INIT_RESOURCE must run outside a namespace.
static void LadeKlangressourcen()
{
    // Registers the compiled resources explicitly, which Qt needs when they are linked in from a
    // static library.
    Q_INIT_RESOURCE(sounds);
}

std::optional<TKlangdaten> LeseWave(const QByteArray &datei)
{
    if (datei.size() < 12 || !datei.startsWith("RIFF") || datei.mid(8, 4) != "WAVE")
        return std::nullopt;
    TKlangdaten klang;
    bool mitFormat = false;
    qsizetype ort = 12;
    while (ort + 8 <= datei.size()) {
        const QByteArray kennung = datei.mid(ort, 4);
        const qsizetype anfang = ort + 8;
        // A length that runs past the end is cut to the bytes present: a chunk claiming 5000 with
        // 1000 left is read as 1000.
        const qsizetype laenge =
            std::min<qsizetype>(qFromLittleEndian<quint32>(datei.constData() + ort + 4), datei.size() - anfang);
        if (kennung == "fmt ") {
            if (laenge < 16)
                return std::nullopt;
            const char *f = datei.constData() + anfang;
            const quint16 art = qFromLittleEndian<quint16>(f), bits = qFromLittleEndian<quint16>(f + 14);
            // Plain PCM, as the program's own sounds are.
            if (art != 1 || (bits != 8 && bits != 16 && bits != 32))
                return std::nullopt;
            klang.format.setChannelCount(qFromLittleEndian<quint16>(f + 2));
            klang.format.setSampleRate(int(qFromLittleEndian<quint32>(f + 4)));
            // WAVE stores 8-bit samples unsigned and wider ones signed.
            klang.format.setSampleFormat(bits == 8 ? QAudioFormat::UInt8 : bits == 16 ? QAudioFormat::Int16 : QAudioFormat::Int32);
            mitFormat = true;
        } else if (kennung == "data") {
            klang.pcm = datei.mid(anfang, laenge);
        }
        // Chunks are padded to an even length: 5 bytes starting at 20 put the next header at 26.
        ort = anfang + laenge + (laenge & 1);
    }
    // Checked only after the walk, so the format and data chunks may come in either order.
    if (!mitFormat || !klang.format.isValid() || klang.pcm.isEmpty())
        return std::nullopt;
    return klang;
}

namespace {

// Each sound is read once and played from memory through an output of its own, which ends
// itself when the sound is done. (Qt's sound effect loads its samples in a thread of its own,
// and a program that ends while one is still loading may hang at its exit.)
void SpieleResource(const QString &name)
{
    static const QStringList bekannt = {QStringLiteral("klick"), QStringLiteral("klick2"),
                                        QStringLiteral("blop"), QStringLiteral("weg"),
                                        QStringLiteral("schreib"), QStringLiteral("schlag"),
                                        QStringLiteral("ok"), QStringLiteral("no")};
    QCoreApplication *programm = QCoreApplication::instance();
    if (!bekannt.contains(name) || !programm)
        return;
    static QHash<QString, std::optional<TKlangdaten>> klaenge;
    // A failed read is stored as an empty entry as well, so it is not tried again at each request.
    if (!klaenge.contains(name)) {
        LadeKlangressourcen();
        QFile datei(QStringLiteral(":/sounds/%1.wav").arg(name));
        klaenge.insert(name, datei.open(QIODevice::ReadOnly) ? LeseWave(datei.readAll()) : std::nullopt);
    }
    const std::optional<TKlangdaten> &klang = klaenge[name];
    // Asked for at each call, so a changed default device is used from the next sound on.
    const QAudioDevice geraet = QMediaDevices::defaultAudioOutput();
    if (!klang || geraet.isNull() || !geraet.isFormatSupported(klang->format))
        return;
    auto *ausgabe = new QAudioSink(geraet, klang->format, programm);
    // The buffer belongs to the sink and is deleted with it; the sink belongs to the application,
    // which deletes one still playing at its end.
    auto *puffer = new QBuffer(ausgabe);
    puffer->setData(klang->pcm);
    puffer->open(QIODevice::ReadOnly);
    QObject::connect(ausgabe, &QAudioSink::stateChanged, ausgabe, [ausgabe](QAudio::State zustand) {
        // The sink goes idle once the buffer is used up. It is sending this signal at that moment,
        // so its deletion has to wait for the event loop.
        if (zustand == QAudio::IdleState || zustand == QAudio::StoppedState)
            ausgabe->deleteLater();
    });
    ausgabe->start(puffer);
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
    // KlangAn is tested before it is called, since calling an empty std::function throws.
    if (!name.isEmpty() && KlangAn && KlangAn() && Klangausgabe)
        Klangausgabe(name);
}

void SpieleKlang(TKlang klang)
{
    // Keiner becomes an empty name, which the other overload drops.
    SpieleKlang(Klangname(klang));
}

void SpieleKlangImmer(TKlang klang)
{
    if (Klangausgabe && klang != TKlang::Keiner)
        Klangausgabe(Klangname(klang));
}
