// The circle dialog "Kreise und Ellipsen": ten tabs, one per circle or ellipse k (1..10). Its
// shape and fill live in Ellipsen[k], its centre, centre name, line colour and name font in
// Punkte[10 + k]. The dialog keeps only the number of the circle shown (`tsIndex`).
#pragma once

#include <QDialog>

#include <array>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabBar;
class QToolButton;

class TKreise2dlg : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(bool geklickt MEMBER geklickt)
public:
    explicit TKreise2dlg(QWidget *parent = nullptr);
    ~TKreise2dlg() override;

    void FormCreate(QObject *Sender = nullptr);
    // Fills the controls from circle k.
    void zeige(int k);
    // The default circle k, written into both records; no control changes, no redraw.
    void loesche(int k);
    void TabControl1Change(QObject *Sender = nullptr);
    void SpeedButton100Click(QObject *Sender = nullptr);
    void zeigeTabKreis();
    void beschriften();
    // Page and arrow keys; true when the key was handled.
    bool FormShortCut(int taste);

    void Edit1Change();  // centre x
    void Edit2Change();  // centre y
    void Edit3Change();  // centre name
    void Edit31Change(); // radius x
    void Edit32Change(); // radius y
    void MarkeClick(int fuell);
    void OrtClick(int ort);
    void CheckBox3Click(); // white background behind the centre's name
    void SpeedButton102Click(); // hides or shows the centre
    void ComboBox2Change(); // line style of the circle
    void SFarbeClick();
    void SpeedButton90Click(); // picks the circle's colour
    void SpeedButton101Click(); // picks the name's font, whose colour the circle line takes
    void CheckBox2Click(); // circle drawn in front of the other figures or behind
    void RadioGroup1Click(int item); // how the radius is given
    void zeig1Click();
    void Pfeil_rClick(); // all ten names larger
    void Pfeil_lClick(); // all ten names smaller
    void Pfeil_l_2Click(); // this centre's name larger
    void Pfeil_r_2Click(); // this centre's name smaller
    void SpeedButton20Click(); // clears the shown circle
    void SpeedButton99Click(); // switches the circle tool on or off
    void TrackBar2Change(); // the dialog's transparency
    void BitBtn5Click(); // opens the dialog's help page
    void OKBtnClick();

    int tsIndex = 1;
    bool geklickt = false;

    QTabBar *TabControl1 = nullptr;
    QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr,
              *RadioGroup1 = nullptr;
    QLabel *Label35 = nullptr, *Label28 = nullptr, *Label32 = nullptr, *Label28_2 = nullptr, *Label4 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit31 = nullptr, *Edit32 = nullptr;
    std::array<QToolButton *, 3> Marken{};
    std::array<QToolButton *, 4> Orte{};
    QButtonGroup *Markengruppe = nullptr, *Ortgruppe = nullptr, *Optionen = nullptr;
    std::array<QRadioButton *, 6> Optionsknoepfe{};
    QToolButton *SpeedButton101 = nullptr, *SpeedButton4 = nullptr, *SpeedButton102 = nullptr,
                *SFarbe = nullptr, *SpeedButton90 = nullptr, *Pfeil_l_2 = nullptr, *Pfeil_r_2 = nullptr,
                *zeig1 = nullptr, *SpeedButton20 = nullptr, *SpeedButton99 = nullptr, *Pfeil_r = nullptr,
                *Pfeil_l = nullptr;
    QCheckBox *CheckBox3 = nullptr, *CheckBox2 = nullptr;
    QComboBox *ComboBox2 = nullptr;
    QPushButton *BitBtn5 = nullptr, *SpeedButton100 = nullptr, *OKBtn = nullptr;
    QSlider *TrackBar2 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void Neuzeichnen() const;
    void Mittelpunktkoordinate(QLineEdit *edit, bool x);
    void Radius(QLineEdit *edit, bool x);
    void Fokus();
};

extern TKreise2dlg *Kreise2dlg;

// The radio item of a stored fill option ("1" filled is item 0, "0" no fill item 1, "2" to
// "5" items 2 to 5); nothing for any other text.
std::optional<int> FuelloptionItem(const QString &radius);

void InstalliereKreisdienste();
