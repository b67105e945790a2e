// The point calculator "Punktrechner": computes one point of the points dialog, either on the
// graph of the current function row (page "Punkt auf Kurve") or converted between cartesian
// and polar coordinates (page "Kartesische und Polarkoordinaten"). Every result is written
// into the point's xStr and yStr at once and the points dialog is refilled. The window is
// modal and keeps nothing but its flags.
//
// Its flags `machwas`, `machpolar`, `machkartes`, `change5`, `change9` are set for the time of a
// handler and given back as found, so nested handlers do not clear the outer one's.
#pragma once

#include <QDialog>

#include <functional>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;

class TPunktrech : public QDialog
{
    Q_OBJECT
public:
    explicit TPunktrech(QWidget *parent = nullptr);
    ~TPunktrech() override;

    // Fills both pages for the point `nr` and the current function row.
    void zeigePunktRech();
    // Labels the window and the points dialog's calculator buttons.
    void beschrifte();

    void Edit7Change(QObject *Sender); // the value (Edit7) or the family parameter (Edit6)
    void wphiClick();                   // radians (wphi) or degrees (walpha)
    void Edit1Change();                 // x
    void Edit2Change();                 // y
    void Edit4Change();                 // r
    void Edit5Change();                 // phi in radians
    void Edit9Change();                 // alpha in degrees
    void Edit3Change(QObject *Sender);  // the point's name (Edit3 or Edit8)
    void TrackBar2Change();
    void OKBtnClick();

    // The entry of Punkte that the calculator edits (1..10 or 21..40).
    int nr = 1;
    // The kind as the calculator treats it: 0 explicit, 1 polar, 2 parametric, 5 "---".
    int parameterf = 0;
    // false while zeigePunktRech fills the window: the edit handlers neither store nor convert.
    bool machwas = false;
    // true while a cartesian change is converted to polar: the polar handlers convert nothing.
    bool machpolar = false;
    // true while a polar change or a curve result is written into the cartesian edits: the
    // cartesian handlers store nothing.
    bool machkartes = false;
    // false while radians and degrees are synchronised, so the partner does not convert back.
    bool change5 = true, change9 = true;

    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr;
    QLabel *Label4 = nullptr, *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr,
           *Label12 = nullptr, *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr,
           *Label16 = nullptr, *Label17 = nullptr;
    QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr;
    QRadioButton *wphi = nullptr, *walpha = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
              *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr;
    QSlider *TrackBar2 = nullptr;
    QPushButton *OKBtn = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void Kartesisch(QLineEdit *edit, bool x);
    void ZeigePolar();
    void Polar(QLineEdit *edit, int welche);
    void SchreibeErgebnis(const QString &x, const QString &y);
    bool gradVorher_ = false;
};

extern TPunktrech *Punktrech;

// Shows the calculator modally; replaceable, so tests run it without a modal loop.
extern std::function<void(QDialog *)> ZeigePunktrechner;
