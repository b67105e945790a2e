// The print and export commands with every form of the program: the copy dialog's table page
// hands on the table of the module, the print dialog hides the table windows nobody asked for,
// and the toolbar's export and poster buttons.
#include "app/service_installer.h"
#include "document/module_numbers.h"
#include "export/copy_dialog.h"
#include "export/print_dialog.h"
#include "export/print_job.h"
#include "export/value_table_export.h"
#include "platform/office_files.h"
#include "shell/confirm_dialogs.h"
#include "shell/print_requests.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "shell/settings_record.h"
#include "shell/shell_routines.h"
#include "shell/start_state.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module_switch.h"
#include "windows/module_tab_set.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class DruckUndExport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_TRUE(temp.isValid());
        SetzeEinstellungsOrdner(temp.path() + QStringLiteral("/schulmathe"));
        SetzeInfoAnzeige([](const QString &, const QString &) {});
        einstellungen = Einstellungen;
        Einstellungen = TEinstellungen();
        alterFrage = StelleResetFrage;
        StelleResetFrage = [](const QString &) { return ModalNein; };
        oeffnen = OeffneMitStandardprogramm;
        OeffneMitStandardprogramm = [this](const QString &pfad) {
            geoeffnet << pfad;
            return true;
        };
        drucker = WaehleDrucker;
        WaehleDrucker = [](QPrinter &) { return false; };
        dienste = Dienste();
        InstalliereDienste();
        ErzeugeFormulare({});
        ASSERT_TRUE(Form1 && Graphik && KopierDlg && DruckDlg);
    }
    void TearDown() override
    {
        GibFormulareFrei();
        SetzeFunktionenFrisch();
        Dienste() = dienste;
        WaehleDrucker = drucker;
        for (const QString &pfad : geoeffnet)
            QFile::remove(pfad);
        OeffneMitStandardprogramm = oeffnen;
        StelleResetFrage = alterFrage;
        SetzeInfoAnzeige(nullptr);
        SetzeEinstellungsOrdner(QString());
        Einstellungen = einstellungen;
    }
    void Modul(int modul)
    {
        Form1->TabSet1->setCurrentIndex(modul);
        Form1->TabSet1MouseUp(Form1->TabSet1);
    }
    void Haken(const char *punkt, bool an)
    {
        QAction *a = Form1->findChild<QAction *>(QLatin1String(punkt));
        ASSERT_TRUE(a) << punkt;
        a->setChecked(an);
    }

    QTemporaryDir temp;
    TEinstellungen einstellungen;
    TDienste dienste;
    std::function<int(const QString &)> alterFrage;
    std::function<bool(const QString &)> oeffnen;
    std::function<bool(QPrinter &)> drucker;
    QStringList geoeffnet;
};

// In "Geometrie" and "Fraktale" the table page sends the geometry info table, not the value
// table: to the clipboard (R5), a spreadsheet (R2) or a word processor (R4).
TEST_F(DruckUndExport, TheTablePageSendsTheGeometryTableInGeometryAndFractals)
{
    for (int modul : {mGeometrie, mFraktale}) {
        Modul(modul);
        auto *tabelle =
            GibFormular(QStringLiteral("Form23"))->findChild<QTableWidget *>(QStringLiteral("StringGrid1"));
        ASSERT_TRUE(tabelle);
        tabelle->setRowCount(2);
        tabelle->setColumnCount(2);
        tabelle->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Seite")));
        tabelle->setItem(0, 1, new QTableWidgetItem(QStringLiteral("Länge")));
        tabelle->setItem(1, 0, new QTableWidgetItem(QStringLiteral("a")));
        tabelle->setItem(1, 1, new QTableWidgetItem(QStringLiteral("3,61")));
        struct Fall
        {
            QRadioButton *knopf;
            const char *endung;
        } const faelle[] = {{KopierDlg->R5, nullptr}, {KopierDlg->R2, ".xlsx"}, {KopierDlg->R4, ".rtf"}};
        for (const Fall &f : faelle) {
            QApplication::clipboard()->clear();
            geoeffnet.clear();
            KopierDlg->Formeltab->setCurrentWidget(KopierDlg->TabSheet3);
            f.knopf->setChecked(true);
            KopierDlg->OKBtnClick();
            const QString wo = QStringLiteral("module %1, %2").arg(modul).arg(f.knopf->objectName());
            EXPECT_TRUE(GibFormular(QStringLiteral("Form23"))->isVisible()) << wo.toStdString();
            EXPECT_FALSE(GibFormular(QStringLiteral("Form2"))->isVisible()) << wo.toStdString();
            for (QWidget *dialog : {static_cast<QWidget *>(WertetabKopierDlg),
                                    static_cast<QWidget *>(ExcelDlg), static_cast<QWidget *>(WordDlg)})
                EXPECT_FALSE(dialog->isVisible()) << wo.toStdString();
            if (!f.endung) {
                EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("3,61")))
                    << wo.toStdString();
            } else {
                ASSERT_EQ(geoeffnet.size(), 1) << wo.toStdString();
                EXPECT_TRUE(geoeffnet[0].endsWith(QLatin1String(f.endung))) << wo.toStdString();
            }
        }
        GibFormular(QStringLiteral("Form23"))->hide();
    }
}

