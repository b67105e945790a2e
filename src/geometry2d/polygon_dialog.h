// The polygon family of plane geometry: TVieleckDlg ("Vielecke", records Vielecke[30..39]) and
// the base of the quadrilateral, triangle, angle and arc dialogs. Tab fig (1..10) of a dialog
// with base index `c` edits Vielecke[c + fig]; the dialog keeps no data of its own, writes every
// change into the record and, once a user opened it (`geklickt`), redraws the graph.
//
// A subclass replaces the virtual routines; every refresh, from a base handler, the keyboard
// tab switch or a subclass handler, runs the most-derived `zeige`.
//
// `TViereckDlg` (`c` 19) hides the polygon/polyline switch and adds the diagonals; `TDreieckDlg`
// (`c` 39) adds the panel of special lines, points and circles; `TWinkelDlg` (`c` 9) rearranges the
// same controls for an angle and `TKreisbogenDlg` (`c` -1) derives from it. The controls a subclass
// does not show stay in `Versteckt`. A subclass replaces the virtual routines (`zeige`, `loesche`,
// `anzeige`, the resets, help page, tool); every handler refreshes through the virtual `zeige`, so
// a base handler shows the subclass's controls too. Guarded handlers (`Bewacht`) write nothing
// while `umschalt` is set.
#pragma once

#include "document/record_types.h"

#include <QDialog>

#include <array>
#include <functional>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabBar;
class QToolButton;
class QWidget;
struct TDienste;

// The controls of one corner row k (1..8).
struct TEckzeile
{
    QLabel *Nummer = nullptr;                    // "k."
    std::array<QLabel *, 3> Klammern{};          // "(", "|", ")"
    QLineEdit *Name = nullptr, *X = nullptr, *Y = nullptr;
    QToolButton *Zeigen = nullptr;               // corner show toggle (down: hidden)
    QLineEdit *Seite = nullptr;                  // side label
    QComboBox *Winkel = nullptr;                 // angle label
    std::array<QToolButton *, 3> Striche{};      // "|", "||", "|||"
    QToolButton *WinkelSchrift = nullptr, *WinkelFuellung = nullptr, *WinkelZeigen = nullptr;
    QButtonGroup *Strichgruppe = nullptr;
    QComboBox *Winkel2 = nullptr;                // second angle label
    std::array<QToolButton *, 3> Striche2{};
    QToolButton *Winkel2Schrift = nullptr, *Winkel2Fuellung = nullptr, *Winkel2Zeigen = nullptr;
    QButtonGroup *Strichgruppe2 = nullptr;
};

