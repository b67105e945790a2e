// The copy-and-export dialog `TKopierDlg` ("Kopieren der Graphen und der Wertetabelle ..."):
// its first page copies the graph to the clipboard as a bitmap or a metafile, the second hands
// the value table to its exporters, the third saves the graph as a picture file at one of six
// resolutions, with the picture size in megapixels.
#pragma once

#include "shell/small_dialog.h"

#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
struct TExportauftrag;

class TKopierDlg : public TKleinerDialog
{
    Q_OBJECT
public:
    explicit TKopierDlg(QWidget *parent = nullptr);

    // Shows the options the command asks for and runs the dialog modally.
    void Zeige(const TExportauftrag &auftrag);
    // Prepares the pages and options as Zeige does, without showing the dialog.
    void Bereite(const TExportauftrag &auftrag);

    // The checked resolution in pixels per cm; 130 when none is checked.
    int Aufloesung() const;
    // Whether the copy page is the current page.
    bool Kopierseite() const;

    // The handlers.
    void OKBtnClick();
    void CancelBtnClick();
    // The megapixel label of the checked resolution.
    void B65Click();
    // TransparentBox visible iff PNG is checked and visible.
    void R5Click();
    // Black grid lines on the graph (checked) or the grid code from before (unchecked).
    void CB3Click();
    // The 3D views take SVG in place of JPEG and PNG; the plane views get them back.
    void FormShow();

    QTabWidget *Formeltab = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet3 = nullptr, *TabSheet2 = nullptr;
    QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr,
              *GroupBox4 = nullptr, *GroupBox6 = nullptr;
    QRadioButton *R3 = nullptr, *R1 = nullptr, *R5 = nullptr, *R2 = nullptr, *R4 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr;
    QRadioButton *B65 = nullptr, *B130 = nullptr, *B200 = nullptr, *B260 = nullptr,
                 *B400 = nullptr, *B1000 = nullptr;
    QCheckBox *CB3 = nullptr, *TransparentBox = nullptr;
    QLabel *Label1 = nullptr, *Label11 = nullptr, *MB = nullptr, *maxLabel = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn5 = nullptr, *OKBtn = nullptr,
                *CancelBtn = nullptr;

    // The grid code before the black grid lines were switched on.
    QString altlinemode;

    // Escape presses "Abbrechen".
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool tabelle_ = true;
    bool schliesst_ = false;
};

extern TKopierDlg *KopierDlg;

// Creates the dialog at start (the start-up list's factory).
QWidget *ErzeugeKopierDlg();

// Whether one of the two 3D views is shown (Funktionen with the surface view, or Raummodul).
bool IstDreiDAnsicht();
