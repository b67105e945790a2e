// The arc and sector dialog "Kreissektoren und Kreisbögen": the angle dialog on Vielecke[0..9].
// An arc is an angle whose vertex is the centre M; it is drawn with the radius `radius`, its two
// radii have that length, and switching them on makes it a sector. "Restbogen" swaps the end
// points and so gives the remaining arc.
#pragma once

#include "geometry2d/angle_dialog.h"

class TKreisbogenDlg : public TWinkelDlg
{
    Q_OBJECT
public:
    explicit TKreisbogenDlg(QWidget *parent = nullptr);
    ~TKreisbogenDlg() override;

    void loesche(int i) override;
    // The default values of record i (0..49) of an arc.
    static void LoescheKreisbogen(int i);
    void beschriften() override;
    // "Radius von Punkt 1. Schenkel" and "... 2. Schenkel": the radius from the centre to that
    // point.
    void SpeedButton129Click();
    void SpeedButton143Click();

    QToolButton *SpeedButton129 = nullptr, *SpeedButton143 = nullptr;

protected:
    void SetzeRadius(TVieleck &r, double wert) override;
    int Reitereintrag() const override;
    int Hinweiseintrag() const override;
    QString Hilfeseite() const override;
    const char *Werkzeug() const override;

private:
    void RadiusVonPunkt(int k);
};

extern TKreisbogenDlg *KreisbogenDlg;

QWidget *ErzeugeKreisbogenDlg();

// Installs the arc dialog's total reset as a service.
void InstalliereKreisbogendienste();
