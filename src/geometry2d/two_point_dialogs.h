// The two-point figure dialogs "Strecken", "Geraden", "Halbgeraden" and "Vektoren" (or
// "Pfeile"): one class for all four, told apart by the group `c` (0 segments, 1 lines, 2 rays,
// 3 vectors). Tab n (1..20) shows figure 20 * c + n of Figuren. The vector dialog has one more
// group: the start point and the two components. The dialogs keep nothing of their own.
//
// The "Zeigen" and point buttons are down while the figure or point is hidden (`Mode` 0, `fuell`
// 0), as in the polygon dialogs; a cleared figure has `Mode` 1 and `fuell` 5, the values the
// painter, the captions, the tools, the examples and stored documents take for shown.
#pragma once

#include <QDialog>

#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTabBar;
class QToolButton;

class TGeraden2Dlg : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(bool geklickt MEMBER geklickt)
public:
    // `gruppe` 0 segments ("Strecken2Dlg"), 1 lines ("Geraden2Dlg"), 2 rays ("Strahl2Dlg"),
    // 3 vectors ("Vektor2Dlg").
    explicit TGeraden2Dlg(int gruppe, QWidget *parent = nullptr);
    ~TGeraden2Dlg() override;

    void FormCreate(QObject *Sender = nullptr);
    // Shows figure 20 * c + n.
    void zeige(int n);
    // Clears slot i (1..80) of this group: nothing is shown or redrawn.
    void loesche(int i);
    void TabControl1Change(QObject *Sender = nullptr);
    void SpeedButton100Click(QObject *Sender = nullptr);
    void SpeedButton2Click(QObject *Sender = nullptr);
    void beschriften();
    void zeigeHint(bool an);
    void zeigeTab();
    bool FormShortCut(int taste);

    void Edit1Change(); // name of the first point
    void Edit2Change(); // name of the second point
    void Edit3Change(); // the figure's label
    void Edit8Change(); // label point x
    void Edit9Change(); // label point y
    void Koordinate(QLineEdit *edit); // Edit4 .. Edit7
    void Edit12Change();              // vector start x
    void Edit13Change();              // vector start y
    void Edit14Change();              // x component
    void Edit15Change();              // y component
    void SpeedButton6Click(); // hides or shows the first point
    void SpeedButton7Click(); // hides or shows the second point
    void SpeedButton10Click(); // hides or shows the figure
    void SpeedButton15Click(); // label point at its own place or along the figure
    void CheckBox1Click(); // the label point is kept or follows the figure
    void FormClick(int form); // SpeedButton13Click / SpeedButton17Click: Punkt1.Ort
    void MarkierungClick(int stufe); // SpeedButton3/4/5Click: 1 arrow, 2 bar, 3 bar with tick
    void ComboBox1Change(); // line style
    void ComboBox2Change(); // kind of the figure's end marks
    void SpeedButton8Click(); // picks the figure's colour
    void SpeedButton11Click(); // picks the points' colour
    void SpeedButton1Click(); // picks the points' font
    void SpeedButton9Click(); // swaps the two points
    void Pfeil_rClick();
    void Pfeil_lClick();
    void SpeedInterClick();
    void TrackBar2Change(); // the dialog's transparency
    void BitBtn5Click(); // opens the dialog's help page
    void OKBtnClick();

    // The figure on show: slot 20 * c + tsIndex.
    int Slot() const { return 20 * c + tsIndex; }

    int c = 1;
    int tsIndex = 1;
    bool geklickt = false;
    bool aendern = false; // a component edit is being applied (vector dialog)

    QTabBar *TabControl1 = nullptr;
    QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox4 = nullptr, *GroupBox6 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
              *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit12 = nullptr,
              *Edit13 = nullptr, *Edit14 = nullptr, *Edit15 = nullptr;
    QToolButton *SpeedButton6 = nullptr, *SpeedButton7 = nullptr, *SpeedButton11 = nullptr,
                *SpeedButton3 = nullptr, *SpeedButton4 = nullptr, *SpeedButton5 = nullptr,
                *SpeedButton1 = nullptr, *SpeedButton8 = nullptr, *SpeedButton15 = nullptr,
                *SpeedButton9 = nullptr, *SpeedButton10 = nullptr, *SpeedButton2 = nullptr,
                *SpeedInter = nullptr, *Pfeil_r = nullptr, *Pfeil_l = nullptr;
    std::array<QToolButton *, 5> Formen{}; // SpeedButton14, 13, 12, 16, 17: forms 0 .. 4
    QButtonGroup *Formgruppe = nullptr, *Markierungen = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QLabel *Label28 = nullptr, *Label55 = nullptr, *Label26 = nullptr, *Label27 = nullptr;
    QSlider *TrackBar2 = nullptr;
    QPushButton *BitBtn5 = nullptr, *SpeedButton100 = nullptr, *OKBtn = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void Neuzeichnen() const;
    void Fokus();
    void Beschriftungslage();
    // The hints that name the figure's kind.
    void Arthinweise();
    void Startpunkt(QLineEdit *edit, bool x);
    void Komponente(QLineEdit *edit, bool x);
};

extern TGeraden2Dlg *Strecken2Dlg, *Geraden2Dlg, *Strahl2Dlg, *Vektor2Dlg;

// The dialog of group c (0..3), or null.
TGeraden2Dlg *GibZweipunktDialog(int c);

void InstalliereZweipunktdienste();
