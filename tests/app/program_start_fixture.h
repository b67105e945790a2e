// The whole program as its start builds it: every subsystem's services installed, every form
// created in the start order (the last one completing the start-up), the settings folder and
// the working folder in temporary folders, the file dialogs and questions answered by the
// test. A test may end the program and start it again (with a command-line document or a
// resume document); everything is given back at the end.
#pragma once

#include "app/service_installer.h"
#include "document/document_globals.h"
#include "document/module_numbers.h"
#include "formula/function_object.h"
#include "platform/bitmap.h"
#include "platform/core/numbers.h"
#include "platform/fonts.h"
#include "shell/confirm_dialogs.h"
#include "shell/document_hooks.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "shell/settings_record.h"
#include "shell/shell_routines.h"
#include "shell/start_state.h"
#include "shell/startup_completion.h"
#include "shell/text_table.h"
#include "windows/file_dialogs.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module_switch.h"
#include "windows/module_tab_set.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSlider>
#include <QStandardPaths>
#include <QTabBar>
#include <QTemporaryDir>
#include <QThread>
#include <QToolButton>

#include <gtest/gtest.h>

// One turn of a wait for the program: what is pending is handled, then the thread naps a
// millisecond, so that a wait for a timer or a worker does not spin the processor.
inline void LaufeUndNicke()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(1);
}

// A key with modifiers typed into `ziel` as the platform delivers a shortcut: first the
// override question, then the key press.
inline void DrueckeKuerzel(QObject *ziel, int taste, Qt::KeyboardModifiers mod)
{
    QKeyEvent pruefung(QEvent::ShortcutOverride, taste, mod);
    pruefung.ignore();
    QApplication::sendEvent(ziel, &pruefung);
    QKeyEvent druck(QEvent::KeyPress, taste, mod);
    QApplication::sendEvent(ziel, &druck);
}

