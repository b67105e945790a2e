// Pictures of both windows in every module, in German and English, at 100 % and 125 %, for
// looking over the layout by eye (scripts/screenshots runs it under a virtual screen). It starts
// the program as usual, waits for the start to complete, and then drives the windows.
#include "app/service_installer.h"
#include "platform/pending_messages.h"
#include "shell/program_start.h"
#include "shell/start_state.h"
#include "windows/graph_window.h"
#include "windows/interface_scale.h"
#include "windows/main_window.h"
#include "windows/module_tab_set.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QTabBar>
#include <QTextStream>
#include <QThread>
#include <QTimer>

extern bool StartAbgeschlossen;

namespace {

void Warte(int ms)
{
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < ms) {
        VerarbeiteNachrichten(20);
        QThread::msleep(5);
    }
}

const char *const kModule[] = {"funktionen", "raum",      "stochastik", "daten",
                               "geometrie",  "geometrie3d", "fraktale"};

void Fotografiere(const QDir &ziel)
{
    if (qEnvironmentVariableIsSet("SHOTS_DEBUG")) {
        int n = 0;
        for (int modul : {0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0}) {
            Form1->TabSet1->setCurrentIndex(modul);
            Form1->TabSet1Click(Form1);
            Warte(300);
            Form1->grab().save(ziel.filePath(QStringLiteral("dbg%1-%2.png").arg(n++).arg(modul)));
        }
        return;
    }
    QTextStream aus(stdout);
    if (qEnvironmentVariableIsSet("SHOTS_DIALOGS")) {
        // The dialogs at the scale the start chose, each shown as the user sees it.
        for (const char *name : {"BestaetigungDlg2", "DruckDlg", "KopierDlg", "BeschriftungDlg", "PunkteDlg",
                                 "Punkte3DDlg", "Form35", "InformationDlg", "BestaetigungDlg"}) {
            QWidget *dialog = GibFormular(QLatin1String(name));
            if (!dialog)
                continue;
            dialog->show();
            Warte(300);
            dialog->grab().save(ziel.filePath(QLatin1String(name) + QStringLiteral(".png")));
            aus << name << " " << dialog->width() << "x" << dialog->height() << Qt::endl;
            dialog->hide();
        }
        return;
    }
    for (const bool gross : {false, true}) {
        Vergroessere(gross);
        for (const int sprache : {0, 1}) {
            if (sprache == 0)
                Form1->deutsch1Click(Form1);
            else
                Form1->english1Click(Form1);
            for (int modul = 0; modul <= 6; ++modul) {
                Form1->TabSet1->setCurrentIndex(modul);
                Form1->TabSet1Click(Form1);
                Warte(300);
                const QString name = QStringLiteral("%1-%2-%3")
                                         .arg(gross ? QStringLiteral("125") : QStringLiteral("100"),
                                              sprache == 0 ? QStringLiteral("de") : QStringLiteral("en"),
                                              QLatin1String(kModule[modul]));
                Form1->grab().save(ziel.filePath(name + QStringLiteral("-main.png")));
                Graphik->grab().save(ziel.filePath(name + QStringLiteral("-graph.png")));
                aus << name << Qt::endl;
            }
        }
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: schulmathe_window_shots <folder>" << Qt::endl;
        return 2;
    }
    const QDir ziel(QString::fromLocal8Bit(argv[1]));
    if (!ziel.exists() && !QDir().mkpath(ziel.path())) {
        QTextStream(stderr) << "cannot create " << ziel.path() << Qt::endl;
        return 1;
    }
    InstalliereDienste();
    // Waits on a timer of the main loop (not inside the start's own event processing) until the
    // start has completed and the windows had a moment to settle.
    int ergebnis = 0;
    int ruhig = 0, versuche = 0;
    QTimer uhr;
    QObject::connect(&uhr, &QTimer::timeout, [&] {
        ++versuche;
        if (StartAbgeschlossen && Form1 && Graphik && Form1->isVisible())
            ++ruhig;
        if (ruhig < 8 && versuche < 300)
            return;
        uhr.stop();
        if (ruhig < 8) {
            QTextStream(stderr) << "the program did not finish its start" << Qt::endl;
            ergebnis = 1;
        } else {
            Fotografiere(ziel);
        }
        QApplication::exit(ergebnis);
    });
    uhr.start(200);
    Programmstart();
    return ergebnis;
}
