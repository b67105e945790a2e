// The family parameter dialog "Parameter": a small floating copy of the main window's
// parameter panel (tabs "name = value", start, end, step and current value, slider and
// player), so the parameters can be changed while the overview or the graph window is in
// front. It owns no data: the main window's panel is copied into it (`UebernimmPanel`), and
// each of its own handlers passes the user's action on to the main window's twin.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QSlider;
class QTabBar;
class QToolButton;
class TFormShape;

class TFormel_Dlg : public QDialog
{
    Q_OBJECT
public:
    explicit TFormel_Dlg(QWidget *parent = nullptr);
    ~TFormel_Dlg() override;

    QTabBar *TabSetV = nullptr;
    QFrame *PanelParameter = nullptr, *Panel8 = nullptr;
    QLineEdit *EvonParameter = nullptr, *EbisParameter = nullptr, *EstepParameter = nullptr;
    QLineEdit *EditTAkut = nullptr;
    QLabel *Label303 = nullptr, *Label302 = nullptr;
    TFormShape *EvonParameterSh = nullptr, *EbisParameterSh = nullptr, *EstepParameterSh = nullptr;
    TFormShape *EditTakutSh = nullptr;
    QSlider *TrackBar6 = nullptr;
    QToolButton *Speedvor = nullptr, *SpeedButton233 = nullptr, *SpeedButton234 = nullptr;
    QToolButton *SpeedButton236 = nullptr, *Speedzurueck = nullptr;

    // The row for which the overview opened the dialog.
    int merkeaktiv = 0;

    // Copies the main window's parameter panel into the dialog (tab texts and index, the four
    // edits, the name caption, which controls show, slider range and position, player state)
    // without passing anything back.
    void UebernimmPanel();
    // Shows the dialog as a tool window of `eltern` with its top-left corner at `ort` (screen)
    // and the window alpha `alpha`.
    void ZeigeAn(QWidget *eltern, const QPoint &ort, int alpha);

    // Handlers.
    void ParameterEditChange(QLineEdit *edit);
    void EditTAkutKeyUp();
    void SpielknopfClick(QToolButton *knopf);
    void SpeedButton234Click();
    void TabSetVChange(int NewTab);
    void TrackBar6Change();
    void TrackBar6Enter();
    void TrackBar6MouseDown();
    void FormClose();

    // Whether this dialog is the active window.
    bool IstAktiv() const;

protected:
    bool eventFilter(QObject *ziel, QEvent *ereignis) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Set while the dialog copies the main window's panel: its own change handlers then pass
    // nothing back.
    bool uebernimmt_ = false;
};

// The dialog; set while it is created.
extern TFormel_Dlg *Formel_Dlg;
