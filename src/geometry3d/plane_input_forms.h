// The three small modal windows that turn a plane given in a school form into three points of
// it: the parameter form x = p + r u + s v (`Parameterformular`), the normal form
// (x - p) * n = 0 (`Normalenformular`) and the coordinate equation a x + b y + c z = d
// (`Form39`). A caller fills the inputs, sets the three point names and shows the window
// modally; every keystroke recomputes the points, and "Punkte übertragen und schließen" hands
// them back to the surface assistant (`assistentmodus`, always for the parameter form) or to
// the plane dialog, whose own handlers store and show them.
#pragma once

#include "geometry3d/vector_arithmetic.h"

#include <QDialog>

#include <array>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TEbenenformular : public QDialog
{
    Q_OBJECT
public:
    enum class TArt { Parameterform, Normalenform, Koordinatengleichung };
    explicit TEbenenformular(TArt art, QWidget *parent = nullptr);

    void FormCreate(QObject *Sender = nullptr);
    // P, Q, R zero, every input and name and the result lines empty.
    void loesche();
    // Recomputes P, Q, R and the result lines from the inputs.
    void berechnepunkte();
    // Transfer (when the points are valid) and close.
    void Button1Click();
    void Button2Click();
    void beschrifte();
    // The point names: kept and shown at the start of the result lines.
    void SetzeNamen(const QString &p, const QString &q, const QString &r);
    // The inputs in reading order: p, u, v (parameter form), p, n (normal form) or a, b, c, d.
    const std::vector<QLineEdit *> &Eingaben() const { return eingaben_; }
    // Writes texts into the inputs (as many as given) and recomputes once.
    void SetzeEingaben(const std::vector<QString> &texte);
    // The coordinate texts of P, Q and R as they are transferred (x, y, z of each).
    std::array<QString, 9> Punkttexte() const;
    TArt Art() const { return art_; }

    TVektor OvA, OvB, OvC, OvO;
    bool okpunkte = false;
    QString pStr, qStr, rStr;
    // The surface assistant is the target (the normal form and the coordinate equation);
    // false: the plane dialog. Hiding the window clears it.
    bool assistentmodus = false;

    // Parameter and normal form: support p, then u or n; the parameter form also v.
    QLineEdit *Edit12 = nullptr, *Edit13 = nullptr, *Edit19 = nullptr, *Edit14 = nullptr, *Edit15 = nullptr,
              *Edit18 = nullptr, *Edit31 = nullptr, *Edit30 = nullptr, *Edit29 = nullptr;
    // Coordinate equation: a, b, c, d.
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr;
    QLabel *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void EditChange(QLineEdit *edit);
    void ZeigeNamen();
    TArt art_;
    std::vector<QLineEdit *> eingaben_;
};

class TParameterformular : public TEbenenformular
{
    Q_OBJECT
public:
    explicit TParameterformular(QWidget *parent = nullptr);
    ~TParameterformular() override;
};

class TNormalenformular : public TEbenenformular
{
    Q_OBJECT
public:
    explicit TNormalenformular(QWidget *parent = nullptr);
    ~TNormalenformular() override;
};

class TForm39 : public TEbenenformular
{
    Q_OBJECT
public:
    explicit TForm39(QWidget *parent = nullptr);
    ~TForm39() override;
};

extern TParameterformular *Parameterformular;
extern TNormalenformular *Normalenformular;
extern TForm39 *Form39;

// A number as the forms and the surface assistant write it: general format, five significant
// digits, the current decimal separator; -0 is "0".
QString Zahltext5(double wert);

