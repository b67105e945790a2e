// The surface assistant "Assistent: Fläche, Ebene 3D" (`FlaechenW`): builds a triangle, a
// parallelogram, a free quadrilateral or a plane (through three points, or by a point and two
// spanning vectors) from a few inputs and writes it into one planar slot (81..100 of
// Figuren3D) in the layout of the plane dialog, which then computes and shows it. The window
// keeps nothing but its controls and the label size `merksize`: it loads what it shows from
// the slot. Loading shows the figure and writes nothing; the slot is written on the user's next
// change (or on "Zeichnen" while "Sofort zeichnen" is down). Shown by construction tool 5052.
//
// Its edits react to `textChanged`, so every fill by the program is bracketed by `eintragen`;
// loading a figure shows it and writes nothing (styles and exact texts set in the plane dialog stay
// until the user changes something in the assistant). Hiding it returns the graph window to the
// origin tool.
#pragma once

#include "geometry3d/vector_arithmetic.h"

#include <QDialog>

#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QToolButton;

// One of the five explanatory pictures of the tabs, drawn from its kind (0..4).
class TAssistentenbild : public QWidget
{
    Q_OBJECT
public:
    TAssistentenbild(int art, QWidget *parent);
    int Art() const { return art_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int art_;
};

class TFlaechenW : public QDialog
{
    Q_OBJECT
public:
    explicit TFlaechenW(QWidget *parent = nullptr);
    ~TFlaechenW() override;

    void FormCreate(QObject *Sender = nullptr);
    // Loads the figure of the slot chosen in ComboBox1 into the window; writes nothing.
    void uebertrageParallelogramm();
    void RadioGroup1Click() { uebertrageParallelogramm(); }
    void beschrifte();
    // Clears the inputs and the slot.
    void SpeedButton2Click();
    // Reads and checks the inputs; sets zeichnenok, LabelD and the status.
    void pruefeEingaben();
    // The apply step: writes the figure when the window shows and drawing is due.
    void zeichneFlaeche();
    // Writes figure n (slot 80 + n) of kind `art` (the plane dialog's kind code).
    void schreibeFlaeche(int n, const TVektor &A, const TVektor &B, const TVektor &C, const TVektor &D, int art,
                         const std::array<QString, 4> &namen, const std::array<QString, 4> &seiten);

    void Edit4Change(QLineEdit *edit);
    void EditAChange();
    void SpeedButton31Click();
    void CheckBox19Click();
    void TabControl1Change();
    void SpeedButton14Click();
    void SpeedButton15Click();
    void SpeedButton1Click(); // coordinate equation
    void SpeedButton3Click(); // parameter form
    void SpeedButton4Click(); // normal form
    void SpeedButton50Click();
    void SpeedButton19Click();
    void Pfeil_rClick();
    void Pfeil_lClick();
    void OKBtnClick();
    void BitBtn5Click();
    // "Punkte übertragen und schließen" of a plane form: x, y, z of A, B and C.
    void UebernimmPunkte(const std::array<QString, 9> &texte);

    TVektor OvA, OvB, OvC, OvD, OvO;
    bool zeichnenok = false;
    bool eintragen = false;
    bool zeichenmodehand = false;
    int merksize = 10;

    QTabBar *TabControl1 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QLineEdit *EditA = nullptr, *EditB = nullptr, *EditC = nullptr, *EditD = nullptr;
    // Coordinates: A Edit4, Edit5, Edit11; B Edit2, Edit3, Edit7; C Edit1, Edit6, Edit10;
    // D Edit13, Edit14, Edit15.
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
              *Edit6 = nullptr, *Edit7 = nullptr, *Edit10 = nullptr, *Edit11 = nullptr, *Edit13 = nullptr,
              *Edit14 = nullptr, *Edit15 = nullptr;
    QLineEdit *Editaa = nullptr, *Editbb = nullptr, *Editcc = nullptr, *Editdd = nullptr;
    QLabel *LabelD = nullptr, *Statuslabel = nullptr;
    // Hide toggles of A..D, label toggles of A..D, side label toggles of a..d.
    QToolButton *SpeedButton21 = nullptr, *SpeedButton22 = nullptr, *SpeedButton23 = nullptr,
                *SpeedButton24 = nullptr, *SpeedButton31 = nullptr, *SpeedButton32 = nullptr,
                *SpeedButton33 = nullptr, *SpeedButton34 = nullptr, *SpeedButton5 = nullptr,
                *SpeedButton6 = nullptr, *SpeedButton7 = nullptr, *SpeedButton20 = nullptr;
    // Colour schemes "1" to "4".
    QToolButton *SpeedButton16 = nullptr, *SpeedButton17 = nullptr, *SpeedButton18 = nullptr,
                *SpeedButton27 = nullptr;
    QButtonGroup *Farbgruppe = nullptr;
    QCheckBox *CheckBox19 = nullptr;
    QToolButton *SpeedButton14 = nullptr, *SpeedButton15 = nullptr;
    // Plane forms: coordinate equation, parameter form, normal form.
    QPushButton *SpeedButton1 = nullptr, *SpeedButton3 = nullptr, *SpeedButton4 = nullptr;
    // Example and clear: large (planes) and small (figures).
    QPushButton *SpeedButton50 = nullptr, *SpeedButton25 = nullptr, *SpeedButton2 = nullptr, *SpeedButton26 = nullptr;
    QPushButton *SpeedButton19 = nullptr, *OKBtn = nullptr, *BitBtn5 = nullptr;
    QToolButton *Pfeil_r = nullptr, *Pfeil_l = nullptr;
    QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr;
    std::array<TAssistentenbild *, 5> Bilder{};

    // The slot of ComboBox1 (81..100).
    int Slot() const;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Empties the inputs (names back to A..D, toggles up) without writing anything.
    void LeereEingaben();
    // Writes a text into an edit as the program does (eintragen is set by the caller).
    void Fuelle(QLineEdit *edit, const QString &text);
    // Shows the controls of the tab.
    void ZeigeReiter();
    // The label size of the slot's four records through `neu`; the next write takes it.
    void AendereSchriftgroesse(int (*neu)(int));
    // Opens a plane form filled from A, B, C.
    void OeffneEbenenform(int welche);
    bool platziert_ = false;
};

extern TFlaechenW *FlaechenW;

// What "Reset" of the surface and body assistants leaves in the document, without touching
// their panels: the surface assistant's slot and the six slots of the body assistant's
// starting range emptied. The start runs it, so that it leaves the document a Reset leaves
// while the assistants are laid out on their first use, at the scale of that moment.
void SetzeAssistentenslotsZurueck();

// Installs the services of the surface assistant and the plane forms.
void InstalliereFlaechenassistentDienste();
