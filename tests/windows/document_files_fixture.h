// Main and graph window with the save and open questions answered by the test and the
// per-user folder redirected into a temporary folder.
#pragma once

#include "support/both_windows.h"
#include "document/document_globals.h"
#include "shell/confirm_dialogs.h"
#include "shell/document_hooks.h"
#include "shell/shell_routines.h"
#include "shell/settings_record.h"
#include "shell/text_table.h"
#include "windows/file_dialogs.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "shell/startup_completion.h"
#include "windows/module_tab_set.h"

#include <QFile>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

// Runs each test on newly created windows and reset global records, with dialogs replaced by
// functions that answer from the fixture's fields. A test sets speichername, oeffnenname or
// antwort, triggers a command, then checks what the replacements recorded in vorgaben, fragen and
// meldungen. The lambdas capture this fixture, so they must not be called once it is gone.
class DokumentDateien : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        // A failure here ends SetUp and skips the test body, but TearDown still runs.
        ASSERT_TRUE(temp.isValid());
        SetzeEinstellungsOrdner(temp.path() + QStringLiteral("/schulmathe"));
        SetzeInfoAnzeige([this](const QString &caption, const QString &text) {
            meldungen.push_back(caption + QStringLiteral(" / ") + text);
        });
        WaehleSpeicherdatei = [this](QWidget *, const QString &vorgabe) {
            vorgaben.push_back(vorgabe);
            return speichername;
        };
        WaehleOeffnendatei = [this](QWidget *) { return oeffnenname; };
        FrageBestaetigung = [this](const QString &frage) {
            fragen.push_back(frage);
            return antwort;
        };
        Einstellungen = TEinstellungen();
        WaehleSprache(0);
        Datei = TDatei();
        // Built once and never deleted; each later test copies the same record, whatever the test
        // before did to Dokument.
        static const TDokument *const leer = new TDokument();
        Dokument = *leer; // every test starts from the document of a fresh program
        BestaetigungDlg = new TBestaetigungDlg;
        ErzeugeBeideFenster(false);
    }

    void TearDown() override
    {
        LoescheBeideFenster();
        delete BestaetigungDlg;
        // Null keeps the delete above harmless if a later SetUp stops before it creates a new
        // dialog.
        BestaetigungDlg = nullptr;
        SchreibeDokumentNach = nullptr;
        SpeichereDokument = nullptr;
        SetzeDateidialogeZurueck();
        SetzeInfoAnzeige(nullptr);
        SetzeEinstellungsOrdner(QString());
    }

    QString Pfad(const char *name) const { return temp.filePath(QLatin1String(name)); }

    // A failed open leaves only this helper; the calling test goes on.
    static void Schreibe(const QString &pfad, const QByteArray &bytes)
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // A file that can't be opened and an empty file both give an empty array.
    static QByteArray Lies(const QString &pfad)
    {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Resets on module tab `tab` the way the Reset button does.
    void ResetAuf(int tab)
    {
        // Both tab sets change before the reset handler is called directly.
        Form1->TabSet1->setCurrentIndex(tab);
        Graphik->TabSet1->setCurrentIndex(tab);
        Form1->SpeedButton3Click(Form1->SpeedButton3);
    }

    // GoogleTest builds a new fixture for each test, so no files carry over; the folder is removed
    // with the fixture, after TearDown.
    QTemporaryDir temp;
    QStringList meldungen, fragen, vorgaben;
    QString speichername, oeffnenname;
    int antwort = ModalJa;
};
