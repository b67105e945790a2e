// Test entry for tests that create widgets or paint: one QApplication for the whole run.
#include "support/test_run.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A modal window that a test does not close itself would wait for a click for ever and stall
// the whole run. One that stays open this long is closed, and the running test fails.
constexpr int kModalGrenzeSekunden = 30;

void WacheUeberModaleFenster(QTimer &waechter)
{
    static QPointer<QWidget> offen;
    static int sekunden = 0;
    QObject::connect(&waechter, &QTimer::timeout, [] {
        QWidget *const modal = QApplication::activeModalWidget();
        if (modal != offen) {
            offen = modal;
            sekunden = 0;
            return;
        }
        if (!modal || ++sekunden < kModalGrenzeSekunden)
            return;
        ADD_FAILURE() << "a modal window stayed open without an answer: \""
                      << modal->windowTitle().toStdString() << "\" ("
                      << modal->objectName().toStdString() << ")";
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
        offen = nullptr;
        sekunden = 0;
    });
    waechter.start(1000);
}

// A fault in the drawing code other than the designed coordinate overflow, and a fault that a
// handler outlives, reach a warning (platform/program_faults.h); here it fails the running
// test. Every message goes on to Qt's own handler.
QtMessageHandler vorigeAusgabe = nullptr;

void MeldeZeichenfehler(QtMsgType art, const QMessageLogContext &ort, const QString &text)
{
    if (art == QtWarningMsg
        && (text.startsWith(QLatin1String("drawing fault")) || text.startsWith(QLatin1String("program fault"))))
        ADD_FAILURE() << text.toStdString();
    if (vorigeAusgabe)
        vorigeAusgabe(art, ort, text);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    vorigeAusgabe = qInstallMessageHandler(MeldeZeichenfehler);
    QTimer waechter;
    WacheUeberModaleFenster(waechter);
    return FuehreTestsAus();
}
