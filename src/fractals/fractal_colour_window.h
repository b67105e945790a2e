// The fractal colour window TForm37: a floating copy of the colour options of the main
// window's fractal panel. It keeps no colour state of its own: every change goes to the main
// window's control of the same name, and `updaten` copies the main window's state back, with
// `updatemode` set so that no handler echoes into the main window meanwhile.
#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;
class QTabBar;

class TForm37 : public QWidget
{
public:
    explicit TForm37(QWidget *parent = nullptr);
    ~TForm37() override;

    void updaten();
    void GradientZeichnen();

    bool updatemode = false;
    QTabBar *TabControl2 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QLabel *GradientImage = nullptr;

private:
    void Editaenderung(const char *name);
    void Schieberlos(const char *name);
};

extern TForm37 *Form37;

QWidget *ErzeugeForm37();

// TForm37.updaten while the window is shown.
void AktualisiereFarbfenster();
// TForm37.GradientZeichnen when the window exists.
void ZeichneFarbfensterVerlauf();
// The window's captions in the current language.
void BeschrifteFarbfenster();
// TGraphik.GBoxClick: shows or closes the colour window.
void GBoxClick();
