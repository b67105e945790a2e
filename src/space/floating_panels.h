// The two floating windows of the module "Raummodul" beside the graph window: the equation
// window "Gleichungen" (TGleiRot) with the term, constant, range, step and start-value edits,
// and the colour window "Farbe 3DModul" (TFarbRot) with the colour panel of every kind. Both
// hold no data: a change goes to the main window's control of the same name, whose handler
// checks, stores and redraws, and the main window copies its state back. Each holds four pages
// TabControl1 .. TabControl4 (kinds 0..3) of which only the current kind's shows.
#pragma once

#include "space/space_colour_panel.h"

#include <QWidget>

#include <array>

class QLineEdit;

class TGleiRot : public QWidget
{
public:
    explicit TGleiRot(QWidget *parent = nullptr);
    ~TGleiRot() override;

    std::array<QWidget *, 4> TabControl{};
    QLineEdit *Feld(const char *name) const;
    QLineEdit *Feld(std::size_t index) const { return felder[index]; }

    // Passes the whole group of the sender on to the main window (nothing while the main
    // window itself writes here).
    void Weitergeben(QLineEdit *Sender);
    void FormCreate();

private:
    std::vector<QLineEdit *> felder;
};

class TFarbRot : public QWidget
{
public:
    explicit TFarbRot(QWidget *parent = nullptr);
    ~TFarbRot() override;

    std::array<QWidget *, 4> TabControl{};
    std::array<TFarbseite, 4> Farbseiten;
    bool wechselFarbrot = false, wechselForm1 = false;

    void EineFarbeRotClick(QObject *Sender);
    void ShapeStartMouseDown(TFormShape *Sender);
    void SpeedButton46Click(QObject *Sender);
    // The main window's colour controls into this window.
    void uebertrageForm1();
    void farbanpassungRot();
    void FormCreate();
    // The 16 cells from their main window twins.
    void KopiereZellen();
};

extern TGleiRot *GleiRot;
extern TFarbRot *FarbRot;

// Shows only the page of `art` in both windows and names the kind in their captions.
void ZeigeSchwebendeSeite(int art);

// The name of kind 0..3 ("Parameterkurven", "Oberflächen", "Folgen", "Attraktoren").
QString Raumartname(int art);
