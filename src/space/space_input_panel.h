// The main window's input panel of the module "Raummodul": the page control PageControl1 in
// Panel4_2 with one page per kind ("Parameter", "Oberflächen", "Folgen", "Attraktoren"). Each
// page holds the three term edits, the parameters a..g, the ranges, steps, pre-steps, start
// values or step width of its kind, the line options "dünn" and "Punkte", the colour panel, the
// example buttons and the help and gallery buttons. Every accepted change goes at once into the
// kind's record pair of Raumfunktionen and the scene is drawn again; there is no apply button.
// The floating equation and colour windows (space/floating_panels.h) and the graph window's kind
// pages hold twins of these controls under the same names.
//
// An edit stores what it reads and redraws; while the graph window's `resetmode3D2` is set (the
// transfer writes the edits) it only colours itself, so a value shown rounded by FormatierePiBruch
// never replaces the exact one in the record. Twins in the floating windows pair by name or by
// position; `wechsel`, `wechselForm1` and `wechselFarbrot` keep them from echoing. The service
// `uebertragePlot3dSpeicher2` sets the page, the toolbar, the viewer and all four pages with
// `resetmode3D2` held.
#pragma once

#include "space/space_colour_panel.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QRect;
class QWidget;
class QLineEdit;
class QTabWidget;
class TForm1;

// The groups of edits; each has its own reading rule.
enum class TRaumfeldgruppe { Parameter, Term, Bereich, Schritte, Vorschritte, Startwert, Weite };

// One edit of the panel: its name, kind, group, the record of the pair (0 or 1) and the field.
struct TRaumfeld
{
    const char *name;
    int art;
    TRaumfeldgruppe gruppe;
    int satz;
    double TFunktionSpeicher::*zahl = nullptr;
    qint32 TFunktionSpeicher::*ganz = nullptr;
    QString TFunktionSpeicher::*text = nullptr;
    const char *vorgabe = ""; // the text at start
};

// A group of edits of one page: the box, its title, and per column or row a label and an
// edit. Term boxes put label and edit in rows, the others in columns (label above edit).
struct TFeldbox
{
    const char *box, *titel;
    bool zeilen;
    std::vector<std::array<const char *, 3>> eintraege; // label name, label text, edit name
};

// What a page of kind `art` holds besides its colour panel.
struct TSeitenbau
{
    std::vector<TFeldbox> boxen;
    const char *darstellung, *punkte, *fein, *beispielBox, *beispielTitel, *hilfe, *galerie;
};
const TSeitenbau &Seitenbau(int art);

// All edits, each group in the order in which the floating window passes it on.
const std::vector<TRaumfeld> &Raumfelder();
// The index of the edit of that name in Raumfelder(), the size of the list for none.
std::size_t RaumfeldIndex(const char *name);

// Builds one box of edits at `ort` into `seite`; `lege(i, label, edit)` places entry i. Each
// edit gets its text at start and is entered into `felder` at its index in Raumfelder().
class QGroupBox;
class QLabel;
QGroupBox *BaueFeldbox(QWidget *seite, const TFeldbox &b, const QRect &ort, std::vector<QLineEdit *> &felder,
                       const std::function<void(int i, QLabel *label, QLineEdit *edit)> &lege);

// What an edit's rule makes of a text.
enum class TRaumlesung { Angenommen, Abgelehnt, Negativ, Unlesbar };

// The parameter rule: "PI", "PI/2", "PI/3", "PI/4", k"*PI" and k"PI" (k = 2..15), each also with
// a leading "-", compared upper-cased as a whole; anything else must be a number written with
// `trenner`. Every number is accepted.
TRaumlesung LiesRaumparameter(const QString &text, QChar trenner, double &wert);
// Step counts: an integer n; n > 0 accepted, 0 refused, n < 0 refused with the message (the
// panel refuses more steps than the drawing takes too, without one: a surface's above
// kHoechsteFlaechenschritte, a curve's above kHoechsteKurvenschritte).
TRaumlesung LiesRaumschritte(const QString &text, int &wert);
// Pre-steps: an integer n; n >= 0 accepted, n < 0 refused with the message (the panel refuses
// more than kHoechsteVorschritte too, without one).
TRaumlesung LiesRaumvorschritte(const QString &text, int &wert);
// Step width: a number x written with `trenner`; x > 0 accepted, 0 refused, x < 0 refused with
// the message.
TRaumlesung LiesRaumweite(const QString &text, QChar trenner, double &wert);

// The two edit colours: accepted (and at start) light green, refused light orange.
QColor RaumfeldFarbeGut();
QColor RaumfeldFarbeSchlecht();

// The panel of the main window.
class TRaumeingabe : public QObject
{
public:
    explicit TRaumeingabe(TForm1 &f);

    QTabWidget *PageControl1 = nullptr;
    std::array<TFarbseite, 4> Farbseiten;
    std::array<QCheckBox *, 4> CheckFein{}, CheckPunkte{}; // by kind

    QLineEdit *Feld(const char *name) const;
    // The edit of that field (index into Raumfelder()).
    QLineEdit *Feld(std::size_t index) const { return felder[index]; }

    // The change handlers of the edits (one for every group; the sender is the edit).
    void EditGeaendert(QLineEdit *Sender);
    // The line options "dünn" and "Punkte" (main window boxes or their graph window twins).
    void CheckFeinClick(QObject *Sender);
    void CheckPunkte1Click(QObject *Sender);
    // The page switch.
    void PageControl1Change();
    // The colour panel: any radio, a cell pressed, a colour-option button.
    void ZweifarbenRotClick(QObject *Sender);
    void ShapeStartMouseDown(TFormShape *Sender);
    void SpeedButton45Click(QObject *Sender);
    // Lays all four colour pages out; the floating colour window follows unless it is the one
    // that forwards the change.
    void farbanpassungRot();
    // Option n into records k and k + 1 (n outside 1..12: nothing).
    static void farbwahl3D(int k, int n);

    // The records into every control of the four pages (the transfer after an example, a
    // document or the reset; the caller holds the graph window's guard).
    void UebertrageSeiten();
    // The 16 cells from their records.
    void ZeigeAlleZellfarben();

protected:
    // The colour cells: pressed, mouse over, mouse gone.
    bool eventFilter(QObject *ziel, QEvent *ereignis) override;

private:
    TForm1 &form;
    std::vector<QLineEdit *> felder;
    void Baue();
    // Each edit of the group into its floating twin (texts or colours), with `wechsel` set.
    void KopiereGruppe(TRaumfeldgruppe gruppe, bool farben);
    void KopiereLinienoptionen();
};

// The panel of the main window, built on first use (null while the main window is missing).
TRaumeingabe *Raumeingabe();
// Forgets the panel (the main window is going away).
void VergissRaumeingabe();

// The current kind's page index as the main window shows it (0..3).
int RaumeingabeSeite();
// What follows the kind page `art` (0 .. 3) outside the panel: the graph window's caption box
// and text take the caption stored with the kind's records, the floating slider and colour
// windows show only that kind's tabs, named after it, and the status bar names the page shown.
void ZeigeRaumseite(int art);