class Programmstarttest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_TRUE(temp.isValid());
        ordner = temp.path() + QStringLiteral("/schulmathe");
        ASSERT_TRUE(QDir().mkpath(ordner));
        arbeitsordner = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(temp.path()));
        SetzeEinstellungsOrdner(ordner);
        SetzeInfoAnzeige([this](const QString &titel, const QString &text) {
            meldungen << titel + QStringLiteral(" / ") + text;
        });
        WaehleSpeicherdatei = [this](QWidget *, const QString &) {
            ++speicherdialoge;
            return speichername;
        };
        WaehleOeffnendatei = [this](QWidget *) { return oeffnenname; };
        FrageBestaetigung = [](const QString &) { return ModalJa; };
        alteResetfrage = StelleResetFrage;
        StelleResetFrage = [](const QString &) { return ModalNein; };
        vorherDokument = Dokument;
        vorherEinstellungen = Einstellungen;
        vorherSplash = SplashBeendet;
        dienste = Dienste();
        Startdatei.clear();
        LoadApplicationFonts();
        TBitmap::SetDefaultDpi(96);
        InstalliereDienste();
    }

    void TearDown() override
    {
        Beende();
        // The function objects outlive the forms: they are left as a fresh program has them.
        SetzeFunktionenFrisch();
        Startdatei.clear();
        StelleResetFrage = alteResetfrage;
        SetzeDateidialogeZurueck();
        SetzeInfoAnzeige(nullptr);
        SetzeEinstellungsOrdner(QString());
        WaehleSprache(0);
        SetDecimalSeparator(QLatin1Char(','));
        Dienste() = dienste;
        Dokument = vorherDokument;
        Einstellungen = vorherEinstellungen;
        SplashBeendet = vorherSplash;
        QDir::setCurrent(arbeitsordner);
    }

    // The state of a fresh process: a fresh document, settings and function rows.
    static void SetzeFrischenZustand()
    {
        static const TDokument *const leer = new TDokument();
        Dokument = *leer;
        Einstellungen = TEinstellungen();
        Datei = TDatei();
        ZeichnenErlaubt = true;
        Modusnummer = 1;
    }

    // Starts the program (with the document `kommandozeile` on the command line, when set): a
    // fresh document and fresh function rows, the forms in their order; with `laufen` the
    // timers the start left run out, else the test sees the program as the start returns.
    void Starte(bool laufen = true)
    {
        SetzeFrischenZustand();
        for (const TFormularEintrag &eintrag : GibErzeugungsreihenfolge()) {
            if (!eintrag.erzeuge)
                continue;
            MeldeFormularAn(QString::fromLatin1(eintrag.klasse + 1), eintrag.erzeuge());
            // The main window's creation takes the document of the command line.
            if (QLatin1String(eintrag.klasse) == QLatin1String("TForm1"))
                Startdatei = kommandozeile;
        }
        SplashBeendet = true;
        if (laufen)
            Laufe();
    }

    // Starts the program as on a screen with the work area `flaeche`, both windows shown; with
    // `ausrichten` the graph window docked beside the main window as the start places it.
    void StarteAufFlaeche(const QRect &flaeche, bool ausrichten = true)
    {
        SetzeArbeitsflaeche(flaeche);
        Starte();
        Form1->show();
        Graphik->show();
        if (ausrichten)
            Form1->AlignForm();
        Laufe();
    }

    // Starts the program as StarteAufFlaeche does, with the real boxes and file dialogs in place of
    // the fixture's recorded messages and answers (for the tests on a desktop).
    void StarteMitEchtenDialogen(const QRect &flaeche)
    {
        SetzeInfoAnzeige(nullptr);
        SetzeDateidialogeZurueck();
        StarteAufFlaeche(flaeche);
    }

    // Hides the windows a test opened besides the two main windows.
    static void VerbergeNebenfenster()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != Form1 && w != Graphik)
                w->hide();
    }

    // Ends the program (the forms go; the settings and documents in the folder stay).
    void Beende()
    {
        if (Form1)
            GibFormulareFrei();
    }

    // Lets the timers the program started run out (the fractal drawing waits for one).
    static void Laufe()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    QString Pfad(const QString &name) const { return temp.filePath(name); }
    QString Einstellungspfad(const char *name) const { return ordner + QLatin1Char('/') + QLatin1String(name); }

    static QByteArray Lies(const QString &pfad)
    {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // "Speichern unter..." into `name` (".kv12" is added); returns the file's bytes.
    QByteArray Speichere(const QString &name)
    {
        speichername = Pfad(name);
        EXPECT_TRUE(Form1->SpeedButton6Click(Form1));
        return Lies(Pfad(name) + QStringLiteral(".kv12"));
    }

    // Segment 1 from (1|1) to (3|2), in use.
    static void SetzeEineStrecke()
    {
        TFigur &strecke = Figuren[1];
        strecke.Punkt1.xStr = QStringLiteral("1");
        strecke.Punkt1.yStr = QStringLiteral("1");
        strecke.Punkt2.xStr = QStringLiteral("3");
        strecke.Punkt2.yStr = QStringLiteral("2");
        strecke.geaendert = true;
    }

    // That segment saved under `name` (".kv12" is added): after a Reset, a document that stores
    // one segment only.
    QByteArray SpeichereEineStrecke(const QString &name)
    {
        SetzeEineStrecke();
        return Speichere(name);
    }

    // "Öffnen..." of a document.
    void Oeffne(const QString &pfad)
    {
        oeffnenname = pfad;
        Form1->SpeedButton7Click(Form1);
        Laufe();
    }

    // A click on a module tab, the reset question answered "Nein".
    static void Klicke(int modul)
    {
        Form1->TabSet1->setCurrentIndex(modul);
        Form1->TabSet1MouseUp(Form1->TabSet1);
        Laufe();
    }

    QTemporaryDir temp;
    QString ordner, arbeitsordner;
    QStringList meldungen;
    QString speichername, oeffnenname, kommandozeile;
    int speicherdialoge = 0;
    bool vorherSplash = false;
    std::function<int(const QString &)> alteResetfrage;
    TDokument vorherDokument;
    TEinstellungen vorherEinstellungen;
    TDienste dienste;
};
