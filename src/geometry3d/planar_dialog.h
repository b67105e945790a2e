// The planar-figure dialog "Flächen 3D": triangles, parallelograms, free quadrilaterals and
// planes in slots 81..100 of Figuren3D. It is the 3D figure dialog of group 4: the inherited
// display runs the planar steps below, and the dialog adds the third and fourth corner, the
// second spanning vector, the lines 2 to 4, the fill and the normal vector.
#pragma once

#include "geometry3d/figure3d_dialog.h"

#include <array>
#include <vector>

class QRadioButton;
class TEbenenformular;

class TDreieck3DDlg : public TGeraden3DDlg
{
    Q_OBJECT
public:
    explicit TDreieck3DDlg(QWidget *parent = nullptr);

    void AusblendenClick(QToolButton *knopf, int punkt) override; // weg of P, Q, R, D
    void SpeedButton10Click() override;                            // komplettweg
    void MarkeClick(int fuell) override;
    void AnzeigeClick(int anzeige) override;
    void CheckBox1Click() override {} // the 3D dialogs have no such box
    void SpeedButton11Click() override;
    void SpeedButton1Click() override; // picks the font of the corners' names
    void Pfeil_rClick() override;
    void Pfeil_lClick() override;
    void BitBtn5Click() override; // opens the help page of the shown kind

    void Eckentext(QLineEdit *edit);           // Edit1, Edit2, Edit27, Edit34
    void Linientext(QLineEdit *edit, int j);   // Edit32, Edit33, Edit38: record j
    void Ort1Click(QToolButton *knopf, int punkt);
    void LinienseiteClick(QToolButton *knopf, int j);
    void LinienwegClick(QToolButton *knopf, int j);
    void Linienfarbe(int j);                   // SpeedButton22, 24, 28 (and 8 for record 1)
    void FuellfarbeClick(bool aussen);         // SpeedButton34, SpeedButton35
    void CheckBox3Click(); // the label point is kept or follows the figure
    void CheckBoxViereckClick();
    void RadioButtonClick();
    void SpeedButton143Click(); // switches the dialog to its fourth kind
    // An example button: the example loads (it writes and shows its figure), then the
    // dialog shows the tab of that figure.
    void BeispielClick(QObject *Sender, const char *beispiel, int reiter);
    void NormalenvektorClick();
    // SpeedInter: the surface assistant on this dialog's figure (down) or closed (up).
    void FlaechenassistentClick();
    // "Eingabe über Koordinatengleichung" and "Normalenform": the plane forms filled from P, Q, R.
    void SpeedButton53Click();
    void SpeedButton54Click();
    // Three points handed back by a plane form: x, y, z of P, Q and R, each stored and shown
    // as if typed.
    void UebernimmPunkte(const std::array<QString, 9> &texte);

    // The points: R and D rows, the P/Q side toggles.
    QLineEdit *Edit25 = nullptr, *Edit26 = nullptr, *Edit27 = nullptr, *Edit28 = nullptr, *Edit29 = nullptr,
              *Edit30 = nullptr, *Edit31 = nullptr, *Edit32 = nullptr, *Edit33 = nullptr, *Edit34 = nullptr,
              *Edit35 = nullptr, *Edit36 = nullptr, *Edit37 = nullptr, *Edit38 = nullptr, *Edit39 = nullptr,
              *Edit42 = nullptr, *Edit43 = nullptr;
    QToolButton *SpeedButton21 = nullptr, *SpeedButton22 = nullptr, *SpeedButton23 = nullptr,
                *SpeedButton24 = nullptr, *SpeedButton25 = nullptr, *SpeedButton26 = nullptr,
                *SpeedButton27 = nullptr, *SpeedButton28 = nullptr, *SpeedButton29 = nullptr,
                *SpeedButton30 = nullptr, *SpeedButton31 = nullptr, *SpeedButton32 = nullptr,
                *SpeedButton33 = nullptr, *SpeedButton34 = nullptr, *SpeedButton35 = nullptr,
                *SpeedButton36 = nullptr, *SpeedButton41 = nullptr, *SpeedButton42 = nullptr,
                *SpeedButton43 = nullptr, *SpeedButton53 = nullptr, *SpeedButton54 = nullptr,
                *SpeedInterK = nullptr;
    QComboBox *ComboBox3 = nullptr, *ComboBox4 = nullptr, *ComboBox5 = nullptr, *ComboBox6 = nullptr;
    QCheckBox *CheckBox3 = nullptr, *CheckBoxViereck = nullptr;
    QRadioButton *RadioButton7 = nullptr, *RadioButton8 = nullptr, *RadioButton9 = nullptr;
    QGroupBox *GroupBox3 = nullptr, *GroupBox9 = nullptr, *GroupBox10 = nullptr, *GroupBox11 = nullptr;
    QPushButton *SpeedButton143 = nullptr, *Normalenvektor = nullptr;
    QLabel *Label36 = nullptr, *Label37 = nullptr, *Label42 = nullptr;

protected:
    void Flaechenschritt(int schritt) override;

private:
    // The rows of the lines (records 1..4) and the places they take by kind.
    struct TLinienzeile
    {
        QLineEdit *edit;
        QToolButton *seite, *farbe;
        QComboBox *stil;
        QToolButton *weg;
    };
    std::array<TLinienzeile, 4> linien_{};
    // The brackets of the fourth corner's row.
    std::vector<QLabel *> dKlammern_;
    void SetzeZeile(const TLinienzeile &z, int platz);
    // The constructor's groups, one routine each, and the handlers of the planar controls.
    void BauePunktgruppe();
    void BaueLiniengruppe();
    void BaueGleichungsgruppe();
    void BaueFuellungUndOptionen();
    void BaueUntereZeile();
    void VerbindeFlaechenelemente();
    void OeffneEbenenform(TEbenenformular *form);
    void ZeigeArt(int art);
    void ZeigeErgebnis();
};
