// The file dialogs open in the preset's own folder, else beside the current document, else in
// the documents folder; never in the working folder.
#include "platform/core/dialog_folder.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(Dialogordner, PresetDocumentOrDocumentsFolder)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString dokument = ordner.filePath(QStringLiteral("kurven.kv12"));
    const QString dokumente = [] {
        const QString d = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        return !d.isEmpty() && QDir(d).exists() ? d : QDir::homePath();
    }();

    // A preset with a folder of its own stays as it is.
    EXPECT_EQ(GibDialogvorgabe(QStringLiteral("/tmp/x.kv12"), dokument), QStringLiteral("/tmp/x.kv12"));
    // A bare name goes beside the current document; without a preset the folder itself.
    EXPECT_EQ(GibDialogvorgabe(QStringLiteral("0001.kv12"), dokument),
              QDir(ordner.path()).filePath(QStringLiteral("0001.kv12")));
    EXPECT_EQ(GibDialogvorgabe(QString(), dokument), QDir(ordner.path()).absolutePath());
    // Without a document file, or with one whose folder is gone: the documents folder.
    EXPECT_EQ(GibDialogvorgabe(QStringLiteral("0001.kv12"), QString()),
              QDir(dokumente).filePath(QStringLiteral("0001.kv12")));
    EXPECT_EQ(GibDialogvorgabe(QString(), QStringLiteral("/kein/solcher/ordner/a.kv12")), dokumente);
    EXPECT_EQ(GibDialogvorgabe(QString(), QStringLiteral("relativ.kv12")), dokumente);
}
