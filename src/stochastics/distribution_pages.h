// The distribution pages "Norm." and "Bin." of the main window's stochastics panel: their
// controls, the handlers of those controls, the four recomputation chains, and the routines
// BerechneBinomial, AktualisiereBinomial, SetzeZurueckBinomial and AchsenBinomial that the
// rest of the program reaches through the typed services.
//
// The four chains `RechneEinfach`, `RechneVoll`, `RechneNormal`, `RechneAchsen` leave `resizeoff`
// false on every exit, while `BerechneBinomial` and `AktualisiereBinomial` put back the state they
// found, so a chain's lock holds through them. `AktualisiereBinomial` writes the results into the
// main window and, by name, into the twins of the settings dialog and the graph window where those
// exist (control_mirroring.h).
#pragma once

#include "platform/core/color.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QObject;
class QPoint;
class QTabBar;
class QToolButton;
class QWidget;
class TForm1;

// The controls of the two pages; all live in the main window's PanelStoch and carry their
// names as objectName.
struct TVerteilungsseiten
{
    QWidget *SeiteNorm = nullptr, *SeiteBin = nullptr;
    // "Bin."
    QComboBox *ComboBox16 = nullptr, *ComboBox10 = nullptr, *ComboBox11 = nullptr;
    QLineEdit *Edit21 = nullptr, *Edit20 = nullptr;
    QLabel *Label158 = nullptr, *Label156 = nullptr, *Label172 = nullptr, *Label162 = nullptr,
           *Label167 = nullptr, *Label168 = nullptr, *Label214 = nullptr, *Label215 = nullptr,
           *Label159 = nullptr, *Label160 = nullptr;
    QCheckBox *CheckBox6 = nullptr, *CheckBox8 = nullptr, *CheckBox9 = nullptr,
              *CheckBox10 = nullptr, *CheckBox12 = nullptr, *CheckBox13 = nullptr,
              *CheckBox14 = nullptr, *CheckBox17 = nullptr, *CheckBox18 = nullptr,
              *CheckBox7 = nullptr, *CheckBox36 = nullptr, *CheckBox53 = nullptr,
              *CheckBox24 = nullptr, *CheckBox25 = nullptr, *CheckBox27 = nullptr,
              *CheckBox11 = nullptr;
    QToolButton *SpeedButton205 = nullptr, *SpeedButton207 = nullptr, *SpeedButton214 = nullptr;
    QTabBar *TabSet3 = nullptr;
    QFrame *PanelExakt = nullptr, *Panel17 = nullptr;
    QLineEdit *Edit36 = nullptr, *Edit37 = nullptr, *Edit40 = nullptr, *Edit41 = nullptr,
              *Edit175 = nullptr, *Edit178 = nullptr, *Edit181 = nullptr, *Edit90 = nullptr;
    QLineEdit *Edit53 = nullptr, *Edit55 = nullptr, *Edit59 = nullptr, *Edit60 = nullptr,
              *Edit33 = nullptr, *Edit42 = nullptr, *Edit43 = nullptr, *Edit44 = nullptr,
              *Edit25 = nullptr, *Edit45 = nullptr, *Edit46 = nullptr;
    // "Norm."
    QComboBox *ComboBox17 = nullptr;
    QTabBar *TabSet5 = nullptr;
    QLineEdit *Edit51 = nullptr, *Edit52 = nullptr, *Edit68 = nullptr, *Edit69 = nullptr,
              *Edit72 = nullptr, *Edit73 = nullptr, *Edit56 = nullptr, *Edit57 = nullptr,
              *Edit61 = nullptr, *Edit58 = nullptr, *Edit54 = nullptr, *Edit62 = nullptr,
              *Edit63 = nullptr;
    QLabel *LabelMue = nullptr, *LabelSigma = nullptr, *Label205 = nullptr, *Label204 = nullptr;
    // The captions that read "X"/"x" or "Z"/"z" by the mode.
    QLabel *Label216 = nullptr, *Label217 = nullptr, *Label218 = nullptr, *Label223 = nullptr,
           *Label224 = nullptr, *Label226 = nullptr, *Label229 = nullptr, *Label231 = nullptr,
           *Label234 = nullptr;
    QCheckBox *CheckBox19 = nullptr, *CheckBox22 = nullptr, *CheckBox28 = nullptr,
              *CheckBox29 = nullptr, *CheckBox35 = nullptr, *CheckBox23 = nullptr,
              *CheckBox37 = nullptr, *CheckBox38 = nullptr, *CheckBox32 = nullptr,
              *CheckBox33 = nullptr, *CheckBox34 = nullptr;
    QToolButton *SpeedButton201 = nullptr, *SpeedButton203 = nullptr, *SpeedButton204 = nullptr,
                *SpeedButton199 = nullptr, *SpeedButton206 = nullptr, *SpeedButton215 = nullptr;
};

