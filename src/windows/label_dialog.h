// The label dialog "Beschriftung": three pages of nine free text labels each (text, size,
// white background, fixed to the window, shown or hidden, reset) and the axis page with the
// units and start values of the 2D axes. It keeps no data of its own: every change goes
// straight into the document and ends with a redraw.
#pragma once

#include <QDialog>

#include <array>
#include <optional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QRadioButton;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QTabBar;
class QToolButton;
class QWidget;

// The height of the pages (the label rows, the axis page's halves) and the row of frame controls
// below them.
inline constexpr int kAchsenseitenhoehe = 490;
inline constexpr int kBeschriftungsfuss = 30 + kAchsenseitenhoehe + 8;

class TBeschriftungDlg : public QDialog
{
    Q_OBJECT
    // Set by those that open the dialog or call into it from the graph window's axis pages;
    // several handlers redraw only while it is set.
    Q_PROPERTY(bool geklickt MEMBER geklickt)
public:
    explicit TBeschriftungDlg(QWidget *parent = nullptr);
    ~TBeschriftungDlg() override;

    // Writes the default label records 1..27 (korty by the start top edge 7).
    void FormCreate(QObject *Sender = nullptr);
    // Refills every control from the document.
    void zeigeBeschr(QObject *Sender = nullptr);
    // Shows the label page of the current tab or the axis page.
    void TabControl1Change(QObject *Sender = nullptr);
    // Reset: the labels 1..27 get their defaults (korty by the top edge `oben`, the current one
    // when none is given).
    void SpeedButton100Click(QObject *Sender = nullptr, std::optional<int> oben = std::nullopt);
    void OKBtnClick(QObject *Sender = nullptr);

    // Row handlers; r is the row 1..9 of the current page.
    void Edit3Change(int r);
    void ComboBox2Change(int r);
    void CheckBox1Click(int r);
    void CheckBox10Click(int r);
    void zeig1Click(int r);
    void SpeedButton5Click(int r);
    void SpeedButton4Click(int r);  // colour of row r
    void SpeedButton23Click(int r); // font of row r
    // Over-mark m of row r: 0 "Vektorpfeil" (Art 10), 1 "Halbgerade" (30), 2 "Strecke" (20).
    void UeberzeichenClick(int r, int m);
    // Page Up / Page Down: next / previous tab; Up / Down: the edit of the row above / below,
    // across the label pages. Returns whether the key was consumed.
    bool FormShortCut(int key);
    // Move button B<r>: down hands label n to the graph window's label tool (mode 6), which
    // places it at the next click; up ends the move with the in-place edit's text.
    void B1Click(int r);
    // A release on a move button that is still down: its caption "Verschieben" again.
    void B1MouseUp(int r);
    // "Interaktiv": the graph window's label tool on or off; the button shows its state.
    void SpeedButton1Click(QObject *Sender = nullptr);
    // "Tipp: tiefgestellter Text": the markup tips of the information window.
    void SpeedButton3Click(QObject *Sender = nullptr);
    // The special-character keypad: inserts text into the label edit that had the focus last.
    void BDeltaClick(const QString &text);
    // The axis page's keypad: inserts text into the axis caption edit that had the focus last.
    void BitBtn30Click(const QString &text);
    // The opener of the axis keypad beside the x (y) caption: that caption takes the focus and
    // the keypad opens under the opener.
    void ZeigeAchsentasten(bool y);
    // All labels of the page smaller (-1) or larger (+1): 2 points on a label page, 1 on the
    // axis page; sizes never go below 6 by shrinking.
    // "Hilfe": the help page of the axis page or of the module's labels.
    void BitBtn5Click(QObject *Sender = nullptr);
    void Pfeil_lClick(QObject *Sender = nullptr);
    void Pfeil_rClick(QObject *Sender = nullptr);

    // Axis page: start values of the x and the y axis.
    void StartxChange(QObject *Sender = nullptr);
    void StartyChange(QObject *Sender = nullptr);
    // Axis page: units per centimetre, handed to the unit dialogs.
    void EditChange(QObject *Sender = nullptr);
    void EdityChange(QObject *Sender = nullptr);
    void CheckBoxyClick(QObject *Sender = nullptr);

