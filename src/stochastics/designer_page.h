// The page "Baum" of the main window's stochastics panel: the designer tree `Baumdiagramm2`
// with its navigator (parent edits, node commands), the node designer (label, colours,
// overline, white label, shown, shape, "für alle Knoten"), the path designer (branch text or
// fraction, colour, line width, "für alle Pfade", dashed), the until-type option and the list
// of templates `ComboAuswahl`. Its refresh `AktualisiereBaum2` and the reset
// `SetzeZurueckBaum2` are reached through the typed services.
#pragma once

#include "platform/core/color.h"
// The short sounds "klick", "klick2" and "weg" (SpieleKlang) while "Sound" is checked.
#include "platform/sounds.h"

#include <QRect>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPainter;
class QTimer;
class QToolButton;
class TForm1;

// The preview of a node (Shape53) or the fraction bar (Shape10): a filled ellipse or
// rectangle with an outline.
class TFormfeld : public QWidget
{
public:
    using QWidget::QWidget;
    TColor Fuellung = clWhite, Rand = clBlack;
    bool Rechteck = false;
    void Setze(TColor fuellung, TColor rand, bool rechteck);

protected:
    void paintEvent(QPaintEvent *) override;
};

// The controls of the page; they carry their names as objectName.
struct TBaumseite
{
    QWidget *Seite = nullptr;
    QGroupBox *GroupBox63 = nullptr, *GroupBox64 = nullptr, *GroupBox66 = nullptr, *GroupBox68 = nullptr,
              *GroupBox85 = nullptr;
    // Navigator.
    QToolButton *SpeedButton141 = nullptr, *SpeedButton142 = nullptr, *SpeedButton143 = nullptr,
                *SpeedButton173 = nullptr, *SpeedButton174 = nullptr, *Speeddrueber = nullptr,
                *Speeddrunter = nullptr, *Speednachfolger = nullptr, *SpeedButton144 = nullptr;
    QLineEdit *Edit17 = nullptr, *Edit18 = nullptr;
    QLabel *Label150 = nullptr, *Label151 = nullptr;
    // Node designer.
    QLineEdit *Edit19 = nullptr;
    QToolButton *SpeedButton145 = nullptr, *SpeedButton146 = nullptr, *SpeedButton147 = nullptr,
                *SpeedButton148 = nullptr, *SpeedButton171 = nullptr, *SpeedButton151 = nullptr,
                *SpeedButton159 = nullptr;
    QCheckBox *CheckBox4 = nullptr, *CheckBox64 = nullptr, *CheckBox57 = nullptr;
    QLabel *Label152 = nullptr, *Label155 = nullptr; // how the node menu opens, what it offers
    TFormfeld *Shape53 = nullptr;
    // Path designer.
    QLineEdit *Edit30 = nullptr, *Edit31 = nullptr, *EditWaag = nullptr;
    QLabel *Label153 = nullptr, *Label154 = nullptr, *Label268 = nullptr;
    TFormfeld *Shape10 = nullptr;
    QToolButton *SpeedFarbPfad = nullptr;
    QComboBox *ComboBox19 = nullptr;
    QCheckBox *CheckBox63 = nullptr, *PfadGestrichelt = nullptr;
    // Until-type tree and templates.
    QCheckBox *CheckBox5 = nullptr;
    QToolButton *SpeedTipps = nullptr;
    QComboBox *ComboAuswahl = nullptr;
    // The examples of the group "Vorlagen und Beispiele".
    QToolButton *SpeedUrnen = nullptr, *SpeedProduktion = nullptr, *SpeedGewinnspiel = nullptr,
                *SpeedZiege1 = nullptr, *SpeedZiege2 = nullptr, *SpeedGrammatik = nullptr,
                *SpeedButton211 = nullptr, *SpeedButton212 = nullptr;
    // The end of the blink of the current node: single shot, 150 ms.
    QTimer *Timer2 = nullptr;
};

// Item `index` (0..4) of a line-width list "Dicke aller Linien": white, with a line of
// width index + 1 in `farbe` from 5 pixels inside the left edge to 5 inside the right, half
// the item's height below its top.
void ZeichneLinienbreite(QPainter &p, const QRect &r, int index, TColor farbe);

// A tool button of the designer (a toggle with `schalter`) and a group title " text ", for the
// page and its twin.
QToolButton *NeuerBaumknopf(QWidget *eltern, const char *name, QRect platz, const QString &text,
                            bool schalter = false);
QString Baumgruppentitel(int eintrag);

// Creates the page in the main window's PanelStoch (once per main window) in `platz`.
TBaumseite &ErzeugeBaumseite(TForm1 &f, const QRect &platz);
// The page of Form1, or null before it exists.
TBaumseite *Baumseite();

// The twin TBaumDesigner's controls under the page's names (all null without the twin).
TBaumseite Zwillingsseite();
// Shows the current node's design in the page and the twin.
void ZeigeKnotendesign();

// TForm1.SetzeZurueckBaum2: the default tree.
void SetzeZurueckBaum2();
// TForm1.AktualisiereBaum2: recomputes the paths and shows the tree and its current node in
// the page, its twin TBaumDesigner and the graph window's tree controls. Does not redraw.
void AktualisiereBaum2();

// --- handlers of the page (the TForm1 routines of the same names) ---
// Template `ComboAuswahl` item `index` (0..3); runs as an example (confirmation, reset).
void ComboAuswahlChange(int index, QObject *Sender = nullptr);
void Edit17Change();
void Edit18Change();
void Edit19Change();
void Edit30Change();
void Edit31Change();
// `EditWaag` of the page or of the twin: the straight path.
void EditWaagChange(QLineEdit *Sender);
void CheckBox4Click();
void CheckBox5Click();
void CheckBox63Click();
void CheckBox64Click();
void ComboBox19Change();
void PfadGestricheltClick();
// "Auswahlmenü auch bei Linksklick (Tablet)": stored in the settings record.
void CheckBox57Click();
// Overline, white label, hide toggle of the current node.
void SpeedButton145Click();
void SpeedButton146Click();
void SpeedButton148Click();

// --- node commands of the page (designer_commands.cpp) ---
void SpeedButton141Click(); // "Neu"
void SpeedButton143Click(); // "Einfügen"
void SpeedButton142Click(); // "Lösche Knoten"
void SpeeddrueberClick();
void SpeeddrunterClick();
void SpeednachfolgerClick();
void SpeedButton147Click(); // "Farbe Knoten"
void SpeedButton171Click(); // "Farbe Rand"
void SpeedFarbPfadClick();  // path "Farbe"
void SpeedButton151Click(); // "Aktueller Knoten": the blink
void SpeedButton144Click(); // "Zeige Pfade": the path table in a message
void SpeedTippsClick();     // "Tipps": shows or closes the tips window
void Timer2Timer();         // the end of the blink (150 ms later)
void SpeedButton173Click(); // "Kopiere Design"
// "Übertrage Design"; `mitWK` for the graph window's "übertragen mit WK".
void SpeedButton174Click(bool mitWK = false);
// The blink runs (TForm1.Timer2laeuft).
bool BlinkenLaeuft();
// After the node menu: picks are held off until the next tick of Timer2; a restore still due
// stays due, so a menu closed within the blink leaves no inverted colours behind.
void SperreNachMenue();

// Predecessor checks of the parent edits on stage `s` (> 1) for the typed number `p`:
// appending after the last node, or inserting at node `k`.
bool VorgaengerAnhaengenGueltig(int s, int p);
bool VorgaengerEinfuegenGueltig(int s, int k, int p);
