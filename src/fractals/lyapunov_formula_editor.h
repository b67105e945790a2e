// The Lyapunov map formula editor TForm38: one page per map of the main window's map list
// (logistic map, sin², the two-branch sin² map, an own map with its derivative), each with its
// coefficients, start value and letter sequence. "Formel übernehmen und Vorschau" checks the
// page's edits and writes the map, its values and the sequence into the fractal records; the
// "c" buttons open the third-parameter window below the page's sequence edit.
#pragma once

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

class TForm38 : public QWidget
{
public:
    explicit TForm38(QWidget *parent = nullptr);
    ~TForm38() override;

    // The apply step of the active page.
    void SpeedButton9Click();
    // A "c" button of page `seite`: the third-parameter window below its sequence edit, or the
    // hint that the sequence needs a c.
    void CKnopfClick(int seite);
    void SpeedButton8Click();
    void BitBtn4Click();
    void stopein();
    void stopaus();
    // The records 43, 47, 48 and 49 into the edits (the formula update), without running the
    // page-change handler.
    void ZeigeSaetze();
    // The sequence edit of a page (0..3).
    QLineEdit *Sequenzedit(int seite) const;
    // Places a visible third-parameter window below the active page's sequence edit.
    void PlatziereDrittfenster();

    QTabWidget *Formeltab = nullptr;
    QLineEdit *EditZustaende = nullptr, *EditZustaende2 = nullptr, *Edit1 = nullptr, *Edit9 = nullptr;
    QLineEdit *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr, *Edit7 = nullptr,
              *Edit8 = nullptr, *Edit10 = nullptr, *Edit11 = nullptr, *Edit12 = nullptr, *Edit13 = nullptr,
              *Edit14 = nullptr, *Edit15 = nullptr, *Edit17 = nullptr;
    QLineEdit *ButtonEdit1 = nullptr;
    QPlainTextEdit *MemoEdit2 = nullptr;
    QToolButton *SpeedButton8 = nullptr;
    QPushButton *SpeedButton9 = nullptr, *BitBtn4 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void Zahlaenderung(QLineEdit *edit, QLineEdit *kopie);
    void Ganzzahlaenderung(QLineEdit *edit, QLineEdit *kopie1, QLineEdit *kopie2);
    void Eigenaenderung();
    bool AlleGruen(int seite) const;
};

extern TForm38 *Form38;

// The start-up list's factory.
QWidget *ErzeugeForm38();
