// The angle dialog "Winkel": the polygon dialog on Vielecke[10..19], arranged for an angle. An
// angle is its vertex S (Punkt 1), a point T on the first ray (Punkt 2) and a point U on the
// second (Punkt 3), or equally the vertex, the direction of the first ray and the angle of the
// arc, each in degrees or radians; typing one form recomputes the other. It also sets the arcs
// of the angle and of the remaining angle, the rays and the radius. The arc dialog derives
// from it.
//
// The four angle edits and the point edits run one change handler each, for typing and for texts
// the program writes (`SchreibeText`); only typing sets the flags `Winkelgrad`, `winkelbog`,
// `punktsetz` (and their twins ending in 1), so a written text starts no recomputation unless the
// program sets a flag itself.
#pragma once

#include "geometry2d/polygon_dialog.h"

#include <vector>

class TWinkelDlg : public TVieleckDlg
{
    Q_OBJECT
public:
    explicit TWinkelDlg(QWidget *parent = nullptr);
    ~TWinkelDlg() override;

    void FormCreate(QObject *Sender = nullptr) override;
    void zeige(int fig) override;
    void loesche(int i) override;
    // The default values of record i (0..49) of an angle.
    static void LoescheWinkel(int i);
    void anzeige(bool gross) override;
    void Speedbutton100Click() override;
    void SpeedButton20Click() override;
    void TabControl1Change() override;
    void beschriften() override;

    // Direction of the first ray and angle of the arc from the points; the second point from
    // the angle of the arc; the first point from the direction.
    void checkwinkel1();
    void checkwinkel();
    void checkpunkt();
    void checkpunkt1();

    // The change handlers of the four angle edits, run by typing and by texts the program
    // writes; only typing sets the flags below.
    void EditWinkelChange();
    void EditBog1Change();
    void EditWinkel1Change();
    void EditBogChange();
    void EditRadiusChange();
    void SpeedButton142Click(); // "Restwinkel"

    // Which edit the user typed into: the degree and radian edits of the angle of the arc and
    // of the direction, the second and the first point.
    bool Winkelgrad = false, winkelbog = false, punktsetz = false;
    bool Winkelgrad1 = false, winkelbog1 = false, punktsetz1 = false;

    QLabel *Label22 = nullptr, *Label23 = nullptr, *Label24 = nullptr, *Label31 = nullptr, *Label32 = nullptr,
           *Label34 = nullptr, *Labeloder = nullptr, *Labeloder1 = nullptr, *Labeloder2 = nullptr;
    QLineEdit *EditWinkel = nullptr, *EditBog1 = nullptr, *EditWinkel1 = nullptr, *EditBog = nullptr,
              *EditRadius = nullptr, *EditLaenge1 = nullptr, *EditLaenge2 = nullptr;
    QRadioButton *RadioAuto = nullptr, *RadioRadius = nullptr, *RadioButton11 = nullptr, *RadioButton12 = nullptr;
    QGroupBox *GroupBox3 = nullptr;
    QLabel *Label33 = nullptr, *Label35 = nullptr, *Label37 = nullptr, *Label39 = nullptr, *Label40 = nullptr,
           *Label41 = nullptr, *Label42 = nullptr, *Label43 = nullptr;
    QComboBox *ComboBox19 = nullptr, *ComboBox20 = nullptr;
    QToolButton *BLinks1 = nullptr, *Brechts1 = nullptr, *BLinks2 = nullptr, *BRechts2 = nullptr;
    QToolButton *SpeedButton130 = nullptr, *SpeedButton131 = nullptr, *SpeedButton142 = nullptr;

protected:
    // The arc dialog's window: base index and form name.
    TWinkelDlg(QWidget *parent, int basis, const char *name);
    void showEvent(QShowEvent *event) override;
    void KoordinateGetippt(int k, bool x, QLineEdit *edit) override;
    void ZeigeReitertexte(int fig) override;
    int RechterRand() const override;
    QString Hilfeseite() const override;
    const char *Werkzeug() const override;
    // The name of the figure in the tab captions and panel hints ("Winkel"; "Bogen" and
    // "Kreisbogen" for arcs).
    virtual int Reitereintrag() const;
    virtual int Hinweiseintrag() const;

    // The coordinate handler of the angle: the base handler, then the angles recomputed as the
    // flags say.
    void Koordinatenaenderung(int k, bool x, QLineEdit *edit);
    // Writes a text as the program does and runs the edit's change handler, as a change of the
    // text would (an unchanged text runs nothing).
    void SchreibeText(QLineEdit *edit, const QString &text);
    // The point k (2 or 3) at S + laenge·(cos, sin) of `bogen`, written into its edits.
    void SetzePunkt(int k, double laenge, double bogen);
    // What a radius typed or taken from a point sets.
    virtual void SetzeRadius(TVieleck &r, double wert);
    // The controls this window does not show; hidden again after every base display.
    std::vector<QWidget *> Versteckt;

private:
    void BaueWinkelfenster();
    void Verbinde();
    void Pruefe(QLineEdit *edit);
};

extern TWinkelDlg *WinkelDlg;

QWidget *ErzeugeWinkelDlg();

// Installs the angle dialog's total reset as a service.
void InstalliereWinkeldienste();
