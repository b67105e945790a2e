// The complex formula editor TForm35: the user's own iteration formula of the formula list's
// item "8. Formeleditor", as one complex formula z(n+1) = f(z, a, c) or as a pair of real
// formulas, with the start value z0, the Julia constant c, a formula keyboard and a menu of
// preset formulas. The editor holds what is typed until "Formel übernehmen und Vorschau"
// checks it and writes it into the fractal records.
//
// "Formel übernehmen und Vorschau" checks the brackets, parses and test-evaluates the formula and
// only then writes records 41..43; a rejected formula leaves the records and clears `boxzeichnen`.
#pragma once

#include <QWidget>

class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolButton;
struct TFormelvorgabe;

class TForm35 : public QWidget
{
public:
    explicit TForm35(QWidget *parent = nullptr);
    ~TForm35() override;

    // The apply step: checks the active page's formula and writes it, z0 and c into the
    // records, then relabels, draws the preview once and marks the picture out of date.
    void ButtonUeClick(QObject *Sender = nullptr);
    // A key of the formula keyboard: its text replaces Edit7's selection.
    void ButzClick(const QString &taste);
    // "Reset": "z^2+a+c" in a white edit; the applied formula stays in force.
    void BitBtn1Click();
    // The real pair checked while typing.
    void Edit3Change();
    void Edit7Change();
    void Edit7RightButtonClick(QLineEdit *edit);
    void PageControl1Change();
    // "Stopp": usable while a fractal drawing runs (the drawing's lock enables it) and while an
    // example loads, disabled at rest.
    void SpeedButton6Click();
    void BitBtn5Click();
    // A preset of the menu PopupMenu1.
    void WaehleVorgabe(const TFormelvorgabe &vorgabe);
    // The lock while an example loads.
    void stopein();
    void stopaus();
    // The controls of the Mandelbrot-type set (41) or of the Julia set (42).
    void SetzeLayout(int typ);

    double zre = 0, zim = 0, cre = 0, cim = 0;
    // The pending text of the main window's colour-border edit; "20" means none.
    QString vormerk = QStringLiteral("2");

    QTabWidget *PageControl1 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
              *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr,
              *Edit11 = nullptr;
    QPushButton *ButtonUe = nullptr, *BitBtn5 = nullptr;
    QToolButton *SpeedButton6 = nullptr;
    QMenu *PopupMenu1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Startwertaenderung(QLineEdit *edit, double TForm35::*feld);
    void UebernimmKomplex();
    void UebernimmReell();
    void UebernimmEnde();
    void SchreibeVormerk();
    void SchreibeStartwerte();
    void Fehler();
};

extern TForm35 *Form35;

// The start-up list's factory.
QWidget *ErzeugeForm35();
