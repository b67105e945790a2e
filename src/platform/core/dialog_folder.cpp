/*
 * Remembers the folder of the last chosen file and works out where a file dialog starts. The
 * folder lives in a static value, filled from a small text file on the first request;
 * MerkeDialogordner updates the value and then the file. GibDialogvorgabe only reads it and tries
 * its candidates in turn.
 */
#include "platform/core/dialog_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <optional>

namespace {

// The file that keeps the folder: in the per-user folder beside the settings file.
QString Ordnerdatei()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/schulmathe/dialogordner.txt");
}

// The folder of this run; unread until first asked.
std::optional<QString> &LetzterOrdner()
{
    // No value means the file has not been read yet; an empty string means it was read and no
    // folder is known.
    static std::optional<QString> ordner;
    return ordner;
}

} // namespace

QString GibLetztenDialogordner()
{
    std::optional<QString> &ordner = LetzterOrdner();
    if (!ordner) {
        QFile datei(Ordnerdatei());
        // Set before opening, so a missing file counts as read and is not tried again on every
        // call.
        ordner = QString();
        if (datei.open(QIODevice::ReadOnly))
            ordner = QString::fromUtf8(datei.read(4096)).trimmed();
    }
    return *ordner;
}

void MerkeDialogordner(const QString &datei)
{
    if (datei.isEmpty())
        return;
    const QFileInfo info(datei);
    if (!info.isAbsolute())
        return;
    const QString ordner = info.absolutePath();
    // Choosing again in the same folder writes nothing.
    if (GibLetztenDialogordner() == ordner)
        return;
    LetzterOrdner() = ordner;
    const QString pfad = Ordnerdatei();
    if (!QDir().mkpath(QFileInfo(pfad).absolutePath()))
        return;
    // QSaveFile replaces the old file only on commit, so a failed write leaves the previous folder
    // stored.
    QSaveFile ziel(pfad);
    if (ziel.open(QIODevice::WriteOnly) && ziel.write(ordner.toUtf8()) >= 0)
        ziel.commit();
}

void VergissDialogordner()
{
    // An empty string rather than no value, so the next request does not go back to the file.
    LetzterOrdner() = QString();
    QFile::remove(Ordnerdatei());
}

QString GibDialogvorgabe(const QString &vorgabe, const QString &dokument)
{
    if (!vorgabe.isEmpty() && QFileInfo(vorgabe).isAbsolute())
        return vorgabe;
    QString ordner;
    if (const QString letzter = GibLetztenDialogordner();
        !letzter.isEmpty() && QFileInfo(letzter).isAbsolute() && QDir(letzter).exists())
        ordner = letzter;
    if (ordner.isEmpty() && !dokument.isEmpty() && QFileInfo(dokument).isAbsolute()) {
        const QFileInfo info(dokument);
        if (info.dir().exists())
            ordner = info.absolutePath();
    }
    if (ordner.isEmpty())
        ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Also catches a documents folder that is reported but does not exist.
    if (ordner.isEmpty() || !QDir(ordner).exists())
        ordner = QDir::homePath();
    return vorgabe.isEmpty() ? ordner : QDir(ordner).filePath(vorgabe);
}
