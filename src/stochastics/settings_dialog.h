// The floating stochastics settings dialog `TStochdlg` ("Einstellungen"): a twin of the
// distribution pages. Its page "Darstellung" holds the display settings, its page "Berechnung"
// the calculation panels `PanelN`, `PanelB` and `PanelT` of the pages "Norm.", "Bin." and
// "Test". Nearly every control hands its value to the main window's handler of the same
// control, which mirrors it back into this dialog; the dialog's own logic is the panel choice,
// the transparency and the display settings of the alternative distribution on "Test".
#pragma once

#include <QDialog>

class QTabWidget;

class TStochdlg : public QDialog
{
public:
    explicit TStochdlg(QWidget *parent = nullptr);

    QTabWidget *PageControl1 = nullptr; // "Darstellung", "Berechnung"

    // TStochdlg.Anpass: shows the calculation panel of the stochastics page shown; on any
    // other page the panels stay as they are.
    void Anpass();
    // Shows the dialog on page 0 ("Darstellung") or 1 ("Berechnung").
    void Zeige(int seite);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};

// The dialog, created with the distribution pages (null before).
TStochdlg *Stochdlg();
// Creates the dialog (once) and registers it as "Stochdlg".
TStochdlg *ErzeugeStochdlg(QWidget *parent);

// A display (0) or calculation (1) button: hides the dialog when it shows that page, else
// shows it there.
void StochdlgKnopf(int seite);

// The alternative mode: page "Test" with the dialog's "p" (RadioButton2) checked.
bool StochdlgAlternativ();
