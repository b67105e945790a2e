// The data panel of the main window (module "Daten"): the page control with the pages
// "1. Daten eingeben", "2. Regression", "3. Histogramm" and "Beispiele", the data grid, the
// data-set switch, the display options of the current set and the help links. The handlers
// act on the current set `Datensaetze[TabSet2 index]` and end with the graph window's redraw.
#pragma once

#include "platform/core/color.h"

#include <QColor>
#include <QPixmap>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabBar;
class QToolButton;
class QWidget;
class TForm1;
class TFormShape;

// Controls of the data panel that the main window does not declare itself.
struct TDatenpanel
{
    QWidget *Seiten = nullptr;  // holds the page bar PageControl2 and the four pages
    QWidget *TabDat1 = nullptr, *TabDat3 = nullptr, *TabDat2 = nullptr, *TabDat4 = nullptr;
    QGroupBox *GroupBox56 = nullptr, *GroupBox86 = nullptr, *GroupBox92 = nullptr, *GroupBox5 = nullptr;
    QGroupBox *GroupBox88 = nullptr, *GroupBox89 = nullptr, *GroupBox90 = nullptr;
    QGroupBox *GroupBox95 = nullptr, *GroupBox43 = nullptr, *GroupBox93 = nullptr, *GroupBox94 = nullptr;
    QToolButton *SpeedButton121 = nullptr, *SpeedButton278 = nullptr, *LoescheDatBut = nullptr;
    QToolButton *SpeedButton120 = nullptr, *SpeedButton237 = nullptr, *SpeedButton279 = nullptr;
    QToolButton *UebertragB = nullptr, *SpeedButton126 = nullptr, *DatenPunktInteraktiv = nullptr;
    QToolButton *SpeedButton121b = nullptr, *SpeedButton156 = nullptr;
    QToolButton *ImportBtn = nullptr, *ExportBtn = nullptr, *SpeedButton125 = nullptr;
    std::array<QToolButton *, 6> pb7ti{};
    std::array<QToolButton *, 5> cb7ti{};
    QToolButton *SpeedButton123 = nullptr, *SpeedButton127 = nullptr;  // colour holders, hidden
    QToolButton *ZeigeDatBut = nullptr, *ButAchs = nullptr, *SpeedButton240 = nullptr, *SpeedButton281 = nullptr;
    TFormShape *Shape54 = nullptr, *Shape75 = nullptr, *Shape76 = nullptr;
    std::array<TFormShape *, 20> Farbfelder{};  // Shape55 .. Shape74, colours 1..20
    QCheckBox *CheckBox54 = nullptr, *CheckBox55 = nullptr, *CheckBox56 = nullptr;
    QCheckBox *CheckBox66 = nullptr, *CheckBox67 = nullptr;
    QComboBox *ComboBox22 = nullptr;
    QLineEdit *Edit116 = nullptr, *Edit74 = nullptr, *Edit29a = nullptr;
    QRadioButton *RadioEin = nullptr, *RadioMehr = nullptr;
    QLabel *Label136 = nullptr, *Label306 = nullptr, *Label140 = nullptr, *Label141 = nullptr;
    QLabel *Label166 = nullptr, *Label293 = nullptr, *Label294 = nullptr, *Label295 = nullptr;
    QLabel *Label157 = nullptr, *LabelVerbinden = nullptr, *LabelHistofarbe = nullptr;
    QTabBar *TabSet4 = nullptr, *TabSet7 = nullptr;
    QToolButton *SpeedButton239 = nullptr, *SpeedButton280 = nullptr, *SplineDButt = nullptr;
};

// The panel's controls (all null before `ErzeugeDatenpanel`).
TDatenpanel &GibDatenpanel();

// Builds the pages and controls inside the main window's PanelDaten and connects them. Run once
// after the main window's own controls exist.
void ErzeugeDatenpanel(TForm1 &f);

// The colour dialog of the panel: returns the chosen colour, nothing on cancel. Tests replace it.
extern std::function<std::optional<TColor>(QWidget *eltern, TColor vorgabe)> WaehleDatenfarbe;

// Index of the current data set (0..3).
int AktuellerDatensatz();

// Handlers of the data grid and the data sets.
void StringGrid1KeyUp();
void StringGrid1SelectCell();
void StringGrid1FixedCellClick(int spalte);
void ComboBox6Change();
void LoescheDatButClick();
void SpeedButton278Click();
void SpeedButton121Click();
void EditxTabChange();
void EdityTabChange();
void TabSet2Change(int satz);
void TabSet4Change(int satz);
// Takes the last measured value off data set s (0..3) and shows the set in both grids with
// as many rows as it now holds plus one; false (nothing changed) when it holds no value.
bool EntferneLetztenMesswert(int s);
// Fills grid and controls from the current set (after reset and document load).
void ZeigeDatensatz();
// A measured value clicked on the drawing (texts of the click position) joins the current set
// while the main window shows "Daten" on its grid page: the grids, the size list and the fit
// follow; nothing is redrawn. False (and nothing done) on any other page or module.
bool FuegeMesswertHinzu(const QString &x, const QString &y);

// Handlers of the display options.
void ComboBox5Change();
void pb7ti0Click(int form);
void ComboBox7Change();
void cb7ti0Click(int form);
void CheckBox54Click();
void CheckBox55Click();
void CheckBox56Click();
void CheckBox67Click();
void Edit116Change();
void Edit74Change();
void Edit29aChange();
void RadioEinClick();
void Shape55MouseDown(int farbnummer);
void Shape54MouseDown();
void SpeedButton123Click();
void Shape76MouseDown();
void CheckBox66Click();
void ComboBox22Change();
void ZeigeDatButClick();
void ZeichnePunkteForm1();
void ZeichneBitmapForm1();
// Applies the histogram-form table and the auto-histogram lock to the panel.
void WendeHistoformAn(int form);
void WendeAutoHistogrammSperreAn();

// Handlers of the pages. `ZeigeDatenseite` shows page `seite` (every index change);
// `PageControl2Change` is the handler of a page the user picks.
void ZeigeDatenseite(int seite);
void PageControl2Change();
void HilfeknopfClick(QToolButton *knopf);
void DatenPunktInteraktivClick();

// The glyph of marker form 0..5 or histogram form 0..4 as the buttons show it (16 × 16).
QPixmap Punktglyphe(int form, TColor farbe, const QColor &grund);
QPixmap Histoglyphe(int form, TColor farbe, const QColor &grund);
