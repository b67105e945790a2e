// The quadrilateral dialog "Vierecke": the polygon dialog on Vielecke[20..29] with four corners
// always, no polygon/polyline switch, and the two diagonals with their toggles, colour and line
// style.
#pragma once

#include "geometry2d/polygon_dialog.h"

class TViereckDlg : public TVieleckDlg
{
    Q_OBJECT
public:
    explicit TViereckDlg(QWidget *parent = nullptr);
    ~TViereckDlg() override;

    void FormCreate(QObject *Sender = nullptr) override;
    void zeige(int fig) override;
    void loesche(int i) override;
    // The default values of record i (0..49) of a quadrilateral.
    static void LoescheViereck(int i);
    void anzeige(bool gross) override;
    void Speedbutton100Click() override;
    void SpeedButton20Click() override;

    QGroupBox *GroupBox3 = nullptr;
    QToolButton *SpeedButton129 = nullptr, *SpeedButton128 = nullptr, *SpeedButton130 = nullptr;
    QComboBox *ComboBox20 = nullptr;

protected:
    QString Hilfeseite() const override;
    const char *Werkzeug() const override;
};

extern TViereckDlg *ViereckDlg;

QWidget *ErzeugeViereckDlg();

// Installs the quadrilateral dialog's services (its narrow layout, its total reset).
void InstalliereViereckdienste();
