// The fractal poster export TForm34 ("Speichern als Bilddatei"): draws the current fractal
// picture once more at a poster size (120 pixels per cm) or a screen format and saves it as a
// PNG (optionally with transparency), JPEG or 24-bit BMP file, with progress, elapsed and
// remaining time and a stop button. The file dialog and the overwrite question are the picture
// export's (ExportDialoge, export/picture_export.h).
#pragma once

#include "fractals/poster_rules.h"

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

class TForm34 : public QDialog
{
public:
    explicit TForm34(QWidget *parent = nullptr);
    ~TForm34() override;

    // Shown modally by the poster buttons and the export commands of the fractal module.
    void Zeige();

    void ComboBoxChange(bool breite);
    void EditChange(bool breite);
    void RadioGroup2Click();
    void RadioGroup3Click();
    void SpeedButton1Click();
    void SpeedButton4Click();
    // Saves: `btnSave`, `btnSaveHD` or `TestBtn` as the sender.
    void btnSaveHDClick(QObject *Sender);
    void StopButtonClick();

    // The chosen item of a radio group.
    static int Auswahl(const QGroupBox *gruppe);
    static void Waehle(QGroupBox *gruppe, int index);

    int Pixelsb = 3600, Pixelsh = 2400;
    bool zeichnet = false;

    QTabWidget *PageControl1 = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr;
    QLineEdit *Edit13 = nullptr, *Edit14 = nullptr;
    QLabel *FB = nullptr, *MB = nullptr, *VergZeitLabel = nullptr, *VerbleibZeitLabel = nullptr;
    QGroupBox *RadioGroup1 = nullptr, *RadioGroup2 = nullptr, *RadioGroup3 = nullptr;
    QCheckBox *TransparentLjap = nullptr, *CheckBox1 = nullptr;
    QPushButton *btnSave = nullptr, *btnSaveHD = nullptr, *TestBtn = nullptr, *StopButton = nullptr,
                *OKBtn = nullptr, *BitBtn5 = nullptr;
    QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr,
                *SpeedButton4 = nullptr, *SpeedButton277 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void reject() override;

private:
    void SetzeTestBeschriftung();
    void SetzeBeschaeftigt(bool an);
    void ZeigeFortschritt(int x, int breite, qint64 vergangen);

    QPointer<QWidget> fokusVorher;
};

extern TForm34 *Form34;

// The start-up list's factory.
QWidget *ErzeugeForm34();