// After the print dialog closes, each table window the print entry showed stays only while its
// menu item keeps it shown; in "Stochastik" the value table goes in any case.
TEST_F(DruckUndExport, ThePrintDialogLeavesOnlyTheTableWindowsTheirMenuItemsAskFor)
{
    TDienstErsatz<void(QImage &, const std::function<void(int, int)> &, bool &)> ersatz(
        &TDienste::ZeichneFraktalbild,
        [](QImage &, const std::function<void(int, int)> &, bool &fertig) { fertig = true; });
    struct Fall
    {
        int modul;
        bool geometrie, fraktal;
        const char *fenster, *punkt;
    } const faelle[] = {
        {mFunktionen, false, false, "Form2", "Wertetabelle1"},
        {mGeometrie, true, false, "Form23", "InfotabelleGeometrie1"},
        {mFraktale, true, true, "Form36", "Fraktale1"},
        {mStochastik, false, false, "Form2", "Wertetabelle1"},
    };
    for (const Fall &f : faelle) {
        Modul(f.modul);
        for (bool gehakt : {false, true})
            for (bool ok : {false, true}) {
                Einstellungen.ModulGeometrie = f.geometrie;
                Haken(f.punkt, gehakt);
                QWidget *fenster = GibFormular(QLatin1String(f.fenster));
                ASSERT_TRUE(fenster) << f.fenster;
                fenster->show();
                TDruckauftrag auftrag;
                auftrag.fraktal = f.fraktal;
                Graphik->fraktaldruck = f.fraktal;
                DruckDlg->Bereite(auftrag);
                if (ok)
                    DruckDlg->OKBtnClick();
                else
                    DruckDlg->CancelBtnClick();
                Graphik->fraktaldruck = false;
                const bool erwartet = gehakt && f.modul != mStochastik;
                EXPECT_EQ(fenster->isVisible(), erwartet)
                    << "module " << f.modul << (gehakt ? ", item checked" : ", item unchecked")
                    << (ok ? ", OK" : ", Cancel");
                fenster->hide();
                Haken(f.punkt, false);
            }
    }
}

// The toolbar shows the export button in every module but "Fraktale" and the poster button only
// there, on the same place and not covered; the poster button opens the poster dialog.
TEST_F(DruckUndExport, ExportAndPosterButtonsFollowTheModuleAndOpenTheirDialogs)
{
    Form1->show();
    for (int modul : {mFunktionen, mDaten, mGeometrie, mFraktale}) {
        Modul(modul);
        QToolButton *gezeigt = modul == mFraktale ? Form1->SpeedButton18 : Form1->SpeedButton2;
        QToolButton *verborgen = modul == mFraktale ? Form1->SpeedButton2 : Form1->SpeedButton18;
        EXPECT_TRUE(gezeigt->isVisibleTo(Form1)) << modul;
        EXPECT_FALSE(verborgen->isVisibleTo(Form1)) << modul;
        EXPECT_FALSE(gezeigt->icon().isNull()) << modul;
        const QPoint mitte = gezeigt->mapTo(Form1, gezeigt->rect().center());
        EXPECT_EQ(Form1->childAt(mitte), gezeigt) << modul;
    }
    QString geoeffnetesFenster;
    QTimer::singleShot(0, [&] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            geoeffnetesFenster = dialog->objectName();
            dialog->reject();
        }
    });
    Form1->SpeedButton18->click();
    EXPECT_EQ(geoeffnetesFenster, QStringLiteral("Form34"));
    Form1->hide();
}

} // namespace
