// The small modal dialogs that ask or tell the user something for other parts of the program:
// the yes/no question `TBestaetigungDlg`, the exit dialog `TBestaetigungDlg2` and the
// information box after a picture copy `TBestaetigungDlg3`. Their captions are written by the
// labelling of all windows.
#pragma once

#include "shell/small_dialog.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

// Modal results of these dialogs.
inline constexpr int ModalJa = 6;
inline constexpr int ModalNein = 7;

// The yes/no question: the caller puts its question into `Label1`, shows the dialog modally
// and gets ModalJa from "Ja" or ModalNein from "Nein" and Esc.
class TBestaetigungDlg : public TKleinerDialog {
    Q_OBJECT
public:
    explicit TBestaetigungDlg(QWidget *parent = nullptr);
    void reject() override;

    QFrame *Shape1;
    QLabel *Image1;
    QLabel *Label1;
    QPushButton *OKBtn;
    QPushButton *CancelBtn;

protected:
    TBestaetigungDlg(QWidget *parent, const char *name, int breite, int hoehe);
    // The box fits its question before it shows.
    void showEvent(QShowEvent *event) override;
};

// The exit dialog: "Ja" ends the program, "Nein" keeps it running, "Speichern" saves the
// document and then ends it; two options: continue the project at the next start, and quit
// without this dialog from now on.
class TBestaetigungDlg2 : public TBestaetigungDlg {
    Q_OBJECT
public:
    // `gestartet` is true after creation, so that start-up can set the check boxes from the
    // settings without writing anything.
    explicit TBestaetigungDlg2(QWidget *parent = nullptr);

    // "Ja": writes the resume document when the resume option is checked.
    void OKBtnClick();
    // "Speichern": writes the resume document when asked for, saves the document and, only
    // when it was saved, ends the program; otherwise the dialog returns "Nein".
    void Button1Click();
    // The resume option: writes the resume document when switched on, mirrors the option
    // into the main window's items and writes the settings file.
    void CheckBox1Click();
    // The hide option: writes `OhneBeendenDialog`, mirrors it and saves the settings.
    void CheckBox2Click();

    QPushButton *Button1;
    QGroupBox *GroupBox1;
    QCheckBox *CheckBox1;
    QLabel *Label2;
    QLabel *Label3;
    QCheckBox *CheckBox2;
    QLabel *Label4;
    bool gestartet = true;

protected:
    // The options show their texts whole in their own font: the box grows for them while it
    // is shown and takes its own width again when it hides.
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Widens the box by `dx` pixels: the options, their group, the question and the frame grow,
    // "Nein" keeps its place at the right edge and "Speichern" in the middle.
    void Verbreitere(int dx);
    int optionszugabe_ = 0;
};

// The information box shown after the graph picture was copied; its copier fills the labels.
class TBestaetigungDlg3 : public TKleinerDialog {
    Q_OBJECT
public:
    explicit TBestaetigungDlg3(QWidget *parent = nullptr);

    QFrame *Shape1;
    QLabel *Image1;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label5;
    QPushButton *OKBtn;

protected:
    // The box fits its lines before it shows.
    void showEvent(QShowEvent *event) override;
};

extern TBestaetigungDlg *BestaetigungDlg;
extern TBestaetigungDlg2 *BestaetigungDlg2;
extern TBestaetigungDlg3 *BestaetigungDlg3;

// The exit has been confirmed: the main window's close handler lets the program end.
extern bool BeendenBestaetigt;
