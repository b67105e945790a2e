// The geometry info table TForm23 ("Infotabelle Geometrie"): a low window that stays on top
// below the graph window and shows, for the polygon-family figure a dialog showed last, its
// kind, corners, side lengths and angles as the painter stored them when it drew the figure.
// It prints, copies and hands its grid to the table exporters.
//
// It shows the cells of polygon_records.h for the figure a dialog showed last (`merkeVieleck`);
// "Drucken" ticks the print dialog's table option (`DruckDlg_HakeTabelleAn`) and runs the print
// entry, which prints the cells from `Form23_Tabelle` at scale 1.3. Hiding the table clears the
// check mark of its menu item.
#pragma once

#include <QStringList>
#include <QWidget>

#include <vector>

class QPushButton;
class QTableWidget;
class QToolButton;
class TForm1;

class TForm23 : public QWidget
{
public:
    explicit TForm23(QWidget *parent = nullptr);
    ~TForm23() override;

    void FormCreate();
    // Fills the table for Vielecke[k] and remembers k (a k outside 0..49 is ignored).
    void beschriftung(int k);
    // The grid as rows of cells.
    std::vector<QStringList> Tabelle() const;

    void SpeedButton1Click(); // "Drucken"
    void SpeedButton3Click(); // "Kopieren"
    void SpeedButton5Click(); // to a spreadsheet
    void SpeedButton2Click(); // to a word processor
    void BitBtn5Click();      // "Hilfe"

    int merkeVieleck = 0;
    QTableWidget *StringGrid1 = nullptr;
    QToolButton *SpeedButton1 = nullptr, *SpeedButton3 = nullptr, *SpeedButton5 = nullptr,
                *SpeedButton2 = nullptr;
    QPushButton *BitBtn5 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void Exportiere(int ziel);
};

extern TForm23 *Form23;

// Creates the window into Form23 (the start-up list's factory).
QWidget *ErzeugeForm23();

// The main window's menu item "Fenster Infotabelle (Geometrie)": checked, it is unchecked and
// the table hidden; otherwise, unless the main window is in the calculator state, it is
// checked and the table shown (in "Stochastik" on page 0 or 1 the table stays hidden).
void InfotabelleGeometrie1Click();
// The menu items of the table (the window menu's "Fenster Infotabelle (Geometrie)" and the
// three exports), built into the main window's menu once.
void ErzeugeInfotabellenmenue(TForm1 &f);

// Installs the table's services (its cells for the print job).
void InstalliereInfotabellendienste();
