// The floating urn dialog `TBaumDlg` ("Urne und Baumdiagramm"): the controls of the page "Urne"
// once more, for use beside the graph window. It keeps no data: each control hands its value to
// the main window's control of the same name (or runs that control's handler), and the main
// window's handlers copy their values back with the dialog's signals blocked, so an exchange
// ends after one echo. The graph window opens it with "Urne und Baum" (SpeedButton112).
//
// Each of its controls sets the main window's control of the same name (a count only when it passes
// the check of urn_inputs.h), and the page's handlers copy their values back with
// `SpiegleInBaumDlg` or `AktualisiereBaumDlg` with the dialog's signals blocked, so an exchange
// ends after one echo.
#pragma once

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QToolButton;

class TBaumDlg : public QDialog
{
public:
    explicit TBaumDlg(QWidget *eltern = nullptr);

    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheet5 = nullptr, *TabSheet6 = nullptr;
    // Indexed by kind (1..6) or mark group (1..3); entry 0 is unused. The overline and
    // white-label buttons carry the tags 11..16, the other ball controls 1..6.
    std::array<QLineEdit *, 7> EditAnz{}, EditEreig{};
    std::array<QToolButton *, 7> SBEditEreig{}, SBweiss{}, Farbknopf{};
    QComboBox *ComboBoxZieh = nullptr;
    QRadioButton *RadioButtonMit = nullptr, *RadioButtonOhne = nullptr;
    std::array<QLineEdit *, 4> EditPfade{};
    std::array<QCheckBox *, 4> CheckFarbe{};
    std::array<QToolButton *, 4> SBFarbe{};
    // The boxes in the order of the urn page's label boxes (Urneninhalt .. absh); the
    // "transparent" of that order is the simulation group's box, which only shows the state.
    std::array<QCheckBox *, 10> Beschriftung{};
    QCheckBox *CheckBox7 = nullptr; // "transparent" of the tree's labels, switches the field
    QToolButton *SpeedButton128 = nullptr, *OKBtn = nullptr;

    // --- handlers (TBaumDlg routines of the same names) ---
    void EditAnz1Change(int sorte);
    void EditEreig1Change(int sorte);
    void EditPfade1Change(int gruppe);
    void CheckFarbe1Click(int gruppe);
    void CheckBoxWKPfadClick(int feld);
    void CheckBox7Click();
    void ComboBoxZiehChange();
    void RadioButtonMitClick();
    void SBEditEreig1Click(int tag);
    void SBweiss1Click(int tag);
    void SpeedButton184Click(int sorte);
    void SBFarbe1Click(int gruppe);
    void SpeedButton128Click();

protected:
    // The window grows to hold its pages; the pages fill it, "Schließen" stays at its foot.
    void showEvent(QShowEvent *ereignis) override;
    void resizeEvent(QResizeEvent *ereignis) override;
};

// The dialog of the program (null before the urn page made it).
TBaumDlg *BaumDlg();
// Creates the dialog once, hidden, and registers it as "BaumDlg".
TBaumDlg *ErzeugeBaumDlg(QWidget *eltern);

// The dialog shows the urn page: every control with the main window's value, signals blocked.
void AktualisiereBaumDlg();
// One control of the dialog (by name) takes a value from the main window, signals blocked;
// nothing while the dialog or the control does not exist.
void SpiegleInBaumDlg(const QString &name, const QString &text);
void SpiegleInBaumDlg(const QString &name, bool an);

// TGraphik.SpeedButton112Click ("Urne und Baum"): places the dialog below the graph window's
// urn controls and shows it.
void ZeigeBaumDlg();
// The graph window's button "Urne und Baum" (once per graph window, after its urn controls),
// shown while the urn's start controls show.
void ErzeugeUrnendialogknopf();
