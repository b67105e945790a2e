// The areas dialog "Flächen": two tabs of seven rows, one row per area between two function
// rows or a row and the x axis (Flaechen 1..14): the two boundaries, the x interval, colour,
// hatching, drawing under the axes, hide toggle and reset. Every change goes into the document.
#pragma once

#include "document/record_types.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTabBar;
class QToolButton;

class TFlaechenDlg : public QDialog
{
    Q_OBJECT
    // Set by the main window's buttons when they open the dialog: until then the boundary
    // and interval edits store without redrawing and both reset buttons do nothing.
    Q_PROPERTY(bool geklickt MEMBER geklickt)
public:
    explicit TFlaechenDlg(QWidget *parent = nullptr);
    ~TFlaechenDlg() override;

    void FormCreate(QObject *Sender = nullptr);
    // Loads the current tab's seven areas into the rows.
    void ZeigeFlae(QObject *Sender = nullptr);
    // Rewrites the row items of all fourteen boundary lists ("1.  f(x)" for a valid row).
    void schreibecomboboxen();
    void TabControl1Change(QObject *Sender = nullptr);   // another page of areas
    void SpeedButton100Click(QObject *Sender = nullptr); // clears every area
    void BitBtn5Click(QObject *Sender = nullptr);        // opens the dialog's help page
    void TrackBar2Change(QObject *Sender = nullptr);     // the dialog's transparency
    void OKBtnClick(QObject *Sender = nullptr);

    // Row handlers; r is the row 1..7 (the controls' tag).
    void ComboBox1Change(int r); // first boundary
    void ComboBox2Change(int r); // second boundary
    void Edit1Change(int r);     // x from
    void Edit2Change(int r);     // x to
    void CheckBox1Click(int r);  // "Linien"
    void CheckBox8Click(int r);  // "transparent"
    void SFarbeClick(int r);
    void zeig1Click(int r);
    void SpeedButton9Click(int r); // clears the area of the row

    // The area that row r edits on the current tab (1..14).
    int Element(int r) const;

    bool geklickt = false;
    QTabBar *TabControl1 = nullptr;
    std::array<QLabel *, 8> Zeilentexte{};
    std::array<QComboBox *, 8> Erste{}, Zweite{};
    std::array<QLineEdit *, 8> vonEdits{}, bisEdits{};
    std::array<QToolButton *, 8> Farben{}, Zeig{}, Zuruecksetzen{};
    std::array<QCheckBox *, 8> Linien{}, Transparent{};
    QPushButton *BitBtn5 = nullptr, *SpeedButton100 = nullptr, *OKBtn = nullptr;
    QSlider *TrackBar2 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void GrenzeGeaendert(int r, QComboBox *liste, qint32 TFlaeche::*feld);
    void IntervallGeaendert(int r, QLineEdit *edit, QString TFlaeche::*feld);
};

// The dialog; set while it exists.
extern TFlaechenDlg *FlaechenDlg;

// The start values of an area: no boundaries, from -2 to 2, green, solid, over the axes, shown.
void SetzeFlaecheZurueck(TFlaeche &f);

// Boundary code of a list item (0..8 rows 1..9, 9 the x axis 13, 10 none 11) and back.
int GrenzeAusEintrag(int eintrag);
int EintragAusGrenze(int grenze);

// Whether the pair of boundaries of an area cannot be filled (a family that is not a formula
// with parameters, or a curve kind); the dialog reports it when the boundaries differ.
bool IstUnfuellbaresPaar(int zwischen, int und);

// Installs the services of the vertical-lines and the areas dialog (their refresh routines).
void InstalliereFlaechenUndSenkrechtenDienste();
