// The points dialog "Punkte": three pages of ten rows for the free points of plane geometry
// (Punkte 1..10, 21..30 and 31..40). A row names, places, styles and shows one point. The
// dialog keeps nothing of its own: every change goes into Punkte and redraws (once a user
// opened the dialog, `geklickt`).
#pragma once

#include "document/record_types.h"

#include <QDialog>

#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSlider;
class QTabBar;
class QToolButton;

class TPunkteDlg : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(bool geklickt MEMBER geklickt)
public:
    explicit TPunkteDlg(QWidget *parent = nullptr);
    ~TPunkteDlg() override;

    void FormCreate(QObject *Sender = nullptr);
    // Fills the ten rows of the current page from Punkte.
    void zeigePunk();
    void TabControl1Change(QObject *Sender = nullptr);
    // Total reset of all thirty points.
    void SpeedButton100Click(QObject *Sender = nullptr);
    void Pfeil_rClick(QObject *Sender = nullptr);
    void Pfeil_lClick(QObject *Sender = nullptr);
    void SpeedButton5Click(QObject *Sender = nullptr);
    void TrackBar2Change(QObject *Sender = nullptr);
    void BitBtn5Click(QObject *Sender = nullptr);
    void OKBtnClick(QObject *Sender = nullptr);
    // Page and row keys; true when the key was handled.
    bool FormShortCut(int taste);

    // Row handlers; the row 1..10 is the sender's "tag".
    void Edit3Change(QObject *Sender);   // name
    void Edit1Change(QObject *Sender);   // x
    void Edit2Change(QObject *Sender);   // y
    void MarkeClick(QObject *Sender, int fuell);  // SpeedButton1/2/3/80Click
    void OrtClick(QObject *Sender, int ort);      // SpeedButton40..43Click
    void ComboBox2Change(QObject *Sender);
    void CheckBox1Click(QObject *Sender);
    void zeig1Click(QObject *Sender);
    void SpeedButton10Click(QObject *Sender);   // colour
    void SpeedButton101Click(QObject *Sender);  // font
    void SpeedButton124Click(QObject *Sender);  // calculator
    // Row reset (SpeedButton90Click .. SpeedButton99Click).
    void SpeedButton90Click(QObject *Sender);

    // The entry of Punkte that row r (1..10) edits on the current page.
    int Eintrag(int r) const;

    bool geklickt = false;

    struct TZeile
    {
        QLineEdit *name = nullptr, *x = nullptr, *y = nullptr;
        std::array<QToolButton *, 4> marken{}, orte{};
        QButtonGroup *markengruppe = nullptr, *ortgruppe = nullptr;
        QComboBox *groesse = nullptr;
        QCheckBox *hgWeiss = nullptr;
        QToolButton *zeig = nullptr, *farbe = nullptr, *schrift = nullptr, *rechner = nullptr,
                    *reset = nullptr;
    };
    std::array<TZeile, 11> Zeilen{}; // rows 1..10
    QTabBar *TabControl1 = nullptr;
    QPushButton *BitBtn5 = nullptr, *SpeedButton100 = nullptr, *OKBtn = nullptr;
    QToolButton *SpeedButton5 = nullptr, *Pfeil_r = nullptr, *Pfeil_l = nullptr;
    QSlider *TrackBar2 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void Koordinatenedit(QObject *Sender, bool x);
    void Neuzeichnen() const;
    void FokusZeile(int r);
};

extern TPunkteDlg *PunkteDlg;

// The default point of entry k (1..10, 21..40): no coordinates, the entry's default name,
// cross, name on the right, blue, "Tahoma" 10, no white background. `id` is left alone.
void SetzePunktZurueck(int k);
// The default name of entry k.
QString StandardPunktname(int k);

// Installs the plane-geometry services the points dialog provides.
void InstallierePunktdienste();
