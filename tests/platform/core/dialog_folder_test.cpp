// The file dialogs open in the preset's own folder, else in the folder last chosen (kept across
// runs), else beside the current document, else in the documents folder; never in the working
// folder.
#include "platform/core/dialog_folder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The per-user folder of the test mode, and no folder remembered, for each test.
class Dialogordner : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        VergissDialogordner();
    }
    void TearDown() override
    {
        VergissDialogordner();
        QStandardPaths::setTestModeEnabled(false);
    }
};

} // namespace

TEST_F(Dialogordner, PresetDocumentOrDocumentsFolder)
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

// The folder of the file chosen last comes before the document's, also in the next run (read
// from its file again); a folder gone since falls back to the document's.
TEST_F(Dialogordner, TheFolderChosenLastComesFirstAndIsKept)
{
    QTemporaryDir dokumentordner, letzter;
    ASSERT_TRUE(dokumentordner.isValid() && letzter.isValid());
    const QString dokument = dokumentordner.filePath(QStringLiteral("kurven.kv12"));
    MerkeDialogordner(letzter.filePath(QStringLiteral("bild.png")));
    EXPECT_EQ(GibDialogvorgabe(QString(), dokument), QDir(letzter.path()).absolutePath());
    EXPECT_EQ(GibDialogvorgabe(QStringLiteral("0001.kv12"), dokument),
              QDir(letzter.path()).filePath(QStringLiteral("0001.kv12")));
    // A preset with its own folder still wins.
    EXPECT_EQ(GibDialogvorgabe(QStringLiteral("/tmp/x.kv12"), dokument), QStringLiteral("/tmp/x.kv12"));

    // The next run reads it from the per-user folder.
    const QString datei = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                          + QStringLiteral("/schulmathe/dialogordner.txt");
    QFile gespeichert(datei);
    ASSERT_TRUE(gespeichert.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(gespeichert.readAll()), QDir(letzter.path()).absolutePath());

    // Its folder removed: beside the document again.
    const QString weg = letzter.path();
    letzter.remove();
    ASSERT_FALSE(QDir(weg).exists());
    EXPECT_EQ(GibDialogvorgabe(QString(), dokument), QDir(dokumentordner.path()).absolutePath());
}
