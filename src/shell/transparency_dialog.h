// Dialog transparency: one alpha value `Deckkraft` of the settings serves the tool windows of
// all modules. The dialog `TTransparDlg` chooses it on a slider with a live preview.
#pragma once

#include "shell/small_dialog.h"
#include <QString>

#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;

class TTransparDlg : public TKleinerDialog
{
    Q_OBJECT
public:
    explicit TTransparDlg(QWidget *parent = nullptr);
    ~TTransparDlg() override;

    // The dialog itself becomes layered with alpha 255.
    void FormCreate(QObject *Sender = nullptr);
    // The slider moved: its alpha goes at once to the dialog and the tool windows, and the
    // windows with a slider of their own take it as position.
    void TrackBar2Change(QObject *Sender = nullptr);
    // Stores the alpha the slider shows and writes the settings file.
    void OKBtnClick(QObject *Sender = nullptr);

    QPushButton *OKBtn = nullptr, *CancelBtn = nullptr;
    QGroupBox *GroupBox3 = nullptr;
    QSlider *TrackBar2 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    QLabel *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr;

    // The alpha last chosen on the slider.
    int ti = 0;

};

extern TTransparDlg *TransparDlg;

// The alpha of slider position p (0..25): 130 + 5p.
int DeckkraftVonReglerstellung(int stellung);

// A tool window that takes the alpha: at start, from the dialog's slider, and whether it has
// a transparency slider `TrackBar2` of its own that mirrors the alpha.
struct TDeckkraftFenster
{
    const char *klasse;
    bool beimStart;
    bool vomRegler;
    bool eigenerRegler;
};

// The start-up rule: `Deckkraft` 0 becomes 240; unless it is 255 every existing tool window
// of the start column takes its low byte as alpha, and their own sliders take it as position.
void WendeStartDeckkraftAn();

// The same for one window built after the start (by its class name, "TPunkteDlg").
void WendeStartDeckkraftAn(const QString &klasse, QWidget *fenster);
