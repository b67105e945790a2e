// The value table window `Form2`: 25 values of the current function row in a one-line table
// docked below the main window, a calculator for single x and t values, the spacing slider, and
// the buttons that send the table to the clipboard, a spreadsheet or a word processor.
//
// `TForm2::Wertetabelle` runs through the service `Form2_Wertetabelle` after every function input,
// from the "Tabelle" buttons of both windows and the reset. Row 1 is evaluated whenever the current
// row is valid (also for a parametric curve with an invalid y equation) and emptied otherwise.
#pragma once

#include "export/value_table_rules.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QSlider;
class QTableWidget;
class QToolButton;
class QPushButton;

class TForm2 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;

    void FormCreate(QObject *Sender = nullptr);
    // Refills captions and values from the current row; never raises.
    void Wertetabelle();
    void Wertetabelle_leer();  // empties columns 1..25 of row 1
    // Origin shift by a click on column `spalte`.
    void StringGrid1Click(int spalte);
    void TrackBar2Change(QObject *Sender = nullptr);   // the window's transparency
    void BitBtn1Click(QObject *Sender = nullptr);      // the graph window's x unit dialog
    void Edit2Change(QObject *Sender = nullptr);       // the x value (a term) of the single result
    void Edit3Change(QObject *Sender = nullptr);       // the parameter t of the single result
    void SpeedButton1Click(QObject *Sender = nullptr); // the main window's button of the same name
    void SpeedButton149Click(QObject *Sender = nullptr);
    // The calculator line: the current row at the x value of Edit2 and the t value of Edit3
    // (a formula row's own first parameter); for curves the point "(x|y)". After a change of
    // the y equation (`ausZweitgleichung`) an invalid y equation leaves the line empty, after
    // one of the x equation an invalid x equation does.
    void BerechneErgebnis(bool ausZweitgleichung = false);

    // The cells of the table, row by row (for the exporters).
    TTabellenzellen Zellen() const;

    int weite = 0;
    bool groesse = false, vergroesserbar = true;
    QTableWidget *StringGrid1 = nullptr;
    QGroupBox *GroupBox6 = nullptr, *GroupBox1 = nullptr;
    QLabel *Label1 = nullptr, *Label3 = nullptr, *Label5 = nullptr;
    QLineEdit *Edit2 = nullptr, *Edit3 = nullptr, *EditErgebnis = nullptr;
    QToolButton *SpeedButton149 = nullptr;
    QSlider *TrackBar2 = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QToolButton *SpeedButton1 = nullptr, *SpeedButton3 = nullptr, *SpeedButton5 = nullptr,
                *SpeedButton2 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void SetzeZelle(int spalte, int zeile, const QString &text);
    void LeereZeile(int zeile);
    void PasseZeilenAn(int zeilen);
    // A cell whose text is wider than its column takes a smaller font (down to 5 points), so
    // a number shows whole instead of cut.
    void PasseZellschriftenAn();
    // The window caption with the message that the t value cannot be read.
    void ZeigeParameterfehler();
};

// The window; set while it exists.
extern TForm2 *Form2;