    // Axis page, one routine per control kind; `y` chooses the y half (records 2 and 4).
    void sichtClick(bool y);           // sichtxClick / sichtyClick
    void StopcheckClick(bool y);       // StopxcheckClick / stopycheckClick
    void StopClick(bool y);            // StopXClick / StopYClick
    void StricheCheckClick(bool y);    // StrichexCheckClick / StricheycheckClick
    // Caption place: 0 "oben"/"rechts", 1 "unten"/"links", 2 "Mitte"/"hoch".
    void TitelortClick(bool y, int ort, QObject *Sender = nullptr);
    // Number place: 0 "unten"/"links", 1 "oben"/"rechts".
    void ZahlenortClick(bool y, int ort);
    void AchsenGroesseChange(int e);   // ComboBox10Change (e = record 1..4)
    void AchsenHGClick(int e);         // CheckBox19Click
    void Zeige0Click(int e);           // CheckBox23Click (e = 3, 4)
    void AbstandClick(bool y, int art); // abx0Click / aby0Click
    void AchsenFarbeClick(int e);      // SpeedButton6Click
    void AchsenSchriftClick(int e);    // SpeedButton7Click
    void TitelChange(bool y);          // Edit1Change / Edit2Change
    void cblogMouseUp(bool y);         // cblogxMouseUp / cblogyMouseUp
    void StartexponentChange(bool y);  // Edit14Change / Edit12Change
    void DekadeChange(bool y);         // ComboBox14Change / ComboBox15Change
    void SchriftStyleChange(bool y);   // XComboBoxSchriftStyleChange / YComboBoxSchriftStyleChange
    void LinksRandClick(bool y);       // XCheckBoxLinksRandClick / YCheckBoxLinksRandClick
    // Names the length unit (inches or centimetres) on the axis page.
    void SchreibeLaengeneinheit(bool zoll);
    // Shows the log panels of the axes whose logarithmic switch is on.
    void ZeigeLogPanels();

    // The controls of one half of the axis page (x: index 0, y: index 1).
    struct TAchsenhaelfte
    {
        QCheckBox *sicht = nullptr, *Stopcheck = nullptr, *Striche = nullptr, *Zeige0 = nullptr;
        QCheckBox *cblog = nullptr, *LinksRand = nullptr;
        QToolButton *Stop = nullptr;
        QGroupBox *Titelgruppe = nullptr, *Zahlengruppe = nullptr;
        QLineEdit *Titel = nullptr, *Startexponent = nullptr;
        std::array<QToolButton *, 3> Titelort{}; // oben/unten/Mitte resp. rechts/links/hoch
        std::array<QToolButton *, 2> Zahlenort{}; // unten/oben resp. links/rechts
        std::array<QRadioButton *, 5> Abstand{};
        QComboBox *TitelGroesse = nullptr, *ZahlenGroesse = nullptr, *Dekade = nullptr, *SchriftStyle = nullptr;
        QCheckBox *TitelHG = nullptr, *ZahlenHG = nullptr;
        QWidget *LogPanel = nullptr, *LogPanel2 = nullptr;
    };
    std::array<TAchsenhaelfte, 2> Achsen{};
    QCheckBox *CheckBoxy = nullptr;

    // The record number of row r on the current page.
    int Nummer(int r) const;

    bool geklickt = false;
    QTabBar *TabControl1 = nullptr;
    QWidget *Panel1 = nullptr, *Panel2 = nullptr;
    std::array<QLineEdit *, 10> TextEdits{};     // Edit3 .. Edit11 (rows 1..9)
    std::array<QComboBox *, 10> Groessen{};      // ComboBox2, ComboBox1, ComboBox3 .. ComboBox9
    std::array<QCheckBox *, 10> HintergrundWeiss{}; // CheckBox1 .. CheckBox9
    std::array<QCheckBox *, 10> Fest{};          // CheckBox10 .. CheckBox18
    std::array<QToolButton *, 10> Zeig{};        // zeig1 .. zeig9
    std::array<QToolButton *, 10> Zuruecksetzen{}; // row reset buttons
    std::array<QToolButton *, 10> Verschieben{};  // B1 .. B9
    QToolButton *SpeedButton1 = nullptr, *SpeedButton3 = nullptr; // "Interaktiv", "Tipp"
    std::array<QToolButton *, 10> Farbknoepfe{}, Schriftknoepfe{};
    std::array<std::array<QToolButton *, 3>, 10> Marken{}; // over-marks of each row
    QLineEdit *merkobject = nullptr; // target of the keypad
    std::vector<QToolButton *> Tasten; // the keypad's 50 buttons
    QLineEdit *merkobject2 = nullptr; // target of the axis keypad: Edit1 or Edit2
    QFrame *Achsentastenfeld = nullptr; // the axis keypad (group GroupBox5), a tool window
    std::vector<QToolButton *> Achsentasten; // its 50 buttons BitBtn30 .. BitBtn79
    std::array<QToolButton *, 2> Achsentastenoeffner{}; // beside the x and the y caption
    QLineEdit *Startx = nullptr, *Starty = nullptr, *Edit = nullptr, *Edity = nullptr;
    QPushButton *OKBtn = nullptr, *SpeedButton100 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void PlatziereAchsentasten(); // the shown axis keypad under the opener of its caption
    void BaueAchsenseite();
    void BaueTasten();
    void BaueAchsentasten();
    void ZeigeAchsenBeschr();
    void AchsenNeuzeichnen(); // a redraw while geklickt
    bool fuellt_ = false; // while zeigeBeschr writes the controls
};

// The colour and the font dialog for a label's or an axis caption's font; cancelling leaves it.
struct TSchrift;
void WaehleSchriftfarbe(QWidget *eltern, TSchrift &s);
void WaehleSchrift(QWidget *eltern, TSchrift &s);

// The dialog; set while it is created.
extern TBeschriftungDlg *BeschriftungDlg;

// Installs the label dialog's services (refill, page switch, reset).
void InstalliereBeschriftungsdienste();
