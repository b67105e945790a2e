// The spline settings `TSplineForm` (" Glättung und Rand "): the smoothing factor of the
// current data set's spline (slider and edit, 0 = interpolating spline, 1 = least-squares line)
// and, for the interpolating spline, the natural ends or given end slopes. Opened above the
// "Spline" button after a successful spline fit; every change refits or redraws.
#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

class TSplineForm : public QDialog
{
public:
    explicit TSplineForm(QWidget *parent = nullptr);
    ~TSplineForm() override;

    void FormCreate();
    void TrackBarSplineMouseUp();
    void TrackBarSplineChange();
    void EditSplineChange();
    void CheckBox1Click();
    void Edit2Change(QLineEdit *edit);

    QGroupBox *GroupBox5 = nullptr;
    QSlider *TrackBarSpline = nullptr;
    QLabel *SplineLabel = nullptr, *BSplineLabel = nullptr, *GeradeLabel = nullptr, *Label137 = nullptr;
    QLineEdit *EditSpline = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr;
    QLabel *Label2 = nullptr, *Label3 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr;
    QPushButton *OKBtn = nullptr;
    bool editstopp = false, trackstopp = false;

private:
    void WendeRandAn();
};

// The one spline settings form (null before it is created).
extern TSplineForm *SplineForm;
// Creates it when missing.
TSplineForm &GibSplineForm();
// The slider position 0..1,000,000 (0 before the form exists).
int SplinePosition();
