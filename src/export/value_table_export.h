// The three senders of the value table (clipboard, spreadsheet, word processor): small dialogs
// with the orientation of the table and the number of value pairs; the same senders for the
// info tables of other windows, which send every row and column of their grid; the help dialog
// on the copy options; and the installer of the value table's services.
#pragma once

#include "export/value_table_rules.h"

#include <QDialog>

#include <vector>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class QTabWidget;

enum class TExportziel { Zwischenablage = 0, Tabellenblatt = 1, Textverarbeitung = 2 };

class TWertetabExportDlg : public QDialog
{
    Q_OBJECT
public:
    TWertetabExportDlg(TExportziel ziel, const char *name, QWidget *parent = nullptr);

    // OK: sends the table and closes (stays open when no program took it).
    void SpeedButton1Click(QObject *Sender = nullptr);
    void CancelBtnClick(QObject *Sender = nullptr);
    void BitBtn5Click(QObject *Sender = nullptr);

    // Sends the first pairs of the value table; false when the spreadsheet or the word
    // processor could not be given the table (reported).
    bool Sende();

    TExportziel Ziel;
    QTabWidget *PageControl1 = nullptr;
    QGroupBox *OptGroup = nullptr;
    QRadioButton *Senkrecht = nullptr, *Waagerecht = nullptr;
    QSpinBox *SpinEdit1 = nullptr;
    QPushButton *SpeedButton1 = nullptr, *CancelBtn = nullptr, *BitBtn5 = nullptr;

    // Escape and the title bar's close button do what "Abbrechen" does.
    void reject() override;
};

class TWertetabKopierDlg : public TWertetabExportDlg
{
    Q_OBJECT
public:
    explicit TWertetabKopierDlg(QWidget *parent = nullptr);
};

class TExcelDlg : public TWertetabExportDlg
{
    Q_OBJECT
public:
    explicit TExcelDlg(QWidget *parent = nullptr);
};

class TWordDlg : public TWertetabExportDlg
{
    Q_OBJECT
public:
    explicit TWordDlg(QWidget *parent = nullptr);
};

extern TWertetabKopierDlg *WertetabKopierDlg;
extern TExcelDlg *ExcelDlg;
extern TWordDlg *WordDlg;

// Shows the sender dialog of `ziel` (non-modal).
void ZeigeWertetabellenExportdialog(TExportziel ziel);

// Sends a whole table (an info table's grid, row by row): to the clipboard as lines of TAB
// separated cells, to a spreadsheet or to a word processor, always horizontally. False when
// the program could not be given it (reported with "Information").
bool SendeTabelle(const TTabellenzellen &zellen, TExportziel ziel);

// Help on the copy options of the table and of the picture.
class TTippsDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TTippsDlg(QWidget *parent = nullptr);
    QPushButton *OKBtn = nullptr;

protected:
    void showEvent(QShowEvent *ereignis) override;

private:
    // Places titles, memos, groups and the button by the texts they show now.
    void Ordne();
    struct TEintrag
    {
        QGroupBox *gruppe;
        QLabel *titel;
        QPlainTextEdit *memo;
    };
    std::vector<TEintrag> eintraege_;
};
extern TTippsDlg *TippsDlg;

// Installs `Form2_Wertetabelle` and `ZeigeWertetabellenExport`.
void InstalliereWertetabellendienste();
