// The axis unit dialogs: small tool windows in which the unit of the x or the y axis per
// centimetre is typed ("0,3", "Pi/2", ...). A valid text moves the axis's unit slider to the
// matching position without letting the slider overwrite the typed value, and redraws.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TEinheitDlg : public QDialog
{
    Q_OBJECT
public:
    // The change handling of the edit (typed, or written by the sliders and the log axes).
    virtual void EditChange(QObject *Sender = nullptr) = 0;
    void OKBtnClick(QObject *Sender = nullptr);

    QLabel *Label1 = nullptr, *Label2 = nullptr;
    QLineEdit *Edit = nullptr;
    QPushButton *OKBtn = nullptr;

protected:
    explicit TEinheitDlg(const char *name, QWidget *parent);
    bool eventFilter(QObject *watched, QEvent *event) override;
};

class TEinheitXDlg : public TEinheitDlg
{
    Q_OBJECT
public:
    explicit TEinheitXDlg(QWidget *parent = nullptr);
    ~TEinheitXDlg() override;
    void FormCreate(QObject *Sender = nullptr);
    void EditChange(QObject *Sender = nullptr) override;
    void CheckBoxxClick(QObject *Sender = nullptr);

    QCheckBox *CheckBoxx = nullptr;
    // While false the edit's change handling does nothing (the x slider writes the edit).
    bool einxmode = true;
};

class TEinheitYDlg : public TEinheitDlg
{
    Q_OBJECT
public:
    explicit TEinheitYDlg(QWidget *parent = nullptr);
    ~TEinheitYDlg() override;
    void FormCreate(QObject *Sender = nullptr);
    void EditChange(QObject *Sender = nullptr) override;
    void CheckBoxyClick(QObject *Sender = nullptr);

    QCheckBox *CheckBoxy = nullptr;
    bool einymode = true;
};

// The dialogs; set while they are created.
extern TEinheitXDlg *EinheitXDlg;
extern TEinheitYDlg *EinheitYDlg;

// The dialogs, created on first use when the start did not create them.
TEinheitXDlg &GibEinheitXDlg();
TEinheitYDlg &GibEinheitYDlg();

// Writes a unit text into a dialog's edit with its change handling switched off.
void SchreibeXEinheitStill(const QString &text);
