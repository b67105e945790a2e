#include "platform/core/dialog_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString GibDialogvorgabe(const QString &vorgabe, const QString &dokument)
{
    if (!vorgabe.isEmpty() && QFileInfo(vorgabe).isAbsolute())
        return vorgabe;
    QString ordner;
    if (!dokument.isEmpty() && QFileInfo(dokument).isAbsolute()) {
        const QFileInfo info(dokument);
        if (info.dir().exists())
            ordner = info.absolutePath();
    }
    if (ordner.isEmpty())
        ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (ordner.isEmpty() || !QDir(ordner).exists())
        ordner = QDir::homePath();
    return vorgabe.isEmpty() ? ordner : QDir(ordner).filePath(vorgabe);
}
