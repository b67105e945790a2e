// The page "2. Regression" of the data panel and the regression dispatcher: the fit buttons,
// the number format of the coefficients, and a mirror of the current function row (term,
// domain, line width, visibility, row selector). Every fit ends in `SpeedButton41Click`, which
// refills the current set's fit object, fits, writes the term into the main function input and
// keeps the regression texts with the current row.
#pragma once

#include "data/regression.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class QWidget;
class TForm1;

struct TRegressionsseite {
    QGroupBox *GroupBox91 = nullptr, *GroupBox69 = nullptr, *GroupBox93 = nullptr;
    QToolButton *SpeedButton160 = nullptr, *rezi = nullptr, *SpeedButton161 = nullptr;
    QComboBox *Ordnung = nullptr;
    QToolButton *hyp = nullptr, *hyprezi = nullptr, *log = nullptr, *logrezi = nullptr, *pot = nullptr;
    QToolButton *SpeedButton138 = nullptr, *hoerl = nullptr, *expBut = nullptr, *logiBut = nullptr;
    QToolButton *Speedbutton162 = nullptr;
    QLabel *Label305 = nullptr;
    QRadioButton *Stellen = nullptr, *Dezimale = nullptr;
    QComboBox *Stell = nullptr, *Dezimal = nullptr;
    QToolButton *Speedloesch = nullptr, *ButDef = nullptr, *SpeedButton282 = nullptr, *SpeedButton137 = nullptr;
    QLabel *LabelVon = nullptr, *LabelBis = nullptr;
    QLineEdit *Edit15 = nullptr, *Edit16 = nullptr;
};

TRegressionsseite &GibRegressionsseite();

// Builds the page's controls into `seite` (the data panel's TabDat3) and connects them.
void ErzeugeRegressionsseite(TForm1 &f, QWidget *seite);

// The dispatcher: one fit of kind `art` on the current data set (`Keine` only shows the
// no-fit state).
void SpeedButton41Click(TFitArt art);
// Whether the last dispatcher run reached its end.
bool Regressionsende();

// The number format the page's controls choose.
TZahlformat GewaehltesZahlformat();

// Handlers of the page.
void OrdnungChange();
void Speedbutton162Click();
void logiButClick();
void StellChange();
void DezimalChange();
void Edit14Change();
void Edit15Change();
void Edit16Change();
void ComboBox8Change();
void ComboBox9Change();
void SpeedButton139Click();
void SpeedloeschClick();
void ButDefClick();
// The axis buttons of the data pages: fits the axes to the current set (at least 2 pairs).
void ButAchsClick();
// The titles of the spline and logistic dialogs, in the language in use, name the current data
// set (the logistic dialog's data-set label too); the labelling runs it for each of them.
void BeschrifteFitfenster();
// Shows the current row's stored regression texts (row switch, documents).
void ZeigeRegressionDerZeile();
// The data displays of an example just loaded: row 1's fit texts and data set in the colours
// stored with them, its number format, spline and logistic settings, and the data dialog's
// twins of these and of the row selector and width combo.
void ZeigeBeispielregression();
