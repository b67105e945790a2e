// The 3D points dialog "Punkte 3D": three pages of ten rows for the named points Punkte3D
// 1..30. A row names, places, styles and shows one point as (x1|x2|x3) and makes its position
// vector. The dialog keeps nothing of its own: every change goes into Punkte3D and redraws
// (once a user opened the dialog, `geklickt`).
#pragma once

#include "document/object_defaults.h"
#include "document/record_types.h"

#include <QDialog>
#include <QIcon>

#include <array>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSlider;
class QTabBar;
class QToolButton;

class TPunkte3DDlg : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(bool geklickt MEMBER geklickt)
public:
    explicit TPunkte3DDlg(QWidget *parent = nullptr);
    ~TPunkte3DDlg() override;

    void FormCreate(QObject *Sender = nullptr);
    // Reads the coordinates of all thirty points, sets their flags and fills the ten rows of
    // the current page.
    void zeigepunk();
    void TabControl1Change(QObject *Sender = nullptr);
    void SpeedButton100Click(QObject *Sender = nullptr);
    void Pfeil_rClick(QObject *Sender = nullptr);
    void Pfeil_lClick(QObject *Sender = nullptr);
    void SpeedButton5Click(QObject *Sender = nullptr);
    void TrackBar2Change(QObject *Sender = nullptr);
    void BitBtn5Click(QObject *Sender = nullptr);
    void OKBtnClick(QObject *Sender = nullptr);
    // Page and row keys; true when the key was handled (always for the four keys).
    bool FormShortCut(int taste);

    // Row handlers; the row 1..10 is the sender's "tag".
    void Edit3Change(QObject *Sender);                 // name
    void Koordinatenedit(QObject *Sender, int achse);  // Edit1Change, Edit2Change, Edit40Change
    void MarkeClick(QObject *Sender, int fuell);       // SpeedButton1/2/3/80Click
    void OrtClick(QObject *Sender, int ort);           // SpeedButton40..43Click
    void AnzeigeClick(QObject *Sender, int anzeige);   // SpeedButton113/123/133Click
    void ComboBox2Change(QObject *Sender);
    void CheckBox1Click(QObject *Sender);
    void SpeedButton10Click(QObject *Sender);  // colour
    void SpeedButton101Click(QObject *Sender); // font
    void SpeedButton90Click(QObject *Sender);  // row reset
    void SpeedButton143Click(QObject *Sender); // position vector

    // The point that row r (1..10) edits on the current page.
    int Eintrag(int r) const;
    // The row 1..10 of a row control; 0 for any other sender.
    int Zeile(const QObject *Sender) const;

    bool geklickt = false;

    struct TZeile
    {
        QLineEdit *name = nullptr;
        std::array<QLineEdit *, 3> xyz{};
        std::array<QToolButton *, 4> marken{}, orte{};
        std::array<QToolButton *, 3> anzeigen{}; // Anzeige3D 1, 2, 0
        QButtonGroup *markengruppe = nullptr, *ortgruppe = nullptr, *anzeigegruppe = nullptr;
        QComboBox *groesse = nullptr;
        QCheckBox *hgWeiss = nullptr;
        QToolButton *farbe = nullptr, *schrift = nullptr, *reset = nullptr, *vektor = nullptr;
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
    void Neuzeichnen() const;
    void FokusZeile(int r);
    void Blaettere(int seite, int zeile);
    // A field of the sender row's point, then the redraw.
    void SetzeFeld(QObject *Sender, qint32 TPunkte3D::*feld, int wert);
    // Every point's label size through `neu`.
    void Schriftgroessen(int (*neu)(int));
};

extern TPunkte3DDlg *Punkte3DDlg;

// Point n (1..30) back to its defaults (SetzePunkt3DZurueck of document/object_defaults.h:
// no coordinates, the letter 64 + n (27..30 "Ä", "Ö", "Ü", "Ë"), filled circle, label above,
// red, "Tahoma" 10, coordinate lines). `geaendert` is left alone.
void SetzePunkt3DZurueck(int n);

// Reads the coordinates of point n: punktok and, from the coordinates read, the region flags.
void LiesPunkt3D(TPunkte3D &p);

// The position vector of point n into the first free vector slot (61..80; 80 when all are in
// use); returns the slot, 0 when a coordinate text is empty.
int ErzeugeOrtsvektor3D(int n);

// Shows a vector slot (61..80) in the vectors dialog; set by that dialog, empty until it exists.
extern std::function<void(int slot)> ZeigeVektorslot3D;

// Installs the services of the 3D points dialog.
void InstallierePunkte3Ddienste();

// The picture of a 3D display button for `Anzeige3D` 1 (lines to the axes), 2 (with the
// rectangle in the ground plane) or 0 (the point alone); the figure dialogs show the same.
QIcon GibAnzeigeglyphe(int anzeige);
