// Documents of the current format through the whole opening: the reader, the synchronisation of
// every module's windows after reading and the closing steps, on the program as its start
// builds it (every form, every service). A document from elsewhere may hold any count; what
// sizes the work once it is shown must stay within what the controls allow. Seeded with the
// saved examples of every show and the document reader's own seeds.
#include "app/service_installer.h"
#include "document/document_globals.h"
#include "platform/bitmap.h"
#include "platform/fonts.h"
#include "shell/confirm_dialogs.h"
#include "shell/program_start.h"
#include "shell/settings_record.h"
#include "shell/shell_routines.h"
#include "shell/start_state.h"
#include "windows/file_dialogs.h"
#include "windows/main_window.h"
#include "windows/module_switch.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QTemporaryDir *Ordner = nullptr;

// The program started once for the whole run, its questions answered, its messages swallowed.
void Starte()
{
    QStandardPaths::setTestModeEnabled(true);
    Ordner = new QTemporaryDir;
    const QString einstellungen = Ordner->path() + QStringLiteral("/schulmathe");
    QDir().mkpath(einstellungen);
    SetzeEinstellungsOrdner(einstellungen);
    SetzeInfoAnzeige([](const QString &, const QString &) {});
    WaehleSpeicherdatei = [](QWidget *, const QString &) { return QString(); };
    WaehleOeffnendatei = [](QWidget *) { return Ordner->filePath(QStringLiteral("dokument.kv12")); };
    FrageBestaetigung = [](const QString &) { return ModalJa; };
    StelleResetFrage = [](const QString &) { return ModalNein; };
    LoadApplicationFonts();
    TBitmap::SetDefaultDpi(96);
    InstalliereDienste();
    for (const TFormularEintrag &eintrag : GibErzeugungsreihenfolge())
        if (eintrag.erzeuge)
            MeldeFormularAn(QString::fromLatin1(eintrag.klasse + 1), eintrag.erzeuge());
    SplashBeendet = true;
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

} // namespace

// The font configuration and the platform plugin keep caches for the whole process, which the
// leak check would report at every exit; documents are checked for faults, not for those.
extern "C" const char *__asan_default_options()
{
    return "detect_leaks=0";
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv);
    Starte();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    const QString pfad = Ordner->filePath(QStringLiteral("dokument.kv12"));
    {
        QFile datei(pfad);
        if (!datei.open(QIODevice::WriteOnly))
            std::abort();
        datei.write(reinterpret_cast<const char *>(daten), qint64(groesse));
    }
    // "Öffnen..." as the file menu does it: the reset, the reader, the windows, the closing steps.
    Form1->SpeedButton7Click(Form1);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    return 0;
}
