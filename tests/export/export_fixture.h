// Main window, graph window, the copy dialog and the metafile tips with every question and the
// clipboard answered by the test, files written into a temporary folder.
#pragma once

#include "support/both_windows.h"

#include "document/document_globals.h"
#include "export/copy_dialog.h"
#include "export/metafile_tips_dialog.h"
#include "export/picture_export.h"
#include "platform/bitmap.h"
#include "platform/core/numbers.h"
#include "shell/services.h"
#include "shell/settings_record.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"

#include <QMimeData>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// Builds both windows and the copy dialog for each test and swaps every user question for a lambda
// that records what it was asked and returns an answer held in a member. A test sets dateiname and
// ueberschreiben first, then triggers an export, then reads the lists and ablage. Much of the
// state is global, such as Dienste(), Dokument, the dialogs and the default DPI, so TearDown has
// to undo what SetUp changes or the next test inherits it.
class ExportFenster : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_TRUE(temp.isValid());
        SetzeEinstellungsOrdner(temp.path() + QStringLiteral("/schulmathe"));
        SetzeInfoAnzeige([this](const QString &caption, const QString &text) {
            meldungen.push_back(caption + QStringLiteral(" / ") + text);
        });
        Einstellungen = TEinstellungen();
        WaehleSprache(0);
        static const TDokument *const leer = new TDokument();
        Dokument = *leer;
        dpiVorher = TBitmap::DefaultDpi();
        TBitmap::SetDefaultDpi(96);
        ErzeugeBeideFenster(false);
        // Saved before the export services are installed, so that TearDown puts back the table
        // without them.
        dienste = Dienste();
        InstalliereExportdienste();
        // Neither pointer is kept here: TearDown deletes both dialogs through the globals
        // KopierDlg and BestaetigungDlgT.
        new TKopierDlg;
        new TBestaetigungDlgT;
        TExportDialoge &d = ExportDialoge();
        d.WaehleBilddatei = [this](const QString &vorgabe, const QString &filter) {
            vorgaben.push_back(vorgabe + QStringLiteral(" | ") + filter);
            return dateiname;
        };
        d.FrageUeberschreiben = [this](const QString &frage) {
            fragen.push_back(frage);
            return ueberschreiben;
        };
        d.Bestaetige = [this](const TBestaetigung &b) { bestaetigungen.push_back(b); };
        d.ZeigeMetadateiTipps = [this](const QString &zeile) { tipps.push_back(zeile); };
        // The handler takes ownership of the mime data; a second copy frees the first.
        d.Zwischenablage = [this](QMimeData *daten) { ablage.reset(daten); };
        // A 20 x 15 cm coordinate system.
        Graphik->u1 = -10;
        Graphik->u2 = 10;
        // v1 is the upper edge, so y = 0 lies 8 cm below the top of the picture.
        Graphik->v1 = 8;
        Graphik->v2 = -7;
        Graphik->zollfaktor = 1.0;
    }

    void TearDown() override
    {
        SetzeExportDialogeZurueck();
        delete BestaetigungDlgT;
        BestaetigungDlgT = nullptr;
        delete KopierDlg;
        KopierDlg = nullptr;
        LoescheBeideFenster();
        Dienste() = dienste;
        ExportAlsDatei = ExportAlsBmp = false;
        altlinemode.clear();
        TBitmap::SetDefaultDpi(dpiVorher);
        // Cleared after the windows are gone because the handler captures this fixture, which does
        // not outlive the test.
        SetzeInfoAnzeige(nullptr);
        SetzeEinstellungsOrdner(QString());
        WaehleSprache(0);
    }

    QString Pfad(const char *name) const { return temp.filePath(QLatin1String(name)); }

    QTemporaryDir temp;
    QString dateiname;
    bool ueberschreiben = false;
    QStringList meldungen, vorgaben, fragen, tipps;
    std::vector<TBestaetigung> bestaetigungen;
    std::unique_ptr<QMimeData> ablage;
    // Has a value from the start because TearDown runs even when SetUp stops at its check of temp.
    int dpiVorher = 96;
    TDienste dienste;
};
