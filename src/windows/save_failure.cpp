/*
 * Finds the reason for a failed write by probing the target folder and its medium, then words that
 * reason for the user. The checks run from the missing folder through the medium to the access
 * rights, and the first that applies wins.
 */
#include "windows/save_failure.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

TSpeicherfehler GibSpeicherfehler(const QString &pfad, qint64 bytes)
{
    const QFileInfo datei(pfad);
    const QFileInfo ordner(datei.absolutePath());
    if (!ordner.isDir())
        return TSpeicherfehler::OrdnerFehlt;
    // Asked for the folder, since the file itself may not exist yet; an invalid answer skips both
    // medium checks.
    const QStorageInfo medium(ordner.absoluteFilePath());
    if (medium.isValid() && medium.isReadOnly())
        return TSpeicherfehler::Schreibgeschuetzt;
    // A file that is replaced gives its room back only once the new one is written.
    if (medium.isValid() && medium.bytesAvailable() >= 0 && medium.bytesAvailable() < bytes)
        return TSpeicherfehler::Voll;
    // Comes after the medium checks, because a write-protected medium can also make the folder
    // look unwritable.
    if (!ordner.isWritable() || (datei.exists() && !datei.isWritable()))
        return TSpeicherfehler::KeinRecht;
    return TSpeicherfehler::Unbekannt;
}

QString Speicherfehlertext(TSpeicherfehler fehler, bool englisch)
{
    switch (fehler) {
    case TSpeicherfehler::Schreibgeschuetzt:
        return englisch ? QStringLiteral("The medium is write-protected.")
                        : QString::fromUtf8("Der Datenträger ist schreibgeschützt.");
    case TSpeicherfehler::Voll:
        return englisch ? QStringLiteral("There is not enough free space on the medium.")
                        : QString::fromUtf8("Auf dem Datenträger ist nicht genug Platz frei.");
    case TSpeicherfehler::OrdnerFehlt:
        return englisch ? QStringLiteral("The folder does not exist.") : QStringLiteral("Den Ordner gibt es nicht.");
    case TSpeicherfehler::KeinRecht:
        return englisch ? QStringLiteral("You may not write to this folder or file.")
                        : QString::fromUtf8("In diesen Ordner oder diese Datei darf nicht geschrieben werden.");
    // Without a default label a compiler can warn when a new reason has no sentence; this one
    // takes the general sentence below.
    case TSpeicherfehler::Unbekannt:
        break;
    }
    return englisch ? QStringLiteral("The file could not be written.")
                    : QStringLiteral("Die Datei konnte nicht geschrieben werden.");
}
