// The 3D figure dialogs: segments, lines, rays and vectors in space (and, through a derived
// dialog, planar figures). One class serves every group `c` (0 segments, 1 lines, 2 rays,
// 3 vectors, 4 planar figures); tab t (1..20) shows slot 20 * c + t of Figuren3D, record 1 being
// the figure itself. The dialog shows the figure in parameter form x = p + t (q - p) (or as
// start and vector), computes its piercing points with the coordinate planes and keeps nothing
// of its own: every change goes into Figuren3D and redraws once a user opened it (`geklickt`).
//
// The point edits, the support edits (P) and the direction edits (Q - P) stay consistent: only a
// direction the user types moves Q, a direction the program writes never does, so a Q typed as
// "1/3" stays as typed. Position and direction vectors go into the first free vector slot through
// `ErzeugeVektor3D` (slot 80 when all are in use) and are shown in the vectors dialog without
// opening it. An unreadable coordinate ends the computation without an exception.
#pragma once

#include "document/record_types.h"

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

class TGeraden3DDlg : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(bool geklickt MEMBER geklickt)
public:
    // `gruppe` 0 segments ("Strecken3DDlg"), 1 lines ("Geraden3DDlg"), 2 rays ("Strahl3DDlg"),
    // 3 vectors ("Vektor3DDlg"); group 4 is the planar dialog derived from this one.
    explicit TGeraden3DDlg(int gruppe, QWidget *parent = nullptr);
    ~TGeraden3DDlg() override;

    void FormCreate(QObject *Sender = nullptr);
    // Shows and computes figure 20 * c + t.
    void zeige(int t);
    void zeigeTab();
    // Writes the defaults of slot s (1..100); nothing is shown or redrawn.
    void loesche(int s);
    void TabControl1Change(QObject *Sender = nullptr);   // another slot: its number
    void ComboBox2Change(QObject *Sender = nullptr);     // kind of the figure (or of its display)
    void SpeedButton100Click(QObject *Sender = nullptr); // clears every slot of the group
    void beschriften();
    void zeigeHint(bool an);
    bool FormShortCut(int taste);

    // Coordinate edits: point 1 or 2 (support edits are point 1), axis 0..2.
    void Koordinatenedit(QLineEdit *edit, int punkt, int achse);
    // Direction edits Edit14, Edit15, Edit18 (axis 0..2): Q := P + the typed direction.
    void Richtungsedit(QLineEdit *edit, int achse);
    // A typed direction from P moves point `punkt`, whose edit of that axis is `ziel`.
    void Spannedit(QLineEdit *edit, int achse, int punkt, QLineEdit *ziel);
    // A line-style list: Tag 10 the outline, else the style of record Tag.
    void Linienstil(QComboBox *liste);
    void Textedit(QLineEdit *edit); // Edit1, 2, 3, 8, 9, 22, 23, 24
    virtual void AusblendenClick(QToolButton *knopf, int punkt); // SpeedButton6, 7, 18, 19, 20
    virtual void SpeedButton10Click(); // hides or shows the figure
    virtual void MarkeClick(int fuell);       // SpeedButton12/13/14/16/17Click
    virtual void AnzeigeClick(int anzeige);   // SpeedButton113/123/133Click
    void MarkierungClick(int stufe);  // SpeedButton3/4/5Click
    void SpeedButton15Click();
    virtual void CheckBox1Click(); // the label point is kept or follows the figure
    void CheckBox2Click();         // the piercing points are drawn by themselves
    void SpeedButton8Click();
    virtual void SpeedButton11Click();
    virtual void SpeedButton1Click(); // picks the points' font
    void SpeedButton9Click();         // swaps the two points
    void SpeedButton2Click();         // clears the shown slot
    void ComboBox1Change();           // line style
    void StuetzvektorClick();
    void RichtungsvektorClick();
    virtual void Pfeil_rClick();
    virtual void Pfeil_lClick();
    void SpeedInterClick();
    void TrackBar2Change();       // the dialog's transparency
    virtual void BitBtn5Click(); // opens the dialog's help page
    void OKBtnClick();

    // The figure on show: slot 20 * c + tsIndex.
    int Slot() const { return 20 * c + tsIndex; }
    TFigur3D &Figur() const;

    int c = 1;
    int tsIndex = 1;
    bool geklickt = false;

    QTabBar *TabControl1 = nullptr;
    QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox4 = nullptr, *GroupBox5 = nullptr,
              *GroupBox6 = nullptr, *GroupBox7 = nullptr, *GroupBox8 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
              *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr,
              *Edit11 = nullptr, *Edit12 = nullptr, *Edit13 = nullptr, *Edit14 = nullptr, *Edit15 = nullptr,
              *Edit16 = nullptr, *Edit17 = nullptr, *Edit18 = nullptr, *Edit19 = nullptr, *Edit20 = nullptr,
              *Edit21 = nullptr, *Edit22 = nullptr, *Edit23 = nullptr, *Edit24 = nullptr;
    QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr,
                *SpeedButton4 = nullptr, *SpeedButton5 = nullptr, *SpeedButton6 = nullptr,
                *SpeedButton7 = nullptr, *SpeedButton8 = nullptr, *SpeedButton9 = nullptr,
                *SpeedButton10 = nullptr, *SpeedButton11 = nullptr, *SpeedButton15 = nullptr,
                *SpeedButton18 = nullptr, *SpeedButton19 = nullptr, *SpeedButton20 = nullptr,
                *SpeedInter = nullptr, *Pfeil_r = nullptr, *Pfeil_l = nullptr;
    // SpeedButton12, 17, 14, 16, 13: the markers 1, 2, 3, 5, 6.
    std::array<QToolButton *, 5> Marken{};
    // SpeedButton113, 123, 133: Anzeige3D 1, 2, 0.
    std::array<QToolButton *, 3> Anzeigen{};
    QButtonGroup *Markengruppe = nullptr, *Anzeigegruppe = nullptr, *Markierungen = nullptr;
    QPushButton *Stuetzvektor = nullptr, *Richtungsvektor = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr;
    // The equation labels: Label7, 9, 10, 11, 12, 13, 16 and the kinds' Label17, 24, 25, 26, 27.
    QLabel *Label7 = nullptr, *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr,
           *Label13 = nullptr, *Label16 = nullptr, *Label17 = nullptr, *Label24 = nullptr, *Label25 = nullptr,
           *Label26 = nullptr, *Label27 = nullptr, *Label28 = nullptr, *Label29 = nullptr;
    QSlider *TrackBar2 = nullptr;
    QPushButton *BitBtn5 = nullptr, *SpeedButton100 = nullptr, *OKBtn = nullptr;

