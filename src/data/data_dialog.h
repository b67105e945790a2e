// The data dialog `TSplineDlg`: the floating twin of the data panel of the main window, beside
// the graph window. It holds no data: each control hands its value to the main window's control
// of the same role and runs that control's handler; the main window then writes the document
// and copies the result back into the dialog (`SpiegeleDatendialog`), with the dialog's signals
// blocked, so every exchange ends after one echo.
//
// The panel's redraw, the set switch, the grid operations, the import and the fit dispatcher copy
// the panel back into this dialog through `SpiegeleDatendialog` with the dialog's signals blocked,
// so each exchange ends after one echo.
#pragma once

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabBar;
class QTabWidget;
class QToolButton;
class TDatengitter;
class TFormShape;

class TSplineDlg : public QDialog
{
public:
    explicit TSplineDlg(QWidget *parent = nullptr);
    ~TSplineDlg() override;

    // The captions of this dialog, of the spline settings and of the logistic dialog.
    void beschrifteUeberschrift();
    // Copies the main window's data controls into the dialog; with `mitGitter` also the grid.
    void Spiegele(bool mitGitter);
    // The grid's column widths and row heights from its size.
    void OrdneGitter();

    // Handlers with their own work.
    void TabSet2Change(int t);
    void StringGrid1KeyUp();
    void StringGrid1SelectCell();
    void EditxTabChange();
    void EdityTabChange();
    void Edit3Change();
    void Edit4Change(QLineEdit *edit);
    void RadioEinClick();
    void HilfeClick();
    void TrackBar2Change();

    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr;
    // Page 0
    QTabBar *TabSet2 = nullptr;
    TDatengitter *StringGrid1 = nullptr;
    QComboBox *ComboBox6 = nullptr;
    QLabel *LabelPaare = nullptr;
    QToolButton *SpeedButton5 = nullptr, *SpeedButton278 = nullptr, *LoescheDatBut = nullptr;
    QGroupBox *GroupBoxDaten = nullptr, *GroupBoxExport = nullptr, *GroupBoxKopf = nullptr, *GroupBoxImport = nullptr;
    QGroupBox *GroupBoxAchsen = nullptr, *GroupBox5 = nullptr;
    QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton1a = nullptr;
    QLineEdit *EditxTab = nullptr, *EdityTab = nullptr;
    QToolButton *UebertragB = nullptr, *SpeedButton120 = nullptr, *DatenPunktInteraktiv = nullptr;
    QLabel *LabelImport1 = nullptr, *LabelImport2 = nullptr;
    // Page 1
    QGroupBox *GroupBoxGleichung = nullptr, *GroupBoxAktuell = nullptr, *GroupBoxAusgleich = nullptr;
    QLineEdit *Edit14 = nullptr, *Edit15 = nullptr, *Edit16 = nullptr;
    QComboBox *ComboBox8 = nullptr, *ComboBox9 = nullptr;
    QLabel *LabelVon = nullptr, *LabelBis = nullptr;
    QToolButton *ButDef = nullptr, *SpeedButton282 = nullptr, *SpeedButton100 = nullptr, *SpeedButton137 = nullptr;
    QToolButton *SpeedButton139 = nullptr;
    QLineEdit *EditQualitaet = nullptr, *EditNaeh = nullptr, *DatEdit = nullptr;
    QTabBar *TabSet1 = nullptr;
    QToolButton *SpeedButton41 = nullptr, *SpeedButton122 = nullptr, *log = nullptr, *logrezi = nullptr;
    QToolButton *hyp = nullptr, *hyprezi = nullptr, *rezi = nullptr, *pot = nullptr, *gauss = nullptr;
    QToolButton *hoerl = nullptr, *exp = nullptr, *logi = nullptr, *Speedbutton162 = nullptr;
    QComboBox *Ordnung = nullptr, *Dezimal = nullptr, *Stell = nullptr;
    QRadioButton *Dezimale = nullptr, *Stellen = nullptr;
    QLabel *LabelGenau = nullptr;
    // Page 2
    QGroupBox *GroupBoxSatz = nullptr, *GroupBoxPunkte = nullptr, *GroupBoxHisto = nullptr;
    QTabBar *TabSet4 = nullptr;
    QToolButton *ZeigeDatBut = nullptr, *ButAchs = nullptr, *SpeedButton6 = nullptr;
    std::array<QToolButton *, 6> pb7ti{};
    std::array<QToolButton *, 5> cb7ti{};
    QComboBox *ComboBox5 = nullptr, *ComboBox7 = nullptr, *ComboBox22 = nullptr;
    TFormShape *ShapeStart3 = nullptr, *Shape76 = nullptr, *Shape1 = nullptr;
    std::array<TFormShape *, 20> Farbfelder{};  // Shape2 .. Shape21
    QCheckBox *CheckBox66 = nullptr, *CheckBox56 = nullptr, *CheckBox55 = nullptr, *CheckBox54 = nullptr;
    QCheckBox *CheckBox67 = nullptr;
    QLineEdit *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr;
    QLabel *Label3a = nullptr, *Label3b = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    QLabel *LabelForm = nullptr, *LabelFarbe = nullptr, *LabelLinie = nullptr, *LabelHForm = nullptr;
    QRadioButton *RadioEin = nullptr, *RadioMehr = nullptr;
    // Bottom row
    QToolButton *SpeedButton126 = nullptr, *SpeedButton125 = nullptr;
    QSlider *TrackBar2 = nullptr;
    QPushButton *OKBtn = nullptr;

    bool aendern = true, checkfarbe = false;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *objekt, QEvent *event) override;

private:
    // The pages of the dialog and its bottom row, one routine each.
    void BaueDatenseite();
    void BaueRegressionsseite();
    void BaueHistogrammseite();
    void BaueUntereZeile();
    // The wiring of the controls, one group of the dialog at a time.
    void Verbinde();
    void VerbindeAusgleichsseite();
    void VerbindeDatensaetze();
    void VerbindeDarstellung();
    void VerbindeSeiten();
    bool spiegelt_ = false;
};

extern TSplineDlg *SplineDlg;
// Creates the dialog when missing.
TSplineDlg &GibSplineDlg();

// The data dialog's property that says it has been placed once: the main window's button places
// it only at its first opening, later ones show it where it was left.
inline constexpr char kDatendialogPlatziert[] = "schulmathe_datendialog_platziert";
// Shows the data dialog on the page it showed last (the panel's button).
void SplineDButtClick();
// Copies the main window into the dialog when it exists.
void SpiegeleDatendialog(bool mitGitter);
// The regression page's domain edits `Edit16`/`Edit15` take the text and colours of the main
// window's `Evonx`/`Ebisx`; the data dialog then shows them and the row's line style. No
// handler runs.
void SpiegeleZeilenbereich();
