// The dialog `TLogiDlg` of logistic growth: enter the saturation limit S and create y(t), search
// the optimal S, draw the inflection point W. The fit itself is the logistic kind of the
// regression dispatcher.
#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

class TLogiDlg : public QDialog
{
public:
    explicit TLogiDlg(QWidget *parent = nullptr);
    ~TLogiDlg() override;

    void FormCreate();
    void logiButClick();
    void EditSChange();
    // No fit: the six edits and the labels of the maximum and of S show "---".
    void Leere();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void FormClose();
    // Writes "---" into the four result edits.
    void LeereErgebnisse();

    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr;
    QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr;
    QLineEdit *EditS = nullptr, *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr;
    QLineEdit *EditSopt = nullptr;
    QLabel *LabelMax = nullptr, *Label3 = nullptr, *Label20 = nullptr, *Label6 = nullptr, *Label12 = nullptr;
    QLabel *Label7 = nullptr, *Label8 = nullptr, *Label16 = nullptr, *LabelS = nullptr, *LabelSopt = nullptr;
    QPushButton *logiBut = nullptr, *OKBtn = nullptr;
    QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr, *SpeedButton4 = nullptr;
    QPushButton *Button18 = nullptr, *Button19 = nullptr, *Button20 = nullptr, *Button21 = nullptr;
    QToolButton *SpeedButton244 = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
};

extern TLogiDlg *LogiDlg;
TLogiDlg &GibLogiDlg();
// Largest and smallest y of the current set, filled when the main window opens the dialog.
extern double SplineDatenMaxY, SplinedatenMinY;
