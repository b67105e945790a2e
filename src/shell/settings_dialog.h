// The settings dialog `TEinstellDlg` ("Start und Reset - Eigene Einstellungen"): the own start
// template and its indicator, and the writers of the settings file, the resume document and
// the template that the exit dialog and the main window's options use. Its captions are
// written by the labelling of all windows.
#pragma once

#include "shell/small_dialog.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

class TEinstellDlg : public TKleinerDialog {
    Q_OBJECT
public:
    // Creates the dialog; clears `WertetabelleZeigen` and `Weiterarbeiten` (the settings file,
    // read later, overrides them) and refreshes the template indicator.
    explicit TEinstellDlg(QWidget *parent = nullptr);

    // Shows in `Label2` whether the template file exists (entry 431 "ja" / 432 "nein").
    void CheckFile();
    // The option "use the own template": writes `EigeneVorlage`, mirrors it into the main
    // window's menu items and saves the settings.
    void CheckBox2Click();
    // The settings writer: writes the settings file (a failure is reported) and closes the
    // dialog; when the folder cannot be created the dialog stays open.
    void OKBtnClick();
    void CancelBtnClick();
    // The information text of `BitBtn4`.
    void BitBtn2Click();
    // Opens the help page of the dialog.
    void BitBtn5Click();
    // Writes the resume document "schulmathe70.dat" and refreshes the indicator.
    void BitBtn1Click();
    // Writes the template "schulmathe80.dat" and refreshes the indicator.
    void BitBtn3Click();

    QGroupBox *GroupBox1;
    QCheckBox *CheckBox2;
    QGroupBox *GroupBox2;
    QLabel *Label3;
    QLabel *Label2;
    QPushButton *BitBtn3;
    QPushButton *BitBtn4;
    QPushButton *BitBtn5;
    QPushButton *Button1;
    QPushButton *OKBtn;
    QPushButton *CancelBtn;


private:
    // Writes the current document to a file of the settings folder; a failure is reported
    // once per run under `anlass`.
    void SchreibeDokumentdatei(const char *dateiname, const char *anlass);
};

extern TEinstellDlg *EinstellDlg;
