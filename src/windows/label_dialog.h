// The label dialog "Beschriftung": three pages of nine free text labels each (text, size,
// white background, fixed to the window, shown or hidden, reset) and the axis page with the
// units and start values of the 2D axes. It keeps no data of its own: every change goes
// straight into the document and ends with a redraw.
#pragma once

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabBar;
class QToolButton;
class QWidget;

class TBeschriftungDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TBeschriftungDlg(QWidget *parent = nullptr);
    ~TBeschriftungDlg() override;

    // Writes the default label records 1..27 (korty by the start top edge 7).
    void FormCreate(QObject *Sender = nullptr);
    // Refills every control from the document.
    void zeigeBeschr(QObject *Sender = nullptr);
    // Shows the label page of the current tab or the axis page.
    void TabControl1Change(QObject *Sender = nullptr);
    // Reset: the labels 1..27 get their defaults (korty by the current top edge).
    void SpeedButton100Click(QObject *Sender = nullptr);
    void OKBtnClick(QObject *Sender = nullptr);

    // Row handlers; r is the row 1..9 of the current page.
    void Edit3Change(int r);
    void ComboBox2Change(int r);
    void CheckBox1Click(int r);
    void CheckBox10Click(int r);
    void zeig1Click(int r);
    void SpeedButton5Click(int r);

    // Axis page: start values of the x and the y axis.
    void StartxChange(QObject *Sender = nullptr);
    void StartyChange(QObject *Sender = nullptr);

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
    QLineEdit *Startx = nullptr, *Starty = nullptr, *Edit = nullptr, *Edity = nullptr;
    QPushButton *OKBtn = nullptr, *SpeedButton100 = nullptr;

private:
    bool fuellt_ = false; // while zeigeBeschr writes the controls
};

// The dialog; set while it is created.
extern TBeschriftungDlg *BeschriftungDlg;

// Installs the label dialog's services (refill, page switch, reset).
void InstalliereBeschriftungsdienste();
