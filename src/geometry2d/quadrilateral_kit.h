// The quadrilateral construction kit "Vierecksbaukasten" (tool value 3300): one of seven
// special quadrilaterals from its measures. Every change shows the measures of the chosen
// shape, computes the corners (kit_solvers.h), checks every measure of the shape, lights the
// traffic light and fills `Flagge`.
#pragma once

#include "geometry2d/kit_solvers.h"
#include "geometry2d/kit_window.h"

#include <array>

class QCheckBox;
class QComboBox;

class TVierecksbaukastenDlg : public TBaukastenDlg
{
    Q_OBJECT
public:
    TVierecksbaukastenDlg();
    ~TVierecksbaukastenDlg() override;

    void SpeedButton1Click(QObject *Sender) override;

    QComboBox *w = nullptr; // the shape
    // Edit1 .. Edit7: a, b, α, h, c, e, f.
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
              *Edit6 = nullptr, *Edit7 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr,
           *Label11 = nullptr, *Label12 = nullptr;
    QCheckBox *CheckBox1 = nullptr; // trapezoid: C left of the perpendicular through B
    // Where "Ablegen" puts corner A.
    double &xViereck = xAblage;
    double &yViereck = yAblage;

protected:
    int LegeAb(QPointF a) override;

private:
    std::array<QLineEdit *, Viereckmasse> Masse() const;
};

extern TVierecksbaukastenDlg *VierecksbaukastenDlg;

// The factory of the start-up list.
QWidget *ErzeugeVierecksbaukastenDlg();
