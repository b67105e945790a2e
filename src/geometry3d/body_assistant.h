// The body assistant "Assistent: Körper 3D" (KoerperW): builds a cube, cuboid, prism or
// pyramid (also as frustum or tip) from a few points as faces in one of three ranges of six
// planar slots, and reads a body back from a range. The window holds only its controls and
// the label size; the tables and the writing and reading are geometry3d/body_faces.h.
#pragma once

#include "geometry3d/body_faces.h"

#include <QDialog>

#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QToolButton;

class TKoerperW : public QDialog
{
    Q_OBJECT
public:
    explicit TKoerperW(QWidget *parent = nullptr);
    ~TKoerperW() override;

    void FormCreate(QObject *Sender = nullptr);
    // Loads the body of the chosen range into the window; writes nothing.
    void ComboBox1Change(QObject *Sender = nullptr);
    void uebertrageKoerper();
    // Lays the window out for the tab and the frustum options, computes and applies.
    void TabControl1Change(QObject *Sender = nullptr);
    void beschrifte();
    // "Lösche": clears the inputs and the six slots.
    void SpeedButton2Click(QObject *Sender = nullptr);
    void berechneKoerperpunkte();
    void zeichneKoerper();

    void Edit4Change(QLineEdit *edit);
    void EditAChange();
    void SpeedButton31Click(); // every point toggle, the colour buttons and CheckBox31
    void CheckBox1Click();     // the dashed-edge boxes and CheckBox30
    void CheckBox29Click();
    void SpeedButton14Click();
    void SpeedButton15Click();
    void SpeedButton19Click();
    void SpeedButton50Click();
    void Pfeil_rClick();
    void Pfeil_lClick();
    void OKBtnClick();
    void BitBtn5Click(); // opens the assistant's help page

    // The inputs as the controls hold them, and the controls set from inputs (no handler runs).
    TKoerpereingaben Eingaben() const;
    void SetzeEingaben(const TKoerpereingaben &e);

    QLineEdit *Edit(const char *name) const;
    QCheckBox *Haken(int n) const { return CheckBox[std::size_t(n)]; }
    QToolButton *Knopf(int n) const { return SpeedButton[std::size_t(n)]; }

    bool zeichnenok = false;
    bool eintragen = false;
    bool zeichenmodehand = false;
    int merksize = 10;
    TKoerperpunkte Punkte; // the corners OvA .. OvS as last computed

    QTabBar *TabControl1 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr,
              *GroupBox5 = nullptr;
    std::array<QFrame *, 20> Panel{};     // Panel14 .. Panel19
    std::array<QLabel *, 6> Image{};      // the explanatory pictures
    std::array<QCheckBox *, 32> CheckBox{}; // CheckBox1 .. CheckBox31
    std::array<QToolButton *, 64> SpeedButton{};
    QLabel *Label13 = nullptr, *Label14 = nullptr, *Statuslabel = nullptr, *Hoehenlabel = nullptr;
    QToolButton *Pfeil_r = nullptr, *Pfeil_l = nullptr;
    QPushButton *OKBtn = nullptr, *BitBtn5 = nullptr;
    QButtonGroup *Farbgruppe = nullptr;

protected:
    void hideEvent(QHideEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void Layout();
    void Spitzenmodus();
    void AendereSchriftgroesse(int (*neu)(int));
    bool platziert_ = false;
};

extern TKoerperW *KoerperW;

// The installer of the body assistant's services (reset and loading).
void InstalliereKoerperdienste();
