// The triangle construction kit "Dreiecksbaukasten" (tool value 3200): three rows, each a
// part of the triangle (side a, b, c or angle α, β, γ) and its value. Every change solves the
// triangle (kit_solvers.h), names the congruence theorem or why there is no triangle in the
// status line, lights the traffic light and fills `Flagge`.
#pragma once

#include "geometry2d/kit_solvers.h"
#include "geometry2d/kit_window.h"

#include <array>

class QComboBox;

class TDreiecksbaukastenDlg : public TBaukastenDlg
{
    Q_OBJECT
public:
    TDreiecksbaukastenDlg();
    ~TDreiecksbaukastenDlg() override;

    void SpeedButton1Click(QObject *Sender) override; // builds the triangle of the given parts

    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr, *ComboBox3 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr;
    QLabel *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr;
    QLabel *StatusLabel = nullptr;
    // Where "Ablegen" puts corner A.
    double &xDreieck = xAblage;
    double &yDreieck = yAblage;
    // The outcome of the last run.
    TDreiecksergebnis Ergebnis;

protected:
    int LegeAb(QPointF a) override;
};

extern TDreiecksbaukastenDlg *DreiecksbaukastenDlg;

// The factory of the start-up list.
QWidget *ErzeugeDreiecksbaukastenDlg();
