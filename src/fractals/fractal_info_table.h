// The fractal info table TForm36: a low window that stays on top and shows the current
// fractal's type and formula, iteration limits, start value, constant or sequence and drawing
// window in a grid of five rows and three columns, with buttons that print it, copy it and
// hand it to a spreadsheet or a word processor.
#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class QTableWidget;
class QPushButton;
class QToolButton;

class TForm36 : public QWidget
{
public:
    explicit TForm36(QWidget *parent = nullptr);
    ~TForm36() override;

    // The labelling: captions, column 0 by Modusnummer, the type and formula cells of row 0;
    // the values of rows 1 to 4 stay as they are.
    void beschriftung();
    void FormCreate();

    // The grid's cell (column, row); empty outside the grid.
    QString Zelle(int spalte, int zeile) const;
    void SetzeZelle(int spalte, int zeile, const QString &text);
    // The grid as rows of cells.
    std::vector<QStringList> Tabelle() const;

    void BitBtn5Click();
    void SpeedButton1Click();
    void SpeedButton3Click();
    void SpeedButton5Click();
    void SpeedButton2Click();

    QTableWidget *StringGrid1 = nullptr;
    QPushButton *BitBtn5 = nullptr;
    QToolButton *SpeedButton1 = nullptr, *SpeedButton3 = nullptr, *SpeedButton5 = nullptr,
                *SpeedButton2 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Rows share the table's height; the first column is as wide as its longest row title,
    // the others share the rest (at either interface scale).
    void PasseZellenAn();
};

extern TForm36 *Form36;

// Creates the window into Form36 (the start-up list's factory).
QWidget *ErzeugeForm36();

// Writes one value cell of the info table when the window exists.
void SetzeInfozelle(int spalte, int zeile, const QString &text);

// TForm36.beschriftung through the window when it exists.
void Form36_beschriftung();

// The grid as tab-separated lines (the clipboard text), and the files for the spreadsheet
// (.xlsx) and the word processor (.rtf). The writers return false when the file cannot be
// written.
QString GibTabellentext(const std::vector<QStringList> &tabelle);
bool SchreibeTabelleXlsx(const std::vector<QStringList> &tabelle, const QString &datei);
bool SchreibeTabelleRtf(const std::vector<QStringList> &tabelle, const QString &datei);

// Where the hand-over files go and how they are opened; tests replace the opener.
void SetzeTabellenOeffner(std::function<void(const QString &datei)> oeffner);
