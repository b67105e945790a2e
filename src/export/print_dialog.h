// The print options dialog `TDruckDlg`: table and header options, black-and-white options,
// and for fractal prints the computation of the picture at 120 pixels per cm with progress,
// elapsed and remaining time and a Stop button. OK runs the print job.
#pragma once

#include "shell/small_dialog.h"

#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
struct TDruckauftrag;

class TDruckDlg : public TKleinerDialog
{
    Q_OBJECT
public:
    explicit TDruckDlg(QWidget *parent = nullptr);

    // Sets the texts and groups the print entry asks for, remembers "farbig", and shows the
    // dialog modally (Zeige) or only prepares it (Bereite).
    void Zeige(const TDruckauftrag &auftrag);
    void Bereite(const TDruckauftrag &auftrag);

    void OKBtnClick();
    void CancelBtnClick();
    // "Graphik schwarz-weiss": the graph window's "farbig" box is its opposite.
    void CB2Click();
    // Black grid lines on (checked) or the grid code of before (unchecked).
    void CB3Click();
    void StopButtonClick();
    // The fractal picture at 120 pixels per cm into DruckBitmap; false when it failed or
    // was stopped (then there is no picture).
    bool berechneBitmap();

    QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr;
    QCheckBox *CB1 = nullptr, *CB2 = nullptr, *CB3 = nullptr, *CB4 = nullptr;
    QPushButton *OKBtn = nullptr, *CancelBtn = nullptr, *BitBtn5 = nullptr, *StopButton = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QLabel *Label7 = nullptr, *Label8 = nullptr, *VergZeitLabel = nullptr, *VerbleibZeitLabel = nullptr;

    // Escape presses "Abbrechen" (nothing while a computation has it disabled).
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    // The title bar's close button, taken away while the fractal picture is computed.
    void SetzeSchliessknopf(bool an);
    // Puts "farbig" back as it was when the dialog opened.
    void StelleFarbeWiederHer();
    void SetzeFortschrittZurueck();

    bool drucken_ = false;
    bool farbigVorher_ = true;
    bool offen_ = false;
};

extern TDruckDlg *DruckDlg;

// Hides the table windows that the print entry showed and the user did not ask for with their
// menu item: the geometry info table or the value table (by the geometry flag) when
// wertOderGeometrie, the fractal info table always, and the value table in "Stochastik".
void VerbergeUngewuenschteTabellen(bool wertOderGeometrie, bool stochastik);

// Creates the dialog at start (the start-up list's factory).
QWidget *ErzeugeDruckDlg();

// Installs the print services (DruckDlg_Zeige, Graphik_BDruckClick).
void InstalliereDruckdienste();