protected:
    // The steps of zeige that belong to planar figures (group 4); a derived dialog fills them.
    // `schritt` is the step's number in the display order (1, 10, 11, 16, 17, 19, 21, 22; at
    // 24 the planar computation and display, after which zeige ends); nothing here.
    virtual void Flaechenschritt(int schritt);
    // The slot zeige is showing (its steps work on it, whatever tsIndex says).
    int angezeigt_ = 0;
    void showEvent(QShowEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

    void Neuzeichnen() const;
    void Fokus();
    // After a chooser: the figure shown again, the dialog repainted and the view redrawn, once
    // a user opened the dialog.
    void ZeigeNachWahl();

private:
    // The constructor's groups, one routine each, and the handlers of the controls.
    void BauePunkte();
    void BaueLinie();
    void BaueGleichung();
    void BaueDurchstosspunkte();
    void BaueOptionen();
    void BaueFusszeile();
    void VerbindeElemente();
    // The parts of zeige for slot s, in their order.
    void ZeigeEdits(int s);
    void ZeigeSchalter(int s);
    void ZeigeFigurenart(int s);
    void BerechneFigur(int s);
    // A step of zeige that planar figures take part in (Flaechenschritt); nothing for the others.
    void Schritt(int schritt);
    void Beschriftungslage(bool vektor);
    void Gleichungsbox(int art);
    // Adds a vector from `von` to `bis` (coordinate texts) labelled `name` to the vectors group.
    void ErzeugeVektor(bool stuetz);
};

extern TGeraden3DDlg *Strecken3DDlg, *Geraden3DDlg, *Strahl3DDlg, *Vektor3DDlg, *Dreieck3DDlg;

// The dialog of group c (0..4), or null.
TGeraden3DDlg *GibFigurendialog3D(int c);

// A vector from `von` to `bis` (coordinate texts) labelled `name` in the first free vector
// slot (61..80; 80 when all are in use): orange, thick, no marker or coordinate lines at its
// start, no piercing points. Returns the slot.
int ErzeugeVektor3D(const QString von[3], const QString bis[3], const QString &name);
// Shows vector slot s (61..80) in the vectors dialog without opening it.
void ZeigeImVektordialog3D(int s);

// Installs the services of the figure dialogs.
void InstalliereFigurendialog3Ddienste();
