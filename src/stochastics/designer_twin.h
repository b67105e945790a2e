// The floating twin of the page "Baum": `TBaumDesigner` ("Baum-Designer") carries the page's
// navigator, node designer and path designer under the page's control names. It keeps nothing
// of its own: each handler hands its value to the main window's control of the same name and
// runs the page's handler, which mirrors the result back (designer_page.h finds the twin's
// controls by name). The graph window's button "Baum-Designer" (`SpeedButton113`) shows and
// closes it below the graph window's page tabs.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TFormfeld;

class TBaumDesigner : public QDialog
{
public:
    explicit TBaumDesigner(QWidget *eltern = nullptr);

    QGroupBox *GroupBox63 = nullptr, *GroupBox64 = nullptr, *GroupBox66 = nullptr;
    QToolButton *SpeedButton141 = nullptr, *SpeedButton142 = nullptr, *SpeedButton143 = nullptr,
                *SpeedButton173 = nullptr, *SpeedButton174 = nullptr, *Speeddrueber = nullptr,
                *Speeddrunter = nullptr, *Speednachfolger = nullptr;
    QLineEdit *Edit17 = nullptr, *Edit18 = nullptr;
    QLabel *Label150 = nullptr, *Label151 = nullptr;
    QLineEdit *Edit19 = nullptr;
    QToolButton *SpeedButton145 = nullptr, *SpeedButton146 = nullptr, *SpeedButton147 = nullptr,
                *SpeedButton148 = nullptr, *SpeedButton171 = nullptr, *SpeedButton151 = nullptr;
    QCheckBox *CheckBox4 = nullptr, *CheckBox64 = nullptr, *CheckBox57 = nullptr;
    TFormfeld *Shape53 = nullptr, *Shape10 = nullptr;
    QLineEdit *Edit30 = nullptr, *Edit31 = nullptr, *EditWaag = nullptr;
    QLabel *Label268 = nullptr, *Label202 = nullptr, *Label1 = nullptr;
    QToolButton *SpeedFarbPfad = nullptr;
    QComboBox *ComboBox19 = nullptr;
    QCheckBox *CheckBox63 = nullptr, *PfadGestrichelt = nullptr, *CheckBox7 = nullptr, *CheckBox1 = nullptr;
    QPushButton *OKBtn = nullptr;
    // Set false at creation and not used otherwise.
    bool TSForm1 = false, TSBaum = false;

    // --- handlers (the TBaumDesigner routines of the same names) ---
    void Edit17Change();
    void Edit18Change();
    void Edit19Change();
    void Edit30Change();
    void Edit31Change();
    void EditWaagChange();
    void CheckBox1Click();
    void CheckBox4Click();
    void CheckBox7Click();
    void CheckBox57Click();
    void CheckBox63Click();
    void CheckBox64Click();
    void ComboBox19Change();
    void PfadGestricheltClick();
    // The overline, white-label and hide toggles: the main button takes the down state.
    void UmschalterClick(QToolButton *eigener);
    void OKBtnClick();
};
extern TBaumDesigner *BaumDesigner;

// The twin, created on first use (registered as "BaumDesigner").
TBaumDesigner &GibBaumDesigner();

// TGraphik.SpeedButton113Click: closes the twin when it shows, else places it below the graph
// window's page tabs, at their right edge, and shows it.
void GrafikSpeedButton113Click();
