// The file dialogs belong to the window that asked them, stand in the middle of its screen's
// work area (not over a narrow window at the screen's edge) and open in the folder last chosen;
// the folder of the file chosen is kept for the next dialog.
#include "platform/file_dialog.h"

#include "platform/box_owner.h"
#include "support/window_activation.h"
#include "platform/core/dialog_folder.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

class Dateidialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        VergissDialogordner();
        vorher = BoxbesitzerInstalliert();
        InstalliereBoxbesitzer();
    }
    void TearDown() override
    {
        if (!vorher)
            EntferneBoxbesitzer();
        VergissDialogordner();
        QStandardPaths::setTestModeEnabled(false);
    }
    bool vorher = false;
};

// What the shown dialog looked like, and the answer given to it.
struct TBefund
{
    QString ordner;
    QRect platz;
    QWindow *besitzer = nullptr;
};

// Answers the next file dialog with `datei` (empty: cancels it) and notes how it showed.
void Beantworte(TBefund &befund, const QString &datei)
{
    QTimer::singleShot(0, [&befund, datei] {
        QElapsedTimer uhr;
        uhr.start();
        QFileDialog *dialog = nullptr;
        while (!dialog && uhr.elapsed() < 3000) {
            dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        if (!dialog)
            return;
        befund.ordner = dialog->directory().absolutePath();
        befund.platz = dialog->frameGeometry();
        befund.besitzer = dialog->windowHandle() ? dialog->windowHandle()->transientParent() : nullptr;
        if (datei.isEmpty()) {
            dialog->reject();
        } else {
            dialog->selectFile(datei);
            static_cast<QDialog *>(dialog)->accept();
        }
    });
}

} // namespace

TEST_F(Dateidialog, OwnedByTheAskingWindowCentredAndInTheFolderLastChosen)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    QFile leer(ordner.filePath(QStringLiteral("kurven.kv12")));
    ASSERT_TRUE(leer.open(QIODevice::WriteOnly));
    leer.close();
    // A narrow window at the screen's left edge asks.
    QWidget fenster;
    fenster.setGeometry(0, 0, 200, 300);
    AktiviereFenster(fenster);

    TBefund befund;
    Beantworte(befund, leer.fileName());
    EXPECT_EQ(WaehleDateiZumOeffnen(&fenster, QStringLiteral("Schulmathe (*.kv12)"), QString()), leer.fileName());
    EXPECT_EQ(befund.besitzer, fenster.windowHandle());
    const QRect flaeche = fenster.screen()->availableGeometry();
    // Within a few pixels (the dialog settles its own size once shown).
    EXPECT_LE((befund.platz.center() - flaeche.center()).manhattanLength(), 10)
        << befund.platz.x() << "," << befund.platz.y() << " " << befund.platz.width() << "x" << befund.platz.height();
    EXPECT_EQ(GibLetztenDialogordner(), QDir(ordner.path()).absolutePath());

    // The next dialog, a save dialog, opens in that folder, though the document lies elsewhere;
    // a cancelled dialog keeps the folder.
    TBefund danach;
    Beantworte(danach, QString());
    EXPECT_EQ(WaehleDateiZumSpeichern(&fenster, QStringLiteral("0001.kv12"), QStringLiteral("Schulmathe (*.kv12)"),
                                      QDir::homePath() + QStringLiteral("/anderswo.kv12")),
              QString());
    EXPECT_EQ(danach.ordner, QDir(ordner.path()).absolutePath());
    EXPECT_EQ(GibLetztenDialogordner(), QDir(ordner.path()).absolutePath());
}
