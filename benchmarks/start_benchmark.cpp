// Time from the start of the process to the first finished redraw of the graph window's
// drawing area, with fresh settings and the offscreen platform: the program's own start (the
// services, the forms in their order, the settings, the main window shown), stopped after the
// first paint event of PaintBox1 has been handled. Runs itself five times as separate
// processes and prints each time and the median. The time before main (loading the libraries)
// is included: it counts from the process's start time. Beside it stands the processor time
// the start used (all threads), which a loaded machine changes less than the wall time.
// A second series starts with a document on the command line whose row 1 is a sum of
// 100,000 `sin(x)`: the difference of the medians is what opening it costs before the first
// drawn graph.
#include "app/service_installer.h"
#include "document/document_format.h"
#include "document/document_reset.h"
#include "platform/core/large_pages.h"
#include "shell/program_start.h"
#include "windows/graph_window.h"
#include "windows/paint_box.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Seconds since the process started (its start time in clock ticks since boot).
double SeitProzessstart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> felder = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (felder.size() < 20)
        return -1;
    const double start = felder[19].toDouble() / double(sysconf(_SC_CLK_TCK)); // field 22
    timespec jetzt{};
    clock_gettime(CLOCK_BOOTTIME, &jetzt);
    return double(jetzt.tv_sec) + jetzt.tv_nsec * 1e-9 - start;
}

// Stops the program after the first paint event of the graph's drawing area.
class TErsterZeichner : public QObject
{
public:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::Paint && !fertig && Graphik && objekt == Graphik->PaintBox1) {
            fertig = true;
            QTimer::singleShot(0, qApp, [] {
                timespec rechenzeit{};
                clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &rechenzeit);
                std::printf("%.3f %.3f\n", SeitProzessstart(), double(rechenzeit.tv_sec) + rechenzeit.tv_nsec * 1e-9);
                std::fflush(stdout);
                std::_Exit(0); // the time is taken; tearing the forms down is not measured
            });
        }
        return false;
    }
    bool fertig = false;
};

int EinStart(int argc, char **argv)
{
    // The program sees a document given after the switch as its only argument.
    char *argumente[] = {argv[0], argc > 2 ? argv[2] : nullptr, nullptr};
    int anzahl = argc > 2 ? 2 : 1;
    RateGrosseSeitenFuerHeap(kStartvorrat); // as the program's entry does
    QApplication app(anzahl, argumente);
    InstalliereDienste();
    TErsterZeichner zeichner;
    app.installEventFilter(&zeichner);
    return Programmstart();
}

// A document whose row 1 is the sum of n `sin(x)`.
QByteArray LangeSumme(int n)
{
    auto d = std::make_unique<TDokument>();
    SetzeZurueckObjekte(*d, false);
    SetzeZurueckGeometrie(*d);
    SetzeDatensatzStandard(*d);
    SetzeZurueckFunktionsspeicher(*d);
    d->AllesSp.aktivSp = 1;
    QString term = QStringLiteral("f(x)=");
    term.reserve(5 + 7 * n);
    for (int i = 0; i < n; ++i)
        term += i ? QStringLiteral("+sin(x)") : QStringLiteral("sin(x)");
    d->Funktionsspeicher[1].Gleichung = term;
    TFensterwerte w;
    return SchreibeDokument(*d, w);
}

// Five starts (with the document `dokument` when given); the median wall and processor time.
std::pair<double, double> Reihe(const char *programm, const QString &dokument)
{
    std::vector<double> zeiten;
    std::vector<double> rechenzeiten;
    for (int lauf = 0; lauf < 5; ++lauf) {
        QTemporaryDir heim; // fresh settings each time
        QProcess p;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("HOME"), heim.path());
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(umgebung);
        QStringList argumente{QStringLiteral("--ein-start")};
        if (!dokument.isEmpty())
            argumente << dokument;
        p.start(QString::fromLocal8Bit(programm), argumente);
        if (!p.waitForFinished(300000)) {
            std::printf("run %d did not reach its first redraw\n", lauf + 1);
            p.kill();
            p.waitForFinished();
            continue;
        }
        const QList<QByteArray> werte = p.readAllStandardOutput().trimmed().split(' ');
        const double s = werte.value(0).toDouble();
        const double cpu = werte.value(1).toDouble();
        std::printf("run %d: %.3f s (processor %.3f s)\n", lauf + 1, s, cpu);
        zeiten.push_back(s);
        rechenzeiten.push_back(cpu);
    }
    if (zeiten.empty())
        return {-1, -1};
    std::sort(zeiten.begin(), zeiten.end());
    std::sort(rechenzeiten.begin(), rechenzeiten.end());
    return {zeiten[zeiten.size() / 2], rechenzeiten[rechenzeiten.size() / 2]};
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--ein-start") == 0)
        return EinStart(argc, argv);
    if (argc > 2 && std::strcmp(argv[1], "--schreibe-dokument") == 0) { // the document alone, for a profiler
        QFile datei(QString::fromLocal8Bit(argv[2]));
        return datei.open(QIODevice::WriteOnly) && datei.write(LangeSumme(100000)) > 0 ? 0 : 1;
    }
    const auto [leer, leerCpu] = Reihe(argv[0], {});
    if (leer < 0)
        return 1;
    std::printf("median to the first drawn graph: %.3f s (processor %.3f s)\n", leer, leerCpu);
    if (argc > 1 && std::strcmp(argv[1], "--ohne-dokument") == 0)
        return 0;
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("summe.kv12"));
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(LangeSumme(100000)) < 0)
        return 1;
    datei.close();
    const auto [mit, mitCpu] = Reihe(argv[0], pfad);
    if (mit < 0)
        return 1;
    std::printf("median with a row of 100,000 sin(x): %.3f s (processor %.3f s), the document %.3f s\n", mit,
                mitCpu, mit - leer);
    return 0;
}
