// The vertical-lines dialog "Senkrechte": two tabs of eight rows, one row per vertical line
// x = c (Senkrechten 1..16) with its position, lower and upper bound, line style, colour,
// hide toggle and reset. It keeps nothing of its own: every change goes into the document.
#pragma once

#include "document/record_types.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTabBar;
class QToolButton;

class TSenkrechteDlg : public QDialog
{
    Q_OBJECT
    // Set by the main window's buttons when they open the dialog (never reset): until then
    // the edits store without redrawing and the reset buttons leave the lines alone.
    Q_PROPERTY(bool geklickt MEMBER geklickt)
public:
    explicit TSenkrechteDlg(QWidget *parent = nullptr);
    ~TSenkrechteDlg() override;

    void FormCreate(QObject *Sender = nullptr);
    // Loads the current tab's eight lines into the rows.
    void zeigeSenk(QObject *Sender = nullptr);
    void TabControl1Change(QObject *Sender = nullptr);
    void SpeedButton100Click(QObject *Sender = nullptr);
    void SpeedButton4Click(QObject *Sender = nullptr);
    void BitBtn5Click(QObject *Sender = nullptr);
    void TrackBar2Change(QObject *Sender = nullptr);
    void OKBtnClick(QObject *Sender = nullptr);

    // Row handlers; r is the row 1..8 (the controls' tag).
    void Edit1Change(int r); // x
    void Edit2Change(int r); // lower y
    void Edit3Change(int r); // upper y
    void ComboBox2Change(int r);
    void SFarbeClick(int r);
    void zeig1Click(int r);
    void SpeedButton9Click(int r);

    // The line that row r edits on the current tab (1..16).
    int Element(int r) const;

    bool geklickt = false;
    QTabBar *TabControl1 = nullptr;
    std::array<QLabel *, 9> Zeilentexte{};
    std::array<QLineEdit *, 9> xEdits{}, vonEdits{}, bisEdits{};
    std::array<QComboBox *, 9> Stile{};
    std::array<QToolButton *, 9> Farben{}, Zeig{}, Zuruecksetzen{};
    QPushButton *BitBtn5 = nullptr, *SpeedButton100 = nullptr, *OKBtn = nullptr;
    QToolButton *SpeedButton4 = nullptr;
    QSlider *TrackBar2 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void WerteditGeaendert(int r, QLineEdit *edit, QString TGerade::*feld, bool logAchseX);
};

// The dialog; set while it exists.
extern TSenkrechteDlg *SenkrechteDlg;

// The start values of a vertical line: no position, from -100 to 100, green, style "2.",
// shown. Other fields are left as they are.
void SetzeSenkrechteZurueck(TGerade &g);