class TVieleckDlg : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(bool geklickt MEMBER geklickt)
public:
    // `basis` is the base index c; `name` the form's name.
    explicit TVieleckDlg(QWidget *parent = nullptr, int basis = 29, const char *name = "VieleckDlg");
    ~TVieleckDlg() override;

    virtual void FormCreate(QObject *Sender = nullptr);
    // Shows record c + fig in every control.
    virtual void zeige(int fig);
    // Writes the defaults into Vielecke[i] (i the 0-based record index).
    virtual void loesche(int i);
    // The wide layout with the angle group (true) or the narrow one.
    virtual void anzeige(bool gross);
    virtual void Speedbutton100Click();  // reset of all ten records
    virtual void SpeedButton20Click();   // reset of the record shown
    virtual void TabControl1Change();
    virtual void TabControl1MouseUp();
    virtual void SpeedButton126Click();  // "Winkel anzeigen" / "Winkel verbergen"
    virtual void BitBtn5Click();
    // Captions and hints from the text table; ends with zeige(tsIndex).
    virtual void beschriften();
    // The controls as a Reset of all records leaves them, for records that are at their start
    // already: the first tab, the tab captions, its record shown (a dialog built after the
    // start's Reset ran on the records alone).
    void ZeigeGrundzustand();
    enum class TGesamtreset { Werkzeugmarken, Gezeichnet, Nur };
    // What the Reset of all ten records does besides the dialog's controls (for a dialog not
    // built): `loesche` empties records c + 1 .. c + 10 of the document, then the marks the graph
    // keeps of them and the polygon tool's corner count go back.
    static void SetzeDatenZurueck(int c, void (*loesche)(int i), TGesamtreset art, bool werkzeugZaehler);
    static void SetzeMarkenZurueck(int c, TGesamtreset art, bool werkzeugZaehler);
    // The default values of record i (0..49) of a polygon.
    static void LoescheVieleck(int i);
    void SpeedInterClick();
    // Page and arrow keys; true when the key was handled.
    bool FormShortCut(int taste);

    // The record shown now.
    TVieleck &Satz() const;

    int c = 29;
    int tsIndex = 1;
    // The corners whose name sizes the bottom font-size arrows step (3 in the arc dialog).
    int pfeilEcken = 8;
    // The corner rows the master show toggles switch (3 in the triangle dialog, whose entries
    // beyond hold the special points and circles).
    int meisterZeilen = 8;
    bool geklickt = false;
    bool umschalt = false;

    QTabBar *TabControl1 = nullptr;
    std::array<TEckzeile, 9> Zeilen{}; // rows 1..8
    QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox4 = nullptr, *GroupBox6 = nullptr,
              *GroupBox7 = nullptr, *GroupBox8a = nullptr;
    QWidget *PGroupBox5 = nullptr;
    QLabel *L3 = nullptr, *L4 = nullptr, *LabelModus = nullptr, *Label28 = nullptr, *Label28_2 = nullptr,
           *Label843 = nullptr;
    QToolButton *SpeedButton8 = nullptr, *SpeedButton3 = nullptr, *SpeedButton2 = nullptr; // marker forms
    QButtonGroup *Formgruppe = nullptr;
    QToolButton *SpeedButton1 = nullptr, *SpeedButton17 = nullptr, *SpeedButton36 = nullptr,
                *SpeedButtonEraser1 = nullptr;
    QToolButton *SpeedButton16 = nullptr, *SpeedButtonEraser2 = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr;
    QToolButton *SpeedButton35 = nullptr, *SpeedButton33 = nullptr, *SpeedButton38 = nullptr,
                *SpeedButton37 = nullptr, *SpeedButtonEraser3 = nullptr;
    QRadioButton *RadioButton4 = nullptr, *RadioButton5 = nullptr, *RadioButton6 = nullptr;
    QButtonGroup *Winkelfuellung = nullptr;
    QToolButton *SpeedButton39 = nullptr, *SpeedButton40 = nullptr, *SpeedButton123 = nullptr,
                *SpeedButton122 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr;
    QButtonGroup *Winkelfuellung2 = nullptr;
    QToolButton *SpeedButton125 = nullptr, *SpeedButton34 = nullptr, *SpeedButton124 = nullptr;
    QRadioButton *RadioButton7 = nullptr, *RadioButton8 = nullptr, *RadioButton9 = nullptr,
                 *RadioButton10 = nullptr;
    QButtonGroup *Flaechenfuellung = nullptr;
    QLineEdit *Edit49 = nullptr;
    QToolButton *OnOff2Speed = nullptr, *OnOffSpeed = nullptr;
    QButtonGroup *Modusgruppe = nullptr;
    QToolButton *Pfeil_l_2 = nullptr, *Pfeil_r_2 = nullptr, *SpeedButton19 = nullptr, *SpeedButton20 = nullptr,
                *SpeedButton126 = nullptr;
    QPushButton *BitBtn5 = nullptr, *SpeedButton127 = nullptr, *Speedbutton100 = nullptr, *OKBtn = nullptr;
    QToolButton *SpeedInter = nullptr, *Pfeil_r = nullptr, *Pfeil_l = nullptr;
    QSlider *TrackBar2 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

    // Show, repaint and redraw as the handlers ask for them, each only once opened.
    void Zeige();
    void Neuzeichnen() const;
    void Fokus();
    // The group footers under `zeilen` corner rows (8 in this window, fewer in the subclasses).
    void OrdneGruppenAn(int zeilen);
    // Right-aligns the bottom buttons to the tab control and sizes the window to it.
    void PasseBreiteAn();
    // The bottom bar at `oben`, the window ending below it.
    void SetzeUntereLeiste(int oben);
    // The dialogs without the polygon/polyline switch: the panel at `oben` with its buttons
    // closer together.
    void VerdichtePanel(int oben);
    // The tab captions of the records the dialog shows, by the kind name of each.
    virtual QString Tabname(int fig) const;
    // A coordinate edit the user typed into (k the corner, x or y): the record takes the text.
    virtual void KoordinateGetippt(int k, bool x, QLineEdit *edit);
    // The coordinate handler: separator and colour, the text stored, redraw and display.
    void Koordinate(int k, bool x, QLineEdit *edit);
    // The captions of the ten tabs after a display of tab `fig`.
    virtual void ZeigeReitertexte(int fig);
    // The right edge of the groups; the tab control and the window end beyond it.
    virtual int RechterRand() const;
    // The caption of the toggle SpeedButton126 in the wide or narrow layout.
    virtual QString Winkelknopftext(bool gross) const;
    // The help page, "/GI5.html" for polygons.
    virtual QString Hilfeseite() const;
    // The tool the "Interaktiv" toggle selects (by the graph window's control name).
    virtual const char *Werkzeug() const;
    // Resets of the current record and of all ten through the dialog's own loesche and zeige;
    // `werkzeugZaehler` gives the polygon tool its six corners again. What a total reset clears
    // beyond the records: the polygon tool's marks of them, their drawn flags, or neither.
    void SetzeAlleZurueck(bool werkzeugZaehler, TGesamtreset art = TGesamtreset::Werkzeugmarken);
    void SetzeAktuellenZurueck(bool werkzeugZaehler);

    // A guarded handler: nothing while a tab change sets `tsIndex`; otherwise `schreibe` writes
    // the record shown, then the graph is redrawn and, when `zeigen`, the dialog shown again.
    template <class F>
    auto Bewacht(F schreibe, bool zeigen = true)
    {
        return [this, schreibe, zeigen](auto... wert) {
            if (umschalt)
                return;
            schreibe(Satz(), wert...);
            Neuzeichnen();
            if (zeigen)
                Zeige();
        };
    }