// The pages of Form1, created on first use (null while Form1 does not exist).
TVerteilungsseiten *Verteilungsseiten();
// Creates the pages in the main window's PanelStoch (once) and connects their handlers.
TVerteilungsseiten &ErzeugeVerteilungsseiten(TForm1 &f);
// The approximation panel of de Moivre-Laplace (`Panel17`: its boxes, edits and results under
// their names) at `ort` of `eltern`, as the page "Bin." and the settings dialog show it; the
// caller connects the controls.
QFrame *BaueNaeherungspanel(QWidget *eltern, QPoint ort);
// Makes `e` a result field of the distribution pages, the test page and the settings dialog:
// read-only, aqua on dark teal, its numbers (also those among text) following the language's
// decimal separator through a switch. Returns `e`.
QLineEdit *Ergebnisfeld(QLineEdit *e);
// Shows the controls of page `seite` of the stochastics panel and hides the others.
void ZeigeVerteilungsseite(int seite);

// --- routines of the distribution pages (the TForm1 routines of the same names) ---
void BerechneBinomial();
void AktualisiereBinomial();
// Mode 0 the defaults of all six distributions; 2, 3, 4 the starting example of the page
// shown ("Norm.", "Bin.", "Test").
void SetzeZurueckBinomial(int modus = 0);
void AchsenBinomial();
// The page examples of modes 2, 3 and 4 after a reset, and on a distribution page of the
// stochastics module the recomputation, captions and results of that page.
void SetzeZurueckVerteilungsseiten();
// The tab sets "Binomialverteilung"/"Näherungsformel" and "Normalverteilung"/
// "Standardnormalverteilung".
void TabSet3Click(int index);
void TabSet5Click(int index);

// --- the recomputation chains; each leaves the graph window's resizeoff false ---
void RechneEinfach();            // plain: arrays, results, redraw
void RechneVoll();               // n and p: also the axes and the test page
void RechneNormal(bool mitSenkrechten); // mu and sigma of "Norm."
void RechneAchsen(bool mitErgebnissen); // "kumuliert", "standardisiert"

// --- handlers (Sender: the control that changed) ---
void Edit21Change(QObject *Sender);
void Edit20Change(QObject *Sender);
void Edit53Change(QObject *Sender);
void Edit55Change(QObject *Sender);
void Edit59Change(QObject *Sender);
void Edit60Change(QObject *Sender);
void Edit51Change(QObject *Sender);
void Edit52Change(QObject *Sender);
void Edit68Change(QObject *Sender);
void Edit72Change(QObject *Sender);
void CheckBox6Click(QObject *Sender);
void CheckBox8Click(QObject *Sender);
void CheckBox9Click(QObject *Sender);
void CheckBox10Click(QObject *Sender);
void CheckBox11Click(QObject *Sender);
void CheckBox12Click(QObject *Sender);
void CheckBox13Click(QObject *Sender);
void CheckBox14Click(QObject *Sender);
void CheckBox24Click(QObject *Sender);
void CheckBox25Click(QObject *Sender);
void CheckBox27Click(QObject *Sender);
void CheckBox7Click(QObject *Sender);
void CheckBox36Click(QObject *Sender);
void CheckBox53Click(QObject *Sender);
// The vertical lines at µ, x₁ and x₂ of "Norm." (and the test's lines): element 1, 2, 3 of
// `checkSenkrechtNorm`; the hidden area boxes CheckBox32 to CheckBox34 (`checkBereichNorm` by
// sender); "Senkrechte" and "Flächen" switch all three off when down, on when up.
void CheckBox23Click(QObject *Sender);
void CheckBox37Click(QObject *Sender);
void CheckBox38Click(QObject *Sender);
void CheckBox32Click(QObject *Sender);
void SpeedButton203Click(QObject *Sender);
void SpeedButton204Click(QObject *Sender);
void ComboBox10Change(QObject *Sender);
void ComboBox11Change(QObject *Sender);
void ComboBox16Change(QObject *Sender);
void SpeedButton201Click(QObject *Sender);
void SpeedButton205Click(QObject *Sender);

// The colour dialog of the point colour button (replaceable, so tests answer it); returns
// whether a colour was chosen.
extern std::function<bool(QWidget *eltern, TColor &farbe)> WaehleVerteilungsfarbe;
