// Seeds for the fuzz targets of tests/fuzz: when the environment variable SCHULMATHE_FUZZ_SEEDS
// names a folder (scripts/fuzz sets it), the tests write the inputs of their own fixtures there,
// one file per distinct input in the sub-folder of the target. Otherwise this does nothing.
#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QString>

inline void SchreibeFuzzSaat(const char *ziel, const QByteArray &bytes)
{
    static const QString ordner = QString::fromLocal8Bit(qgetenv("SCHULMATHE_FUZZ_SEEDS"));
    if (ordner.isEmpty())
        return;
    const QString unterordner = ordner + QLatin1Char('/') + QLatin1String(ziel);
    QDir().mkpath(unterordner);
    const QString name = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
    QFile datei(unterordner + QLatin1Char('/') + name);
    if (datei.open(QIODevice::WriteOnly))
        datei.write(bytes);
}

inline void SchreibeFuzzSaat(const char *ziel, const QString &text)
{
    SchreibeFuzzSaat(ziel, text.toUtf8());
}