private:
    static void SetzeWerkzeugzaehlerZurueck();
    void BaueZeilen();
    void BaueGruppen();
    // The wiring of the controls: the corner rows, the whole figure, colours and fonts.
    void Verbinde();
    void VerbindeEckzeilen();
    void VerbindeFigur();
    void VerbindeFarbenUndSchriften();
    void Farbknopf(TColor &farbe, std::initializer_list<TColor *> auch = {});
    void Schriftknopf(TSchrift &schrift, bool mitFarbe);
};

extern TVieleckDlg *VieleckDlg;

// A dialog of the family by its reference name ("DreieckDlg"): the family is built on first use,
// so a caller that works with the dialog asks here rather than reading its global.
TVieleckDlg *GibVieleckdialog(const char *name);

// Installs the two services of a dialog of the family, found through `dialog` when called: its
// narrow layout (for the module switch) and its total reset. A dialog not built yet (the
// family is built on first use) has `datenreset` empty its records instead.
void InstalliereFamiliendienste(TVieleckDlg *(*dialog)(), std::function<void()> TDienste::*anzeige,
                                std::function<void()> TDienste::*reset, void (*datenreset)());

QWidget *ErzeugeVieleckDlg();

// Installs the polygon dialog's services (its narrow layout for the module switch, its total
// reset).
void InstalliereVieleckdienste();
