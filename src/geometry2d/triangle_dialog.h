// The triangle dialog "Dreiecke": the polygon dialog on Vielecke[40..49] with three corners and
// the panel of special objects: the medians, altitudes, angle bisectors and perpendicular
// bisectors (Linie 1..12), the four special points (Punkt 4..7), the circumcircle, incircle,
// nine-point circle with its centre (Punkt 8) and the Euler line (Winkel 5..8). The dialog only
// switches them and sets colour and width; the painter computes them.
#pragma once

#include "geometry2d/polygon_dialog.h"

class TDreieckDlg : public TVieleckDlg
{
    Q_OBJECT
public:
    explicit TDreieckDlg(QWidget *parent = nullptr);
    ~TDreieckDlg() override;

    void zeige(int fig) override;
    void loesche(int i) override;
    // The default values of record i (0..49) of a triangle.
    static void LoescheDreieck(int i);
    void anzeige(bool gross) override;
    void Speedbutton100Click() override;
    void SpeedButton20Click() override;

    // One row of the special panel: its label, colour button, width list (none for the points)
    // and show toggles (three for a line group).
    struct TSonderzeile
    {
        QLabel *Label = nullptr;
        QToolButton *Farbe = nullptr;
        QComboBox *Breite = nullptr;
        std::array<QToolButton *, 3> Zeigen{};
    };
    QGroupBox *GroupBox3 = nullptr, *GroupBox8 = nullptr, *GroupBox14 = nullptr;
    // Perpendicular bisectors, angle bisectors, altitudes, medians.
    std::array<TSonderzeile, 4> Linien{};
    // Circumcentre, incentre, orthocentre, centroid.
    std::array<TSonderzeile, 4> Punkte{};
    // Circumcircle, incircle, nine-point circle, Euler line.
    std::array<TSonderzeile, 4> Kreise{};

protected:
    QString Winkelknopftext(bool gross) const override;
    QString Hilfeseite() const override;
    const char *Werkzeug() const override;

private:
    void BaueSonderfeld();
};

extern TDreieckDlg *DreieckDlg;

QWidget *ErzeugeDreieckDlg();

// Installs the triangle dialog's services (its narrow layout, its total reset).
void InstalliereDreieckdienste();
