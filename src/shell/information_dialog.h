// The modal information box: a caption, the message label Label1 and one "OK" button.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class TInformationDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TInformationDlg(QWidget *parent = nullptr);
    ~TInformationDlg() override;

    QLabel *Label1 = nullptr;
    QPushButton *OKBtn = nullptr;

protected:
    // The box grows downwards until its message shows whole.
    void showEvent(QShowEvent *event) override;
};

// The program's one information box, created in the start-up order; null before that.
extern TInformationDlg *InformationDlg;
