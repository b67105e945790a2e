// The third-parameter window TLjapDlg: the height c of the ba plane of a Lyapunov diagram whose
// sequence holds the letter c. c is typed, stepped, or run through its range 0..5 with the
// preview redrawn per step; a run processes pending messages after each step and keeps the
// main window and the graph window disabled until it ends.
#pragma once

#include <QWidget>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QToolButton;

class TLjapDlg : public QWidget
{
public:
    explicit TLjapDlg(QWidget *parent = nullptr);
    ~TLjapDlg() override;

    void EditCChange();
    // The step choice k: 0, 1, 2 for the steps 0.1, 0.01, 0.001.
    void RadioGroup1Click(int k);
    // One step down (-1) or up (+1).
    void Schritt(int richtung);
    void SpeedvorClick();
    void SpeedzurueckClick();
    // An upward run that ends at the first value above h.
    void vorlauf(double h);
    void SpeedButton2Click();
    void TrackBarMouseUp();
    void BitBtnWiki1Click();
    // Ends the runs: both flags cleared, both run buttons up.
    void StoppeLaeufe();

    // The chosen step (item index of RadioGroup1).
    int Schrittwahl() const;
    int Skala() const;

    bool go = false, goright = false;
    QLineEdit *EditC = nullptr, *Editf = nullptr;
    QToolButton *Speedvor = nullptr, *SpeedButton1 = nullptr, *SpeedButton2 = nullptr,
                *SpeedButton3 = nullptr, *Speedzurueck = nullptr;
    QSlider *TrackBar1 = nullptr;
    QGroupBox *RadioGroup1 = nullptr;
    QRadioButton *Schritte[3] = {};
    QPushButton *BitBtnWiki1 = nullptr;

protected:
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // A run of `richtung` (-1 down, +1 up); with `bis` it ends above that position.
    void Lauf(int richtung, bool &flagge, QToolButton *knopf, int bis);
    void SetzeC(int position);
};

extern TLjapDlg *LjapDlg;

// The start-up list's factory.
QWidget *ErzeugeLjapDlg();

// Enables or disables the main window and the graph window.
void SetzeHauptfensterAktiv(bool aktiv);

// Places a window below `edit`, right-aligned with it, and shows it with the settings'
// dialog transparency.
void ZeigeUnterEdit(QWidget *fenster, const QWidget *edit);
