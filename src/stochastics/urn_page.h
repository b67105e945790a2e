// The page "Urne" of the main window's stochastics panel: the urn (six kinds of balls with
// counts, labels, overline and white-label toggles), the draws with or without replacement,
// the orientation, the three path marks, the label options and the simulation "Start"; the
// routines SetzeZurueckBaumdiagramm and AktualisiereBaumdiagramm that the rest of the program
// reaches through the typed services; and the summary window TUebernahmeDlg of a run.
#pragma once

#include "platform/core/color.h"

#include <QDialog>
#include <QRect>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QToolButton;
class QWidget;
class TForm1;

// The controls of the page; they carry their names as objectName. Arrays are indexed by the
// kind (1..6) or the mark group (1..3); entry 0 is unused.
struct TUrnenseite
{
    QWidget *Seite = nullptr;
    std::array<QLineEdit *, 7> EditAnz{}, EditEreig{};
    std::array<QToolButton *, 7> SBEditEreig{}, SBweiss{}, Farbknopf{};
    QComboBox *ComboBoxZieh = nullptr;
    QRadioButton *RadioButtonMit = nullptr, *RadioButtonOhne = nullptr;
    QRadioButton *Radiowaagerecht = nullptr, *Radiosenkrecht = nullptr;
    std::array<QLineEdit *, 4> EditPfade{};
    std::array<QCheckBox *, 4> CheckFarbe{};
    std::array<QToolButton *, 4> SBFarbe{};
    // The label boxes in the order of their fields: Urneninhalt, WKPfad, Ergebnistupel,
    // WKErgebnis, WKErgebnisProzent, Nummer, schwarz, transparent, relh, absh.
    std::array<QCheckBox *, 10> Beschriftung{};
    QLineEdit *Edit13 = nullptr;
    QToolButton *SpeedButton129 = nullptr;
};

// Creates the page in the main window's PanelStoch (once per main window) in `platz`.
TUrnenseite &ErzeugeUrnenseite(TForm1 &f, const QRect &platz);
// The page of Form1, or null before it exists.
TUrnenseite *Urnenseite();

// TForm1.SetzeZurueckBaumdiagramm: the urn defaults.
void SetzeZurueckBaumdiagramm();
// TForm1.AktualisiereBaumdiagramm: the page shows the urn record.
void AktualisiereBaumdiagramm();

// --- handlers of the page (the TForm1 routines of the same names) ---
void ComboBoxZiehChange();
void RadioButtonMitClick();
void RadiowaagerechtClick();
void SBEditEreig1Click(int sorte);
void SBweiss1Click(int sorte);
void SBFarbe1Click(int gruppe);
// The colour of ball kind `sorte` (1..6), chosen with the buttons beside the label edits.
void SpeedButton184Click(int sorte);
void SpeedButton129Click();

// The colour dialog of both tree pages: mark and ball colours of the urn, node, border and
// path colours of the designer (replaceable, so tests answer it): true on OK.
extern std::function<bool(QWidget *eltern, TColor &farbe)> WaehleMarkenfarbe;

// The summary of a simulation run: the hits of the counted paths, their total and the title,
// and the transfer of the result into the module "Daten" (stochastics/tree_transfer.cpp).
class TUebernahmeDlg : public QDialog
{
public:
    explicit TUebernahmeDlg(QWidget *eltern = nullptr);

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label5 = nullptr;
    QGroupBox *RadioGroup1 = nullptr;
    std::array<QRadioButton *, 2> RadioGroup1Items{};
    QPlainTextEdit *Memo1 = nullptr;
    QToolButton *SpeedButton126 = nullptr, *SpeedButton1 = nullptr, *SpeedButton129 = nullptr;
    QToolButton *OKBtn = nullptr;

    // The graph window's extents when the histograms were shown, put back by "Zum
    // Baumdiagramm"; the kind of the transfer while it runs (0 none, 1 "h und p", 2 "H und n*p").
    int u1 = 0, u2 = 0, v1 = 0, v2 = 0;
    int trageindex = 0;

    // "Zeige Histogramm" (also the radio group in the module "Daten" and the simulation there).
    void SpeedButton126Click();
    void RadioGroup1Click();
    // "Zum Baumdiagramm".
    void SpeedButton1Click();
    void OKBtnClick();
    // In the module "Stochastik" "Zeige Histogramm" can be used, in the others "Zum Baumdiagramm".
    void SetzeKnoepfe();

protected:
    // Closing in the module "Daten" asks whether to go back to the tree; "Ja" keeps the dialog
    // open and goes back.
    void closeEvent(QCloseEvent *ereignis) override;
};
extern TUebernahmeDlg *UebernahmeDlg;
// The summary window, created on first use.
TUebernahmeDlg &GibUebernahmeDlg();
